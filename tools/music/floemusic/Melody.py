"""Ways to vary a written line: passing notes, a third or sixth under it, octave shifts."""


def Under(events, section, degrees=(2, 5), minBeats=0.5):
    """A second voice a diatonic third (or sixth) below, preferring chord tones of the moment."""
    key = section.score.key
    out = []
    for start, duration, pitch, flags in events:
        if pitch is None or duration < minBeats:
            continue
        chord = section.score.ChordAtBeat(start)
        options = [key.Step(pitch, -d) for d in degrees]
        choice = next((p for p in options if chord is None or chord.Contains(p)), None)
        if choice is None:
            continue
        out.append((start, duration, choice, flags))
    return out


def Shift(events, semitones):
    return [(s, d, None if p is None else p + semitones, f) for s, d, p, f in events]


def Place(section, events, part="melody", gain=0.0, channel=0):
    """Adds already-parsed events (absolute beats) to the section's score as notes of `part`."""
    from .Score import Note, PART_OFFSET
    score = section.score
    for start, duration, pitch, flags in events:
        if pitch is None:
            continue
        accent = 8 if "!" in flags else 0
        length = duration * (0.45 if "^" in flags else 0.98)
        velocity = section.Level(start) + PART_OFFSET[part] + gain + accent + score.MetricAccent(start)
        score.notes.append(Note(start, length, pitch, velocity, part, channel))


def Embellish(events, section, every=2):
    """Fills some leaps of a third with a passing eighth, as a player varies a tune the second time.

    Only a note of at least one beat that starts on a beat gives up its last half beat, and
    only to the scale step between it and the next note, so nothing new lands on a beat.
    `every` takes every n-th candidate, to leave most of the tune as written."""
    key = section.score.key
    out = []
    candidates = 0
    for i, (start, duration, pitch, flags) in enumerate(events):
        following = events[i + 1] if i + 1 < len(events) else None
        onBeat = abs(start - round(start)) < 1e-6
        wholeBeats = abs(duration - round(duration)) < 1e-6
        if (pitch is not None and following and following[2] is not None and duration >= 1.0 and onBeat
                and wholeBeats
                and abs(following[0] - (start + duration)) < 1e-6):
            step = 1 if following[2] > pitch else -1
            middle = key.Step(pitch, step)
            if key.Step(middle, step) == following[2]:
                candidates += 1
                if candidates % every == 0:
                    out.append((start, duration - 0.5, pitch, flags))
                    out.append((start + duration - 0.5, 0.5, middle, ""))
                    continue
        out.append((start, duration, pitch, flags))
    return out
