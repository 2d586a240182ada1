# Writes the share card: its ten landscape pictures (each an arctic scene with the bear, drawn
# from one landscape layout) and its two backgrounds, the plain one and the China edition's.
import math, os, random
import motifs as m

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
OUT = DATA + '/Pictures/Result'
CW, CH = 640, 400
HZ = 270  # horizon of every card


def grad(id_, stops, y0=0, y1=CH):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'    <linearGradient id="{id_}" x1="0" y1="{y0}" x2="0" y2="{y1}" gradientUnits="userSpaceOnUse">{s}</linearGradient>\n'


def ridge(seed, base, amp, color, snow):
    rnd = random.Random(seed)
    pts, x = [(0, base)], 0
    while x < CW:
        x += rnd.uniform(50, 110)
        pts.append((min(x, CW), base - rnd.uniform(0.3, 1) * amp))
        x += rnd.uniform(30, 70)
        pts.append((min(x, CW), base - rnd.uniform(0, 0.3) * amp))
    d = 'M0 ' + f'{HZ} ' + ' '.join(f'L{x:.0f} {y:.0f}' for x, y in pts) + f' L{CW} {HZ} Z'
    caps = ''.join(f'<path d="M{x-14:.0f} {y+16:.0f} L{x:.0f} {y:.0f} L{x+14:.0f} {y+16:.0f} Q{x:.0f} {y+10:.0f} {x-14:.0f} {y+16:.0f} Z" fill="{snow}"/>'
                   for x, y in pts[1::2] if y < base - amp * 0.55)
    return f'<path d="{d}" fill="{color}"/>' + caps


def stars(seed, n=40, bottom=180):
    rnd = random.Random(seed)
    return '<g fill="#ffffff">' + ''.join(f'<circle cx="{rnd.uniform(6, CW-6):.0f}" cy="{rnd.uniform(6, bottom):.0f}" r="{rnd.choice((0.8, 1, 1.4, 2))}" fill-opacity="{rnd.uniform(0.4, 0.95):.2f}"/>' for _ in range(n)) + '</g>'


def snowfall(seed, n=50):
    rnd = random.Random(seed)
    return '<g fill="#ffffff">' + ''.join(f'<circle cx="{rnd.uniform(0, CW):.0f}" cy="{rnd.uniform(0, CH):.0f}" r="{rnd.uniform(1.2, 3.2):.1f}" fill-opacity="{rnd.uniform(0.5, 0.9):.2f}"/>' for _ in range(n)) + '</g>'


def sea_lines(seed):
    rnd = random.Random(seed)
    return ''.join(f'<path d="M{x:.0f} {y:.0f} l{rnd.uniform(30, 90):.0f} 0" stroke="#ffffff" stroke-opacity="0.3" stroke-width="2" stroke-linecap="round"/>'
                   for x, y in ((rnd.uniform(0, CW - 90), rnd.uniform(HZ + 8, CH - 10)) for _ in range(14)))


def snowfield(color):
    return (f'<path d="M0 {HZ+20} Q{CW*0.3:.0f} {HZ} {CW*0.6:.0f} {HZ+16} Q{CW*0.85:.0f} {HZ+26} {CW} {HZ+10} L{CW} {CH} L0 {CH} Z" fill="{color}"/>'
            f'<path d="M0 {HZ+70} Q{CW/2} {HZ+40} {CW} {HZ+80} L{CW} {CH} L0 {CH} Z" fill="#ffffff" fill-opacity="0.4"/>')


# Each card: sky stops, sea or snow, far ranges, extras behind the ranges, and the foreground.
CARDS = {
    1: dict(name='moonlit floe', sky=('#0b1838', '#1d3a6b', '#4f7fb0'), sea='#234a74', ranges=('#3e6590', '#2f507a'),
            back=lambda: stars(1) + m.place(m.moon(34), 470, 90),
            front=lambda: m.place(m.floe(240, 26), 300, 318) + m.place(m.bear('sit'), 300, 322, 1.62)),
    2: dict(name='aurora shore', sky=('#081430', '#173463', '#2f6f8f'), sea=None, ground='#e6f1fa', ranges=('#355a86', '#27476f'),
            back=lambda: stars(2, 30, 120) + m.place(m.aurora(CW, ('#8fffd0', '#8feeff')), CW / 2, 30),
            front=lambda: m.place(m.bear('wave'), 240, 344, 1.69) + m.place(m.igloo(130), 460, 336)),
    3: dict(name='violet dusk', sky=('#2e2560', '#6b4f93', '#e7a9c0'), sea='#54487f', ranges=('#9787bd', '#75679f'),
            back=lambda: stars(3, 20, 110) + m.place(m.moon(26, '#fff1e0', crescent=True), 130, 80),
            front=lambda: m.place(m.floe(260, 24), 330, 320) + m.place(m.bear_sleep(), 320, 322, 1.49)),
    4: dict(name='mint morning', sky=('#7fd3cf', '#b9ebdf', '#f7f1c6'), sea='#5fb7b3', ranges=('#cdeee6', '#a6ddd3'),
            back=lambda: '<circle cx="480" cy="200" r="40" fill="#fffbe0" fill-opacity="0.9"/>',
            front=lambda: m.place(m.floe(220, 24), 250, 300) + m.place(m.bear('sit'), 240, 304, 1.42) + m.place(m.fishing_rod(), 262, 246, 1.3)
            + m.place(m.fish(), 420, 360, 0.9)),
    5: dict(name='dawn friends', sky=('#7ea7df', '#b9c9ec', '#ffd8cc'), sea='#7fa6d2', ranges=('#d8d2ec', '#bcb7df'),
            back=lambda: '<circle cx="160" cy="230" r="34" fill="#fff1e0"/>',
            front=lambda: m.place(m.floe(300, 26), 320, 318) + m.place(m.bear('sit'), 270, 322, 1.49) + m.place(m.seal(), 390, 320, 0.85)),
    6: dict(name='clear day hops', sky=('#5fb4e6', '#9fd6f2', '#e8f7fd'), sea='#5aa9d3', ranges=('#c9e4f3', '#a9d2ea'),
            back=lambda: _cloud(140, 70) + _cloud(470, 110, 0.8),
            front=lambda: _columns() + m.place(m.bear('hop'), 320, 236, 1.35)),
    7: dict(name='whale sunset', sky=('#3a2a6a', '#c07aa8', '#ffd3a8'), sea='#6a5a9a', ranges=('#8c79ad', '#6b5a95'),
            back=lambda: '<circle cx="320" cy="262" r="46" fill="#ffe2b8"/>',
            front=lambda: m.place(m.whale('#4f6fa8', '#e6eef8'), 470, 330, 0.9) + m.place(m.floe(200, 22), 180, 318) + m.place(m.bear('wave'), 180, 322, 1.42)),
    8: dict(name='snow haze', sky=('#8fa4b9', '#b7c6d4', '#e2e8ed'), sea=None, ground='#f4f7fa', ranges=('#cdd7e0', '#b3c2cf'),
            back=lambda: '',
            front=lambda: m.place(m.igloo(160), 420, 330) + m.place(m.bear('stand'), 230, 350, 1.62) + m.place(m.scarf(), 230, 350, 1.62) + snowfall(8)),
    9: dict(name='crystal night', sky=('#0b1838', '#203f75', '#3f6d9c'), sea=None, ground='#dce9f6', ranges=('#2f507a', '#233f63'),
            back=lambda: stars(9, 50),
            front=lambda: m.place(m.crystal(56), 150, 340) + m.place(m.crystal(40), 500, 350) + m.place(m.crystal(30), 450, 356)
            + m.place(m.bear('cheer'), 320, 350, 1.69)),
    10: dict(name='meteor watch', sky=('#0a1230', '#1b2f5e', '#35598f'), sea=None, ground='#cfdcf2', ranges=('#2a4670', '#1f3a60'),
             back=lambda: stars(10, 45) + m.place(m.meteor(120), 420, 90) + m.place(m.meteor(80), 520, 140, 0.7) + m.place(m.meteor(70), 250, 60, 0.6),
             front=lambda: f'<path d="M120 {CH} Q200 300 320 296 Q440 300 520 {CH} Z" fill="#ffffff"/>' + m.place(m.bear('sit'), 320, 308, 1.55)),
}


def _cloud(x, y, s=1.0):
    return m.place('<g fill="#ffffff" fill-opacity="0.8"><ellipse cx="0" cy="0" rx="70" ry="18"/><ellipse cx="-24" cy="-12" rx="30" ry="20"/><ellipse cx="18" cy="-16" rx="36" ry="24"/></g>', x, y, s)


def _columns():
    o = ''
    for i, (x, top) in enumerate(((110, 300), (230, 280), (350, 300), (470, 260), (590, 290))):
        o += (f'<path d="M{x-50} {CH} L{x-50} {top+10} Q{x-50} {top} {x-40} {top} L{x+40} {top} Q{x+50} {top} {x+50} {top+10} L{x+50} {CH} Z" fill="url(#ice)" stroke="#2a6d99" stroke-width="2.4"/>'
              f'<path d="M{x-52} {top+4} Q{x-50} {top-6} {x-38} {top-6} L{x+38} {top-6} Q{x+50} {top-6} {x+52} {top+4} Z" fill="#ffffff" stroke="#2a6d99" stroke-width="2"/>')
    return o + m.place(m.star(10, '#8feeff'), 470, 232)


def card(n):
    c = CARDS[n]
    defs = m.FUR_DEFS + grad('sky', ((0, c['sky'][0]), (0.6, c['sky'][1]), (1, c['sky'][2])), 0, HZ)
    if c['sea']:
        defs += grad('sea', ((0, c['sea']), (1, '#0c2140')), HZ, CH * 1.6)
    body = [f'<rect x="0" y="0" width="{CW}" height="{HZ}" fill="url(#sky)"/>', c['back'](),
            ridge(n * 7, HZ, 110, c['ranges'][0], '#ffffff'), ridge(n * 7 + 1, HZ, 60, c['ranges'][1], '#e4f6fd')]
    if c['sea']:
        body += [f'<rect x="0" y="{HZ}" width="{CW}" height="{CH-HZ}" fill="url(#sea)"/>', sea_lines(n)]
    else:
        body.append(snowfield(c['ground']))
    body.append(c['front']())
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CW}" height="{CH}" viewBox="0 0 {CW} {CH}">\n'
            f'  <!-- Share card picture {n} ({c["name"]}); it fills the window at the top of the card background. -->\n'
            f'  <defs>\n{defs}  </defs>\n  ' + '\n  '.join(b for b in body if b) + '\n</svg>\n')


BW, BH = 760, 900
# The layout of the game scene's card ("ShareContent", 760 x 900): picture, slogan, the data
# block's rows (name and the numbers, 55 apart) and the stamp at the bottom right.
WIN = (60, 35, CW, CH)  # where the card picture goes on the background
SLOGAN_Y = 490  # centre of the slogan line
DATA = (40, 562, 490, 276)  # x, y, width, height of the data block
ROWS = 5
STAMP = (540, 700, 190)  # the stamp corner: x, y and size of its square


def background(cn):
    x, y, w, h = WIN
    if cn:
        paper = ('#fff8f0', '#f6e6da')
        trim, accent = '#c9524a', '#e8a24a'
        ornament = ''.join(m.place(_knot(trim), px, py, 0.9) for px, py in ((34, 34), (BW - 34, 34), (34, BH - 34)))
        ornament += ''.join(m.place(_plum(accent), px, py, s) for px, py, s in ((90, 490, 0.7), (670, 490, 0.7), (660, 640, 0.6)))
        band = f'<path d="M0 {BH-40} Q{BW/2} {BH-70} {BW} {BH-40} L{BW} {BH} L0 {BH} Z" fill="{trim}" fill-opacity="0.12"/>'
        what = "the China edition's card background: warm paper, knot corners and blossoms"
    else:
        paper = ('#ffffff', '#e4f0f8')
        trim, accent = '#5fa6d3', '#8ccbe6'
        ornament = ''.join(m.place(m.snowflake(16, accent, 2.6), px, py) for px, py in ((34, 34), (BW - 34, 34), (34, BH - 34)))
        ornament += ''.join(m.place(m.snowflake(10, accent, 2), px, py) for px, py in ((90, 490), (670, 490), (660, 640)))
        band = f'<path d="M0 {BH-40} Q{BW/2} {BH-70} {BW} {BH-40} L{BW} {BH} L0 {BH} Z" fill="{trim}" fill-opacity="0.15"/>'
        what = 'the card background: paper with a frosted frame'
    defs = grad('paper', ((0, paper[0]), (1, paper[1])), 0, BH)
    dx, dy, dw, dh = DATA
    plates = (f'<rect x="{dx}" y="{dy}" width="{dw}" height="{dh}" rx="22" fill="{trim}" fill-opacity="0.08" stroke="{trim}" stroke-opacity="0.3" stroke-width="2"/>' +
              ''.join(f'<path d="M{dx+24} {dy + dh*k/ROWS:.0f} L{dx+dw-24} {dy + dh*k/ROWS:.0f}" stroke="{trim}" stroke-opacity="0.25" stroke-width="2" stroke-dasharray="2 8" stroke-linecap="round"/>' for k in range(1, ROWS)))
    sx, sy, ss = STAMP
    body = [f'<rect x="0" y="0" width="{BW}" height="{BH}" rx="28" fill="url(#paper)"/>',
            f'<rect x="10" y="10" width="{BW-20}" height="{BH-20}" rx="22" fill="none" stroke="{trim}" stroke-opacity="0.6" stroke-width="3"/>',
            band, ornament,
            f'<rect x="{x-8}" y="{y-8}" width="{w+16}" height="{h+16}" rx="16" fill="{trim}" fill-opacity="0.25"/>',
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" fill="#1f3458" fill-opacity="0.15"/>',
            f'<path d="M{BW/2-160} {SLOGAN_Y+48} L{BW/2+160} {SLOGAN_Y+48}" stroke="{accent}" stroke-width="2" stroke-linecap="round" stroke-dasharray="2 8"/>',
            plates,
            f'<rect x="{sx}" y="{sy}" width="{ss}" height="{ss}" rx="14" fill="none" stroke="{trim}" stroke-opacity="0.4" stroke-width="2" stroke-dasharray="6 6"/>']
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BW}" height="{BH}" viewBox="0 0 {BW} {BH}">\n'
            f'  <!-- {what}. Picture window {w}x{h} at ({x}, {y}); slogan line centred at y {SLOGAN_Y}; '
            f'data block of {ROWS} rows at ({dx}, {dy}), {dw}x{dh}; stamp square {ss} at ({sx}, {sy}). -->\n'
            f'  <defs>\n{defs}  </defs>\n  ' + '\n  '.join(body) + '\n</svg>\n')


def _knot(color):
    return (f'<g fill="none" stroke="{color}" stroke-width="3" stroke-linecap="round">'
            '<path d="M-14 -14 L14 -14 L14 14 L-14 14 Z" transform="rotate(45)"/><path d="M-8 -8 L8 -8 L8 8 L-8 8 Z" transform="rotate(45)"/>'
            '<path d="M0 20 L0 30 M-4 34 L0 30 L4 34"/></g>')


def _plum(color):
    petals = ''.join(f'<circle cx="{9*math.cos(a):.1f}" cy="{9*math.sin(a):.1f}" r="7"/>' for a in (2 * math.pi * k / 5 - math.pi / 2 for k in range(5)))
    return f'<g fill="{color}" fill-opacity="0.75">{petals}</g><circle cx="0" cy="0" r="4" fill="#fff8f0"/>'


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    for n in CARDS:
        open(f'{OUT}/card{n}.svg', 'w').write(card(n))
    open(f'{OUT}/card_bg.svg', 'w').write(background(False))
    open(f'{OUT}/card_bg_cn.svg', 'w').write(background(True))
