"""Accompaniment patterns: a bar of steps (when, how long, which chord tone) realised over a section's chords."""

import itertools

from .Score import PART_OFFSET, ACCOMPANIMENT_CHANNEL


class Voicer:
    """Chooses chord voicings inside a register that move as little as possible from the last one."""

    def __init__(self, low, high, voices):
        self.low = low
        self.high = high
        self.voices = voices
        self.last = None

    def Candidates(self, chord, voices):
        """Every spread of `voices` chord tones in the register holding the chord's essential tones."""
        # with more tones than voices the root goes first: the bass already plays it
        tones = chord.tones
        required = set(tones[1:voices]) if len(tones) > voices else set(tones)
        pitches = [p for p in range(self.low, self.high + 1) if p % 12 in chord.tones]
        found = []
        for combo in itertools.combinations(pitches, voices):
            if combo[-1] - combo[0] > 16 or not required <= {p % 12 for p in combo}:
                continue
            gaps = [b - a for a, b in zip(combo, combo[1:])]
            if combo[0] < 55 and gaps and gaps[0] < 3:
                continue
            found.append(combo)
        return found

    def Voice(self, chord):
        candidates = self.Candidates(chord, self.voices) or self.Candidates(chord, self.voices - 1)
        if not candidates:
            raise ValueError(f"no voicing of {chord} within {self.low}..{self.high}")
        middle = (self.low + self.high) / 2

        def Cost(c):
            seconds = sum(4 for a, b in zip(c, c[1:]) if b - a < 2)
            centre = abs(sum(c) / len(c) - middle)
            if self.last is None:
                return centre + seconds
            return sum(abs(a - b) for a, b in zip(c, self.last)) + 0.3 * centre + seconds

        best = min(candidates, key=Cost)
        self.last = best
        return list(best)


def BassNote(chord, low):
    return low + ((chord.bass - low) % 12)


def Ladder(chord, low):
    """Bass, then chord tones at least a fifth above it: the rungs of a left-hand arpeggio."""
    bass = BassNote(chord, low)
    rungs = [bass]
    for p in range(bass + 7, bass + 34):
        if p % 12 in chord.tones:
            rungs.append(p)
    return rungs


def HighLadder(chord, low):
    return [p for p in range(low, low + 30) if p % 12 in chord.tones]


class Pattern:
    """Steps (beat in the cycle, beats held or None for 'to the end of the chord', role, accent).

    Roles: 'b' bass, 'bB' bass in octaves, 'l<i>' rung i of the left-hand ladder,
    'c' the voiced chord, 'c<i>' voice i of it, 'h<i>' tone i of the high ladder.
    """

    def __init__(self, steps, part, cycleBeats, bassLow=36, chordLow=55, chordHigh=72, voices=3,
                 highLow=72, staccato=False, roll=0.0):
        self.steps = steps
        self.part = part
        self.cycle = cycleBeats
        self.bassLow = bassLow
        self.voicer = Voicer(chordLow, chordHigh, voices)
        self.highLow = highLow
        self.staccato = staccato
        self.roll = roll

    def Apply(self, section, gain, fromBar, toBar):
        score = section.score
        begin = section.start + fromBar * score.beatsPerBar
        end = section.start + toBar * score.beatsPerBar
        cycleStart = begin
        voicedFor = {}
        while cycleStart < end - 1e-6:
            for at, length, role, accent in self.steps:
                onset = cycleStart + at
                if onset >= end - 1e-6:
                    continue
                chord = section.ChordAt(onset)
                chordEnd = next(s + l for s, l, c in section.chords if s <= onset + 1e-6 < s + l)
                held = min(chordEnd, end) - onset if length is None else min(length, chordEnd - onset, end - onset)
                if self.staccato:
                    held = min(held, 0.4)
                velocity = section.Level(onset) + PART_OFFSET[self.part] + gain + accent
                for i, pitch in enumerate(self.Realise(role, chord, voicedFor)):
                    delay = i * self.roll
                    score.AddNote(onset + delay, max(0.1, held - delay), pitch, velocity - i * 0.5,
                                  self.part, ACCOMPANIMENT_CHANNEL)
            cycleStart += self.cycle

    def Realise(self, role, chord, voicedFor):
        if role == "b":
            return [BassNote(chord, self.bassLow)]
        if role == "bB":
            bass = BassNote(chord, self.bassLow)
            return [bass - 12, bass] if bass - 12 >= 24 else [bass]
        if role[0] == "l":
            rungs = Ladder(chord, self.bassLow)
            return [rungs[min(int(role[1:]), len(rungs) - 1)]]
        if role[0] == "h":
            rungs = HighLadder(chord, self.highLow)
            return [rungs[min(int(role[1:]), len(rungs) - 1)]]
        if role[0] == "c":
            key = chord.symbol
            if key not in voicedFor:
                voicedFor.clear()
                voicedFor[key] = self.voicer.Voice(chord)
            voicing = voicedFor[key]
            if role == "c":
                return voicing
            return [voicing[min(int(role[1:]), len(voicing) - 1)]]
        raise ValueError(f"unknown role {role!r}")
