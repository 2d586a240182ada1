# Writes the settings screen's pictures in the result screen's style (panel.py's frosted panel,
# round and pill buttons): the panel and the credits frame, a row bar with a round icon per
# setting, the switch's track in both states and its knob, the language box, list, entry and
# the chosen entry's mark, and the about-us button.
import os
import motifs as m
from panel import DATA, ICON_LINE, HUES, frosted_panel, line, pill_button, round_button, svg, vgrad

OUT = DATA + '/Pictures/Setting'


def icon_music(dark):
    return ('<path d="M-14 22 L-14 -26 L26 -34 L26 14" stroke="#ffffff" stroke-width="8" fill="none" stroke-linejoin="round"/>'
            '<ellipse cx="-24" cy="24" rx="13" ry="10" fill="#ffffff"/><ellipse cx="16" cy="16" rx="13" ry="10" fill="#ffffff"/>')


def icon_weather(dark):
    return m.snowflake(34, '#ffffff', 7)


def icon_full_screen(dark):
    corners = ((-1, -1), (1, -1), (-1, 1), (1, 1))
    return ''.join(f'<path d="M{30*sx} {14*sy} L{30*sx} {30*sy} L{14*sx} {30*sy}" {ICON_LINE}/>' for sx, sy in corners) + \
        '<rect x="-14" y="-10" width="28" height="20" rx="4" fill="#ffffff"/>'


def icon_language(dark):
    return (f'<circle cx="0" cy="0" r="30" {ICON_LINE}/><ellipse cx="0" cy="0" rx="13" ry="30" {line(6)}/>'
            f'<path d="M-30 0 L30 0 M-25 -15 L25 -15 M-25 15 L25 15" {line(5)}/>')


def icon_about(dark):
    return ('<circle cx="0" cy="-22" r="7" fill="#ffffff"/>'
            '<path d="M-8 -6 L6 -6 L6 26 M-10 26 L16 26" stroke="#ffffff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" fill="none"/>')


ICONS = {'icon_music': ('mint', icon_music, 'music'), 'icon_weather': ('ice', icon_weather, 'weather effects'),
         'icon_full_screen': ('violet', icon_full_screen, 'full screen'), 'icon_language': ('amber', icon_language, 'language')}


def panel_bg():
    w, h = 1400, 900
    defs, body = frosted_panel(w, h, 48)
    cx, cy, r = w / 2, 130, w * 0.44
    defs += (f'    <radialGradient id="aurora" cx="{cx}" cy="{cy}" r="{r:.0f}" gradientUnits="userSpaceOnUse" gradientTransform="translate({cx},{cy}) scale(1,0.28) translate({-cx},{-cy})">'
             '<stop offset="0" stop-color="#8fffd0" stop-opacity="0.3"/><stop offset="1" stop-color="#8feeff" stop-opacity="0"/></radialGradient>\n')
    body.insert(2, f'<rect x="20" y="40" width="{w-40}" height="220" fill="url(#aurora)"/>')
    return svg(w, h, 'Settings panel backdrop: the rows of switches in the middle, about us and the calibration place below.', defs, body)


def caption_bg():
    w, h = 1060, 860
    defs, body = frosted_panel(w, h, 40, top='#1f4676', bottom='#0e2142', alpha=(1, 1), flakes=False)
    body.append('<g opacity="0.3">' + m.place(m.aurora(700), w / 2, 120) + '</g>')
    return svg(w, h, 'Credits frame: the lines rise from the bottom and fade out near the top.', defs, body)


def row():
    w, h = 900, 120
    body = [f'<rect x="4" y="8" width="{w-8}" height="{h-12}" rx="{h/2-6}" fill="#0b1838" fill-opacity="0.3"/>',
            f'<rect x="4" y="4" width="{w-8}" height="{h-12}" rx="{h/2-6}" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>']
    return svg(w, h, 'One settings row: icon on the left, its text, the control on the right.', '', body)


def track(on):
    w, h = 180, 84
    light, dark = HUES['mint' if on else 'slate']
    defs = vgrad('track', dark, light, 6, h - 6)
    body = [f'<rect x="6" y="8" width="{w-12}" height="{h-12}" rx="{(h-12)/2}" fill="#0b1838" fill-opacity="0.3"/>',
            f'<rect x="6" y="6" width="{w-12}" height="{h-12}" rx="{(h-12)/2}" fill="url(#track)" stroke="#ffffff" stroke-width="4"/>']
    state = 'on: the knob rests on the right' if on else 'off: the knob rests on the left'
    return svg(w, h, f'Switch track, {state}.', defs, body)


def knob():
    s = 72
    c = s / 2
    defs = vgrad('knob', '#ffffff', '#d3e6f2', 4, s - 4)
    body = [f'<circle cx="{c}" cy="{c+3}" r="{c-6}" fill="#0b1838" fill-opacity="0.3"/>',
            f'<circle cx="{c}" cy="{c}" r="{c-6}" fill="url(#knob)" stroke="#8ccbe6" stroke-width="3"/>',
            m.place(m.snowflake(14, '#8ccbe6', 3), c, c)]
    return svg(s, s, 'Switch knob.', defs, body)


def language_box():
    w, h = 420, 90
    defs = vgrad('inside', '#dfeef8', '#ffffff', 6, 40)
    body = [f'<rect x="6" y="6" width="{w-12}" height="{h-12}" rx="24" fill="#ffffff" stroke="#8ccbe6" stroke-width="4"/>',
            f'<rect x="12" y="12" width="{w-24}" height="22" rx="11" fill="url(#inside)"/>',
            f'<path d="M{w-62} {h/2-8} L{w-46} {h/2+8} L{w-30} {h/2-8}" stroke="#3f8fc4" stroke-width="7" stroke-linecap="round" stroke-linejoin="round" fill="none"/>']
    return svg(w, h, 'Language box: the chosen language\'s name on the left, the arrow that opens the list on the right.', defs, body)


def language_list():
    w, h = 600, 800
    defs, body = frosted_panel(w, h, 36, flakes=False)
    return svg(w, h, 'Language list: nine entries of 76 px from y 60.', defs, body)


def language_entry():
    w, h = 520, 72
    body = [f'<rect x="4" y="4" width="{w-8}" height="{h-8}" rx="{h/2-4}" fill="#ffffff" fill-opacity="0.1"/>']
    return svg(w, h, 'Language list entry: its check mark on the left, the name in the middle.', '', body)


def check():
    w, h = 520, 72
    body = [f'<rect x="4" y="4" width="{w-8}" height="{h-8}" rx="{h/2-4}" fill="#ffffff" fill-opacity="0.95"/>',
            '<circle cx="42" cy="36" r="22" fill="#137d94"/>',
            '<path d="M31 37 L39 45 L53 28" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" fill="none"/>']
    return svg(w, h, 'Mark of the chosen language: a light bar under the entry, its tick on the left.', '', body)


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    for name, (hue, icon, what) in ICONS.items():
        open(f'{OUT}/{name}.svg', 'w').write(svg(100, 100, f'Settings row icon: {what}.', *round_button(100, hue, icon)))
    open(f'{OUT}/btn_about.svg', 'w').write(svg(360, 110, 'About us button: icon on the left, its caption right of x 110.', *pill_button(360, 110, 'aqua', icon_about)))
    pictures = {'panel': panel_bg, 'caption_bg': caption_bg, 'row': row, 'track_on': lambda: track(True),
                'track_off': lambda: track(False), 'knob': knob, 'language_box': language_box,
                'language_list': language_list, 'language_entry': language_entry, 'check': check}
    for name, write in pictures.items():
        open(f'{OUT}/{name}.svg', 'w').write(write())
