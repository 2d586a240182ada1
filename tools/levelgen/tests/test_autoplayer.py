import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from floelevels import AutoPlayer  # noqa: E402
from floelevels.LevelText import Entry  # noqa: E402


def Level(*items):
    return [[Entry(1, item)] if isinstance(item, int) else item for item in items] + [[Entry(12)]]


class AutoPlayerTest(unittest.TestCase):
    def test_cases(self):
        four_stars = [[Entry(1, 0), Entry(11, 1)]] * 4  # so that the stars of the cases below are shown
        cases = [
            ("lowers a bump between two pillars", Level(0, 0, 0, 1, 1, [Entry(2, 3)], 1, 1), True, None),
            ("raises a step up to a ledge", Level(0, 0, 0, 1, 1, [Entry(4, 0)], 2, 2, 1), True, None),
            ("defuses and then raises", Level(0, 0, 0, 1, 2, [Entry(5, 0)], 2, 1), True, None),
            ("breaks the icicle first", Level(0, 0, 0, 1, 2, 2, [Entry(2, 0), Entry(10, 1)], 2, 1), True, None),
            ("stays under a fixed icicle", Level(0, 0, 0, 1, 2, 2, [Entry(2, 0), Entry(9, 3)], 2, 1), True, None),
            # It goes for a star it cannot stand under: a wall of three.
            ("greedy for stars", Level(0, 0, 0, 0, 0, *four_stars[:3], [Entry(2, 0), Entry(11, 4)], 0, 0),
             False, 8),
        ]
        for name, level, finished, column in cases:
            with self.subTest(name):
                outcome = AutoPlayer.Play(level)
                self.assertEqual(outcome.finished, finished, outcome)
                if column is not None:
                    self.assertEqual(outcome.column, column)

    def test_a_move_without_effect_does_not_loop(self):
        # A piece at 0 under an icicle of 1: it lowers, nothing moves, and it tries again.
        level = Level(0, 0, 0, 0, 0, [Entry(2, 0), Entry(9, 1)], 0, 0)
        outcome = AutoPlayer.Play(level)
        self.assertFalse(outcome.finished)
        self.assertIn("without effect", outcome.reason)


if __name__ == "__main__":
    unittest.main()
