"""What the player's actions and a landing do to one column of pieces.

A column is a tuple of Piece values; every function returns a new tuple, so search states can be
hashed and shared. The rules are listed with their reasons in tools/levelgen/README.md.
"""

from collections import namedtuple

# Piece kinds as they appear in level files.
BINGMIAN = 1
VARY_BINGMIAN = 2
XUANBING = 3
VARY_XUANBING = 4
BROKEN_BINGMIAN = 5
BROKEN_XUANBING = 6
BINGMIAN_TRAP_BOTTOM = 7
XUANBING_TRAP_BOTTOM = 8
TRAP_TOP = 9
CLEARABLE_TRAP_TOP = 10
ENERGY = 11
END = 12
VARY_BROKEN_BINGMIAN = 13
VARY_BROKEN_XUANBING = 14
BROKEN_ICICLE = 0  # what a broken kind-10 icicle becomes during play
FILE_KINDS = range(1, 15)

MAX_HEIGHT = 4          # highest step a piece can be raised to
STAR_TOP_HEIGHT = 5     # a star at this step is always seen
RAISE_LIMIT_FREE = 6    # the raise limit without an icicle, before the 2 is taken off
ACTION_MIN_COLUMN = 5   # actions act on current + 2 and need current > 2
OFFSET_MIN_COLUMN = 6   # offsets of column c move at the landing on c - 3; the first landing is column 3

UP, DOWN, DOUBLE = "U", "D", "X"

MOVABLE_KINDS = {VARY_BINGMIAN, VARY_XUANBING}
BREAKING_KINDS = {BROKEN_BINGMIAN, BROKEN_XUANBING, VARY_BROKEN_BINGMIAN, VARY_BROKEN_XUANBING}
TRAP_KINDS = {BINGMIAN_TRAP_BOTTOM, XUANBING_TRAP_BOTTOM}
ICICLE_KINDS = {TRAP_TOP, CLEARABLE_TRAP_TOP}
DOUBLE_KINDS = BREAKING_KINDS | TRAP_KINDS | {CLEARABLE_TRAP_TOP}
DEADLY_TO_LAND = BREAKING_KINDS | TRAP_KINDS
NOT_STOOD_ON = {BROKEN_ICICLE, TRAP_TOP, CLEARABLE_TRAP_TOP, ENERGY}
SHELTER_KINDS = {BINGMIAN, BINGMIAN_TRAP_BOTTOM, VARY_BINGMIAN}

# An icicle's tip hangs just under the walking surface of its own step: a hero standing one step
# below it hops into the tip; lower it passes under, at the step or above the tip is under its feet.
# Neighbouring columns are not touched by it.
ICICLE_KILLS_BELOW = 1

Piece = namedtuple("Piece", "kind height pre")  # pre: a two-finger action has acted on it


def MakeColumn(entries, applyOffsets):
    """The pieces of a column as built, with its offsets applied when the run gets to move them."""
    return tuple(Piece(e.get("id", 0), e.get("height", 0) + (e.get("offsety", 0) if applyOffsets else 0), False)
                 for e in entries)


def RaiseLimit(column):
    limit = RAISE_LIMIT_FREE
    for piece in column:
        if piece.kind in ICICLE_KINDS:
            limit = piece.height  # the last icicle met decides
    return limit - 2


def Move(column, isUp):
    """A right (raise) or left (lower) tap on the column; None when nothing moved."""
    limit = RaiseLimit(column)
    moved = False
    out = []
    for piece in column:
        canMove = piece.kind not in (ENERGY, BROKEN_ICICLE) and (piece.kind in MOVABLE_KINDS or piece.pre)
        height = piece.height
        if canMove and isUp and height <= limit and height < MAX_HEIGHT:
            height += 1
        elif canMove and not isUp and height > 0:
            height -= 1
        moved |= height != piece.height
        out.append(piece._replace(height=height))
    return tuple(out) if moved else None


def DoubleTap(column):
    """A two-finger action: acts on the last piece that it can act on; None when there is none."""
    for i in range(len(column) - 1, -1, -1):
        piece = column[i]
        if piece.pre or piece.kind not in DOUBLE_KINDS:
            continue
        kind = BROKEN_ICICLE if piece.kind == CLEARABLE_TRAP_TOP else piece.kind
        return column[:i] + (Piece(kind, piece.height, True),) + column[i + 1:]
    return None


def Act(column, action):
    return DoubleTap(column) if action == DOUBLE else Move(column, action == UP)


def StarSeen(column, star):
    if star.height == STAR_TOP_HEIGHT:
        return True
    for piece in column:
        if piece.kind in (BROKEN_ICICLE, ENERGY):
            continue
        if piece.kind in SHELTER_KINDS and piece.height >= star.height:
            return False
        if piece.kind not in SHELTER_KINDS and piece.height == star.height:
            return False
    return True


Landing = namedtuple("Landing", "height stars")


def Land(column, starsShown):
    """Where the hero stands after landing on the column, or the reason it dies there (a text)."""
    standing = [p for p in column if p.kind not in NOT_STOOD_ON and p.kind != END]
    if any(p.kind == END for p in column):
        return Landing(1, 0)  # the end platform counts one step
    if not standing:
        return "falls: nothing to stand on"
    height = max(p.height for p in standing)
    for piece in standing:
        if piece.height == height and piece.kind in DEADLY_TO_LAND and not piece.pre:
            return f"lands on an undefused kind {piece.kind}"
    for piece in column:
        if piece.kind in ICICLE_KINDS and height == piece.height - ICICLE_KILLS_BELOW:
            return f"hits the icicle of step {piece.height} standing at {height}"
    stars = 0
    if starsShown:
        stars = sum(1 for p in column if p.kind == ENERGY and StarSeen(column, p) and p.height - 1 == height)
    return Landing(height, stars)


def HopKills(fromHeight, toHeight):
    """A landing 1.5 steps or more from the last contact kills; a wall of two is a flat hop into it."""
    return abs(toHeight - fromHeight) >= 1.5


def ShownStarColumns(columns, starsTimes=3):
    """The columns whose stars are placed, by the group-of-four rule of the level reader."""
    starList = []
    shown = set()
    count = 0
    for c, entries in enumerate(columns):
        for entry in entries:
            if entry.get("id", 0) != ENERGY:
                continue
            starList.append(c)
            count += 1
            if count % 4 == 0:
                shown.update(starList[-starsTimes:])
    return shown
