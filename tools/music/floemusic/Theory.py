"""Pitch names, keys and chord symbols: the vocabulary the scores are written in."""

import re

PITCH_CLASS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NOTE_RE = re.compile(r"^([A-G])(#|b)?(-?\d)$")
CHORD_RE = re.compile(r"^([A-G])(#|b)?([^/]*)(?:/([A-G])(#|b)?)?$")

# Chord quality -> intervals above the root, in the order the voicer prefers to keep them
# (root, third, seventh, extensions, fifth last: the fifth is the first to go).
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "5": (0, 7),
    "dim": (0, 3, 6),
    "aug": (0, 4, 8),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
    "6": (0, 4, 9, 7),
    "m6": (0, 3, 9, 7),
    "7": (0, 4, 10, 7),
    "maj7": (0, 4, 11, 7),
    "m7": (0, 3, 10, 7),
    "m7b5": (0, 3, 6, 10),
    "dim7": (0, 3, 6, 9),
    "7sus4": (0, 5, 10, 7),
    "add9": (0, 4, 2, 7),
    "madd9": (0, 3, 2, 7),
    "9": (0, 4, 10, 2, 7),
    "maj9": (0, 4, 11, 2, 7),
    "m9": (0, 3, 10, 2, 7),
    "6/9": (0, 4, 9, 2, 7),
}

SCALES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
}


def PitchClass(letter, accidental):
    pc = PITCH_CLASS[letter]
    if accidental == "#":
        pc += 1
    elif accidental == "b":
        pc -= 1
    return pc % 12


def NoteNumber(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb5' -> 82."""
    match = NOTE_RE.match(name)
    if not match:
        raise ValueError(f"bad note name {name!r}")
    letter, accidental, octave = match.groups()
    pc = PITCH_CLASS[letter] + {"#": 1, "b": -1}.get(accidental, 0)
    return 12 * (int(octave) + 1) + pc


class Chord:
    """A chord symbol such as 'Am7', 'G/B' or 'Fmaj9': root, tones and bass as pitch classes."""

    def __init__(self, symbol):
        match = CHORD_RE.match(symbol)
        if not match:
            raise ValueError(f"bad chord symbol {symbol!r}")
        letter, accidental, quality, bassLetter, bassAccidental = match.groups()
        if quality not in QUALITIES:
            raise ValueError(f"unknown chord quality {quality!r} in {symbol!r}")
        self.symbol = symbol
        self.root = PitchClass(letter, accidental)
        self.intervals = QUALITIES[quality]
        self.tones = [(self.root + i) % 12 for i in self.intervals]
        self.bass = PitchClass(bassLetter, bassAccidental) if bassLetter else self.root

    def Transposed(self, semitones):
        moved = Chord(self.symbol)
        moved.root = (self.root + semitones) % 12
        moved.tones = [(t + semitones) % 12 for t in self.tones]
        moved.bass = (self.bass + semitones) % 12
        moved.symbol = f"{self.symbol}{semitones:+d}" if semitones else self.symbol
        return moved

    def Contains(self, pitch):
        return pitch % 12 in self.tones

    def __repr__(self):
        return self.symbol


class Key:
    """A tonic and a scale; gives the diatonic step above or below a pitch."""

    def __init__(self, tonic, scale="major"):
        self.tonic = PitchClass(tonic[0], tonic[1:] or None)
        self.scale = scale
        self.pcs = [(self.tonic + s) % 12 for s in SCALES[scale]]

    def Step(self, pitch, steps):
        """The pitch `steps` scale degrees away (pitch need not be in the scale)."""
        direction = 1 if steps > 0 else -1
        p = pitch
        for _ in range(abs(steps)):
            p += direction
            while p % 12 not in self.pcs:
                p += direction
        return p
