#!/usr/bin/env python3
"""The language data generator's dictionary filter, on a small dictionary of its own."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import make_language_data as generator  # noqa: E402

# "x" is in the dictionary, as every letter is in hunspell-hu's, yet is no Hungarian word.
DICTIONARY_WORDS = ["alma", "víz", "kút", "tűz", "erő", "búcsúzó", "Budapest", "x"]


class DictionaryFilter(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        aff = os.path.join(cls.folder.name, "t.aff")
        dic = os.path.join(cls.folder.name, "t.dic")
        with open(aff, "w", encoding="utf-8") as f:
            f.write("SET UTF-8\n")
        with open(dic, "w", encoding="utf-8") as f:
            f.write("%d\n%s\n" % (len(DICTIONARY_WORDS), "\n".join(DICTIONARY_WORDS)))
        cls.speller = generator.Speller(aff, dic)

    @classmethod
    def tearDownClass(cls):
        cls.speller.close()
        cls.folder.cleanup()

    def test_which_folded_words_are_kept(self):
        table = [
            ("a word as the dictionary has it", "alma", True),
            ("í folded to i", "viz", True),
            ("ú folded to u", "kut", True),
            ("ű folded to ü", "tüz", True),
            ("ő folded to ö", "erö", True),
            ("several folded vowels", "bucsuzo", True),
            ("a name the dictionary spells with a capital", "budapest", True),
            ("an English word", "description", False),
            ("a word with one letter too many", "almaa", False),
            ("an accent the folding never takes away", "álma", False),
            ("a one-letter word of the language not in the dictionary", "a", True),
            ("another one-letter word", "s", True),
            ("ő alone, folded", "ö", True),
            ("a letter the dictionary has but the language has not as a word", "x", False),
            ("a letter in neither", "q", False),
        ]
        for name, folded, kept in table:
            with self.subTest(name, word=folded):
                self.assertEqual(generator.is_hungarian_word(folded, self.speller), kept)

    def test_the_list_keeps_order_and_counts(self):
        counted = [("description", 90), ("alma", 40), ("x", 30), ("viz", 20), ("default", 10), ("a", 5)]
        self.assertEqual(generator.dictionary_words(counted, self.speller),
                         [("alma", 40), ("viz", 20), ("a", 5)])

    def test_a_missing_dictionary_stops_the_generator(self):
        with self.assertRaises(FileNotFoundError):
            generator.Speller(os.path.join(self.folder.name, "none.aff"), os.path.join(self.folder.name, "none.dic"))


if __name__ == "__main__":
    unittest.main()
