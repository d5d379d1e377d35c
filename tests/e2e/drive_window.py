#!/usr/bin/env python3
"""Drives the built program in a real X server with real input events.

Usage: drive_window.py PROGRAM_FOLDER DEMO_PAGES OUTPUT_FOLDER

Runs inside an X server (DISPLAY set, see run_e2e.sh). Copies the program's
folder to a temporary one, starts the program there, and solves the demo round
page fordulo1.htm with mouse clicks and typed text at the places the window's
layout gives its controls. First it reads the window's Motif hints: move,
minimise, maximise and close offered, resizing and its handles not. Then:
import, a few letters, save a .kod, import again,
load the .kod back, fill in the rest, mark two password cells, add the
solution to the store; then import fordulo2.htm and solve it with the keyboard
alone (Home, a wrong letter taken back with Ctrl+Z, an arrow, the letters, one
í typed for i), save it; then import fordulo1.htm once more, let the key
suggestion (F5) fill it, confirm it with Enter and save it; and quit with "Exit"
and Yes. The files the program
wrote are compared byte for byte with lines computed here from the page's known
plaintext and key. Screenshots go to OUTPUT_FOLDER for a human to look at.
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

TITLE = "Titkosírás megfejtő"
ROUND_PAGE = "fordulo1.htm"
SAVE_NAME = "e2e.kod"
KEYBOARD_PAGE = "fordulo2.htm"
KEYBOARD_SAVE_NAME = "e2e_keys.kod"
SUGGEST_SAVE_NAME = "e2e_javaslat.kod"
# The ink of a suggested letter not yet confirmed, as ImageMagick's histogram writes it
# (the hex form there follows the server's depth, this one does not).
SUGGESTION_INK = "srgb(0,122,51)"
# X key names of the characters typed on the board.
KEYSYMS = {"á": "aacute", "é": "eacute", "í": "iacute", "ö": "odiaeresis", "ü": "udiaeresis",
           ".": "period", ",": "comma"}
STORE_NAME = "megfejtések.txt"
TWIPS_PER_PIXEL = 15

# The window's inner size as it is created, in twips (952 x 619 pixels).
INNER_W, INNER_H = 14280, 9285

# Where the first resize puts the control groups, in twips from the window's
# inner top left.
FRAME1_TOP = INNER_H - 1095           # the command bar
FRAME2_TOP = FRAME1_TOP - 975          # the file lists
PALETTE_W = 3855
BUTTON_W, BUTTON_H = 1815, 495

# (left, top, width, height) in twips, inside the window.
COMMAND1 = {
    1: (240, FRAME1_TOP + 360, BUTTON_W, BUTTON_H),    # Titkosírás megjelenítése
    2: (2280, FRAME1_TOP + 360, BUTTON_W, BUTTON_H),   # Elmentett feladvány betöltése
    3: (4200, FRAME1_TOP + 360, BUTTON_W, BUTTON_H),   # Feladvány mentése
    4: (6120, FRAME1_TOP + 360, BUTTON_W, BUTTON_H),   # Keresés a megfejtések között
    5: (8040, FRAME1_TOP + 360, BUTTON_W, BUTTON_H),   # Megfejtést felvesz a szövegtárba
    0: (INNER_W - 300 - BUTTON_W, INNER_H - 250 - BUTTON_H, BUTTON_W, BUTTON_H),   # Exit
}
COMBO_ROUNDS = (240, FRAME2_TOP + 480, 1695, 315)
COMBO_SAVED = (2280, FRAME2_TOP + 480, 1695, 315)

# The palette letters in palette-number order. Numbers 1 to 30 lie in three rows
# of ten; "." and "," sit in the fourth row between the two palette buttons.
PALETTE = "aábcdeéfghijklmnoöpqrstuüvwxyz.,"
PASSWORD_BUTTON = (120, 1440, 1335, 255)   # inside the palette frame
LABEL_SIZE = 375


def palette_label(letter):
    n = PALETTE.index(letter) + 1
    if n == 31:
        return (1560, 1320)
    if n == 32:
        return (1920, 1320)
    return (120 + 360 * ((n - 1) % 10), 240 + 360 * ((n - 1) // 10))


# Board layout constants, twips.
LEFT_MARGIN, RIGHT_MARGIN, WORD_GAP = 100, 100, 100
CELL_HEIGHT, ROW_SPACING = 540, 100
PALETTE_BELOW_CELL = 640


class Failure(Exception):
    pass


START = time.monotonic()


def log(message):
    print(f"[{time.monotonic() - START:6.2f}s] {message}", flush=True)


# ---------------------------------------------------------------- expectations

def read_demo_page(demo_pages, name):
    """Plaintext and key (letter -> symbol) of one demo page."""
    with open(demo_pages, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\r\n").split("\t")
            if fields[0] != name:
                continue
            plaintext, key_text = fields[1], fields[2]
            key = {}
            # Pairs are "letter=symbol"; the letter is one character and may be "," itself.
            for pair in key_text.split(" "):
                if len(pair) < 3 or pair[1] != "=":
                    raise Failure(f"bad key pair {pair!r} in {demo_pages}")
                key[pair[0]] = int(pair[2:])
            return plaintext, key
    raise Failure(f"{name} is not in {demo_pages}")


def cells_of(plaintext, key):
    """The board the page gives: (letter, symbol, gap_before) per cell. A blank
    between two words is a word gap before the next cell."""
    cells = []
    gap = False
    for ch in plaintext:
        if ch == " ":
            gap = True
            continue
        if ch not in key:
            raise Failure(f"plaintext letter {ch!r} has no symbol in the key")
        cells.append((ch, key[ch], gap))
        gap = False
    return cells


def gif_width_twips(path):
    with open(path, "rb") as f:
        header = f.read(10)
    if header[:3] != b"GIF":
        raise Failure(f"{path} is not a GIF")
    return struct.unpack("<H", header[6:8])[0] * TWIPS_PER_PIXEL


def layout(cells, symbol_width):
    """Left and top edge of every cell box: rows flow from the top left and wrap
    when the window's inner width minus the right margin is used up; a cell that
    starts a row gets no word gap."""
    places = []
    row, next_left = 1, LEFT_MARGIN
    for _, symbol, gap in cells:
        w = symbol_width[symbol]
        if INNER_W - RIGHT_MARGIN - w >= next_left:
            if gap:
                next_left += WORD_GAP
            left = next_left
        else:
            row += 1
            left = LEFT_MARGIN
        next_left = left + w
        places.append((left, (row - 1) * CELL_HEIGHT + row * ROW_SPACING, w))
    return places


def expected_work_file(cells, letters_given):
    """One line of "<", a blank for a gap, the letter or "-", the symbol, ">"
    per cell, then CR LF, in Windows-1250."""
    text = "".join(
        "<" + (" " if gap else "") + (letter if symbol in letters_given else "-") + str(symbol) + ">"
        for letter, symbol, gap in cells)
    return text.encode("cp1250") + b"\r\n"


def expected_solution_line(cells, password_cells):
    text = "".join(
        (" " if gap else "") + ("_" if i in password_cells else letter)
        for i, (letter, _, gap) in enumerate(cells))
    return text.encode("cp1250") + b"\r\n"


# ---------------------------------------------------------------- X and xdotool

def xdotool(*args, check=True):
    result = subprocess.run(["xdotool", *map(str, args)], stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, timeout=20)
    if check and result.returncode != 0:
        raise Failure(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
    return result.stdout


def end_processes(*processes):
    """Ends the programs this run started that are still running: asked first, then killed."""
    for process in processes:
        if process and process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def visible_windows(name_regex):
    out = xdotool("search", "--onlyvisible", "--name", name_regex, check=False)
    return [w for w in out.split()]


def window_names():
    """Names of every visible top-level window, for failure reports."""
    names = []
    for w in xdotool("search", "--onlyvisible", "--name", "", check=False).split():
        names.append(xdotool("getwindowname", w, check=False).strip())
    return names


# How long a wait polls its condition before the test fails. A wait returns as
# soon as the condition holds, so a long deadline costs nothing on a quiet
# machine and keeps a loaded one (the whole suite in parallel) from failing.
READY_S = 60


def wait_for(what, probe, timeout=READY_S):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}; "
                          f"visible windows: {window_names()}")
        time.sleep(0.05)


def wait_for_window(title, timeout=READY_S):
    return wait_for(f'a window titled "{title}"',
                    lambda: visible_windows(f"^{title}$"), timeout)[0]


def wait_for_dialog(title, timeout=READY_S):
    """Waits for a modal box and for it to hold the keyboard focus. With no window
    manager the toolkit gives a new box the focus itself, a moment after the box
    is mapped; keys sent before that would be lost."""
    box = wait_for_window(title, timeout)
    wait_for(f'the keyboard focus on the box "{title}"',
             lambda: xdotool("getwindowfocus", check=False).strip() == box, timeout)
    return box


class Window:
    """The main window; positions are given in twips from its inner top left."""

    def __init__(self, window_id):
        self.id = window_id
        geometry = {}
        for line in xdotool("getwindowgeometry", "--shell", window_id).splitlines():
            key, _, value = line.partition("=")
            geometry[key] = int(value) if value.isdigit() else value
        self.x, self.y = geometry["X"], geometry["Y"]
        size = (geometry["WIDTH"], geometry["HEIGHT"])
        want = (INNER_W // TWIPS_PER_PIXEL, INNER_H // TWIPS_PER_PIXEL)
        if size != want:
            raise Failure(f"the window's inner area is {size[0]} x {size[1]} pixels, not "
                          f"{want[0]} x {want[1]}: every position below would be wrong")
        log(f"main window {window_id} at {self.x},{self.y}, {size[0]} x {size[1]}")

    def click(self, rect, button=1):
        """Clicks the centre of a control given as (left, top, width, height) in twips."""
        left, top, width, height = rect
        x = self.x + round((left + width / 2) / TWIPS_PER_PIXEL)
        y = self.y + round((top + height / 2) / TWIPS_PER_PIXEL)
        xdotool("mousemove", "--sync", x, y, "click", button)

    def type_into(self, rect, text):
        """Replaces the text of an edit field: click into it, select all, type.
        With no window manager the toolkit takes the keyboard focus for its window
        on the click, so the keys that follow reach the field."""
        self.click(rect)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 10, text)


# A save and a store add leave a note in the window that fades by itself after
# about three seconds; the screenshots show the window after it has gone, so they
# compare with those of earlier runs. note_shown holds when the last one came.
NOTE_S = 3.5
note_shown = [0.0]


def note_comes():
    note_shown[0] = time.monotonic()


def screenshot(output_folder, name):
    rest = note_shown[0] + NOTE_S - time.monotonic()
    if rest > 0:
        time.sleep(rest)
    path = os.path.join(output_folder, name)
    result = subprocess.run(["import", "-window", "root", path], stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, timeout=30)
    if result.returncode == 0:
        log(f"screenshot {path}")
    else:
        log(f"screenshot {path} failed: {result.stderr.strip()}")


def wait_for_file(path, what, timeout=READY_S):
    """Waits until the file exists and ends with a line end; returns its bytes."""
    def probe():
        try:
            with open(path, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return None
        return data if data.endswith(b"\r\n") else None
    return wait_for(f"{what} ({path})", probe, timeout)


def compare(what, got, want):
    if got == want:
        log(f"{what}: {len(got)} bytes as expected")
        return
    at = next((i for i in range(min(len(got), len(want))) if got[i] != want[i]),
              min(len(got), len(want)))
    raise Failure(f"{what} differs from the expected bytes at offset {at}:\n"
                  f"  got:  {got[max(0, at - 30):at + 30]!r}\n"
                  f"  want: {want[max(0, at - 30):at + 30]!r}\n"
                  f"  (lengths {len(got)} and {len(want)})")


# The Motif window manager hint bits (flags; functions; decorations).
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1 << 0, 1 << 1
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MOVE = 1 << 0, 1 << 1, 1 << 2
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1 << 3, 1 << 4, 1 << 5
MWM_DECOR_BORDER, MWM_DECOR_RESIZEH, MWM_DECOR_TITLE = 1 << 1, 1 << 2, 1 << 3
MWM_DECOR_MENU, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1 << 4, 1 << 5, 1 << 6


def motif_hints(window_id):
    """The five words of the window's _MOTIF_WM_HINTS, as xprop reads them."""
    result = subprocess.run(["xprop", "-id", str(window_id), "_MOTIF_WM_HINTS"],
                            stdin=subprocess.DEVNULL, capture_output=True, text=True,
                            timeout=20)
    line = result.stdout.strip()
    if result.returncode != 0 or "=" not in line:
        raise Failure(f"xprop could not read _MOTIF_WM_HINTS: {line} {result.stderr.strip()}")
    return [int(word, 0) for word in line.split("=", 1)[1].split(",")]


def check_fixed_edges(window_id):
    """With no window manager to answer, the window keeps the hints it wrote:
    the title bar's buttons and moving, but no resizing and no resize handles
    (Qt on its own would offer both)."""
    want = [MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
            MWM_FUNC_MOVE | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE,
            MWM_DECOR_BORDER | MWM_DECOR_TITLE | MWM_DECOR_MENU | MWM_DECOR_MINIMIZE
            | MWM_DECOR_MAXIMIZE, 0, 0]
    got = wait_for("the window's Motif hints", lambda: motif_hints(window_id))
    if got != want:
        raise Failure("_MOTIF_WM_HINTS is " + ", ".join(map(hex, got)) + ", not "
                      + ", ".join(map(hex, want)))
    log("_MOTIF_WM_HINTS: " + ", ".join(map(hex, got)) + " (no resizing, maximise kept)")


def save_and_compare(win, folder, name, what, want):
    """Saves the board under name through the save box and compares the file's bytes."""
    win.click(COMMAND1[3])
    wait_for_dialog("Feladvány mentése")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", 10, name)
    xdotool("key", "Return")
    compare(name, wait_for_file(os.path.join(folder, name), what), want)
    note_comes()


# ---------------------------------------------------------------- the run

def press(*keys):
    for k in keys:
        xdotool("key", "--delay", 20, KEYSYMS.get(k, k))


def keyboard_solve(win, demo_pages, output_folder, folder):
    """A round solved with the keyboard alone once it is on the board. The board
    has just been added to the store, which keeps it, so the import asks nothing."""
    plaintext, key = read_demo_page(demo_pages, KEYBOARD_PAGE)
    cells = cells_of(plaintext, key)
    import_round(win, KEYBOARD_PAGE)
    # The board has the focus now. A letter no symbol of this round stands for goes
    # to the first cell, and Ctrl+Z takes it back; the selection has moved on to
    # the next cell without a letter, so Left goes back to the first.
    press("Home", "q", "ctrl+z", "Left")
    # Each letter goes to the selected cell's symbol and the selection moves on to
    # the next cell whose symbol has no letter: the letters in the order their
    # symbols first appear solve the round. The contest's i may be typed as í.
    order = []
    for letter, symbol, _ in cells:
        if letter not in order:
            order.append(letter)
    for n, letter in enumerate(order):
        press("í" if letter == "i" else letter)
        if n == len(order) // 2:
            time.sleep(0.2)
            screenshot(output_folder, "e2e_3_keyboard_half.png")
    time.sleep(0.2)
    screenshot(output_folder, "e2e_4_keyboard_solved.png")

    save_and_compare(win, folder, KEYBOARD_SAVE_NAME, "the keyboard-solved work file",
                     expected_work_file(cells, set(key.values())))


def board_colours(win):
    """The colours on the first rows of the board, as ImageMagick's histogram lists them."""
    width = INNER_W // TWIPS_PER_PIXEL
    height = 3 * 640 // TWIPS_PER_PIXEL
    result = subprocess.run(
        ["import", "-window", "root", "-crop", f"{width}x{height}+{win.x}+{win.y}",
         "-format", "%c", "histogram:info:-"],
        stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=30)
    return result.stdout.lower()


def import_round(win, page):
    """Imports a round page and waits until the board shows it: the board before
    held the previous round's letters, the new one shows symbol pictures."""
    before = board_colours(win)
    win.type_into(COMBO_ROUNDS, page)
    win.click(COMMAND1[1])
    wait_for(f"the board of {page}", lambda: board_colours(win) != before)


def suggest_round(win, demo_pages, output_folder, folder):
    """The first round again, solved by the key suggestion: F5, the letters appear in
    the suggestion's ink, Enter makes them the user's, and the save holds the plaintext."""
    plaintext, key = read_demo_page(demo_pages, ROUND_PAGE)
    cells = cells_of(plaintext, key)
    import_round(win, ROUND_PAGE)
    if SUGGESTION_INK in board_colours(win):
        raise Failure("the imported board shows the suggestion's ink before any suggestion")
    press("F5")
    wait_for("the suggested letters on the board",
             lambda: SUGGESTION_INK in board_colours(win))
    time.sleep(0.3)
    screenshot(output_folder, "e2e_5_suggested.png")
    press("Return")
    wait_for("the confirmed letters in black",
             lambda: SUGGESTION_INK not in board_colours(win))

    save_and_compare(win, folder, SUGGEST_SAVE_NAME, "the suggested work file",
                     expected_work_file(cells, set(key.values())))


def solve(program_folder, demo_pages, output_folder, work):
    folder = os.path.join(work, "app")
    shutil.copytree(program_folder, folder, symlinks=True)
    # Start from a clean folder: no saved work or store left from a manual run.
    for name in os.listdir(folder):
        if name.endswith(".kod") or name == STORE_NAME:
            os.remove(os.path.join(folder, name))
    program = os.path.join(folder, "titkosiras")
    if not os.access(program, os.X_OK):
        raise Failure(f"{program} is missing or not executable; build the titkosiras target")

    plaintext, key = read_demo_page(demo_pages, ROUND_PAGE)
    cells = cells_of(plaintext, key)
    symbol_width = {s: gif_width_twips(os.path.join(folder, "Pic", f"t{s}.gif"))
                    for s in key.values()}
    places = layout(cells, symbol_width)

    def cell_rect(i):
        left, top, w = places[i]
        return (left, top, w, CELL_HEIGHT)

    def palette_origin(i):
        # The palette opens below the cell, but never past the window's right edge.
        left, top, _ = places[i]
        return (min(left, INNER_W - PALETTE_W), top + PALETTE_BELOW_CELL)

    def give_letter(letter):
        """Right press on the first cell of the letter's symbol, then its palette letter."""
        i = next(n for n, c in enumerate(cells) if c[0] == letter)
        win.click(cell_rect(i), button=3)
        fx, fy = palette_origin(i)
        lx, ly = palette_label(letter)
        win.click((fx + lx, fy + ly, LABEL_SIZE, LABEL_SIZE))

    def mark_password(i):
        win.click(cell_rect(i), button=3)
        fx, fy = palette_origin(i)
        bx, by, bw, bh = PASSWORD_BUTTON
        win.click((fx + bx, fy + by, bw, bh))

    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    if "ASAN_OPTIONS" in env:
        # libxkbcommon-x11 strndup()s keyboard atom names that have no NUL after
        # them, which strict string checks report inside the X platform plugin
        # before our code runs (google/sanitizers#907). The last setting wins.
        env["ASAN_OPTIONS"] += ":strict_string_checks=0"
    # The server's default layout has no accented letters, so xdotool would map each
    # one onto a spare key for a moment; a busy program (the sanitizer build, say) then
    # reads the key after the mapping is gone and the letter is lost. The Hungarian
    # layout has every letter typed here on a key of its own, set before the program
    # starts (the server runs with -noreset, so the layout outlives this command).
    subprocess.run(["setxkbmap", "hu"], stdin=subprocess.DEVNULL, check=True)
    program_log = open(os.path.join(output_folder, "e2e_program.log"), "wb")
    log(f"starting {program} in {folder}")
    process = subprocess.Popen([program], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                               stdout=program_log, stderr=subprocess.STDOUT)
    try:
        def started():
            if process.poll() is not None:
                raise Failure(f"the program ended at start with code {process.returncode}")
            return visible_windows(f"^{TITLE}$")
        win = Window(wait_for("the main window", started)[0])
        check_fixed_edges(win.id)

        # Import the round page.
        win.type_into(COMBO_ROUNDS, ROUND_PAGE)
        win.click(COMMAND1[1])

        # A few letters before the save: the first cell's symbol, a letter with
        # an accent (a Windows-1250 byte of its own) and "," from the palette's last row.
        first_letters = [cells[0][0], "é", ","]
        for letter in first_letters:
            give_letter(letter)
        given = {key[letter] for letter in first_letters}

        save_and_compare(win, folder, SAVE_NAME, "the saved work file", expected_work_file(cells, given))
        time.sleep(0.2)   # let the board repaint after the box closed
        screenshot(output_folder, "e2e_1_saved.png")

        # Import the page again, so that only the load can bring the letters back.
        win.click(COMMAND1[1])
        win.type_into(COMBO_SAVED, SAVE_NAME)
        win.click(COMMAND1[2])

        # Every other symbol its letter; the loaded ones already have theirs and
        # a second click on a symbol's own letter would take it off again.
        for letter in key:
            if key[letter] not in given:
                give_letter(letter)
        # Two password cells: one with a word gap before it, and the last cell.
        password_cells = {next(i for i, c in enumerate(cells) if c[2]), len(cells) - 1}
        for i in sorted(password_cells):
            mark_password(i)
        win.click(COMMAND1[5])

        store = wait_for_file(os.path.join(folder, STORE_NAME), "the solution store")
        note_comes()
        compare(STORE_NAME, store, expected_solution_line(cells, password_cells))
        time.sleep(0.2)
        screenshot(output_folder, "e2e_2_solved.png")

        keyboard_solve(win, demo_pages, output_folder, folder)
        suggest_round(win, demo_pages, output_folder, folder)

        # Quit: "Exit", then Enter on the confirmation, whose default is Yes.
        win.click(COMMAND1[0])
        wait_for_dialog("Megerősítés")
        xdotool("key", "Return")
        try:
            code = process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within 5 s of Yes; "
                          f"visible windows: {window_names()}")
        if code != 0:
            raise Failure(f"the program ended with code {code}")
        log("the program ended with code 0")
    except Exception:
        screenshot(output_folder, "e2e_failure.png")
        raise
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        program_log.close()


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    program_folder, demo_pages, output_folder = sys.argv[1:]
    os.makedirs(output_folder, exist_ok=True)
    # When ctest's timeout ends the run, still end the program we started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    work = tempfile.mkdtemp(prefix="titkos_e2e_")
    try:
        solve(program_folder, demo_pages, output_folder, work)
    except Failure as failure:
        log(f"FAILED: {failure}")
        program_log = os.path.join(output_folder, "e2e_program.log")
        if os.path.exists(program_log):
            with open(program_log, encoding="utf-8", errors="replace") as f:
                output = f.read()[-4000:]
            if output.strip():
                log("the program's output:\n" + output)
        log(f"the program's folder is kept for a look: {work}")
        return 1
    except SystemExit:
        shutil.rmtree(work, ignore_errors=True)
        raise
    shutil.rmtree(work, ignore_errors=True)
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
