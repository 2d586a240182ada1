import re, glob, sys, xml.etree.ElementTree as ET
import os
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
OK={'svg','g','path','rect','circle','ellipse','line','polyline','polygon','linearGradient','radialGradient','stop','defs'}
BAD_ATTR={'class','filter','mask','clip-path','marker-start','marker-end','marker-mid','href','{http://www.w3.org/1999/xlink}href'}
files=[f for pat in ('Pictures/**/*.svg','Stamps/**/*.svg','BearDie/**/*.svg','liehen*.svg') for f in glob.glob(DATA + '/'+pat,recursive=True)]
bad=0
for f in files:
    t=ET.parse(f); r=t.getroot()
    w,h,vb=r.get('width'),r.get('height'),r.get('viewBox')
    if not (w and h and vb) or vb.split()[2:]!=[w,h]: print('size/viewBox',f); bad+=1
    for el in r.iter():
        tag=el.tag.split('}')[-1]
        if tag not in OK: print('element',tag,f); bad+=1
        for a in el.attrib:
            if a in BAD_ATTR: print('attr',a,f); bad+=1
        if tag in ('linearGradient','radialGradient') and el.get('gradientUnits')!='userSpaceOnUse':
            for a in ('x1','y1','x2','y2','cx','cy','r','fx','fy'):
                v=el.get(a)
                if v is not None and not v.endswith('%'): print('bbox gradient without %',a,f); bad+=1
        st=el.get('style')
        if st and 'url(' in st: pass
    s=open(f).read()
    for ref in re.findall(r'url\(#([^)]+)\)',s):
        if f'id="{ref}"' not in s: print('missing gradient',ref,f); bad+=1
print(len(files),'files,',bad,'problems')
sys.exit(1 if bad else 0)
