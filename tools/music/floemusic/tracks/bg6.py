"""Relaxed Piano III: an arctic folk air in A minor; pentatonic tune over open fifths, no leading tone."""

from ..Melody import Place, Shift, Under
from ..Patterns import FlowingEighths, OpenQuarters, Steps, Twinkle
from ..Score import Score
from ..Texture import Pattern
from ..Theory import Key

INTRO_CHORDS = "Am:4 | Em:4 | Fmaj7:4 | Esus4:2 Em:2 |"
INTRO = "E6:2 D6:1 C6:1 | B5:2 G5:2 | A5:2 E5:1 C5:1 | A5:2 G5:1 E5:1 |"

A_CHORDS = "Am:4 | Em:4 | Fmaj7:4 | C:4 | Am:4 | Em:4 | Dm7:4 | Esus4:2 Em:2 |"
A_LINE = ("A5:2 G5:1 E5:1 | G5:2 E5:1 D5:1 | C5:2 E5:1 A5:1 | G5:3 E5:1 |"
          " A5:1.5 C6:.5 A5:1 G5:1 | E5:1.5 D5:.5 E5:1 G5:1 | A5:2 C6:1 A5:1 | A5:2 G5:1 E5:1 |")
A2_CHORDS = "Am:4 | Em:4 | Fmaj7:4 | C:4 | Am:4 | Em:4 | Dm7:4 | Em:2 Am:2 |"
A2_LINE = ("A5:2 G5:1 E5:1 | G5:2 E5:1 D5:1 | C5:2 E5:1 A5:1 | G5:3 E5:1 |"
           " A5:1.5 C6:.5 A5:1 G5:1 | E5:1.5 D5:.5 E5:1 G5:1 | A5:2 C6:1 A5:1 | G5:2 A5:2 |")

B_CHORDS = "F:4 | C:4 | G:4 | Am:4 | F:4 | C/E:4 | Dm7:4 | Esus4:2 Em:2 |"
B_LINE = ("C6:2 A5:2 | G5:2 E5:1 G5:1 | D6:2 G5:2 | E6:2 C6:1 A5:1 |"
          " C6:1.5 D6:.5 C6:1 A5:1 | G5:2 E5:2 | D5:1.5 E5:.5 A5:2 | B5:2 G5:1 E5:1 |")

STILL_CHORDS = "Am:4 | Am:4 | Fmaj7:4 | Fmaj7:4 | C:4 | C:4 | Em:4 | Em:4 |"
STILL = "E6:4 | C6:2 A5:2 | C6:4 | A5:4 | G5:4 | E5:4 | G5:4 | E5:4 |"

OUTRO_CHORDS = "Am:4 | Em:4 | Fmaj7:4 | Esus4:2 Em:2 |"
OUTRO = "A5:2 G5:1 E5:1 | G5:2 E5:1 D5:1 | C5:2 E5:2 | A4:2 G4:1 E4:1 |"


def Fifths(bassLow):
    """An open fifth held under the bar, like a drone."""
    return Pattern(Steps("0:l0:H:4 0:l1:H:0"), "bass", 4, bassLow=bassLow)


def Compose():
    s = Score("bg6", "Relaxed Piano Ⅲ", Key("A", "minor"), beatsPerBar=4, pickupBeats=1, seed=66)
    fifths = Fifths(bassLow=33)
    quarters = OpenQuarters(bassLow=33)
    flowing = FlowingEighths(bassLow=33)
    twinkle = Twinkle(highLow=84)

    s.Pickup("E5:1", level=44)
    intro = s.Section("intro", 4, "calm", (44, 50), INTRO_CHORDS)
    intro.Melody(INTRO, gain=-4)
    intro.Texture(fifths).Pedal("chord")

    a = s.Section("air", 8, "calm", (52, 58), A_CHORDS)
    a.Melody(A_LINE)
    a.Texture(quarters).Pedal("chord")

    a2 = s.Section("air", 8, "medium", (56, 62), A2_CHORDS)
    line = a2.Melody(A2_LINE)
    Place(a2, Under(line, a2, minBeats=1.0), "counter", gain=-5)
    a2.Texture(quarters).Pedal("chord")

    b = s.Section("open sea", 8, "medium", (60, 68), B_CHORDS)
    b.Melody(B_LINE)
    b.Texture(flowing).Pedal("chord")

    still = s.Section("still", 8, "calm", (46, 50), STILL_CHORDS)
    still.Melody(STILL, gain=-4)
    still.Texture(fifths, gain=-2).Texture(twinkle, gain=-6).Pedal("bar")

    a3 = s.Section("air", 8, "medium", (58, 66), A2_CHORDS)
    line = a3.Melody(A2_LINE, shift=12, embellish=2)
    Place(a3, Shift(line, -12), "counter", gain=-2)
    a3.Texture(flowing).Pedal("chord")

    b2 = s.Section("open sea", 8, "busy", (66, 74), B_CHORDS)
    line = b2.Melody(B_LINE)
    Place(b2, Shift(line, -12), "counter", gain=0)
    b2.Texture(flowing, gain=2).Pedal("chord")

    a4 = s.Section("air", 8, "calm", (58, 50), A2_CHORDS)
    a4.Melody(A2_LINE, gain=-2)
    a4.Texture(quarters).Pedal("chord")

    outro = s.Section("outro", 4, "calm", (50, 42), OUTRO_CHORDS)
    outro.Melody(OUTRO, gain=-2)
    outro.Texture(fifths).Pedal("chord")

    s.Ending(54, ["A2", "E3", "A3", "C4", "E4", "A4"], ringBars=2)
    return s


def Slice(score):
    """The 'open sea' passage: its suspended close folds back onto its first chord."""
    return [sec for sec in score.sections if sec.name == "open sea"][0]
