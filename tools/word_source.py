"""The words of hu.words beyond those of the running text: the spelling dictionary's stems
with the inflected forms its affix rules give, the country names, and the numbers written as
words. Every word is folded to the contest alphabet the way the program folds a text.
"""

import re
import zlib


# One stem in this many (by a hash of the stem) is expanded whole to learn how often each
# affix rule's forms occur in the running text; a rule measured on fewer forms is not taken.
RULE_SAMPLE = 7
RULE_MIN_FORMS = 40


ACCENTS = str.maketrans({"í": "i", "ó": "o", "ő": "ö", "ú": "u", "ű": "ü"})
LETTERS = frozenset("aábcdeéfghijklmnoöpqrstuüvwxyz")


def folded_form(word):
    """The folded word (lower case, í ó ő ú ű as i o ö u ü, as the program folds a text), or
    None when it holds anything but letters (a hyphen, a digit, a full stop, ...)."""
    folded = word.lower().translate(ACCENTS)
    if not folded or not LETTERS.issuperset(folded):
        return None
    return folded


def rule_key(dictionary, path):
    """What a form's rule is known by: the morphological description of its affixes (the
    illative, the accusative of the plural, ...), so that the same ending counts together
    over the stem classes that spell it differently; the affix itself where it has none."""
    affix = dictionary.affixes[path[-1]]
    return affix.morph or ("#%d" % affix.index)


def rule_hit_shares(dictionary, counts):
    """For each affix rule (by its path), the share of its forms on the sampled stems that the
    running text holds, with how many forms were tried."""
    tried, hit = {}, {}
    for stem, flags in dictionary.stems:
        if zlib.crc32(stem.encode("utf-8")) % RULE_SAMPLE != 0:
            continue
        for form, path in dictionary.forms(stem, flags, second_suffix=False, prefixes=False):
            if not path:
                continue
            folded = folded_form(form)
            if folded is None:
                continue
            key = rule_key(dictionary, path)
            tried[key] = tried.get(key, 0) + 1
            if folded in counts:
                hit[key] = hit.get(key, 0) + 1
    return {path: (hit.get(path, 0) / n, n) for path, n in tried.items() if n >= RULE_MIN_FORMS}


def dictionary_forms(dictionary, counts, hit_share, known_hit_share, known_count):
    """The folded stems and the forms of the rules whose forms the text holds at least
    hit_share of the time, and for a stem the text holds known_count times or more, those
    of the rules that reach known_hit_share: a set, with how many rules were measured. The
    caller checks each form against the speller."""
    shares = rule_hit_shares(dictionary, counts)
    out = set()
    for stem, flags in dictionary.stems:
        folded_stem = folded_form(stem)
        least = known_hit_share if folded_stem and counts.get(folded_stem, 0) >= known_count else hit_share
        for form, path in dictionary.forms(stem, flags, second_suffix=False, prefixes=False):
            if path and shares.get(rule_key(dictionary, path), (0.0, 0))[0] < least:
                continue
            folded = folded_form(form)
            if folded is not None:
                out.add(folded)
    return out, len(shares)


def words_of_names(names):
    """The folded words of names ("Koreai Köztársaság", "Bosznia-Hercegovina"): each word of
    letters alone, the parts of a hyphenated one apart."""
    out = set()
    for name in names:
        for word in re.split(r"[\s,()\-–.'’]+", name):
            folded = folded_form(word) if word else None
            if folded:
                out.add(folded)
    return out


# --- Numbers written as words ------------------------------------------------------------
UNITS = ["", "egy", "kettő", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc"]
TENS = ["", "tíz", "húsz", "harminc", "negyven", "ötven", "hatvan", "hetven", "nyolcvan", "kilencven"]
TENS_BEFORE_UNIT = ["", "tizen", "huszon", "harminc", "negyven", "ötven", "hatvan", "hetven", "nyolcvan",
                    "kilencven"]
# What numbers take most: the accusative, the cases of dates and times, the ordinal, the
# multiplicative; the speller decides which of them fit which number.
NUMBER_ENDINGS = ["", "t", "at", "et", "ot", "öt", "ban", "ben", "ig", "kor", "szor", "szer", "ször", "an",
                  "en", "on", "ön", "as", "es", "os", "ös", "ból", "ből", "ra", "re", "ról", "ről", "nál",
                  "nél", "tól", "től", "hoz", "hez", "höz", "val", "vel", "ával", "ével", "dik",
                  "adik", "edik", "odik", "ödik", "ik", "ad", "ed", "od", "öd", "féle", "szoros"]


def below_thousand(n, attributive):
    """A number 1..999 in words; attributive gives "két" for the last two (két alma)."""
    hundreds, rest = divmod(n, 100)
    tens, units = divmod(rest, 10)
    out = ""
    if hundreds:
        out += ("két" if hundreds == 2 else UNITS[hundreds] if hundreds > 1 else "") + "száz"
    if tens and units:
        out += TENS_BEFORE_UNIT[tens]
    elif tens:
        out += TENS[tens]
    if units:
        out += "két" if units == 2 and attributive else UNITS[units]
    return out


def number_words(speller, highest=2999):
    """The numbers 1..highest in words (both "kettő" and "két"), and their endings that the
    speller accepts, folded. Above 2000 the thousands stand apart (kétezer huszonhét): a hyphen
    splits them, and the contest writes a blank for it."""
    bases = set()
    for n in range(1, highest + 1):
        thousands, rest = divmod(n, 1000)
        for attributive in (False, True):
            head = ""
            if thousands == 1:
                head = "ezer"
            elif thousands:
                head = below_thousand(thousands, True) + "ezer"
            tail = below_thousand(rest, attributive) if rest else ""
            if thousands >= 2 and rest:
                bases.add(head)
                bases.add(tail)
            else:
                bases.add(head + tail)
    words = set()
    for base in sorted(bases):
        if not base:
            continue
        for ending in NUMBER_ENDINGS:
            word = base + ending
            if ending == "" or speller.spelled(word):
                words.add(folded_form(word))
    return words
