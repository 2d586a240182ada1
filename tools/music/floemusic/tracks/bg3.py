"""Live My Life: G major pop ballad; syncopated verse, a lift in the pre-chorus, a wide singing chorus."""

from ..Melody import Place, Shift, Under
from ..Patterns import (DrivingChords, HalfBass, HeldChords, OctaveBass, OpenQuarters, PopSyncopation,
                        SyncopatedBass, Twinkle)
from ..Score import Score
from ..Theory import Key

INTRO_CHORDS = "Cmaj7:4 | G/B:4 | Am7:4 | Dsus4:2 D:2 |"
INTRO = "E5:1.5 G5:.5 B5:2 | D6:1.5 B5:.5 G5:2 | E5:1.5 G5:.5 C6:2 | A5:2 F#5:2 |"

VERSE_CHORDS = "G:4 | Bm7:4 | Cmaj7:4 | D:4 | Em7:4 | Bm7:4 | Cmaj7:2 Am7:2 | Dsus4:2 D:2 |"
VERSE = ("r:1 B4:.5 D5:.5 D5:1 E5:.5 D5:.5 | r:.5 D5:.5 F#5:1.5 E5:.5 D5:1 |"
         " r:1 E5:.5 G5:.5 G5:1 A5:.5 G5:.5 | F#5:2 E5:1 D5:1 |"
         " r:1 G5:.5 B5:.5 B5:1 A5:.5 G5:.5 | F#5:1.5 E5:.5 D5:2 | E5:1 G5:1 E5:1 C5:1 | D5:3 r:1 |")
VERSE_2 = VERSE.replace("D5:3 r:1 |", "D5:2 r:1 A4:1 |")

PRE_CHORDS = "Am7:4 | Bm7:4 | Cmaj7:4 | D7sus4:2 D:2 |"
PRE = "C5:1 E5:1 A5:1 G5:1 | F#5:1 D5:1 B5:1 A5:1 | G5:1 E5:1 C6:1 B5:1 | A5:2 F#5:1.5 D5:.5 |"

CHORUS_CHORDS = "G:4 | D/F#:4 | Em7:4 | C:4 | G/B:4 | C:4 | Am7:2 D:2 | G:4 |"
CHORUS = ("B5:1.5 A5:.5 B5:1 D6:1 | D6:1.5 A5:.5 A5:2 | G5:1.5 F#5:.5 G5:1 B5:1 | E5:3 D5:.5 E5:.5 |"
          " G5:1.5 F#5:.5 G5:1 B5:1 | C6:1.5 B5:.5 C6:1 E6:1 | E6:1 C6:1 A5:1 F#5:1 | G5:3 r:1 |")
CHORUS_AGAIN = CHORUS.replace("G5:3 r:1 |", "G5:2 r:1 D5:1 |")

BRIDGE_CHORDS = "Em:4 | C:4 | G:4 | D:4 | Em:4 | C:4 | Am7:4 | Dsus4:2 D:2 |"
BRIDGE = "B5:3 G5:1 | E5:4 | D5:2 G5:2 | F#5:4 | G5:2 B5:2 | C6:2 G5:2 | A5:2 E5:2 | D5:2 F#5:2 |"

OUTRO_CHORDS = "G:4 | Bm7:4 | Cmaj7:4 | Am7:2 D7sus4:2 |"
OUTRO = "r:1 B4:.5 D5:.5 D5:1 E5:.5 D5:.5 | r:.5 D5:.5 F#5:1.5 E5:.5 D5:1 | E5:1.5 G5:.5 B5:2 | A5:2 C6:2 |"


def Compose():
    s = Score("bg3", "Live My Life", Key("G"), beatsPerBar=4, pickupBeats=1, seed=33)
    quarters = OpenQuarters(bassLow=36)
    syncBass = SyncopatedBass(bassLow=36)
    syncChords = PopSyncopation(low=55, high=70)
    octaves = OctaveBass(bassLow=36)
    drive = DrivingChords(low=55, high=71)
    half = HalfBass(bassLow=36)
    held = HeldChords(low=52, high=67)
    twinkle = Twinkle(highLow=86)

    s.Pickup("D5:1", level=48)
    intro = s.Section("intro", 4, "calm", (46, 54), INTRO_CHORDS)
    intro.Melody(INTRO, gain=-6)
    intro.Texture(quarters).Pedal("chord")

    verse = s.Section("verse", 8, "medium", (56, 62), VERSE_CHORDS)
    verse.Melody(VERSE)
    verse.Texture([syncBass, syncChords]).Pedal("chord")

    verse2 = s.Section("verse", 8, "medium", (58, 64), VERSE_CHORDS)
    line = verse2.Melody(VERSE_2)
    Place(verse2, Under(line, verse2, minBeats=1.0), "counter", gain=-6)
    verse2.Texture([syncBass, syncChords]).Pedal("chord")

    pre = s.Section("pre-chorus", 4, "medium", (62, 70), PRE_CHORDS)
    pre.Melody(PRE)
    pre.Texture([syncBass, syncChords]).Pedal("chord")

    chorus = s.Section("chorus", 8, "busy", (70, 78), CHORUS_CHORDS)
    chorus.Melody(CHORUS)
    chorus.Texture([octaves, drive]).Pedal("chord")

    interlude = s.Section("interlude", 4, "calm", (52, 48), INTRO_CHORDS)
    interlude.Melody(INTRO, gain=-4)
    interlude.Texture(quarters).Pedal("chord")

    verse3 = s.Section("verse", 8, "medium", (58, 66), VERSE_CHORDS)
    line = verse3.Melody(VERSE_2, embellish=2)
    Place(verse3, Under(line, verse3, minBeats=0.5), "counter", gain=-4)
    verse3.Texture([syncBass, syncChords]).Pedal("chord")

    pre2 = s.Section("pre-chorus", 4, "medium", (64, 72), PRE_CHORDS)
    pre2.Melody(PRE)
    pre2.Texture([syncBass, syncChords]).Pedal("chord")

    chorus2 = s.Section("chorus", 8, "busy", (72, 80), CHORUS_CHORDS)
    line = chorus2.Melody(CHORUS_AGAIN)
    Place(chorus2, Shift(line, -12), "counter", gain=0)
    chorus2.Texture([octaves, drive]).Pedal("chord")

    bridge = s.Section("bridge", 8, "calm", (50, 56), BRIDGE_CHORDS)
    bridge.Melody(BRIDGE, gain=-2)
    bridge.Texture([half, held], gain=-4).Texture(twinkle, gain=-8, fromBar=4).Pedal("chord")

    chorus3 = s.Section("chorus", 8, "busy", (74, 84), CHORUS_CHORDS)
    line = chorus3.Melody(CHORUS_AGAIN)
    Place(chorus3, Shift(line, -12), "counter", gain=2)
    chorus3.Texture([octaves, drive], gain=2).Pedal("chord")

    chorus4 = s.Section("chorus", 8, "busy", (78, 70), CHORUS_CHORDS)
    line = chorus4.Melody(CHORUS)
    Place(chorus4, Under(line, chorus4, degrees=(5, 2), minBeats=0.5), "counter", gain=-2)
    chorus4.Texture([syncBass, syncChords], gain=4).Pedal("chord")

    outro = s.Section("outro", 4, "calm", (58, 46), OUTRO_CHORDS)
    outro.Melody(OUTRO, gain=-2)
    outro.Texture(quarters).Pedal("chord")

    s.Ending(58, ["G2", "D3", "B3", "D4", "G4", "B4", "D5"], ringBars=2)
    return s


def Slice(score):
    """The first chorus: tonic to tonic, its last bar leaves room to start again."""
    return [sec for sec in score.sections if sec.name == "chorus"][0]
