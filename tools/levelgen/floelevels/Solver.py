"""Searches the player's actions column by column and proves that a level can be finished.

Each column is acted on only while the hero stands two columns before it, so the search is a walk
over the columns whose state is the height the hero stands at. For every column the reachable piece states after at most
`budget` actions are worked out first (a small breadth-first search over up, down, two-finger).
"""

from collections import namedtuple

from . import Rules

TWO_FINGER_HINTS = ("BrokenIce", "TrapBottom", "TrapTop")
HINT_ACTIONS = {"Up": (Rules.UP,), "Down": (Rules.DOWN,), "DoubleDown": (Rules.DOWN, Rules.DOWN)}
HINT_ACTIONS.update({name: (Rules.DOUBLE,) for name in TWO_FINGER_HINTS})
HINT_REPEATS = {"Down": Rules.DOWN, "DoubleDown": Rules.DOWN}  # further actions the hint still allows
HINT_REPEATS.update({name: Rules.DOUBLE for name in TWO_FINGER_HINTS})

Outcome = namedtuple("Outcome", "height stars actions")  # actions: the tuple of actions made
Result = namedtuple("Result", "ok actions stars plan reason")
# plan: list of (column, actions, height) for every column from the run's start to the end column


def EndColumn(columns):
    for c, entries in enumerate(columns):
        if any(e.get("id", 0) == Rules.END for e in entries):
            return c
    return None


def HintOf(entries):
    for entry in entries:
        if entry.get("added", "") in HINT_ACTIONS:
            return entry["added"]
    return None


def ColumnStates(start, budget):
    """Every column state reachable with at most `budget` effective actions, with the shortest way there."""
    seen = {start: ()}
    frontier = [start]
    for _ in range(budget):
        nextFrontier = []
        for state in frontier:
            for action in (Rules.UP, Rules.DOWN, Rules.DOUBLE):
                after = Rules.Act(state, action)
                if after is not None and after not in seen:
                    seen[after] = seen[state] + (action,)
                    nextFrontier.append(after)
        frontier = nextFrontier
    return seen


def HintStates(start, hint, budget):
    """In the tutorial a hinted column waits for its action; a wrong one is refused."""
    states = {}
    for extra in range(budget + 1):
        actions = HINT_ACTIONS[hint] + ((HINT_REPEATS[hint],) * extra if hint in HINT_REPEATS else ())
        if extra and hint not in HINT_REPEATS:
            break
        state = start
        for action in actions:
            state = Rules.Act(state, action) or state  # an allowed action ends the wait even when nothing moves
        states.setdefault(state, actions)
    return states


class Run:
    """One run from the start pillar (column 2) or from a relive pillar, with each column's outcomes."""

    def __init__(self, columns, budget, startColumn=2, tutorial=False, starsTimes=3):
        self.columns = columns
        self.startColumn = startColumn
        self.endColumn = EndColumn(columns)
        if self.endColumn is None or self.endColumn <= startColumn:
            raise ValueError("no end platform after the start")
        shown = Rules.ShownStarColumns(columns, starsTimes)
        # A relive places the hero on the pillar and moves the offsets of the pillar + 3 at once.
        offsetsFrom = Rules.OFFSET_MIN_COLUMN if startColumn == 2 else startColumn + 3
        actionsFrom = max(Rules.ACTION_MIN_COLUMN, startColumn + 2)
        self.outcomes = {}
        self.deaths = {}
        for c in range(startColumn + 1, self.endColumn + 1):
            start = Rules.MakeColumn(columns[c], c >= offsetsFrom)
            hint = HintOf(columns[c]) if tutorial else None
            if c < actionsFrom:
                states = {start: ()}
            elif hint:
                states = HintStates(start, hint, budget)
            else:
                states = ColumnStates(start, budget)
            best = {}
            reasons = []
            for state, actions in states.items():
                landing = Rules.Land(state, c in shown)
                if isinstance(landing, str):
                    reasons.append(landing)
                    continue
                key = (landing.height, landing.stars)
                if key not in best or len(actions) < len(best[key].actions):
                    best[key] = Outcome(*key, actions)
            self.outcomes[c] = sorted(best.values(), key=lambda o: (len(o.actions), o.height, o.stars))
            self.deaths[c] = reasons
        first = Rules.Land(Rules.MakeColumn(columns[startColumn], False), False)
        if isinstance(first, str):
            raise ValueError(f"column {startColumn}: the hero cannot stand there ({first})")
        self.first = first.height

    def Search(self, mostStars=False, noActions=()):
        """The cheapest way to the end (fewest actions, then most stars), or with mostStars the
        richest (most stars, then fewest actions)."""

        def Cost(actions, stars):
            return (-stars, actions) if mostStars else (actions, -stars)

        layers = [{self.first: (Cost(0, 0), None, (), self.first)}]
        for c in range(self.startColumn + 1, self.endColumn + 1):
            layer = {}
            for height, (cost, _, _, _) in layers[-1].items():
                actionsSoFar, starsSoFar = (cost[1], -cost[0]) if mostStars else (cost[0], -cost[1])
                for outcome in self.outcomes[c]:
                    if c in noActions and outcome.actions:
                        continue
                    if Rules.HopKills(height, outcome.height):
                        continue
                    key = outcome.height
                    newCost = Cost(actionsSoFar + len(outcome.actions), starsSoFar + outcome.stars)
                    if key not in layer or newCost < layer[key][0]:
                        layer[key] = (newCost, height, outcome.actions, outcome.height)
            if not layer:
                return Result(False, None, None, None, self.Why(c, layers[-1]))
            layers.append(layer)
        bestKey = min(layers[-1], key=lambda k: layers[-1][k][0])
        cost = layers[-1][bestKey][0]
        plan = []
        key = bestKey
        for i in range(len(layers) - 1, -1, -1):
            _, previous, actions, height = layers[i][key]
            plan.append((self.startColumn + i, actions, height))
            key = previous
        plan.reverse()
        actions, stars = (cost[1], -cost[0]) if mostStars else (cost[0], -cost[1])
        return Result(True, actions, stars, plan, "")

    def Why(self, column, before):
        heights = sorted(before)
        deaths = sorted(set(self.deaths[column]))
        reachable = sorted({o.height for o in self.outcomes[column]})
        text = f"column {column}: the hero arrives from heights {heights}"
        text += f", can stand at {reachable}" if reachable else ", can stand nowhere"
        if deaths:
            text += "; otherwise it " + "; ".join(deaths)
        return text


def ReliveColumns(columns):
    return [c for c, entries in enumerate(columns)
            if any(e.get("id", 0) == Rules.BINGMIAN and e.get("added", "") == "Relive" for e in entries)]


def NeededColumns(run, plan):
    """The columns where the cheapest plan acts and no plan can leave the column alone."""
    needed = []
    for column, actions, _ in plan:
        if actions and not run.Search(noActions={column}).ok:
            needed.append(column)
    return needed
