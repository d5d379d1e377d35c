#!/usr/bin/env python3
"""Splits the contest-like texts into tuning and held-out texts by a fixed rule.

    python3 tools/split_contest_texts.py [source-root]

Reads bench/data/contest_hu.txt (one text a line: id, TAB, text; "#" lines are comments)
and writes bench/data/contest_tuning_hu.txt and bench/data/contest_heldout_hu.txt, one
text a line, each after a comment line with its id. The rule: a text is held out when the
first byte of the SHA-256 of its id (UTF-8) is odd, else it is a tuning text. The rule looks
only at the id, so adding a text never moves another from one side to the other.
"""

import hashlib
import pathlib
import sys

HEADER = (
    "# Contest-like Hungarian texts ({part}), written by the project's developers, GPL-3.0-or-later.\n"
    "# Made by tools/split_contest_texts.py from contest_hu.txt: held out when the first byte of\n"
    "# SHA-256(id) is odd. {use}\n"
)
USE = {
    "tuning": "The solver's settings may be chosen on these.",
    "held-out": "Only measured on: never used to choose the solver's settings or to build the language data.",
}


def is_held_out(text_id: str) -> bool:
    return hashlib.sha256(text_id.encode("utf-8")).digest()[0] % 2 == 1


def main() -> int:
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    data = root / "bench" / "data"
    parts = {"tuning": [], "held-out": []}
    seen = set()
    for number, line in enumerate((data / "contest_hu.txt").read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        text_id, sep, text = line.partition("\t")
        if not sep or not text.strip() or text_id in seen:
            sys.exit(f"contest_hu.txt:{number}: expected a new id, a TAB and a text")
        seen.add(text_id)
        parts["held-out" if is_held_out(text_id) else "tuning"].append((text_id, text.strip()))
    for part, name in (("tuning", "contest_tuning_hu.txt"), ("held-out", "contest_heldout_hu.txt")):
        body = "".join(f"# {text_id}\n{text}\n" for text_id, text in parts[part])
        (data / name).write_text(HEADER.format(part=part, use=USE[part]) + body, encoding="utf-8", newline="\n")
        print(f"{name}: {len(parts[part])} texts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
