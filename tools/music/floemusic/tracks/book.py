"""Stamp-book and roles music: a music-box waltz in F, celesta over a soft piano; a 16-bar loop (19.2 s)."""

from ..Melody import Place, Shift
from ..Patterns import Waltz
from ..Score import Score
from ..Theory import Key

CELESTA = 8
BELL_CHANNEL = 2

CHORDS = ("F:3 | C/E:3 | Dm:3 | Bb:3 | F/A:3 | Gm7:3 | C7sus4:3 | C7:3 |"
          " F:3 | Am:3 | Dm:3 | Bb:3 | Gm7:3 | C7:3 | F:3 | C7:3 |")
LINE = ("C6:2 A5:1 | G5:2 E5:1 | F5:1.5 E5:.5 D5:1 | F5:3 | A5:2 C6:1 | Bb5:2 G5:1 | F5:1 G5:1 C6:1 |"
        " Bb5:2 G5:1 | A5:1 C6:1 F6:1 | E6:2 C6:1 | D6:2 A5:1 | Bb5:2 F5:1 | G5:1.5 A5:.5 Bb5:1 |"
        " C6:2 Bb5:1 | A5:3 | E5:1 G5:1 Bb5:1 |")


def Compose():
    s = Score("book_music", "Stamp book", Key("F"), beatsPerBar=3, pickupBeats=0, seed=202)
    s.programs[BELL_CHANNEL] = CELESTA
    waltz = Waltz(bassLow=41, low=57, high=70)

    tune = s.Section("music box", 16, "calm", (56, 60), CHORDS, phraseBars=8)
    line = tune.Melody(LINE, part="bell", channel=BELL_CHANNEL)
    Place(tune, Shift(line, -12), "counter", gain=-6)
    tune.Texture(waltz, gain=-6).Pedal("chord")

    s.SetLoop(tune.end)
    return s
