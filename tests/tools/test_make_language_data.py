#!/usr/bin/env python3
"""The language data generator's dictionary filter and its expansion of a dictionary's stems
into inflected forms, on small dictionaries of their own."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import hunspell_forms  # noqa: E402
import make_language_data as generator  # noqa: E402
import word_source  # noqa: E402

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


# Flags through AF aliases and meanings through AM aliases, as hunspell-hu has them: A is
# the accusative (after a consonant "at", after a vowel "t") whose consonant form allows the
# plural of the second person after it (B), P a prefix that crosses with A; "kert" needs an
# affix, so it is no word alone.
AFFIXES = """SET UTF-8
NEEDAFFIX u
AF 3
AF AP # 1
AF B # 2
AF Au # 3
AM 3
AM is:ACC
AM is:POSS_PL_2
AM is:SUPERLATIVE
SFX A Y 2
SFX A 0 at/2 [^aáeéiíoóöőuúüű] 1
SFX A 0 t [aáeéiíoóöőuúüű] 1
SFX B Y 1
SFX B 0 ok . 2
PFX P Y 1
PFX P 0 leg . 3
"""
STEMS = ["ház/1", "alma/1", "kert/3", "Pécs/1"]


class AffixExpansion(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.aff = os.path.join(cls.folder.name, "t.aff")
        cls.dic = os.path.join(cls.folder.name, "t.dic")
        with open(cls.aff, "w", encoding="utf-8") as f:
            f.write(AFFIXES)
        with open(cls.dic, "w", encoding="utf-8") as f:
            f.write("%d\n%s\n" % (len(STEMS), "\n".join(STEMS)))
        cls.speller = generator.Speller(cls.aff, cls.dic)
        cls.dictionary = hunspell_forms.Dictionary(cls.aff, cls.dic)

    @classmethod
    def tearDownClass(cls):
        cls.speller.close()
        cls.folder.cleanup()

    def forms_of(self, stem, **options):
        flags = dict(self.dictionary.stems)[stem]
        return {form for form, _ in self.dictionary.forms(stem, flags, **options)}

    def test_forms_of_each_stem(self):
        table = [
            ("a consonant's accusative, the suffix after it, the prefix before both", "ház", {},
             {"ház", "házat", "házatok", "legház", "legházat"}),
            ("a vowel's accusative, which allows no second suffix", "alma", {},
             {"alma", "almat", "legalma", "legalmat"}),
            ("a stem that needs an affix is no form itself", "kert", {}, {"kertat", "kertatok"}),
            ("one suffix only", "ház", {"second_suffix": False, "prefixes": False}, {"ház", "házat"}),
            ("a name keeps its capital", "Pécs", {"second_suffix": False, "prefixes": False}, {"Pécs", "Pécsat"}),
        ]
        for name, stem, options, expected in table:
            with self.subTest(name):
                self.assertEqual(self.forms_of(stem, **options), expected)

    def test_every_form_is_spelled_by_hunspell_and_the_bare_stem_is_not(self):
        # The expansion reads the rules as libhunspell does: what it gives, libhunspell spells.
        for stem, flags in self.dictionary.stems:
            for form, _ in self.dictionary.forms(stem, flags):
                with self.subTest(form=form):
                    self.assertTrue(self.speller.spelled(form))
        self.assertFalse(self.speller.spelled("kert"))

    def test_rules_are_known_by_their_meaning(self):
        flags = dict(self.dictionary.stems)["ház"]
        keys = {form: word_source.rule_key(self.dictionary, path)
                for form, path in self.dictionary.forms("ház", flags, prefixes=False) if path}
        self.assertEqual(keys, {"házat": "is:ACC", "házatok": "is:POSS_PL_2"})

    def test_folding_drops_forms_that_are_not_letters(self):
        self.assertEqual(word_source.folded_form("Pécsett"), "pécsett")
        self.assertEqual(word_source.folded_form("Győrből"), "györböl")
        self.assertIsNone(word_source.folded_form("Rákóczi-induló"))
        self.assertIsNone(word_source.folded_form("3-as"))

    def test_names_split_into_words(self):
        self.assertEqual(word_source.words_of_names(["Bosznia-Hercegovina", "Koreai Köztársaság (Dél-Korea)"]),
                         {"bosznia", "hercegovina", "koreai", "köztársaság", "dél", "korea"})


# A text where "ab" ends its sentences and "cd" is followed by a comma, and a text for the
# marks' model where a comma follows "ab" as often as a full stop, and no mark as often, and
# the sentence after "ab." opens with "ef" as often as with "cd".
MAIN_TEXT = "ab. cd, ab. cd, ab. cd, ab. cd, ef. gh, " * 8
MARKS_TEXT = "ab, cd, ab. cd, ab cd, ab cd, ab, cd, ab. ef. gh, " * 8


def stream_of(text):
    return [generator.GAP] + generator.symbols_of(text.strip())


def symbols(history):
    return [generator.GAP if c == " " else generator.LETTER_INDEX[c] for c in history]


def distribution(model, history):
    """P(x | history) of every symbol x as the program reads the model: from the 4-gram
    table after three symbols; after four, a kept 5-gram or the context's back-off weight
    times the 4-gram."""
    h = symbols(history)
    keys5 = dict(zip(model["keys5"], model["values5"]))
    backoff = dict(model["backoff"])
    out = []
    for e in range(generator.S):
        v = model["decode4"][model["table4"][generator.index4(h[-3:] + [e])]]
        if len(h) == 4:
            i5 = generator.index5(h + [e])
            v = model["decode5"][keys5[i5]] if i5 in keys5 else backoff.get(generator.index4(h), 0.0) + v
        out.append(2.0 ** v)
    return out


class MarksModel(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shipped = generator.MARKS_CONTEXTS
        try:
            generator.MARKS_CONTEXTS = False
            cls.plain = generator.build_model(stream_of(MAIN_TEXT))
            cls.split = generator.build_model(stream_of(MAIN_TEXT), stream_of(MARKS_TEXT))
            generator.MARKS_CONTEXTS = True
            cls.contexts = generator.build_model(stream_of(MAIN_TEXT), stream_of(MARKS_TEXT))
        finally:
            generator.MARKS_CONTEXTS = shipped

    def test_the_marks_are_split_as_the_marks_model_splits_them(self):
        dot, comma = generator.DOT, generator.COMMA
        for name, history, model in (("the 5-gram", ", ab", self.split), ("the 4-gram", " ab", self.split),
                                     ("the 4-gram, what follows a mark asked too", " ab", self.contexts)):
            plain, split = distribution(self.plain, history), distribution(model, history)
            with self.subTest(name):
                self.assertGreater(plain[dot], 4 * plain[comma])
                self.assertLess(split[dot], 1.5 * split[comma])
                self.assertGreater(split[dot], split[comma] / 1.5)
                # The chance of a mark at all stays that of the main text.
                self.assertAlmostEqual((split[dot] + split[comma]) / (plain[dot] + plain[comma]), 1.0, delta=0.1)

    def test_what_follows_a_mark_comes_from_the_marks_text_when_asked(self):
        e = generator.LETTER_INDEX["e"]
        for name, history in (("the 5-gram", "ab. "), ("the 4-gram", "b. ")):
            with self.subTest(name):
                self.assertLess(distribution(self.split, history)[e], 0.1)
                self.assertGreater(distribution(self.contexts, history)[e], 0.3)

    def test_every_distribution_still_sums_to_one(self):
        # 8-bit tables: each value is within a few per cent of what was computed.
        for name, history in (("after a word with a mark of its own", ", ab"),
                              ("after the other word", ", cd"), ("an unseen context", "zzzz"),
                              ("the 4-gram", " ab"), ("after a full stop", "ab. "), ("after a comma", "cd, ")):
            for label, model in (("plain", self.plain), ("split", self.split), ("contexts", self.contexts)):
                with self.subTest(name, model=label):
                    self.assertAlmostEqual(sum(distribution(model, history)), 1.0, delta=0.06)

if __name__ == "__main__":
    unittest.main()
