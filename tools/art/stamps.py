# Writes the 32 stamps (small 128 px and large 400 px) and the ten page backings of each size
# from one stamp layout: a perforated paper edge, a picture window tinted by its page's theme,
# and one arctic motif each (tools/art/motifs.py).
import math, os
import motifs as m

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
OUT = DATA + '/Stamps'
U = 400  # every stamp is drawn in 400 units and scaled to its file's size
PAPER = (28, 372)  # the perforated paper
WIN = (58, 342)  # the picture window inside it
W = WIN[1] - WIN[0]

# One theme per page: backing (top, bottom, accent), window sky (top, bottom), ground.
PAGES = {
    1: dict(name='ice blue', back=('#a9dcf3', '#5fa6d3', '#e4f6fd'), sky=('#2c5a8f', '#8fc7e8'), ground='#e8f5fc'),
    2: dict(name='deep sea', back=('#7fc7d9', '#2f7f9e', '#d6f3f8'), sky=('#1f5576', '#5fb2cf'), ground='#2a6d99'),
    3: dict(name='night sky', back=('#6f7fc7', '#33407f', '#d9defa'), sky=('#101c44', '#3b4f8f'), ground='#cfdcf2'),
    4: dict(name='glacier mint', back=('#a8e6d6', '#4fae9e', '#e6faf4'), sky=('#3f8fa0', '#b9ebdf'), ground='#f2fbf8'),
    5: dict(name='dawn rose', back=('#f4c3cf', '#c97a98', '#fff0f3'), sky=('#7e7fc7', '#ffd8cc'), ground='#fdf3f5'),
    6: dict(name='polar night', back=('#4f6f9f', '#1f3458', '#c9d8ee'), sky=('#0b1838', '#2f5a8c'), ground='#dce9f6'),
    7: dict(name='violet dusk', back=('#c1a9e3', '#7159a8', '#f3ecfb'), sky=('#2e2560', '#c08ab5'), ground='#efe4f6'),
    8: dict(name='snow haze', back=('#d3dde6', '#8c9eb0', '#f6f9fb'), sky=('#7b93a8', '#dfe7ee'), ground='#ffffff'),
    9: dict(name='gold', back=('#ffe3a0', '#d6a04a', '#fff6dc'), sky=('#15306a', '#4f7fc0'), ground='#e8f1fb'),
    10: dict(name='aurora', back=('#9ff0d8', '#6f8fe0', '#f0fffb'), sky=('#0d1a3e', '#285a7a'), ground='#dff1fa'),
}
PAGE_OF = {}
for page, numbers in {1: range(1, 5), 2: range(5, 9), 3: range(9, 13), 4: range(13, 17), 5: range(17, 21),
                      6: range(21, 25), 7: range(25, 28), 8: range(28, 31), 9: [31], 10: [32]}.items():
    for n in numbers: PAGE_OF[n] = page

GY = 232  # ground line inside the window (window units, 0..W)


def ground(color, y=GY, wave=False):
    if wave:
        return (f'<path d="M0 {y} Q{W/4} {y-8} {W/2} {y} Q{W*3/4} {y+8} {W} {y} L{W} {W} L0 {W} Z" fill="{color}"/>'
                f'<path d="M20 {y+20} L90 {y+20} M150 {y+34} L250 {y+34}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>')
    return (f'<path d="M0 {y} Q{W*0.3:.0f} {y-14} {W*0.55:.0f} {y-4} Q{W*0.8:.0f} {y+4} {W} {y-6} L{W} {W} L0 {W} Z" fill="{color}"/>'
            f'<path d="M0 {y+18} Q{W/2} {y+6} {W} {y+20} L{W} {W} L0 {W} Z" fill="#ffffff" fill-opacity="0.35"/>')


def sea(y=GY):
    return ground('#3f7fb0', y, wave=True)


def sky_stars(n=10, seed=1, top=20, bottom=150):
    o = ''
    for i in range(n):
        x = 20 + ((i * 97 + seed * 53) % (W - 40))
        y = top + ((i * 61 + seed * 29) % (bottom - top))
        o += m.place(m.star(4 + (i % 3) * 2), x, y)
    return o


S = W / 2  # the window's centre x
# Stamp number -> the window's contents, drawn in window units (0..W square, y down).
MOTIFS = {
    1: lambda t: sky_stars(8, 1) + ground(t['ground']) + m.place(m.bear('sit'), S, GY + 8, 1.7),
    2: lambda t: sky_stars(6, 2) + ground(t['ground']) + m.place(m.bear('wave'), S, GY + 6, 1.45),
    3: lambda t: m.place(m.moon(26, crescent=True), 220, 60) + sky_stars(6, 3) + ground(t['ground']) + m.place(m.bear_sleep(), S - 16, GY + 6, 1.3),
    4: lambda t: sky_stars(6, 4) + ground(t['ground']) + m.place(m.bear('hop'), S, GY - 34, 1.35) + f'<ellipse cx="{S}" cy="{GY+6}" rx="40" ry="7" fill="#2a6d99" fill-opacity="0.2"/>',
    5: lambda t: sea() + m.place(m.floe(200), S, GY - 6) + m.place(m.seal(), S, GY - 6, 1.3),
    6: lambda t: m.place(m.fish(), 110, 120, 1.6) + m.place(m.fish('#ffd36b'), 210, 200, 1.1, -10) + m.place(m.fish('#8feeff'), 70, 220, 0.9, 8) + _bubbles(),
    7: lambda t: sea(200) + m.place(m.whale(), S, 190, 1.3),
    8: lambda t: ground(t['ground']) + m.place(m.penguin(), S, GY + 10, 1.9),
    9: lambda t: sky_stars(10, 9, 20, 120) + m.place(m.aurora(W, ('#8fffd0', '#8feeff')), S, 30) + ground(t['ground'], GY + 10),
    10: lambda t: sky_stars(12, 10) + m.place(m.moon(70), S, 120) + ground(t['ground'], GY + 20),
    11: lambda t: _constellation() + ground(t['ground'], GY + 24),
    12: lambda t: sky_stars(10, 12) + m.place(m.meteor(150), 200, 130) + m.place(m.meteor(90), 110, 70, 0.7) + ground(t['ground'], GY + 20),
    13: lambda t: sea(210) + m.place(m.iceberg(190, 150), S, 212),
    14: lambda t: sky_stars(8, 14) + ground(t['ground']) + m.place(m.igloo(170), S, GY + 6),
    15: lambda t: m.place(m.snowflake(100, '#ffffff', 9), S, S) + m.place(m.snowflake(22, '#ffffff', 3), 50, 50) + m.place(m.snowflake(18, '#ffffff', 3), 240, 240),
    16: lambda t: m.place(m.icicles(W - 12, 8), S, 22) + sky_stars(5, 16, 160, 260),
    17: lambda t: ground(t['ground']) + m.place(m.bear('sit'), 100, GY + 8, 1.3) + m.place(m.seal(), 210, GY + 4, 0.9),
    18: lambda t: sea(170) + m.place(m.floe(180), 110, 170) + m.place(m.bear('sit'), 100, 176, 1.1) + m.place(m.fishing_rod(), 120, 120, 1.2) + m.place(m.fish(), 200, 240, 0.9),
    19: lambda t: ground(t['ground']) + m.place(m.penguin(), 100, GY + 8, 1.4) + m.place(m.penguin(), 190, GY + 12, 1.2),
    20: lambda t: sea(120) + m.place(m.whale('#8c9fbf', '#e6eef8', tusk=True), S - 10, 200, 1.1),
    21: lambda t: m.place(m.moon(54), 210, 80) + sky_stars(6, 21) + ground(t['ground']) + m.place(m.bear('stand'), 110, GY + 6, 1.3),
    22: lambda t: sky_stars(8, 22) + f'<path d="M20 {GY-20} Q{S} {GY-40} {W-20} {GY-10}" stroke="#6f5a48" stroke-width="12" stroke-linecap="round" fill="none"/>' + m.place(m.owl(), S, GY - 30, 1.7),
    23: lambda t: sky_stars(6, 23) + ground(t['ground']) + m.place(m.fox(), S, GY + 8, 1.8),
    24: lambda t: sky_stars(6, 24) + ground(t['ground']) + m.place(m.hare(), S, GY + 8, 1.8),
    25: lambda t: _rays() + ground(t['ground']) + m.place(m.bear('cheer'), 110, GY + 6, 1.3) + m.place(m.crystal(80), 210, GY + 2),
    26: lambda t: sea() + m.place(m.floe(220), S, GY - 10) + m.place(m.bear('stand'), S, GY - 10, 1.3) + m.place(m.scarf(), S, GY - 10, 1.3),
    27: lambda t: ground(t['ground'], GY - 20) + _skate_marks() + m.place(m.bear('hop'), S, GY - 10, 1.3, -10) + m.place(m.scarf('#8fffd0'), S, GY - 10, 1.3, -10),
    28: lambda t: sea() + m.place(m.floe(220), S, GY - 6) + m.place(m.walrus(), S, GY - 6, 1.4),
    29: lambda t: f'<path d="M0 {GY-10} L70 {GY-40} L130 {GY-24} L190 {GY-60} L{W} {GY-30} L{W} {W} L0 {W} Z" fill="#8a9db3"/>' + m.place(m.puffin(), S, GY - 44, 1.7),
    30: lambda t: sea(180) + m.place(m.whale('#2f3a4f', '#ffffff'), S, 180, 1.2),
    31: lambda t: sky_stars(14, 31, 20, 150) + m.place(m.aurora(W, ('#ffe38f', '#8fffd0')), S, 10) + ground(t['ground']) + m.place(m.bear('cheer'), S, GY + 6, 1.45) + m.place(m.crystal(40), S, 44),
    32: lambda t: sky_stars(14, 32) + m.place(m.aurora(W, ('#d7a6ff', '#8feeff')), S, 20) + m.place(m.moon(40, crescent=True), 230, 70) + m.place(m.floe(200), S, GY) + m.place(m.bear('wave'), S, GY, 1.3) + sea(GY + 22),
}


def _bubbles():
    return ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2.5"/>'
                   for x, y, r in ((150, 60, 8), (170, 36, 5), (240, 110, 6), (60, 150, 4)))


def _constellation():
    pts = [(50, 70), (100, 50), (150, 90), (200, 60), (240, 120), (170, 160), (110, 140)]
    line = ' '.join(f'{x},{y}' for x, y in pts)
    return (f'<polyline points="{line}" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="2" stroke-dasharray="0"/>'
            + ''.join(m.place(m.star(9 + 3 * (i % 2)), x, y) for i, (x, y) in enumerate(pts)) + sky_stars(8, 11, 180, 220))


def _rays():
    return ''.join(f'<path d="M{S} {GY} L{S + 135*math.cos(a - 0.12):.0f} {GY - 135*math.sin(a - 0.12):.0f} L{S + 135*math.cos(a + 0.12):.0f} {GY - 135*math.sin(a + 0.12):.0f} Z" fill="#ffffff" fill-opacity="0.14"/>'
                   for a in (math.pi * k / 7 for k in range(1, 7)))


def _skate_marks():
    return f'<path d="M30 {GY+20} Q110 {GY-6} 200 {GY+30} M60 {GY+44} Q150 {GY+20} 260 {GY+50}" fill="none" stroke="#8ccbe6" stroke-width="3" stroke-linecap="round"/>'


def perforated(x0, x1, holes, r):
    """A square outline from x0 to x1 (both axes) with `holes` round bites along each edge."""
    step = (x1 - x0) / holes
    d = [f'M{x0} {x0}']
    corners = [((x0, x0), (1, 0)), ((x1, x0), (0, 1)), ((x1, x1), (-1, 0)), ((x0, x1), (0, -1))]
    for (cx, cy), (dx, dy) in corners:
        for i in range(holes):
            mid = (i + 0.5) * step
            ax, ay = cx + dx * (mid - r), cy + dy * (mid - r)
            bx, by = cx + dx * (mid + r), cy + dy * (mid + r)
            d.append(f'L{ax:.1f} {ay:.1f} A{r} {r} 0 0 0 {bx:.1f} {by:.1f}')
        d.append(f'L{cx + dx*(x1-x0):.1f} {cy + dy*(x1-x0):.1f}')
    return ' '.join(d) + ' Z'


def svg(size, comment, defs, body):
    k = size / U
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
            f'  <!-- {comment} -->\n  <defs>\n{defs}  </defs>\n'
            f'  <g transform="scale({k:g})">\n{body}\n  </g>\n</svg>\n')


def stamp(n, size):
    t = PAGES[PAGE_OF[n]]
    holes = 10 if size >= 256 else 8
    defs = (m.FUR_DEFS +
            f'    <linearGradient id="paper" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e6f0f7"/></linearGradient>\n'
            f'    <linearGradient id="window" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{t["sky"][0]}"/><stop offset="1" stop-color="{t["sky"][1]}"/></linearGradient>\n')
    body = (f'    <path d="{perforated(PAPER[0] + 4, PAPER[1] + 4, holes, 9)}" fill="#1f3458" fill-opacity="0.18"/>\n'
            f'    <path d="{perforated(*PAPER, holes, 9)}" fill="url(#paper)" stroke="#b7cde0" stroke-width="1.5"/>\n'
            f'    <rect x="{WIN[0]}" y="{WIN[0]}" width="{W}" height="{W}" rx="6" fill="url(#window)"/>\n'
            f'    <g transform="translate({WIN[0]},{WIN[0]})">{MOTIFS[n](t)}</g>\n'
            f'    <rect x="{WIN[0]}" y="{WIN[0]}" width="{W}" height="{W}" rx="6" fill="none" stroke="{t["back"][1]}" stroke-width="4"/>\n'
            f'    <g fill="{t["back"][1]}">' + ''.join(f'<circle cx="{S + WIN[0] + dx}" cy="{WIN[1] + 15}" r="3"/>' for dx in (-16, 0, 16)) + '</g>')
    return svg(size, f'Stamp {n} (page {PAGE_OF[n]}, {t["name"]}): perforated paper with its picture; the page backing shows around it.', defs, body)


def backing(page, size):
    t = PAGES[page]
    b0, b1, accent = t['back']
    defs = (f'    <linearGradient id="back" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{b0}"/><stop offset="1" stop-color="{b1}"/></linearGradient>\n'
            f'    <radialGradient id="sheen" cx="30%" cy="20%" r="80%"><stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>\n')
    flakes = ''.join(m.place(m.snowflake(14, accent, 2.4), x, y) for x, y in ((30, 30), (370, 30), (30, 370), (370, 370)))
    body = (f'    <rect x="4" y="4" width="392" height="392" rx="40" fill="url(#back)"/>\n'
            f'    <rect x="4" y="4" width="392" height="392" rx="40" fill="url(#sheen)"/>\n'
            f'    <rect x="14" y="14" width="372" height="372" rx="32" fill="none" stroke="{accent}" stroke-opacity="0.7" stroke-width="3"/>\n'
            f'    <g opacity="0.85">{flakes}</g>')
    return svg(size, f'Page {page} backing ({t["name"]}): the coloured frame a stamp of this page sits on.', defs, body)


if __name__ == '__main__':
    os.makedirs(OUT + '/Large', exist_ok=True)
    for n in range(1, 33):
        open(f'{OUT}/{n}.svg', 'w').write(stamp(n, 128))
        open(f'{OUT}/Large/{n}.svg', 'w').write(stamp(n, 400))
    for p in PAGES:
        open(f'{OUT}/stamp_bg{p}.svg', 'w').write(backing(p, 128))
        open(f'{OUT}/Large/stamp_bg_large{p}.svg', 'w').write(backing(p, 400))
