"""Litte Sunshine: A major, a bouncing stride left hand and a skipping, staccato tune: an arctic summer."""

from ..Melody import Place, Shift, Under
from ..Patterns import FlowingEighths, HalfBass, HeldChords, OctaveBass, Steps, Stride
from ..Score import Score
from ..Texture import Pattern
from ..Theory import Key

INTRO_CHORDS = "A:4 | F#m:4 | Bm7:4 | E7:4 |"
INTRO = "E6:.5^ C#6:.5^ A5:1 E6:.5^ C#6:.5^ A5:1 | F#6:.5^ C#6:.5^ A5:1 F#6:.5^ C#6:.5^ A5:1 |" \
        " F#6:.5^ D6:.5^ B5:1 A5:1 F#5:1 | G#5:1 B5:1 D6:1 E5:1 |"

A_CHORDS = "A:4 | F#m:4 | Bm7:4 | E7:4 | A:4 | F#m:4 | Bm7:2 E7:2 | A:4 |"
A_LINE = ("A5:.5^ C#6:.5^ E6:1 C#6:.5^ A5:.5^ B5:1 | C#6:1.5 A5:.5 F#5:2 | D6:.5^ C#6:.5^ B5:1 A5:1 F#5:1 |"
          " G#5:2 r:1 E5:1 | A5:.5^ C#6:.5^ E6:1 F#6:.5^ E6:.5^ C#6:1 | E6:1.5 C#6:.5 A5:2 |"
          " D6:1 B5:1 G#5:1 B5:1 | A5:3 E5:1 |")
A_TO_B = A_LINE.replace("A5:3 E5:1 |", "A5:2 r:2 |")

B_CHORDS = "D:4 | A/C#:4 | Bm7:4 | E7:4 | D:4 | C#m7:4 | Bm7:4 | E7sus4:2 E7:2 |"
B_LINE = ("A5:1 D6:1 F#6:1.5 E6:.5 | E6:2 C#6:2 | D6:1.5 C#6:.5 B5:1 A5:1 | B5:3 r:1 |"
          " A5:1 D6:1 F#6:1.5 E6:.5 | E6:2 B5:2 | D6:1.5 C#6:.5 B5:1 D6:1 | E6:2 D6:1 B5:1 |")

SHADE_CHORDS = "D:4 | A/C#:4 | Bm7:4 | E7sus4:2 E7:2 |"
SHADE = "F#5:4 | E5:4 | D5:2 F#5:2 | E5:2 G#5:1 E5:1 |"

TAG_CHORDS = "D:4 | E7:4 | F#m:2 D:2 | E7sus4:2 E7:2 |"
TAG = "F#6:1.5 E6:.5 D6:1 A5:1 | G#5:1 B5:1 E6:1 D6:1 | C#6:1.5 B5:.5 A5:1 F#5:1 | E5:2 G#5:1 B5:1 |"


def Compose():
    s = Score("bg8", "Litte Sunshine", Key("A"), beatsPerBar=4, pickupBeats=1, seed=88)
    stride = Stride(bassLow=33, low=56, high=69)
    push = Pattern(Steps("1:c:.4:0 2.5:c:.4:-4 3:c:.4:-1"), "chord", 4, chordLow=56, chordHigh=69, voices=3,
                   staccato=True)
    strideBass = stride[0]
    octaves = OctaveBass(bassLow=33)
    flowing = FlowingEighths(bassLow=33)
    half = HalfBass(bassLow=33)
    held = HeldChords(low=52, high=66)

    s.Pickup("E5:1", level=54)
    intro = s.Section("intro", 4, "medium", (52, 60), INTRO_CHORDS)
    intro.Melody(INTRO, gain=-4)
    intro.Texture(stride, gain=-2).Pedal("none")

    a = s.Section("tune", 8, "medium", (58, 66), A_CHORDS)
    a.Melody(A_LINE)
    a.Texture(stride).Pedal("none")

    a2 = s.Section("tune", 8, "medium", (62, 68), A_CHORDS)
    line = a2.Melody(A_TO_B)
    Place(a2, Under(line, a2, minBeats=1.0), "counter", gain=-6)
    a2.Texture([strideBass, push]).Pedal("none")

    b = s.Section("sunlit", 8, "busy", (66, 74), B_CHORDS)
    line = b.Melody(B_LINE)
    Place(b, Under(line, b, degrees=(2, 5), minBeats=1.0), "counter", gain=-4)
    b.Texture([octaves, push]).Pedal("chord")

    shade = s.Section("shade", 4, "calm", (52, 48), SHADE_CHORDS)
    shade.Melody(SHADE, gain=-4)
    shade.Texture([half, held], gain=-4).Pedal("chord")

    a3 = s.Section("tune", 8, "medium", (60, 68), A_CHORDS)
    line = a3.Melody(A_TO_B, embellish=2)
    Place(a3, Shift(line, -12), "counter", gain=-4)
    a3.Texture(stride).Pedal("none")

    b2 = s.Section("sunlit", 8, "busy", (70, 76), B_CHORDS)
    line = b2.Melody(B_LINE)
    Place(b2, Shift(line, -12), "counter", gain=0)
    b2.Texture([octaves, push], gain=2).Pedal("chord")

    a4 = s.Section("tune", 8, "busy", (70, 74), A_CHORDS)
    line = a4.Melody(A_LINE)
    Place(a4, Shift(line, -12), "counter", gain=-2)
    a4.Texture([strideBass, push], gain=2).Pedal("none")

    b3 = s.Section("sunlit", 8, "busy", (72, 78), B_CHORDS)
    line = b3.Melody(B_LINE)
    Place(b3, Shift(line, -12), "counter", gain=2)
    b3.Texture([flowing, push], gain=0).Pedal("chord")

    tag = s.Section("tag", 4, "medium", (66, 56), TAG_CHORDS)
    tag.Melody(TAG, gain=-2)
    tag.Texture(stride).Pedal("none")

    s.Ending(64, ["A2", "E3", "C#4", "E4", "A4", "C#5", "A5"], ringBars=2)
    return s


def Slice(score):
    """The skipping tune: it ends with the pickup that starts it."""
    return score.sections[1]
