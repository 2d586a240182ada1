# Six sceneries: sky with sea, three far mountain ranges, the near band; and the three shared wave bands.
import random, math, os
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
ROOT=DATA + '/Pictures/Game/Scenery'
SC=[
 dict(name='polar night', sky=['#0b1838','#1d3a6b','#3f6d9c'], glow='#8fd1e8', sea=['#2b5a80','#163456','#0c2140'],
      mtn=[('#3e6590','#5c83ab'),('#2f507a','#46688f'),('#233f63','#34547a')], snow='#b9d3ec', shelf=('#9fc0dc','#6f93b8'), stars=True, sun=None, clouds=None),
 dict(name='clear day', sky=['#5fb4e6','#9fd6f2','#e8f7fd'], glow='#ffffff', sea=['#9fd7ee','#5aa9d3','#2f7db0'],
      mtn=[('#c9e4f3','#e3f2fa'),('#a9d2ea','#c8e4f3'),('#8bbddd','#a9d0e8')], snow='#ffffff', shelf=('#ffffff','#cfe6f3'), stars=False, sun=('#fff6d8',2040,360,70), clouds='#ffffff'),
 dict(name='violet dusk', sky=['#2e2560','#6b4f93','#e7a9c0'], glow='#ffd0dc', sea=['#8c79ad','#54487f','#2a2452'],
      mtn=[('#9787bd','#b2a2d2'),('#75679f','#8e80b8'),('#584c85','#6f62a0')], snow='#efe4f6', shelf=('#e6dcf2','#b8a9d6'), stars=True, sun=('#ffd9c7',700,820,90), clouds=None),
 dict(name='mint morning', sky=['#7fd3cf','#b9ebdf','#f7f1c6'], glow='#fffbe0', sea=['#a9e0d6','#5fb7b3','#2f8a92'],
      mtn=[('#cdeee6','#e3f7f1'),('#a6ddd3','#c3ebe3'),('#80c7bf','#9dd8d0')], snow='#ffffff', shelf=('#ffffff','#cdeee6'), stars=False, sun=('#fffbe0',1300,760,110), clouds='#ffffff'),
 dict(name='snow haze', sky=['#8fa4b9','#b7c6d4','#e2e8ed'], glow='#ffffff', sea=['#aebfcd','#7b93a8','#516b84'],
      mtn=[('#cdd7e0','#e0e7ed'),('#b3c2cf','#c9d4de'),('#97a9ba','#aebdcb')], snow='#ffffff', shelf=('#f4f7fa','#c9d4de'), stars=False, sun=None, clouds='#eef2f6'),
 dict(name='pastel dawn', sky=['#7ea7df','#b9c9ec','#ffd8cc'], glow='#ffe9d6', sea=['#c3d6ee','#7fa6d2','#4f7db4'],
      mtn=[('#d8d2ec','#ebe6f6'),('#bcb7df','#d3cfec'),('#9ea5d5','#b7bde3')], snow='#ffffff', shelf=('#ffffff','#d8d2ec'), stars=False, sun=('#fff1e0',1700,800,80), clouds='#fff4f0'),
]
W,H=2600,1300; HZ=840
def sky(s,i,rnd):
    o=[f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
       f'  <!-- Scenery {i} ({s["name"]}): sky above, sea below. Horizon at y {HZ}; pivot at the centre ({W//2}, {H//2}). -->',
       '  <defs>',
       f'    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="{HZ}" gradientUnits="userSpaceOnUse">',
       f'      <stop offset="0" stop-color="{s["sky"][0]}"/>', f'      <stop offset="0.55" stop-color="{s["sky"][1]}"/>', f'      <stop offset="1" stop-color="{s["sky"][2]}"/>',
       '    </linearGradient>',
       f'    <linearGradient id="sea" x1="0" y1="{HZ}" x2="0" y2="{H}" gradientUnits="userSpaceOnUse">',
       f'      <stop offset="0" stop-color="{s["sea"][0]}"/>', f'      <stop offset="0.35" stop-color="{s["sea"][1]}"/>', f'      <stop offset="1" stop-color="{s["sea"][2]}"/>',
       '    </linearGradient>',
       f'    <radialGradient id="haze" cx="{W//2}" cy="{HZ}" r="{W//2}" gradientUnits="userSpaceOnUse" gradientTransform="translate({W//2},{HZ}) scale(1,0.32) translate(-{W//2},-{HZ})">',
       f'      <stop offset="0" stop-color="{s["glow"]}" stop-opacity="0.55"/>', f'      <stop offset="1" stop-color="{s["glow"]}" stop-opacity="0"/>',
       '    </radialGradient>']
    if s['sun']:
        c,x,y,r=s['sun']
        o+=[f'    <radialGradient id="sun" cx="{x}" cy="{y}" r="{r*3}" gradientUnits="userSpaceOnUse">',
            f'      <stop offset="0" stop-color="{c}" stop-opacity="0.9"/>', f'      <stop offset="0.3" stop-color="{c}" stop-opacity="0.35"/>', f'      <stop offset="1" stop-color="{c}" stop-opacity="0"/>',
            '    </radialGradient>']
    o+=['  </defs>',
        f'  <rect x="0" y="0" width="{W}" height="{HZ}" fill="url(#sky)"/>',
        f'  <rect x="0" y="{HZ}" width="{W}" height="{H-HZ}" fill="url(#sea)"/>',
        f'  <rect x="0" y="{HZ-420}" width="{W}" height="840" fill="url(#haze)"/>']
    if s['sun']:
        c,x,y,r=s['sun']
        o.append(f'  <circle cx="{x}" cy="{y}" r="{r*3}" fill="url(#sun)"/>')
        if y+r<HZ: o.append(f'  <circle cx="{x}" cy="{y}" r="{r*0.45:.0f}" fill="{c}"/>')
    if s['stars']:
        o.append('  <g fill="#ffffff">')
        for _ in range(90):
            x=rnd.uniform(10,W-10); y=rnd.uniform(10,HZ-180)**1.0; r=rnd.choice([1,1,1.4,1.8,2.4])
            op=round(rnd.uniform(0.35,0.95)*(1-y/HZ*0.6),2)
            o.append(f'    <circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill-opacity="{op}"/>')
        o.append('  </g>')
    if s['clouds']:
        o.append(f'  <g fill="{s["clouds"]}">')
        for _ in range(7):
            cx=rnd.uniform(100,W-100); cy=rnd.uniform(120,HZ-300); sc=rnd.uniform(0.7,1.5); op=round(rnd.uniform(0.35,0.7),2)
            o.append(f'    <g transform="translate({cx:.0f},{cy:.0f}) scale({sc:.2f})" opacity="{op}">'
                     '<ellipse cx="0" cy="0" rx="110" ry="26"/><ellipse cx="-40" cy="-16" rx="46" ry="28"/><ellipse cx="26" cy="-22" rx="56" ry="34"/><ellipse cx="70" cy="-6" rx="36" ry="20"/></g>')
        o.append('  </g>')
    # sheen on the sea near the horizon
    o.append('  <g fill="none" stroke="#ffffff" stroke-linecap="round">')
    for _ in range(40):
        y=HZ+6+rnd.expovariate(1/60); 
        if y>H-20: continue
        x=rnd.uniform(0,W); L=rnd.uniform(30,160)*(1+(y-HZ)/200)
        op=round(max(0.05,0.4-(y-HZ)/900),2)
        o.append(f'    <path d="M{x:.0f} {y:.0f} H{x+L:.0f}" stroke-opacity="{op}" stroke-width="{1.5+(y-HZ)/150:.1f}"/>')
    o.append('  </g>')
    o.append('</svg>')
    return "\n".join(o)+"\n"

def mountains(s,i,k,rnd):
    Hs=[460,360,260][k]; Wm=2560
    base,light=s['mtn'][k]
    pts=[(0,Hs)]; x=0
    peaks=[]
    while x<Wm-160:
        x+=rnd.uniform(150,300)*(1.2 if k==0 else 1)
        if x>Wm-120: break
        top=Hs*(1-rnd.uniform(0.45,0.95)); 
        val=Hs*(1-rnd.uniform(0.1,0.35))
        pts.append((x-rnd.uniform(60,110),val)); pts.append((x,top)); peaks.append((x,top))
    pts.append((Wm-60,Hs*0.8)); pts.append((Wm,Hs))
    pts.sort()
    # clean the polyline so x always grows
    clean=[pts[0]]
    for p in pts[1:]:
        if p[0]>clean[-1][0]+8: clean.append(p)
    poly=" ".join(f"{x:.0f},{y:.0f}" for x,y in clean)
    o=[f'<svg xmlns="http://www.w3.org/2000/svg" width="{Wm}" height="{Hs}" viewBox="0 0 {Wm} {Hs}">',
       f'  <!-- Scenery {i}: far mountain range {k+1} of 3 ({["farthest","middle","nearest"][k]}). Its foot (y {Hs}) stands on the horizon; pivot at the middle of the foot ({Wm//2}, {Hs}). -->',
       '  <defs>',
       f'    <linearGradient id="rock" x1="0" y1="0" x2="0" y2="{Hs}" gradientUnits="userSpaceOnUse">',
       f'      <stop offset="0" stop-color="{light}"/>', f'      <stop offset="1" stop-color="{base}"/>',
       '    </linearGradient>',
       f'    <linearGradient id="mist" x1="0" y1="{Hs*0.55:.0f}" x2="0" y2="{Hs}" gradientUnits="userSpaceOnUse">',
       f'      <stop offset="0" stop-color="{s["sky"][2]}" stop-opacity="0"/>', f'      <stop offset="1" stop-color="{s["sky"][2]}" stop-opacity="{0.55-0.15*k:.2f}"/>',
       '    </linearGradient>',
       '  </defs>',
       f'  <polygon points="{poly}" fill="url(#rock)"/>']
    # shaded right faces and snow caps
    sh=[]; sn=[]
    for j in range(1,len(clean)-1):
        px,py=clean[j]
        if (px,py) not in peaks: continue
        nx,ny=clean[j+1]; bx=px+(nx-px)*0.15
        sh.append(f'    <polygon points="{px:.0f},{py:.0f} {nx:.0f},{ny:.0f} {bx:.0f},{Hs}"/>')
        lx,ly=clean[j-1]
        f=rnd.uniform(0.22,0.32)
        ax,ay=px+(lx-px)*f,py+(ly-py)*f; cx2,cy2=px+(nx-px)*f,py+(ny-py)*f
        mid=( (ax+cx2)/2, max(ay,cy2)+rnd.uniform(4,14) )
        sn.append(f'    <polygon points="{px:.0f},{py:.0f} {cx2:.0f},{cy2:.0f} {(cx2+mid[0])/2:.0f},{(cy2+mid[1])/2-8:.0f} {mid[0]:.0f},{mid[1]:.0f} {(ax+mid[0])/2:.0f},{(ay+mid[1])/2-6:.0f} {ax:.0f},{ay:.0f}"/>')
    o.append(f'  <g fill="{base}" fill-opacity="0.45">'); o+=sh; o.append('  </g>')
    o.append(f'  <g fill="{s["snow"]}" fill-opacity="{0.95-0.1*k:.2f}">'); o+=sn; o.append('  </g>')
    o.append(f'  <polygon points="{poly}" fill="url(#mist)"/>')
    o.append('</svg>')
    return "\n".join(o)+"\n"

def overlay(s,i,rnd):
    Wt=934; Ht=200; HY=120
    # a periodic shelf line so the tile repeats without a seam
    ph=[rnd.uniform(0,6.28) for _ in range(3)]
    def yshelf(x):
        return HY-22-10*math.sin(2*math.pi*x/Wt+ph[0])-6*math.sin(2*math.pi*3*x/Wt+ph[1])-3*math.sin(2*math.pi*7*x/Wt+ph[2])
    top=[(x,yshelf(x)) for x in list(range(0,Wt,6))+[Wt]]
    d="M0 "+f"{HY+6} "+" ".join(f"L{x} {y:.1f}" for x,y in top)+f" L{Wt} {HY+6} Z"
    lit=" ".join(f"{'M' if j==0 else 'L'}{x} {y+2:.1f}" for j,(x,y) in enumerate(top))
    hi,lo=s['shelf']
    o=[f'<svg xmlns="http://www.w3.org/2000/svg" width="{Wt}" height="{Ht}" viewBox="0 0 {Wt} {Ht}">',
       f'  <!-- Scenery {i}: one tile of the near band ("overlay"): an ice shelf along the horizon with floes. Tiles repeat every {Wt} px.',
       f'       The horizon is at y {HY}; pivot at ({Wt//2}, {HY}). -->',
       '  <defs>',
       f'    <linearGradient id="shelf" x1="0" y1="{HY-60}" x2="0" y2="{HY+6}" gradientUnits="userSpaceOnUse">',
       f'      <stop offset="0" stop-color="{hi}"/>', f'      <stop offset="1" stop-color="{lo}"/>',
       '    </linearGradient>',
       '  </defs>',
       f'  <path d="{d}" fill="url(#shelf)"/>',
       f'  <path d="{lit}" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2"/>',
       f'  <rect x="0" y="{HY+2}" width="{Wt}" height="5" fill="{lo}" fill-opacity="0.6"/>']
    # floes on the water below the shelf, kept off the tile's edges so the seam stays clean
    o.append('  <g>')
    for _ in range(6):
        w=rnd.uniform(50,140); x=rnd.uniform(20,Wt-20-w); y=rnd.uniform(HY+18,Ht-24); h=w*0.16
        o.append(f'    <ellipse cx="{x+w/2:.0f}" cy="{y+h*0.9:.0f}" rx="{w/2:.0f}" ry="{h*0.5:.1f}" fill="{lo}" fill-opacity="0.5"/>')
        o.append(f'    <ellipse cx="{x+w/2:.0f}" cy="{y:.0f}" rx="{w/2:.0f}" ry="{h*0.6:.1f}" fill="{hi}"/>')
    o.append('  </g>')
    o.append('</svg>')
    return "\n".join(o)+"\n"

for i,s in enumerate(SC):
    d=f'{ROOT}/{i}'; os.makedirs(d,exist_ok=True)
    rnd=random.Random(1000+i)
    open(f'{d}/sky.svg','w').write(sky(s,i,rnd))
    for k in range(3):
        open(f'{d}/yuanshan0{k+1}.svg','w').write(mountains(s,i,k,random.Random(i*10+k)))
    open(f'{d}/overlay.svg','w').write(overlay(s,i,random.Random(500+i)))

# shared wave bands
os.makedirs(f'{ROOT}/Waves',exist_ok=True)
for name,count,op,sw,seed in (('waveH',26,0.55,3.0,1),('wave15',34,0.45,2.4,2),('wave30',44,0.35,2.0,3)):
    rnd=random.Random(seed); Ww,Hw=3840,120
    o=[f'<svg xmlns="http://www.w3.org/2000/svg" width="{Ww}" height="{Hw}" viewBox="0 0 {Ww} {Hw}">',
       f'  <!-- Wave band "{name}/wave1": light crests on the sea, shared by every scenery. Pivot at the centre ({Ww//2}, {Hw//2}). -->',
       f'  <g fill="none" stroke="#ffffff" stroke-linecap="round" stroke-width="{sw}">']
    for _ in range(count):
        x=rnd.uniform(20,Ww-200); y=rnd.uniform(14,Hw-14); L=rnd.uniform(60,170); a=rnd.uniform(4,9)
        o.append(f'    <path d="M{x:.0f} {y:.0f} q{L/4:.0f} {-a:.1f} {L/2:.0f} 0 q{L/4:.0f} {a:.1f} {L/2:.0f} 0" stroke-opacity="{op*rnd.uniform(0.6,1):.2f}"/>')
    o.append('  </g>')
    o.append('</svg>')
    open(f'{ROOT}/Waves/{name}.svg','w').write("\n".join(o)+"\n")
