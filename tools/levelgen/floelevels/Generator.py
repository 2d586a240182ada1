"""Writes a level to a track's beat map: a walk of heights, the events that ask for an action on the
strong beats of the busy and medium sections, optional stars, relive pillars near the quarters.

Every event is built against the two fixed columns beside it, so that the action it asks for is
really needed: the hero can stand at heights lo..hi between its neighbours, and a raisable piece
below lo must be raised, one above hi lowered, a hazard defused.
"""

import math
import random
from collections import namedtuple

from . import AutoPlayer, Rules, Solver
from .BeatMap import BUSY, CALM, MEDIUM
from .LevelText import Entry

ATTEMPTS = 40
FIRST_EVENT_COLUMN = 9
QUIET_END = 6            # the last columns before the end platform stay plain
RELIVE_QUIET = (2, 3)    # columns before and after a relive pillar kept plain
ICICLE_TOP = 5           # no icicle higher than this, it would leave the screen
TOP_SPOT_HEIGHT = 3      # the columns around a star at step 5
QUARTERS = (0.25, 0.5, 0.75)

Settings = namedtuple("Settings", "budget heights density gap changeChance eventWeights starWeights "
                                  "minTopStars decorIcicles decorOffsets twinChance")

EASY = Settings(
    budget=1,
    heights={CALM: 2, MEDIUM: 3, BUSY: 3},
    density={CALM: 0.0, MEDIUM: 0.07, BUSY: 0.12},
    gap=4,
    changeChance={CALM: 0.35, MEDIUM: 0.45, BUSY: 0.45},
    eventWeights={"raise1": 10, "lower1": 8, "broken": 7, "trap": 7, "icicle": 3},
    starWeights={"path": 4, "raise": 5, "top": 2},
    minTopStars=2, decorIcicles=2, decorOffsets=0, twinChance=0.0)

HARD = Settings(
    budget=2,
    heights={CALM: 2, MEDIUM: 3, BUSY: 4},
    density={CALM: 0.04, MEDIUM: 0.24, BUSY: 0.38},
    gap=2,
    changeChance={CALM: 0.35, MEDIUM: 0.5, BUSY: 0.6},
    eventWeights={"raise1": 8, "raise2": 6, "lower1": 7, "lower2": 5, "broken": 8, "hidden": 9, "trap": 9,
                  "icicle": 7, "brokenMove": 6, "trapMove": 5, "icicleRaise": 6, "icicleCap": 8,
                  "offsetMove": 8, "offsetHazard": 4},
    starWeights={"path": 1, "raise": 4, "lower": 1.5, "top": 3, "event": 2},
    minTopStars=3, decorIcicles=3, decorOffsets=8, twinChance=0.35)

DIFFICULTIES = {"easy": EASY, "hard": HARD}
# Events that leave the column's height where the walk put it and only ask for a two-finger action.
TWO_FINGER_ONLY = {"broken", "hidden", "trap", "icicle", "offsetHazard"}

LOOKS = {  # pillar look, block look
    "fixed": (Rules.BINGMIAN, Rules.XUANBING),
    "vary": (Rules.VARY_BINGMIAN, Rules.VARY_XUANBING),
    "broken": (Rules.BROKEN_BINGMIAN, Rules.BROKEN_XUANBING),
    "hidden": (Rules.VARY_BROKEN_BINGMIAN, Rules.VARY_BROKEN_XUANBING),
    "trap": (Rules.BINGMIAN_TRAP_BOTTOM, Rules.XUANBING_TRAP_BOTTOM),
}
PILLAR_SHARE = {CALM: 0.75, MEDIUM: 0.55, BUSY: 0.4}


class GenerationError(RuntimeError):
    pass


Level = namedtuple("Level", "columns attempt events")  # events: column -> event name


def Generate(beatMap, difficulty, seed, trackIndex):
    settings = DIFFICULTIES[difficulty]
    problems = []
    for attempt in range(ATTEMPTS):
        builder = Builder(beatMap, settings, difficulty, random.Random(f"{seed}/{attempt}"), trackIndex)
        columns = builder.Build()
        problems = Problems(columns, difficulty, builder.events)
        if not problems:
            return Level(columns, attempt, dict(builder.events))
    raise GenerationError(f"{beatMap.track} {difficulty}: no level after {ATTEMPTS} attempts; last: "
                          + "; ".join(problems))


def Problems(columns, difficulty, events=None):
    """Why a level must not be written: it cannot be finished, or it misses what its difficulty asks."""
    settings = DIFFICULTIES[difficulty]
    problems = []
    run = Solver.Run(columns, settings.budget)
    best = run.Search()
    if not best.ok:
        return [f"cannot be finished: {best.reason}"]
    for relive in Solver.ReliveColumns(columns):
        fromRelive = Solver.Run(columns, settings.budget, startColumn=relive).Search()
        if not fromRelive.ok:
            problems.append(f"cannot be finished after a relive at column {relive}: {fromRelive.reason}")
    kinds = {e["id"] for entries in columns for e in entries}
    stars = sum(1 for entries in columns for e in entries if e["id"] == Rules.ENERGY)
    if stars < 8 or stars % 4:
        problems.append(f"{stars} stars, not a multiple of four from eight")
    if difficulty == "hard":
        missing = sorted(set(Rules.FILE_KINDS) - kinds)
        if missing:
            problems.append(f"kinds {missing} unused")
        if not any(e.get("offsety") for entries in columns for e in entries):
            problems.append("no offsets")
    else:
        if kinds & (Rules.BREAKING_KINDS - {Rules.BROKEN_BINGMIAN, Rules.BROKEN_XUANBING}):
            problems.append("hidden breaking ice in an easy level")
        auto = AutoPlayer.Play(columns)
        if not auto.finished:  # easy levels are what the unattended demo plays
            problems.append(f"the automatic player dies at column {auto.column}: {auto.reason}")
    if events:
        planned = {c for c, name in events.items() if not name.startswith("decor")}
        needed = set(Solver.NeededColumns(run, best.plan))
        loose = sorted(planned - needed)
        if loose:
            problems.append(f"events at columns {loose} can be left alone")
    return problems


class Builder:
    def __init__(self, beatMap, settings, difficulty, rng, trackIndex):
        self.map = beatMap
        self.settings = settings
        self.hard = difficulty == "hard"
        self.rng = rng
        self.track = trackIndex
        self.length = beatMap.columns
        self.end = self.length - 1
        self.events = {}       # column -> event name
        self.columns = {}      # column -> entries, for every column that is not a plain piece
        self.movable = set()   # columns whose standing height the player can change

    # -- the level --------------------------------------------------------------------------------

    def Build(self):
        self.relives = self.PlaceRelives()
        self.quiet = set(range(0, FIRST_EVENT_COLUMN)) | set(range(self.end - QUIET_END, self.length))
        for r in self.relives:
            self.quiet |= set(range(r - RELIVE_QUIET[0], r + RELIVE_QUIET[1] + 1))
        self.looks = self.ChooseLooks()
        self.tops = self.PlaceTopSpots()
        self.heights = self.Walk()
        self.PlaceEvents()
        self.PlaceStars()
        self.PlaceDecor()
        columns = []
        for c in range(self.length):
            if c == self.end:
                columns.append([Entry(Rules.END, 0)])
            elif c < 3:
                columns.append([Entry(Rules.BINGMIAN, 0)])  # column 2 is the start pillar
            elif c in self.relives:
                columns.append([Entry(Rules.BINGMIAN, 0, added="Relive")])
            elif c in self.columns:
                columns.append(self.columns[c])
            else:
                columns.append([Entry(self.Kind("fixed", c), self.heights[c])])
        return columns

    def Kind(self, family, column):
        return LOOKS[family][0 if self.looks[column] else 1]

    def Section(self, column):
        return self.map.beats[column].kind

    def PlaceRelives(self):
        relives = []
        for quarter in QUARTERS:
            marker = math.ceil((self.length - 3) * quarter) + 2

            def Score(c):
                beat = self.map.beats[c]
                return -abs(c - marker) * 0.25 + {CALM: 2, MEDIUM: 1, BUSY: 0}[beat.kind] + beat.barStart

            choices = [c for c in range(marker - 6, marker + 7) if 14 <= c <= self.end - 12]
            if choices:  # a very short level has room for none
                relives.append(max(choices, key=Score))
        return relives

    def ChooseLooks(self):
        """Pillar (True) or block (False) per bar, so that a bar reads as one kind of ice."""
        looks = []
        current = True
        for beat in self.map.beats:
            if beat.barStart or not looks:
                current = self.rng.random() < PILLAR_SHARE[beat.kind]
            looks.append(current)
        return looks

    # -- heights ----------------------------------------------------------------------------------

    def Walk(self):
        anchors = {c: 0 for c in range(0, 5)}
        for r in self.relives:
            anchors.update({r - 1: 0, r: 0, r + 1: 0})
        for t in self.tops:
            anchors.update({t - 1: TOP_SPOT_HEIGHT, t: TOP_SPOT_HEIGHT, t + 1: TOP_SPOT_HEIGHT})
        anchors[self.end - 1] = 1
        anchors[self.end] = 1
        anchorList = sorted(anchors)
        heights = [0] * self.length
        for c in range(5, self.end):
            if c in anchors:
                heights[c] = anchors[c]
                continue
            nextAnchor = next(a for a in anchorList if a > c)
            previous = heights[c - 1]
            reach = [h for h in (previous - 1, previous, previous + 1)
                     if 0 <= h <= Rules.MAX_HEIGHT and abs(h - anchors[nextAnchor]) <= nextAnchor - c]
            top = self.settings.heights[self.Section(c)]
            inRange = [h for h in reach if h <= top] or [min(reach)]
            heights[c] = self.Step(c, previous, inRange)
        heights[self.end] = 1
        return heights

    def PlaceTopSpots(self):
        """Places for the stars at step 5: a column between two at 3, raised to 4 to reach them."""
        spots = []
        count = self.settings.minTopStars
        first, last = self.length // 6, self.end - QUIET_END - 8
        part = (last - first) / count
        for i in range(count):
            choices = [c for c in range(int(first + i * part), int(first + (i + 1) * part))
                       if self.Section(c) != CALM and all(abs(c - r) >= 8 for r in self.relives)]
            if choices:
                spots.append(self.rng.choice(choices))
        return spots

    def Step(self, c, previous, choices):
        beat = self.map.beats[c]
        kind = beat.kind
        if kind == CALM:
            change = beat.barStart
        elif kind == MEDIUM:
            change = beat.barStart or beat.accent >= 0.4
        else:
            change = beat.accent >= 0.3 or beat.barStart
        change = change and c not in self.quiet and self.rng.random() < self.settings.changeChance[kind]
        if previous in choices and not change:
            return previous
        moves = [h for h in choices if h != previous] or choices
        # Lean towards the middle of the section's range: busy music climbs, calm music rests low.
        target = {CALM: 0.6, MEDIUM: 1.6, BUSY: 2.4 if self.hard else 2.0}[kind]
        weights = [1.0 + (1.5 if (h - previous) * (target - previous) > 0 else 0.0) for h in moves]
        return self.rng.choices(moves, weights)[0]

    def Between(self, c):
        """The heights the hero may stand at in column c between its two fixed neighbours."""
        a, b = self.heights[c - 1], self.heights[c + 1]
        return max(0, max(a, b) - 1), min(Rules.MAX_HEIGHT, min(a, b) + 1)

    # -- events -----------------------------------------------------------------------------------

    def Density(self, kind):
        grow = 1 + (0.06 if not self.hard else 0.04) * self.track
        return self.settings.density[kind] * grow

    def Gap(self):
        return self.settings.gap if self.hard or self.track < 4 else self.settings.gap - 1

    def PlaceEvents(self):
        chosen = []
        for kind, startBeat, endBeat in self.map.sections:
            kindCode = {"calm": CALM, "medium": MEDIUM, "busy": BUSY}[kind]
            columns = [c for c in range(startBeat + self.map.firstBeatColumn, endBeat + self.map.firstBeatColumn)
                       if FIRST_EVENT_COLUMN <= c < self.end and c not in self.quiet
                       and all(abs(c - t) > 1 for t in self.tops)]
            if kindCode == CALM:
                columns = [c for c in columns if self.map.beats[c].phraseStart]
                count = round(self.Density(CALM) * (endBeat - startBeat))
            else:
                count = round(self.Density(kindCode) * len(columns))

            def Score(c):
                beat = self.map.beats[c]
                return beat.accent + 0.35 * beat.phraseStart + 0.1 * beat.barStart + self.rng.uniform(0, 0.15)

            picked = 0
            for c in sorted(columns, key=Score, reverse=True):
                if picked >= count:
                    break
                if all(abs(c - other) >= self.Gap() for other in chosen):
                    chosen.append(c)
                    picked += 1
        for c in sorted(chosen):
            self.PlaceEvent(c)
        if self.hard:
            self.PlaceTwins()

    def EventOptions(self, c):
        lo, hi = self.Between(c)
        h = self.heights[c]
        options = {"broken": 1, "trap": 1, "hidden": 1, "icicle": 1}
        if lo >= 1:
            options["raise1"] = 1
            options["brokenMove"] = options["trapMove"] = 1
            options["icicleRaise"] = 1
            if lo + 2 <= ICICLE_TOP:
                options["icicleCap"] = 1
        if lo >= 2:
            options["raise2"] = 1
        if hi + 1 <= Rules.MAX_HEIGHT:
            options["lower1"] = 1
            options["brokenMove"] = options["trapMove"] = 1
        if hi + 2 <= Rules.MAX_HEIGHT:
            options["lower2"] = 1
        if self.OffsetTargets(lo, hi):
            options["offsetMove"] = 1
        if c >= Rules.OFFSET_MIN_COLUMN:
            options["offsetHazard"] = 1
        weights = self.settings.eventWeights
        if not self.hard and self.track < 1:
            weights = {k: v for k, v in weights.items() if k != "icicle"}
        return [name for name in weights if name in options], weights

    def OffsetTargets(self, lo, hi):
        """Heights an offset can carry a raisable piece to, from where it looks right, that the player
        can still bring back within the budget."""
        steps = [n for n in (1, 2) if n <= self.settings.budget]
        return [lo - n for n in steps if lo - n >= 0] + [hi + n for n in steps if hi + n <= Rules.MAX_HEIGHT]

    def PlaceEvent(self, c, only=None):
        names, weights = self.EventOptions(c)
        if only is not None:
            names = [n for n in names if n in only]
        if not names:
            return False
        name = self.rng.choices(names, [weights[n] for n in names])[0]
        lo, hi = self.Between(c)
        h = self.heights[c]
        rng = self.rng
        fixed, vary = self.Kind("fixed", c), self.Kind("vary", c)
        if name in ("raise1", "raise2"):
            entries = [Entry(vary, lo - int(name[-1]))]
        elif name in ("lower1", "lower2"):
            entries = [Entry(vary, hi + int(name[-1]))]
        elif name in ("broken", "hidden", "trap"):
            entries = [Entry(self.Kind(name, c), h)]
        elif name == "icicle":
            # Hung one step over the hero, where its tip meets the hop: it must be broken.
            entries = [Entry(fixed, h), Entry(Rules.CLEARABLE_TRAP_TOP, h + Rules.ICICLE_KILLS_BELOW)]
        elif name in ("brokenMove", "trapMove"):
            family = "trap" if name == "trapMove" else rng.choice(["broken", "hidden"])
            heights = ([lo - 1] if lo >= 1 else []) + ([hi + 1] if hi + 1 <= Rules.MAX_HEIGHT else [])
            entries = [Entry(self.Kind(family, c), rng.choice(heights))]
        elif name == "icicleRaise":
            # Under the unbroken icicle the piece can be neither raised nor stood on.
            entries = [Entry(vary, lo - 1), Entry(Rules.CLEARABLE_TRAP_TOP, lo)]
        elif name == "icicleCap":
            # Raise to exactly lo: one more and the hero meets the icicle, which stops any further raise.
            depth = rng.choice([n for n in (1, 2) if lo - n >= 0 and n <= self.settings.budget])
            entries = [Entry(vary, lo - depth), Entry(Rules.TRAP_TOP, lo + 2)]
        elif name == "offsetMove":
            # Looks right, then moves out of reach when the hero is three columns away.
            target = rng.choice(self.OffsetTargets(lo, hi))
            start = rng.choice([x for x in range(lo, hi + 1) if x != target])
            entries = [Entry(vary, start, offsety=target - start)]
        elif name == "offsetHazard":
            family = rng.choice(["broken", "trap", "hidden"])
            starts = [x for x in range(max(0, h - 2), min(Rules.MAX_HEIGHT, h + 2) + 1) if x != h]
            start = rng.choice(starts)
            entries = [Entry(self.Kind(family, c), start, offsety=h - start)]
        else:
            raise AssertionError(name)
        self.columns[c] = entries
        self.events[c] = name
        if name not in TWO_FINGER_ONLY:
            self.movable.add(c)
        return True

    def PlaceTwins(self):
        """Two hazards on consecutive beats in the busy sections: two two-finger actions in a row."""
        for c in sorted(self.events):
            if (self.events[c] in TWO_FINGER_ONLY and self.Section(c) == BUSY
                    and self.rng.random() < self.settings.twinChance):
                twin = c + 1
                if (twin not in self.events and twin + 1 not in self.events and twin not in self.quiet
                        and twin < self.end):
                    self.PlaceEvent(twin, only=TWO_FINGER_ONLY)

    # -- stars ------------------------------------------------------------------------------------

    def StarOptions(self, c):
        if c in self.quiet or c in self.relives or c <= 6 or c >= self.end - 2:
            return []
        h = self.heights[c]
        lo, hi = self.Between(c)
        if c in self.events:
            if self.hard and self.events[c] in ("broken", "hidden", "trap", "icicle") and h + 1 <= 5:
                return ["event"]
            return []
        if (c - 1) in self.movable or (c + 1) in self.movable or (c - 1) in self.events or (c + 1) in self.events:
            return ["path"]
        options = ["path"]
        if h + 1 <= hi and h + 1 <= Rules.MAX_HEIGHT:
            options.append("raise")
        if self.hard and h >= 1 and h - 1 >= lo:
            options.append("lower")
        if hi >= Rules.MAX_HEIGHT and Rules.MAX_HEIGHT - h <= self.settings.budget:
            options.append("top")
        return options

    def PlaceStar(self, c, name):
        h = self.heights[c]
        vary = self.Kind("vary", c)
        if name == "path":
            self.columns[c] = [Entry(self.Kind("fixed", c), h), Entry(Rules.ENERGY, h + 1)]
        elif name == "raise":
            self.columns[c] = [Entry(vary, h), Entry(Rules.ENERGY, h + 2)]
        elif name == "lower":
            self.columns[c] = [Entry(vary, h), Entry(Rules.ENERGY, h)]  # inside the ice until lowered
        elif name == "top":
            kind = vary if h < Rules.MAX_HEIGHT else self.Kind("fixed", c)
            self.columns[c] = [Entry(kind, h), Entry(Rules.ENERGY, Rules.STAR_TOP_HEIGHT)]
        elif name == "event":
            self.columns[c] = self.columns[c] + [Entry(Rules.ENERGY, h + 1)]
        if name in ("raise", "lower", "top") and h < Rules.MAX_HEIGHT:
            self.movable.add(c)
        self.stars[c] = name

    def PlaceStars(self):
        self.stars = {}
        for t in self.tops:
            if "top" in self.StarOptions(t):
                self.PlaceStar(t, "top")
        first, last = 7, self.end - 3
        count = max(8, 4 * round(self.length / 36))
        slot = (last - first) / count
        weights = self.settings.starWeights
        for i in range(count):
            candidates = list(range(int(first + i * slot), int(first + (i + 1) * slot)))
            if any(c in self.stars for c in candidates):
                continue
            self.rng.shuffle(candidates)
            for c in candidates:
                options = [o for o in self.StarOptions(c) if o in weights]
                if (c - 1) in self.stars or (c + 1) in self.stars or not options:
                    continue
                self.PlaceStar(c, self.rng.choices(options, [weights[o] for o in options])[0])
                break
        extra = len(self.stars) % 4
        spare = [c for c in sorted(self.stars) if c not in self.tops]
        for c in spare[len(spare) - extra:] if extra else []:
            self.RemoveStar(c)

    def RemoveStar(self, c):
        self.columns[c] = [e for e in self.columns[c] if e["id"] != Rules.ENERGY]
        if c not in self.events:
            del self.columns[c]
            self.movable.discard(c)
        del self.stars[c]

    # -- decoration -------------------------------------------------------------------------------

    def Plain(self, c):
        return (c not in self.columns and c not in self.quiet and c not in self.relives
                and (c - 1) not in self.movable and (c + 1) not in self.movable)

    def PlaceDecor(self):
        """Harmless icicles high over plain columns, and in hard levels plain pieces that move into place."""
        plain = [c for c in range(FIRST_EVENT_COLUMN, self.end) if self.Plain(c)]
        self.rng.shuffle(plain)
        icicles = [c for c in plain if self.Section(c) != BUSY and self.heights[c] + 3 <= ICICLE_TOP]
        for c in icicles[:self.settings.decorIcicles]:
            self.columns[c] = [Entry(self.Kind("fixed", c), self.heights[c]),
                               Entry(Rules.TRAP_TOP, self.heights[c] + 3)]
            self.events[c] = "decorIcicle"
        offsets = [c for c in plain if c not in self.columns and self.Section(c) != CALM]
        for c in offsets[:self.settings.decorOffsets]:
            h = self.heights[c]
            start = self.rng.choice([x for x in range(max(0, h - 2), min(Rules.MAX_HEIGHT, h + 2) + 1) if x != h])
            self.columns[c] = [Entry(self.Kind("fixed", c), start, offsety=h - start)]
            self.events[c] = "decorOffset"
