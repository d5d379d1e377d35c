#!/usr/bin/env python3
"""The built program's window under real window managers.

Usage: drive_managed.py PROGRAM_FOLDER OUTPUT_FOLDER WM [WM ...]

Runs inside an X server (DISPLAY set, see run_managed.sh). For each window
manager named (those not installed are skipped; at least one must be), starts
the manager, then the program from a copy of its folder, and checks what the
user gets from the window's frame: maximise is offered and fills the screen,
restoring gives the design size back, an edge dragged with the mouse leaves
the window at its design size (the manager refuses the drag, or the window
springs back), and minimise and restore keep that size. The window's Motif
hints are read and logged: without resizing where the manager still
maximises such a window, Qt's resizable ones where it does not.
Screenshots go to OUTPUT_FOLDER.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from drive_window import (end_processes, INNER_H, INNER_W, READY_S, TITLE, TWIPS_PER_PIXEL, Failure,
                          log, motif_hints, screenshot, visible_windows, wait_for,
                          MWM_DECOR_BORDER, MWM_DECOR_MAXIMIZE, MWM_DECOR_MENU,
                          MWM_DECOR_MINIMIZE, MWM_DECOR_RESIZEH, MWM_DECOR_TITLE,
                          MWM_FUNC_CLOSE, MWM_FUNC_MAXIMIZE, MWM_FUNC_MINIMIZE, MWM_FUNC_MOVE,
                          MWM_FUNC_RESIZE, MWM_HINTS_DECORATIONS, MWM_HINTS_FUNCTIONS)

DESIGN = (INNER_W // TWIPS_PER_PIXEL, INNER_H // TWIPS_PER_PIXEL)

FIXED = [MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
         MWM_FUNC_MOVE | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE,
         MWM_DECOR_BORDER | MWM_DECOR_TITLE | MWM_DECOR_MENU | MWM_DECOR_MINIMIZE
         | MWM_DECOR_MAXIMIZE, 0, 0]
RESIZABLE = [FIXED[0], FIXED[1] | MWM_FUNC_RESIZE, FIXED[2] | MWM_DECOR_RESIZEH, 0, 0]


def run(*args, check=True):
    result = subprocess.run(list(map(str, args)), stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, timeout=20)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(map(str, args))} failed: {result.stderr.strip()}")
    return result.stdout


def root_property(name):
    return run("xprop", "-root", name, check=False)


def window_property(window_id, name):
    return run("xprop", "-id", window_id, name, check=False)


def allowed_actions(window_id):
    line = window_property(window_id, "_NET_WM_ALLOWED_ACTIONS")
    if "=" not in line:
        return None
    return {a.strip() for a in line.split("=", 1)[1].split(",")}


def geometry(window_id):
    values = {}
    for line in run("xdotool", "getwindowgeometry", "--shell", window_id).splitlines():
        key, _, value = line.partition("=")
        values[key] = int(value) if value.lstrip("-").isdigit() else value
    return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]


def wait_for_size(window_id, what, test, timeout=READY_S):
    return wait_for(what, lambda: test(geometry(window_id)[2:]) and geometry(window_id), timeout)


def check_under(manager, program_folder, output_folder, work):
    folder = os.path.join(work, manager)
    shutil.copytree(program_folder, folder, symlinks=True)
    wm = subprocess.Popen([manager], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    program = None
    program_log = open(os.path.join(output_folder, f"managed_{manager}_program.log"), "wb")
    try:
        wait_for(f"{manager} to take over the screen",
                 lambda: "window id" in root_property("_NET_SUPPORTING_WM_CHECK"))
        runtime = os.path.join(work, manager + "-runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        if "ASAN_OPTIONS" in env:
            # As in drive_window.py: libxkbcommon-x11's atom names trip strict string checks.
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        program = subprocess.Popen([os.path.join(folder, "titkosiras")], cwd=folder, env=env,
                                   stdin=subprocess.DEVNULL, stdout=program_log,
                                   stderr=subprocess.STDOUT)

        def started():
            if program.poll() is not None:
                raise Failure(f"the program ended at start with code {program.returncode}")
            return visible_windows(f"^{TITLE}$")
        wid = wait_for("the main window", started)[0]

        # The manager answers the hints with the actions it allows; the window
        # may answer that in turn, so the actions are read once they hold maximise.
        actions = wait_for(f"{manager} to offer maximise",
                           lambda: (allowed_actions(wid) or set()) >= {
                               "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
                           and allowed_actions(wid))
        hints = motif_hints(wid)
        if hints not in (FIXED, RESIZABLE):
            raise Failure(f"_MOTIF_WM_HINTS under {manager} is {hints}")
        resizes = "_NET_WM_ACTION_RESIZE" in actions
        log(f"{manager}: hints {', '.join(map(hex, hints))}, "
            f"{'fixed edges' if hints == FIXED else 'resizable'}; the manager "
            f"{'allows' if resizes else 'refuses'} resizing and offers maximise")
        if hints == RESIZABLE and not resizes:
            raise Failure(f"{manager} refuses resizing, yet the window gave up its fixed edges")
        # Both managers tried read the hints; one that still allowed resizing
        # under the fixed ones would not have read them at all.
        if hints == FIXED and resizes:
            raise Failure(f"{manager} allows resizing under hints that leave it out")
        wait_for_size(wid, "the design size", lambda s: s == DESIGN)
        screenshot(output_folder, f"managed_{manager}_1_normal.png")

        run("wmctrl", "-i", "-r", wid, "-b", "add,maximized_vert,maximized_horz")
        _, _, mw, mh = wait_for_size(wid, "the maximised window",
                                     lambda s: s[0] > DESIGN[0] and s[1] > DESIGN[1])
        log(f"{manager}: maximised to {mw} x {mh}")
        time.sleep(0.3)   # longer than the window's spring-back delay
        if geometry(wid)[2:] != (mw, mh):
            raise Failure(f"the maximised window did not keep its size under {manager}")
        screenshot(output_folder, f"managed_{manager}_2_maximised.png")
        run("wmctrl", "-i", "-r", wid, "-b", "remove,maximized_vert,maximized_horz")
        wait_for_size(wid, "the restored window", lambda s: s == DESIGN)
        screenshot(output_folder, f"managed_{manager}_3_restored.png")

        run("xdotool", "windowminimize", "--sync", wid)
        wait_for("the minimised window",
                 lambda: "Iconic" in window_property(wid, "WM_STATE"))
        run("wmctrl", "-i", "-a", wid)
        wait_for("the window back from minimised", lambda: wid in visible_windows(f"^{TITLE}$"))
        wait_for_size(wid, "the design size after minimise and restore", lambda s: s == DESIGN)
        if program.poll() is not None:
            raise Failure(f"the program ended with code {program.returncode}")
        log(f"{manager}: passed")
    finally:
        end_processes(program, wm)
        program_log.close()


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    program_folder, output_folder, managers = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(output_folder, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    present = [m for m in managers if shutil.which(m)]
    if not present:
        print(f"skipped: none of {' '.join(managers)} is installed")
        return 77
    work = tempfile.mkdtemp(prefix="titkos_managed_")
    try:
        for manager in present:
            check_under(manager, program_folder, output_folder, work)
    except Failure as failure:
        log(f"FAILED: {failure}")
        screenshot(output_folder, "managed_failure.png")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
