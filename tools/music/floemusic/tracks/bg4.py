"""Relax Piano II: a starry sky in D flat; major sevenths, the bright raised fourth, twinkling high notes."""

from ..Melody import Place, Shift, Under
from ..Patterns import FlowingEighths, HeldChords, OpenQuarters, QuarterChords, Twinkle, WholeBass
from ..Score import Score
from ..Theory import Key

# Written in D major, sounding a semitone lower.
INTRO_CHORDS = "Dmaj7:4 | E/D:4 | Dmaj7:4 | E/D:4 | Bm7:4 | Gmaj7:4 | Em7:4 | A7sus4:2 A7:2 |"
INTRO = "r:4 | r:4 | r:4 | r:4 | F#6:4 | D6:4 | B5:4 | A5:2 G5:1 E5:1 |"

A_CHORDS = "Dmaj7:4 | E/D:4 | F#m7:4 | Bm7:4 | Gmaj7:4 | F#m7:4 | Em7:4 | A7sus4:2 A7:2 |"
A_LINE = "F#5:3 A5:1 | G#5:2 B5:2 | A5:3 E5:1 | F#5:4 | B5:3 A5:1 | A5:2 C#6:2 | B5:2 G5:2 | A5:2 G5:1 E5:1 |"
A2_CHORDS = "Dmaj7:4 | E/D:4 | F#m7:4 | Bm7:4 | Gmaj7:4 | F#m7:2 Bm7:2 | Em7:2 A7:2 | D:4 |"
A2_LINE = ("F#5:2 A5:1 D6:1 | B5:2 G#5:1 E5:1 | A5:2 C#6:1 A5:1 | F#5:3 A4:1 |"
           " B5:1.5 A5:.5 G5:1 B5:1 | A5:2 F#5:2 | G5:2 E5:1 C#5:1 | D5:2 F#5:1 A5:1 |")

B_CHORDS = "Bm:4 | G:4 | D/F#:4 | A:4 | Bm:4 | Gmaj7:4 | Em7:4 | A7sus4:2 A7:2 |"
B_LINE = ("D6:1.5 C#6:.5 B5:2 | B5:1.5 A5:.5 G5:2 | A5:1.5 G5:.5 F#5:1 A5:1 | E5:4 |"
          " F#5:1 B5:1 D6:1 F#6:1 | F#6:2 D6:2 | E6:1.5 D6:.5 B5:2 | A5:2 G5:1 E5:1 |")

NIGHT_CHORDS = "Gmaj7:4 | Dmaj7:4 | Gmaj7:4 | E/D:4 | Gmaj7:4 | Dmaj7/F#:4 | Em7:4 | A7sus4:4 |"
NIGHT = "B5:4 | A5:4 | D6:4 | B5:4 | B5:2 D6:2 | A5:4 | G5:2 B5:2 | A5:4 |"

OUTRO_CHORDS = "Dmaj7:4 | E/D:4 | Gmaj7:4 | A7sus4:4 |"
OUTRO = "F#5:3 A5:1 | G#5:2 B5:2 | B5:2 D6:2 | A5:4 |"


def Compose():
    s = Score("bg4", "Relax Piano Ⅱ", Key("Db"), beatsPerBar=4, pickupBeats=1, seed=44, transpose=-1)
    whole = WholeBass(bassLow=36)
    held = HeldChords(low=52, high=67, voices=4, roll=0.06)
    twinkle = Twinkle(highLow=81)
    quarters = OpenQuarters(bassLow=36)
    flowing = FlowingEighths(bassLow=36)
    pulse = QuarterChords(low=55, high=69)

    s.Pickup("A5:1", level=40)
    intro = s.Section("intro", 8, "calm", (42, 50), INTRO_CHORDS)
    intro.Melody(INTRO, gain=-4)
    intro.Texture([whole, twinkle], gain=2).Pedal("chord")

    a = s.Section("theme", 8, "calm", (50, 56), A_CHORDS)
    a.Melody(A_LINE)
    a.Texture([whole, held], gain=-2).Texture(twinkle, gain=-2).Pedal("chord")

    a2 = s.Section("theme", 8, "medium", (54, 60), A2_CHORDS)
    line = a2.Melody(A2_LINE)
    Place(a2, Under(line, a2, minBeats=1.5), "counter", gain=-6)
    a2.Texture(quarters).Texture(twinkle, gain=-4).Pedal("chord")

    b = s.Section("constellation", 8, "medium", (58, 66), B_CHORDS)
    b.Melody(B_LINE)
    b.Texture(flowing).Pedal("chord")

    night = s.Section("night", 8, "calm", (46, 50), NIGHT_CHORDS)
    night.Melody(NIGHT, gain=-4)
    night.Texture([whole, held], gain=-4).Texture(twinkle).Pedal("chord")

    a3 = s.Section("theme", 8, "medium", (56, 64), A2_CHORDS)
    line = a3.Melody(A2_LINE, embellish=2)
    Place(a3, Under(line, a3, minBeats=1.0), "counter", gain=-4)
    a3.Texture(flowing).Texture(twinkle, gain=-6).Pedal("chord")

    b2 = s.Section("constellation", 8, "busy", (64, 72), B_CHORDS)
    line = b2.Melody(B_LINE)
    Place(b2, Shift(line, -12), "counter", gain=-2)
    b2.Texture([flowing, pulse], gain=-2).Pedal("chord")

    a4 = s.Section("theme", 8, "calm", (56, 48), A_CHORDS)
    a4.Melody(A_LINE, gain=-2)
    a4.Texture([whole, held], gain=-2).Texture(twinkle).Pedal("chord")

    outro = s.Section("outro", 4, "calm", (48, 40), OUTRO_CHORDS)
    outro.Melody(OUTRO, gain=-2)
    outro.Texture([whole, twinkle]).Pedal("chord")

    s.Ending(52, ["D2", "A2", "F#3", "C#4", "E4", "A4", "F#5"], ringBars=2)
    return s


def Slice(score):
    """The calm first theme: its closing dominant leads back to its opening chord."""
    return score.sections[1]
