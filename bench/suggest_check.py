#!/usr/bin/env python3
"""The table of bench/suggest_check.sh: the answers of two runs of "titkosiras --suggest"
over the saved cases, held against the truth files, and their wall times.

Usage: suggest_check.py FILES TWO ALL
  FILES: the folder make_cipher_files wrote (index.tsv, NAME.kod, NAME.txt).
  TWO, ALL: the runs pinned to two cores and on every core (times.tsv, NAME.out, NAME.err).
Exits 1 when an answer differs between the runs, a call failed, or a call took over 2 s.
"""
import os
import sys
from collections import defaultdict

MARKS = ".,"


def read_index(folder):
    texts = keys = 0
    lengths, cases = [], []
    with open(os.path.join(folder, "index.tsv"), encoding="utf-8") as index:
        for line in index:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("#"):
                words = line.split()
                texts, keys = int(words[2]), int(words[4])
                lengths = [int(length) for length in words[6].split(",")]
                continue
            name, text, length, key, gaps, cells = fields
            cases.append({"name": name, "text": int(text), "length": int(length),
                          "key": int(key), "gaps": gaps, "cells": int(cells)})
    return texts, keys, lengths, cases


def first_line(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.readline().rstrip("\n")
    except FileNotFoundError:
        return ""


def read_run(folder):
    """Per case: wall ms, exit code, answer line, error output; and the run's notes."""
    calls, notes = {}, []
    with open(os.path.join(folder, "times.tsv"), encoding="utf-8") as times:
        for line in times:
            if line.startswith("#"):
                notes.append(line[1:].strip())
                continue
            name, start, end, status = line.rstrip("\n").split("\t")
            with open(os.path.join(folder, name + ".err"), encoding="utf-8", errors="replace") as err:
                error = err.read().strip()
            calls[name] = {"ms": (float(end) - float(start)) * 1000, "status": int(status),
                           "answer": first_line(os.path.join(folder, name + ".out")), "error": error}
    return calls, notes


def score(truth, answer):
    """Cells right, marks right, and whether the answer has the truth's shape (its letters
    one per cell and its blanks where the gaps are)."""
    plain, said = truth.replace(" ", ""), answer.replace(" ", "")
    right = sum(1 for t, a in zip(plain, said) if t == a)
    marks_right = sum(1 for t, a in zip(plain, said) if t in MARKS and t == a)
    shaped = len(plain) == len(said) and [c == " " for c in truth] == [c == " " for c in answer]
    return right, marks_right, shaped


def percent(share):
    return f"{100 * share:.2f} %"


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    files, two_dir, all_dir = sys.argv[1:]
    texts, keys, lengths, cases = read_index(files)
    two, two_notes = read_run(two_dir)
    every, all_notes = read_run(all_dir)

    rows = defaultdict(lambda: {"ciphers": 0, "cells": 0, "right": 0.0, "worst": 1.0, "marks": 0,
                                "marks_right": 0, "whole": 0, "texts": set(),
                                "two": [], "all": []})
    differ, failed, warned, misshapen, slow = [], [], [], [], []
    for case in cases:
        name = case["name"]
        truth = first_line(os.path.join(files, name + ".txt"))
        row = rows[(case["gaps"] != "yes", case["length"])]
        a, b = two[name], every[name]
        right, marks_right, shaped = score(truth, a["answer"]) if a["status"] == 0 else (0, 0, False)
        share = right / case["cells"]
        row["ciphers"] += 1
        row["texts"].add(case["text"])
        row["cells"] += case["cells"]
        row["right"] += share
        row["worst"] = min(row["worst"], share)
        row["marks"] += sum(1 for t in truth if t in MARKS)
        row["marks_right"] += marks_right
        row["whole"] += 1 if right == case["cells"] and shaped else 0
        row["two"].append(a["ms"])
        row["all"].append(b["ms"])
        if a["answer"] != b["answer"] or a["status"] != b["status"]:
            right_b = score(truth, b["answer"])[0] if b["status"] == 0 else 0
            differ.append(f"{name}: {right} of {case['cells']} cells right on two cores, {right_b} on every core")
        for run, call in (("two cores", a), ("every core", b)):
            if call["status"] != 0:
                failed.append(f"{name} ({run}): exit {call['status']}: {call['error']}")
            elif call["error"]:
                warned.append(f"{name} ({run}): {call['error']}")
            if call["ms"] > 2000:
                slow.append(f"{name} ({run}): {call['ms']:.0f} ms")
        if a["status"] == 0 and not shaped:
            misshapen.append(f"{name}: {a['answer']!r}")

    print(f"Texts: {texts}, {keys} key(s) each; {len(cases)} ciphers, each solved by one call of "
          "titkosiras --suggest in each run.")
    print(f"Two cores: {'; '.join(two_notes)}.")
    print(f"Every core: {'; '.join(all_notes)}.")
    print("The answers' columns are the two-core run's.\n")
    print("| Gaps | Cells (mean) | Ciphers (texts too short) | Cells right (mean / worst) | Marks right "
          "| Solved whole | 2 cores: time per call (mean / max) | over 1 s / 2 s "
          "| Every core: time per call (mean / max) | over 1 s / 2 s |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")

    def times(values):
        return (f"{sum(values) / len(values):.0f} / {max(values):.0f} ms",
                f"{sum(v > 1000 for v in values)} / {sum(v > 2000 for v in values)}")

    for place in sorted({(gapless, length) for gapless in (False, True) for length in lengths}):
        gapless, length = place
        if place not in rows:
            print(f"| {'none' if gapless else 'yes'} | {length} | 0 ({texts}) | – | – | – | – | – | – | – |")
            continue
        row = rows[place]
        n = row["ciphers"]
        marks = percent(row["marks_right"] / row["marks"]) if row["marks"] else "–"
        two_mean, two_over = times(row["two"])
        all_mean, all_over = times(row["all"])
        print(f"| {'none' if gapless else 'yes'} | {length} ({row['cells'] / n:.0f}) | {n} "
              f"({texts - len(row['texts'])}) | {percent(row['right'] / n)} / {percent(row['worst'])} "
              f"| {marks} | {row['whole']} | {two_mean} | {two_over} | {all_mean} | {all_over} |")

    every_ms = [c["ms"] for c in two.values()] + [c["ms"] for c in every.values()]
    print()
    if differ:
        print(f"Answers differ between two cores and every core in {len(differ)} of {len(cases)} files:")
        for line in differ:
            print(f"- {line}")
    else:
        print(f"Every one of the {len(cases)} files got the same answer on two cores and on every core.")
    print(f"Calls over 1 s: {sum(c['ms'] > 1000 for c in two.values())} on two cores, "
          f"{sum(c['ms'] > 1000 for c in every.values())} on every core; over 2 s: "
          f"{sum(c['ms'] > 2000 for c in two.values())} and {sum(c['ms'] > 2000 for c in every.values())}"
          f" (slowest {max(every_ms):.0f} ms).")
    for title, lines in (("Calls over 2 s", slow), ("Failed calls", failed),
                         ("Calls that wrote to the error output", warned),
                         ("Answers not shaped like their cipher (two cores)", misshapen)):
        if lines:
            print(f"\n{title}:")
            for line in lines:
                print(f"- {line}")
    return 1 if differ or failed or slow else 0


if __name__ == "__main__":
    sys.exit(main())
