# Writes the rankings panel's pictures in the result screen's style (panel.py's frosted panel
# and pill buttons): the panel, the tabs in both states, the medals of ranks 1 to 3, the row
# bars (the list's and the player's own), the rank-change arrow, the progress bar and a banner
# per stage of the goal (night sky, then aurora, then dawn over the ice).
import os
import motifs as m
from panel import DATA, frosted_panel, pill_button, svg, vgrad

OUT = DATA + '/Pictures/Start'

# Digits of the medals, strokes around 0, 0 in a 60 px box.
DIGITS = {1: 'M-8 -18 L4 -26 L4 26 M-10 26 L18 26',
          2: 'M-16 -14 Q-14 -28 0 -28 Q16 -28 16 -12 Q16 0 -16 26 L18 26',
          3: 'M-16 -20 Q-8 -28 2 -28 Q16 -28 16 -14 Q16 -2 0 -2 Q18 -2 18 12 Q18 28 0 28 Q-12 28 -18 20'}
MEDALS = {1: ('#ffe58a', '#d99a1e'), 2: ('#eef3f8', '#8d9db0'), 3: ('#f2c29a', '#a8622e')}


def medal(rank):
    light, dark = MEDALS[rank]
    s, c, r = 96, 48, 38
    defs = (f'    <linearGradient id="disc" x1="0" y1="{c-r}" x2="0" y2="{c+r}" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>\n')
    body = [f'<path d="M28 4 L44 40 L52 40 L36 4 Z M68 4 L52 40 L44 40 L60 4 Z" fill="#3f8fc4"/>',
            f'<circle cx="{c}" cy="{c+10}" r="{r}" fill="#0b1838" fill-opacity="0.3"/>',
            f'<circle cx="{c}" cy="{c+6}" r="{r}" fill="url(#disc)" stroke="#ffffff" stroke-width="4"/>',
            f'<circle cx="{c}" cy="{c+6}" r="{r-8}" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="2"/>',
            m.place(f'<path d="{DIGITS[rank]}" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round" fill="none"/>', c, c + 6, 0.8)]
    return svg(s, s + 6, f'Medal of rank {rank} in the ranking lists.', defs, body)


def tab(selected):
    hue = 'ice' if selected else 'slate'
    defs, body = pill_button(400, 110, hue, lambda dark: '')
    return svg(400, 110, f'Ranking tab, {"selected" if selected else "not selected"}.', defs, body)


def row(own):
    w, h = 1300, 84
    top, bottom = ('#3f8fc4', '#2c5a8f') if own else ('#ffffff', '#d3e6f2')
    defs = vgrad('bar', top, bottom, 0, h, (0.95, 0.95) if own else (0.2, 0.12))
    body = [f'<rect x="4" y="4" width="{w-8}" height="{h-8}" rx="20" fill="url(#bar)" stroke="#8ccbe6" stroke-opacity="{0.9 if own else 0.35}" stroke-width="3"/>']
    return svg(w, h, 'The player\'s own ranking row.' if own else 'A ranking row.', defs, body)


def arrow():
    body = ['<path d="M20 2 L38 24 L27 24 L27 38 L13 38 L13 24 L2 24 Z" fill="#ffffff"/>']
    return svg(40, 40, 'Rank change arrow, pointing up (tinted and turned by the panel).', '', body)


def progress():
    defs = vgrad('bar', '#8ff3ff', '#2f9ec4', 0, 28)
    return svg(40, 28, 'Progress bar of the world-wide energy (stretched).', defs, ['<rect x="0" y="0" width="40" height="28" rx="10" fill="url(#bar)"/>'])


BANNERS = {1: ('#1b2f5c', '#0b1838', '#8feeff', 'a night sky over the ice'),
           2: ('#1f4f6b', '#0f2740', '#8fffd0', 'the aurora over the ice'),
           3: ('#6a8fc4', '#f2c29a', '#ffe58a', 'dawn over the ice')}


def banner(stage):
    top, bottom, glow, what = BANNERS[stage]
    w, h = 1400, 200
    defs = vgrad('sky', top, bottom, 0, h) + (f'    <radialGradient id="glow" cx="{w/2}" cy="40" r="600" gradientUnits="userSpaceOnUse" gradientTransform="translate({w/2},40) scale(1,0.2) translate({-w/2},-40)"><stop offset="0" stop-color="{glow}" stop-opacity="0.55"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>\n')
    ice = 'M0 150 L160 132 L300 150 L520 126 L700 148 L940 128 L1120 150 L1400 134 L1400 200 L0 200 Z'
    body = [f'<rect x="0" y="0" width="{w}" height="{h}" rx="28" fill="url(#sky)"/>',
            f'<rect x="0" y="0" width="{w}" height="{h}" rx="28" fill="url(#glow)"/>',
            f'<path d="{ice}" fill="#eaf6fc" fill-opacity="0.9"/>',
            '<g opacity="0.5">' + ''.join(m.place(m.snowflake(s, '#ffffff', 2), x, y) for x, y, s in ((120, 50, 14), (420, 80, 10), (1000, 60, 16), (1280, 90, 12))) + '</g>']
    return svg(w, h, f'Banner of goal stage {stage}: {what}.', defs, body)


def loading():
    body = ['<circle cx="40" cy="40" r="30" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="9"/>',
            '<path d="M40 10 A30 30 0 0 1 70 40" fill="none" stroke="#8ff3ff" stroke-width="9" stroke-linecap="round"/>']
    return svg(80, 80, 'Loading ring of the rankings (turned while it waits).', '', body)


def panel_bg():
    defs, body = frosted_panel(1500, 1000, 48)
    return svg(1500, 1000, 'Rankings panel backdrop.', defs, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {'ranking_panel': panel_bg(), 'tab_on': tab(True), 'tab_off': tab(False), 'row': row(False),
                'row_me': row(True), 'change_arrow': arrow(), 'progress': progress(), 'loading': loading()}
    pictures.update({f'rank_{k}': medal(k) for k in MEDALS})
    pictures.update({f'banner_{k}': banner(k) for k in BANNERS})
    for name, text in pictures.items():
        with open(os.path.join(OUT, name + '.svg'), 'w') as f:
            f.write(text)


if __name__ == '__main__':
    main()
