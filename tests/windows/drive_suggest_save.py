#!/usr/bin/env python3
"""Solves a demo round through the real window and saves it: the steps that the
Windows build's check repeats for the Linux build, so the two .kod files can be
compared byte for byte.

Usage: drive_suggest_save.py FOLDER PAGE SAVE_NAME SCREENSHOT -- COMMAND...

Runs inside an X server (DISPLAY set). Starts COMMAND in FOLDER, waits for the main
window, types PAGE into the round list, imports it, presses F5, waits for the
suggested letters, confirms them with Enter, saves the board as SAVE_NAME through the
save box, waits for the file, takes a screenshot and ends the program.
The positions are those of the Linux end-to-end test (tests/e2e/drive_window.py):
the window is laid out in twips, the same on every system.
"""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import drive_window as dw  # noqa: E402


def main():
    if len(sys.argv) < 7 or sys.argv[5] != "--":
        sys.exit(__doc__)
    folder, page, save_name, shot = sys.argv[1:5]
    command = sys.argv[6:]
    path = os.path.join(folder, save_name)
    if os.path.exists(path):
        os.remove(path)
    log = open(shot + ".log", "wb")
    process = subprocess.Popen(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=log,
                               stderr=subprocess.STDOUT, start_new_session=True)
    try:
        win = dw.Window(dw.wait_for_window(dw.TITLE, 120))
        time.sleep(1)
        win.type_into(dw.COMBO_ROUNDS, page)
        win.click(dw.COMMAND1[1])
        time.sleep(1)
        dw.press("F5")
        dw.wait_for("the suggested letters on the board",
                    lambda: dw.SUGGESTION_INK in dw.board_colours(win), 60)
        time.sleep(0.5)
        dw.press("Return")
        dw.wait_for("the confirmed letters in black",
                    lambda: dw.SUGGESTION_INK not in dw.board_colours(win), 20)
        subprocess.run(["import", "-window", "root", shot], stdin=subprocess.DEVNULL, check=False)
        win.click(dw.COMMAND1[3])
        # Without a window manager Wine does not hand the X focus to a new box by
        # itself: the box is given it, as a manager would.
        box = dw.wait_for_window("Feladvány mentése", 30)
        dw.xdotool("windowfocus", "--sync", box, check=False)
        time.sleep(0.5)
        dw.xdotool("key", "ctrl+a")
        dw.xdotool("type", "--delay", 10, save_name)
        dw.xdotool("key", "Return")
        dw.wait_for_file(path, "the saved work file", 30)
    except dw.Failure as failure:
        subprocess.run(["import", "-window", "root", shot + ".failed.png"], stdin=subprocess.DEVNULL,
                       check=False)
        sys.exit(f"{' '.join(command)}: {failure}")
    finally:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


if __name__ == "__main__":
    main()
