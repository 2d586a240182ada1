# Writes the result screen's interface pictures: the panel backdrop, its buttons (one frame,
# one icon each), the share dialog with its text field and target icons, the network error
# box, and the stamp chooser's and the stamp detail view's frames.
import math, os
import motifs as m

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
OUT = DATA + '/Pictures/Result'
def line(width=9):
    return f'stroke="#ffffff" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round" fill="none"'


ICON_LINE = line()


def svg(w, h, comment, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} -->\n  <defs>\n{defs}  </defs>\n  ' + '\n  '.join(b for b in body if b) + '\n</svg>\n')


def vgrad(id_, top, bottom, y0, y1, opacity=(1, 1)):
    return (f'    <linearGradient id="{id_}" x1="0" y1="{y0}" x2="0" y2="{y1}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{top}" stop-opacity="{opacity[0]}"/><stop offset="1" stop-color="{bottom}" stop-opacity="{opacity[1]}"/></linearGradient>\n')


def frosted_panel(w, h, r, top='#2c5a8f', bottom='#142a4f', alpha=(0.94, 0.94), flakes=True):
    """A rounded night-blue panel with a snow rim along its top edge."""
    defs = vgrad('panel', top, bottom, 0, h, alpha) + vgrad('rim', '#ffffff', '#d3e6f2', 0, 40)
    cap = (f'M{r} 8 L{w-r} 8 Q{w-8} 8 {w-8} {r} L{w-8} 34 ' +
           ' '.join(f'Q{w-8 - (k+0.5)*(w-16)/9:.0f} {46 + 10*(k % 2)} {w-8 - (k+1)*(w-16)/9:.0f} 34' for k in range(9)) +
           f' L8 {r} Q8 8 {r} 8 Z')
    body = [f'<rect x="8" y="14" width="{w-16}" height="{h-22}" rx="{r}" fill="#0b1838" fill-opacity="0.35"/>',
            f'<rect x="8" y="8" width="{w-16}" height="{h-20}" rx="{r}" fill="url(#panel)" stroke="#8ccbe6" stroke-opacity="0.7" stroke-width="3"/>',
            f'<path d="{cap}" fill="url(#rim)"/>',
            f'<rect x="22" y="48" width="{w-44}" height="{h-72}" rx="{max(r-12, 6)}" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="2"/>']
    if flakes:
        body.append('<g opacity="0.25">' + ''.join(m.place(m.snowflake(s, '#ffffff', 2.4), x, y) for x, y, s in
                                                   ((60, h - 60, 22), (w - 70, h - 80, 30), (w - 130, 90, 14), (110, 110, 12))) + '</g>')
    return defs, body


# Button colours: (light, dark) of the disc.
HUES = dict(ice=('#8fd6f5', '#3f8fc4'), mint=('#8fefc9', '#2f9e86'), amber=('#ffd987', '#e08d3a'),
            violet=('#c5b1f0', '#7159a8'), aqua=('#8ff3ff', '#2f9ec4'), rose=('#ffb8c8', '#c9607e'),
            slate=('#a9b7d6', '#4f5f8c'))


def round_button(size, hue, icon):
    light, dark = HUES[hue]
    c, r = size / 2, size / 2 - 8
    defs = (f'    <linearGradient id="disc" x1="0" y1="{c-r}" x2="0" y2="{c+r}" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>\n'
            f'    <radialGradient id="shine" cx="{c}" cy="{c-r*0.55:.0f}" r="{r*0.8:.0f}" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>\n')
    body = [f'<circle cx="{c}" cy="{c+4}" r="{r}" fill="#0b1838" fill-opacity="0.3"/>',
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#disc)" stroke="#ffffff" stroke-width="5"/>',
            f'<ellipse cx="{c}" cy="{c-r*0.45:.0f}" rx="{r*0.7:.0f}" ry="{r*0.4:.0f}" fill="url(#shine)"/>',
            m.place(f'<g transform="translate(0,3)" opacity="0.25">{icon(dark)}</g>{icon(dark)}', c, c, size / 160)]
    return defs, body


def pill_button(w, h, hue, icon, icon_x=None):
    light, dark = HUES[hue]
    r = h / 2 - 8
    defs = (f'    <linearGradient id="disc" x1="0" y1="8" x2="0" y2="{h-8}" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>\n')
    body = [f'<rect x="8" y="12" width="{w-16}" height="{h-16}" rx="{r}" fill="#0b1838" fill-opacity="0.3"/>',
            f'<rect x="8" y="8" width="{w-16}" height="{h-16}" rx="{r}" fill="url(#disc)" stroke="#ffffff" stroke-width="5"/>',
            f'<rect x="{r}" y="16" width="{w-2*r}" height="{h*0.3:.0f}" rx="{h*0.15:.0f}" fill="#ffffff" fill-opacity="0.25"/>',
            m.place(icon(dark), h / 2 + 8 if icon_x is None else icon_x, h / 2, h / 120)]
    return defs, body


# Icons, drawn around 0, 0 for a 160 px button; `dark` is the disc's shade for inner details.
def icon_restart(dark):
    r, end = 28, math.radians(200)  # clockwise from the top round to the upper left
    ex, ey = r * math.cos(end), r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)  # the way the arc runs at its end
    tip = (ex + tx * 16, ey + ty * 16)
    wing = [(ex + ty * 14, ey - tx * 14), (ex - ty * 14, ey + tx * 14)]
    return (f'<path d="M0 {-r} A{r} {r} 0 1 1 {ex:.1f} {ey:.1f}" {ICON_LINE}/>'
            f'<polygon points="{tip[0]:.1f},{tip[1]:.1f} {wing[0][0]:.1f},{wing[0][1]:.1f} {wing[1][0]:.1f},{wing[1][1]:.1f}" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>')


def icon_next(dark):
    return ('<path d="M-18 -28 Q-18 -34 -12 -31 L26 -5 Q31 0 26 5 L-12 31 Q-18 34 -18 28 Z" fill="#ffffff"/>')


def icon_next_wide(dark):
    return (m.place(icon_next(dark), -22, 0, 0.9) + m.place(icon_next(dark), 22, 0, 0.9))


def icon_home(dark):
    return (f'<path d="M-34 -2 L0 -32 L34 -2" {ICON_LINE}/>'
            f'<path d="M-24 -8 L-24 28 L24 28 L24 -8 L0 -28 Z" fill="#ffffff"/>'
            f'<rect x="-8" y="8" width="16" height="20" rx="4" fill="{dark}"/>')


def icon_levels(dark):
    return ''.join(f'<rect x="{x}" y="{y}" width="26" height="26" rx="7" fill="#ffffff"/>' for x in (-30, 4) for y in (-30, 4))


def icon_share(dark):
    pts = ((22, -24), (-22, 0), (22, 24))
    return (f'<path d="M22 -24 L-22 0 L22 24" stroke="#ffffff" stroke-width="7" fill="none"/>' +
            ''.join(f'<circle cx="{x}" cy="{y}" r="12" fill="#ffffff"/>' for x, y in pts))


def icon_stamp(dark):
    holes = ''.join(f'<circle cx="{x}" cy="{y}" r="3.6" fill="{dark}"/>' for k in range(5) for x, y in
                    ((-28 + k * 14, -32), (-28 + k * 14, 32), (-32, -28 + k * 14), (32, -28 + k * 14)))
    return ('<rect x="-32" y="-32" width="64" height="64" rx="4" fill="#ffffff"/>' + holes +
            f'<rect x="-20" y="-20" width="40" height="40" rx="3" fill="{dark}"/>'
            '<path d="M-20 14 L-6 -2 L4 8 L10 2 L20 14 Z" fill="#ffffff"/><circle cx="8" cy="-9" r="5" fill="#ffffff"/>')


def icon_editor(dark):
    return ('<g transform="rotate(45)"><rect x="-10" y="-38" width="20" height="56" rx="4" fill="#ffffff"/>'
            f'<path d="M-10 22 L10 22 L0 40 Z" fill="#ffffff"/><rect x="-10" y="-30" width="20" height="6" fill="{dark}"/></g>'
            f'<path d="M-30 34 L14 34" {line(6)}/>')


def icon_close(dark):
    return f'<path d="M-22 -22 L22 22 M22 -22 L-22 22" {line(12)}/>'


def icon_resend(dark):
    return (f'<path d="M-30 16 Q-44 14 -42 -2 Q-40 -16 -26 -16 Q-22 -34 0 -34 Q22 -34 26 -16 Q42 -16 42 0 Q42 16 28 16" {ICON_LINE}/>'
            f'<path d="M0 34 L0 -6 M-14 8 L0 -6 L14 8" {ICON_LINE}/>')


BUTTONS = {'btn_restart': ('mint', icon_restart, 'restart the level'),
           'btn_home': ('ice', icon_home, 'back to the start screen'), 'btn_levels': ('violet', icon_levels, 'back to the level selection'),
           'btn_share': ('aqua', icon_share, 'open sharing'), 'btn_stamp': ('rose', icon_stamp, 'open the stamp chooser'),
           'btn_editor': ('slate', icon_editor, 'back to the level editor (test mode)')}


# Share targets: plain glyphs of our own on a round tile.
def glyph_bird(dark):
    return ('<path d="M-22 0 L-40 -16 L-34 10 Z" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>'
            '<ellipse cx="-4" cy="8" rx="26" ry="18" fill="#ffffff"/><circle cx="12" cy="-12" r="13" fill="#ffffff"/>'
            '<path d="M23 -17 L36 -11 L23 -6 Z" fill="#ffd36b"/>'
            f'<path d="M-16 4 Q-2 -2 10 8 Q-2 20 -16 4 Z" fill="{dark}" fill-opacity="0.5"/><circle cx="15" cy="-14" r="3" fill="{dark}"/>')


def glyph_f(dark):
    return '<path d="M6 36 L6 4 L18 4 L20 -8 L6 -8 L6 -16 Q6 -24 14 -24 L21 -24 L21 -36 L10 -36 Q-8 -36 -8 -18 L-8 -8 L-18 -8 L-18 4 L-8 4 L-8 36 Z" fill="#ffffff"/>'


def glyph_t(dark):
    return '<path d="M-4 -36 L8 -36 L8 -20 L22 -20 L22 -8 L8 -8 L8 16 Q8 24 16 24 L22 24 L22 36 L12 36 Q-4 36 -4 20 L-4 -8 L-14 -8 L-14 -18 Q-4 -22 -4 -36 Z" fill="#ffffff"/>'


def glyph_phone(dark):
    return ('<path d="M-26 26 L-20 10 Q-30 -6 -22 -20 Q-10 -36 8 -34 Q30 -30 34 -8 Q36 14 16 26 Q0 34 -14 24 Z" fill="none" stroke="#ffffff" stroke-width="7" stroke-linejoin="round"/>'
            '<path d="M-10 -14 Q-12 -4 -4 6 Q6 16 14 14 L16 8 L8 4 L4 8 Q-2 4 -4 -2 L0 -6 L-4 -14 Z" fill="#ffffff"/>')


def glyph_line(dark):
    letters = (f'<g stroke="{dark}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round" fill="none">'
               '<path d="M-26 -12 L-26 4 L-18 4"/><path d="M-12 -12 L-12 4"/><path d="M-4 4 L-4 -12 L8 4 L8 -12"/><path d="M24 -12 L16 -12 L16 4 L24 4 M16 -4 L22 -4"/></g>')
    return ('<path d="M0 -30 Q36 -30 36 -4 Q36 22 0 22 Q-6 22 -10 21 L-22 32 L-20 18 Q-36 10 -36 -4 Q-36 -30 0 -30 Z" fill="#ffffff"/>' + letters)


def glyph_save(dark):
    return f'<path d="M0 -32 L0 12 M-18 -6 L0 12 L18 -6" {ICON_LINE}/><path d="M-30 20 L-30 30 L30 30 L30 20" {ICON_LINE}/>'


TARGETS = {'target_twitter': ('ice', glyph_bird, 'a bird'), 'target_facebook': ('slate', glyph_f, 'an "f"'),
           'target_tumblr': ('violet', glyph_t, 'a "t"'), 'target_whatsapp': ('mint', glyph_phone, 'a phone in a bubble'),
           'target_line': ('mint', glyph_line, 'a speech bubble'), 'target_save': ('aqua', glyph_save, 'a download arrow')}


def tips_box():
    w, h = 900, 560
    defs, body = frosted_panel(w, h, 40)
    return svg(w, h, 'Message box: the network error box and the share bonus box; message in the upper half, buttons along the bottom.', defs, body)


def share_dialog():
    w, h = 960, 620
    defs, body = frosted_panel(w, h, 40, '#3f6d9c', '#1d3a6b')
    body.append(f'<path d="M80 300 L{w-80} 300" stroke="#ffffff" stroke-opacity="0.25" stroke-width="2" stroke-dasharray="4 10" stroke-linecap="round"/>')
    return svg(w, h, 'Share dialog: the text field (700 x 120) goes at (130, 150); the cancel and share buttons on the row from y 330 to 440.', defs, body)


def field():
    w, h = 700, 120
    defs = vgrad('inside', '#dfeef8', '#ffffff', 8, 40)
    body = [f'<rect x="6" y="6" width="{w-12}" height="{h-12}" rx="24" fill="#ffffff" stroke="#8ccbe6" stroke-width="4"/>',
            f'<rect x="12" y="12" width="{w-24}" height="26" rx="13" fill="url(#inside)"/>']
    return svg(w, h, 'Text field frame of the share dialog; the text sits 20 px in from the edges.', defs, body)


def panel():
    w, h = 1640, 980
    defs, body = frosted_panel(w, h, 48)
    cx, cy, r = w / 2, 150, w * 0.44
    defs += (f'    <radialGradient id="aurora" cx="{cx}" cy="{cy}" r="{r:.0f}" gradientUnits="userSpaceOnUse" gradientTransform="translate({cx},{cy}) scale(1,0.28) translate({-cx},{-cy})">'
             '<stop offset="0" stop-color="#8fffd0" stop-opacity="0.3"/><stop offset="1" stop-color="#8feeff" stop-opacity="0"/></radialGradient>\n')
    body.insert(2, f'<rect x="20" y="40" width="{w-40}" height="240" fill="url(#aurora)"/>')
    body.append(f'<path d="M915 120 L915 {h-120}" stroke="#ffffff" stroke-opacity="0.2" stroke-width="2" stroke-dasharray="4 12" stroke-linecap="round"/>')
    return svg(w, h, 'Result panel backdrop: the share card (760 x 900) centred at (490, 480), the buttons in the column right of x 915.', defs, body)


SLOT = 160
GRID = (5, 3, 24, 80, 130)  # columns, rows, gap, left, top


def stamp_list_bg():
    cols, rows, gap, left, top = GRID
    w, h = 2 * left + cols * SLOT + (cols - 1) * gap, top + rows * SLOT + (rows - 1) * gap + 70
    defs, body = frosted_panel(w, h, 44)
    body.append(f'<rect x="{left-20}" y="{top-20}" width="{w-2*left+40}" height="{rows*SLOT+(rows-1)*gap+40}" rx="24" fill="#0b1838" fill-opacity="0.25"/>')
    return svg(w, h, f'Stamp chooser panel: a {cols}x{rows} grid of {SLOT} px slots, {gap} px apart, the first at ({left}, {top}); the close button at the top right.', defs, body)


def stamp_slot():
    defs = vgrad('slot', '#e4f6fd', '#b9dcef', 0, SLOT)
    body = [f'<rect x="6" y="6" width="{SLOT-12}" height="{SLOT-12}" rx="22" fill="url(#slot)" stroke="#ffffff" stroke-width="4"/>',
            f'<rect x="16" y="16" width="{SLOT-32}" height="{SLOT-32}" rx="14" fill="none" stroke="#8ccbe6" stroke-width="2" stroke-dasharray="6 6"/>']
    return svg(SLOT, SLOT, 'Stamp chooser slot: a small stamp (128 px) sits on its centre.', defs, body)


def stamp_detail_bg():
    w, h = 640, 860
    defs, body = frosted_panel(w, h, 44, flakes=False)
    body += [f'<rect x="110" y="80" width="420" height="420" rx="24" fill="#0b1838" fill-opacity="0.3"/>',
             f'<rect x="90" y="530" width="460" height="64" rx="32" fill="#ffffff" fill-opacity="0.15"/>',
             f'<rect x="70" y="620" width="500" height="180" rx="24" fill="#0b1838" fill-opacity="0.25"/>']
    return svg(w, h, 'Stamp detail frame: the large stamp (400 px) centred at (320, 290); the code caption on the band at y 530 to 594; the hint text in the box at y 620 to 800.', defs, body)


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    for name, (hue, icon, what) in BUTTONS.items():
        open(f'{OUT}/{name}.svg', 'w').write(svg(160, 160, f'Result screen button: {what}.', *round_button(160, hue, icon)))
    open(f'{OUT}/btn_next.svg', 'w').write(svg(320, 120, 'Next level button (wide, at the top of the button column).', *pill_button(320, 120, 'amber', icon_next_wide, 160)))
    open(f'{OUT}/btn_close.svg', 'w').write(svg(120, 120, 'Close button of the dialogs, the chooser and the detail view.', *round_button(120, 'slate', icon_close)))
    open(f'{OUT}/btn_resend.svg', 'w').write(svg(320, 120, 'Resend button of the network error box: icon on the left, its caption right of x 120.', *pill_button(320, 120, 'ice', icon_resend)))
    for name, (hue, glyph, what) in TARGETS.items():
        open(f'{OUT}/{name}.svg', 'w').write(svg(128, 128, f'Share target icon: {what}.', *round_button(128, hue, glyph)))
    for name, f in (('panel', panel), ('share_dialog', share_dialog), ('field', field), ('tips_box', tips_box),
                    ('stamp_list_bg', stamp_list_bg), ('stamp_slot', stamp_slot), ('stamp_detail_bg', stamp_detail_bg)):
        open(f'{OUT}/{name}.svg', 'w').write(f())
