# Small arctic motifs shared by the stamp and share-card writers: each returns SVG elements drawn
# around its own origin (feet or centre at 0, 0; about 100 units tall at scale 1), so a writer
# places it with a translate/scale. Gradients are in bounding-box units, so they work under any
# transform; callers put FUR_DEFS (and their own gradients) in the file's <defs>.
import math

FUR = dict(light='#ffffff', mid='#eef5fa', shade='#cddfeb', line='#7f9db5', inner='#f6c1cc',
           nose='#2d3642', blush='#ffb3c1', pad='#b9cbd9')
INK = '#2d3642'

FUR_DEFS = f'''    <linearGradient id="fur" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="{FUR['light']}"/>
      <stop offset="0.6" stop-color="{FUR['mid']}"/>
      <stop offset="1" stop-color="{FUR['shade']}"/>
    </linearGradient>
    <linearGradient id="ice" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#f4fbff"/>
      <stop offset="0.5" stop-color="#bfe4f6"/>
      <stop offset="1" stop-color="#7fb9dc"/>
    </linearGradient>
'''

LINE = f'stroke="{FUR["line"]}" stroke-width="2.4" stroke-linejoin="round"'


def place(body, x, y, s=1.0, r=0):
    rot = f' rotate({r})' if r else ''
    return f'<g transform="translate({x:.1f},{y:.1f}) scale({s:.3f}){rot}">{body}</g>'


def _eye(x, y, closed=False):
    if closed:
        return f'<path d="M{x-4} {y} Q{x} {y+4} {x+4} {y}" fill="none" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>'
    return f'<ellipse cx="{x}" cy="{y}" rx="3.2" ry="4" fill="{INK}"/><circle cx="{x+1}" cy="{y-1.5}" r="1.2" fill="#ffffff"/>'


def bear_head(closed=False):
    """Front-facing head, centre at 0, 0, radius about 26."""
    return (f'<circle cx="-19" cy="-19" r="9" fill="url(#fur)" {LINE}/><circle cx="-19" cy="-19" r="4.2" fill="{FUR["inner"]}"/>'
            f'<circle cx="19" cy="-19" r="9" fill="url(#fur)" {LINE}/><circle cx="19" cy="-19" r="4.2" fill="{FUR["inner"]}"/>'
            f'<ellipse cx="0" cy="0" rx="27" ry="25" fill="url(#fur)" {LINE}/>'
            f'<ellipse cx="0" cy="9" rx="12" ry="9" fill="#ffffff" {LINE}/>'
            f'<ellipse cx="0" cy="5" rx="4.6" ry="3.4" fill="{INK}"/>'
            f'<path d="M-4 13 Q0 16 4 13" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>'
            + _eye(-10, -4, closed) + _eye(10, -4, closed) +
            f'<ellipse cx="-16" cy="7" rx="5" ry="3" fill="{FUR["blush"]}" fill-opacity="0.55"/>'
            f'<ellipse cx="16" cy="7" rx="5" ry="3" fill="{FUR["blush"]}" fill-opacity="0.55"/>')


def _arm(x, y, ang):
    return f'<g transform="translate({x},{y}) rotate({ang})"><rect x="-7" y="-4" width="14" height="28" rx="7" fill="url(#fur)" {LINE}/></g>'


def bear(pose='sit'):
    """The bear, front view, feet at 0, 0, about 100 tall. Poses: sit, stand, wave, cheer, hop."""
    arms = {'sit': (20, -20), 'stand': (14, -14), 'wave': (20, -150), 'cheer': (150, -150), 'hop': (120, -120)}[pose]
    legs = ''
    if pose == 'sit':
        legs = (f'<ellipse cx="-17" cy="-7" rx="12" ry="8" fill="url(#fur)" {LINE}/><ellipse cx="-17" cy="-6" rx="6" ry="4" fill="{FUR["pad"]}"/>'
                f'<ellipse cx="17" cy="-7" rx="12" ry="8" fill="url(#fur)" {LINE}/><ellipse cx="17" cy="-6" rx="6" ry="4" fill="{FUR["pad"]}"/>')
        body = f'<ellipse cx="0" cy="-28" rx="28" ry="25" fill="url(#fur)" {LINE}/>'
        top = -52
    else:
        spread = 10 if pose == 'hop' else 0
        legs = (f'<g transform="translate(-12,-30) rotate({spread})"><rect x="-8" y="0" width="16" height="30" rx="8" fill="url(#fur)" {LINE}/></g>'
                f'<g transform="translate(12,-30) rotate({-spread})"><rect x="-8" y="0" width="16" height="30" rx="8" fill="url(#fur)" {LINE}/></g>')
        body = f'<ellipse cx="0" cy="-42" rx="25" ry="24" fill="url(#fur)" {LINE}/>'
        top = -64
    shoulder = top + 14
    belly = f'<ellipse cx="0" cy="{top + 30}" rx="13" ry="11" fill="#ffffff" fill-opacity="0.8"/>'
    return (legs + _arm(-22, shoulder, arms[0]) + _arm(22, shoulder, arms[1]) + body + belly +
            place(bear_head(), 0, top - 14))


def bear_sleep():
    """The bear curled up asleep, lying on 0, 0, about 120 wide."""
    return (f'<ellipse cx="0" cy="-22" rx="50" ry="23" fill="url(#fur)" {LINE}/>'
            f'<ellipse cx="-40" cy="-6" rx="14" ry="7" fill="url(#fur)" {LINE}/><ellipse cx="20" cy="-5" rx="14" ry="7" fill="url(#fur)" {LINE}/>'
            + place(bear_head(closed=True), 44, -30, 0.8, -12) +
            f'<path d="M70 -66 l8 0 l-8 8 l8 0" fill="none" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M84 -84 l6 0 l-6 6 l6 0" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.7"/>')


def seal():
    """A grey seal lying on 0, 0, about 110 wide, facing left."""
    return (f'<path d="M-44 -30 Q-50 -58 -28 -60 Q-6 -60 6 -40 Q30 -22 56 -14 Q70 -18 74 -30 Q78 -10 62 -2 Q30 2 -10 0 Q-40 -2 -44 -30 Z" fill="#b7c6d6" stroke="#6f859c" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M-30 -8 Q-10 -4 20 -6" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.6"/>'
            f'<ellipse cx="-12" cy="-8" rx="12" ry="5" fill="#9fb1c4" transform="rotate(-20 -12 -8)"/>'
            + _eye(-36, -46) + _eye(-22, -46) +
            f'<ellipse cx="-29" cy="-38" rx="4" ry="3" fill="{INK}"/>'
            f'<path d="M-44 -36 l-10 -2 M-44 -33 l-10 2 M-14 -36 l10 -2 M-14 -33 l10 2" stroke="#6f859c" stroke-width="1.2" stroke-linecap="round"/>')


def fish(color='#ffb27a'):
    """A small fish, centre at 0, 0, about 60 wide, facing right."""
    return (f'<path d="M-30 0 L-44 -14 L-42 14 Z" fill="{color}" stroke="#b3683f" stroke-width="2" stroke-linejoin="round"/>'
            f'<ellipse cx="0" cy="0" rx="32" ry="16" fill="{color}" stroke="#b3683f" stroke-width="2"/>'
            f'<path d="M-6 -14 Q0 -24 10 -15" fill="{color}" stroke="#b3683f" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M10 -10 Q4 0 10 10" fill="none" stroke="#b3683f" stroke-width="1.8" stroke-linecap="round"/>'
            f'<circle cx="20" cy="-3" r="3.4" fill="{INK}"/><circle cx="21" cy="-4" r="1.1" fill="#ffffff"/>')


def whale(body='#5f8fc4', belly='#dceefa', tusk=False):
    """A whale (or a narwhal with `tusk`), centre at 0, 0, about 150 wide, facing right."""
    t = f'<path d="M56 -16 L104 -34 L58 -10 Z" fill="#f6f1e2" stroke="#a89c7c" stroke-width="1.6" stroke-linejoin="round"/>' if tusk else ''
    return (t + f'<path d="M-60 -6 Q-80 -30 -92 -34 Q-84 -14 -88 6 Q-76 0 -62 4 Z" fill="{body}" stroke="#2f5d8c" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M-64 0 Q-50 -44 6 -44 Q58 -44 64 -8 Q66 24 20 28 Q-40 30 -64 0 Z" fill="{body}" stroke="#2f5d8c" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M-40 12 Q0 30 58 6 Q54 24 20 27 Q-20 29 -40 12 Z" fill="{belly}"/>'
            f'<path d="M-2 14 Q6 32 -10 40 Q-14 28 -6 14 Z" fill="{body}" stroke="#2f5d8c" stroke-width="2" stroke-linejoin="round"/>'
            + _eye(36, -6) +
            f'<path d="M40 8 Q48 12 56 6" fill="none" stroke="#2f5d8c" stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M10 -50 Q4 -64 -6 -66 M10 -50 Q14 -66 24 -70 M10 -50 L10 -70" fill="none" stroke="#dff4ff" stroke-width="3" stroke-linecap="round"/>')


def penguin():
    """A penguin standing on 0, 0, about 80 tall."""
    return (f'<ellipse cx="-9" cy="-2" rx="8" ry="3.6" fill="#ffb35c"/><ellipse cx="9" cy="-2" rx="8" ry="3.6" fill="#ffb35c"/>'
            f'<path d="M0 -80 Q-26 -78 -26 -40 Q-28 -6 0 -4 Q28 -6 26 -40 Q26 -78 0 -80 Z" fill="#34415c" stroke="#202a3d" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M0 -60 Q-16 -58 -16 -34 Q-16 -10 0 -9 Q16 -10 16 -34 Q16 -58 0 -60 Z" fill="#f7fbff"/>'
            f'<path d="M-24 -50 Q-38 -34 -30 -20 Q-22 -32 -22 -44 Z" fill="#34415c"/><path d="M24 -50 Q38 -34 30 -20 Q22 -32 22 -44 Z" fill="#34415c"/>'
            f'<circle cx="-8" cy="-64" r="4" fill="#ffffff"/><circle cx="8" cy="-64" r="4" fill="#ffffff"/>'
            f'<circle cx="-7.4" cy="-64" r="2.2" fill="{INK}"/><circle cx="7.4" cy="-64" r="2.2" fill="{INK}"/>'
            f'<path d="M-5 -58 L0 -52 L5 -58 Z" fill="#ffb35c"/>')


def walrus():
    """A walrus lying on 0, 0, about 120 wide, facing left."""
    return (f'<path d="M-40 -34 Q-46 -64 -16 -66 Q10 -64 20 -40 Q44 -30 60 -6 Q40 2 -10 0 Q-44 0 -40 -34 Z" fill="#c9a487" stroke="#8a6a52" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M-30 -26 L-28 2 L-24 -24 Z M-14 -26 L-16 2 L-10 -24 Z" fill="#fbf6ea" stroke="#a89c7c" stroke-width="1.4" stroke-linejoin="round"/>'
            f'<ellipse cx="-22" cy="-32" rx="15" ry="9" fill="#dcc0a8"/>'
            + _eye(-32, -50) + _eye(-14, -50) +
            f'<g fill="#8a6a52"><circle cx="-28" cy="-32" r="1.2"/><circle cx="-22" cy="-30" r="1.2"/><circle cx="-16" cy="-32" r="1.2"/></g>')


def puffin():
    """A puffin standing on 0, 0, about 70 tall."""
    return (f'<ellipse cx="-7" cy="-2" rx="7" ry="3" fill="#ff8a4c"/><ellipse cx="7" cy="-2" rx="7" ry="3" fill="#ff8a4c"/>'
            f'<ellipse cx="0" cy="-30" rx="22" ry="27" fill="#2f3a4f" stroke="#1e2636" stroke-width="2"/>'
            f'<ellipse cx="2" cy="-24" rx="13" ry="18" fill="#f7fbff"/>'
            f'<circle cx="0" cy="-58" r="17" fill="#2f3a4f" stroke="#1e2636" stroke-width="2"/>'
            f'<ellipse cx="4" cy="-58" rx="11" ry="10" fill="#eef3f8"/>'
            f'<path d="M12 -64 Q30 -58 14 -48 Z" fill="#ff8a4c" stroke="#c25a2a" stroke-width="1.6" stroke-linejoin="round"/>'
            + _eye(6, -61))


def fox():
    """An arctic fox sitting on 0, 0, about 90 tall."""
    return (f'<path d="M14 -6 Q52 -4 48 -36 Q44 -20 20 -18 Z" fill="#ffffff" stroke="{FUR["line"]}" stroke-width="2.2" stroke-linejoin="round"/>'
            f'<path d="M-20 0 Q-24 -40 0 -50 Q24 -40 20 0 Z" fill="url(#fur)" {LINE}/>'
            f'<path d="M-22 -66 L-26 -92 L-8 -76 Z M22 -66 L26 -92 L8 -76 Z" fill="url(#fur)" {LINE}/>'
            f'<path d="M-24 -66 Q-24 -84 0 -84 Q24 -84 24 -66 Q20 -50 0 -44 Q-20 -50 -24 -66 Z" fill="url(#fur)" {LINE}/>'
            + _eye(-9, -68) + _eye(9, -68) +
            f'<ellipse cx="0" cy="-54" rx="3.4" ry="2.6" fill="{INK}"/>')


def owl():
    """A snowy owl perched on 0, 0, about 80 tall."""
    return (f'<ellipse cx="0" cy="-36" rx="26" ry="34" fill="url(#fur)" {LINE}/>'
            f'<path d="M-22 -66 L-16 -76 L-8 -68 M22 -66 L16 -76 L8 -68" fill="#ffffff" {LINE}/>'
            f'<circle cx="-10" cy="-50" r="9" fill="#fff6c8" stroke="#c9b46a" stroke-width="1.6"/><circle cx="10" cy="-50" r="9" fill="#fff6c8" stroke="#c9b46a" stroke-width="1.6"/>'
            f'<circle cx="-10" cy="-50" r="4" fill="{INK}"/><circle cx="10" cy="-50" r="4" fill="{INK}"/>'
            f'<path d="M-3 -42 L0 -36 L3 -42 Z" fill="#3c4678"/>'
            f'<g fill="#9fb1c4"><path d="M-12 -24 l3 3 l3 -3"/><path d="M4 -20 l3 3 l3 -3"/><path d="M-4 -12 l3 3 l3 -3"/></g>'
            f'<path d="M-8 0 l0 4 M8 0 l0 4" stroke="#c9b46a" stroke-width="3" stroke-linecap="round"/>')


def hare():
    """An arctic hare sitting on 0, 0, about 90 tall."""
    return (f'<ellipse cx="0" cy="-22" rx="28" ry="22" fill="url(#fur)" {LINE}/>'
            f'<ellipse cx="-8" cy="-84" rx="7" ry="22" fill="url(#fur)" {LINE} transform="rotate(-12 -8 -84)"/>'
            f'<ellipse cx="10" cy="-84" rx="7" ry="22" fill="url(#fur)" {LINE} transform="rotate(10 10 -84)"/>'
            f'<ellipse cx="0" cy="-54" rx="20" ry="18" fill="url(#fur)" {LINE}/>'
            + _eye(-8, -56) + _eye(8, -56) +
            f'<ellipse cx="0" cy="-47" rx="3" ry="2.2" fill="{FUR["inner"]}"/>'
            f'<circle cx="28" cy="-16" r="7" fill="#ffffff" {LINE}/>')


def moon(r=40, color='#f4f8ff', shade='#c9d8ee', crescent=False):
    """A moon, centre at 0, 0."""
    if crescent:
        return (f'<path d="M{r*0.2:.1f} {-r} A{r} {r} 0 1 0 {r*0.2:.1f} {r} A{r*0.78:.1f} {r*0.82:.1f} 0 1 1 {r*0.2:.1f} {-r} Z" fill="{color}"/>')
    return (f'<circle cx="0" cy="0" r="{r}" fill="{color}"/>'
            f'<g fill="{shade}" fill-opacity="0.6"><circle cx="{-r*0.3:.1f}" cy="{-r*0.3:.1f}" r="{r*0.2:.1f}"/><circle cx="{r*0.35:.1f}" cy="{r*0.15:.1f}" r="{r*0.13:.1f}"/><circle cx="{-r*0.1:.1f}" cy="{r*0.45:.1f}" r="{r*0.1:.1f}"/></g>')


def star(r=10, color='#ffffff', points=4):
    """A soft pointed star, centre at 0, 0."""
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        d = r if i % 2 == 0 else r * 0.34
        pts.append(f'{d*math.cos(a):.1f},{d*math.sin(a):.1f}')
    return f'<polygon points="{" ".join(pts)}" fill="{color}" stroke="{color}" stroke-width="{r*0.12:.1f}" stroke-linejoin="round"/>'


def snowflake(r=40, color='#ffffff', width=5):
    arms = []
    for i in range(6):
        a = i * 60
        arms.append(f'<g transform="rotate({a})"><path d="M0 0 L0 {-r} M0 {-r*0.55:.1f} L{-r*0.22:.1f} {-r*0.75:.1f} M0 {-r*0.55:.1f} L{r*0.22:.1f} {-r*0.75:.1f} '
                    f'M0 {-r*0.3:.1f} L{-r*0.15:.1f} {-r*0.42:.1f} M0 {-r*0.3:.1f} L{r*0.15:.1f} {-r*0.42:.1f}"/></g>')
    return (f'<g fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round">' + ''.join(arms) + '</g>'
            f'<circle cx="0" cy="0" r="{width*1.2:.1f}" fill="{color}"/>')


def crystal(h=60):
    """An ice crystal (the energy the game collects), foot at 0, 0."""
    w = h * 0.42
    return (f'<polygon points="0,{-h} {w:.1f},{-h*0.62:.1f} {w*0.7:.1f},0 {-w*0.7:.1f},0 {-w:.1f},{-h*0.62:.1f}" fill="#8feeff" stroke="#2f73a3" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<polygon points="0,{-h} {w*0.3:.1f},{-h*0.62:.1f} 0,0 {-w*0.3:.1f},{-h*0.62:.1f}" fill="#e4f6fd" fill-opacity="0.8"/>'
            f'<path d="M{-w:.1f} {-h*0.62:.1f} L{w:.1f} {-h*0.62:.1f}" stroke="#2f73a3" stroke-width="1.6" stroke-opacity="0.6"/>')


def igloo(w=120):
    """An igloo standing on 0, 0, w wide."""
    r = w / 2
    rows = ''.join(f'<path d="M{-math.sqrt(max(r*r-(r*k/4)**2,0)):.1f} {-r*k/4:.1f} L{math.sqrt(max(r*r-(r*k/4)**2,0)):.1f} {-r*k/4:.1f}"/>' for k in (1, 2, 3))
    return (f'<path d="M{-r} 0 A{r} {r} 0 0 1 {r} 0 Z" fill="url(#fur)" {LINE}/>'
            f'<g stroke="#b7cde0" stroke-width="2">{rows}</g>'
            f'<path d="M{-r*0.3:.1f} 0 L{-r*0.3:.1f} {-r*0.22:.1f} A{r*0.3:.1f} {r*0.3:.1f} 0 0 1 {r*0.3:.1f} {-r*0.22:.1f} L{r*0.3:.1f} 0 Z" fill="#ffd88a" stroke="{FUR["line"]}" stroke-width="2"/>')


def iceberg(w=140, h=110):
    """An iceberg standing on the water line at 0, 0, with its shadow under water."""
    return (f'<path d="M{-w*0.55:.1f} 0 Q{-w*0.5:.1f} {h*0.5:.1f} 0 {h*0.6:.1f} Q{w*0.5:.1f} {h*0.5:.1f} {w*0.55:.1f} 0 Z" fill="#ffffff" fill-opacity="0.18"/>'
            f'<path d="M{-w/2} 0 L{-w*0.3:.1f} {-h*0.6:.1f} L{-w*0.1:.1f} {-h*0.55:.1f} L{w*0.05:.1f} {-h} L{w*0.3:.1f} {-h*0.5:.1f} L{w/2} 0 Z" fill="url(#ice)" stroke="#2a6d99" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M{w*0.05:.1f} {-h} L{-w*0.02:.1f} {-h*0.4:.1f} L{-w*0.2:.1f} 0" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-linejoin="round" stroke-opacity="0.8"/>')


def icicles(w=200, n=7):
    """A row of icicles hanging from a snowy ledge at y 0, w wide, centred."""
    o = f'<path d="M{-w/2} -6 Q{-w/2} -16 {-w/2+10} -16 L{w/2-10} -16 Q{w/2} -16 {w/2} -6 L{w/2} 8 L{-w/2} 8 Z" fill="#ffffff" stroke="{FUR["line"]}" stroke-width="2"/>'
    for i in range(n):
        x = -w / 2 + w * (i + 0.5) / n
        L = 40 + 36 * ((i * 37) % 5) / 4
        o += f'<path d="M{x-9:.1f} 8 L{x:.1f} {8+L:.1f} L{x+9:.1f} 8 Z" fill="url(#ice)" stroke="#2a6d99" stroke-width="1.8" stroke-linejoin="round"/>'
    return o


def aurora(w=300, colors=('#8fffd0', '#8feeff'), y=0):
    """Two soft aurora ribbons across w, about 80 tall, top at y."""
    o = ''
    for k, c in enumerate(colors):
        y0 = y + 20 + k * 26
        o += (f'<path d="M{-w/2} {y0+30} Q{-w/4} {y0-10} 0 {y0+20} Q{w/4} {y0+50} {w/2} {y0} L{w/2} {y0+30} Q{w/4} {y0+80} 0 {y0+50} Q{-w/4} {y0+20} {-w/2} {y0+60} Z" '
              f'fill="{c}" fill-opacity="{0.42 - k*0.12:.2f}"/>')
    return o


def meteor(length=120, color='#ffffff'):
    """A shooting star whose head is at 0, 0, tail towards the upper left."""
    return (f'<path d="M0 0 L{-length*0.7:.1f} {-length*0.7:.1f}" stroke="{color}" stroke-opacity="0.35" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M0 0 L{-length*0.45:.1f} {-length*0.45:.1f}" stroke="{color}" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>'
            + star(12, color))


def floe(w=160, h=22):
    """A flat floe of ice whose top surface is centred on 0, 0."""
    return (f'<path d="M{-w/2} 0 Q{-w/2} {h:.1f} {-w/2+16} {h:.1f} L{w/2-16} {h:.1f} Q{w/2} {h:.1f} {w/2} 0 Z" fill="#8ccbe6" stroke="#2a6d99" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M{-w/2-4} 0 Q{-w/2} -8 {-w/2+12} -8 L{w/2-12} -8 Q{w/2} -8 {w/2+4} 0 Z" fill="#ffffff" stroke="#2a6d99" stroke-width="2.4" stroke-linejoin="round"/>')


def fishing_rod():
    """A rod held at 0, 0 with its line dropping to (60, 70)."""
    return ('<path d="M0 0 L56 -40" stroke="#8a6a52" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M56 -40 Q64 10 60 70" fill="none" stroke="#ffffff" stroke-width="1.4"/>')


def scarf(color='#ff8fa3'):
    """A scarf around the bear's neck (bear feet at 0, 0, standing poses)."""
    return (f'<path d="M-21 -57 Q0 -47 21 -57 L21 -49 Q0 -39 -21 -49 Z" fill="{color}"/>'
            f'<path d="M8 -50 L13 -28 L21 -30 L17 -51 Z" fill="{color}"/>')
