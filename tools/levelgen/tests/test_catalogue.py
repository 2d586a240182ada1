import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from floelevels import Catalogue, Generator, LevelText  # noqa: E402
from floelevels.LevelText import Entry  # noqa: E402


class EditsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.saved = Catalogue.EDITS
        Catalogue.EDITS = self.folder.name

    def tearDown(self):
        Catalogue.EDITS = self.saved
        self.folder.cleanup()

    def Write(self, name, edits):
        with open(os.path.join(self.folder.name, name + ".json"), "w") as out:
            json.dump(edits, out)

    def test_edits_replace_whole_columns(self):
        columns = [[Entry(1, 0)] for _ in range(6)]
        self.Write("20", {"why": "a star for the chorus", "columns": {"4": [Entry(1, 0), Entry(11, 1)]}})
        self.assertEqual(Catalogue.ApplyEdits("20", columns), [4])
        self.assertEqual(columns[4], [Entry(1, 0), Entry(11, 1)])
        self.assertEqual(Catalogue.ApplyEdits("21", columns), [])

    def test_edit_outside_the_level_is_refused(self):
        self.Write("20", {"why": "", "columns": {"9": []}})
        with self.assertRaises(ValueError):
            Catalogue.ApplyEdits("20", [[Entry(1, 0)]])


class MadeLevelsTest(unittest.TestCase):
    def test_same_seed_same_level(self):
        beatMap = Catalogue.MapOf(0)
        first = Generator.Generate(beatMap, "hard", 11, 0)
        again = Generator.Generate(beatMap, "hard", 11, 0)
        other = Generator.Generate(beatMap, "hard", 12, 0)
        self.assertEqual(LevelText.Format(first.columns), LevelText.Format(again.columns))
        self.assertNotEqual(LevelText.Format(first.columns), LevelText.Format(other.columns))

    def test_problems_name_what_a_difficulty_misses(self):
        beatMap = Catalogue.MapOf(0)
        easy = Generator.Generate(beatMap, "easy", 10, 0).columns
        self.assertEqual(Generator.Problems(easy, "easy"), [])
        self.assertTrue(any("unused" in p for p in Generator.Problems(easy, "hard")))
        hidden = [list(column) for column in easy]
        hidden[20] = [Entry(13, hidden[20][0]["height"])]
        self.assertTrue(any("hidden breaking ice" in p for p in Generator.Problems(hidden, "easy")))
        broken = [list(column) for column in easy]
        broken[30] = [Entry(11, 1)]  # nothing to stand on
        self.assertTrue(any("cannot be finished" in p for p in Generator.Problems(broken, "easy")))


if __name__ == "__main__":
    unittest.main()
