# Writes the reveal of a won stamp: the ice block, the light and the backdrop behind it, and the
# three skeletal animations with their part pictures: "GainStamp" (the block bursts into the
# shards it is cut into), "StampRay" (turning rays, a seamless loop) and "StarShine" (a burst
# of twinkling stars). Coordinates of the skeletons are picture pixels, y up, loaded at 0.01.
import json, math, os, random
import motifs as m

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
RESULT = DATA + '/Pictures/Result'
PARTS = DATA + '/Pictures/Game/Parts'
SKELETAL = DATA + '/Skeletal'

ICE = 420  # the block, centred on the reveal's origin
CUT = 26  # corner cut of the block outline
CENTRE = (214, 200)  # where the cracks meet, in block pixels (y down)
ICE_DEFS = f'''    <linearGradient id="block" x1="0" y1="0" x2="{ICE}" y2="{ICE}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#f4fbff" stop-opacity="0.95"/>
      <stop offset="0.45" stop-color="#bfe4f6" stop-opacity="0.85"/>
      <stop offset="1" stop-color="#6fb0da" stop-opacity="0.9"/>
    </linearGradient>
    <radialGradient id="frozen" cx="{ICE/2}" cy="{ICE/2}" r="{ICE*0.36:.0f}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
'''


def svg(w, h, comment, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} -->\n  <defs>\n{defs}  </defs>\n  ' + '\n  '.join(b for b in body if b) + '\n</svg>\n')


def outline():
    """The block's outline, clockwise from the top left, with its corners cut."""
    a, b = 10, ICE - 10
    return [(a + CUT, a), (190, a - 2), (b - CUT, a), (b, a + CUT), (b + 2, 230), (b, b - CUT),
            (b - CUT, b), (240, b + 2), (a + CUT, b), (a, b - CUT), (a - 2, 180), (a, a + CUT)]


CRACK_ENDS = [0, 1, 3, 4, 6, 7, 9, 10]  # outline points the cracks run to


def crack(end, seed):
    """A jagged crack from CENTRE to an outline point: the points between them."""
    rnd = random.Random(seed)
    (x0, y0), (x1, y1) = CENTRE, end
    nx, ny = y0 - y1, x1 - x0
    n = math.hypot(nx, ny)
    return [(x0 + (x1 - x0) * t + nx / n * rnd.uniform(-14, 14), y0 + (y1 - y0) * t + ny / n * rnd.uniform(-14, 14)) for t in (0.35, 0.7)]


def shards():
    """The block cut into wedges along the cracks: lists of points in block pixels."""
    ring = outline()
    cracks = [crack(ring[e], e) for e in CRACK_ENDS]
    pieces = []
    for i, e in enumerate(CRACK_ENDS):
        f = CRACK_ENDS[(i + 1) % len(CRACK_ENDS)]
        stretch = [ring[k % len(ring)] for k in range(e, f + (len(ring) if f <= e else 0) + 1)]
        pieces.append([CENTRE] + cracks[i] + stretch + cracks[(i + 1) % len(cracks)][::-1])
    return pieces


def crack_lines():
    ring = outline()
    return ' '.join(path([CENTRE] + crack(ring[e], e) + [ring[e]])[:-2] for e in CRACK_ENDS)


def path(points):
    return 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in points) + ' Z'


def frozen_stamp():
    """A faint square silhouette tilted inside the block: the stamp waiting to be freed."""
    return (f'<g transform="translate({ICE/2},{ICE/2}) rotate(-16)"><rect x="-96" y="-96" width="192" height="192" rx="10" fill="#ffffff" fill-opacity="0.35"/>'
            f'<rect x="-72" y="-72" width="144" height="144" rx="6" fill="#8ccbe6" fill-opacity="0.35"/></g>'
            f'<circle cx="{ICE/2}" cy="{ICE/2}" r="{ICE*0.36:.0f}" fill="url(#frozen)"/>')


def gloss():
    return ('<path d="M60 90 Q80 50 130 40" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-opacity="0.7"/>'
            '<path d="M52 130 L60 112" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-opacity="0.6"/>'
            '<path d="M360 330 Q350 360 320 372" fill="none" stroke="#2a6d99" stroke-width="6" stroke-linecap="round" stroke-opacity="0.35"/>')


def reveal_ice():
    body = [f'<path d="{path(outline())}" fill="url(#block)" stroke="#2a6d99" stroke-width="4" stroke-linejoin="round"/>',
            frozen_stamp(), gloss(),
            f'<path d="{path(outline())}" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2" transform="translate(6,6) scale(0.97)"/>']
    return svg(ICE, ICE, 'The block of ice the won stamp is frozen in. Pivot at the centre; the GainStamp shards cover it exactly.', ICE_DEFS, body)


def reveal_light():
    s = 640
    defs = (f'    <radialGradient id="light" cx="{s/2}" cy="{s/2}" r="{s/2}" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#e4f6fd" stop-opacity="0.9"/><stop offset="0.4" stop-color="#8feeff" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#8feeff" stop-opacity="0"/></radialGradient>\n')
    return svg(s, s, 'Soft light behind the ice block. Pivot at the centre.', defs, [f'<circle cx="{s/2}" cy="{s/2}" r="{s/2}" fill="url(#light)"/>'])


def reveal_bg():
    s = 64
    return svg(s, s, 'Dark translucent backdrop of the reveal; stretch it over the whole screen.', '',
               [f'<rect x="0" y="0" width="{s}" height="{s}" fill="#0b1838" fill-opacity="0.72"/>'])


# ---------- skeletal animations ----------

def part_svg(w, h, comment, defs, body):
    return svg(w, h, comment, defs, body)


def centroid(points):
    xs, ys = zip(*points)
    return sum(xs) / len(xs), sum(ys) / len(ys)


def to_data(x, y):
    """Block pixels (y down, origin top left) to skeleton units (y up, origin at the centre)."""
    return [round(x - ICE / 2, 1), round(ICE / 2 - y, 1)]


def gain_stamp():
    pictures, parts, tracks = {}, [], []
    for i, pts in enumerate(shards(), 1):
        xs, ys = zip(*pts)
        x0, y0 = math.floor(min(xs)) - 4, math.floor(min(ys)) - 4
        w, h = math.ceil(max(xs)) + 4 - x0, math.ceil(max(ys)) + 4 - y0
        cx, cy = centroid(pts)
        pictures[f'shard_{i}'] = part_svg(w, h, f'GainStamp part: shard {i} of the ice block, drawn where it sits in the block (offset {x0}, {y0}).', ICE_DEFS, [
            f'<g transform="translate({-x0},{-y0})">'
            f'<path d="{path(pts)}" fill="url(#block)" stroke="#2a6d99" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="{path(pts)}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.5" stroke-linejoin="round"/></g>'])
        rest = to_data(cx, cy)
        parts.append({'name': f'shard_{i}', 'picture': f'shard_{i}', 'size': [w, h],
                      'pivot': [round(cx - x0, 1), round(cy - y0, 1)], 'position': rest, 'order': i})
        # fly away from where the cracks meet
        dx, dy = rest[0] - to_data(*CENTRE)[0], rest[1] - to_data(*CENTRE)[1]
        d = math.hypot(dx, dy)
        far = 240 + 30 * (i % 3)
        out = [round(rest[0] + dx / d * far, 1), round(rest[1] + dy / d * far - 60, 1)]
        nudge = [round(rest[0] + dx / d * 6, 1), round(rest[1] + dy / d * 6, 1)]
        spin = (1 if i % 2 else -1) * (50 + 20 * (i % 4))
        tracks += [
            {'part': f'shard_{i}', 'property': 'position', 'keys': [[0, rest], [0.1, rest], [0.14, nudge, 'easeOut'], [0.6, out]]},
            {'part': f'shard_{i}', 'property': 'rotation', 'keys': [[0, 0], [0.14, 0], [0.6, spin]]},
            {'part': f'shard_{i}', 'property': 'scale', 'keys': [[0, 1], [0.14, 1], [0.6, 0.7]]},
            {'part': f'shard_{i}', 'property': 'alpha', 'keys': [[0, 1], [0.3, 1], [0.6, 0]]}]
    pictures['frozen'] = part_svg(ICE, ICE, 'GainStamp part: the stamp silhouette and gloss of the block, so that the first frame looks like reveal_ice. Pivot at the centre.',
                                  ICE_DEFS, [frozen_stamp(), gloss()])
    parts.append({'name': 'frozen', 'picture': 'frozen', 'position': [0, 0], 'order': 19})
    tracks.append({'part': 'frozen', 'property': 'alpha', 'keys': [[0, 1], [0.1, 1], [0.16, 0]]})
    cracks = crack_lines()
    pictures['cracks'] = part_svg(ICE, ICE, 'GainStamp part: the cracks over the whole block, meeting off centre. Pivot at the centre.', '', [
        f'<path d="{cracks}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>',
        f'<path d="{cracks}" fill="none" stroke="#2a6d99" stroke-width="2" stroke-linecap="round" stroke-opacity="0.6"/>'])
    parts.append({'name': 'cracks', 'picture': 'cracks', 'position': [0, 0], 'order': 20})
    tracks.append({'part': 'cracks', 'property': 'alpha', 'keys': [[0, 0], [0.04, 0], [0.1, 1], [0.14, 1], [0.2, 0]]})
    pictures['flash'] = part_svg(240, 240, 'GainStamp part: the white flash where the block bursts. Pivot at the centre.',
                                 '    <radialGradient id="flash" cx="120" cy="120" r="120" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffffff" stop-opacity="1"/><stop offset="1" stop-color="#e4f6fd" stop-opacity="0"/></radialGradient>\n',
                                 ['<circle cx="120" cy="120" r="120" fill="url(#flash)"/>'])
    parts.append({'name': 'flash', 'picture': 'flash', 'position': to_data(*CENTRE), 'order': 21})
    tracks += [{'part': 'flash', 'property': 'alpha', 'keys': [[0, 0], [0.12, 0], [0.18, 1], [0.45, 0]]},
               {'part': 'flash', 'property': 'scale', 'keys': [[0, 0.4], [0.12, 0.4], [0.45, 2.2]]}]
    pictures['chip'] = part_svg(40, 40, 'GainStamp part: a small chip of ice, used several times. Pivot at the centre.', '', [
        '<polygon points="20,3 35,15 29,36 9,33 5,14" fill="#e4f6fd" stroke="#2a6d99" stroke-width="2.4" stroke-linejoin="round"/>'])
    rnd = random.Random(7)
    origin = to_data(*CENTRE)
    for k in range(1, 9):
        a = 2 * math.pi * (k + rnd.uniform(-0.3, 0.3)) / 8
        far = rnd.uniform(300, 380)
        out = [round(origin[0] + far * math.cos(a), 1), round(origin[1] + far * math.sin(a) - 40, 1)]
        parts.append({'name': f'chip_{k}', 'picture': 'chip', 'position': origin, 'order': 10 + k, 'scale': 0})
        tracks += [{'part': f'chip_{k}', 'property': 'position', 'keys': [[0, origin], [0.12, origin, 'easeOut'], [0.6, out]]},
                   {'part': f'chip_{k}', 'property': 'scale', 'keys': [[0, 0], [0.12, 0], [0.16, 1.2], [0.6, 0.6]]},
                   {'part': f'chip_{k}', 'property': 'rotation', 'keys': [[0, 0], [0.6, rnd.choice((-1, 1)) * 200]]},
                   {'part': f'chip_{k}', 'property': 'alpha', 'keys': [[0, 1], [0.4, 1], [0.6, 0]]}]
    return pictures, {'name': 'GainStamp', 'scale': 0.01, 'pictures': 'Pictures/Game/Parts/GainStamp', 'parts': parts,
                      'clips': {'GainStamp': {'length': 0.6, 'playTimes': 1, 'tracks': tracks}}}


def rays(size, count, spread, color, opacity, comment):
    c = size / 2
    grad = (f'    <radialGradient id="ray" cx="{c}" cy="{c}" r="{c}" gradientUnits="userSpaceOnUse"><stop offset="0.1" stop-color="{color}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>\n')
    beams = []
    for k in range(count):
        a = 2 * math.pi * k / count
        p1 = (c + c * math.cos(a - spread), c + c * math.sin(a - spread))
        p2 = (c + c * math.cos(a + spread), c + c * math.sin(a + spread))
        beams.append(f'M{c} {c} L{p1[0]:.1f} {p1[1]:.1f} A{c} {c} 0 0 1 {p2[0]:.1f} {p2[1]:.1f} Z')
    return part_svg(size, size, comment, grad, [f'<path d="{" ".join(beams)}" fill="url(#ray)"/>'])


def stamp_ray():
    pictures = {
        'rays_wide': rays(640, 12, 0.11, '#fff6d8', 0.8, 'StampRay part: twelve wide rays (a twelfth of a turn repeats it). Pivot at the centre.'),
        'rays_thin': rays(560, 8, 0.05, '#ffffff', 0.9, 'StampRay part: eight thin rays (an eighth of a turn repeats it). Pivot at the centre.'),
        'glow': part_svg(360, 360, 'StampRay part: the glow at the middle of the rays. Pivot at the centre.',
                         '    <radialGradient id="glow" cx="180" cy="180" r="180" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fffbe0" stop-opacity="0.9"/><stop offset="1" stop-color="#8feeff" stop-opacity="0"/></radialGradient>\n',
                         ['<circle cx="180" cy="180" r="180" fill="url(#glow)"/>'])}
    parts = [{'name': 'rays_wide', 'picture': 'rays_wide', 'position': [0, 0], 'order': 1},
             {'name': 'rays_thin', 'picture': 'rays_thin', 'position': [0, 0], 'order': 2},
             {'name': 'glow', 'picture': 'glow', 'position': [0, 0], 'order': 3}]
    # each layer turns by exactly one period of its rays, so the loop has no seam
    tracks = [{'part': 'rays_wide', 'property': 'rotation', 'keys': [[0, 0], [2, -30]]},
              {'part': 'rays_thin', 'property': 'rotation', 'keys': [[0, 0], [2, 45]]},
              {'part': 'glow', 'property': 'scale', 'keys': [[0, 1, 'easeInOut'], [1, 1.1, 'easeInOut'], [2, 1]]},
              {'part': 'glow', 'property': 'alpha', 'keys': [[0, 0.8, 'easeInOut'], [1, 1, 'easeInOut'], [2, 0.8]]}]
    return pictures, {'name': 'StampRay', 'scale': 0.01, 'pictures': 'Pictures/Game/Parts/StampRay', 'parts': parts,
                      'clips': {'StampRay': {'length': 2, 'playTimes': 0, 'tracks': tracks}}}


def star_shine():
    pictures = {
        'sparkle': part_svg(64, 64, 'StarShine part: a four-pointed sparkle, used several times. Pivot at the centre.',
                            '    <radialGradient id="halo" cx="32" cy="32" r="32" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fff6d8" stop-opacity="0.8"/><stop offset="1" stop-color="#8feeff" stop-opacity="0"/></radialGradient>\n',
                            ['<circle cx="32" cy="32" r="32" fill="url(#halo)"/>', m.place(m.star(28, '#ffffff'), 32, 32)]),
        'dot': part_svg(24, 24, 'StarShine part: a small round twinkle, used several times. Pivot at the centre.',
                        '    <radialGradient id="dot" cx="12" cy="12" r="12" gradientUnits="userSpaceOnUse"><stop offset="0.3" stop-color="#ffffff" stop-opacity="1"/><stop offset="1" stop-color="#8feeff" stop-opacity="0"/></radialGradient>\n',
                        ['<circle cx="12" cy="12" r="12" fill="url(#dot)"/>'])}
    parts, tracks = [], []
    rnd = random.Random(3)
    for k in range(1, 13):
        picture = 'sparkle' if k % 3 else 'dot'
        a = 2 * math.pi * (k + rnd.uniform(-0.3, 0.3)) / 12
        near, far = rnd.uniform(60, 100), rnd.uniform(200, 300)
        start = round(rnd.uniform(0, 0.25), 2)
        peak = round(start + 0.25, 2)
        size = rnd.uniform(0.7, 1.3) * (1 if picture == 'sparkle' else 1.6)
        p0 = [round(near * math.cos(a), 1), round(near * math.sin(a), 1)]
        p1 = [round(far * math.cos(a), 1), round(far * math.sin(a), 1)]
        name = f'star_{k}'
        parts.append({'name': name, 'picture': picture, 'position': p0, 'order': k, 'scale': 0})
        tracks += [{'part': name, 'property': 'position', 'keys': [[0, p0], [start, p0, 'easeOut'], [0.8, p1]]},
                   {'part': name, 'property': 'scale', 'keys': [[0, 0], [start, 0, 'easeOut'], [peak, round(size, 2), 'easeIn'], [0.8, 0]]},
                   {'part': name, 'property': 'rotation', 'keys': [[0, 0], [start, 0], [0.8, 90 if k % 2 else -90]]},
                   {'part': name, 'property': 'alpha', 'keys': [[0, 1], [peak, 1], [0.8, 0]]}]
    return pictures, {'name': 'StarShine', 'scale': 0.01, 'pictures': 'Pictures/Game/Parts/StarShine', 'parts': parts,
                      'clips': {'StarShine': {'length': 0.8, 'playTimes': 1, 'tracks': tracks}}}


def write_skeleton(pictures, skeleton):
    name = skeleton['name']
    os.makedirs(f'{PARTS}/{name}', exist_ok=True)
    os.makedirs(f'{SKELETAL}/{name}', exist_ok=True)
    for k, v in pictures.items():
        open(f'{PARTS}/{name}/{k}.svg', 'w').write(v)
    open(f'{SKELETAL}/{name}/{name}_ske.json', 'w').write(json.dumps(skeleton, indent=1) + '\n')


if __name__ == '__main__':
    os.makedirs(RESULT, exist_ok=True)
    open(f'{RESULT}/reveal_ice.svg', 'w').write(reveal_ice())
    open(f'{RESULT}/reveal_light.svg', 'w').write(reveal_light())
    open(f'{RESULT}/reveal_bg.svg', 'w').write(reveal_bg())
    for make in (gain_stamp, stamp_ray, star_shine):
        write_skeleton(*make())
