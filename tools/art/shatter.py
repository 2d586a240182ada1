import math, os
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
OUT=DATA + '/Pictures/Game/Pieces/Shatter'
os.makedirs(OUT,exist_ok=True)
frags=[
 [(4,0),(48,0),(48,22),(30,18),(10,32),(4,26)],
 [(48,0),(84,0),(80,30),(58,36),(48,22)],
 [(84,0),(124,0),(124,30),(118,36),(96,44),(80,30)],
 [(4,30),(30,18),(48,22),(58,36),(50,54),(30,50),(4,56)],
 [(58,36),(80,30),(96,44),(82,66),(60,72),(50,54)],
 [(96,44),(118,36),(124,44),(124,56),(108,78),(98,80),(82,66)],
 [(4,56),(30,50),(50,54),(60,72),(56,96),(42,84),(20,78)],
 [(60,72),(82,66),(98,80),(86,84),(64,112),(56,96)],
]
rot=[-40,25,50,-70,15,60,-55,35]
cols=['#f4fafd','#eef7fb','#eaf4f9','#d9eaf2','#d3e6ef','#cfe2ec','#b9d3e1','#a9c8da']
dust=[(-1,-0.6),(1,-0.8),(-0.3,-1),(0.5,-1),(-1,0.2),(1,0.1),(-0.6,0.6),(0.7,0.7),(0,-1.1),(0.2,0.9)]
N=10
OX,OY=64,55   # block's top-left inside the frame
for k in range(N):
    t=k/(N-1)
    out=[f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="320" viewBox="0 0 256 320">',
         f'  <!-- Breaking ice shatters, frame {k+1} of {N}. The piece\'s centre sits at (128, 100). -->']
    for i,f in enumerate(frags):
        cx=sum(p[0] for p in f)/len(f); cy=sum(p[1] for p in f)/len(f)
        dx=(cx-64)*1.7*t; dy=(cy-46)*1.0*t+190*t*t-30*t
        a=rot[i]*t; op=max(0.0,1-t**2.2)
        if op<=0.01: continue
        pts=" ".join(f"{p[0]-cx:.1f},{p[1]-cy:.1f}" for p in f)
        out.append(f'  <g transform="translate({OX+cx+dx:.1f},{OY+cy+dy:.1f}) rotate({a:.1f})" opacity="{op:.2f}">')
        out.append(f'    <polygon points="{pts}" fill="{cols[i]}" stroke="#5d8aa6" stroke-width="1.6" stroke-linejoin="round"/>')
        out.append(f'    <polygon points="{pts}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="0.8" stroke-linejoin="round" transform="scale(0.8)"/>')
        out.append('  </g>')
    if 0<k:
        for j,(ux,uy) in enumerate(dust):
            r=(22+70*t)*(1+0.15*(j%3)); x=128+ux*r; y=100+uy*r+60*t*t
            op=max(0.0,0.9-t)
            if op<=0.02: continue
            s=3.2-1.8*t
            out.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{s:.1f}" fill="#ffffff" fill-opacity="{op:.2f}"/>')
    if k<3:
        op=[0.8,0.5,0.2][k]
        out.append(f'  <ellipse cx="128" cy="100" rx="{64+18*k}" ry="{44+14*k}" fill="none" stroke="#ffffff" stroke-opacity="{op}" stroke-width="{3-k}"/>')
    out.append('</svg>')
    open(f'{OUT}/suibingposui_{k+1:02d}.svg','w').write("\n".join(out)+"\n")
