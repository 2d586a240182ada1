"""A track's beat and accent map (written by tools/music/compose) seen column by column.

Beat b of a map is landed on at column firstBeatColumn + b; `columns` is the level length the
map asks for, the last column holding the end platform on the final chord.
"""

import json
from collections import namedtuple

CALM, MEDIUM, BUSY = 0, 1, 2

Beat = namedtuple("Beat", "column beat kind accent barStart phraseStart")


class MapError(ValueError):
    pass


class BeatMap:
    def __init__(self, data, label):
        try:
            self.track = data["track"]
            self.title = data["title"]
            self.duration = float(data["durationSeconds"])
            self.firstBeatColumn = int(data["firstBeatColumn"])
            self.columns = int(data["columns"])
            accent = [float(a) for a in data["accent"]]
            kind = [int(k) for k in data["kind"]]
            bars = set(int(b) for b in data["barStarts"])
            phrases = set(int(p) for p in data["phraseStarts"])
            self.sections = [(s["kind"], int(s["startBeat"]), int(s["endBeat"])) for s in data["sections"]]
        except (KeyError, TypeError, ValueError) as error:
            raise MapError(f"{label}: not a beat map ({error!r})") from None
        if len(accent) != len(kind) or self.columns < 12 or self.firstBeatColumn < 3:
            raise MapError(f"{label}: inconsistent beat map")
        self.beats = []
        for column in range(self.columns):
            b = column - self.firstBeatColumn
            inside = 0 <= b < len(accent)
            self.beats.append(Beat(column, b, kind[b] if inside else CALM, accent[b] if inside else 0.0,
                                   b in bars, b in phrases))

    @staticmethod
    def Load(path):
        with open(path, encoding="utf-8") as source:
            try:
                data = json.load(source)
            except json.JSONDecodeError as error:
                raise MapError(f"{path}: not valid JSON ({error})") from None
        return BeatMap(data, path)

    def ExpectedColumns(self):
        """The length rule of thumb: one column per 0.4 s of music and the three start columns."""
        return round(self.duration / 0.4) + 3
