"""A piece as timed notes on a beat grid, with its sections, chords and pedalling, written out as MIDI.

Beat 0 is the first beat that sounds; bars start after `pickupBeats` beats. The file
time of beat b is LEAD_SECONDS + b * BEAT_SECONDS, which is the offset convention the
beat maps publish.
"""

import math
import random
import re

from .MidiFile import MidiFile, TICKS_PER_BEAT
from .Theory import Chord, NoteNumber

BPM = 150
BEAT_SECONDS = 60.0 / BPM
LEAD_SECONDS = 0.04
TAIL_SECONDS = 0.2
ENDING_RELEASE_BEATS = 2
LEAD_TICKS = round(LEAD_SECONDS / BEAT_SECONDS * TICKS_PER_BEAT)

# Loudness of each part relative to the section's melody level, in velocity steps.
PART_OFFSET = {"melody": 0, "counter": -12, "chord": -20, "arp": -16, "bass": -10, "high": -18, "bell": -8}

# Timing spread per part in seconds (onsets on the beat stay tight: the game hops on them).
PART_JITTER = {"melody": 0.004, "counter": 0.005, "chord": 0.003, "arp": 0.003, "bass": 0.0, "high": 0.005, "bell": 0.004}

PIANO = 0
MELODY_CHANNEL = 0
ACCOMPANIMENT_CHANNEL = 1

TOKEN_RE = re.compile(r"^(r|~|[A-G](?:#|b)?-?\d)(?::(\d*\.?\d+))?([!^_]*)$")


class Note:
    __slots__ = ("start", "duration", "pitch", "velocity", "part", "channel")

    def __init__(self, start, duration, pitch, velocity, part, channel):
        self.start = start
        self.duration = duration
        self.pitch = pitch
        self.velocity = velocity
        self.part = part
        self.channel = channel

    @property
    def end(self):
        return self.start + self.duration


class Section:
    """A run of whole bars with one character (calm, medium, busy), its chords and dynamics."""

    def __init__(self, score, name, startBeat, bars, kind, dynamics, chords, phraseBars):
        self.score = score
        self.name = name
        self.start = startBeat
        self.bars = bars
        self.length = bars * score.beatsPerBar
        self.kind = kind
        self.dynamics = dynamics
        self.phraseBars = phraseBars
        self.chords = score.ParseChords(chords, startBeat, self.length)

    @property
    def end(self):
        return self.start + self.length

    def Level(self, beat):
        """Melody velocity at a beat: the section's ramp plus a small rise and fall over each phrase."""
        low, high = self.dynamics
        pos = min(1.0, max(0.0, (beat - self.start) / self.length))
        phraseLength = self.phraseBars * self.score.beatsPerBar
        inPhrase = ((beat - self.start) % phraseLength) / phraseLength
        return low + (high - low) * pos + 5.0 * math.sin(math.pi * inPhrase)

    def ChordAt(self, beat):
        for start, length, chord in self.chords:
            if start <= beat + 1e-6 < start + length:
                return chord
        return self.chords[-1][2]

    def Melody(self, text, offset=0.0, part="melody", shift=0, gain=0.0, channel=MELODY_CHANNEL, embellish=0):
        """Places a line written as 'E5:1 D5:.5 | C5:2 ~:2' (note:beats, '|' checks bar lines);
        `embellish` n fills every n-th leap of a third with a passing note."""
        from .Melody import Embellish, Place, Shift
        events = Shift(ParseLine(text, self.score, self.start + offset), shift)
        if embellish:
            events = Embellish(events, self, embellish)
        Place(self, events, part, gain, channel)
        return events

    def Texture(self, patterns, gain=0.0, fromBar=0, toBar=None):
        for pattern in patterns if isinstance(patterns, list) else [patterns]:
            pattern.Apply(self, gain, fromBar, self.bars if toBar is None else toBar)
        return self

    def Pedal(self, mode="chord"):
        self.score.Pedal(self, mode)
        return self


def ParseLine(text, score, start):
    """Tokens 'pitch:beats' with '~' for a tie, 'r' for a rest and flags ! (accent), ^ (staccato)."""
    events = []
    position = start
    duration = 1.0
    for token in text.split():
        if token == "|":
            if abs(score.BarPosition(position)) > 1e-6:
                raise ValueError(f"bar line off the bar at beat {position} in: {text}")
            continue
        match = TOKEN_RE.match(token)
        if not match:
            raise ValueError(f"bad token {token!r} in: {text}")
        name, length, flags = match.groups()
        if length:
            duration = float(length)
        if name == "~":
            if not events:
                raise ValueError("tie with nothing before it")
            s, d, p, f = events[-1]
            events[-1] = (s, d + duration, p, f)
        else:
            pitch = None if name == "r" else NoteNumber(name) + score.transpose
            events.append((position, duration, pitch, flags))
        position += duration
    return events


class Score:
    """Notes, chords, sections and pedal of one piece, plus the beat grid they sit on."""

    def __init__(self, name, title, key, beatsPerBar=4, pickupBeats=1, seed=1, transpose=0):
        """`key` is the sounding key; notes and chords are written `transpose` semitones away from it."""
        self.name = name
        self.transpose = transpose
        self.title = title
        self.key = key
        self.beatsPerBar = beatsPerBar
        self.pickupBeats = pickupBeats
        self.seed = seed
        self.notes = []
        self.pedalChanges = []
        self.sections = []
        self.chords = []
        self.programs = {MELODY_CHANNEL: PIANO, ACCOMPANIMENT_CHANNEL: PIANO}
        self.endBeat = None
        self.finalBeat = None
        self.loopBeats = None

    # --- grid -------------------------------------------------------------
    def BarPosition(self, beat):
        return (beat - self.pickupBeats) % self.beatsPerBar

    def MetricAccent(self, beat):
        pos = self.BarPosition(beat)
        if abs(pos) < 1e-6:
            return 4.0
        if self.beatsPerBar == 4 and abs(pos - 2) < 1e-6:
            return 2.0
        if abs(pos - round(pos)) < 1e-6:
            return 0.0
        return -3.0

    @property
    def nextBar(self):
        return len(self.sections) and self.sections[-1].end or self.pickupBeats

    # --- building ---------------------------------------------------------
    def ParseChords(self, text, start, length):
        chords = []
        position = start
        for token in text.split():
            if token == "|":
                if abs(self.BarPosition(position)) > 1e-6:
                    raise ValueError(f"chord bar line off the bar at beat {position}: {text}")
                continue
            symbol, _, beats = token.rpartition(":")
            chords.append((position, float(beats), Chord(symbol).Transposed(self.transpose)))
            position += float(beats)
        if abs(position - (start + length)) > 1e-6:
            raise ValueError(f"chords cover {position - start} beats, section has {length}: {text}")
        return chords

    def Section(self, name, bars, kind, dynamics, chords, phraseBars=4):
        if kind not in ("calm", "medium", "busy"):
            raise ValueError(f"section kind {kind!r}")
        section = Section(self, name, self.nextBar, bars, kind, dynamics, chords, phraseBars)
        self.sections.append(section)
        self.chords.extend(section.chords)
        return section

    def Pickup(self, text, level):
        """The notes before the first bar; the first must sound on beat 0."""
        events = ParseLine(text, self, 0.0)
        if abs(sum(e[1] for e in events) - self.pickupBeats) > 1e-6 or events[0][2] is None:
            raise ValueError("pickup must fill the pickup beats and start with a note")
        for start, duration, pitch, flags in events:
            if pitch is not None:
                self.notes.append(Note(start, duration * 0.98, pitch, level, "melody", MELODY_CHANNEL))

    def AddNote(self, start, duration, pitch, velocity, part, channel=ACCOMPANIMENT_CHANNEL):
        self.notes.append(Note(start, duration, pitch, velocity, part, channel))

    def Pedal(self, section, mode):
        """Sustain pedal over a section, lifted and caught again just after each change point."""
        if mode == "none":
            return
        points = set()
        if mode in ("chord", "chordbar"):
            points.update(s for s, _, _ in section.chords)
        if mode in ("bar", "chordbar", "half"):
            step = self.beatsPerBar / (2 if mode == "half" else 1)
            points.update(section.start + i * step for i in range(int(section.length / step)))
        for point in sorted(points):
            self.pedalChanges.append((point - 0.03, 0))
            self.pedalChanges.append((point + 0.12, 127))
        self.pedalChanges.append((section.end - 0.03, 0))

    def Ending(self, level, voicing, ringBars=2, pedal=True):
        """Final chord on the next bar, held for `ringBars` less the last two beats, in which it is
        released and dies away; the file ends on the bar after them."""
        start = self.nextBar
        self.finalBeat = start
        held = ringBars * self.beatsPerBar - ENDING_RELEASE_BEATS
        for name in voicing:
            pitch = NoteNumber(name) + self.transpose
            self.AddNote(start, held, pitch, level - (0 if pitch >= 67 else 8), "chord", MELODY_CHANNEL)
        if pedal:
            self.pedalChanges.append((start + 0.1, 127))
            self.pedalChanges.append((start + held, 0))
        self.endBeat = start + ringBars * self.beatsPerBar

    def SetLoop(self, beats):
        """For pieces made to loop: the whole file is `beats` long and wraps on itself."""
        self.loopBeats = beats
        self.endBeat = beats

    def ChordAtBeat(self, beat):
        for start, length, chord in self.chords:
            if start <= beat + 1e-6 < start + length:
                return chord
        return None

    def Excerpt(self, section, name):
        """The section alone as a loop: beat 0 is its first beat, events just before it wrap to the end."""
        loop = Score(name, f"{self.title} (slice)", self.key, self.beatsPerBar, 0, self.seed, self.transpose)
        loop.programs = dict(self.programs)
        period = section.length

        def Inside(t):
            return section.start - 0.1 <= t < section.end - 0.1 + 1e-9

        def Wrap(t):
            t -= section.start
            return t + period if t < 0 else t

        for n in self.notes:
            if Inside(n.start):
                loop.notes.append(Note(Wrap(n.start), n.duration, n.pitch, n.velocity, n.part, n.channel))
        loop.pedalChanges = sorted((Wrap(t), v) for t, v in self.pedalChanges if Inside(t))
        loop.chords = [(s - section.start, l, c) for s, l, c in section.chords]
        loop.SetLoop(period)
        return loop

    # --- output -----------------------------------------------------------
    @property
    def durationSeconds(self):
        if self.loopBeats is not None:
            return self.loopBeats * BEAT_SECONDS
        return LEAD_SECONDS + self.endBeat * BEAT_SECONDS + TAIL_SECONDS

    def WriteMidi(self, path, repeats=1):
        """Writes the piece; `repeats` > 1 lays a looping piece end to end for seamless rendering."""
        rng = random.Random(f"{self.name}-{self.seed}")
        midi = MidiFile(BPM, self.beatsPerBar)
        tracks = {}
        for channel, program in sorted(self.programs.items()):
            track = midi.NewTrack(f"{self.name}-ch{channel}")
            track.AddProgram(0, channel, program)
            track.AddControl(0, channel, 7, 110)
            track.AddControl(0, channel, 91, 48)
            track.AddControl(0, channel, 93, 0)
            track.AddControl(0, channel, 64, 0)
            tracks[channel] = track
        period = self.loopBeats or 0.0
        notes = self.ResolvedNotes(rng)
        for copy in range(repeats):
            offset = copy * period
            for note, start, length, velocity in notes:
                tick = self.Tick(start + offset)
                tracks[note.channel].AddNote(tick, self.Tick(start + offset + length) - tick,
                                             note.channel, note.pitch, velocity)
            for beat, value in self.pedalChanges:
                for channel, track in tracks.items():
                    if self.programs[channel] == PIANO:
                        track.AddControl(self.Tick(beat + offset), channel, 64, value)
        endTick = self.Tick(repeats * period if period else self.endBeat + 4 * self.beatsPerBar)
        midi.conductor.AddMeta(endTick, 0x01, b"end")
        midi.Write(path)

    def Tick(self, beat):
        return LEAD_TICKS + round(beat * TICKS_PER_BEAT)

    def ResolvedNotes(self, rng):
        """Humanised notes, with repeated keys on one channel cut so none swallows the next."""
        out = []
        for note in self.notes:
            jitter = PART_JITTER.get(note.part, 0.0) / BEAT_SECONDS
            onBeat = abs(note.start - round(note.start)) < 1e-6
            start = note.start + (rng.uniform(-jitter, jitter) * (0.5 if onBeat else 1.0))
            if note.start == 0.0:
                start = 0.0
            velocity = round(note.velocity + rng.uniform(-4, 4))
            out.append([note, start, note.duration, max(12, min(120, velocity))])
        out.sort(key=lambda n: (n[0].channel, n[0].pitch, n[1]))
        for a, b in zip(out, out[1:]):
            if a[0].channel == b[0].channel and a[0].pitch == b[0].pitch and a[1] + a[2] > b[1] - 0.02:
                a[2] = max(0.05, b[1] - a[1] - 0.02)
        return out

    def Lint(self):
        """Held melody notes a minor second or minor ninth above (or a semitone under) what sounds with them."""
        problems = []
        melody = [n for n in self.notes if n.part == "melody" and n.duration >= 0.9]
        others = [n for n in self.notes if n.part not in ("melody", "counter")]
        for m in melody:
            for o in others:
                if o.start < m.end - 0.1 and m.start < o.end - 0.1 and o.start <= m.start + 0.01:
                    above = m.pitch - o.pitch
                    if (above > 0 and above % 12 == 1 and above <= 13) or (above < 0 and -above % 12 == 1):
                        problems.append((m.start, m.pitch, o.pitch, o.part))
                        break
        return problems
