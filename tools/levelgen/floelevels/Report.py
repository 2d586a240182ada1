"""What the rules model finds in a level: the figures of the per-level report."""

from collections import Counter

from . import AutoPlayer, Rules, Solver

HAZARD_KINDS = (2, 4, 5, 6, 7, 8, 9, 10, 13, 14)


def Describe(name, columns, budget, tutorial=False):
    run = Solver.Run(columns, budget, tutorial=tutorial)
    cheapest = run.Search()
    richest = run.Search(mostStars=True)
    kinds = Counter(e["id"] for entries in columns for e in entries)
    shown = Rules.ShownStarColumns(columns)
    stars = [(c, e) for c, entries in enumerate(columns) for e in entries if e["id"] == Rules.ENERGY]
    relives = Solver.ReliveColumns(columns)
    reliveOk = all(Solver.Run(columns, budget, startColumn=r, tutorial=tutorial).Search().ok for r in relives)
    info = {
        "name": name,
        "columns": len(columns),
        "finishable": cheapest.ok,
        "reason": cheapest.reason,
        "hazards": {k: kinds[k] for k in HAZARD_KINDS if kinds[k]},
        "offsets": sum(1 for entries in columns for e in entries if e.get("offsety")),
        "stars": len(stars),
        "starsShown": sum(1 for c, _ in stars if c in shown),
        "starsTop": sum(1 for _, e in stars if e["height"] == Rules.STAR_TOP_HEIGHT),
        "relives": relives,
        "reliveOk": reliveOk,
        "auto": AutoPlayer.Play(columns),
    }
    if cheapest.ok:
        acted = [(c, a) for c, a, _ in cheapest.plan if a]
        info.update({
            "actions": cheapest.actions,
            "actionColumns": len(acted),
            "neededColumns": len(Solver.NeededColumns(run, cheapest.plan)),
            "mostInColumn": max((len(a) for _, a in acted), default=0),
            "starsReachable": richest.stars,
            "actionsForStars": richest.actions,
            "plan": cheapest.plan,
            "richPlan": richest.plan,
        })
    return info


def HazardText(hazards, offsets):
    parts = [f"{k}×{n}" for k, n in hazards.items()]
    if offsets:
        parts.append(f"offsety×{offsets}")
    return " ".join(parts) or "none"


TABLE_HEAD = ("| level | columns | actions needed (columns) | most in a column | action pieces and hazards by kind | "
              "stars: in file / shown / reachable (at 5) | actions for most stars | relive pillars | automatic player |\n"
              "|---|---|---|---|---|---|---|---|---|\n")


def TableRow(info):
    if not info["finishable"]:
        return f"| {info['name']} | {info['columns']} | NOT FINISHABLE: {info['reason']} | | | | | | |\n"
    relives = ", ".join(str(r) for r in info["relives"]) or "none"
    if info["relives"]:
        relives += " (finishable from each)" if info["reliveOk"] else " (NOT finishable from every one)"
    return (f"| {info['name']} | {info['columns']} | {info['actions']} ({info['actionColumns']}) | "
            f"{info['mostInColumn']} | {HazardText(info['hazards'], info['offsets'])} | "
            f"{info['stars']} / {info['starsShown']} / {info['starsReachable']} ({info['starsTop']}) | "
            f"{info['actionsForStars']} | {relives} | {AutoText(info['auto'])} |\n")


def AutoText(outcome):
    return "finishes" if outcome.finished else f"dies at column {outcome.column}: {outcome.reason}"


STRONG_ACCENT = 0.45
MUSIC_HEAD = ("| level | action columns in calm / medium / busy sections | on a bar start, phrase start or "
              "accent ≥ 0.45 | mean accent: action columns / all |\n|---|---|---|---|\n")


def MusicFit(plan, beatMap):
    """Where the columns that need an action fall in the music (the beat landed on there)."""
    acted = [beatMap.beats[c] for c, a, _ in plan if a and c < len(beatMap.beats)]
    bySection = [sum(1 for b in acted if b.kind == kind) for kind in range(3)]
    strong = sum(1 for b in acted if b.barStart or b.phraseStart or b.accent >= STRONG_ACCENT)
    inside = [b.accent for b in beatMap.beats if b.beat >= 0]
    return {"bySection": bySection, "strong": strong, "acted": len(acted),
            "meanActed": sum(b.accent for b in acted) / max(1, len(acted)),
            "meanAll": sum(inside) / max(1, len(inside))}


def MusicRow(name, fit):
    share = 100 * fit["strong"] / max(1, fit["acted"])
    return (f"| {name} | {' / '.join(map(str, fit['bySection']))} | {fit['strong']} of {fit['acted']} "
            f"({share:.0f} %) | {fit['meanActed']:.2f} / {fit['meanAll']:.2f} |\n")


def PlanText(plan):
    """The actions of a plan, column by column: '18:U 20:X 36:XD'."""
    return " ".join(f"{c}:{''.join(a)}" for c, a, _ in plan if a)
