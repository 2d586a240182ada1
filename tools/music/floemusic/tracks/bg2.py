"""Relax Piano I: F major, unhurried; a clear quarter-note pulse for learning (the tutorial plays it)."""

from ..Melody import Place, Shift, Under
from ..Patterns import FlowingEighths, HeldChords, OpenQuarters, QuarterChords, Twinkle, WholeBass
from ..Score import Score
from ..Theory import Key

INTRO_CHORDS = "Fmaj7:4 | C/E:4 | Dm7:4 | C7sus4:2 C7:2 |"
INTRO = "C6:4 | G5:4 | A5:4 | G5:2 E5:1 C5:1 |"

A_CHORDS = "Fmaj7:4 | C/E:4 | Dm7:4 | Bbmaj7:4 | Gm7:4 | C7sus4:2 C7:2 | Fmaj7:2 F/A:2 | Bb:2 C7sus4:2 |"
A_LINE = ("A5:2 G5:1 F5:1 | G5:2 E5:1 C5:1 | F5:2 E5:1 D5:1 | D5:3 C5:1 |"
          " Bb5:2 A5:1 G5:1 | F5:2 E5:2 | A5:1.5 G5:.5 F5:1 C5:1 | D5:2 C5:2 |")
A2_CHORDS = "Fmaj7:4 | C/E:4 | Dm7:4 | Bbmaj7:4 | Gm7:4 | C7sus4:2 C7:2 | Fmaj7:2 F/A:2 | Gm7:2 C7:2 |"
A2_LINE = ("A5:2 G5:1 F5:1 | G5:2 E5:1 C5:1 | F5:1.5 G5:.5 A5:1 D5:1 | D5:3 C5:1 |"
           " Bb5:1.5 C6:.5 D6:1 Bb5:1 | G5:2 E5:1 G5:1 | A5:1.5 G5:.5 F5:1 A5:1 | G5:2 E5:1 C5:1 |")

B_CHORDS = "Dm:4 | Bb:4 | F:4 | C:4 | Dm:4 | Bb:4 | Gm7:2 Am7:2 | Bbmaj7:2 C7:2 |"
B_LINE = ("F5:1 A5:1 D6:2 | D6:1.5 C6:.5 Bb5:1 F5:1 | A5:1 C6:1 C6:1.5 A5:.5 | G5:2 E5:1 G5:1 |"
          " F5:1 A5:1 D6:2 | D6:1.5 C6:.5 Bb5:1 D6:1 | Bb5:2 C6:2 | D6:1.5 C6:.5 Bb5:1 G5:1 |")

CALM_CHORDS = "Bbmaj7:4 | Am7:4 | Gm7:4 | Fmaj7:4 | Bbmaj7:4 | Am7:4 | Gm7:4 | C7sus4:4 |"
CALM_LINE = "F5:4 | E5:4 | D5:4 | C5:4 | D5:2 F5:2 | E5:2 C5:2 | D5:2 Bb4:2 | C5:4 |"

OUTRO_CHORDS = "Fmaj7:4 | Bbmaj7:4 | Gm7:2 C7:2 | C7sus4:4 |"
OUTRO_LINE = "C6:2 A5:2 | D6:2 A5:2 | Bb5:2 G5:1 E5:1 | G5:2 F5:1 E5:1 |"


def Compose():
    s = Score("bg2", "Relax Piano Ⅰ", Key("F"), beatsPerBar=4, pickupBeats=1, seed=22)
    quarters = OpenQuarters(bassLow=36)
    flowing = FlowingEighths(bassLow=36)
    held = HeldChords(low=50, high=67)
    pulse = QuarterChords(low=57, high=72)
    whole = WholeBass(bassLow=36)
    twinkle = Twinkle(highLow=84)

    s.Pickup("C5:1", level=44)
    intro = s.Section("intro", 4, "calm", (44, 50), INTRO_CHORDS)
    intro.Melody(INTRO, gain=-6)
    intro.Texture(quarters).Pedal("chord")

    a = s.Section("theme", 8, "calm", (52, 58), A_CHORDS)
    a.Melody(A_LINE)
    a.Texture(quarters).Pedal("chord")

    a2 = s.Section("theme", 8, "medium", (56, 62), A2_CHORDS)
    line = a2.Melody(A2_LINE)
    Place(a2, Under(line, a2, minBeats=1.5), "counter", gain=-6)
    a2.Texture(quarters).Pedal("chord")

    b = s.Section("journey", 8, "medium", (60, 68), B_CHORDS)
    b.Melody(B_LINE)
    b.Texture(flowing).Pedal("chord")

    calm = s.Section("still water", 8, "calm", (46, 50), CALM_CHORDS)
    calm.Melody(CALM_LINE, gain=-4)
    calm.Texture([whole, held], gain=-4).Texture(twinkle, gain=-8).Pedal("chord")

    a3 = s.Section("theme", 8, "medium", (58, 66), A2_CHORDS)
    line = a3.Melody(A2_LINE, embellish=2)
    Place(a3, Under(line, a3, minBeats=1.0), "counter", gain=-3)
    a3.Texture(flowing).Pedal("chord")

    b2 = s.Section("journey", 8, "busy", (66, 74), B_CHORDS)
    line = b2.Melody(B_LINE)
    Place(b2, Shift(line, -12), "counter", gain=0)
    b2.Texture([flowing, pulse], gain=-2).Pedal("chord")

    b3 = s.Section("journey", 8, "busy", (70, 76), B_CHORDS)
    line = b3.Melody(B_LINE)
    Place(b3, Under(line, b3, degrees=(5, 2), minBeats=0.5), "counter", gain=-2)
    b3.Texture([flowing, pulse]).Pedal("chord")

    a4 = s.Section("theme", 8, "calm", (60, 50), A2_CHORDS)
    a4.Melody(A2_LINE, gain=-2)
    a4.Texture(quarters).Pedal("chord")

    outro = s.Section("outro", 4, "calm", (50, 42), OUTRO_CHORDS)
    outro.Melody(OUTRO_LINE, gain=-2)
    outro.Texture(quarters).Pedal("chord")

    s.Ending(56, ["F2", "C3", "A3", "E4", "A4", "C5", "F5"], ringBars=2)
    return s


def Slice(score):
    """The second theme: it ends on its dominant and folds back onto its own first bar."""
    return score.sections[2]
