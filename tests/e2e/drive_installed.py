#!/usr/bin/env python3
"""Starts the installed program from its menu entry and checks where it works.

Usage: drive_installed.py ROOT DEMO_PAGES OUTPUT_FOLDER

ROOT is a folder the package was unpacked into (dpkg -x), so the program is
ROOT/usr/bin/titkosiras and its data ROOT/usr/share/titkosiras. Runs inside an X
server (see package_check.sh). The program is started the way a desktop starts
it: by the Exec line of the package's .desktop file, found on PATH, with HOME a
new empty folder and the current folder elsewhere. Then, with real clicks and
keys:

- the user's data folder HOME/.local/share/titkosiras must have been made,
  holding copies of the installed demo round pages;
- every entry of the window's round list is picked from its drop-down in turn,
  shown, and saved under the name the save box offers; each saved .kod file must
  land in the user's folder and hold the board of one demo page, computed here
  from the page's known plaintext and key; together they must be all the demo
  pages, each once;
- started again with a contest folder named on the command line, it lists
  that folder's own page and saves beside it;
- started with a folder that does not exist, it shows a box first and then
  the window, and makes no such folder;
- nothing may be written into the unpacked package or the current folder, and
  the runs on other folders leave the user's folder as it was.
"""

import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive_window as dw  # noqa: E402  (the X helpers and expectations of the window test)

APPLICATIONS = os.path.join("usr", "share", "applications")
DATA = os.path.join("usr", "share", "titkosiras")
# The drop-down arrow at the right end of the round list, in twips.
ROUND_ARROW = (dw.COMBO_ROUNDS[0] + dw.COMBO_ROUNDS[2] - 180, dw.COMBO_ROUNDS[1], 120,
               dw.COMBO_ROUNDS[3])


def desktop_command(root):
    """The Exec line of the package's one .desktop file, as an argument list
    without the desktop's field codes (%f, %U, ...)."""
    folder = os.path.join(root, APPLICATIONS)
    entries = [n for n in os.listdir(folder) if n.endswith(".desktop")]
    if len(entries) != 1:
        raise dw.Failure(f"{folder} holds {entries}, not one .desktop file")
    with open(os.path.join(folder, entries[0]), encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f]
    execs = [line[len("Exec="):] for line in lines if line.startswith("Exec=")]
    if len(execs) != 1:
        raise dw.Failure(f"{entries[0]} has {len(execs)} Exec lines")
    args = [a for a in shlex.split(execs[0]) if not (len(a) == 2 and a[0] == "%")]
    dw.log(f"{entries[0]}: Exec={execs[0]}")
    return args


def listing(folder):
    """Every file below folder with its size and modification time."""
    seen = {}
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            st = os.lstat(path)
            seen[os.path.relpath(path, folder)] = (st.st_size, st.st_mtime_ns)
    return seen


def demo_pages_in(data_folder):
    return sorted(n for n in os.listdir(data_folder) if n.lower().endswith(".htm"))


def check_first_start(user_folder, data_folder):
    pages = demo_pages_in(data_folder)
    if not pages:
        raise dw.Failure(f"the package has no demo round page in {data_folder}")
    dw.wait_for(f"the user's folder {user_folder}", lambda: os.path.isdir(user_folder))
    for name in pages:
        with open(os.path.join(data_folder, name), "rb") as f:
            original = f.read()
        copy_path = os.path.join(user_folder, name)
        if not os.path.exists(copy_path):
            raise dw.Failure(f"{name} was not copied into {user_folder}: {os.listdir(user_folder)}")
        with open(copy_path, "rb") as f:
            dw.compare(f"the user's copy of {name}", f.read(), original)
    return pages


class Program:
    """One run of the program, with the main window once it shows."""

    def __init__(self, command, env, cwd, output_folder, log_name):
        self.log = open(os.path.join(output_folder, log_name), "wb")
        dw.log(f"starting {command} with HOME={env['HOME']} in {cwd}")
        self.process = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.win = None

    def wait_for_main_window(self):
        def started():
            if self.process.poll() is not None:
                raise dw.Failure(f"the program ended at start with code {self.process.returncode}")
            return dw.visible_windows(f"^{dw.TITLE}$")
        self.win = dw.Window(dw.wait_for("the main window", started)[0])
        return self.win

    def save_list_entry(self, entry, folder, expected, output_folder, shot):
        """Picks round list entry `entry` from the drop-down, shows it, saves it
        under the offered name, and checks the new .kod file in folder against
        expected (name -> bytes). Returns the name."""
        win = self.win
        before = set(os.listdir(folder))
        # The saved-work list's text would be offered as the save name: empty it,
        # so that the box offers the name of the round just shown.
        win.type_into(dw.COMBO_SAVED, "")
        xdotool_key("BackSpace")
        win.click(ROUND_ARROW)
        time.sleep(0.3)   # the drop-down opens on the current entry
        for _ in range(entry):
            xdotool_key("Down")
        xdotool_key("Return")
        time.sleep(0.2)
        win.click(dw.COMMAND1[1])
        time.sleep(0.3)
        dw.screenshot(output_folder, shot)
        win.click(dw.COMMAND1[3])
        dw.wait_for_dialog("Feladvány mentése")
        xdotool_key("Return")   # the name the box offers
        new = dw.wait_for(f"a saved work file in {folder}",
                          lambda: [n for n in os.listdir(folder)
                                   if n.endswith(".kod") and n not in before])
        if len(new) != 1:
            raise dw.Failure(f"one save wrote {new}")
        name = new[0]
        if name not in expected:
            raise dw.Failure(f"list entry {entry + 1} was saved as {name}, which is no round "
                             f"page's name here; expected one of {sorted(expected)}")
        data = dw.wait_for_file(os.path.join(folder, name), name)
        dw.compare(f"{name} from list entry {entry + 1}", data, expected[name])
        return name

    def quit(self):
        self.win.click(dw.COMMAND1[0])
        dw.wait_for_dialog("Megerősítés")
        xdotool_key("Return")
        code = self.process.wait(timeout=5)
        if code != 0:
            raise dw.Failure(f"the program ended with code {code}")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def expected_saves(demo_pages, pages, saved_as=lambda name: name):
    """The .kod bytes of each page shown with no letter given, by save name."""
    expected = {}
    for name in pages:
        plaintext, key = dw.read_demo_page(demo_pages, name)
        expected[saved_as(name)[:-4] + ".kod"] = dw.expected_work_file(dw.cells_of(plaintext, key), set())
    return expected


def run(root, demo_pages, output_folder, work):
    home = os.path.join(work, "home")
    elsewhere = os.path.join(work, "elsewhere")
    contest = os.path.join(work, "verseny")
    runtime = os.path.join(work, "runtime")
    for folder in (home, elsewhere, contest):
        os.mkdir(folder)
    os.mkdir(runtime, 0o700)
    user_folder = os.path.join(home, ".local", "share", "titkosiras")
    data_folder = os.path.join(root, DATA)
    package_before = listing(root)

    command = desktop_command(root)
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
               PATH=os.path.join(root, "usr", "bin") + os.pathsep + os.environ.get("PATH", ""))
    program = shutil.which(command[0], path=env["PATH"])
    if program is None or not program.startswith(root):
        raise dw.Failure(f"the Exec line's {command[0]} is not the unpacked package's program "
                         f"(found {program})")

    # First start from the menu: the user's folder is made and gets the demo pages.
    run1 = Program(command, env, elsewhere, output_folder, "package_program.log")
    try:
        run1.wait_for_main_window()
        pages = check_first_start(user_folder, data_folder)
        dw.screenshot(output_folder, "package_1_started.png")
        expected = expected_saves(demo_pages, pages)
        saved = [run1.save_list_entry(entry, user_folder, expected, output_folder,
                                      f"package_2_round{entry + 1}.png")
                 for entry in range(len(pages))]
        if sorted(saved) != sorted(expected):
            raise dw.Failure(f"the round list gave {saved}, not every demo page once")
        run1.quit()
    finally:
        run1.close()
    dw.log(f"the user's folder holds {sorted(os.listdir(user_folder))}")
    user_after_first = listing(user_folder)

    # A contest folder named on the command line is the work folder: its own
    # page is listed, and the save lands beside it.
    own_page = "sajat.htm"
    shutil.copyfile(os.path.join(data_folder, pages[0]), os.path.join(contest, own_page))
    run2 = Program(command + [contest], env, elsewhere, output_folder, "package_program2.log")
    try:
        run2.wait_for_main_window()
        expected = expected_saves(demo_pages, [pages[0]], lambda _: own_page)
        run2.save_list_entry(0, contest, expected, output_folder, "package_3_folder.png")
        run2.quit()
    finally:
        run2.close()
    if sorted(os.listdir(contest)) != ["sajat.htm", "sajat.kod"]:
        raise dw.Failure(f"the contest folder holds {sorted(os.listdir(contest))}")

    # A folder that does not exist: a box first, then the window on the user's folder.
    missing = os.path.join(work, "nincs-ilyen")
    run3 = Program(command + [missing], env, elsewhere, output_folder, "package_program3.log")
    try:
        dw.wait_for_dialog(dw.TITLE)
        dw.screenshot(output_folder, "package_4_refused.png")
        xdotool_key("Return")
        run3.wait_for_main_window()
        run3.quit()
    finally:
        run3.close()
    if os.path.exists(missing):
        raise dw.Failure(f"the refused folder {missing} was made")

    if listing(user_folder) != user_after_first:
        raise dw.Failure("a run on another folder changed the user's folder")
    if listing(root) != package_before:
        raise dw.Failure("the program wrote into the unpacked package")
    if os.listdir(elsewhere):
        raise dw.Failure(f"the program wrote into its current folder: {os.listdir(elsewhere)}")


def xdotool_key(key):
    dw.xdotool("key", key)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    root, demo_pages, output_folder = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    os.makedirs(output_folder, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    work = tempfile.mkdtemp(prefix="titkos_package_")
    try:
        run(root, demo_pages, output_folder, work)
    except (dw.Failure, subprocess.TimeoutExpired) as failure:
        dw.screenshot(output_folder, "package_failure.png")
        dw.log(f"FAILED: {failure}")
        for log_name in ("package_program.log", "package_program2.log", "package_program3.log"):
            log_path = os.path.join(output_folder, log_name)
            if os.path.exists(log_path):
                with open(log_path, encoding="utf-8", errors="replace") as f:
                    output = f.read()[-4000:]
                if output.strip():
                    dw.log(f"the program's output ({log_name}):\n" + output)
        dw.log(f"kept for a look: {work}")
        return 1
    shutil.rmtree(work, ignore_errors=True)
    dw.log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
