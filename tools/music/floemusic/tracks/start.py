"""Start-screen music: E flat major, wide and slow above a quiet pulse; a 24-bar loop (38.4 s)."""

from ..Patterns import FlowingEighths, HeldChords, OpenQuarters, Twinkle, WholeBass
from ..Score import Score
from ..Theory import Key

A_CHORDS = "Ebmaj7:4 | Bb/D:4 | Cm7:4 | Abmaj7:4 | Ebmaj7/G:4 | Abmaj7:4 | Fm7:4 | Bb7sus4:2 Bb7:2 |"
A_LINE = "G5:3 Bb5:1 | F5:4 | Eb5:2 G5:2 | C6:4 | Bb5:3 G5:1 | Ab5:2 C6:2 | Ab5:2 F5:2 | F5:2 D5:2 |"
A2_LINE = ("G5:3 Bb5:1 | D6:2 F5:2 | Eb6:2 C6:1 G5:1 | C6:3 Eb5:1 | G5:1.5 F5:.5 Eb5:1 G5:1 |"
           " C6:2 Eb6:2 | Ab5:2 C6:1 Ab5:1 | Bb5:2 Ab5:1 F5:1 |")
B_CHORDS = "Abmaj7:4 | Bb/Ab:4 | Gm7:4 | Cm7:4 | Fm7:4 | Gm7:4 | Abmaj7:4 | Bb7sus4:2 Bb7:2 |"
B_LINE = "Eb6:2 C6:2 | D6:2 Bb5:2 | Bb5:2 G5:2 | G5:2 Eb5:2 | Ab5:2 C6:2 | Bb5:2 D6:2 | C6:2 Eb6:1 C6:1 | Bb5:2 F5:1 D5:1 |"


def Compose():
    s = Score("start_music", "Start screen", Key("Eb"), beatsPerBar=4, pickupBeats=0, seed=101)
    whole = WholeBass(bassLow=36)
    held = HeldChords(low=53, high=68, voices=4, roll=0.06)
    twinkle = Twinkle(highLow=82)
    quarters = OpenQuarters(bassLow=36)
    flowing = FlowingEighths(bassLow=36)

    a = s.Section("theme", 8, "calm", (48, 54), A_CHORDS)
    a.Melody(A_LINE, gain=-2)
    a.Texture([whole, held], gain=-4).Texture(twinkle, gain=-4).Pedal("chord")

    a2 = s.Section("theme", 8, "calm", (52, 58), A_CHORDS)
    a2.Melody(A2_LINE)
    a2.Texture(quarters).Texture(twinkle, gain=-6).Pedal("chord")

    b = s.Section("wide", 8, "medium", (56, 50), B_CHORDS)
    b.Melody(B_LINE)
    b.Texture(flowing, gain=-2).Pedal("chord")

    s.SetLoop(b.end)
    return s
