"""The game's automatic player (the editor's test mode and --autoplay) run on the rules model, to
report which levels it gets through. It is the game's heuristic, not a solver: it looks at the
column before the target and up to three columns after it, and can fail where a player would not.
"""

from collections import namedtuple

from . import Rules, Solver

PRE_IDS = (5, 6, 13, 14, 7, 8, 10)
GLANCE_VARY = {2, 4, 5, 6, 13, 14, 7, 8}
MAX_RESTARTS = 16  # a restart that changes nothing would go on for ever

Outcome = namedtuple("Outcome", "finished column reason actions")


class Stuck(Exception):
    pass


class AutoPlayer:
    def __init__(self, columns):
        shown = Rules.ShownStarColumns(columns)
        self.pieces = []
        self.offsets = []
        for c, entries in enumerate(columns):
            kept = [e for e in entries if e.get("id", 0) != Rules.ENERGY or c in shown]  # hidden stars are not built
            self.pieces.append(list(Rules.MakeColumn(kept, False)))
            self.offsets.append([e.get("offsety", 0) for e in kept])
        self.end = Solver.EndColumn(columns)
        self.current = 2
        self.actions = 0

    def Glance(self, c):
        """GetMaxHeight: highest step, whether something there can change, its last fixed icicle."""
        if c >= len(self.pieces):
            return 0, False, -1
        pieces = self.pieces[c]
        highest = max((p.height for p in pieces if p.kind not in (0, 9, 10, 11)), default=0)
        vary = any(p.kind in GLANCE_VARY for p in pieces)
        icicle = -1
        star = None
        for p in pieces:
            if p.kind == Rules.TRAP_TOP:
                icicle = p.height
            if p.kind == Rules.ENERGY:
                star = p.height
        if star is not None:
            highest, vary = star - 1, False
        return highest, vary, icicle

    def Act(self, action, times=1):
        t = self.current + 2
        for _ in range(times):
            if self.current <= 2 or t >= len(self.pieces):
                return
            after = Rules.Act(tuple(self.pieces[t]), action)
            if after is not None:
                self.pieces[t] = list(after)
                self.actions += 1

    def Taps(self, count, isUp):
        self.Act(Rules.UP if isUp else Rules.DOWN, count)

    def Move(self, depth=0):
        if depth > MAX_RESTARTS:
            raise Stuck(f"repeats an action without effect on column {self.current + 2}")
        c = self.current
        t = c + 2
        if t >= len(self.pieces):
            return
        top = next((p.height for p in reversed(self.pieces[t]) if p.kind == Rules.TRAP_TOP), 0)
        star = next((p.height for p in reversed(self.pieces[t]) if p.kind == Rules.ENERGY), 0)
        i = len(self.pieces[t]) - 1
        while i >= 0:
            piece = self.pieces[t][i]
            if not piece.pre and piece.kind in PRE_IDS:
                self.Act(Rules.DOUBLE)
                self.Move(depth + 1)
                return
            considered = ((piece.pre and piece.kind != 0) or piece.kind in (2, 4)
                          or (piece.kind == 1 and self.offsets[t][i]))
            if not considered:
                i -= 1
                continue
            h = piece.height
            if top and h >= top - 1:
                self.Taps(1, False)
                self.Move(depth + 1)
                i -= 1
                continue
            if star > 0:
                self.Taps(abs(star - h - 1), h < star - 1)
                return
            m1 = self.Glance(c + 1)[0]
            if abs(m1 - h) > 1:
                self.Taps(abs(m1 - h) - 1, h < m1)
                self.Move(depth + 1)
                i -= 1
                continue
            if top and top == m1 + 1:
                self.Taps(abs(top - h - 2), h < top - 1)
                i -= 1
                continue
            m3, vary3, icicle3 = self.Glance(c + 3)
            if not vary3:
                if icicle3 != -1 and h >= icicle3:
                    self.Taps(abs(icicle3 - h - 1), False)
                elif m3 != h:
                    self.Taps(abs(m3 - h) - 1, h < m3)
                elif m1 <= m3 - 2:
                    self.Taps(1, False)
                return
            m4, vary4, _ = self.Glance(c + 4)
            if not vary4:
                self.TowardsM1(h, m1, m4, 2)
                return
            m5, vary5, _ = self.Glance(c + 5)
            if vary5:
                i -= 1
                continue
            self.TowardsM1(h, m1, m5, 3)
            return

    def TowardsM1(self, h, m1, far, gap):
        if abs(m1 - far) < gap:
            target = m1
        else:
            target = m1 + 1 if m1 < far else m1 - 1
        self.Taps(abs(h - target), target >= h)

    def Play(self):
        height = Rules.Land(tuple(self.pieces[2]), False).height
        c = 2
        while True:
            landing = Rules.Land(tuple(self.pieces[c + 1]), False)
            if isinstance(landing, str):
                return Outcome(False, c + 1, landing, self.actions)
            if Rules.HopKills(height, landing.height):
                return Outcome(False, c + 1, f"hops from {height} to {landing.height}", self.actions)
            c += 1
            if c == self.end:
                return Outcome(True, c, "", self.actions)
            height = landing.height
            self.current = c
            self.MoveOffsets(c + 3)
            try:
                self.Move()
            except Stuck as stuck:
                return Outcome(False, c + 2, str(stuck), self.actions)

    def MoveOffsets(self, c):
        if c < len(self.pieces):
            self.pieces[c] = [p._replace(height=p.height + o) for p, o in zip(self.pieces[c], self.offsets[c])]


def Play(columns):
    return AutoPlayer(columns).Play()
