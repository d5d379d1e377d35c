#!/usr/bin/env python3
"""Turns the JSON results of titkos_bench into the table of ratios.

Each figure is the fastest repetition of the program's work divided by the
fastest repetition of its baseline from the same run. Usage:
    report.py RESULTS.json [TABLE.md]
Exits with 1 when a ratio is over its limit or a benchmark reported an error.
"""
import json
import sys

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
SIZES = [10000, 100000, 1000000]


def load(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    best, counters, errors = {}, {}, []
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        name = b.get("run_name", b["name"]).split("/iterations:")[0]
        if b.get("error_occurred"):
            errors.append("%s: %s" % (name, b.get("error_message", "error")))
            continue
        t = b["real_time"] * TO_NS[b.get("time_unit", "ns")]
        best[name] = min(best.get(name, t), t)
        if "peak_rss_kB" in b:
            counters[name] = min(counters.get(name, b["peak_rss_kB"]), b["peak_rss_kB"])
        if "store_kB" in b:
            counters[name + ":store"] = b["store_kB"]
    return best, counters, errors


def fmt_time(ns):
    if ns >= 1e6:
        return "%.2f ms" % (ns / 1e6)
    if ns >= 1e3:
        return "%.1f µs" % (ns / 1e3)
    return "%.0f ns" % ns


def main(argv):
    best, counters, errors = load(argv[1])
    rows = []   # (figure, ratio, limit or None, ours, baseline)

    def ratio_row(figure, ours, base, limit, show=fmt_time):
        if ours not in best or base not in best:
            errors.append("%s: missing result" % figure)
            return
        rows.append((figure, best[ours] / best[base], limit, show(best[ours]), show(best[base])))

    for n in SIZES:
        per_line = lambda ns, n=n: "%.0f ns/line" % (ns / n)
        ratio_row("Search, no match, %s lines" % format(n, ","), "store/search/%d" % n,
                  "store/lines/%d" % n, 2.0 if n == SIZES[-1] else None, per_line)
    for n in SIZES:
        per_line = lambda ns, n=n: "%.0f ns/line" % (ns / n)
        ratio_row("Duplicate test, %s lines" % format(n, ","), "store/duplicate/%d" % n,
                  "store/lines/%d" % n, 2.0, per_line)
    ratio_row("Import of a 400-reference page (read + parse)", "import/read_parse", "import/read",
              None)
    if "import/parse" in best:
        rows.append(("Import: the parse alone, in ms", best["import/parse"] / 1e6, 1.0,
                     fmt_time(best["import/parse"]), "limit 1 ms"))
    ratio_row("Full relayout of 400 cells", "relayout/program", "relayout/plain", 2.0)
    # From exec to the first frame on a real X server, against an empty window.
    ratio_row("Start-up to the first frame (Xvfb)", "startup_wall/program", "startup_wall/plain",
              1.5)
    # Building and showing the window inside a running process, against a plain
    # window with as many plain children: information only, the two are unlike.
    ratio_row("Start-up in process (window only)", "startup/program", "startup/plain", None)
    prog, plain = "peak_memory/program", "peak_memory/plain"
    if prog in counters and plain in counters:
        rows.append(("Start-up peak resident memory", counters[prog] / counters[plain], 1.5,
                     "%.1f MB" % (counters[prog] / 1024), "%.1f MB" % (counters[plain] / 1024)))
    else:
        errors.append("peak memory: missing result")
    # The store's words are read a line at a time and kept as distinct words: what
    # the largest store adds over an empty one stays below the store's own size.
    full, empty = "peak_memory/store_full", "peak_memory/store_empty"
    if full in counters and empty in counters and full + ":store" in counters:
        grown, store = counters[full] - counters[empty], counters[full + ":store"]
        rows.append(("Peak memory with the 1,000,000-line store over an empty store "
                     "(growth / store size)", grown / store, 1.0,
                     "%.1f MB (+%.1f MB)" % (counters[full] / 1024, grown / 1024),
                     "%.1f MB; store %.0f MB" % (counters[empty] / 1024, store / 1024)))
    else:
        errors.append("peak memory with the store: missing result")

    lines = ["| Figure | Ratio | Limit | Program | Baseline |",
             "|---|---:|---:|---:|---:|"]
    failed = False
    for figure, ratio, limit, ours, base in rows:
        over = limit is not None and ratio > limit
        failed |= over
        lines.append("| %s | %.2f%s | %s | %s | %s |" % (
            figure, ratio, " **over**" if over else "", "≤ %.1f" % limit if limit else "–",
            ours, base))
    table = "\n".join(lines)
    print(table)
    for e in errors:
        print("error:", e)
    if len(argv) > 2:
        with open(argv[2], "w", encoding="utf-8") as f:
            f.write(table + "\n")
    return 1 if failed or errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
