"""The short sounds: star, stamp, flash, satellite cue, touch, page turn and book close.

Bell-like ones are played on General MIDI instruments through the same synthesiser as the
music; the foley (paper, the book's thud) and the satellite's radio beeps are synthesised
here from noise and sine partials.
"""

import array
import math
import os
import random

from . import Render
from .Score import ACCOMPANIMENT_CHANNEL, BEAT_SECONDS, MELODY_CHANNEL, Score
from .Theory import Key, NoteNumber
from .Wave import Wave

RATE = Render.RATE
CELESTA, GLOCKENSPIEL, VIBRAPHONE, HARP, PIANO = 8, 9, 11, 46, 0


# --- instrument sounds ---------------------------------------------------------

def Bells(name, notes, seconds):
    """Notes as (start s, name, velocity, channel, length s) on the programs below; `seconds` long in all."""
    s = Score(name, name, Key("C"), beatsPerBar=4, pickupBeats=0, seed=7)
    s.programs = {MELODY_CHANNEL: CELESTA, ACCOMPANIMENT_CHANNEL: GLOCKENSPIEL, 2: VIBRAPHONE, 3: HARP, 4: PIANO}
    for at, note, velocity, channel, length in notes:
        s.AddNote(at / BEAT_SECONDS, length / BEAT_SECONDS, NoteNumber(note), velocity, "bell", channel)
    s.SetLoop(seconds / BEAT_SECONDS)
    return s


def Star():
    """A quick rising sparkle in open fifths, so it sits on any of the tracks' keys."""
    notes = [(0.00, "D6", 84, 0, 0.6), (0.045, "A6", 88, 0, 0.6), (0.09, "D7", 92, 0, 0.6),
             (0.135, "A7", 84, 1, 0.5), (0.09, "D6", 60, 4, 0.4)]
    return Bells("star", notes, 1.2)


def Stamp():
    """A harp sweep up into a ringing C major chord on vibraphone, celesta and piano."""
    sweep = ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]
    notes = [(i * 0.04, n, 70 + 3 * i, 3, 0.8) for i, n in enumerate(sweep)]
    hit = 0.32
    notes += [(hit, n, 86, 2, 1.2) for n in ("C5", "E5", "G5", "C6")]
    notes += [(hit, n, 90, 0, 1.2) for n in ("G6", "C7")]
    notes += [(hit, n, 70, 4, 1.2) for n in ("C3", "G3", "E4")]
    notes += [(hit + 0.2, "E7", 80, 1, 0.4)]
    return Bells("stamp", notes, 2.4)


# --- synthesised sounds --------------------------------------------------------

class Biquad:
    """RBJ band-pass / low-pass / high-pass section."""

    def __init__(self, kind, freq, q):
        w = 2 * math.pi * freq / RATE
        alpha = math.sin(w) / (2 * q)
        cos = math.cos(w)
        if kind == "band":
            b = (alpha, 0.0, -alpha)
        elif kind == "low":
            b = ((1 - cos) / 2, 1 - cos, (1 - cos) / 2)
        else:
            b = ((1 + cos) / 2, -(1 + cos), (1 + cos) / 2)
        a0 = 1 + alpha
        self.b = [x / a0 for x in b]
        self.a = [-2 * cos / a0, (1 - alpha) / a0]
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def __call__(self, x):
        y = self.b[0] * x + self.b[1] * self.x1 + self.b[2] * self.x2 - self.a[0] * self.y1 - self.a[1] * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def Envelope(t, attack, decay):
    if t < 0:
        return 0.0
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def Buffer(seconds):
    return [0.0] * int(seconds * RATE)


RELEASE_SECONDS = 0.008


def AddTone(out, start, freq, seconds, amp, attack=0.004, decay=0.1, partials=((1, 1.0),), glide=0.0):
    """Sine partials under an attack/decay envelope, faded out at the end so the cut cannot click."""
    first = int(start * RATE)
    phase = [0.0] * len(partials)
    total = int(seconds * RATE)
    release = int(RELEASE_SECONDS * RATE)
    for i in range(total):
        if first + i >= len(out):
            break
        t = i / RATE
        f = freq * (1 + glide * t / seconds)
        e = Envelope(t, attack, decay) * amp * min(1.0, (total - i) / release)
        v = 0.0
        for k, (mult, weight) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            v += weight * math.sin(phase[k])
        out[first + i] += e * v


def AddNoise(out, start, seconds, amp, shape, filters, rng, flutter=0.0):
    first = int(start * RATE)
    gain = 1.0
    for i in range(int(seconds * RATE)):
        if first + i >= len(out):
            break
        t = i / RATE
        if flutter and i % 220 == 0:
            gain = 1.0 - flutter * rng.random()
        x = rng.uniform(-1, 1)
        for f in filters:
            x = f(x)
        out[first + i] += amp * shape(t) * gain * x


def PageTurn():
    """A sheet swept over: band-passed noise that rises and falls, with a papery flutter."""
    rng = random.Random(3)
    out = Buffer(0.6)
    AddNoise(out, 0.0, 0.5, 1.0, lambda t: math.sin(math.pi * min(1.0, t / 0.42)) ** 2,
             [Biquad("band", 3200, 0.6), Biquad("high", 900, 0.7)], rng, flutter=0.6)
    AddNoise(out, 0.38, 0.12, 0.6, lambda t: Envelope(t, 0.005, 0.03), [Biquad("band", 1800, 1.0)], rng)
    return out


def BookClose():
    """Covers meeting: a short rush of air, then a soft low thud."""
    rng = random.Random(5)
    out = Buffer(0.55)
    AddNoise(out, 0.0, 0.12, 0.35, lambda t: math.sin(math.pi * t / 0.12), [Biquad("band", 2500, 0.7)], rng)
    AddNoise(out, 0.1, 0.3, 1.0, lambda t: Envelope(t, 0.002, 0.045), [Biquad("low", 320, 0.8)], rng)
    AddTone(out, 0.1, 85, 0.35, 0.9, attack=0.002, decay=0.07, partials=((1, 1.0), (2.1, 0.3)))
    return out


def Touch():
    """A soft wooden tick."""
    rng = random.Random(9)
    out = Buffer(0.18)
    AddTone(out, 0.0, 1320, 0.18, 0.6, attack=0.001, decay=0.03, partials=((1, 1.0), (2.76, 0.25)))
    AddNoise(out, 0.0, 0.01, 0.3, lambda t: 1 - t / 0.01, [Biquad("band", 4000, 1.0)], rng)
    return out


def Flash():
    """A bright shimmer: noise swept upwards through a resonance, with a few high pings."""
    rng = random.Random(11)
    out = Buffer(1.0)
    sweep = Biquad("band", 2000, 4.0)
    first = 0
    for i in range(int(0.8 * RATE)):
        t = i / RATE
        if i % 64 == 0:
            sweep.__init__("band", 2000 + 6000 * min(1.0, t / 0.5), 4.0)
        out[first + i] += 0.8 * math.sin(math.pi * min(1.0, t / 0.8)) ** 1.5 * sweep(rng.uniform(-1, 1))
    for k, (at, f) in enumerate([(0.12, 3520), (0.22, 4186), (0.3, 5274), (0.4, 6272)]):
        AddTone(out, at, f, 0.5, 0.12, attack=0.002, decay=0.12, partials=((1, 1.0), (2.0, 0.2)))
    return out


def Satellite():
    """A faint radio beacon: two short beeps and a longer rising one, echoing away."""
    out = Buffer(3.0)
    tone = ((1, 1.0), (2, 0.15), (3, 0.05))
    for at in (0.0, 0.18):
        AddTone(out, at, 1760, 0.1, 0.5, attack=0.004, decay=0.06, partials=tone)
    AddTone(out, 0.45, 2093, 0.45, 0.5, attack=0.01, decay=0.25, partials=tone, glide=0.06)
    AddTone(out, 1.1, 1568, 0.12, 0.3, attack=0.004, decay=0.06, partials=tone)
    AddTone(out, 1.3, 2349, 0.5, 0.3, attack=0.01, decay=0.3, partials=tone, glide=-0.03)
    return out


# --- rendering -----------------------------------------------------------------

# name -> (resource file under data/, builder, target loudest-momentary loudness in LUFS)
EFFECTS = {
    "star": ("Sound/Effect/star.ogg", Star, -15.0),
    "stamp": ("Sound/Effect/stamp.ogg", Stamp, -15.0),
    "flash": ("Sound/Effect/flash.ogg", Flash, -16.0),
    "paper": ("Sound/Effect/paper.ogg", PageTurn, -20.0),
    "close_book": ("Sound/Effect/close_book.ogg", BookClose, -19.0),
    "satellite": ("Sound/satellite.ogg", Satellite, -18.0),
    "sound": ("Sound/sound.ogg", Touch, -21.0),
}
EFFECT_PEAK_DBTP = -3.0
SYNTH_REVERB = ["30", "50", "60", "100", "0", "-8"]
SATELLITE_ECHO = ["0.8", "0.7", "220", "0.4", "440", "0.25"]


def Synthesised(name, samples, work):
    dry = os.path.join(work, name + ".dry.wav")
    Wave(array.array("f", samples), RATE, 1).WriteFloat(dry)
    wet = os.path.join(work, name + ".raw.wav")
    effect = ["echo"] + SATELLITE_ECHO if name == "satellite" else ["reverb"] + SYNTH_REVERB
    Render.Run(["sox", "-V1", dry, "-e", "floating-point", "-b", "32", wet, "channels", "2"] + effect)
    return wet


def RenderOne(name, data, work, quality):
    path, builder, target = EFFECTS[name]
    made = builder()
    if isinstance(made, Score):
        midi = os.path.join(work, name + ".mid")
        made.WriteMidi(midi)
        raw = os.path.join(work, name + ".raw.wav")
        Render.Synthesise(midi, raw)
        seconds = made.durationSeconds
    else:
        raw = Synthesised(name, made, work)
        seconds = len(made) / RATE
    wave = Wave.Read(raw)
    frames = min(wave.frames, round(seconds * RATE))
    cut = wave.Slice(0, frames)
    Render.FadeOut(cut, min(0.15, seconds / 4))
    stereoPath = os.path.join(work, name + ".cut2.wav")
    cut.WriteFloat(stereoPath)
    cutPath = os.path.join(work, name + ".cut.wav")
    Render.Run(["sox", "-V1", stereoPath, "-e", "floating-point", "-b", "32", cutPath, "channels", "1"])
    _, peak, momentary, _ = Render.MeasureAsHeard(cutPath, dualMono=True)
    leveled = os.path.join(work, name + ".level.wav")
    # a transient is never limited: a click too short to reach its loudness stays under the peak cap
    gain = min(target - momentary, EFFECT_PEAK_DBTP - peak)
    Render.Level(cutPath, leveled, gain, False)
    capped = target - momentary > gain
    note = (f"loudest 400 ms aimed at {target:g} LUFS" + (f", held by the {EFFECT_PEAK_DBTP:g} dBTP peak cap" if capped else "")
            + f"; gain {gain:+.1f} dB")
    result, _ = Render.Finish(name, leveled, os.path.join(data, path), work, quality, False, frames, note)
    result.integrated, result.peak, result.momentary, result.loudnessRange = Render.MeasureAsHeard(
        os.path.join(work, name + ".check.wav"), dualMono=True)
    return result


def RenderAll(data, work, quality):
    return [RenderOne(name, data, work, quality) for name in EFFECTS]
