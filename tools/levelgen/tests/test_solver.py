import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from floelevels import Solver  # noqa: E402
from floelevels.LevelText import Entry  # noqa: E402


def Level(*items):
    """Columns from numbers (a plain pillar of that height) or lists of entries, ending on the end
    platform; the first three are the start columns."""
    columns = [[Entry(1, item)] if isinstance(item, int) else item for item in items]
    return columns + [[Entry(12)]]


def Acted(result):
    return [(c, "".join(a)) for c, a, _ in result.plan if a]


class SolverTest(unittest.TestCase):
    def test_flat_level_needs_nothing(self):
        result = Solver.Run(Level(*[0] * 12), 1).Search()
        self.assertTrue(result.ok)
        self.assertEqual(result.actions, 0)

    def test_first_columns_cannot_be_acted_on(self):
        # A raisable pillar at 0 before a pillar at 2: column 4 has no window yet, column 5 has.
        self.assertFalse(Solver.Run(Level(0, 0, 0, 0, [Entry(2, 0)], 2, 1, 1), 1).Search().ok)
        result = Solver.Run(Level(0, 0, 0, 0, 0, [Entry(2, 0)], 2, 1, 1), 1).Search()
        self.assertEqual(Acted(result), [(5, "U")])

    def test_budget_per_column(self):
        level = Level(0, 0, 0, 1, 1, 1, [Entry(4, 4)], 1, 1)
        self.assertFalse(Solver.Run(level, 1).Search().ok)
        self.assertEqual(Acted(Solver.Run(level, 2).Search()), [(6, "DD")])

    def test_order_matters_under_a_clearable_icicle(self):
        # The pillar at 0 under an icicle of 1 can neither be raised nor stood on until the icicle breaks.
        level = Level(0, 0, 0, 1, 2, 2, [Entry(2, 0), Entry(10, 1)], 2, 1)
        self.assertFalse(Solver.Run(level, 1).Search().ok)
        self.assertEqual(Acted(Solver.Run(level, 2).Search()), [(6, "XU")])

    def test_icicle_clearance(self):
        # An icicle of 3 kills only a hero standing at 2 in its own column.
        cases = [
            ("under at 1", (1, 2, [Entry(1, 1), Entry(9, 3)], 2, 1), True),
            ("under at 2", (1, 2, [Entry(1, 2), Entry(9, 3)], 2, 1), False),
            ("at 3, the icicle's own step", (2, 3, [Entry(1, 3), Entry(9, 3)], 3, 2), True),
            ("at 3 on both sides, 2 under it", (2, 3, [Entry(1, 2), Entry(9, 3)], 3, 2), False),
            ("at 4 beside it, 3 under it", (2, 3, 4, [Entry(1, 3), Entry(9, 3)], 4, 3, 2), True),
        ]
        for name, middle, finishable in cases:
            with self.subTest(name):
                level = Level(0, 0, 0, 0, 1, *middle, 1)
                self.assertEqual(Solver.Run(level, 1).Search().ok, finishable)

    def test_breakable_icicle_one_step_over_the_hero_must_be_broken(self):
        # A pillar at 1 under a kind-10 icicle of 2: left alone the hero meets it; one break clears it.
        # At the hero's own step (1) the same icicle needs nothing.
        for icicle, acted in [(2, [(6, "X")]), (1, [])]:
            with self.subTest(icicle=icicle):
                level = Level(0, 0, 0, 1, 1, 1, [Entry(1, 1), Entry(10, icicle)], 1, 1)
                self.assertEqual(Acted(Solver.Run(level, 1).Search()), acted)

    def test_offsets_move_from_column_six(self):
        # The offset of column 5 never moves in a run from the start; that of column 6 does.
        for column, finishable in [(5, False), (6, True)]:
            with self.subTest(column=column):
                level = Level(*[0] * 10)
                level[column] = [Entry(1, 2, offsety=-2)]
                self.assertEqual(Solver.Run(level, 1).Search().ok, finishable)

    def test_relive_run(self):
        # From a relive pillar at 10 column 11 has no window and the offset of column 12 stays put.
        items = [0] * 10 + [[Entry(1, 0, added="Relive")]] + [0] * 8
        level = Level(*items)
        self.assertEqual(Solver.ReliveColumns(level), [10])
        level[12] = [Entry(1, 2, offsety=-2)]
        self.assertTrue(Solver.Run(level, 1).Search().ok)
        self.assertFalse(Solver.Run(level, 1, startColumn=10).Search().ok)
        level[12] = [Entry(1, 0)]
        level[11] = [Entry(4, 2)]
        self.assertTrue(Solver.Run(level, 1).Search().ok)
        self.assertFalse(Solver.Run(level, 1, startColumn=10).Search().ok)
        level[13] = [Entry(1, 0, offsety=1)]  # column 13 moves at once with the relive
        level[11] = [Entry(1, 0)]
        self.assertTrue(Solver.Run(level, 1, startColumn=10).Search().ok)
        level[13] = [Entry(1, 0, offsety=2)]
        self.assertFalse(Solver.Run(level, 1, startColumn=10).Search().ok)

    def test_most_stars(self):
        # A star at 2 over a raisable pillar at 0 needs one raise; the cheapest plan leaves it.
        stars = [[Entry(2, 0), Entry(11, 2)] if c % 2 else 0 for c in range(8)]
        run = Solver.Run(Level(0, 0, 0, 0, 0, *stars, 0), 1)
        cheapest, richest = run.Search(), run.Search(mostStars=True)
        self.assertEqual((cheapest.actions, cheapest.stars), (0, 0))
        self.assertEqual((richest.actions, richest.stars), (3, 3))  # the first of four is not shown

    def test_needed_columns(self):
        # Column 6 must be lowered; the raisable pillar at 8 stands fine as it is.
        level = Level(0, 0, 0, 1, 1, 1, [Entry(2, 3)], 1, [Entry(2, 0)], 0, 0)
        run = Solver.Run(level, 1)
        result = run.Search()
        self.assertEqual(Acted(result), [(6, "D")])
        self.assertEqual(Solver.NeededColumns(run, result.plan), [6])

    def test_tutorial_hints_force_their_actions(self):
        cases = [
            ("double down lowers twice, also into a drop", (1, 2, [Entry(2, 2, added="DoubleDown")], 2), False),
            ("down lowers once", (1, 1, [Entry(2, 3, added="Down")], 1), True),
            ("down may lower more", (1, 1, [Entry(2, 3, added="Down")], 0), True),
            ("up raises once", (0, 0, [Entry(2, 0, added="Up")], 2), True),
            ("so a second raise is refused", (0, 1, [Entry(2, 0, added="Up")], 3, 2), False),
            ("a two-finger hint", (0, 0, [Entry(5, 0, added="BrokenIce")], 0), True),
        ]
        for name, middle, finishable in cases:
            with self.subTest(name):
                level = Level(0, 0, 0, 0, 0, *middle, 1, 1)
                self.assertEqual(Solver.Run(level, 2, tutorial=True).Search().ok, finishable)
                self.assertTrue(Solver.Run(level, 2).Search().ok)  # each case can be finished without hints


if __name__ == "__main__":
    unittest.main()
