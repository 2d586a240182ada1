"""The beat and accent map of a track: what a level generator needs to put hazards on the music."""

import json

from .Score import BEAT_SECONDS, LEAD_SECONDS

# How much an onset of each part counts towards a beat's accent.
PART_WEIGHT = {"melody": 1.0, "bass": 0.8, "chord": 0.55, "counter": 0.45, "arp": 0.3, "high": 0.3, "bell": 0.6}
ONSET_WINDOW = 0.06
RECOMMENDED_DELAY_TIME = 0.36


def OnsetEnergy(score, beats):
    energy = [0.0] * beats
    for note in score.notes:
        k = round(note.start)
        if 0 <= k < beats and abs(note.start - k) <= ONSET_WINDOW:
            energy[k] += PART_WEIGHT.get(note.part, 0.4) * (note.velocity / 127.0) ** 2
    ranked = sorted(energy)
    top = ranked[int(0.95 * (len(ranked) - 1))] or 1.0
    return [min(1.0, e / top) for e in energy]


def Metric(score, beat):
    if beat < score.pickupBeats:
        return 0.3
    pos = score.BarPosition(beat)
    if pos == 0:
        return 1.0
    if score.beatsPerBar == 4 and pos == 2:
        return 0.6
    return 0.35


def Build(score):
    beats = score.endBeat
    onset = OnsetEnergy(score, beats)
    chordStarts = {round(s) for s, _, _ in score.chords if abs(s - round(s)) < 1e-6}
    phraseStarts = []
    sections = [{"name": "pickup", "kind": "calm", "startBeat": 0, "endBeat": score.pickupBeats}]
    for section in score.sections:
        sections.append({"name": section.name, "kind": section.kind,
                         "startBeat": int(section.start), "endBeat": int(section.end)})
        step = section.phraseBars * score.beatsPerBar
        phraseStarts.extend(int(section.start + i * step) for i in range(section.bars // section.phraseBars))
    sections.append({"name": "ending", "kind": "calm", "startBeat": int(score.finalBeat), "endBeat": beats})
    phraseStarts.append(int(score.finalBeat))
    phraseSet = set(phraseStarts)
    melodyOnsets = {round(n.start) for n in score.notes
                    if n.part == "melody" and abs(n.start - round(n.start)) <= ONSET_WINDOW}
    accent = []
    for k in range(beats):
        value = (0.45 * onset[k] + 0.25 * Metric(score, k) + 0.15 * (k in chordStarts)
                 + 0.15 * (k in phraseSet))
        accent.append(round(min(1.0, value), 2))
    kindAt = ["calm"] * beats
    for section in sections:
        for k in range(section["startBeat"], min(beats, section["endBeat"])):
            kindAt[k] = section["kind"]
    duration = score.durationSeconds
    return {
        "track": score.name,
        "title": score.title,
        "bpm": 150,
        "beatSeconds": BEAT_SECONDS,
        "beatsPerBar": score.beatsPerBar,
        "firstBeatSeconds": LEAD_SECONDS,
        "durationSeconds": round(duration, 3),
        "beatCount": beats,
        "finalChordBeat": int(score.finalBeat),
        "loopBackSeconds": 2.04,
        "loopBackBeat": round((2.04 - LEAD_SECONDS) / BEAT_SECONDS),
        "recommendedDelayTime": RECOMMENDED_DELAY_TIME,
        "firstBeatColumn": 3,
        "columns": int(score.finalBeat) + 4,
        "barStarts": [k for k in range(score.pickupBeats, beats, score.beatsPerBar)],
        "phraseStarts": phraseStarts,
        "sections": sections,
        "accent": accent,
        "melodyOnBeat": [1 if k in melodyOnsets else 0 for k in range(beats)],
        "kind": [{"calm": 0, "medium": 1, "busy": 2}[kindAt[k]] for k in range(beats)],
    }


def Write(score, path):
    """One member per line, per-beat arrays kept on their line: readable, and diffs stay small."""
    data = Build(score)
    lines = []
    for key, value in data.items():
        if key == "sections":
            inner = ",\n".join("  " + json.dumps(v, ensure_ascii=False) for v in value)
            lines.append(f' "{key}": [\n{inner}\n ]')
        else:
            lines.append(f' "{key}": {json.dumps(value, ensure_ascii=False)}')
    with open(path, "w", encoding="utf-8") as out:
        out.write("{\n" + ",\n".join(lines) + "\n}\n")
    return data
