#!/usr/bin/env python3
"""The web page in headless Chromium, driven as a user would through the DevTools
protocol, against what the Linux build does with the same steps.

Usage: drive_page.py URL LINUX_FOLDER OUTPUT_FOLDER

LINUX_FOLDER holds what check-web.sh made with the Linux build: javaslat1.kod and
javaslat2.kod (the demo rounds imported, F5, Enter and saved through the window),
suggest1.txt and suggest2.txt (`titkosiras --suggest` on the two pages), linux.png (the
Linux window after round 1's Enter) and linux.pos (the window's inner top left there).

Steps: the page shows the window (time measured: after the reload it must be within
2 s, TITKOS_WEB_SHOW_LIMIT); each demo round is imported, F5
gives the suggestion, Enter confirms it, the board is saved; the .kod must be in the
browser's IndexedDB, byte for byte the Linux one, and spell the --suggest text. The
window after round 1's Enter is compared with the Linux window. The page is reloaded:
both .kod files come back from IndexedDB and one is loaded through the window. Last, a
long press of a finger on a cell opens the palette below it and a tap on a letter gives
it. The positions are those of the Linux end-to-end test: the window is laid out in
twips, the same on every system.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, HERE)
import cdp  # noqa: E402
import drive_window as dw  # noqa: E402

# Qt's frame around a window in the page: the active title bar's colour, and the
# border between the title bar and the inner area.
TITLE_BAR, TITLE_BORDER = "#308CC6", 4
INNER_W_PX, INNER_H_PX = dw.INNER_W // dw.TWIPS_PER_PIXEL, dw.INNER_H // dw.TWIPS_PER_PIXEL
WORK = "/home/web_user/.local/share/titkosiras"
SHOW_LIMIT_S = float(os.environ.get("TITKOS_WEB_SHOW_LIMIT", "2.0"))
ROUNDS = ((1, "fordulo1.htm"), (2, "fordulo2.htm"))


def log(message):
    dw.log(message)


class Page:
    def __init__(self, browser, output):
        self.b = browser
        self.output = output
        self.x = self.y = 0

    def load(self, url, what):
        start = time.monotonic()
        self.b.navigate(url)
        loaded_ms = self.b.wait_for("the program started in the page", "window.titkosirasShownMs", 60)
        drawn_ms = self.b.wait_for("the window's first frame", "window.titkosirasDrawnMs", 60)
        self.place(start + 30)
        log(f"{what}: the program running {loaded_ms / 1000:.2f} s and its window drawn "
            f"{drawn_ms / 1000:.2f} s after the page's start")
        return drawn_ms / 1000

    def place(self, deadline):
        """The window's inner top left in the page, found by the title bar Qt draws above
        it (as wide as the inner area, a border below it) once the window is drawn."""
        width, height = self.b.evaluate("[innerWidth, innerHeight]")
        while True:
            path = self.shot("place.png")
            found = subprocess.run(["convert", path, "-fill", "black", "+opaque", TITLE_BAR, "-fill", "white",
                                    "-opaque", TITLE_BAR, "-trim", "-format", "%w %h %X %Y", "info:"],
                                   capture_output=True, text=True, check=True).stdout.split()
            bar_w, bar_h, bar_x, bar_y = (int(v.lstrip("+")) for v in found)
            if bar_w == INNER_W_PX or time.monotonic() > deadline:
                break
            self.b.pump(0.05)
        if bar_w != INNER_W_PX:
            raise cdp.Failure(f"no active title bar {INNER_W_PX} pixels wide in the page "
                              f"(found {bar_w} x {bar_h} at {bar_x},{bar_y}): see {path}")
        self.x, self.y = bar_x, bar_y + bar_h + TITLE_BORDER
        log(f"viewport {width} x {height}, the window's inside at {self.x},{self.y}")

    def point(self, twips_x, twips_y):
        return (self.x + round(twips_x / dw.TWIPS_PER_PIXEL), self.y + round(twips_y / dw.TWIPS_PER_PIXEL))

    def click(self, rect, button="left", clicks=1):
        left, top, width, height = rect
        x, y = self.point(left + width / 2, top + height / 2)
        self.b.mouse(x, y, button, clicks)

    def type_into(self, rect, text):
        self.click(rect)
        self.b.clear_field()
        self.b.type_text(text)

    def shot(self, name):
        path = os.path.join(self.output, name)
        self.b.screenshot(path)
        return path

    def board_colours(self):
        path = self.shot("board.png")
        height = 3 * 640 // dw.TWIPS_PER_PIXEL
        result = subprocess.run(
            ["convert", path, "-crop", f"{INNER_W_PX}x{height}+{self.x}+{self.y}", "+repage",
             "-format", "%c", "histogram:info:-"], capture_output=True, text=True, timeout=30)
        return result.stdout.lower()

    def wait_board(self, what, probe, timeout=60):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            colours = self.board_colours()
            if probe(colours):
                return colours
            self.b.pump(0.2)
        raise cdp.Failure(f"timed out waiting for {what}")

    def file(self, name):
        """The bytes of a file of the work folder as the program sees it, or None."""
        value = self.b.evaluate(
            "(() => { try { return Array.from(qtLoader.module().FS.readFile("
            + json.dumps(WORK + "/" + name) + ")); } catch (e) { return null; } })()")
        return None if value is None else bytes(value)

    def stored_names(self):
        script = """new Promise((resolve) => {
            const open = indexedDB.open('/home/web_user');
            open.onsuccess = () => {
                const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
                get.onsuccess = () => resolve(get.result);
            };
            open.onerror = () => resolve(null);
        })"""
        return self.b.evaluate(script, await_promise=True)

    def stored(self, name):
        """The bytes IndexedDB holds for a file of the work folder, or None."""
        script = """new Promise((resolve) => {
            const open = indexedDB.open('/home/web_user');
            open.onerror = () => resolve(null);
            open.onsuccess = () => {
                const db = open.result;
                if (!db.objectStoreNames.contains('FILE_DATA')) { resolve(null); return; }
                const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(PATH);
                get.onsuccess = () => resolve(get.result && get.result.contents
                    ? Array.from(get.result.contents, (v) => v & 255) : null);
                get.onerror = () => resolve(null);
            };
        })""".replace("PATH", json.dumps(WORK + "/" + name))
        value = self.b.evaluate(script, await_promise=True)
        return None if value is None else bytes(value)


def text_of_work_file(data):
    """The letters of a .kod line as --suggest prints them: a blank for a gap."""
    line = data.decode("cp1250").rstrip("\r\n")
    text = []
    for cell in line.split(">")[:-1]:
        cell = cell.lstrip("<")
        if cell.startswith(" "):
            text.append(" ")
            cell = cell[1:]
        text.append(cell[0])
    return "".join(text)


def compare_window(linux_png, linux_pos, web_png, page, output):
    """The inner areas of the two windows, side by side and as a difference; the share of
    pixels that differ by more than a little, which fonts drawn by another rasteriser
    give at the edges of letters, must stay small."""
    with open(linux_pos) as f:
        lx, ly = (int(v) for v in f.read().split())
    size = f"{INNER_W_PX}x{INNER_H_PX}"
    linux_crop = os.path.join(output, "window_linux.png")
    web_crop = os.path.join(output, "window_web.png")
    subprocess.run(["convert", linux_png, "-crop", f"{size}+{lx}+{ly}", "+repage", linux_crop], check=True)
    subprocess.run(["convert", web_png, "-crop", f"{size}+{page.x}+{page.y}", "+repage", web_crop], check=True)
    subprocess.run(["convert", linux_crop, web_crop, "+append", os.path.join(output, "window_side_by_side.png")],
                   check=True)
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "25%", linux_crop, web_crop,
                             os.path.join(output, "window_difference.png")],
                            capture_output=True, text=True)
    differing = int(float(result.stderr.split()[0]))
    share = differing / (INNER_W_PX * INNER_H_PX)
    log(f"the window against Linux's: {differing} pixels differ ({100 * share:.2f} %)")
    return share


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    url, linux, output = sys.argv[1:4]
    os.makedirs(output, exist_ok=True)
    # Room for the window at the size it was made for, as on the Linux side.
    browser = cdp.Browser(1280, 1100, os.path.join(output, "chromium.log"))
    page = Page(browser, output)
    report = {}
    try:
        report["first_show_s"] = page.load(url, "first visit")
        browser.pump(0.5)
        page.shot("web_start.png")
        symbol_width = None
        for number, round_page in ROUNDS:
            name = f"javaslat{number}.kod"
            before = page.board_colours()
            page.type_into(dw.COMBO_ROUNDS, round_page)
            page.click(dw.COMMAND1[1])
            page.wait_board(f"the board of {round_page}", lambda c: c != before)
            if dw.SUGGESTION_INK in page.board_colours():
                raise cdp.Failure("the imported board shows the suggestion's ink before F5")
            start = time.monotonic()
            browser.key("F5")
            page.wait_board("the suggested letters", lambda c: dw.SUGGESTION_INK in c)
            log(f"{round_page}: F5 answered within {time.monotonic() - start:.2f} s")
            browser.pump(0.3)
            browser.key("Enter")
            page.wait_board("the confirmed letters in black", lambda c: dw.SUGGESTION_INK not in c, 20)
            if number == 1:
                browser.pump(0.5)
                web_png = page.shot("web_round1.png")
            page.click(dw.COMMAND1[3])
            browser.pump(1.0)
            browser.clear_field()
            browser.type_text(name)
            browser.key("Enter")
            end = time.monotonic() + 20
            while page.stored(name) is None:
                if time.monotonic() > end:
                    raise cdp.Failure(f"{name} did not reach IndexedDB")
                browser.pump(0.2)
            with open(os.path.join(linux, name), "rb") as f:
                want = f.read()
            got = page.stored(name)
            if got != want:
                raise cdp.Failure(f"{name} in IndexedDB differs from the Linux build's:\n{got!r}\n{want!r}")
            with open(os.path.join(linux, f"suggest{number}.txt"), encoding="utf-8") as f:
                suggested = f.read().strip()
            if text_of_work_file(got) != suggested:
                raise cdp.Failure(f"{round_page}: F5 gave {text_of_work_file(got)!r}, "
                                  f"--suggest {suggested!r}")
            log(f"{name}: {len(got)} bytes, the same as the Linux build's; F5 spelled the --suggest text")
        report["window_difference"] = compare_window(os.path.join(linux, "linux.png"),
                                                     os.path.join(linux, "linux.pos"), web_png, page, output)
        if report["window_difference"] > 0.05:
            raise cdp.Failure("the web window does not look like the Linux window "
                              "(see window_side_by_side.png, window_difference.png)")

        # A new visit: the work comes back from IndexedDB.
        report["show_s"] = page.load(url, "after a reload")
        browser.pump(0.5)
        for number, _ in ROUNDS:
            name = f"javaslat{number}.kod"
            with open(os.path.join(linux, name), "rb") as f:
                if page.file(name) != f.read():
                    raise cdp.Failure(f"{name} is not in the work folder after the reload")
        before = page.board_colours()
        page.type_into(dw.COMBO_SAVED, "javaslat1.kod")
        page.click(dw.COMMAND1[2])
        loaded = page.wait_board("the saved work on the board", lambda c: c != before)
        if dw.SUGGESTION_INK in loaded:
            raise cdp.Failure("the loaded work shows the suggestion's ink")
        log("after the reload both .kod files are there, and javaslat1.kod loads")

        # Two tabs of the page: each saves a .kod after the other has started, and both
        # stay in the browser's store (neither tab's save takes the other's away).
        second = Page(browser.new_tab(url), output)
        second.b.wait_for("the second tab's window", "window.titkosirasDrawnMs", 60)
        second.place(time.monotonic() + 30)
        for tab, name in ((page, "lap1.kod"), (second, "lap2.kod")):
            # The tab in front, as the user's would be: a background tab's timers are slowed.
            tab.b.call("Page.bringToFront")
            tab.type_into(dw.COMBO_ROUNDS, "fordulo1.htm")
            tab.click(dw.COMMAND1[1])
            tab.b.pump(1.0)
            tab.click(dw.COMMAND1[3])
            tab.b.pump(1.0)
            tab.b.clear_field()
            tab.b.type_text(name)
            tab.b.key("Enter")
            end = time.monotonic() + 20
            while tab.stored(name) is None:
                if time.monotonic() > end:
                    raise cdp.Failure(f"{name} did not reach IndexedDB")
                tab.b.pump(0.2)
        second.b.call("Page.close")
        second.b.close()
        page.b.call("Page.bringToFront")
        for name in ("lap1.kod", "lap2.kod", "javaslat1.kod", "javaslat2.kod"):
            if page.stored(name) is None:
                raise cdp.Failure(f"{name} is gone from the browser's store after the other tab's save")
        # QSaveFile's temporary files are named after the file with six letters more.
        leftovers = [n for n in page.stored_names() if re.search(r"\.(kod|txt)\.\w{6}$", n)]
        if leftovers:
            raise cdp.Failure(f"the browser's store holds half-written files: {leftovers}")
        log("two tabs: each saved a .kod after the other started, and the store kept both")

        # Files in and out: Ctrl+O opens the browser's picker and imports the page
        # picked; the page's bar downloads a .kod and uploads one the program then loads.
        picked = os.path.join(output, "feltoltott.htm")
        shutil.copy(os.path.join(linux, "app", "fordulo2.htm"), picked)
        before = page.board_colours()
        browser.pick_files_on_next_chooser()
        browser.control_key("o")
        browser.answer_file_chooser([picked])
        page.wait_board("the board of the page picked", lambda c: c != before)
        with open(picked, "rb") as f:
            if page.stored("feltoltott.htm") != f.read():
                raise cdp.Failure("the page picked with Ctrl+O is not stored in the work folder")
        log("Ctrl+O: the browser's picker gave a round page; it is in the work folder and imported")
        dropped = os.path.join(output, "ledobott.htm")
        shutil.copy(os.path.join(linux, "app", "fordulo1.htm"), dropped)
        before = page.board_colours()
        x, y = page.point(dw.INNER_W / 2, dw.INNER_H / 3)
        drag = {"items": [], "files": [dropped], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            browser.call("Input.dispatchDragEvent", type=kind, x=x, y=y, data=drag)
        page.wait_board("the board of the page dropped", lambda c: c != before)
        with open(dropped, "rb") as f:
            if page.stored("ledobott.htm") != f.read():
                raise cdp.Failure("the page dropped on the window is not stored in the work folder")
        log("a page dropped on the window is in the work folder and imported")
        downloads = os.path.join(output, "downloads")
        os.makedirs(downloads, exist_ok=True)
        browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        browser.evaluate("(() => { const list = document.getElementById('files-list');"
                         " list.dispatchEvent(new Event('focus')); list.value = 'javaslat1.kod';"
                         " document.getElementById('files-download').click(); })()")
        got = os.path.join(downloads, "javaslat1.kod")
        end = time.monotonic() + 20
        while not os.path.exists(got) and time.monotonic() < end:
            browser.pump(0.2)
        with open(os.path.join(linux, "javaslat1.kod"), "rb") as want, open(got, "rb") as downloaded:
            if downloaded.read() != want.read():
                raise cdp.Failure("the downloaded javaslat1.kod differs from the saved one")
        uploaded = os.path.join(output, "feltoltott.kod")
        shutil.copy(os.path.join(linux, "javaslat2.kod"), uploaded)
        # A page may open a file chooser only from the user's own click.
        browser.evaluate("document.getElementById('files-upload').click()", user_gesture=True)
        browser.answer_file_chooser([uploaded])
        end = time.monotonic() + 20
        while page.stored("feltoltott.kod") is None:
            if time.monotonic() > end:
                raise cdp.Failure("the uploaded feltoltott.kod did not reach IndexedDB")
            browser.pump(0.2)
        before = page.board_colours()
        page.type_into(dw.COMBO_SAVED, "feltoltott.kod")
        page.click(dw.COMMAND1[2])
        page.wait_board("the uploaded work on the board", lambda c: c != before)
        log("the bar downloaded javaslat1.kod as saved, and uploaded feltoltott.kod, which loads")

        # Touch: a long press on the first cell opens the palette below it, a tap on a
        # letter gives it to every cell of the symbol.
        demo = os.path.join(HERE, "..", "data", "demo_pages.txt")
        plaintext, key = dw.read_demo_page(demo, "fordulo2.htm")
        cells = dw.cells_of(plaintext, key)
        before = page.board_colours()
        page.type_into(dw.COMBO_ROUNDS, "fordulo2.htm")
        page.click(dw.COMMAND1[1])
        page.wait_board("the board of fordulo2.htm", lambda c: c != before)
        pictures = os.path.join(linux, "Pic")
        symbol_width = {s: dw.gif_width_twips(os.path.join(pictures, f"t{s}.gif")) for s in range(32)}
        left, top, width = dw.layout(cells, symbol_width)[0]
        palette_rest = page.shot("touch_before.png")
        x, y = page.point(left + width / 2, top + dw.CELL_HEIGHT / 2)
        browser.touch(x, y, 0.8)
        browser.pump(0.5)
        palette_left, palette_top = min(left, dw.INNER_W - dw.PALETTE_W), top + dw.PALETTE_BELOW_CELL
        label_x, label_y = dw.palette_label(cells[0][0])
        lx, ly = page.point(palette_left + label_x + dw.LABEL_SIZE / 2, palette_top + label_y + dw.LABEL_SIZE / 2)
        opened = page.shot("touch_palette.png")
        # The palette below the cell shows its letters where the board was empty.
        crop = ["-crop", f"{dw.PALETTE_W // 15}x{1600 // 15}+{page.point(palette_left, 0)[0]}+"
                f"{page.point(0, palette_top)[1]}", "+repage"]
        same = subprocess.run(["compare", "-metric", "AE", "(", palette_rest, *crop, ")", "(", opened, *crop, ")",
                               "null:"], capture_output=True, text=True)
        if int(float(same.stderr.split()[0])) < 500:
            raise cdp.Failure("a long press on the first cell did not open the palette below it "
                              "(touch_palette.png)")
        browser.touch(lx, ly, 0.05)
        browser.pump(0.5)
        given = page.shot("touch_given.png")
        cell = ["-crop", f"{width // 15}x{dw.CELL_HEIGHT // 15}+{page.point(left, 0)[0]}+{page.point(0, top)[1]}",
                "+repage"]
        changed = subprocess.run(["compare", "-metric", "AE", "(", palette_rest, *cell, ")", "(", given, *cell, ")",
                                  "null:"], capture_output=True, text=True)
        if int(float(changed.stderr.split()[0])) < 20:
            raise cdp.Failure("the tap on the palette letter gave the first cell nothing (touch_given.png)")
        log(f"a long press opened the palette below the first cell; a tap gave it {cells[0][0]!r}")

        # Small screens: a Chromebook's window fits the page's window in, a phone in
        # landscape shows the page scaled to its width, with every control.
        for name, width, height, mobile in (("chromebook", 1280, 720, False), ("phone", 844, 390, True)):
            browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                         deviceScaleFactor=1, mobile=mobile)
            browser.navigate(url)
            browser.wait_for(f"the window on the {name}'s screen", "window.titkosirasDrawnMs", 60)
            browser.pump(1.0)
            page.shot(f"screen_{name}.png")
            state = browser.evaluate("({crashed: qtLoader.crashed, status: qtLoader.status, width: innerWidth,"
                                     " scroll: document.documentElement.scrollHeight > innerHeight + 1})")
            if state["crashed"] or state["status"] != "Running":
                raise cdp.Failure(f"the page did not run on the {name}'s screen: {state}")
            if mobile and state["width"] < INNER_W_PX:
                raise cdp.Failure(f"the phone shows the page {state['width']} pixels wide, not scaled to the window")
            if state["scroll"]:
                raise cdp.Failure(f"on the {name}'s screen the window does not fit the page (screen_{name}.png)")
            if not mobile:
                page.place(time.monotonic() + 10)
            log(f"{name} ({width} x {height}): the window fits the page (screen_{name}.png)")
    except cdp.Failure as failure:
        try:
            page.shot("failed.png")
        except Exception:
            pass
        sys.stderr.write("\n".join(browser.console[-20:]) + "\n")
        browser.close()
        sys.exit(f"drive_page.py: {failure}")
    report["chromium_cpu_s"] = browser.cpu_seconds()
    log(f"Chromium used {report['chromium_cpu_s']:.1f} s of processor time")
    browser.close()
    with open(os.path.join(output, "report.json"), "w") as f:
        json.dump(report, f)
    # The reload is what a returning solver meets; the first visit also compiles the
    # program's code afresh and fills the browser's store, and is only logged: on a
    # machine busy with other work it takes a second more.
    if report["show_s"] > SHOW_LIMIT_S:
        sys.exit(f"drive_page.py: after the reload the window took {report['show_s']:.2f} s to show, "
                 f"over {SHOW_LIMIT_S} s")


if __name__ == "__main__":
    main()
