# Writes the bear pictures of the four roles from one drawing (palette and extras per role).
import os
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
ROOT=DATA
ROLES={
 1:dict(name='Floe',      light='#ffffff',mid='#eef5fa',shade='#cddfeb',line='#7f9db5',inner='#f6c1cc',nose='#2d3642',pad='#b9cbd9',belly='#ffffff',blush='#ffb3c1',eye='#2d3642'),
 2:dict(name='CrysFloe',  light='#effcff',mid='#c4f0fd',shade='#86d3ef',line='#3f8fb8',inner='#aef3ff',nose='#1d4e78',pad='#7fcdec',belly='#f4fdff',blush='#9fe9ff',eye='#1d4e78'),
 3:dict(name='Zadizaz',   light='#cdd4db',mid='#b0bac4',shade='#8b97a4',line='#5c6876',inner='#e8b3bd',nose='#1f242b',pad='#6f7b88',belly='#e3e7eb',blush='#f0a9b6',eye='#1f242b'),
 4:dict(name='Vererur',   light='#fffaf1',mid='#f6eee2',shade='#e0d3be',line='#a8977c',inner='#f6b7b7',nose='#3a2e26',pad='#cdbb9f',belly='#fffdf8',blush='#ffb0a8',eye='#3a2e26'),
}
def defs(p,extra=''):
    return f'''  <defs>
    <linearGradient id="fur" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="{p['light']}"/>
      <stop offset="0.6" stop-color="{p['mid']}"/>
      <stop offset="1" stop-color="{p['shade']}"/>
    </linearGradient>
    <linearGradient id="furFar" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="{p['mid']}"/>
      <stop offset="1" stop-color="{p['shade']}"/>
    </linearGradient>
{extra}  </defs>
'''
def S(p): return f'stroke="{p["line"]}" stroke-width="2" stroke-linejoin="round"'

# ---------- side view (facing right) ----------
def leg(p,x,y,ang,far=False,h=30,w=17):
    fill='url(#furFar)' if far else 'url(#fur)'
    return (f'  <g transform="translate({x},{y}) rotate({ang})">\n'
            f'    <rect x="{-w/2}" y="-4" width="{w}" height="{h}" rx="{w/2}" fill="{fill}" {S(p)}/>\n'
            f'    <ellipse cx="0" cy="{h-6}" rx="{w/2-3}" ry="3" fill="{p["pad"]}"/>\n'
            f'  </g>\n')
def side_head(p,role,mood='happy',x=94,y=48,ang=0):
    o=f'  <g transform="translate({x},{y}) rotate({ang})">\n'
    o+=f'    <circle cx="-14" cy="-22" r="8.5" fill="url(#fur)" {S(p)}/>\n    <circle cx="-14" cy="-22" r="4" fill="{p["inner"]}"/>\n'
    o+=f'    <circle cx="6" cy="-25" r="8.5" fill="url(#fur)" {S(p)}/>\n    <circle cx="6" cy="-25" r="4" fill="{p["inner"]}"/>\n'
    o+=f'    <circle cx="0" cy="0" r="25" fill="url(#fur)" {S(p)}/>\n'
    o+=f'    <ellipse cx="19" cy="8" rx="13" ry="10" fill="{p["belly"]}" {S(p)}/>\n'
    o+=f'    <ellipse cx="29" cy="3.5" rx="5.5" ry="4.2" fill="{p["nose"]}"/>\n    <ellipse cx="28" cy="2" rx="2" ry="1.2" fill="#ffffff" fill-opacity="0.7"/>\n'
    o+=f'    <ellipse cx="4" cy="11" rx="6" ry="3.5" fill="{p["blush"]}" fill-opacity="0.5"/>\n'
    if mood=='happy':
        o+=f'    <ellipse cx="10" cy="-5" rx="3.4" ry="4.2" fill="{p["eye"]}"/>\n    <circle cx="11.2" cy="-6.6" r="1.3" fill="#ffffff"/>\n'
        o+=f'    <path d="M27 12 Q23 16 18 14" fill="none" stroke="{p["nose"]}" stroke-width="1.8" stroke-linecap="round"/>\n'
    elif mood=='hop':
        o+=f'    <path d="M6 -5 Q10 -10 14 -5" fill="none" stroke="{p["eye"]}" stroke-width="2.4" stroke-linecap="round"/>\n'
        o+=f'    <path d="M27 11 Q22 18 16 13" fill="{p["inner"]}" stroke="{p["nose"]}" stroke-width="1.6" stroke-linejoin="round"/>\n'
    elif mood=='bonk':
        o+=f'    <path d="M6 -9 L14 -5 L6 -1" fill="none" stroke="{p["eye"]}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>\n'
        o+=f'    <path d="M26 13 Q22 10 17 14" fill="none" stroke="{p["nose"]}" stroke-width="1.8" stroke-linecap="round"/>\n'
    o+=side_head_extra(p,role)
    o+='  </g>\n'
    return o
def side_head_extra(p,role):
    if role==2:
        return ('    <path d="M-16 -8 L-8 -16 L-2 -6" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linejoin="round" stroke-opacity="0.9"/>\n'
                '    <path d="M-2 -30 L0 -27 L3 -26 L0 -25 L-2 -22 L-4 -25 L-7 -26 L-4 -27 Z" fill="#ffffff"/>\n')
    if role==4:
        return ('    <path d="M-24 -8 Q-22 -30 0 -30 Q20 -30 22 -12 Q0 -18 -24 -8 Z" fill="#5fa8d8" stroke="#2f6f99" stroke-width="2" stroke-linejoin="round"/>\n'
                '    <path d="M-25 -8 Q0 -20 23 -11" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>\n'
                '    <circle cx="-4" cy="-33" r="6.5" fill="#ffffff" stroke="#a9c9de" stroke-width="1.5"/>\n')
    return ''
def side_body(p,role,ang=0,cx=58,cy=72):
    o=f'  <g transform="translate({cx},{cy}) rotate({ang})">\n'
    o+=f'    <circle cx="-38" cy="-10" r="7" fill="url(#fur)" {S(p)}/>\n'
    o+=f'    <ellipse cx="0" cy="0" rx="40" ry="27" fill="url(#fur)" {S(p)}/>\n'
    o+=f'    <path d="M-26 -14 Q-6 -24 18 -18" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    if role==2:
        o+=('    <path d="M-20 4 L-6 -10 L8 6 L22 -6" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linejoin="round" stroke-opacity="0.8"/>\n'
            '    <path d="M-6 -10 L-2 14 M8 6 L12 20" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.6"/>\n')
    if role==4:
        o+=('    <path d="M26 -22 Q34 -4 30 12 L20 12 Q24 -4 16 -20 Z" fill="#ef6a5a" stroke="#b8473c" stroke-width="2" stroke-linejoin="round"/>\n'
            '    <path d="M22 -12 L30 -12 M24 0 L31 0" stroke="#ffd6a0" stroke-width="3"/>\n')
    o+='  </g>\n'
    return o
def side_scarf_tail(p,role,x,y,ang):
    if role!=4: return ''
    return (f'  <g transform="translate({x},{y}) rotate({ang})">\n'
            '    <path d="M0 0 Q-16 2 -26 10 L-22 18 Q-12 10 2 8 Z" fill="#ef6a5a" stroke="#b8473c" stroke-width="2" stroke-linejoin="round"/>\n'
            '    <path d="M-14 4 L-10 12 M-22 8 L-18 15" stroke="#ffd6a0" stroke-width="2.5"/>\n'
            '  </g>\n')
def svg(w,h,comment,body,p,extra_defs=''):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} -->\n'+defs(p,extra_defs)+body+'</svg>\n')
def sparkles(role):
    if role!=2: return ''
    return ('  <g fill="#ffffff">\n'
            '    <path d="M22 30 L24 35 L29 37 L24 39 L22 44 L20 39 L15 37 L20 35 Z"/>\n'
            '    <path d="M70 36 L71 39 L74 40 L71 41 L70 44 L69 41 L66 40 L69 39 Z"/>\n'
            '  </g>\n')
def idle(p,role):
    b=leg(p,36,82,4,True)+leg(p,86,84,-4,True)
    b+=side_body(p,role)
    b+=side_scarf_tail(p,role,80,52,0)
    b+=leg(p,44,84,0)+leg(p,94,86,0)
    b+=side_head(p,role,'happy')
    b+=sparkles(role)
    return svg(148,112,f'{p["name"]}, side view standing (idle), facing right. Feet at y 106, pivot (74, 106).',b,p)
def hop(p,role):
    b=leg(p,38,80,50,True,28)+leg(p,86,80,-45,True,28)
    b+=side_body(p,role,-10,58,70)
    b+=side_scarf_tail(p,role,80,46,-24)
    b+=leg(p,46,82,40,False,28)+leg(p,94,80,-55,False,28)
    b+=side_head(p,role,'hop',96,42,-8)
    b+=sparkles(role)
    return svg(148,112,f'{p["name"]}, side view in mid-hop, legs stretched. Same pivot as idle (74, 106).',b,p)
def bonk(p,role):
    # siwang01: the moment of the hit, recoiling with eyes squeezed shut
    b=leg(p,32,82,20,True)+leg(p,84,82,-10,True)
    b+=side_body(p,role,8,56,72)
    b+=side_scarf_tail(p,role,76,52,10)
    b+=leg(p,40,84,15)+leg(p,92,86,-20)
    b+=side_head(p,role,'bonk',90,50,14)
    b+=('  <g fill="#ffd27a" stroke="#e0a43a" stroke-width="1.2" stroke-linejoin="round">\n'
        '    <path d="M110 14 L113 20 L120 21 L115 25 L116 32 L110 28 L104 32 L105 25 L100 21 L107 20 Z"/>\n'
        '    <path d="M78 8 L80 12 L85 13 L81 15 L82 20 L78 17 L74 20 L75 15 L71 13 L76 12 Z"/>\n'
        '  </g>\n'
        f'  <path d="M122 36 L118 44 M124 50 L118 52 M120 62 L116 58" stroke="{p["line"]}" stroke-width="2.4" stroke-linecap="round"/>\n')
    return svg(148,112,f'{p["name"]} hit ("siwang01"): recoiling side view with stars. Same pivot as the figure (74, 106).',b,p)

# ---------- front view ----------
def f_head(p,role,mood,x,y,ang=0):
    o=f'  <g transform="translate({x},{y}) rotate({ang})">\n'
    o+=f'    <circle cx="-22" cy="-22" r="10" fill="url(#fur)" {S(p)}/>\n    <circle cx="-22" cy="-22" r="5" fill="{p["inner"]}"/>\n'
    o+=f'    <circle cx="22" cy="-22" r="10" fill="url(#fur)" {S(p)}/>\n    <circle cx="22" cy="-22" r="5" fill="{p["inner"]}"/>\n'
    o+=f'    <ellipse cx="0" cy="0" rx="31" ry="28" fill="url(#fur)" {S(p)}/>\n'
    o+=f'    <ellipse cx="0" cy="10" rx="14" ry="10.5" fill="{p["belly"]}" {S(p)}/>\n'
    o+=f'    <ellipse cx="0" cy="5" rx="6" ry="4.4" fill="{p["nose"]}"/>\n    <ellipse cx="-1.5" cy="3.5" rx="2" ry="1.1" fill="#ffffff" fill-opacity="0.7"/>\n'
    o+=f'    <ellipse cx="-19" cy="9" rx="6" ry="3.6" fill="{p["blush"]}" fill-opacity="0.55"/>\n    <ellipse cx="19" cy="9" rx="6" ry="3.6" fill="{p["blush"]}" fill-opacity="0.55"/>\n'
    e=p['eye']
    if mood=='joy':
        o+=f'    <path d="M-17 -4 Q-12 -11 -7 -4 M7 -4 Q12 -11 17 -4" fill="none" stroke="{e}" stroke-width="2.6" stroke-linecap="round"/>\n'
        o+=f'    <path d="M-6 12 Q0 22 6 12 Z" fill="{p["inner"]}" stroke="{p["nose"]}" stroke-width="1.8" stroke-linejoin="round"/>\n'
    elif mood=='dizzy':
        for sx in (-12,12):
            o+=f'    <path d="M{sx} -4 m-5 0 a5 5 0 1 1 5 5 a3 3 0 1 1 -3 -3 a1.4 1.4 0 1 1 1.4 1.4" fill="none" stroke="{e}" stroke-width="1.8" stroke-linecap="round"/>\n'
        o+=f'    <path d="M-6 15 Q-3 12 0 15 Q3 18 6 15" fill="none" stroke="{p["nose"]}" stroke-width="1.8" stroke-linecap="round"/>\n'
    elif mood=='shock':
        o+=f'    <ellipse cx="-12" cy="-5" rx="4.6" ry="5.6" fill="#ffffff" stroke="{e}" stroke-width="1.6"/>\n    <circle cx="-12" cy="-4" r="2.4" fill="{e}"/>\n'
        o+=f'    <ellipse cx="12" cy="-5" rx="4.6" ry="5.6" fill="#ffffff" stroke="{e}" stroke-width="1.6"/>\n    <circle cx="12" cy="-4" r="2.4" fill="{e}"/>\n'
        o+=f'    <ellipse cx="0" cy="15" rx="4" ry="5" fill="{p["nose"]}"/>\n'
    else:
        o+=f'    <ellipse cx="-12" cy="-5" rx="3.4" ry="4.2" fill="{e}"/>\n    <circle cx="-10.8" cy="-6.6" r="1.3" fill="#ffffff"/>\n'
        o+=f'    <ellipse cx="12" cy="-5" rx="3.4" ry="4.2" fill="{e}"/>\n    <circle cx="13.2" cy="-6.6" r="1.3" fill="#ffffff"/>\n'
        o+=f'    <path d="M-5 13 Q0 17 5 13" fill="none" stroke="{p["nose"]}" stroke-width="1.8" stroke-linecap="round"/>\n'
    if role==2:
        o+=('    <path d="M-24 -4 L-16 -14 L-10 -6" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linejoin="round" stroke-opacity="0.9"/>\n'
            '    <path d="M18 -20 L20 -16 L24 -15 L20 -14 L18 -10 L16 -14 L12 -15 L16 -16 Z" fill="#ffffff"/>\n')
    if role==4:
        o+=('    <path d="M-30 -8 Q-28 -36 0 -36 Q28 -36 30 -8 Q0 -18 -30 -8 Z" fill="#5fa8d8" stroke="#2f6f99" stroke-width="2" stroke-linejoin="round"/>\n'
            '    <path d="M-31 -8 Q0 -20 31 -8" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>\n'
            '    <path d="M-14 -30 V-18 M0 -34 V-20 M14 -30 V-18" stroke="#8fc6ea" stroke-width="2" stroke-linecap="round"/>\n'
            '    <circle cx="0" cy="-40" r="8" fill="#ffffff" stroke="#a9c9de" stroke-width="1.5"/>\n')
    o+='  </g>\n'
    return o
def f_body(p,role,x,y,ang=0):
    o=f'  <g transform="translate({x},{y}) rotate({ang})">\n'
    o+=f'    <ellipse cx="0" cy="0" rx="33" ry="35" fill="url(#fur)" {S(p)}/>\n'
    o+=f'    <ellipse cx="0" cy="6" rx="20" ry="23" fill="{p["belly"]}" fill-opacity="0.9"/>\n'
    o+=f'    <path d="M-20 -22 Q-8 -32 8 -30" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>\n'
    if role==2:
        o+=('    <path d="M-16 -4 L0 -18 L16 -4 L0 14 Z" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linejoin="round" stroke-opacity="0.85"/>\n'
            '    <path d="M0 -18 V14" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.6"/>\n')
    if role==4:
        o+=('    <path d="M-28 -24 Q0 -12 28 -24 L26 -14 Q0 -2 -26 -14 Z" fill="#ef6a5a" stroke="#b8473c" stroke-width="2" stroke-linejoin="round"/>\n'
            '    <path d="M8 -12 L12 18 L22 16 L18 -14 Z" fill="#ef6a5a" stroke="#b8473c" stroke-width="2" stroke-linejoin="round"/>\n'
            '    <path d="M-16 -18 L-14 -12 M-4 -16 L-3 -10 M9 -5 L19 -6 M10 6 L20 5" stroke="#ffd6a0" stroke-width="3"/>\n')
    o+='  </g>\n'
    return o
def f_arm(p,x,y,ang,h=40,w=20):
    return (f'  <g transform="translate({x},{y}) rotate({ang})">\n'
            f'    <rect x="{-w/2}" y="-6" width="{w}" height="{h}" rx="{w/2}" fill="url(#fur)" {S(p)}/>\n'
            f'    <ellipse cx="0" cy="{h-12}" rx="5" ry="4" fill="{p["pad"]}"/>\n'
            f'  </g>\n')
def f_leg(p,x,y,ang,h=30,w=24):
    return (f'  <g transform="translate({x},{y}) rotate({ang})">\n'
            f'    <rect x="{-w/2}" y="-6" width="{w}" height="{h}" rx="{w/2-2}" fill="url(#fur)" {S(p)}/>\n'
            f'    <ellipse cx="0" cy="{h-12}" rx="7" ry="5" fill="{p["pad"]}"/>\n'
            f'    <circle cx="-6" cy="{h-20}" r="2.2" fill="{p["pad"]}"/><circle cx="0" cy="{h-22}" r="2.2" fill="{p["pad"]}"/><circle cx="6" cy="{h-20}" r="2.2" fill="{p["pad"]}"/>\n'
            f'  </g>\n')
def front_pose(p,role,mood,arms,legs,comment,head_ang=0,extras=''):
    # canvas 128 x 160; feet at y 154, pivot (64, 154)
    b=f_leg(p,50,122,legs[0])+f_leg(p,78,122,legs[1])
    b+=f_arm(p,34,96,arms[0])+f_arm(p,94,96,arms[1])
    b+=f_body(p,role,64,108)
    b+=f_head(p,role,mood,64,56,head_ang)
    b+=extras
    return svg(128,160,comment+' Feet at y 154, pivot at their centre (64, 154).',b,p)
def dizzy_extras():
    return ('  <g fill="#ffd27a" stroke="#e0a43a" stroke-width="1.2" stroke-linejoin="round">\n'
            '    <path d="M24 10 L26 15 L31 16 L27 19 L28 24 L24 21 L20 24 L21 19 L17 16 L22 15 Z"/>\n'
            '    <path d="M104 8 L106 13 L111 14 L107 17 L108 22 L104 19 L100 22 L101 17 L97 14 L102 13 Z"/>\n'
            '    <path d="M64 2 L65.5 5.5 L69 6 L66.5 8 L67 11.5 L64 9.8 L61 11.5 L61.5 8 L59 6 L62.5 5.5 Z"/>\n'
            '  </g>\n')
def fall_extras(p):
    return (f'  <g stroke="{p["line"]}" stroke-width="2.4" stroke-linecap="round" stroke-opacity="0.7">\n'
            '    <path d="M10 40 V60"/><path d="M118 40 V60"/><path d="M16 76 V90"/><path d="M112 76 V90"/>\n'
            '  </g>\n')

# ---------- separate parts for the win animation ----------
def part(w,h,comment,body,p):
    return svg(w,h,comment,body,p)
def win_parts(p,role):
    d={}
    d['head']=part(96,108 if role==4 else 88,f'win{role} part: head, joyful. Pivot at the chin ({48}, {86 if role==4 else 66}).',f_head(p,role,'joy',48,58 if role==4 else 38),p)
    d['body']=part(80,84,f'win{role} part: body. Pivot at its centre (40, 42); chin joint at (40, 18), shoulders at (10, 30) and (70, 30), hips at (26, 56) and (54, 56).',f_body(p,role,40,42),p)
    d['arm_left']=part(28,48,f'win{role} part: left arm (viewer\'s left). Pivot at the shoulder (14, 8).',f_arm(p,14,8,0),p)
    d['arm_right']=part(28,48,f'win{role} part: right arm (viewer\'s right). Pivot at the shoulder (14, 8).',f_arm(p,14,8,0),p)
    d['leg_left']=part(32,40,f'win{role} part: left leg. Pivot at the hip (16, 8).',f_leg(p,16,8,0),p)
    d['leg_right']=part(32,40,f'win{role} part: right leg. Pivot at the hip (16, 8).',f_leg(p,16,8,0),p)
    d['pose']=front_pose(p,role,'joy',(150,-150),(10,-10),f'win{role} reference: the parts put together in the cheering pose.')
    return d

for role,p in ROLES.items():
    fig=f'{ROOT}/Pictures/Game/Bear/{role}'; die=f'{ROOT}/BearDie/{role}'; win=f'{ROOT}/Pictures/Game/Parts/win{role}'
    for d in (fig,die,win): os.makedirs(d,exist_ok=True)
    open(f'{fig}/idle.svg','w').write(idle(p,role))
    open(f'{fig}/hop.svg','w').write(hop(p,role))
    open(f'{fig}/fall.svg','w').write(front_pose(p,role,'shock',(160,-160),(18,-18),f'{p["name"]} falling into the sea ("FallDownDie"): arms up, eyes wide.',0,fall_extras(p)))
    open(f'{die}/siwang01.svg','w').write(bonk(p,role))
    open(f'{die}/siwang02.svg','w').write(front_pose(p,role,'dizzy',(140,-140),(-8,8),f'{p["name"]} knocked out, front view ("siwang02"): dizzy, tumbling towards the water.',-10,dizzy_extras()))
    for k,v in win_parts(p,role).items():
        open(f'{win}/{k}.svg','w').write(v)
