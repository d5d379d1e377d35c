#!/usr/bin/env python3
"""Writes the demo round pages in the forms in which browsers and people save them.

    bash scripts/deps.sh fixtures && python3 tools/make_page_fixtures.py [source-root]

Reads app/fordulo1.htm and app/fordulo2.htm (our own demo pages, made by
tools/make_demo_pages.py) and writes, for each, into tests/data/pages/:

    NAME.original.htm        the page as it ships (Windows-1250, CR LF, upper-case tags);
                             a browser's "HTML only" save (Chromium and Firefox alike)
                             keeps these bytes
    NAME.lf.htm              LF line ends, as an editor or a copy from Linux leaves them
    NAME.cr.htm              CR line ends
    NAME.lowercase.htm       every tag and attribute name in lower case, CR LF kept
    NAME.chromium-dom.htm    the markup Chromium rewrites the page into:
                             `chromium --headless --dump-dom`, UTF-8, LF
    NAME.chromium-complete.htm
                             the rewritten markup as Chromium's "Webpage, complete" save
                             writes it: its "saved from" comment first, the charset
                             declared as UTF-8, the pictures in NAME_files/
    NAME.firefox-complete.htm
                             the rewritten markup as Firefox's "Web Page, complete"
                             writes it: in the page's own charset (Windows-1250), the
                             pictures in NAME_files/
    NAME.utf8-meta.htm       the page converted to UTF-8, declared by <meta charset="utf-8">
    NAME.url-attributes.htm  the pictures named by a full address with a query, the
                             attributes reordered and quoted with ' or not at all, LF
    NAME.beside.htm          the pictures beside the page, "./T3.GIF", unquoted, LF

The "complete" forms are made from Chromium's rewritten markup by the two changes
those saves make to it (the links to the folder of pictures, the charset, the
comment); running a browser's save dialog is not possible without a display.
Chromium is Debian's package `chromium`. The pages are our own, so the fixtures are
too (the project's licence).
"""

import pathlib
import re
import subprocess
import sys
import tempfile

FORMS = ["original", "lf", "cr", "lowercase", "chromium-dom", "chromium-complete",
         "firefox-complete", "utf8-meta", "url-attributes", "beside"]


def dump_dom(page: pathlib.Path) -> str:
    with tempfile.TemporaryDirectory() as profile:
        out = subprocess.run(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu",
             f"--user-data-dir={profile}", "--dump-dom", page.resolve().as_uri()],
            check=True, capture_output=True, timeout=120)
    return out.stdout.decode("utf-8")


def lower_tags(text: str) -> str:
    # Tag and attribute names in lower case; attribute values stay as they are.
    def tag(m):
        inner = m.group(0)
        inner = re.sub(r"^<(/?)([A-Za-z0-9!]+)", lambda t: "<" + t.group(1) + t.group(2).lower(), inner)
        return re.sub(r"(\s)([A-Za-z-]+)=", lambda a: a.group(1) + a.group(2).lower() + "=", inner)
    return re.sub(r"<[^>]*>", tag, text)


def in_folder(text: str, folder: str) -> str:
    return re.sub(r'src="pic/(t\d+\.gif)"', lambda m: f'src="{folder}/{m.group(1)}"', text)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    out = root / "tests/data/pages"
    out.mkdir(parents=True, exist_ok=True)
    for name in ["fordulo1", "fordulo2"]:
        page = root / "app" / f"{name}.htm"
        raw = page.read_bytes()
        text = raw.decode("cp1250")
        dom = dump_dom(page)
        # Where the page would have been saved from: the comment must not name this machine.
        address = f"https://example.hu/verseny/{name}.htm"
        forms = {
            "original": raw,
            "lf": raw.replace(b"\r\n", b"\n"),
            "cr": raw.replace(b"\r\n", b"\r"),
            "lowercase": lower_tags(text).encode("cp1250"),
            "chromium-dom": dom.encode("utf-8"),
            "chromium-complete": (
                f"<!-- saved from url=({len(address):04d}){address} -->\n"
                + in_folder(dom, f"./{name}_files").replace("charset=windows-1250", "charset=UTF-8")
            ).encode("utf-8"),
            "firefox-complete": in_folder(dom, f"{name}_files").encode("cp1250"),
            "utf8-meta": re.sub(r'<META HTTP-EQUIV="Content-Type"[^>]*>', '<meta charset="utf-8">', text)
                         .encode("utf-8"),
            "url-attributes": re.sub(
                r'<IMG SRC="pic/(t\d+\.gif)">',
                lambda m: f"<img alt='' src='https://example.hu/verseny/pic/{m.group(1)}?v=2' width=24>",
                text).replace("\r\n", "\n").encode("cp1250"),
            "beside": re.sub(
                r'<IMG SRC="pic/(t\d+\.gif)">', lambda m: f"<Img Src=./{m.group(1).upper()}>",
                text).replace("\r\n", "\n").encode("cp1250"),
        }
        assert list(forms) == FORMS
        for form, data in forms.items():
            (out / f"{name}.{form}.htm").write_bytes(data)


if __name__ == "__main__":
    main()
