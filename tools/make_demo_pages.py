#!/usr/bin/env python3
"""Writes the demo round pages that ship in the program's folder.

    python3 tools/make_demo_pages.py [source-root]

Writes, below the source root (by default the folder above this script):
    app/fordulo1.htm, app/fordulo2.htm   round pages, Windows-1250, CR LF line ends
    tests/data/demo_pages.txt            what the tests may expect of them (UTF-8, LF):
                                         one line per page with three TAB-separated columns:
                                           file name
                                           plaintext, words separated by single blanks
                                           key: "letter=symbol" pairs separated by single
                                           blanks, in palette order (the key holds "," and
                                           "=" as letters of its own, so commas cannot
                                           separate the pairs)

Each page carries its cipher the way a saved contest page does: one image tag per
letter, <IMG SRC="pic/tN.gif">, with a blank between two tags where a word ends.
The cipher starts on a line of its own that begins with "<IMG SRC", may go on over
further such lines, and the next line begins with "Odakint". The first page breaks
its lines only at word ends (the word gap is the blank left at the end of the
line); the second page breaks every twelve tags, inside words too, so that both
ways in which a gap can meet a line end are covered.

Each page has its own key, drawn from a fixed seed by a small generator of our own,
so the pages come out the same, byte for byte, on every run and every Python.
Before anything is written, every page is read back with the program's reading
rule and must give exactly its plaintext.
"""

import os
import sys

# The 32 letters of the program's palette, in palette order.
PALETTE = "aábcdeéfghijklmnoöpqrstuüvwxyz.,"
SYMBOL_COUNT = 32


class Lcg:
    """32-bit linear congruential generator (the Numerical Recipes constants)."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state

    def below(self, bound):
        # The high bits of an LCG are the well-mixed ones.
        return (self.next() >> 8) % bound


def make_key(plaintext, seed):
    """A one-to-one map from the letters of the text to symbol numbers 0..31."""
    symbols = list(range(SYMBOL_COUNT))
    rng = Lcg(seed)
    for k in range(SYMBOL_COUNT - 1, 0, -1):
        j = rng.below(k + 1)
        symbols[k], symbols[j] = symbols[j], symbols[k]
    used = [letter for letter in PALETTE if letter in plaintext]
    return {letter: symbols[place] for place, letter in enumerate(used)}


def check_plaintext(text):
    assert text == text.strip() and "  " not in text, "words must be separated by single blanks"
    for ch in text:
        assert ch == " " or ch in PALETTE, "%r is not a palette letter" % ch
    for word in text.split(" "):
        # A full stop or comma only closes a word, as in ordinary writing.
        body = word[:-1] if word[-1] in ".," else word
        assert body and not any(ch in ".," for ch in body), "misplaced punctuation in %r" % word
    letters = len(text.replace(" ", ""))
    assert 60 <= letters <= 150, "plaintext has %d letters" % letters


def image_tag(symbol):
    return '<IMG SRC="pic/t%d.gif">' % symbol


def cipher_lines(plaintext, key, break_style):
    """The cipher as page lines, every one of them starting with an image tag."""
    words = [[image_tag(key[ch]) for ch in word] for word in plaintext.split(" ")]
    lines = []
    if break_style == "words":
        # Whole words per line, about 220 characters wide; the word gap at a line
        # break is the blank that ends the line.
        current = ""
        for number, word in enumerate(words):
            piece = "".join(word) + (" " if number + 1 < len(words) else "")
            if current and len(current) + len(piece) > 220:
                lines.append(current)
                current = ""
            current += piece
        lines.append(current)
    else:
        # A fixed number of tags per line, so lines also end in the middle of words.
        per_line = int(break_style)
        tags = []
        for number, word in enumerate(words):
            for place, tag in enumerate(word):
                last_of_word = place + 1 == len(word) and number + 1 < len(words)
                tags.append(tag + (" " if last_of_word else ""))
        for start in range(0, len(tags), per_line):
            lines.append("".join(tags[start:start + per_line]))
    assert all(line.startswith("<IMG SRC") for line in lines)
    return lines


def page_text(page, cipher):
    lines = [
        '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">',
        "<HTML>",
        "<HEAD>",
        '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1250">',
        "<TITLE>Titkosírás-verseny – %d. forduló</TITLE>" % page["round"],
        "</HEAD>",
        '<BODY BGCOLOR="#FFFFFF">',
        "<H2>Titkosírás-verseny</H2>",
        "<H3>%d. forduló: %s</H3>" % (page["round"], page["title"]),
    ]
    lines += ["<P>%s</P>" % paragraph for paragraph in page["intro"]]
    lines.append('<P ALIGN="center">')
    # Two line breaks after the last tag put the closing text below the cipher in a
    # browser; they contain no blank, so they add no word gap.
    lines += cipher[:-1] + [cipher[-1] + "<BR><BR>"]
    lines.append(page["closing"] + "</P>")
    lines += ["<P>%s</P>" % paragraph for paragraph in page["footer"]]
    lines += ["</BODY>", "</HTML>"]
    return "".join(line + "\r\n" for line in lines)


# ---------------------------------------------------------------------------
# The program's reading rule, written out once more independently of the
# program, to prove that the pages say what they are meant to say.


def split_lines(text):
    """Lines end at CR or CR LF; a lone LF stays inside the line."""
    lines = []
    current = []
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "\r":
            lines.append("".join(current))
            current = []
            if i + 1 < len(text) and text[i + 1] == "\n":
                i += 1
        else:
            current.append(ch)
        i += 1
    if current:
        lines.append("".join(current))
    return lines


def lenient_number(chars):
    """A numeric prefix parse: blanks ignored, stops at the first character that
    cannot continue the number, nothing at all reads as 0; rounded half to even."""
    digits = ""
    seen_point = False
    for ch in chars:
        if ch == " ":
            continue
        if ch.isdigit() and ch.isascii():
            digits += ch
        elif ch == "." and not seen_point:
            seen_point = True
            digits += ch
        else:
            break
    if digits in ("", "."):
        return 0
    return round(float(digits))


def read_cipher(text):
    """(symbol, gap before) for every cell that the page gives."""
    collected = ""
    collecting = False
    for line in split_lines(text):
        if not collecting:
            if line[:8] == "<IMG SRC":
                collecting = True
                collected += line
        else:
            if line[:7] == "Odakint":
                break
            collected += line
    cells = []
    gap_next = False
    # Positions count from 1, as the reading rule counts them.
    at = lambda k: collected[k - 1] if 1 <= k <= len(collected) else ""
    i = 1
    while i < len(collected):
        if collected[i - 1:i + 4] == "pic/t":
            symbol = lenient_number(collected[i + 4:i + 7])
            cells.append((symbol, gap_next))
            gap_next = False
            i += 10
            window_end = i + 5
            for k in range(i, window_end + 1):
                if at(k) == " ":
                    gap_next = True
                    i = k
        else:
            i += 1
    return cells


def verify_page(blob, plaintext, key):
    text = blob.decode("cp1250")
    assert blob.count(b"\n") == blob.count(b"\r\n") == blob.count(b"\r"), "CR LF line ends only"
    lines = split_lines(text)
    cipher_starts = [n for n, line in enumerate(lines) if line.startswith("<IMG SRC")]
    odakint = next(n for n, line in enumerate(lines) if line.startswith("Odakint"))
    assert cipher_starts == list(range(cipher_starts[0], odakint)), \
        "the cipher lines, and only they, begin with an image tag, right up to the Odakint line"
    before = "".join(lines[:odakint])
    assert before.count("pic/t") == len(plaintext.replace(" ", "")), "no other picture before Odakint"

    by_symbol = {symbol: letter for letter, symbol in key.items()}
    assert len(by_symbol) == len(key), "the key must be one-to-one"
    decoded = ""
    for symbol, gap in read_cipher(text):
        assert 0 <= symbol < SYMBOL_COUNT
        decoded += (" " if gap else "") + by_symbol[symbol]
    assert decoded == plaintext, "page reads back as %r" % decoded


# ---------------------------------------------------------------------------

PAGES = [
    {
        "file": "fordulo1.htm",
        "round": 1,
        "title": "A régi malom",
        "seed": 19790421,
        "breaks": "words",
        "intro": [
            "Kedves Rejtvényfejtők! Elkezdődött az idei titkosírás-verseny. Minden fordulóban "
            "egy rövid üzenetet kell megfejtenetek: minden jel egy betűt jelöl, és ugyanaz a jel "
            "mindenütt ugyanazt a betűt. A szavak között kis szünet van.",
            "A megfejtést a forduló zárásáig küldjétek be, a jelszóval együtt. Jó szórakozást!",
        ],
        "plaintext": "a kincset a régi malom mellett rejtettem el, a kert végében, a harmadik "
                     "fa alatt. indulj este, amikor mindenki alszik.",
        "closing": "Odakint már esteledik, a molnár lámpása is kigyúlt az ablakban.",
        "footer": ["Beküldési határidő: a következő forduló megjelenése előtti péntek éjfél."],
    },
    {
        "file": "fordulo2.htm",
        "round": 2,
        "title": "Üzenet a kikötőből",
        "seed": 20240915,
        "breaks": "12",
        "intro": [
            "Az első forduló megfejtése sokaknak sikerült, gratulálunk! A második forduló "
            "üzenete egy kicsit hosszabb, és ékezetes betűk is előfordulnak benne.",
            "Figyeljetek a rövid szavakra: sokszor azokon indul el a megfejtés.",
        ],
        "plaintext": "tegnap este hatkor a kapitány üzenetet küldött, holnap reggel a vasutas "
                     "vár a kapunál. vigyél meleg kabátot és egy zseblámpát.",
        "closing": "Odakint már esteledik, a hajók lassan befutnak a kikötőbe.",
        "footer": ["A helyes megfejtők között könyvjutalmat sorsolunk ki."],
    },
]


def write_file(path, blob):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(blob)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outputs = []
    summary = []
    for page in PAGES:
        plaintext = page["plaintext"]
        check_plaintext(plaintext)
        key = make_key(plaintext, page["seed"])
        blob = page_text(page, cipher_lines(plaintext, key, page["breaks"])).encode("cp1250")
        verify_page(blob, plaintext, key)
        outputs.append((os.path.join(root, "app", page["file"]), blob))
        pairs = " ".join("%s=%d" % (letter, key[letter]) for letter in PALETTE if letter in key)
        summary.append("%s\t%s\t%s\n" % (page["file"], plaintext, pairs))
    outputs.append((os.path.join(root, "tests", "data", "demo_pages.txt"),
                    "".join(summary).encode("utf-8")))
    for path, blob in outputs:
        write_file(path, blob)
    print("wrote %d round pages and their expectations below %s" % (len(PAGES), root))


if __name__ == "__main__":
    main(sys.argv)
