import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from floelevels import Rules  # noqa: E402
from floelevels.Rules import Piece  # noqa: E402


def Column(*pieces):
    return tuple(Piece(kind, height, pre) for kind, height, pre in pieces)


class MoveAndTapTest(unittest.TestCase):
    def test_moves(self):
        cases = [
            # (column, action, expected column or None when the action has no effect)
            ("block at 3 rises to 4", Column((4, 3, False)), Rules.UP, Column((4, 4, False))),
            ("nothing above 4", Column((4, 4, False)), Rules.UP, None),
            ("under an icicle of 3 a pillar of 1 rises to 2", Column((2, 1, False), (10, 3, False)), Rules.UP,
             Column((2, 2, False), (10, 3, False))),
            ("and no further", Column((2, 2, False), (10, 3, False)), Rules.UP, None),
            ("the last icicle met sets the limit", Column((2, 1, False), (9, 6, False), (10, 3, False)), Rules.UP,
             Column((2, 2, False), (9, 6, False), (10, 3, False))),
            ("a broken icicle no longer caps", Column((2, 2, False), (0, 3, True)), Rules.UP,
             Column((2, 3, False), (0, 3, True))),
            ("lowering at 0 does nothing", Column((2, 0, False)), Rules.DOWN, None),
            ("breaking ice does not move", Column((5, 1, False)), Rules.UP, None),
            ("made solid it does", Column((5, 1, True)), Rules.UP, Column((5, 2, True))),
            ("a sprung trap moves too", Column((8, 2, True)), Rules.DOWN, Column((8, 1, True))),
            ("plain pieces and stars stay", Column((1, 1, False), (11, 3, False)), Rules.UP, None),
            ("a star is not carried along", Column((2, 1, False), (11, 3, False)), Rules.UP,
             Column((2, 2, False), (11, 3, False))),
        ]
        for name, column, action, expected in cases:
            with self.subTest(name):
                self.assertEqual(Rules.Act(column, action), expected)

    def test_two_finger_acts_on_the_last_hazard_first(self):
        column = Column((7, 1, False), (10, 2, False))
        once = Rules.DoubleTap(column)
        self.assertEqual(once, Column((7, 1, False), (0, 2, True)))
        twice = Rules.DoubleTap(once)
        self.assertEqual(twice, Column((7, 1, True), (0, 2, True)))
        self.assertIsNone(Rules.DoubleTap(twice))
        self.assertIsNone(Rules.DoubleTap(Column((9, 3, False), (2, 1, False))))


class StarTest(unittest.TestCase):
    def test_visibility(self):
        star = Piece(11, 2, False)
        cases = [
            ("pillar at the star's step hides it", [(1, 2)], False),
            ("pillar below shows it", [(1, 1)], True),
            ("pillar above hides it", [(1, 3)], False),
            ("block at the star's step hides it", [(3, 2)], False),
            ("block below", [(3, 1)], True),
            ("block above", [(3, 3)], True),
            ("raisable pillar at 2 hides it", [(2, 2)], False),
            ("icicle at the star's step hides it", [(1, 0), (9, 2)], False),
            ("a broken icicle does not", [(1, 0), (0, 2)], True),
        ]
        for name, pieces, seen in cases:
            with self.subTest(name):
                column = tuple(Piece(k, h, False) for k, h in pieces) + (star,)
                self.assertEqual(Rules.StarSeen(column, star), seen)
        top = Piece(11, 5, False)
        self.assertTrue(Rules.StarSeen((Piece(1, 4, False), top), top))

    def test_three_of_four_shown(self):
        columns = [[{"id": 1}]] + [[{"id": 1}, {"id": 11, "height": 1}] for _ in range(10)]
        self.assertEqual(Rules.ShownStarColumns(columns, 3), {2, 3, 4, 6, 7, 8})
        self.assertEqual(Rules.ShownStarColumns(columns, 1), {4, 8})

    def test_two_stars_in_a_column_count_twice(self):
        columns = [[{"id": 11}, {"id": 11}], [{"id": 11}, {"id": 11}]]
        self.assertEqual(Rules.ShownStarColumns(columns, 1), {1})


class LandingTest(unittest.TestCase):
    def test_landings(self):
        cases = [
            ("plain", Column((1, 2, False)), (2, 0)),
            ("undefused trap", Column((7, 1, False)), None),
            ("sprung trap", Column((7, 1, True)), (1, 0)),
            ("hidden breaking ice", Column((13, 0, False)), None),
            ("only a star", Column((11, 2, False)), None),
            ("two below an icicle", Column((1, 1, False), (9, 3, False)), (1, 0)),
            ("one below an icicle", Column((1, 2, False), (9, 3, False)), None),
            ("one below a breakable icicle", Column((1, 2, False), (10, 3, False)), None),
            ("one below a broken icicle", Column((1, 2, False), (0, 3, True)), (2, 0)),
            ("at the icicle's step: its tip is under the feet", Column((1, 3, False), (10, 3, False)), (3, 0)),
            ("above the icicle", Column((1, 4, False), (9, 3, False)), (4, 0)),
            ("one below the higher of two icicles", Column((1, 2, False), (9, 1, False), (9, 3, False)), None),
            ("star reached from one below", Column((2, 2, False), (11, 3, False)), (2, 1)),
            ("star too high", Column((2, 1, False), (11, 3, False)), (1, 0)),
            ("end platform", Column((12, 0, False),), (1, 0)),
        ]
        for name, column, expected in cases:
            with self.subTest(name):
                landing = Rules.Land(column, True)
                if expected is None:
                    self.assertIsInstance(landing, str)
                else:
                    self.assertEqual(tuple(landing), expected)

    def test_hops(self):
        for start, end, kills in [(0, 1, False), (1, 1, False), (2, 1, False), (1, 3, True), (3, 1, True),
                                  (3, 0, True)]:
            with self.subTest(f"{start} to {end}"):
                self.assertEqual(Rules.HopKills(start, end), kills)


if __name__ == "__main__":
    unittest.main()
