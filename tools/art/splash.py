import math, os
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
OUT=DATA + '/Pictures/Game/Splash'; os.makedirs(OUT,exist_ok=True)
N=10; WL=228
drops=[(-70,150),(-45,190),(-20,230),(0,250),(22,225),(48,195),(72,150),(-90,110),(92,110)]
for k in range(N):
    t=k/(N-1)
    o=[f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
       f'  <!-- Splash when the bear drops into the sea, frame {k+1} of {N}. Water line at y {WL}; pivot (128, 128). -->',
       '  <defs>',
       f'    <linearGradient id="water" x1="0" y1="40" x2="0" y2="{WL}" gradientUnits="userSpaceOnUse">',
       '      <stop offset="0" stop-color="#ffffff"/>',
       '      <stop offset="1" stop-color="#8fd8f2"/>',
       '    </linearGradient>',
       '  </defs>']
    # ripples
    for j,delay in enumerate((0.0,0.25,0.5)):
        u=t-delay
        if u<=0: continue
        rx=24+110*u; ry=rx*0.2; op=max(0,0.75*(1-u))
        if op>0.02:
            o.append(f'  <ellipse cx="128" cy="{WL}" rx="{rx:.1f}" ry="{ry:.1f}" fill="none" stroke="#ffffff" stroke-opacity="{op:.2f}" stroke-width="{3-j*0.6:.1f}"/>')
    # foam pool
    fo=max(0,1-t*0.9)
    o.append(f'  <ellipse cx="128" cy="{WL}" rx="{30+40*t:.1f}" ry="{7+5*t:.1f}" fill="#dff6fd" fill-opacity="{0.85*fo:.2f}"/>')
    # central plume
    H=170*math.sin(math.pi*min(1,t*1.15))
    if H>4:
        w=18+14*t; top=WL-H
        o.append(f'  <path d="M{128-w-10:.1f} {WL} Q{128-w:.1f} {WL-H*0.5:.1f} {128-w*0.35:.1f} {top+8:.1f} Q128 {top-6:.1f} {128+w*0.35:.1f} {top+8:.1f} Q{128+w:.1f} {WL-H*0.5:.1f} {128+w+10:.1f} {WL} Z" fill="url(#water)" stroke="#4fa9d3" stroke-opacity="0.6" stroke-width="2" stroke-linejoin="round"/>')
        o.append(f'  <path d="M{128-w*0.5:.1f} {WL-6} Q{128-w*0.4:.1f} {WL-H*0.5:.1f} {128-w*0.15:.1f} {top+14:.1f}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>')
    # crown sheet around the plume's foot
    Hc=80*math.sin(math.pi*min(1,t*1.3))
    if Hc>4:
        R=34+60*t; pts=[]
        n=7
        for i in range(n+1):
            x=128-R+2*R*i/n
            edge = (i==0 or i==n)
            y=WL if edge else WL-Hc*(0.55+0.45*((i%2)))*(1-abs(i-n/2)/(n/2)*0.45)
            pts.append((x,y))
        d=f"M{128-R-8:.1f} {WL} "
        for i in range(1,n):
            x,y=pts[i]; px,py=pts[i-1]
            d+=f"Q{(x+px)/2:.1f} {min(y,py)+Hc*0.35:.1f} {x:.1f} {y:.1f} "
        d+=f"Q{128+R:.1f} {WL-Hc*0.3:.1f} {128+R+8:.1f} {WL} Z"
        o.append(f'  <path d="{d}" fill="#c9f0fb" fill-opacity="0.85" stroke="#4fa9d3" stroke-opacity="0.6" stroke-width="2" stroke-linejoin="round"/>')
    # crown of droplets
    for i,(vx,vy) in enumerate(drops):
        u=t*1.1
        VY=vy*1.7
        x=128+vx*1.5*u; y=WL-10-(VY*u-VY*u*u)
        if y>WL-2 or u<=0.05: continue
        r=6-3*u+(i%3)
        o.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{max(1.5,r):.1f}" fill="#ffffff" stroke="#4fa9d3" stroke-opacity="0.7" stroke-width="1.5"/>')
    o.append('</svg>')
    open(f'{OUT}/shuihua_{k+1:02d}.svg','w').write("\n".join(o)+"\n")
