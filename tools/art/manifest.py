import json, re, os, glob
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
D=DATA
E=[]
def size(path):
    s=open(f'{D}/{path}.svg').read(); t=re.search(r'<svg[^>]*>',s).group(0)
    return [int(float(re.search(r'width="([\d.]+)"',t).group(1))), int(float(re.search(r'height="([\d.]+)"',t).group(1)))]
def add(path,pivot,use,place=None,notes=None,**kw):
    e={'path':path,'size':size(path),'pivot':pivot,'use':use}
    if place is not None: e['place']=place
    if notes: e['notes']=notes
    e.update(kw); E.append(e)
G='Pictures/Game'; P=G+'/Pieces'
# pillars
add(f'{P}/pillar',[64,395],'icile4 (kinds 1, 2), trapBottom3 (kind 7): pillar body',[0,0],'walking surface at the top edge, 3.95 above the pivot; 116 px of ice inside the 128 px column')
for i in range(1,6):
    add(f'{P}/bingmian_0{i}',[64,16],'bingmians: top picture on child "Image" of icile4',[0,3.95],'pivot on the walking surface line')
for i in range(1,7):
    add(f'{P}/frozen_0{i}',None,'frozenImages: picture on child "FrozenImage" of icile4',None,'pivot at the centre; the pool sets its world y to the pillar y + 0..2.4')
add(f'{P}/relive_pillar',[64,395],'icileRelive: relive pillar body',[0,0],'walking surface 3.95 above the pivot, like the plain pillar')
add(f'{P}/relive_light',[120,600],'icileRelive child "Light"',[0,3.95],'beam above the surface, lit heart crystal below it')
add(f'{P}/start_pillar',[80,249],'icileStart: start pillar',[0,0],'walking surface at y 120 px, 1.29 above the pivot')
add(f'{P}/end_platform',[150,255],'endPlatform (kind 12), 2.56 wide',[0,0],'walking surface at y 200 px, 0.55 above the pivot (one step up); the bear lands on its centre')
# blocks
add(f'{P}/block',[64,45],'icile1 (kind 3), trapBottom0 (kind 8): block body',[0,0],'walking surface at the top edge, 0.45 above the pivot')
add(f'{P}/block_raisable',[64,45],'platform (kind 4): raisable block',[0,0],'walking surface at the top edge, 0.45 above the pivot')
add(f'{P}/aibing',[64,45],'shatterIceNoBreak: picture aibing (solid look) on "suibingposui"',[0,0],'same outline as suibing and frame 1 of the shatter')
add(f'{P}/suibing',[64,45],'shatterIceNoBreak: picture suibing (breaking look) on "suibingposui"',[0,0])
for k in range(1,11):
    add(f'{P}/Shatter/suibingposui_{k:02d}',[128,100],'shatterIceNoBreak spriteArray (shatter frames, in order)',[0,0],'the piece centre sits on the pivot; one frame per physics step')
add(f'{P}/height0_nobreak',[64,45],'shatterIceNoBreak: "height0/noBreak" (solid look at height step 0)',[0,0],'walking surface at the top edge, 0.45 above the pivot')
# traps
add(f'{P}/trap_spikes',[50,36],'trapBottom3 and trapBottom0: "Trap/xianjing"',[0,0],'place "Trap" at (0, surface + 0.14), i.e. (0, 4.09) on a pillar and (0, 0.59) on a block; the spike base is 0.14 below the pivot, so the trap collider (offset (0, -0.1), size 0.62 x 0.08) lies on the surface')
add(f'{P}/Glow/xianjingfaguang',[80,60],'"Trap/xianjingfaguang/xianjingfaguang": trap highlight, off look',[0,0])
add(f'{P}/Glow/xianjingfaguang_on',[80,60],'"Trap/xianjingfaguang/xianjingfaguang_on": trap highlight, on look',[0,0])
add(f'{P}/icicle',[64,190],'trapTop (kinds 9, 10): icicle picture "xianjing"',[0,0],'tip 0.60 below the pivot, the bottom of the collider (offset (0, -0.56), size 0.62 x 0.08)')
add(f'{P}/Glow/icicle_faguang',[90,210],'trapTop: "faguang/faguang" (off look)',[0,0])
add(f'{P}/Glow/icicle_faguang_on',[90,210],'trapTop: "faguang/faguang_on" (on look)',[0,0])
add(f'{P}/star',[44,44],'star (kind 11)',[0,0])
# glows
add(f'{P}/Glow/pillar_faguang',[90,40],'icile4: "faguang/faguang" (off look of a raisable pillar)',[0,3.95],'pivot on the walking surface')
add(f'{P}/Glow/pillar_faguang_on',[90,40],'icile4: "faguang/faguang_on"',[0,3.95])
add(f'{P}/Glow/block_faguang',[90,20],'platform: "faguang/faguang" (off look of a raisable block)',[0,0.45],'pivot on the walking surface')
add(f'{P}/Glow/block_faguang_on',[90,20],'platform: "faguang/faguang_on"',[0,0.45])
add(f'{P}/Glow/shatter_faguang',[90,20],'shatterIceNoBreak: "faguang" (made solid); also the sprung-trap glow of trapBottom0',[0,0.45])
add(f'{P}/Glow/height0_faguang',[90,20],'shatterIceNoBreak: "height0/faguang"; also the sprung-trap glow of trapBottom3 at (0, 3.95)',[0,0.45])
# animation parts
B=G+'/Parts/breakBingmian'
add(f'{B}/column',[64,0],'breakBingmian part: cracked column left standing',[0,0.05],'rest positions are relative to the breakBingmian origin, which is the piece origin (surface 0.45 above it)')
for n,x in ((1,-0.41),(2,-0.13),(3,0.14),(4,0.41)):
    add(f'{B}/slab_{n}',None,f'breakBingmian part: top slab chunk {n}',[x,0.23],'pivot at the centre; the four chunks side by side form the top 0.4 of the piece')
add(f'{B}/shard',None,'breakBingmian part: small shard, use several',[0,0.3])
T=G+'/Parts/trapBottom'
add(f'{T}/plate',None,'trapBottom part: the spike plate that stays',[0,0.295],'rest positions are relative to "TrapAnim" (local (0, -0.45) under "Trap")')
add(f'{T}/spike_small',None,'trapBottom part: outer spikes (two copies)',[-0.34,0.47],'second copy at (0.33, 0.46)')
add(f'{T}/spike_large',None,'trapBottom part: inner spikes (two copies)',[-0.14,0.54],'second copy at (0.11, 0.52)')
add(f'{T}/puff',None,'trapBottom and trapTop part: snow puff',[0,0.35],'starts small; grow and fade it')
T=G+'/Parts/trapTop'
add(f'{T}/ledge',None,'trapTop part: the ledge that stays',[0,1.42],'rest positions are relative to "TrapAnim" at the icicle origin')
add(f'{T}/spike_upper',None,'trapTop part: upper half of the spike',[0,0.67])
add(f'{T}/spike_tip',None,'trapTop part: the tip',[0,-0.17])
add(f'{T}/ice_shard',None,'trapTop part: small shard, use several',[0,0.1])
# the stamp reveal's parts: pivots and rest places as their skeletons (tools/art/reveal.py) use them
REVEAL_USE={'shard':'ice shard; at rest the eight tile the block Pictures/Result/reveal_ice','cracks':'the cracks over the block','frozen':'the block\'s stamp silhouette and gloss, gone as it bursts','flash':'white flash of the burst',
            'chip':'small ice chip, used several times','rays_wide':'twelve wide rays','rays_thin':'eight thin rays','glow':'glow in the middle of the rays',
            'sparkle':'four-pointed sparkle, used several times','dot':'small round twinkle, used several times'}
for name in ('GainStamp','StampRay','StarShine'):
    seen=set()
    for part in json.load(open(f'{D}/Skeletal/{name}/{name}_ske.json'))['parts']:
        if part['picture'] in seen: continue
        seen.add(part['picture'])
        add(f'{G}/Parts/{name}/{part["picture"]}',part.get('pivot'),f'{name} part: {REVEAL_USE[part["picture"].split("_")[0] if part["picture"].startswith("shard") else part["picture"]]}',
            [round(v*0.01,3) for v in part['position']],'rest place relative to the armature origin, the middle of the reveal')
# cracks, splash, halos, line, markers, hints
add('liehenzadi',[64,0],'crack texture "liehenzadi" (hero lands too hard)',None,'pivot at the middle of the top edge')
add('liehenzhuangzhuzi',[55,55],'crack texture "liehenzhuangzhuzi" (side hit)',None,'pivot at the centre')
for k in range(1,11):
    add(f'{G}/Splash/shuihua_{k:02d}',[128,128],'shuiHua spriteArray (splash frames, in order)',None,'water line 1.0 below the pivot (the splash is placed 1 above the death point)')
add(f'{G}/Halo/halo_ring',[90,90],'"Left" and "Right" touch rings (white; tint valid #8FF3FF or invalid #FF8F8F)')
add(f'{G}/Halo/halo_valid',[90,90],'touch ring, valid look (pre-tinted)')
add(f'{G}/Halo/halo_invalid',[90,90],'touch ring, invalid look (pre-tinted)')
add(f'{G}/TriggerLine/trigger_line',[20,600],'trigger line (white; the scene colour tints it)')
for r in (25,50,75):
    add(f'{G}/Progress/rate{r}',[75,48],f'rate{r}: progress marker',None,'the pool puts it at local y -0.8 of the holder, just under the water line')
for n,u in (('guide_up','guideUp'),('guide_down','guideDown'),('guide_double_down','guideDoubleDown'),('guide_double_click','guideDoubleClick')):
    add(f'{G}/Guide/{n}',[64,80],f'{u}: tutorial hint object')
# bear
ROLE={1:'Floe',2:'CrysFloe',3:'Zadizaz',4:'Vererur'}
for r,name in ROLE.items():
    add(f'{G}/Bear/{r}/idle',[74,106],f'role {r} ({name}) model: standing, facing right',None,'pivot between the feet on the ground line')
    add(f'{G}/Bear/{r}/hop',[74,106],f'role {r} ({name}) model: mid-hop')
    add(f'{G}/Bear/{r}/fall',[64,154],f'role {r} ({name}): hero child "FallDownDie"',None,'front view; pivot between the feet')
    add(f'BearDie/{r}/siwang01',[74,106],f'role {r} ({name}) death picture dieDefault',None,'same pivot as the model so the swap does not jump')
    add(f'BearDie/{r}/siwang02',[64,154],f'role {r} ({name}) death picture dieFront',None,'front view; pivot between the feet')
    W=f'{G}/Parts/win{r}'
    note='win parts: rest positions relative to the armature origin, the ground point between the feet; draw legs, arms, body, head in that order'
    add(f'{W}/body',[40,42],f'win{r} part: body',[0,0.46],note)
    add(f'{W}/head',[48,86 if r==4 else 66],f'win{r} part: head (pivot at the chin)',[0,0.70])
    add(f'{W}/arm_left',[14,8],f'win{r} part: left arm (pivot at the shoulder; hangs down at rest)',[-0.30,0.58],'cheering pose: turned 150 degrees clockwise on screen')
    add(f'{W}/arm_right',[14,8],f'win{r} part: right arm',[0.30,0.58],'cheering pose: turned 150 degrees anticlockwise on screen')
    add(f'{W}/leg_left',[16,8],f'win{r} part: left leg (pivot at the hip)',[-0.14,0.32],'cheering pose: 10 degrees clockwise')
    add(f'{W}/leg_right',[16,8],f'win{r} part: right leg',[0.14,0.32],'cheering pose: 10 degrees anticlockwise')
    add(f'{W}/pose',[64,154],f'win{r} reference: all parts in the cheering pose (also a still fallback)',None,
        'role 4 shows its win on a host scaled to (0.4, 0.43): give the win4 armature root the inverse scale (2.5, 2.33)' if r==4 else None)
# scenery
S=G+'/Scenery'
for i in range(6):
    add(f'{S}/{i}/sky',[1300,650],f'scenery {i}: sky and sea backdrop',[0,0],'centred on BackGround (the camera); horizon 1.9 below the centre')
    for k,(h,x) in enumerate(((460,-5.0),(360,7.0),(260,-1.0))):
        add(f'{S}/{i}/yuanshan0{k+1}',[1280,h],f'scenery {i}: "yuanshan0{k+1}" far mountain range',[x,-1.9],'pivot at the middle of its foot; the foot stands on the horizon')
    add(f'{S}/{i}/overlay',[467,120],f'scenery {i}: one tile of "overlay" (the near band)',[0,-1.9],'four tiles as children of "overlay" at x -9.34, 0, 9.34, 18.68; the horizon is on the pivot')
for n,y in (('waveH',-2.7),('wave15',-3.5),('wave30',-4.6)):
    add(f'{S}/Waves/{n}',[1920,60],f'"{n}/wave1": wave band picture (shared by all sceneries)',[0,y],'local position of "wave1" under its band')
for i in range(4):
    add(f'{G}/Moon/moon_{i}',[80,80],f'moons[{i}]: picture shown by "Moon/yueliang" for scenery {i}')
for i in range(1,5):
    add(f'{G}/FloatIce/float_ice_{i}',None,'iceArray: floating ice chunk')
add(f'{S}/guide_black',[1300,650],'"GuideBlack": tutorial darkening sheet over the scenery',[0,0])
W=f'{G}/Weather'
add(f'{W}/meteor',[236,16],'meteor template: the streak (head on +x, tail behind it)',[0,0],'points along +x; a turn of -85 degrees sends it down, slightly forward')
add(f'{W}/xingxing',[16,16],'xingxing template: one star of the twinkling star field',[0,0],'soft; twinkled by clips/Game/Stars/Star36, Star50, Star72, Star100')
add(f'{W}/snowflake',[12,12],'SnowDropParticle (under Snow): snowflake particle',[0,0],'drawn white; tint and fade it in the emitter')
H=f'{G}/Hud'
add(f'{H}/panel',[280,95],"Canvas/Data/Backing: behind the run's counters",[0,0],'interface picture, stretched to its rectangle')
add(f'{H}/distance',[36,36],"Canvas/Data/Distance/Icon: the distance counter's mark",[0,0],'interface picture')
add(f'{H}/best',[28,28],"Canvas/Data/Distance/RecordIcon: the best distance's mark",[0,0],'interface picture')
for e in E:
    if e['pivot'] is None: e['pivot']=[e['size'][0]//2 if e['size'][0]%2==0 else e['size'][0]/2, e['size'][1]//2 if e['size'][1]%2==0 else e['size'][1]/2]
# every picture must be listed exactly once
listed={e['path'] for e in E}
files=set()
for pat in ('Pictures/Game/**/*.svg','BearDie/**/*.svg','liehen*.svg'):
    for f in glob.glob(f'{D}/{pat}',recursive=True): files.add(os.path.relpath(f,D)[:-4])
assert files==listed, (sorted(files-listed), sorted(listed-files))
assert len(listed)==len(E)
doc={'units':'size and pivot in picture pixels, from the top-left corner, y down; 100 pixels per world unit',
     'place':'suggested local position of the picture\'s pivot in world units (x right, y up) relative to the template origin or the animation origin named in "use"',
     'pictures':E}
txt=json.dumps(doc,indent=1,ensure_ascii=False)
# one picture per line keeps the file easy to diff
txt=re.sub(r'\n\s+(?=[\]\}",0-9-])',' ',txt)
open(f'{D}/Pictures/Game/manifest.json','w').write(txt+'\n')
print(len(E))
