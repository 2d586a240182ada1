"""Writes standard MIDI files (format 1) from timed events; the only output format of the scores."""

import struct

TICKS_PER_BEAT = 480

# Events at the same tick are written in this order, so a note that ends where
# the next one starts is released first and a pedal change lands between them.
ORDER_NOTE_OFF = 0
ORDER_CONTROL = 1
ORDER_PROGRAM = 2
ORDER_NOTE_ON = 3
ORDER_META = -1


def VarLen(value):
    """MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class MidiTrack:
    """One track chunk: a list of (tick, order, bytes) sorted when written."""

    def __init__(self, name):
        self.events = []
        self.AddMeta(0, 0x03, name.encode("ascii"))

    def AddMeta(self, tick, kind, data):
        self.events.append((tick, ORDER_META, bytes([0xFF, kind]) + VarLen(len(data)) + data))

    def AddTempo(self, tick, bpm):
        micros = round(60_000_000 / bpm)
        self.AddMeta(tick, 0x51, micros.to_bytes(3, "big"))

    def AddTimeSignature(self, tick, numerator, denominator=4):
        self.AddMeta(tick, 0x58, bytes([numerator, denominator.bit_length() - 1, 24, 8]))

    def AddProgram(self, tick, channel, program):
        self.events.append((tick, ORDER_PROGRAM, bytes([0xC0 | channel, program])))

    def AddControl(self, tick, channel, control, value):
        self.events.append((tick, ORDER_CONTROL, bytes([0xB0 | channel, control, value])))

    def AddNote(self, tick, length, channel, pitch, velocity):
        if not 0 <= pitch <= 127:
            raise ValueError(f"pitch {pitch} outside MIDI range")
        velocity = max(1, min(127, velocity))
        self.events.append((tick, ORDER_NOTE_ON, bytes([0x90 | channel, pitch, velocity])))
        self.events.append((tick + max(1, length), ORDER_NOTE_OFF, bytes([0x80 | channel, pitch, 0])))

    def Chunk(self):
        body = bytearray()
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            if tick < 0:
                raise ValueError("event before the start of the file")
            body += VarLen(tick - last) + data
            last = tick
        body += VarLen(0) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


class MidiFile:
    """Format 1 file: a conductor track for tempo and metre, then one track per part."""

    def __init__(self, bpm, beatsPerBar):
        self.conductor = MidiTrack("conductor")
        self.conductor.AddTempo(0, bpm)
        self.conductor.AddTimeSignature(0, beatsPerBar)
        self.tracks = []

    def NewTrack(self, name):
        track = MidiTrack(name)
        self.tracks.append(track)
        return track

    def Write(self, path):
        header = b"MThd" + struct.pack(">IHHH", 6, 1, 1 + len(self.tracks), TICKS_PER_BEAT)
        with open(path, "wb") as out:
            out.write(header + self.conductor.Chunk() + b"".join(t.Chunk() for t in self.tracks))
