"""The seventeen built-in level files, where they live and how each one is made."""

import json
import os
from collections import namedtuple

from . import Generator, Guide, LevelText, Report
from .BeatMap import BeatMap

TRACKS = 8
GUIDE = "guide"
GUIDE_TRACK = 1  # the tutorial plays bg2
HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(HERE))
MAPS = os.path.join(ROOT, "tools", "music", "maps")
DATA = os.path.join(ROOT, "data")
EDITS = os.path.join(HERE, "edits")
REPORT = os.path.join(HERE, "REPORT.md")

Made = namedtuple("Made", "name path columns info problems attempt edits")


def Names():
    names = []
    for track in range(TRACKS):
        names += [str((track + 1) * 10), str((track + 1) * 10 + 1)]
    return names + [GUIDE]


def PathOf(name):
    return os.path.join(DATA, name) if name == GUIDE else os.path.join(DATA, "levelsV8", name)


def MapOf(track):
    return BeatMap.Load(os.path.join(MAPS, f"bg{track + 1}.json"))


def Seed(name):
    """Fixed seeds: the level's own name, so that a level does not change when another one does."""
    return int(name)


def ApplyEdits(name, columns):
    """Hand edits on top of the generator: edits/NAME.json replaces whole columns,
    {"why": "...", "columns": {"57": [entries]}}. Returns the edited columns' numbers."""
    path = os.path.join(EDITS, name + ".json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as source:
        edits = json.load(source)
    changed = []
    for key, entries in sorted(edits["columns"].items(), key=lambda item: int(item[0])):
        column = int(key)
        if not 0 <= column < len(columns):
            raise ValueError(f"{path}: column {column} is outside the level")
        columns[column] = entries
        changed.append(column)
    return changed


def Make(name):
    """The level as the generator (and any hand edits) make it, with its report and faults."""
    if name == GUIDE:
        columns = Guide.Build(MapOf(GUIDE_TRACK))
        edited = ApplyEdits(name, columns)
        problems = Guide.Problems(columns)
        attempt = 0
        budget = Guide.GUIDE_BUDGET
    else:
        track, difficulty = int(name) // 10 - 1, "hard" if int(name) % 2 else "easy"
        level = Generator.Generate(MapOf(track), difficulty, Seed(name), track)
        columns = level.columns
        edited = ApplyEdits(name, columns)
        events = {c: e for c, e in level.events.items() if c not in edited}
        problems = Generator.Problems(columns, difficulty, events) if edited else []
        attempt = level.attempt
        budget = Generator.DIFFICULTIES[difficulty].budget
    info = Report.Describe(name, columns, budget, tutorial=name == GUIDE)
    if info["finishable"]:
        info["music"] = Report.MusicFit(info["plan"], MapOf(GUIDE_TRACK if name == GUIDE else int(name) // 10 - 1))
    return Made(name, PathOf(name), columns, info, problems, attempt, edited)


def Check(name, path):
    """Faults of a committed file by the rules model, whatever made it."""
    columns = LevelText.Read(path)
    if name == GUIDE:
        return Guide.Problems(columns)
    return Generator.Problems(columns, "hard" if int(name) % 2 else "easy")


def ReportText(made):
    lines = ["# Level report\n\n",
             "Written by `tools/levelgen/regenerate`; do not edit. Figures from the rules model of "
             "`tools/levelgen/floelevels` (README.md there): actions needed is the fewest actions that "
             "finish the level with at most the difficulty's actions per column (easy 1, hard 2, tutorial 1 "
             "besides the hinted ones); stars are those in the file, those placed with three of every four "
             "shown, and the most of those one run can gather; relive pillars are columns, each checked by "
             "a run that starts there.\n\n",
             Report.TABLE_HEAD]
    lines += [Report.TableRow(m.info) for m in made]
    lines.append("\n## How the actions sit on the music\n\nThe columns where the cheapest plan acts, "
                 "by the beat the hero lands on there (beat b is column b + 3).\n\n")
    lines.append(Report.MUSIC_HEAD)
    lines += [Report.MusicRow(m.name, m.info["music"]) for m in made if "music" in m.info]
    lines.append("\n## The cheapest plan of each level\n\nColumn:actions (U raise, D lower, X two-finger), "
                 "made while the hero stands two columns before.\n\n")
    for m in made:
        if m.info["finishable"]:
            lines.append(f"- {m.name}: {Report.PlanText(m.info['plan'])}\n")
    edited = [m for m in made if m.edits]
    if edited:
        lines.append("\n## Hand edits\n\n")
        lines += [f"- {m.name}: columns {', '.join(map(str, m.edits))} (edits/{m.name}.json)\n" for m in edited]
    return "".join(lines)
