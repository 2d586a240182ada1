# Progress markers with their figures drawn as strokes (the renderer has no text).
import os
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
GLYPH={
 '0':'M12 2 Q22 2 22 20 Q22 38 12 38 Q2 38 2 20 Q2 2 12 2 Z',
 '2':'M3 10 Q3 2 12 2 Q21 2 21 11 Q21 18 12 26 L3 37 H21',
 '5':'M20 3 H6 L4 18 Q8 15 12 15 Q21 15 21 26 Q21 37 12 37 Q5 37 3 32',
 '7':'M3 3 H21 L9 37',
}
def text(s,x0,y0,adv=26):
    out=[]; x=x0
    for ch in s:
        if ch=='%':
            out.append(f'<g transform="translate({x},{y0})"><circle cx="6" cy="9" r="4.5"/><circle cx="20" cy="31" r="4.5"/><path d="M21 4 L5 36"/></g>')
            x+=adv+2
        else:
            out.append(f'<path transform="translate({x},{y0})" d="{GLYPH[ch]}"/>'); x+=adv
    return x, out
for pct in (25,50,75):
    label=f'{pct}%'
    w=len(str(pct))*26+28
    x0=75-w/2
    _,g=text(label,x0,12)
    fill=int(100*pct/100)
    svg=f'''<svg xmlns="http://www.w3.org/2000/svg" width="150" height="96" viewBox="0 0 150 96">
  <!-- Progress marker {pct} %. Pivot at the centre (75, 48). -->
  <rect x="6" y="4" width="138" height="76" rx="18" fill="#17324f" fill-opacity="0.62"/>
  <rect x="6" y="4" width="138" height="76" rx="18" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="3"/>
  <path d="M64 80 L75 93 L86 80 Z" fill="#ffffff" fill-opacity="0.85"/>
  <g fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">
    {chr(10).join("    "+x for x in g).strip()}
  </g>
  <rect x="25" y="62" width="100" height="8" rx="4" fill="#ffffff" fill-opacity="0.25"/>
  <rect x="25" y="62" width="{fill}" height="8" rx="4" fill="#8ff3ff"/>
</svg>
'''
    open(f'{DATA}/Pictures/Game/Progress/rate{pct}.svg','w').write(svg)
