"""The piano textures the tracks share; each track picks registers and weights for its own sound."""

from .Texture import Pattern


def Steps(text):
    """'0:l0:H:6 .5:l1:1.5' -> steps; H means held to the end of the chord."""
    steps = []
    for item in text.split():
        parts = item.split(":")
        at, role = float(parts[0]), parts[1]
        length = None if len(parts) < 3 or parts[2] == "H" else float(parts[2])
        accent = float(parts[3]) if len(parts) > 3 else 0.0
        steps.append((at, length, role, accent))
    return steps


def FlowingEighths(bassLow=36, bars=1):
    """Left hand rolling up and down the ladder in eighths: the classic open arpeggio."""
    return Pattern(Steps("0:l0:H:6 .5:l1:1.5 1:l2:1.5 1.5:l3:1.5 2:l4:1.5:3 2.5:l3:1 3:l2:1 3.5:l1:.5"),
                   "arp", 4, bassLow=bassLow)


def OpenQuarters(bassLow=36):
    """Bass, fifth, octave, tenth on the beats: calm and clear."""
    return Pattern(Steps("0:l0:H:6 1:l1:3 2:l2:2:2 3:l3:1"), "arp", 4, bassLow=bassLow)


def HalfBass(bassLow=36):
    """Bass held for two beats, octave on the third: the least there can be."""
    return Pattern(Steps("0:l0:H:4 2:l2:2:1"), "bass", 4, bassLow=bassLow)


def WholeBass(bassLow=36):
    return Pattern(Steps("0:bB:H:4"), "bass", 4, bassLow=bassLow)


def OctaveBass(bassLow=36):
    """Octaves on one and three: weight for the big choruses."""
    return Pattern(Steps("0:bB:2:6 2:bB:2:2"), "bass", 4, bassLow=bassLow)


def DrivingChords(low=55, high=72, voices=3):
    """Right-hand chords in eighths, accented on the beats and on the off-beat push."""
    return Pattern(Steps("0:c:.5:4 .5:c:.5:-6 1:c:.5:0 1.5:c:.5:-4 2:c:.5:3 2.5:c:.5:-6 3:c:.5:0 3.5:c:.5:-2"),
                   "chord", 4, chordLow=low, chordHigh=high, voices=voices, staccato=True)


def QuarterChords(low=55, high=72, voices=3):
    return Pattern(Steps("0:c:1:4 1:c:1 2:c:1:2 3:c:1"), "chord", 4, chordLow=low, chordHigh=high,
                   voices=voices)


def HeldChords(low=55, high=72, voices=4, roll=0.04):
    return Pattern(Steps("0:c:H:2"), "chord", 4, chordLow=low, chordHigh=high, voices=voices, roll=roll)


def PopSyncopation(low=55, high=72, voices=3):
    """Chords on 1, the and of 2, and 4: the push that makes a pop ballad move."""
    return Pattern(Steps("0:c:1.5:4 1.5:c:1.5:2 3:c:1:0"), "chord", 4, chordLow=low, chordHigh=high,
                   voices=voices)


def SyncopatedBass(bassLow=36):
    """Root held, fifth on the and of 2, octave on 4 (3+3+2)."""
    return Pattern(Steps("0:l0:1.5:6 1.5:l1:1.5:2 3:l2:1:1"), "bass", 4, bassLow=bassLow)


def Waltz(bassLow=36, low=55, high=70, voices=3):
    """Bass on one, chord on two and three."""
    return [Pattern(Steps("0:l0:H:6"), "bass", 3, bassLow=bassLow),
            Pattern(Steps("1:c:.9:-2 2:c:.9:-5"), "chord", 3, chordLow=low, chordHigh=high, voices=voices)]


def WaltzFlowing(bassLow=36):
    """Waltz bass spread in eighths up the ladder and back."""
    return Pattern(Steps("0:l0:H:6 .5:l1:2.5 1:l2:2:1 1.5:l3:1.5 2:l4:1:1 2.5:l2:.5"), "arp", 3, bassLow=bassLow)


def Stride(bassLow=36, low=55, high=70, voices=3):
    """Bass on one and three, chords on two and four, all short: a sunny bounce."""
    return [Pattern(Steps("0:l0:.8:6 2:l1:.8:3"), "bass", 4, bassLow=bassLow),
            Pattern(Steps("1:c:.5:0 3:c:.5:-1"), "chord", 4, chordLow=low, chordHigh=high, voices=voices,
                    staccato=True)]


def Twinkle(highLow=79):
    """High chord tones in a sparse eighth figure, like stars coming out."""
    return Pattern(Steps("0:h2:1.5:2 1.5:h4:1 2.5:h3:1 3:h5:1:1"), "high", 4, highLow=highLow)
