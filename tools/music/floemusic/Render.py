"""MIDI -> FluidSynth WAV -> loudness-matched, peak-safe WAV -> OGG Vorbis, with the checks on what was written."""

import math
import os
import re
import subprocess
import zlib

from .Score import BEAT_SECONDS, LEAD_SECONDS
from .Wave import Wave

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
TARGET_LUFS = -16.0
CEILING_DBTP = -2.0  # before encoding; the decoded file must stay under -1.0
FINAL_MAX_DBTP = -1.0
SYNTH_GAIN = 0.5
# sox reverb: reverberance %, HF damping %, room scale %, stereo depth %, pre-delay ms, wet gain dB.
# The synthesiser's own reverb modulates its delay lines, so two renders of the same bar differ
# and no loop could be seamless; this one is time-invariant.
REVERB = ["40", "55", "75", "100", "8", "-5"]
FADE_SECONDS = 0.4
LIMITER_ATTACK_MS = 1
# Game music sits under effects and small speakers: keep the range of loudness moderate.
PRE_LEVEL_LUFS = -20.0
COMPRESSOR = "threshold=-27dB:ratio=2.5:attack=30:release=400:knee=8:makeup=1"


class RenderError(Exception):
    pass


def Run(args):
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        raise RenderError(f"{args[0]} failed ({result.returncode}): {result.stderr.strip()[-800:]}")
    return result


def Synthesise(midiPath, wavPath, gain=SYNTH_GAIN):
    if not os.path.exists(SOUNDFONT):
        raise RenderError(f"sound font {SOUNDFONT} missing: run tools/music/install-tools")
    dry = wavPath + ".dry.wav"
    Run(["fluidsynth", "-ni", "-q", "-F", dry, "-r", str(RATE), "-O", "float", "-T", "wav",
         "-g", str(gain), "-o", "synth.chorus.active=0", "-o", "synth.reverb.active=0", SOUNDFONT, midiPath])
    Run(["sox", "-V1", dry, "-e", "floating-point", "-b", "32", wavPath, "reverb"] + REVERB)
    os.remove(dry)


def Measure(wavPath):
    """Integrated loudness (LUFS), true peak (dBTP), loudest momentary (400 ms) loudness, loudness range (LU)."""
    out = Run(["ffmpeg", "-hide_banner", "-nostats", "-v", "verbose", "-i", wavPath, "-af",
               "ebur128=peak=true:framelog=verbose", "-f", "null", "-"]).stderr
    summary = out[out.rindex("Summary:"):]
    integrated = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    loudnessRange = float(re.search(r"LRA:\s+(-?[\d.]+) LU", summary).group(1))
    momentary = [float(m) for m in re.findall(r"M:\s*(-?[\d.]+)", out[:out.rindex("Summary:")])]
    return integrated, peak, max(momentary) if momentary else float("-inf"), loudnessRange


def MeasureAsHeard(wavPath, dualMono=False):
    """Measures what a listener hears: a mono file played on both speakers, with half a second of
    silence after it so that sounds shorter than the 400 ms window still get a momentary value."""
    copy = wavPath + ".heard.wav"
    Run(["sox", "-V1", wavPath, "-e", "floating-point", "-b", "32", copy]
        + (["channels", "2"] if dualMono else []) + ["pad", "0", "0.5"])
    return Measure(copy)


def Level(inPath, outPath, gainDb, limit, compress=False):
    """Applies gain; `compress` narrows the dynamics gently (used at the pre-level), `limit` runs a
    4x oversampled limiter that keeps true peaks under the ceiling."""
    chain = f"volume={gainDb:.3f}dB"
    if compress:
        chain += f",acompressor={COMPRESSOR}"
    if limit:
        ceiling = 10 ** (CEILING_DBTP / 20)
        # the limiter looks ahead by its attack time; trimming that keeps every note on its beat
        latency = round(LIMITER_ATTACK_MS / 1000 * RATE)
        chain += (f",aresample={RATE * 4},alimiter=limit={ceiling:.4f}:attack={LIMITER_ATTACK_MS}:release=60"
                  f":level=disabled,aresample={RATE},atrim=start_sample={latency},apad=pad_len={latency}")
    Run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", inPath, "-af", chain,
         "-c:a", "pcm_f32le", outPath])


def Encode(wavPath, oggPath, quality, mono=False):
    os.makedirs(os.path.dirname(oggPath), exist_ok=True)
    source = wavPath
    if mono:
        source = wavPath + ".mono.wav"
        Run(["sox", "-V1", wavPath, "-e", "floating-point", "-b", "32", source, "channels", "1"])
    # a fixed stream serial keeps a re-render of unchanged music byte-identical
    serial = zlib.crc32(os.path.basename(oggPath).encode()) & 0x7FFFFFFF
    Run(["oggenc", "-Q", "-q", str(quality), "--discard-comments", "-s", str(serial), "-o", oggPath, source])


def Decode(oggPath, wavPath):
    """Decodes with libvorbisfile, as the game does (its length is exact to the sample)."""
    Run(["oggdec", "-Q", "-o", wavPath, oggPath])
    return Wave.Read(wavPath)


def FadeOut(wave, seconds):
    frames = int(seconds * wave.rate)
    c = wave.channels
    start = wave.frames - frames
    for i in range(frames):
        g = 0.5 * (1 + math.cos(math.pi * (i + 1) / frames))
        for ch in range(c):
            wave.samples[(start + i) * c + ch] *= g


def RmsDb(values):
    if not values:
        return float("-inf")
    total = sum(v * v for v in values) / len(values)
    return 10 * math.log10(total) if total > 0 else float("-inf")


def SeamMismatchDb(wave, loopStart, loopFrames, seconds=0.5):
    """How far the sound after the loop's end differs from its start, relative to the start's level.

    The loop is cut from the middle of three back-to-back renders, so what follows its
    last sample in the render is what a looping player plays next: when this is far
    below the signal, the wrap is the music's own continuation.
    """
    c = wave.channels
    n = int(seconds * wave.rate) * c
    a = wave.samples[loopStart * c:loopStart * c + n]
    b = wave.samples[(loopStart + loopFrames) * c:(loopStart + loopFrames) * c + n]
    return RmsDb([x - y for x, y in zip(a, b)]) - RmsDb(list(a))


def WrapJump(wave):
    """Sample step across the wrap (last -> first frame) against the 99.9th percentile step inside."""
    c = wave.channels
    s = wave.samples
    jump = max(abs(s[ch] - s[(wave.frames - 1) * c + ch]) for ch in range(c))
    steps = sorted(abs(s[i + c] - s[i]) for i in range(0, len(s) - c, c * 7))
    return jump, steps[int(0.999 * (len(steps) - 1))]


class Result:
    def __init__(self, path, seconds, integrated, peak, momentary, loudnessRange, note=""):
        self.path = path
        self.seconds = seconds
        self.integrated = integrated
        self.peak = peak
        self.momentary = momentary
        self.loudnessRange = loudnessRange
        self.note = note


def Finish(name, leveledWav, oggPath, work, quality, mono, expectFrames, note=""):
    Encode(leveledWav, oggPath, quality, mono)
    decoded = Decode(oggPath, os.path.join(work, name + ".check.wav"))
    if decoded.frames != expectFrames:
        raise RenderError(f"{oggPath}: {decoded.frames} frames decoded, {expectFrames} expected")
    check = os.path.join(work, name + ".check.wav")
    integrated, peak, momentary, loudnessRange = MeasureAsHeard(check, mono) if mono else Measure(check)
    if peak >= FINAL_MAX_DBTP:
        raise RenderError(f"{oggPath}: true peak {peak} dBTP after encoding")
    return Result(oggPath, decoded.frames / RATE, integrated, peak, momentary, loudnessRange, note), decoded


def LevelToTarget(name, inWav, work, target, measureWav=None, compress=True):
    """Pre-level and compress (music only), then set the loudness and limit the peaks if needed.

    `measureWav` is the part whose loudness counts (a loop's middle copy); both passes
    apply the same processing to the whole of `inWav` so its copies stay alike."""
    stage = inWav
    measured = measureWav or inWav
    if compress:
        integrated = Measure(measured)[0]
        stage = os.path.join(work, name + ".comp.wav")
        Level(inWav, stage, PRE_LEVEL_LUFS - integrated, False, compress=True)
        if measureWav:
            measured = os.path.join(work, name + ".comp.measure.wav")
            Level(measureWav, measured, PRE_LEVEL_LUFS - integrated, False, compress=True)
        else:
            measured = stage
    integrated, peak, _, _ = Measure(measured)
    gain = target - integrated
    limit = peak + gain > CEILING_DBTP
    leveled = os.path.join(work, name + ".level.wav")
    Level(stage, leveled, gain, limit)
    note = f"gain {gain:+.1f} dB" + (f", peaks {peak + gain:+.1f} dBTP limited to {CEILING_DBTP:g}" if limit else "")
    return leveled, note


def Track(score, oggPath, work, quality):
    """A whole track: rendered, cut to its length with a short fade, levelled and encoded."""
    midi = os.path.join(work, score.name + ".mid")
    score.WriteMidi(midi)
    raw = os.path.join(work, score.name + ".raw.wav")
    Synthesise(midi, raw)
    wave = Wave.Read(raw)
    frames = round(score.durationSeconds * RATE)
    if wave.frames < frames:
        raise RenderError(f"{score.name}: render shorter than the piece")
    cut = wave.Slice(0, frames)
    FadeOut(cut, FADE_SECONDS)
    cutPath = os.path.join(work, score.name + ".cut.wav")
    cut.WriteFloat(cutPath)
    leveled, note = LevelToTarget(score.name, cutPath, work, TARGET_LUFS)
    result, _ = Finish(score.name, leveled, oggPath, work, quality, False, frames, note)
    return result


def Loop(score, oggPath, work, quality, target=TARGET_LUFS, mono=False):
    """A seamless loop: three copies rendered back to back, the middle one kept."""
    midi = os.path.join(work, score.name + ".mid")
    score.WriteMidi(midi, repeats=3)
    raw = os.path.join(work, score.name + ".raw.wav")
    Synthesise(midi, raw)
    loopFrames = round(score.loopBeats * BEAT_SECONDS * RATE)
    lead = round(LEAD_SECONDS * RATE)
    middle = Wave.Read(raw).Slice(lead + loopFrames, lead + 2 * loopFrames)
    middlePath = os.path.join(work, score.name + ".middle.wav")
    middle.WriteFloat(middlePath)
    leveledAll, note = LevelToTarget(score.name + ".all", raw, work, target, middlePath)
    full = Wave.Read(leveledAll)
    seam = SeamMismatchDb(full, lead + loopFrames, loopFrames)
    cut = full.Slice(lead + loopFrames, lead + 2 * loopFrames)
    cutPath = os.path.join(work, score.name + ".level.wav")
    cut.WriteFloat(cutPath)
    result, decoded = Finish(score.name, cutPath, oggPath, work, quality, mono, loopFrames)
    jump, typical = WrapJump(decoded)
    result.note = (f"{note}; seam: what follows the end differs from the start by {seam:.0f} dB;"
                   f" wrap step {jump:.4f}, 99.9 % of steps inside under {typical:.4f}")
    if seam > -30 or jump > typical:
        raise RenderError(f"{oggPath}: loop seam not clean ({result.note})")
    return result
