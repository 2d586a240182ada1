"""Inspiring Piano: C major, rising sol-do-re-mi theme, a soaring chorus, last chorus lifted to D."""

from ..Melody import Place, Shift, Under
from ..Patterns import DrivingChords, FlowingEighths, HalfBass, HeldChords, OctaveBass, OpenQuarters, Twinkle
from ..Score import Score
from ..Theory import Key

INTRO = "E6:1 D6:1 C6:2 | D6:1 C6:1 B5:2 | C6:1 B5:1 A5:2 | G5:3 G4:1 |"
INTRO_CHORDS = "C:4 | G/B:4 | Am7:4 | Fmaj7:2 G:2 |"

VERSE_CHORDS = "C:4 | G/B:4 | Am7:4 | Fmaj7:2 G:2 | C/E:4 | F:4 | Dm7:2 G:2 | C:4 |"
VERSE_1 = ("C5:1.5 D5:.5 E5:2 | D5:1.5 C5:.5 B4:1 G4:1 | C5:1.5 B4:.5 A4:1 E5:1 | E5:1 D5:1 D5:1.5 G4:.5 |"
           " C5:1.5 D5:.5 E5:1 G5:1 | A5:1.5 G5:.5 F5:1 A5:1 | F5:1.5 E5:.5 D5:1 B4:1 | C5:3 G4:1 |")
VERSE_2_CHORDS = "C:4 | G/B:4 | Am7:4 | Fmaj7:2 G:2 | C/E:4 | F:4 | Dm7:2 G:2 | C:2 C7:2 |"
VERSE_2 = ("C5:1.5 D5:.5 E5:1.5 G5:.5 | G5:1 F5:.5 E5:.5 D5:1 B4:1 | C5:1.5 B4:.5 A4:1 E5:1 |"
           " E5:1 D5:1 D5:1 r:.5 G4:.5 | C5:1.5 D5:.5 E5:1 G5:1 | C6:1.5 B5:.5 A5:1 F5:1 |"
           " F5:1.5 E5:.5 D5:1 B4:1 | C5:2 E5:1 G5:1 |")

CHORUS_CHORDS = "F:4 | G:4 | Em7:4 | Am7:4 | F:4 | G:4 | Em7:2 Am7:2 | Dm7:2 G:2 |"
CHORUS = ("A5:1.5 G5:.5 A5:1 C6:1 | B5:1.5 A5:.5 G5:2 | G5:1.5 A5:.5 B5:1 G5:1 | A5:2 E5:2 |"
          " A5:1.5 G5:.5 A5:1 C6:1 | D6:1.5 C6:.5 B5:1 G5:1 | G5:1 B5:1 C6:1 E6:1 | D6:2 B5:1 G5:1 |")
CHORUS_TO_D_CHORDS = "F:4 | G:4 | Em7:4 | Am7:4 | F:4 | G:4 | Em7:2 Am7:2 | Em7:2 A7:2 |"
CHORUS_TO_D = CHORUS.replace("D6:2 B5:1 G5:1 |", "D6:2 C#6:1 A5:1 |")
CHORUS_IN_D_CHORDS = "G:4 | A:4 | F#m7:4 | Bm7:4 | G:4 | A:4 | F#m7:2 Bm7:2 | Em7:2 A:2 |"

BRIDGE_CHORDS = "Am:4 | F:4 | C:4 | G:4 | Am:4 | F:4 | Dm7:4 | Gsus4:2 G:2 |"
BRIDGE = "E5:4 | F5:2 A5:2 | G5:4 | D5:4 | E5:2 C5:2 | A4:2 C5:2 | D5:2 F5:2 | D5:2 B4:2 |"

OUTRO_CHORDS = "D:4 | A/C#:4 | Bm7:4 | Gmaj7:2 A:2 |"


def Compose():
    s = Score("bg1", "Inspiring Piano", Key("C"), beatsPerBar=4, pickupBeats=1, seed=11)
    flowing = FlowingEighths()
    quarters = OpenQuarters()
    drive = DrivingChords(low=55, high=71)
    octaves = OctaveBass()
    held = HeldChords(low=55, high=72)
    half = HalfBass()
    twinkle = Twinkle(highLow=84)

    s.Pickup("G5:1", level=46)
    intro = s.Section("intro", 4, "calm", (44, 52), INTRO_CHORDS)
    intro.Melody(INTRO, gain=-4)
    intro.Texture(quarters).Pedal("chord")

    verse = s.Section("verse", 8, "medium", (56, 64), VERSE_CHORDS)
    verse.Melody(VERSE_1)
    verse.Texture(flowing).Pedal("chord")

    verse2 = s.Section("verse", 8, "medium", (60, 68), VERSE_2_CHORDS)
    line = verse2.Melody(VERSE_2, embellish=2)
    Place(verse2, Under(line, verse2, minBeats=1.0), "counter", gain=-4)
    verse2.Texture(flowing).Pedal("chord")

    chorus = s.Section("chorus", 8, "busy", (70, 78), CHORUS_CHORDS)
    chorus.Melody(CHORUS)
    chorus.Texture([octaves, drive]).Pedal("chord")

    bridge = s.Section("bridge", 8, "calm", (46, 52), BRIDGE_CHORDS)
    bridge.Melody(BRIDGE, gain=-2)
    bridge.Texture([half, held], gain=-4).Texture(twinkle, gain=-6, fromBar=4).Pedal("chord")

    verse3 = s.Section("verse", 8, "medium", (64, 72), VERSE_2_CHORDS)
    line = verse3.Melody(VERSE_2, shift=12, embellish=3)
    Place(verse3, line, "counter", gain=-2)
    verse3.Texture(flowing).Pedal("chord")

    chorus2 = s.Section("chorus", 8, "busy", (74, 82), CHORUS_TO_D_CHORDS)
    line = chorus2.Melody(CHORUS_TO_D)
    Place(chorus2, Shift(line, -12), "counter", gain=2)
    chorus2.Texture([octaves, drive]).Pedal("chord")

    chorus3 = s.Section("chorus", 8, "busy", (80, 88), CHORUS_IN_D_CHORDS)
    line = chorus3.Melody(CHORUS, shift=2)
    Place(chorus3, Shift(line, -12), "counter", gain=3)
    chorus3.Texture([octaves, drive], gain=2).Pedal("chord")

    outro = s.Section("outro", 4, "calm", (60, 44), OUTRO_CHORDS)
    outro.Melody(INTRO, shift=2, gain=-2)
    outro.Texture(quarters).Pedal("chord")

    s.Ending(62, ["D2", "A2", "F#3", "D4", "F#4", "A4", "D5"], ringBars=2)
    return s


def Slice(score):
    """The first chorus: it ends on the dominant, which leads straight back into its own start."""
    return [sec for sec in score.sections if sec.name == "chorus"][0]
