#!/usr/bin/env python3
"""Times start-up as the user sees it: from exec of the program to its first
frame on a real X server, against an empty Qt window of the same size.

Both programs end themselves once their first frame has been painted and the X
server has answered a round trip after it (TITKOS_EXIT_AFTER_FIRST_FRAME=1), so
the wall time of the process, exec to exit, is the time to the first frame plus
an exit that both pay alike. The runs of the two alternate, in random order
within each pair, on one private Xvfb; a run of each before the timed ones
fills the disk cache. Adds the times to OUT.json, in the JSON shape of Google
Benchmark's output, so report.py reads them with the rest (a missing OUT.json
is made anew).

Usage: startup_wall.py PROGRAM PLAIN_WINDOW WIDTH HEIGHT OUT.json [RUNS]
"""
import json
import os
import random
import subprocess
import sys
import time


def start_xvfb():
    """A private X server on a display number it picks itself."""
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number


def time_run(argv, env):
    started = time.perf_counter_ns()
    done = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=30)
    elapsed = time.perf_counter_ns() - started
    if done.returncode != 0:
        raise RuntimeError("%s exited with %d: %s" % (argv[0], done.returncode,
                                                       done.stderr.decode(errors="replace")))
    return elapsed


def main(argv):
    if len(argv) not in (6, 7):
        print(__doc__, file=sys.stderr)
        return 2
    program, plain, width, height, out = argv[1:6]
    runs = max(10, int(argv[6])) if len(argv) == 7 else 15
    server, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   TITKOS_EXIT_AFTER_FIRST_FRAME="1")
        env.pop("WAYLAND_DISPLAY", None)
        # The build's own folder as the work folder, as the runs were always timed: started
        # from the build tree without one, the program would work in the user's own folder.
        commands = {"startup_wall/program": [program, os.path.dirname(os.path.abspath(program))],
                    "startup_wall/plain": [plain, width, height]}
        times = {name: [] for name in commands}
        for name in commands:
            time_run(commands[name], env)
        for _ in range(runs):
            order = list(commands)
            random.shuffle(order)
            for name in order:
                times[name].append(time_run(commands[name], env))
    finally:
        server.terminate()
        server.wait()
    results = {"benchmarks": []}
    if os.path.exists(out):
        with open(out, encoding="utf-8") as f:
            results = json.load(f)
    results["benchmarks"] = [b for b in results["benchmarks"] if b.get("name") not in times] + [
        {"name": name, "run_name": name, "run_type": "iteration", "real_time": t, "time_unit": "ns"}
        for name, ts in times.items() for t in ts]
    with open(out, "w", encoding="utf-8") as f:
        json.dump(results, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
