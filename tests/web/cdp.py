"""A small client of Chromium's DevTools protocol: one page, its commands and events.

Only what the web page's check needs: navigate, evaluate, screenshots, mouse, keys and
touches as the browser's own input, and the page's console. Debian's python3-websocket
carries the protocol's messages.
"""

import base64
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import urllib.request

import websocket


class Failure(Exception):
    pass


def free_port():
    import socket
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    """Debian's Chromium, headless, with a profile of its own (so IndexedDB starts empty
    and lives until close), driven through one page."""

    def __init__(self, width, height, log_path):
        self.profile = tempfile.mkdtemp(prefix="titkos-chromium-")
        port = free_port()
        command = ["chromium", "--headless=new", f"--remote-debugging-port={port}",
                   f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
                   "--no-first-run", "--no-default-browser-check", "--disable-extensions",
                   "--disable-background-networking", "--disable-component-update",
                   "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                   "--hide-scrollbars", "--force-device-scale-factor=1", "about:blank"]
        # Chromium's sandbox refuses to start as root; anyone else keeps it.
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        deadline = time.monotonic() + 30
        page = None
        while time.monotonic() < deadline and page is None:
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{port}/json", timeout=2) as answer:
                    pages = [t for t in json.load(answer) if t.get("type") == "page"]
                page = pages[0] if pages else None
            except OSError:
                time.sleep(0.2)
        if page is None:
            self.close()
            raise Failure("Chromium's DevTools did not answer")
        self.port = port
        self.owner = True
        self._connect(page["webSocketDebuggerUrl"])

    def _connect(self, url):
        self.socket = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.events = []
        for domain in ("Page", "Runtime"):
            self.call(f"{domain}.enable")

    def new_tab(self, url):
        """A second tab of the same browser (the same profile, so the same IndexedDB),
        driven through a connection of its own; its close leaves the browser running."""
        target = self.call("Target.createTarget", url=url)["targetId"]
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json", timeout=5) as answer:
            pages = [t for t in json.load(answer) if t.get("id") == target]
        tab = object.__new__(Browser)
        tab.process, tab.profile, tab.port, tab.owner = self.process, self.profile, self.port, False
        tab._connect(pages[0]["webSocketDebuggerUrl"])
        return tab

    def cpu_seconds(self):
        """The processor time Chromium's processes have used so far (its session's)."""
        ticks = 0
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            # After the name: state, ppid, pgrp, session, ...; utime and stime are the 12th
            # and 13th of them.
            if int(fields[3]) == self.process.pid:
                ticks += int(fields[11]) + int(fields[12])
        return ticks / os.sysconf("SC_CLK_TCK")

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        if not self.owner:
            return
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(text)
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:2000])
        else:
            self.events.append(message)

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            self._event(message)

    def pump(self, seconds):
        """Reads events for a while (the console) without sending anything."""
        end = time.monotonic() + seconds
        self.socket.settimeout(0.05)
        try:
            while time.monotonic() < end:
                try:
                    self._event(json.loads(self.socket.recv()))
                except websocket.WebSocketTimeoutException:
                    pass
        finally:
            self.socket.settimeout(60)

    def evaluate(self, expression, await_promise=False, user_gesture=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise, userGesture=user_gesture)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, what, expression, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = self.evaluate(expression)
            if value:
                return value
            self.pump(0.1)
        raise Failure(f"timed out after {timeout} s waiting for {what}")

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=True)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def mouse(self, x, y, button="left", clicks=1):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for n in range(1, clicks + 1):
            self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button=button,
                      clickCount=n)
            self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button=button,
                      clickCount=n)

    KEYS = {  # key: (code, windowsVirtualKeyCode, text)
        "F5": ("F5", 116, ""), "Enter": ("Enter", 13, "\r"), "Escape": ("Escape", 27, ""),
        "Backspace": ("Backspace", 8, ""), "Tab": ("Tab", 9, ""), "Delete": ("Delete", 46, ""),
    }

    def key(self, name, modifiers=0):
        code, vk, text = self.KEYS[name]
        base = dict(key=name, code=code, windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk,
                    modifiers=modifiers)
        self.call("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", text=text, **base)
        self.call("Input.dispatchKeyEvent", type="keyUp", **base)

    def clear_field(self, length=40):
        """Empties a one-line edit field around its cursor, wherever a click put it."""
        for _ in range(length):
            self.key("Delete")
            self.key("Backspace")

    def control_key(self, letter):
        """Ctrl and a letter, as a keyboard gives them: Control down, the letter, Control up."""
        control = dict(key="Control", code="ControlLeft", windowsVirtualKeyCode=17, nativeVirtualKeyCode=17)
        upper = letter.upper()
        base = dict(key=letter, code=f"Key{upper}", windowsVirtualKeyCode=ord(upper),
                    nativeVirtualKeyCode=ord(upper), modifiers=2)
        self.call("Input.dispatchKeyEvent", type="rawKeyDown", modifiers=2, **control)
        self.call("Input.dispatchKeyEvent", type="rawKeyDown", **base)
        self.call("Input.dispatchKeyEvent", type="keyUp", **base)
        self.call("Input.dispatchKeyEvent", type="keyUp", modifiers=0, **control)

    def pick_files_on_next_chooser(self):
        """The next file chooser the page opens is answered here, not shown."""
        self.call("Page.setInterceptFileChooserDialog", enabled=True)

    def wait_event(self, method, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    return self.events.pop(i)
            self.pump(0.1)
        raise Failure(f"timed out after {timeout} s waiting for {method}")

    def answer_file_chooser(self, paths, timeout=10):
        opened = self.wait_event("Page.fileChooserOpened", timeout)
        self.call("DOM.setFileInputFiles", files=paths, backendNodeId=opened["params"]["backendNodeId"])

    def type_text(self, text):
        for ch in text:
            upper = ch.upper()
            vk = ord(upper) if "A" <= upper <= "Z" else (ord(ch) if "0" <= ch <= "9" else 0)
            code = f"Key{upper}" if "A" <= upper <= "Z" else (f"Digit{ch}" if ch.isdigit() else
                                                               ("Period" if ch == "." else ""))
            if ch == ".":
                vk = 190
            base = dict(key=ch, code=code, windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk)
            self.call("Input.dispatchKeyEvent", type="keyDown", text=ch, **base)
            self.call("Input.dispatchKeyEvent", type="keyUp", **base)

    def touch(self, x, y, hold_s):
        """One finger down at x, y, resting hold_s seconds, then lifted."""
        point = [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.pump(hold_s)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
