#!/usr/bin/env python3
"""Builds the Hungarian language data of the key suggestion (app/nyelv/).

Reads Hungarian running text: what ships in Debian 12 packages (message catalogues of the
base system, LibreOffice, Firefox and Thunderbird, the Hungarian manual pages, Qt's
translations, the texts of a few free games and children's programs) and the public-domain
novels of the ELTeC-hun collection (a checkout given with --novels), folds it to the contest
alphabet, counts letter n-grams and words, smooths the counts with interpolated modified
Kneser-Ney, and writes into the output folder:

  hu.ngram     unigram, dense 4-gram and sparse 5-gram log2 probabilities, 8-bit quantised
  hu.marks     for words seen often beside a full stop or a comma, how much more often a
               full stop than a comma ends the word and stands before it, in bits
  hu.words     folded words with their counts, most frequent first: the words of the text
               that the Hungarian spelling dictionary (hunspell-hu, read through libhunspell)
               accepts, the dictionary's stems with the inflected forms of its common affix
               rules (tools/hunspell_forms.py, tools/word_source.py), the numbers written as
               words and the country names (iso-codes)
  FORRASOK.md  every source with its version, SHA-256 and licence, and the measured figures

Every input is a pinned package version or repository commit checked against its SHA-256,
documents are sorted before anything is counted and every float is rounded the same way, so
the same inputs give the same bytes. A tenth of the documents (chosen by a hash of their
name) is kept out of the counts and used to measure the model's cross-entropy, as are
tools/nyelv/meresi_szoveg.txt, everyday prose written for the purpose, and the benchmark's
contest-like texts; the figures are printed and recorded.

Format of the data files (little-endian): 8-byte magic ("TKNGRAM\x1a", "TKWORDS\x1a", "TKMARKS\x1a"),
u16 format version (1), u16 symbol count (33), the 32 letters in palette order as UTF-16,
the body, and a CRC-32 (zlib's) of everything before it. hu.ngram's body: 33 f32 unigram
values; 256 f32 decode values and 33^4 bytes of the 4-gram table, index
((a*33+b)*33+c)*33+d; 256 f32 decode values of the 5-gram, u32 n, n increasing u32 5-gram
indices, n bytes; u32 m, m increasing u32 4-gram contexts, m f32 back-off weights (log2).
hu.words' body: u32 count, then per word a u8 length, its letters as palette places and a
u32 count. hu.marks' body: f32 step (bits), u32 count, then per word in the palette order of
its letters a u8 length, its letters and two i8 values in steps: a mark after the word, the
word after a mark (positive: a full stop rather than a comma).

Usage: python3 tools/make_language_data.py --novels DIR [--out app/nyelv] [--work DIR] [--debs DIR]
       (--leave-out PACKAGE, --share PACKAGE=N, --evaluate FILE, --five-gram-min-count N and
       the marks' weightings --debian-weight N, --marks-debian-weight N, --no-marks-contexts,
       --novel-mark C=M and --split-novel-mark C=M are for measuring; --ngram-only writes
       hu.ngram and hu.marks alone and measures them, a minute and a half instead of four: the word list does
       not depend on how the marks are split, so the shipped hu.words beside it serves the
       benchmark; --debian-weight changes the words' counts too)
  --debs  a folder that already holds the pinned .deb files (otherwise apt-get download
          fetches them into the work folder; apt needs the bookworm and bookworm-security
          lists, or snapshot.debian.org for versions the mirror no longer carries).
  --novels  a checkout of github.com/COST-ELTeC/ELTeC-hun at the pinned commit (its
          level1/ folder and ELTeC-hun_metadata.tsv are read).
Needs libhunspell (libhunspell-1.7-0, which libhunspell-dev of scripts/deps.sh brings).
"""

import argparse
import ctypes
import ctypes.util
import glob
import gzip
import hashlib
import html
import html.parser
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hunspell_forms  # noqa: E402
import word_source  # noqa: E402

# --- The inputs --------------------------------------------------------------------------
# (package, version, sha256 of the .deb, licence of the Hungarian text, what to read)
# Left out on purpose: libreoffice-help-hu (MPL-2.0 too, and by far the largest Hungarian
# text in Debian), because its technical prose made the model worse on everyday text
# (cross-entropy of tools/nyelv/meresi_szoveg.txt 3.16 bits per symbol with it, 3.03 without)
# and, beside the novels, on the contest-like tuning texts (2.353 with it, 2.347 without;
# 2.349 with a third of its pages);
# GFDL and CC-BY-SA texts (gimp-help-hu, lilypond-doc-hu, GNOME help, parts of supertux);
# GPL-2-only texts (tuxpaint-stamps-default); texts without a clear licence (pingus-data).
SOURCES = [
    ("libreoffice-l10n-hu", "4:7.4.7-1+deb12u14",
     "7ac64e0f68d110ee8fcb7bfd17d0ebbcaebfb02b6f2a9ab7fa5d66fa7481f70b", "MPL-2.0", "mo"),
    ("firefox-esr-l10n-hu", "153.9.0esr-1~deb12u1",
     "e54aa306271ad148338c36a83d49c585b14576516a4bfe9d10e7b9e8a308beab", "MPL-2.0", "xpi"),
    ("manpages-hu", "1:4.18.1-1",
     "f4f4556a25194958d08fe9c87c946294a1ad4bd2b265bdc71d9ae1883e5ea2cf", "GPL-3+", "man"),
    ("qt6-translations-l10n", "6.4.2-1",
     "00e182aa8595fbdeb588bb28cb6e0e60e1f058c034a12bc96b98da370c2b9e3d", "GPL-3 with Qt-1.0 exception", "qm"),
    ("wesnoth-1.16-data", "1:1.16.9-1",
     "1012b964bd412a6770685e3324ae3b61e176caff7846192d1ee63d55cd621e26", "GPL-2+", "wesnoth"),
    ("widelands-data", "2:1.1-3",
     "0e23d645b15bcfb9e3bcae0de9bc1bdfa75a6ecb36b2e449759d6eb0b4bbd8fb", "GPL-2+", "mo"),
    ("warzone2100-data", "4.3.3-3",
     "53ad292569e0bf9d16de1642d13629f29ed5dfb68896787e4c65ac60edc07d3d", "GPL-2+", "mo"),
    ("gcompris-qt-data", "3.1-2",
     "e9cf06ab2105529068df73085784e835d2ff03f870d2a8091f09125d40abac9f", "GPL-3+", "qm"),
    ("tuxpaint-data", "1:0.9.28-sdl2-1",
     "f5d0de8f9a70d2efc1241d19f26168cb8bf279f1b77abd3631e7a1a55c40e5e5", "GPL-2+", "mo"),
    ("freeciv-data", "3.0.6-1+deb12u1",
     "278bed022b87408ca9923aa727bef3d6c97875c811723e93ff95dded1b9b76b2", "GPL-2+", "mo"),
    ("thunderbird-l10n-hu", "1:153.9.0esr-1~deb12u1",
     "7cd49e85a9e0195313150503524cd484213742ed16ff12c76e22d9843c303b78", "MPL-2.0 or GPL-2 or LGPL-2.1", "xpi"),
    ("bash", "5.2.15-2+b13",
     "82130bb6a560cd2a7234d8018baf73f188f5dd56413d5aa0accc987b2197a6a1", "GPL-3+", "mo"),
    ("coreutils", "9.1-1",
     "61038f857e346e8500adf53a2a0a20859f4d3a3b51570cc876b153a2d51a3091", "GPL-3+", "mo"),
    ("diffutils", "1:3.8-4",
     "8bdfedc14c1035e3750e9f055ac9c1ecd9b5d05d9e6dc6466c4e9237eef407dd", "GPL-3+", "mo"),
    ("findutils", "4.9.0-4",
     "5dd86bd0af4aa73f067dfd6b8339dd868f2dd84056aa79db29d1206d4fbc5e04", "GPL-3+", "mo"),
    ("grep", "3.8-5",
     "3264acea728df3c48a54f20e9291b965130e306b9d00adac76647049da7196df", "GPL-3+", "mo"),
    ("sed", "4.9-1+deb12u1",
     "fd557efeee8aae4619c2cb7f68aadccb804322ad4a99ab048aaae5901d253885", "GPL-3+", "mo"),
    ("tar", "1.34+dfsg-1.2+deb12u1",
     "24fb92e98c2969171f81a8b589263d705f6b1670f95d121cd74c810d4605acc3", "GPL-3+", "mo"),
    ("wget", "1.21.3-1+deb12u1",
     "b389052d1d8a8cacec4f0380d9ee54e8082bfbebe374299be95b5286c9380f80", "GPL-3+", "mo"),
    ("gnupg-l10n", "2.2.40-1.1+deb12u2",
     "c985452d06cc7b3b1044cd1eb3f2acac773836d34cafb35b5a4bebae02c1caa0", "GPL-3+", "mo"),
    ("binutils-common", "2.40-2",
     "ab314134f43a0891a48f69a9bc33d825da748fa5e0ba2bebb7a5c491b026f1a0", "GPL-3+", "mo"),
    ("gettext-base", "0.21-12",
     "5cb39c7acc7125e677ec98d0426a987daf0ce062f749f2a9421b2511f6dd5ab7", "GPL-3+", "mo"),
    ("man-db", "2.11.2-2",
     "4134d16ea0233ebe78b2d1d271194fcf49a69eb2850421b0f3d76055e221fcea", "GPL-2+", "mo"),
    ("adduser", "3.134",
     "c24fe4eb8e60d8632d72ed104cce7c92cff200847c897dc8ba764b6c47b519e0", "GPL-2+", "mo"),
    ("psmisc", "23.6-1",
     "9d02f654bdf280a6622a9b1371f7a1fa44546702d11991e438558bc259df7b69", "GPL-2+", "mo"),
    ("packagekit", "1.2.6-5+deb12u1",
     "8e4c1b45cb33b5d8320f0c1d2323b707d5c8490d9bf0b186c40f96502870fef7", "GPL-2+", "mo"),
    ("libc-l10n", "2.36-9+deb12u15",
     "ac1ae9f844ef59bd7de6ff69713a470cd4302fcc1d81f4627b67ef5f49c1239c", "LGPL-2.1+", "mo"),
    ("systemd", "252.39-1~deb12u2",
     "286f879c537bfba92e59d580c075ad20ab49020244c79634656850a306dd462b", "LGPL-2.1+", "mo"),
    ("libglib2.0-data", "2.74.6-2+deb12u9",
     "d98434e097009dedd2f2382c48b7debab5b14261966c0e0506a991b2496bea5f", "LGPL-2.1+", "mo"),
    ("libgtk2.0-common", "2.24.33-2+deb12u1",
     "f55a9800d3721b1de246e4bfaf94a63ca50efdfa49eb5fa2362ed4fa79258299", "LGPL-2+", "mo"),
    ("appstream", "0.16.1-2+b1",
     "9005b7220c312d9c4807fd7e97810ae93436fdf09a9e9de997d43006186c9de5", "LGPL-2.1+", "mo"),
    ("polkitd", "122-3",
     "82b020e1dadb4f575a4a106d1f33368b8c5d322f98641259ecd577b7f7a1308e", "LGPL-2.0+", "mo"),
]

# Running prose from public repositories, read from a checkout given on the command line
# (--novels): the files read are checked against one SHA-256 over their names and digests.
# ELTeC-hun holds 100 Hungarian novels of 1840-1920 in TEI; its texts are in the public
# domain, its markup (not used here) is CC BY 4.0. A novel is read only when its author died
# in or before died_by, so that it is free also where the term is 70 years after death.
NOVELS = {
    "name": "ELTeC-hun",
    "source": "github.com/COST-ELTeC/ELTeC-hun",
    "commit": "5977c034202ff3be32f035a3c3782e97f84f90dc",
    "sha256": "3e7daa142a47f74e582b4ed11004bbe8bdfbc032471c01fbbb5e519db397aa6a",
    "licence": "public domain (texts)",
    "table": "ELTeC-hun_metadata.tsv",
    "texts": "level1",
    "died_by": 1956,
}

# The spelling dictionary that decides which words go into hu.words. Only the word list is
# filtered: the letter model is counted from all of the text, as it was tuned and measured.
DICTIONARY = ("hunspell-hu", "1:7.5.0-1",
              "364f79a263be6c7d6d25a9b001c4984de02377a0f6b4c3ffb0a2f10008d39c80", "GPL-3+ or LGPL-3+ or MPL-2.0+")

# The country names in Hungarian, words of their own in the word list.
COUNTRY_NAMES = ("iso-codes", "4.15.0-1",
                 "b1beb869303229c38288d4ddacfd582c91f594759b5767c9cecebd87f16ff70e", "LGPL-2.1+",
                 "usr/share/locale/hu/LC_MESSAGES/iso_3166-1.mo")

# The dictionary's affix rules (known by what they mean: the accusative, the illative, ...)
# whose forms the training text holds at least this often, of the forms a rule gives on a
# sample of the stems, are applied to every stem: the accusative, the plural, the dative, the
# verbs' third persons; not the derivations that the rules also spell out. On a stem that the
# text holds KNOWN_STEM_COUNT times or more, the rules that reach KNOWN_RULE_HIT_SHARE (the
# other cases: Sopronba, Szegeden) too.
RULE_HIT_SHARE = 0.1
KNOWN_RULE_HIT_SHARE = 0.04
KNOWN_STEM_COUNT = 3

MAGIC_NGRAM = b"TKNGRAM\x1a"
MAGIC_WORDS = b"TKWORDS\x1a"
MAGIC_MARKS = b"TKMARKS\x1a"
FORMAT_VERSION = 1

# The palette order of the program: 30 letters, then "." and ",".
ALPHABET = "aábcdeéfghijklmnoöpqrstuüvwxyz.,"
GAP = 32
S = 33
LETTER_INDEX = {ch: k for k, ch in enumerate(ALPHABET)}

# Sources whose text is far from the everyday prose of a cipher: only one document in N of
# them is read, so that they add words and letter pairs without setting the tone.
SHARE = {}

# The weighting of the full stop against the comma. The novels are nine tenths of the text
# and write longer sentences than a cipher (0.07 full stops a word against 0.10), and a
# five-gram seen in one novel decides a mark after a rare word ("zsinagoga." costs the comma
# 5.8 bits). So a context's chance of a full stop against a comma, and what follows a mark,
# are counted from the text with each Debian segment counted MARKS_DEBIAN_WEIGHT times,
# whose short messages end their sentences as often as a cipher does; the chance of a mark
# at all and every other letter stay the whole text's. Measured on the tuning texts only:
# with 30 and MARKS_CONTEXTS, of 15 cuts a text from 80 to 150 cells (one key), the marks of
# the contest-like tuning texts went from 95.58 to 96.53 % right (97.53 to 97.56 % on
# tuning_hu.txt), cells right and ciphers solved whole stayed as they were (1629 to 1628
# and 941 to 941), and bench/marks_bench won 869 of 902 cuts instead of 862; 10 and 100 did
# about as well, the split alone less. Counting the Debian segments more in the whole model,
# reading fewer novels, or folding the novels' ";" and ":" to "." moved the marks by a cipher
# or two either way and made the cross-entropy worse.
#
# How many times each training segment of the Debian packages is counted (n-grams and words).
DEBIAN_WEIGHT = 1
# When not 0, a context's chance of a full stop against a comma is counted from the text with
# each Debian segment counted this many times (its chance of a mark at all, and the rest of
# the model, from the text as DEBIAN_WEIGHT counts it).
MARKS_DEBIAN_WEIGHT = 30
# With that marks' model, whether the contexts that hold a mark take their whole
# distribution from it too (what follows a full stop or a comma).
MARKS_CONTEXTS = True
# The novels' own marks folded before the contest's folding, in their text only (a semicolon
# of a 19th-century novel often joins what a modern text writes as two sentences), and the
# same for the marks' model alone.
NOVEL_MARKS = {}
NOVEL_SPLIT_MARKS = {}

# The words beside the marks (hu.marks): for the word a mark ends and for the word after a
# mark, how much more often a full stop stands there than a comma, counted as the marks'
# model counts (each Debian segment MARKS_DEBIAN_WEIGHT times), only where a word follows
# the mark. The value is the smoothed log2 ratio (MARK_WORDS_PRIOR marks of the text's
# own share added) less the text's own log2 ratio. The letter model already sees a short
# word and the first letters of a long one, so only words of MARK_WORDS_MIN_LENGTH letters
# or more count, seen beside a mark at least MARK_WORDS_MIN_COUNT times, and only values
# of MARK_WORDS_MIN_BITS or more. Measured on the tuning texts only (bench/marks_bench and
# suggest_bench with gaps, see bench/README.md): words of every length double what the
# letter model knows and helped less; 4 letters did about as well as 5.
MARK_WORDS_MIN_LENGTH = 5
MARK_WORDS_MIN_COUNT = 10
MARK_WORDS_PRIOR = 8
MARK_WORDS_MIN_BITS = 1.0
MARK_WORDS_STEP = 0.25   # bits per step of the stored signed byte

# Every 5-gram seen is kept: leaving out those seen once saves 0.6 MB but costs 0.03 bits
# per symbol on everyday text.
FIVE_GRAM_MIN_COUNT = 1
WORD_MIN_COUNT = 2
HELD_OUT_SHARE = 10   # one document in ten


# --- Folding (the same rule as solver::FoldToContest) ------------------------------------
WRAPPERS = set("\"'()[]{}<>\u2013\u2014\u201e\u201d\u201c\u2018\u2019\u201a\u00ab\u00bb\u2039\u203a")
ACCENTS = {"í": "i", "ó": "o", "ő": "ö", "ú": "u", "ű": "ü"}


def fold_letter(c):
    if c in "!?.\u2026":
        return "."
    if c in ";:,":
        return ","
    lower = c.lower()
    if len(lower) != 1:
        return ""
    lower = ACCENTS.get(lower, lower)
    if lower in LETTER_INDEX and lower not in ".,":
        return lower
    return ""


def is_mark(f):
    return f in (".", ",")


def fold_to_contest(text):
    kept = []
    for word in text.split():
        begin, end = 0, len(word)
        while begin < end and (word[begin] in WRAPPERS or is_mark(fold_letter(word[begin]))):
            begin += 1
        mark = ""
        while end > begin and (word[end - 1] in WRAPPERS or is_mark(fold_letter(word[end - 1]))):
            f = fold_letter(word[end - 1])
            if is_mark(f):
                mark = f
            end -= 1
        if begin == end:
            continue
        core = []
        fits = True
        for c in word[begin:end]:
            f = fold_letter(c)
            if not f or is_mark(f):
                fits = False
                break
            core.append(f)
        if not fits:
            continue
        kept.append("".join(core) + mark)
    return " ".join(kept)


# --- Readers of the package contents ------------------------------------------------------
def read_mo(data):
    """The translated strings of a gettext catalogue (plural forms split)."""
    if len(data) < 28:
        return []
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">" if magic == 0xDE120495 else None
    if order is None:
        return []
    _, count, _, trans_offset = struct.unpack(order + "4I", data[4:20])
    out = []
    charset = "utf-8"
    for k in range(count):
        length, offset = struct.unpack(order + "2I", data[trans_offset + 8 * k: trans_offset + 8 * k + 8])
        raw = data[offset: offset + length]
        if k == 0 and b"charset=" in raw:
            m = re.search(rb"charset=([A-Za-z0-9_-]+)", raw)
            if m:
                charset = m.group(1).decode("ascii")
            continue
        for piece in raw.split(b"\0"):
            try:
                out.append(piece.decode(charset))
            except (UnicodeDecodeError, LookupError):
                pass
    return out


def read_qm(data):
    """The translations of a Qt .qm file: the messages section's Translation records."""
    if len(data) < 16 or data[:16] != bytes.fromhex("3CB86418CAEF9C95CD211CBF60A1BDDD"):
        return []
    out = []
    pos = 16
    while pos + 5 <= len(data):
        tag = data[pos]
        length = struct.unpack(">I", data[pos + 1: pos + 5])[0]
        body = data[pos + 5: pos + 5 + length]
        pos += 5 + length
        if tag != 0x69:   # the messages section
            continue
        m = 0
        while m < len(body):
            t = body[m]
            m += 1
            if t == 1:            # end of a message
                continue
            if t == 5:            # obsolete: a 4-byte hash
                m += 4
                continue
            if t == 9:            # obsolete: no payload
                continue
            if m + 4 > len(body):
                break
            n = struct.unpack(">I", body[m: m + 4])[0]
            m += 4
            if n == 0xFFFFFFFF:
                continue
            chunk = body[m: m + n]
            m += n
            if t == 3:            # translation, UTF-16 big-endian
                try:
                    out.append(chunk.decode("utf-16-be"))
                except UnicodeDecodeError:
                    pass
    return out


class TextOfHtml(html.parser.HTMLParser):
    BLOCKS = {"p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "li", "td", "th", "tr", "br",
              "table", "ul", "ol", "title", "dt", "dd"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.skip = 0

    def handle_starttag(self, tag, attrs):
        if tag in ("script", "style", "code", "pre"):
            self.skip += 1
        if tag in self.BLOCKS:
            self.parts.append("\n")

    def handle_endtag(self, tag):
        if tag in ("script", "style", "code", "pre") and self.skip:
            self.skip -= 1
        if tag in self.BLOCKS:
            self.parts.append("\n")

    def handle_data(self, data):
        if not self.skip:
            self.parts.append(data)


def read_html(data):
    parser = TextOfHtml()
    parser.feed(data.decode("utf-8", "replace"))
    parser.close()
    return [line for line in "".join(parser.parts).split("\n") if line.strip()]


def read_ftl(text):
    """Fluent: the values of messages and attributes, placeables left out."""
    out = []
    for line in text.splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        m = re.match(r"^\s*(?:[\w.-]+\s*=|\.[\w-]+\s*=)?\s*(.*)$", line)
        value = m.group(1) if m else line
        value = re.sub(r"\{[^{}]*\}", " ", value)
        value = value.replace("*[", " ").replace("[", " ").replace("]", " ")
        out.append(value)
    return out


def read_properties(text):
    out = []
    for line in text.splitlines():
        if "=" not in line or line.lstrip().startswith("#"):
            continue
        value = line.split("=", 1)[1]
        value = re.sub(r"%\S+|\$\w+|&\w+;|\\u[0-9a-fA-F]{4}", " ", value)
        out.extend(value.split(";"))
    return out


def read_troff(text):
    out = []
    for line in text.splitlines():
        if line.startswith(".\\\"") or line.startswith("'\\\""):
            continue
        if line.startswith(".") or line.startswith("'"):
            m = re.match(r"^[.'](\w+)\s*(.*)$", line)
            if not m or m.group(1) not in ("B", "I", "BI", "IB", "BR", "RB", "IR", "RI", "SH", "SS"):
                continue
            line = m.group(2).replace('"', " ")
        line = re.sub(r"\\f[BIRP]|\\f\(..|\\f\[[^\]]*\]", "", line)
        line = re.sub(r"\\\(..|\\\[[^\]]*\]|\\\*\(..|\\\*.|\\s[-+]?\d|\\[&|^%:]", "", line)
        line = line.replace("\\-", "-").replace("\\e", "\\")
        out.append(line)
    return out


# The marks of UI texts: accelerators and the placeholders of format strings.
UI_NOISE = re.compile(r"%[-#0-9.*]*[a-zA-Z]+|%\([^)]*\)[a-z]|\$\{[^}]*\}|\$\w+|<[^>]*>|\{[^}]*\}|\\n|\\t")


def clean_ui(text):
    text = UI_NOISE.sub(" ", text)
    text = text.replace("~", "").replace("&", "").replace("_", "")
    return text


def documents_of(kind, root, package):
    """(document name, list of texts) of one unpacked package."""
    docs = []
    if kind == "mo":
        for path in sorted(glob.glob(os.path.join(root, "**", "hu", "LC_MESSAGES", "*.mo"), recursive=True)):
            with open(path, "rb") as f:
                texts = [clean_ui(t) for t in read_mo(f.read())]
            docs.append((package + ":" + os.path.relpath(path, root), texts))
    elif kind == "wesnoth":
        docs = documents_of("mo", root, package)
        for path in sorted(glob.glob(os.path.join(root, "usr/share/doc/*/manual.hu.html"))):
            with open(path, "rb") as f:
                docs.append((package + ":" + os.path.relpath(path, root), read_html(f.read())))
    elif kind == "qm":
        for path in sorted(glob.glob(os.path.join(root, "usr/share/**/*_hu.qm"), recursive=True)):
            with open(path, "rb") as f:
                texts = [clean_ui(t) for t in read_qm(f.read())]
            docs.append((package + ":" + os.path.relpath(path, root), texts))
    elif kind == "xpi":
        for path in sorted(glob.glob(os.path.join(root, "**", "*.xpi"), recursive=True)):
            with zipfile.ZipFile(path) as z:
                for name in sorted(z.namelist()):
                    raw = z.read(name).decode("utf-8", "replace")
                    if name.endswith(".ftl"):
                        texts = read_ftl(raw)
                    elif name.endswith(".properties"):
                        texts = read_properties(raw)
                    else:
                        continue
                    docs.append((package + ":" + name, [clean_ui(t) for t in texts]))
    elif kind == "man":
        for path in sorted(glob.glob(os.path.join(root, "usr/share/man/hu/**/*.gz"), recursive=True)):
            with gzip.open(path, "rb") as f:
                docs.append((package + ":" + os.path.relpath(path, root),
                             read_troff(f.read().decode("utf-8", "replace"))))
    return docs


# A novel is read in pieces of this many paragraphs, each a document of its own, so that the
# tenth kept apart for measuring and a source's share fall across every novel.
NOVEL_PIECE_PARAGRAPHS = 40
TEI = "{http://www.tei-c.org/ns/1.0}"


def read_tei_paragraphs(path):
    """The paragraphs and verse lines of a TEI novel's body, its notes left out."""
    import xml.etree.ElementTree as ET
    root = ET.parse(path).getroot()
    body = root.find(TEI + "text/" + TEI + "body")
    if body is None:
        return []
    out = []

    def text_of(element):
        parts = [element.text or ""]
        for child in element:
            if child.tag != TEI + "note":
                parts.append(text_of(child))
            parts.append(child.tail or "")
        return "".join(parts)

    for element in body.iter():
        if element.tag in (TEI + "p", TEI + "l"):
            text = " ".join(text_of(element).split())
            if text:
                out.append(text)
    return out


def novel_documents(folder, source):
    """(document name, texts) of the novels of a repository source, in name order."""
    docs = []
    for name in novel_files(folder, source):
        paragraphs = read_tei_paragraphs(os.path.join(folder, name))
        for k in range(0, len(paragraphs), NOVEL_PIECE_PARAGRAPHS):
            docs.append(("%s:%s:%d" % (source["name"], name, k // NOVEL_PIECE_PARAGRAPHS),
                         paragraphs[k: k + NOVEL_PIECE_PARAGRAPHS]))
    return docs


def novel_files(folder, source):
    """The novels of the source whose authors died long enough ago for the text to be free
    everywhere (the collection's own table gives the years)."""
    keep = []
    with open(os.path.join(folder, source["table"]), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    head = rows[0]
    name_at, death_at = head.index("filename"), head.index("author-death")
    for row in rows[1:]:
        if len(row) <= max(name_at, death_at):
            continue
        death = row[death_at]
        if death.isdigit() and int(death) <= source["died_by"]:
            keep.append(os.path.join(source["texts"], row[name_at] + ".xml"))
    return sorted(keep)


def repository_digest(folder, source):
    """SHA-256 over the sorted names and SHA-256s of the files read (and the table)."""
    lines = []
    for name in sorted([source["table"]] + novel_files(folder, source)):
        with open(os.path.join(folder, name), "rb") as f:
            lines.append("%s  %s\n" % (hashlib.sha256(f.read()).hexdigest(), name))
    return hashlib.sha256("".join(lines).encode("utf-8")).hexdigest()


# --- Fetching -----------------------------------------------------------------------------
def deb_name(package, version):
    return "%s_%s_" % (package, version.replace(":", "%3a"))


def fetch(debs, work):
    paths = {}
    for package, version, digest, _ in [src[:4] for src in SOURCES] + [DICTIONARY, COUNTRY_NAMES[:4]]:
        prefix = deb_name(package, version)
        found = sorted(glob.glob(os.path.join(debs, prefix + "*.deb")))
        if not found:
            subprocess.run(["apt-get", "download", "%s=%s" % (package, version)], cwd=debs, check=True)
            found = sorted(glob.glob(os.path.join(debs, prefix + "*.deb")))
        path = found[0]
        with open(path, "rb") as f:
            actual = hashlib.sha256(f.read()).hexdigest()
        if digest and actual != digest:
            sys.exit("%s: SHA-256 %s, expected %s" % (path, actual, digest))
        paths[package] = (path, actual)
    return paths


def unpack(path, work, package):
    root = os.path.join(work, "x", package)
    if not os.path.isdir(root):
        os.makedirs(root)
        subprocess.run(["dpkg-deb", "-x", path, root], check=True)
    return root


# --- The dictionary filter (the same rule as solver::WordChecker) ------------------------
# hunspell-hu takes every letter for a word (the letter's name), so one-letter words are
# kept only when Hungarian has them: the article, "s" (és), "e" (this), "ő", "ó" and "á".
ONE_LETTER_WORDS = {"a", "s", "e", "ö", "o", "á"}
UNFOLDED = {"i": "í", "o": "ó", "ö": "ő", "u": "ú", "ü": "ű"}
# Beyond this many foldable vowels only the first ones are varied, as in the program.
MAX_VARIED_VOWELS = 12


class Speller:
    """A Hunspell dictionary through libhunspell's C interface."""

    def __init__(self, aff, dic):
        for path in (aff, dic):
            if not os.path.isfile(path):
                raise FileNotFoundError(path)
        name = ctypes.util.find_library("hunspell-1.7") or "libhunspell-1.7.so.0"
        lib = ctypes.CDLL(name)
        lib.Hunspell_create.restype = ctypes.c_void_p
        lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        lib.Hunspell_destroy.argtypes = [ctypes.c_void_p]
        lib.Hunspell_spell.restype = ctypes.c_int
        lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        lib.Hunspell_get_dic_encoding.restype = ctypes.c_char_p
        lib.Hunspell_get_dic_encoding.argtypes = [ctypes.c_void_p]
        self._lib = lib
        self._handle = lib.Hunspell_create(os.fsencode(aff), os.fsencode(dic))
        self._encoding = lib.Hunspell_get_dic_encoding(self._handle).decode("ascii")

    def spelled(self, word):
        try:
            data = word.encode(self._encoding)
        except UnicodeEncodeError:
            return False
        return self._lib.Hunspell_spell(self._handle, data) != 0

    def close(self):
        if self._handle:
            self._lib.Hunspell_destroy(self._handle)
            self._handle = None


def spellings(folded):
    """Every un-folding of a folded word: each foldable vowel as written or accented."""
    vowels = [k for k, ch in enumerate(folded) if ch in UNFOLDED][:MAX_VARIED_VOWELS]
    for mask in range(1 << len(vowels)):
        letters = list(folded)
        for v, at in enumerate(vowels):
            if (mask >> v) & 1:
                letters[at] = UNFOLDED[folded[at]]
        yield "".join(letters)


def is_hungarian_word(folded, speller):
    if len(folded) == 1:
        return folded in ONE_LETTER_WORDS
    for spelling in spellings(folded):
        if speller.spelled(spelling) or speller.spelled(spelling[0].upper() + spelling[1:]):
            return True
    return False


def dictionary_words(words, speller):
    """The (word, count) pairs whose folded word the dictionary accepts, in their order."""
    return [(w, c) for w, c in words if is_hungarian_word(w, speller)]


# --- Counting and smoothing -----------------------------------------------------------------
def symbols_of(folded):
    """The symbol stream of one folded segment, with the gap between words."""
    out = []
    for word in folded.split(" "):
        out.extend(LETTER_INDEX[c] for c in word)
        out.append(GAP)
    return out


def count_ngrams(stream, order):
    counts = {}
    for k in range(len(stream) - order + 1):
        key = tuple(stream[k: k + order])
        counts[key] = counts.get(key, 0) + 1
    return counts


def discounts(counts):
    n = [0, 0, 0, 0, 0]
    for c in counts.values():
        if c <= 4:
            n[c] += 1
    if not n[1] or not n[2] or not n[3] or not n[4]:
        return (0.5, 1.0, 1.5)
    y = n[1] / (n[1] + 2 * n[2])
    return (max(0.05, 1 - 2 * y * n[2] / n[1]), max(0.05, 2 - 3 * y * n[3] / n[2]),
            max(0.05, 3 - 4 * y * n[4] / n[3]))


def continuation(counts_higher):
    """N1+(. w): in how many left contexts each lower n-gram follows."""
    out = {}
    for key in counts_higher:
        low = key[1:]
        out[low] = out.get(low, 0) + 1
    return out


class KneserNey:
    """Interpolated modified Kneser-Ney over the 33 symbols, highest order `order`."""

    def __init__(self, stream, order):
        self.order = order
        raw = count_ngrams(stream, order)
        self.levels = {order: raw}
        for n in range(order - 1, 0, -1):
            self.levels[n] = continuation(self.levels[n + 1])
        self.d = {n: discounts(self.levels[n]) for n in self.levels}
        # per context: total, and the N1, N2, N3+ of its followers
        self.ctx = {}
        for n, counts in self.levels.items():
            table = {}
            for key, c in counts.items():
                h = key[:-1]
                entry = table.setdefault(h, [0, 0, 0, 0])
                entry[0] += c
                entry[min(c, 3)] += 1
            self.ctx[n] = table
        self.cache = {}

    def disc(self, n, c):
        return 0.0 if c == 0 else self.d[n][min(c, 3) - 1]

    def prob(self, history, w):
        """P(w | history) with len(history) < order."""
        n = len(history) + 1
        key = (history, w)
        if key in self.cache:
            return self.cache[key]
        if n == 1:
            lower = 1.0 / S
        else:
            lower = self.prob(history[1:], w)
        entry = self.ctx[n].get(history)
        if entry is None:
            p = lower
        else:
            total, n1, n2, n3 = entry
            c = self.levels[n].get(history + (w,), 0)
            d1, d2, d3 = self.d[n]
            gamma = (d1 * n1 + d2 * n2 + d3 * n3) / total
            p = max(c - self.disc(n, c), 0.0) / total + gamma * lower
        if n < self.order:
            self.cache[key] = p
        return p


def quantiser(values):
    """256 levels, uniform in log2 from 0 down to the lowest value."""
    lowest = min(values)
    step = float(struct.unpack("<f", struct.pack("<f", -lowest / 255.0))[0])
    decode = [struct.unpack("<f", struct.pack("<f", -k * step))[0] for k in range(256)]
    return step, decode


def quantise(value, step):
    return max(0, min(255, int(round(-value / step))))


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


DOT, COMMA = LETTER_INDEX["."], LETTER_INDEX[","]


def split_marks(probs, marks_model, history):
    """Shares the mass of the two marks after `history` between them as marks_model does."""
    dot, comma = marks_model.prob(history, DOT), marks_model.prob(history, COMMA)
    both = probs[0] + probs[1]
    return both * dot / (dot + comma), both * comma / (dot + comma)


def build_model(stream, marks_stream=None):
    """The model of `stream`; with marks_stream, a context's chance of a full stop against a
    comma is that of marks_stream (its total chance of a mark stays that of `stream`)."""
    kn4 = KneserNey(stream, 4)
    marks4 = KneserNey(marks_stream, 4) if marks_stream else None
    log1 = [math.log2(kn4.prob((), x)) for x in range(S)]
    log4 = [0.0] * (S ** 4)
    p4 = [0.0] * (S ** 4)
    for a in range(S):
        for b in range(S):
            for c in range(S):
                base = ((a * S + b) * S + c) * S
                h = (a, b, c)
                for d in range(S):
                    p4[base + d] = kn4.prob(h, d)
                if marks4 and MARKS_CONTEXTS and (DOT in h or COMMA in h):
                    for d in range(S):
                        p4[base + d] = marks4.prob(h, d)
                elif marks4:
                    p4[base + DOT], p4[base + COMMA] = split_marks(
                        (p4[base + DOT], p4[base + COMMA]), marks4, h)
                for d in range(S):
                    log4[base + d] = math.log2(p4[base + d])
    step4, decode4 = quantiser(log4)
    table4 = bytes(quantise(v, step4) for v in log4)

    # The 5-gram: its own interpolated Kneser-Ney (whose lower orders use continuation
    # counts), pruned to the 5-grams seen often enough. The rest of each context's mass
    # goes to the dense 4-gram table through a back-off weight, so that every
    # distribution still sums to one.
    kn5 = KneserNey(stream, 5)
    d5 = kn5.d[5]
    kept = {}
    for key, c in kn5.levels[5].items():
        if c >= FIVE_GRAM_MIN_COUNT:
            kept[key] = kn5.prob(key[:4], key[4])
    if marks_stream:
        # Where a context has a mark of its own, both marks are kept, split as the marks'
        # model splits them; elsewhere the marks come from the 4-gram, split already.
        marks5 = KneserNey(marks_stream, 5)
        if MARKS_CONTEXTS:
            # After a mark, what follows is counted from the marks' text as a whole.
            kept = {key: p for key, p in kept.items() if DOT not in key[:4] and COMMA not in key[:4]}
            for key, c in marks5.levels[5].items():
                if c >= FIVE_GRAM_MIN_COUNT and (DOT in key[:4] or COMMA in key[:4]):
                    kept[key] = marks5.prob(key[:4], key[4])
        for h in sorted({key[:4] for key in kept if key[4] in (DOT, COMMA)
                         and not (MARKS_CONTEXTS and (DOT in key[:4] or COMMA in key[:4]))}):
            kept[h + (DOT,)], kept[h + (COMMA,)] = split_marks(
                (kn5.prob(h, DOT), kn5.prob(h, COMMA)), marks5, h)
        del marks5
    by_context = {}
    for key, p in kept.items():
        by_context.setdefault(key[:4], []).append((key[4], p))
    keys5 = sorted(kept)
    step5, decode5 = quantiser([math.log2(kept[k]) for k in keys5] or [-1.0])
    backoff = []
    for h in sorted(by_context):
        entries = by_context[h]
        mass5 = sum(p for _, p in entries)
        mass4 = sum(p4[((h[1] * S + h[2]) * S + h[3]) * S + e] for e, _ in entries)
        rest5, rest4 = max(1.0 - mass5, 1e-12), max(1.0 - mass4, 1e-12)
        backoff.append((h, f32(math.log2(rest5 / rest4))))
    return {
        "log1": [f32(v) for v in log1], "decode4": decode4, "table4": table4,
        "decode5": decode5,
        "keys5": [index5(k) for k in keys5],
        "values5": bytes(quantise(math.log2(kept[k]), step5) for k in keys5),
        "backoff": [(index4(h), w) for h, w in backoff],
        "d4": kn4.d[4], "d5": d5,
    }


def index4(h):
    return ((h[0] * S + h[1]) * S + h[2]) * S + h[3]


def index5(k):
    return (((k[0] * S + k[1]) * S + k[2]) * S + k[3]) * S + k[4]


# --- Writing --------------------------------------------------------------------------------
def alphabet_bytes():
    return ALPHABET.encode("utf-16-le")


def write_data_file(path, magic, body):
    """A data file as the program reads them: the magic, the format version, the alphabet,
    the body, and a CRC-32 of everything before it. Returns its size."""
    out = bytearray()
    out += magic
    out += struct.pack("<HH", FORMAT_VERSION, S)
    out += alphabet_bytes()
    out += body
    out += struct.pack("<I", zlib.crc32(bytes(out)) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(out)
    return len(out)


def write_ngram(model, path):
    body = bytearray()
    body += struct.pack("<33f", *model["log1"])
    body += struct.pack("<256f", *model["decode4"])
    body += model["table4"]
    body += struct.pack("<256f", *model["decode5"])
    body += struct.pack("<I", len(model["keys5"]))
    body += struct.pack("<%dI" % len(model["keys5"]), *model["keys5"])
    body += model["values5"]
    body += struct.pack("<I", len(model["backoff"]))
    body += struct.pack("<%dI" % len(model["backoff"]), *[k for k, _ in model["backoff"]])
    body += struct.pack("<%df" % len(model["backoff"]), *[w for _, w in model["backoff"]])
    return write_data_file(path, MAGIC_NGRAM, body)


def write_words(words, path):
    body = bytearray()
    body += struct.pack("<I", len(words))
    for word, count in words:
        body += struct.pack("<B", len(word))
        body += bytes(LETTER_INDEX[c] for c in word)
        body += struct.pack("<I", count)
    return write_data_file(path, MAGIC_WORDS, body)


def write_marks(rows, path):
    body = bytearray()
    body += struct.pack("<fI", MARK_WORDS_STEP, len(rows))
    for word, before_mark, after_mark in rows:
        body += struct.pack("<B", len(word))
        body += bytes(LETTER_INDEX[c] for c in word)
        body += struct.pack("<bb", before_mark, after_mark)
    return write_data_file(path, MAGIC_MARKS, body)


# --- The marks' words -------------------------------------------------------------------------
def mark_words(train_segments):
    """The words beside the marks: (word, steps where a mark follows the word, steps where
    the word follows a mark), in the palette order of their letters, and the marks counted."""
    counts = {}   # word -> stops and commas after it, stops and commas before it, times seen so
    stops = commas = 0
    for _, debian, seg in train_segments:
        weight = max(1, MARKS_DEBIAN_WEIGHT) if debian else 1
        tokens = seg.split(" ")
        for i in range(len(tokens) - 1):
            token = tokens[i]
            if not token or token[-1] not in ".,":
                continue
            stop = token[-1] == "."
            if stop:
                stops += weight
            else:
                commas += weight
            for word, side in ((token.rstrip(".,"), 0), (tokens[i + 1].rstrip(".,"), 2)):
                c = counts.setdefault(word, [0, 0, 0, 0, 0, 0])
                c[side + (0 if stop else 1)] += weight
                c[4 + side // 2] += 1
    share = stops / (stops + commas)
    own = math.log2(share / (1 - share))

    def bits(c, side, word):
        if c[4 + side // 2] < MARK_WORDS_MIN_COUNT or len(word) < MARK_WORDS_MIN_LENGTH:
            return 0
        value = math.log2((c[side] + MARK_WORDS_PRIOR * share)
                          / (c[side + 1] + MARK_WORDS_PRIOR * (1 - share))) - own
        steps = max(-127, min(127, int(round(value / MARK_WORDS_STEP))))
        return steps if abs(value) >= MARK_WORDS_MIN_BITS else 0

    rows = []
    for word, c in counts.items():
        if not word or any(ch not in LETTER_INDEX or is_mark(ch) for ch in word) or len(word) > 255:
            continue
        before_mark, after_mark = bits(c, 0, word), bits(c, 2, word)
        if before_mark or after_mark:
            rows.append((word, before_mark, after_mark))
    rows.sort(key=lambda r: [LETTER_INDEX[ch] for ch in r[0]])
    return rows, {"stops": stops, "commas": commas}


# --- Measuring --------------------------------------------------------------------------------
def cross_entropy(model, stream):
    """Bits per predicted symbol of the quantised 4-gram and 5-gram models."""
    decode4, table4 = model["decode4"], model["table4"]
    keys5 = dict(zip(model["keys5"], model["values5"]))
    backoff = dict(model["backoff"])
    decode5 = model["decode5"]
    bits4 = bits5 = 0.0
    n = 0
    letters = 0
    letter_bits4 = letter_bits5 = 0.0
    for k in range(4, len(stream)):
        a, b, c, d, e = stream[k - 4: k + 1]
        v4 = decode4[table4[((b * S + c) * S + d) * S + e]]
        i5 = (((a * S + b) * S + c) * S + d) * S + e
        if i5 in keys5:
            v5 = decode5[keys5[i5]]
        else:
            v5 = backoff.get(((a * S + b) * S + c) * S + d, 0.0) + v4
        bits4 -= v4
        bits5 -= v5
        n += 1
        if e != GAP:
            letters += 1
            letter_bits4 -= v4
            letter_bits5 -= v5
    return bits4 / n, bits5 / n, letter_bits4 / letters, letter_bits5 / letters, n


# The contest-like texts of the benchmark (one text a line, "#" lines are notes): the model
# is measured on them, never counted from them. The weights of the sources were chosen on
# the tuning part alone.
CONTEST_TEXTS = [("tuning", "bench/data/tuning_hu.txt"),
                 ("contest-tuning", "bench/data/contest_tuning_hu.txt"),
                 ("contest-heldout", "bench/data/contest_heldout_hu.txt")]


def contest_stream(path):
    stream = [GAP]
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            folded = fold_to_contest(line)
            if folded:
                stream.extend(symbols_of(folded))
    return stream


def write_records(path, per_source, figures, symbols, grams5, words, counted_words, size_ngram, size_words,
                  dictionary_digest, word_figures, names_digest, marks):
    """FORRASOK.md: every source with its version, checksum and licence, and the figures."""
    lines = [
        "# A nyelvi adatok forrásai",
        "",
        "A `hu.ngram`, a `hu.words` és a `hu.marks` fájlt a `tools/make_language_data.py` készíti az alábbi",
        "Debian 12 csomagok magyar szövegéből és egy nyilvános regénygyűjteményből (a fájl maga",
        "is ezt a táblázatot írja). Minden forrás licence összeegyeztethető a program",
        "GPL-3.0-or-later licencével; GFDL és CC-BY-SA szöveg nincs köztük.",
        "",
        "| Forrás | Változat | Licenc | Betű a tanítószövegben | SHA-256 |",
        "|---|---|---|---:|---|",
    ]
    for package, version, digest, licence, letters in per_source:
        lines.append("| %s | %s | %s | %d | `%s` |" % (package, version, licence, letters, digest))
    lines += [
        "",
        "Egy forrás dokumentumainak tizedét (a név CRC-32-je szerint) a program nem tanulja,",
        "hanem a modell mérésére tartja félre; ezért mutat néhány egyfájlos csomag 0 betűt.",
        "",
        "A regények az %s gyűjteményből valók (%s," % (NOVELS["name"], NOVELS["source"]),
        "commit `%s`): 19. és 20. század eleji magyar regények TEI formában," % NOVELS["commit"],
        "a szövegük közkincs (a jelölésük CC BY 4.0, azt a program nem használja). Csak azok a",
        "regények kerülnek be, amelyek szerzője %d-ban vagy előbb halt meg, hogy" % NOVELS["died_by"],
        "a szöveg ott is szabad legyen, ahol a védelem a halál után 70 évig tart.",
        "Az SHA-256 a beolvasott fájlok nevéből és SHA-256-jából képzett sorok SHA-256-ja.",
        "Egy regényt %d bekezdésenként vesz dokumentumnak, így a félretett tized minden regényből"
        % NOVEL_PIECE_PARAGRAPHS,
        "merít. A gyűjteményt a `--novels` kapcsoló adja meg (a tároló egy kicsomagolt példánya).",
        "",
        "Tanítószöveg: %d jel (betűk és szóközök). Megtartott 5-gramok: %d (legalább %d előfordulás)."
        % (symbols, grams5, FIVE_GRAM_MIN_COUNT),
        "Fájlméret: hu.ngram %d bájt, hu.words %d bájt, hu.marks %d bájt." % (size_ngram, size_words, marks[1]),
        "",
    ] + ([
        "A pont és a vessző aránya egy-egy környezet után, és ami egy írásjel után következik, a",
        "Debian-csomagok szövegéből %d-szeres súllyal számolt modellből jön%s: a regények hosszú"
        % (MARKS_DEBIAN_WEIGHT, "" if MARKS_CONTEXTS else " (csak az arány)"),
        "mondatai és egy-egy ritka szavuk után álló jel helyett így a rövid mondatoké dönt. Az, hogy",
        "egyáltalán írásjel következik-e, és minden más betű a teljes szövegből számolódik.",
        "",
    ] if MARKS_DEBIAN_WEIGHT else []) + [
        "## Az írásjelek szavai",
        "",
        "A `hu.marks` %d szót tart: azt, hogy egy szó után, illetve egy szó előtt mennyivel" % marks[0],
        "gyakrabban áll pont, mint vessző (a simított arány kettes alapú logaritmusa, a szöveg",
        "egészének aránya nélkül, %s bites lépésekben). A tanítószöveg %d pontjából és %d vesszőjéből"
        % (("%g" % MARK_WORDS_STEP).replace(".", ","), marks[2]["stops"], marks[2]["commas"]),
        "számolódik (csak ahol szó követi az írásjelet), a Debian-csomagok szövegét %d-szeres súllyal"
        % max(1, MARKS_DEBIAN_WEIGHT),
        "véve, mint a pont és a vessző arányánál. Csak a legalább %d betűs, írásjel mellett legalább"
        % MARK_WORDS_MIN_LENGTH,
        "%d-szer látott szavak kerülnek be, és csak a legalább %s bites értékek: a rövidebb szavakat"
        % (MARK_WORDS_MIN_COUNT, ("%g" % MARK_WORDS_MIN_BITS).replace(".", ",")),
        "a betűmodell maga is látja.",
        "",
        "## A szólista",
        "",
        "Szólista: %d szó. Forrásai:" % words,
        "",
        "- a tanítószöveg legalább %d-szer előforduló szavai, amelyeket a szótár elfogad: %d (előtte %d);"
        % (WORD_MIN_COUNT, word_figures["text"], counted_words),
        "- a `%s` %s szótárának tövei (nevek, helynevek is) és a toldalékszabályaiból képzett"
        % (DICTIONARY[0], DICTIONARY[1]),
        "  alakok: további %d szó. Egy szabály (jelentése szerint: tárgyeset, helyhatározók, többes"
        % word_figures["forms"],
        "  szám, igei személyek) akkor kerül minden tőre, ha a tövek egy mintáján képzett alakjainak",
        "  legalább %d %%-át a tanítószöveg tartalmazza; a szövegben legalább %d-szor szereplő tövekre"
        % (round(RULE_HIT_SHARE * 100), KNOWN_STEM_COUNT),
        "  már %d %% is elég (így kerül be a „sopronba”, a „szegeden”). A képzők hosszú láncai kimaradnak."
        % round(KNOWN_RULE_HIT_SHARE * 100),
        "- a számok betűvel 1-től 2999-ig (a „két” és a „kettő” alakkal, kétezer fölött az ezresek",
        "  külön szóként) és a szótár által elfogadott ragos alakjaik: további %d szó;" % word_figures["numbers"],
        "- az országok magyar nevének szavai (`%s` %s, licence: %s; SHA-256: `%s`): további %d szó."
        % (COUNTRY_NAMES[0], COUNTRY_NAMES[1], COUNTRY_NAMES[3], names_digest, word_figures["countries"]),
        "",
        "Egy szó száma a tanítószövegbeli előfordulásainak száma plusz egy: a szótár alakjai, amelyeket",
        "a szöveg nem tartalmaz, 1-gyel, a sor végén, betűrendben állnak.",
        "",
        "A szólistába csak az a szó kerül, amelyet a szótár elfogad (licence: %s; SHA-256: `%s`):"
        % (DICTIONARY[3], dictionary_digest),
        "a hajtott szó valamely visszaalakítása (i→i/í, o→o/ó, ö→ö/ő, u→u/ú, ü→ü/ű), úgy, ahogy",
        "van, vagy nagy kezdőbetűvel; ugyanígy ellenőrzi a program a javaslat szavait. Így maradnak",
        "ki a termékek nevei, az angol szavak és az azonosítók. Egybetűs szó csak a magyar egybetűs",
        "szavak közül marad meg (%s), mert a szótár minden betűt elfogad." % ", ".join(
            "„%s”" % w for w in sorted(ONE_LETTER_WORDS, key=lambda w: LETTER_INDEX[w])),
        "Az n-gramok a teljes szövegből készülnek, a szűrő csak a szólistát érinti.",
        "",
        "## Kereszt-entrópia",
        "",
        "Bit/jel, a 8 bites táblákkal; zárójelben bit/betű, a szóközök nélkül. A források súlyát",
        "(melyik kerül be, milyen részben) csak a versenyszerű szövegek hangoló részén választottuk;",
        "a félretett rész csak mérés.",
        "",
        "| Szöveg | Jelek | 4-gram | 5-gram |",
        "|---|---:|---:|---:|",
    ]
    names = {"held": "félretett dokumentumok (a források tizede)",
             "everyday": "tools/nyelv/meresi_szoveg.txt (saját hétköznapi szöveg)",
             "tuning": "bench/data/tuning_hu.txt (a javaslat hangolószövegei)",
             "contest-tuning": "bench/data/contest_tuning_hu.txt (versenyszerű szövegek, hangoló rész)",
             "contest-heldout": "bench/data/contest_heldout_hu.txt (versenyszerű szövegek, félretett rész)"}
    for key in ("held", "everyday", "tuning", "contest-tuning", "contest-heldout"):
        if key in figures:
            h4, h5, l4, l5, n = figures[key]
            lines.append("| %s | %d | %.3f (%.3f) | %.3f (%.3f) |" % (names[key], n, h4, l4, h5, l5))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def word_list(words, fetched, work):
    """The words of hu.words with their counts, most frequent first, and what each source
    gave. A word's count is how often the training text holds it, plus one, so that the
    dictionary's forms that the text lacks come last, in alphabet order."""
    dictionary = DICTIONARY[0]
    root = unpack(fetched[dictionary][0], work, dictionary)
    aff = os.path.join(root, "usr/share/hunspell/hu_HU.aff")
    dic = os.path.join(root, "usr/share/hunspell/hu_HU.dic")
    speller = Speller(aff, dic)
    counted = sorted(((w, c) for w, c in words.items() if c >= WORD_MIN_COUNT and len(w) <= 255),
                     key=lambda wc: (-wc[1], [LETTER_INDEX[ch] for ch in wc[0]]))
    from_text = dictionary_words(counted, speller)
    forms, rules_measured = word_source.dictionary_forms(
        hunspell_forms.Dictionary(aff, dic), words, RULE_HIT_SHARE, KNOWN_RULE_HIT_SHARE, KNOWN_STEM_COUNT)
    numbers = word_source.number_words(speller)
    names_root = unpack(fetched[COUNTRY_NAMES[0]][0], work, COUNTRY_NAMES[0])
    with open(os.path.join(names_root, COUNTRY_NAMES[4]), "rb") as f:
        countries = word_source.words_of_names(read_mo(f.read()))
    merged = {w: c + 1 for w, c in from_text}
    figures = {"counted": len(counted), "text": len(from_text)}
    for key, extra in (("forms", forms), ("numbers", numbers), ("countries", countries)):
        added = 0
        for w in sorted(extra):
            if w in merged or len(w) > 255 or (len(w) == 1 and w not in ONE_LETTER_WORDS):
                continue
            if not is_hungarian_word(w, speller):
                continue
            merged[w] = words.get(w, 0) + 1
            added += 1
        figures[key] = added
    speller.close()
    figures["rules"] = rules_measured
    ordered = sorted(merged.items(), key=lambda wc: (-wc[1], [LETTER_INDEX[ch] for ch in wc[0]]))
    return ordered, figures


def gather(args, fetched, work):
    """The folded segments to learn from and to measure on, and what each source gave."""
    train_segments, held_segments = [], []
    seen = set()
    per_source = []

    def take(source, docs, debian, marks=None, marks_for_split=None):
        """Adds one source's documents (its share of them), gives the letters learnt. A
        training segment is kept with whether it comes from Debian and with its folding for
        the marks' model (another one where marks_for_split folds its marks otherwise)."""
        letters = 0
        share = SHARE.get(source, 1)
        for name, texts in docs:
            if share > 1 and zlib.crc32(("share:" + name).encode("utf-8")) % share != 0:
                continue
            held = zlib.crc32(name.encode("utf-8")) % HELD_OUT_SHARE == 0
            for text in texts:
                if marks:
                    text = text.translate(marks)
                folded = fold_to_contest(text)
                if not folded or folded in seen:
                    continue
                seen.add(folded)
                if held:
                    held_segments.append(folded)
                else:
                    other = fold_to_contest(text.translate(marks_for_split)) if marks_for_split else folded
                    train_segments.append((folded, debian, other))
                    letters += sum(1 for ch in folded if ch != " ")
        return letters

    for package, version, _, licence, kind in SOURCES:
        if package in args.leave_out:
            continue
        root = unpack(fetched[package][0], work, package)
        letters = take(package, documents_of(kind, root, package), True)
        per_source.append((package, version, fetched[package][1], licence, letters))
    if NOVELS["name"] not in args.leave_out:
        if not args.novels:
            sys.exit("--novels: a checkout of %s at commit %s is needed" % (NOVELS["source"], NOVELS["commit"]))
        digest = repository_digest(args.novels, NOVELS)
        if NOVELS["sha256"] and digest != NOVELS["sha256"]:
            sys.exit("%s: SHA-256 %s, expected %s" % (args.novels, digest, NOVELS["sha256"]))
        letters = take(NOVELS["name"], novel_documents(args.novels, NOVELS), False,
                       marks=str.maketrans(NOVEL_MARKS) if NOVEL_MARKS else None,
                       marks_for_split=str.maketrans(NOVEL_SPLIT_MARKS) if NOVEL_SPLIT_MARKS else None)
        per_source.append((NOVELS["name"], NOVELS["source"] + "@" + NOVELS["commit"][:12], digest,
                           NOVELS["licence"], letters))
    return train_segments, held_segments, per_source


def measure(model, held, args, here):
    """The cross-entropies of the model, printed and returned by what was measured."""
    h4, h5, l4, l5, n = cross_entropy(model, held)
    figures = {"held": (h4, h5, l4, l5, n)}
    print("held-out symbols: %d" % n)
    print("held-out cross-entropy, bits per symbol: 4-gram %.4f, 5-gram %.4f" % (h4, h5))
    print("held-out cross-entropy, bits per letter (gaps not counted): 4-gram %.4f, 5-gram %.4f" % (l4, l5))
    if args.evaluate:
        with open(args.evaluate, encoding="utf-8") as f:
            text = [GAP]
            for line in f.read().split("\n\n"):
                folded = fold_to_contest(line)
                if folded:
                    text.extend(symbols_of(folded))
        h4, h5, l4, l5, n = cross_entropy(model, text)
        figures["everyday"] = (h4, h5, l4, l5, n)
        print("%s (%d symbols), bits per symbol: 4-gram %.4f, 5-gram %.4f; per letter: %.4f, %.4f" % (
            os.path.basename(args.evaluate), n, h4, h5, l4, l5))
    for key, relative in CONTEST_TEXTS:
        path = os.path.join(here, "..", relative)
        if not os.path.isfile(path):
            continue
        h4, h5, l4, l5, n = cross_entropy(model, contest_stream(path))
        figures[key] = (h4, h5, l4, l5, n)
        print("%s (%d symbols), bits per symbol: 4-gram %.4f, 5-gram %.4f; per letter: %.4f, %.4f" % (
            relative, n, h4, h5, l4, l5))
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "app", "nyelv"))
    parser.add_argument("--work", default=None)
    parser.add_argument("--debs", default=None)
    parser.add_argument("--leave-out", action="append", default=[],
                        help="a package to leave out (for measuring what each source brings)")
    parser.add_argument("--share", action="append", default=[],
                        help="PACKAGE=N: read one document in N of a package (for measuring)")
    parser.add_argument("--five-gram-min-count", type=int, default=None,
                        help="keep the 5-grams seen this often (for measuring)")
    parser.add_argument("--debian-weight", type=int, default=None,
                        help="count each Debian training segment this many times (for measuring)")
    parser.add_argument("--marks-debian-weight", type=int, default=None,
                        help="split full stop against comma as the text with each Debian segment "
                             "counted this many times does (0: as the rest of the model; for measuring)")
    parser.add_argument("--no-marks-contexts", action="store_true",
                        help="with the marks' model, what follows a mark is counted from the whole text (for measuring)")
    parser.add_argument("--split-novel-mark", action="append", default=[],
                        help="C=M: fold the novels' mark C to M in the marks' model only (for measuring)")
    parser.add_argument("--novel-mark", action="append", default=[],
                        help="C=M: fold the mark C of the novels to M, as ';=.' (for measuring)")
    parser.add_argument("--ngram-only", action="store_true",
                        help="write hu.ngram only and measure it, no word list (for measuring)")
    parser.add_argument("--novels", default=None,
                        help="a checkout of %s at commit %s" % (NOVELS["source"], NOVELS["commit"]))
    parser.add_argument("--evaluate", default=os.path.join(here, "nyelv", "meresi_szoveg.txt"),
                        help="also measure the cross-entropy on this UTF-8 text (never counted)")
    args = parser.parse_args()
    work = args.work or tempfile.mkdtemp(prefix="nyelv-")
    debs = args.debs or os.path.join(work, "debs")
    os.makedirs(debs, exist_ok=True)
    os.makedirs(args.out, exist_ok=True)

    if args.five_gram_min_count is not None:
        global FIVE_GRAM_MIN_COUNT
        FIVE_GRAM_MIN_COUNT = args.five_gram_min_count
    for item in args.share:
        package, n = item.split("=")
        SHARE[package] = int(n)
    if args.debian_weight is not None:
        global DEBIAN_WEIGHT
        DEBIAN_WEIGHT = args.debian_weight
    if args.marks_debian_weight is not None:
        global MARKS_DEBIAN_WEIGHT
        MARKS_DEBIAN_WEIGHT = args.marks_debian_weight
    if args.no_marks_contexts:
        global MARKS_CONTEXTS
        MARKS_CONTEXTS = False
    for item in args.split_novel_mark:
        mark, folded = item.split("=")
        NOVEL_SPLIT_MARKS[mark] = folded
    if args.novel_mark:
        NOVEL_MARKS.clear()
        for item in args.novel_mark:
            mark, folded = item.split("=")
            NOVEL_MARKS[mark] = folded
    fetched = fetch(debs, work)
    train_segments, held_segments, per_source = gather(args, fetched, work)

    train = []
    for seg, debian, _ in train_segments:
        for _ in range(DEBIAN_WEIGHT if debian else 1):
            train.extend(symbols_of(seg))
    held = [GAP]
    for seg in held_segments:
        held.extend(symbols_of(seg))
    train = [GAP] + train

    marks_stream = None
    if MARKS_DEBIAN_WEIGHT or NOVEL_SPLIT_MARKS:
        marks_stream = [GAP]
        for _, debian, seg in train_segments:
            for _ in range(max(1, MARKS_DEBIAN_WEIGHT) if debian else 1):
                marks_stream.extend(symbols_of(seg))
    model = build_model(train, marks_stream)
    size_ngram = write_ngram(model, os.path.join(args.out, "hu.ngram"))
    marks_rows, marks_counted = mark_words(train_segments)
    size_marks = write_marks(marks_rows, os.path.join(args.out, "hu.marks"))
    print("marks' words: %d, hu.marks %d bytes" % (len(marks_rows), size_marks))
    if args.ngram_only:
        print("training symbols: %d, hu.ngram %d bytes" % (len(train), size_ngram))
        measure(model, held, args, here)
        return

    words = {}
    for seg, debian, _ in train_segments:
        weight = DEBIAN_WEIGHT if debian else 1
        for w in seg.split(" "):
            w = w.rstrip(".,")
            if w:
                words[w] = words.get(w, 0) + weight
    kept_words, word_figures = word_list(words, fetched, work)
    size_words = write_words(kept_words, os.path.join(args.out, "hu.words"))
    counted_words = word_figures["counted"]

    print("training symbols: %d" % len(train))
    for package, version, digest, licence, letters in per_source:
        print("  %-24s %-24s %-28s %9d letters  sha256 %s" % (package, version, licence, letters, digest))
    print("4-gram discounts %s, 5-gram discounts %s" % (
        ", ".join("%.3f" % d for d in model["d4"]), ", ".join("%.3f" % d for d in model["d5"])))
    print("5-grams kept: %d, contexts with a back-off weight: %d" % (len(model["keys5"]), len(model["backoff"])))
    print("words: %d, of them %d of the %d counted in the text (the rest not in the dictionary)" % (
        len(kept_words), word_figures["text"], counted_words))
    print("hu.ngram %d bytes, hu.words %d bytes" % (size_ngram, size_words))
    figures = measure(model, held, args, here)
    print("word list: %s" % ", ".join("%s %s" % kv for kv in sorted(word_figures.items())))
    write_records(os.path.join(args.out, "FORRASOK.md"), per_source, figures, len(train),
                  len(model["keys5"]), len(kept_words), counted_words, size_ngram, size_words,
                  fetched[DICTIONARY[0]][1], word_figures, fetched[COUNTRY_NAMES[0]][1],
                  (len(marks_rows), size_marks, marks_counted))


if __name__ == "__main__":
    main()
