"""Elegant Redemption: a waltz in E minor stepping carefully, as on thin ice, and redeemed in E major."""

from ..Melody import Place, Shift, Under
from ..Patterns import HeldChords, Steps, Twinkle, Waltz, WaltzFlowing
from ..Score import Score
from ..Texture import Pattern
from ..Theory import Key

INTRO_CHORDS = "Em:3 | Em:3 | Am:3 | Am:3 | C:3 | C:3 | B7sus4:3 | B7:3 |"
INTRO = "G5:3 | E5:3 | E5:3 | C5:3 | E5:3 | G5:3 | F#5:3 | D#5:2 B4:1 |"

A_CHORDS = ("Em:3 | Em:3 | Am:3 | Am:3 | D7:3 | D7:3 | G:3 | B7:3 |"
            " C:3 | C:3 | Am:3 | Am:3 | Em/B:3 | B7:3 | Em:3 | Em:3 |")
A_LINE = ("G5:2 F#5:1 | E5:1.5 D#5:.5 E5:1 | C6:2 B5:1 | A5:2 E5:1 | F#5:2 E5:1 | D5:2 C5:1 |"
          " B4:1 D5:1 G5:1 | F#5:2 B4:1 | E5:1.5 F#5:.5 G5:1 | C6:2 B5:1 | A5:2 E5:1 | C5:1 E5:1 A5:1 |"
          " G5:2 E5:1 | F#5:1 A5:1 D#5:1 | E5:3 | r:1 B4:1 E5:1 |")
A_TO_MAJOR_CHORDS = A_CHORDS.rsplit("Em:3 |", 1)[0] + "D7:3 |"
A_TO_MAJOR = A_LINE.replace("E5:3 | r:1 B4:1 E5:1 |", "E5:3 | r:1 D5:1 F#5:1 |")
A_TO_CODA_CHORDS = A_CHORDS.rsplit("Em:3 |", 1)[0] + "B7:3 |"
A_TO_CODA = A_LINE.replace("E5:3 | r:1 B4:1 E5:1 |", "E5:3 | r:1 B4:1 D#5:1 |")

B_CHORDS = ("G:3 | G:3 | D/F#:3 | D/F#:3 | Em:3 | Em:3 | C:3 | D7:3 |"
            " G:3 | G/B:3 | C:3 | A7:3 | G/D:3 | D7:3 | G:3 | B7:3 |")
B_LINE = ("G5:2 B5:1 | D6:2 B5:1 | A5:2 F#5:1 | D5:3 | E5:1.5 F#5:.5 G5:1 | B5:2 G5:1 | C6:2 G5:1 |"
          " F#5:2 A5:1 | B5:2 D6:1 | D6:2 B5:1 | E6:2 C6:1 | C#6:2 A5:1 | B5:2 G5:1 | A5:1 F#5:1 C6:1 |"
          " G5:3 | F#5:2 B4:1 |")

ICE_CHORDS = "Cmaj7:3 | Cmaj7:3 | Bm7:3 | Bm7:3 | Am7:3 | Am7:3 | B7sus4:3 | B7:3 |"
ICE = "G5:3 | E5:3 | F#5:3 | D5:3 | E5:3 | C5:3 | E5:3 | D#5:2 B4:1 |"

CODA_CHORDS = ("E:3 | E:3 | A:3 | A:3 | B7:3 | B7:3 | E/G#:3 | B7:3 |"
               " A:3 | A:3 | F#m7:3 | F#m7:3 | E/B:3 | B7:3 | E:3 | E:3 |")
CODA = ("G#5:2 F#5:1 | E5:1.5 D#5:.5 E5:1 | C#6:2 B5:1 | A5:2 E5:1 | F#5:2 D#5:1 | A5:2 F#5:1 |"
        " G#5:1 B5:1 E6:1 | D#6:2 B5:1 | C#6:2 A5:1 | E6:2 C#6:1 | A5:2 F#5:1 | C#6:1 A5:1 F#5:1 |"
        " G#5:2 E5:1 | F#5:1 A5:1 D#5:1 | E5:3 | r:1 B4:1 E5:1 |")

OUTRO_CHORDS = "Emaj7:3 | Amaj7:3 | E/G#:3 | F#m7:3 | E/B:3 | B7:3 | E:3 | E:3 |"
OUTRO = "G#5:3 | C#6:2 B5:1 | B5:3 | A5:3 | G#5:3 | F#5:2 D#5:1 | E5:3 | ~:1 r:2 |"


def Compose():
    s = Score("bg7", "Elegant Redemption", Key("E", "harmonic"), beatsPerBar=3, pickupBeats=2, seed=77)
    waltz = Waltz(bassLow=36, low=55, high=69)
    rolling = WaltzFlowing(bassLow=36)
    lift = Pattern(Steps("1:c:.9:-2 2:c:.9:-4"), "chord", 3, chordLow=60, chordHigh=74, voices=3)
    held = HeldChords(low=52, high=67, voices=4, roll=0.05)
    bell = Twinkle(highLow=84)
    bell.cycle = 6
    bell.steps = Steps("0:h2:1.5:0 3:h3:1.5:-2")

    s.Pickup("B4:1 E5:1", level=46)
    intro = s.Section("intro", 8, "calm", (44, 52), INTRO_CHORDS, phraseBars=8)
    intro.Melody(INTRO, gain=-4)
    intro.Texture(waltz, gain=-2).Pedal("chord")

    a = s.Section("waltz", 16, "medium", (54, 62), A_CHORDS, phraseBars=8)
    a.Melody(A_LINE)
    a.Texture(waltz).Pedal("chord")

    a2 = s.Section("waltz", 16, "medium", (58, 64), A_TO_MAJOR_CHORDS, phraseBars=8)
    line = a2.Melody(A_TO_MAJOR, embellish=2)
    Place(a2, Under(line, a2, minBeats=1.0), "counter", gain=-5)
    a2.Texture(waltz).Pedal("chord")

    b = s.Section("in G", 16, "medium", (60, 68), B_CHORDS, phraseBars=8)
    b.Melody(B_LINE)
    b.Texture(rolling).Texture(lift, gain=-4).Pedal("chord")

    ice = s.Section("thin ice", 8, "calm", (46, 50), ICE_CHORDS, phraseBars=8)
    ice.Melody(ICE, gain=-4)
    ice.Texture(held, gain=-4).Texture(bell, gain=-6).Pedal("chord")

    a3 = s.Section("waltz", 16, "busy", (66, 74), A_TO_CODA_CHORDS, phraseBars=8)
    line = a3.Melody(A_TO_CODA)
    Place(a3, Shift(line, -12), "counter", gain=-2)
    a3.Texture(rolling).Texture(lift, gain=-2).Pedal("chord")

    s.key = Key("E")  # the second voice of the coda moves in the major key
    coda = s.Section("redemption", 16, "busy", (70, 76), CODA_CHORDS, phraseBars=8)
    line = coda.Melody(CODA)
    Place(coda, Under(line, coda, degrees=(2, 5), minBeats=1.0), "counter", gain=-3)
    coda.Texture(rolling).Texture(lift, gain=-2).Pedal("chord")

    outro = s.Section("outro", 8, "calm", (58, 44), OUTRO_CHORDS, phraseBars=8)
    outro.Melody(OUTRO, gain=-2)
    outro.Texture(waltz, gain=-2).Pedal("chord")

    s.Ending(56, ["E2", "B2", "G#3", "E4", "G#4", "B4", "E5"], ringBars=3)
    return s


def Slice(score):
    """The first waltz: sixteen bars in E minor whose last bar is the pickup into its first."""
    return score.sections[1]
