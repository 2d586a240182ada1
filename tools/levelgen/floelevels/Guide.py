"""The tutorial level: one hint of each kind, two bars apart, on the bar starts of its track (bg2).

Every hinted column is built so that the hinted action is the one that saves the hero, and the
columns between hints are fixed pieces, so that a stray tap there cannot spoil anything.
"""

from . import Rules, Solver
from .LevelText import Entry

HINT_ORDER = ("Up", "Down", "DoubleDown", "BrokenIce", "TrapBottom", "TrapTop")
FIRST_HINT_COLUMN = 12   # a few quiet hops after the start before the first freeze
BARS_BETWEEN_HINTS = 2
TAIL = 8                 # columns after the last hint, the end platform included
GUIDE_BUDGET = 1
STAR_BEFORE_HINT = 4     # a star on the path this many columns before the 2nd to 5th hints


def HintColumns(beatMap):
    bars = [b.column for b in beatMap.beats if b.barStart and b.column >= FIRST_HINT_COLUMN]
    columns = bars[::BARS_BETWEEN_HINTS][:len(HINT_ORDER)]
    if len(columns) < len(HINT_ORDER):
        raise ValueError(f"{beatMap.track}: too few bars for the tutorial")
    return columns


def Build(beatMap):
    hints = dict(zip(HINT_ORDER, HintColumns(beatMap)))
    end = hints["TrapTop"] + TAIL
    heights = [0] * end
    special = {}

    def Flat(first, last, height):
        for c in range(first, last + 1):
            heights[c] = height

    up, down, doubleDown = hints["Up"], hints["Down"], hints["DoubleDown"]
    broken, trapBottom, trapTop = hints["BrokenIce"], hints["TrapBottom"], hints["TrapTop"]
    # Up: from 0 a raisable pillar at 0 must rise to 1 to climb onto the pillars at 2.
    special[up] = [Entry(Rules.VARY_BINGMIAN, 0, added="Up")]
    Flat(up + 1, up + 4, 2)
    Flat(up + 5, down - 1, 1)
    # Down: a bump of 3 between pillars at 1; one lowering makes it a step.
    special[down] = [Entry(Rules.VARY_BINGMIAN, 3, added="Down")]
    Flat(down + 1, doubleDown - 1, 1)
    # DoubleDown: from 1 over a pillar of 3 down to 0; only two lowerings leave no drop of two.
    special[doubleDown] = [Entry(Rules.VARY_BINGMIAN, 3, added="DoubleDown")]
    Flat(doubleDown + 1, broken + 3, 0)
    special[broken] = [Entry(Rules.BROKEN_BINGMIAN, 0, added="BrokenIce")]
    Flat(broken + 4, trapTop - 1, 1)
    special[trapBottom] = [Entry(Rules.BINGMIAN_TRAP_BOTTOM, 1, added="TrapBottom")]
    # The icicle hangs one step over the hero, where its tip meets the hop: it has to be broken.
    special[trapTop] = [Entry(Rules.BINGMIAN, 1), Entry(Rules.CLEARABLE_TRAP_TOP, 2, added="TrapTop")]
    Flat(trapTop + 1, end - 1, 1)
    starColumns = [hints[name] - STAR_BEFORE_HINT for name in HINT_ORDER[1:5]]
    columns = []
    for c in range(end + 1):
        if c == end:
            columns.append([Entry(Rules.END, 0)])
        elif c in special:
            columns.append(special[c])
        else:
            column = [Entry(Rules.BINGMIAN, heights[c])]
            if c in starColumns:
                column.append(Entry(Rules.ENERGY, heights[c] + 1))
            columns.append(column)
    return columns


def Problems(columns):
    problems = []
    run = Solver.Run(columns, GUIDE_BUDGET, tutorial=True)
    result = run.Search()
    if not result.ok:
        return [f"cannot be finished: {result.reason}"]
    markers = [(c, Solver.HintOf(entries)) for c, entries in enumerate(columns) if Solver.HintOf(entries)]
    if [name for _, name in markers] != list(HINT_ORDER):
        problems.append(f"hints {[name for _, name in markers]} are not one of each in order")
    free = Solver.Run(columns, 2)
    for column, name in markers:
        if free.Search(noActions={column}).ok:
            problems.append(f"the {name} hint at column {column} asks for an action nothing needs")
    for c, entries in enumerate(columns):
        if not Solver.HintOf(entries) and any(e["id"] in Rules.MOVABLE_KINDS | Rules.DOUBLE_KINDS for e in entries):
            problems.append(f"column {c} needs an action without a hint")
    return problems
