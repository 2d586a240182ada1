# Writes the start screen's country pictures in the result screen's style (panel.py's frosted
# panel and pill buttons): the prompt's frame, a list entry unselected and selected (both light,
# so the list's tint colours them), the confirm button and the ring round the planet's flag.
import os
import motifs as m
from panel import DATA, frosted_panel, pill_button, svg, vgrad

OUT = DATA + '/Pictures/Start'


def country_panel():
    w, h = 900, 1000
    defs, body = frosted_panel(w, h, 44)
    return svg(w, h, 'Country prompt frame: the list from y 70 to 810, the confirm button below.', defs, body)


def country_entry(selected):
    w, h = 760, 96
    r = h / 2 - 6
    body = [f'<rect x="4" y="8" width="{w-8}" height="{h-12}" rx="{r}" fill="#0b1838" fill-opacity="0.25"/>',
            f'<rect x="4" y="4" width="{w-8}" height="{h-12}" rx="{r}" fill="#ffffff" fill-opacity="{0.95 if selected else 0.2}"'
            f' stroke="#ffffff" stroke-opacity="{1 if selected else 0.4}" stroke-width="3"/>']
    if selected:
        body.append(m.place(m.snowflake(16, '#ffffff', 3), w - 52, h / 2 - 2))
    state = 'selected: a bright bar with a snowflake on the right' if selected else 'unselected: a faint bar'
    return svg(w, h, f'Country list entry, {state}; the flag at x 90, the name from x 150.', '', body)


def icon_tick(dark):
    return '<path d="M-24 2 L-6 20 L26 -16" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round" fill="none"/>'


def flag_ring():
    w, h = 112, 96
    defs = vgrad('ring', '#ffffff', '#d3e6f2', 4, h - 4)
    body = [f'<rect x="4" y="8" width="{w-8}" height="{h-10}" rx="14" fill="#0b1838" fill-opacity="0.3"/>',
            f'<rect x="4" y="4" width="{w-8}" height="{h-10}" rx="14" fill="url(#ring)" stroke="#8ccbe6" stroke-width="3"/>']
    return svg(w, h, 'Frame of the planet\'s flag: the 64 x 48 flag sits in its middle.', defs, body)


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    pictures = {'country_panel': country_panel, 'country_entry': lambda: country_entry(False),
                'country_entry_select': lambda: country_entry(True), 'flag_ring': flag_ring,
                'btn_confirm': lambda: svg(420, 120, 'Confirm button: a tick on the left, its caption right of x 120.',
                                           *pill_button(420, 120, 'mint', icon_tick))}
    for name, write in pictures.items():
        open(f'{OUT}/{name}.svg', 'w').write(write())
