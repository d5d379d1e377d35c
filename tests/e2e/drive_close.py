#!/usr/bin/env python3
"""Leaving the window with unsaved work, and F1, under a real window manager.

Usage: drive_close.py PROGRAM_FOLDER OUTPUT_FOLDER WM [WM ...]

Runs inside an X server (DISPLAY set, see run_close.sh), under the first of the
window managers named that is installed (none: skipped). The program starts from
a copy of its folder; F1 opens the help window and Escape closes it; a demo round
is imported and given one letter; then the manager's close (what the title bar's
button sends) and Alt+F4 each bring up the unsaved-work question, and its default
answer (No, by Enter) keeps the window and the work; undone back to the imported
board, Alt+F4 ends the program at once, with no question. Screenshots go to
OUTPUT_FOLDER.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from drive_window import (end_processes, COMBO_ROUNDS, TITLE, Failure, Window, board_colours,
                          log, screenshot, visible_windows, wait_for, wait_for_dialog,
                          xdotool)

HELP_TITLE = "Súgó – Titkosírás megfejtő"
QUESTION_TITLE = "Megerősítés"


def root_has_manager():
    out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], stdin=subprocess.DEVNULL,
                         capture_output=True, text=True, timeout=20).stdout
    return "window id" in out


def focus(wid):
    xdotool("windowactivate", "--sync", wid, check=False)
    wait_for("the keyboard focus on the main window",
             lambda: xdotool("getwindowfocus", check=False).strip() == wid)


def ask_to_close(how, wid, output_folder, shot):
    """Closes the window the way named, finds the question and answers it by Enter."""
    focus(wid)
    if how == "close":
        subprocess.run(["wmctrl", "-i", "-c", wid], stdin=subprocess.DEVNULL, check=True, timeout=20)
    else:
        xdotool("key", "alt+F4")
    box = wait_for_dialog(QUESTION_TITLE)
    screenshot(output_folder, shot)
    xdotool("key", "Return")
    wait_for("the question to go", lambda: box not in visible_windows(f"^{QUESTION_TITLE}$"))


def check_under(manager, program_folder, output_folder, work):
    folder = os.path.join(work, "app")
    shutil.copytree(program_folder, folder, symlinks=True)
    wm = subprocess.Popen([manager], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    program = None
    program_log = open(os.path.join(output_folder, "close_program.log"), "wb")
    try:
        wait_for(f"{manager} to take over the screen", root_has_manager)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        program = subprocess.Popen([os.path.join(folder, "titkosiras")], cwd=folder, env=env,
                                   stdin=subprocess.DEVNULL, stdout=program_log,
                                   stderr=subprocess.STDOUT)

        def started():
            if program.poll() is not None:
                raise Failure(f"the program ended at start with code {program.returncode}")
            return visible_windows(f"^{TITLE}$")
        wid = wait_for("the main window", started)[0]
        win = Window(wid)

        focus(wid)
        xdotool("key", "F1")
        help_window = wait_for_dialog(HELP_TITLE)
        screenshot(output_folder, "close_1_help.png")
        xdotool("key", "Escape")
        wait_for("the help to close", lambda: help_window not in visible_windows(f"^{HELP_TITLE}$"))
        log("F1 opened the help, Escape closed it")

        # Enter in the round list imports, as the button does.
        empty = board_colours(win)
        win.type_into(COMBO_ROUNDS, "fordulo1.htm")
        xdotool("key", "Return")
        wait_for("the board of fordulo1.htm", lambda: board_colours(win) != empty)
        focus(wid)
        before = board_colours(win)
        xdotool("key", "e")
        wait_for("the letter on the board", lambda: board_colours(win) != before)
        given = board_colours(win)

        for how, shot in (("close", "close_2_question_close.png"),
                          ("alt+F4", "close_3_question_altf4.png")):
            ask_to_close(how, wid, output_folder, shot)
            time.sleep(0.5)   # a close let through would have ended the program by now
            if program.poll() is not None:
                raise Failure(f"the window closed over unsaved work ({how}, answered No)")
            # The title names the file worked on before the program's name.
            if wid not in visible_windows(f"{TITLE}$"):
                raise Failure(f"the main window is gone after No ({how})")
            if board_colours(win) != given:
                raise Failure(f"the board changed after No ({how})")
            log(f"{how}: the unsaved-work question, No kept the window and the work")

        # Undone to the imported board: nothing is lost, so the window closes at once.
        focus(wid)
        xdotool("key", "ctrl+z")
        wait_for("the letter to go", lambda: board_colours(win) != given)
        xdotool("key", "alt+F4")
        code = wait_for("the program to end", lambda: program.poll() is not None and [program.returncode])[0]
        if code != 0:
            raise Failure(f"the program ended with code {code}")
        if visible_windows(f"^{QUESTION_TITLE}$"):
            raise Failure("a question came up although nothing was unsaved")
        log("alt+F4 without unsaved work: the program ended at once")
    except Failure:
        # While the manager and the program are still there to be seen.
        screenshot(output_folder, "close_failure.png")
        raise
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
    if not present or not shutil.which("wmctrl"):
        print(f"skipped: none of {' '.join(managers)} or no wmctrl")
        return 77
    work = tempfile.mkdtemp(prefix="titkos_close_")
    try:
        check_under(present[0], program_folder, output_folder, work)
    except Failure as failure:
        log(f"FAILED: {failure}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
