"""Inspiration: an aurora in B minor; unbroken rolling eighths, long climbing lines, a wide final lift."""

from ..Melody import Place, Shift, Under
from ..Patterns import DrivingChords, FlowingEighths, HeldChords, OctaveBass, Twinkle, WholeBass
from ..Score import Score
from ..Theory import Key

INTRO_CHORDS = "Bm:4 | G:4 | D:4 | A:4 | Bm:4 | G:4 | D:4 | Asus4:2 A:2 |"
INTRO = "r:4 | r:4 | r:4 | r:4 | F#5:4 | D5:4 | A5:4 | E5:2 C#5:2 |"

A_CHORDS = "Bm:4 | G:4 | D:4 | A:4 | Bm:4 | G:4 | D/F#:4 | Asus4:2 A:2 |"
A_LINE = ("D5:1 B5:3 | A5:1.5 G5:.5 D5:2 | F#5:1 A5:1 D6:2 | C#6:2 A5:1 E5:1 |"
          " D5:1 B5:3 | A5:1.5 G5:.5 B5:2 | A5:1.5 F#5:.5 D6:2 | E6:2 C#6:2 |")
A2_CHORDS = "Bm:4 | G:4 | D:4 | A:4 | Bm:4 | G:4 | Em7:2 A:2 | D:4 |"
A2_LINE = A_LINE.replace("A5:1.5 F#5:.5 D6:2 | E6:2 C#6:2 |", "G5:1.5 F#5:.5 E5:1 C#5:1 | D5:2 F#5:1 A5:1 |")

B_CHORDS = "G:4 | A:4 | F#m7:4 | Bm:4 | G:4 | A:4 | Bm:2 A/C#:2 | D:4 |"
B_LINE = ("B5:1.5 A5:.5 B5:1 D6:1 | E6:2 C#6:2 | A5:1.5 B5:.5 C#6:1 E6:1 | F#6:2 D6:2 |"
          " B5:1.5 A5:.5 B5:1 D6:1 | E6:1.5 F#6:.5 E6:1 C#6:1 | D6:2 E6:2 | F#6:3 r:1 |")

BREAK_CHORDS = "Em7:4 | G:4 | Bm:4 | Asus4:2 A:2 |"
BREAK = "B5:4 | D6:4 | F#5:4 | E5:4 |"

C_CHORDS = "Em7:4 | Gmaj7:4 | D/F#:4 | A:4 | Em7:4 | Gmaj7:4 | F#m7:2 Bm:2 | Asus4:2 A:2 |"
C_LINE = "B5:2 G5:2 | F#5:2 D5:2 | A5:2 F#5:2 | E5:4 | B5:2 G5:2 | F#5:2 B5:2 | A5:2 F#5:2 | E5:2 C#5:2 |"

OUTRO_CHORDS = "Bm:4 | G:4 | D:4 | A:4 | Bm:4 | G:4 | Em7:4 | Asus4:2 A:2 |"
OUTRO = ("D5:1 B5:3 | A5:1.5 G5:.5 D5:2 | F#5:1 A5:1 D6:2 | C#6:2 A5:1 E5:1 |"
         " D5:1 B5:3 | A5:1.5 G5:.5 D5:2 | G5:2 E5:2 | E5:2 C#5:2 |")


def Compose():
    s = Score("bg5", "Inspiration", Key("D"), beatsPerBar=4, pickupBeats=1, seed=55)
    flowing = FlowingEighths(bassLow=35)
    octaves = OctaveBass(bassLow=35)
    drive = DrivingChords(low=57, high=72)
    whole = WholeBass(bassLow=35)
    held = HeldChords(low=54, high=69)
    twinkle = Twinkle(highLow=83)

    s.Pickup("F#5:1", level=42)
    intro = s.Section("intro", 8, "calm", (44, 54), INTRO_CHORDS)
    intro.Melody(INTRO, gain=-4)
    intro.Texture(flowing, gain=2).Pedal("chord")

    a = s.Section("theme", 8, "medium", (56, 62), A_CHORDS)
    a.Melody(A_LINE)
    a.Texture(flowing).Pedal("chord")

    a2 = s.Section("theme", 8, "medium", (60, 66), A2_CHORDS)
    line = a2.Melody(A2_LINE, embellish=2)
    Place(a2, Under(line, a2, minBeats=1.0), "counter", gain=-5)
    a2.Texture(flowing).Pedal("chord")

    b = s.Section("lights", 8, "busy", (68, 76), B_CHORDS)
    line = b.Melody(B_LINE)
    Place(b, Shift(line, -12), "counter", gain=-4)
    b.Texture([flowing, drive], gain=-2).Pedal("chord")

    pause = s.Section("break", 4, "calm", (50, 46), BREAK_CHORDS)
    pause.Melody(BREAK, gain=-4)
    pause.Texture([whole, held], gain=-4).Texture(twinkle, gain=-4).Pedal("chord")

    c = s.Section("drift", 8, "medium", (54, 64), C_CHORDS)
    line = c.Melody(C_LINE)
    Place(c, Under(line, c, degrees=(5, 2), minBeats=1.0), "counter", gain=-6)
    c.Texture(flowing).Texture(twinkle, gain=-6).Pedal("chord")

    a3 = s.Section("theme", 8, "busy", (66, 72), A2_CHORDS)
    line = a3.Melody(A2_LINE, shift=12)
    Place(a3, Shift(line, -12), "counter", gain=-2)
    a3.Texture([flowing, drive], gain=-4).Pedal("chord")

    b2 = s.Section("lights", 8, "busy", (72, 80), B_CHORDS)
    line = b2.Melody(B_LINE)
    Place(b2, Shift(line, -12), "counter", gain=0)
    b2.Texture([octaves, drive]).Pedal("chord")

    b3 = s.Section("lights", 8, "busy", (76, 82), B_CHORDS)
    line = b3.Melody(B_LINE)
    Place(b3, Shift(line, -12), "counter", gain=2)
    b3.Texture([octaves, drive, flowing], gain=0).Pedal("chord")

    outro = s.Section("outro", 8, "calm", (60, 44), OUTRO_CHORDS)
    outro.Melody(OUTRO, gain=-2)
    outro.Texture(flowing).Pedal("chord")

    s.Ending(58, ["D2", "A2", "F#3", "D4", "A4", "D5", "F#5"], ringBars=2)
    return s


def Slice(score):
    """The first 'lights' chorus, tonic to tonic; its held last note breathes before the loop returns."""
    return [sec for sec in score.sections if sec.name == "lights"][0]
