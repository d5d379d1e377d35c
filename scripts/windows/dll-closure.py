#!/usr/bin/env python3
"""Prints the DLLs that the given executables and plugins load, directly or through
one another, among those found in the search folders; the system's own DLLs (found
in none of them) are left out. Exits 1 when one of the given files cannot be read.
Usage: dll-closure.py OBJDUMP SEARCH_DIRS(colon-separated) FILE..."""
import os
import subprocess
import sys

objdump, search, files = sys.argv[1], sys.argv[2].split(":"), sys.argv[3:]


def imports(path):
    out = subprocess.run([objdump, "-p", path], capture_output=True, text=True, check=True).stdout
    return [line.split(":", 1)[1].strip() for line in out.splitlines()
            if line.strip().startswith("DLL Name:")]


def find(name):
    for folder in search:
        for entry in os.listdir(folder) if os.path.isdir(folder) else []:
            if entry.lower() == name.lower():
                return os.path.join(folder, entry)
    return None


seen = {}
todo = list(files)
while todo:
    for name in imports(todo.pop()):
        key = name.lower()
        if key in seen:
            continue
        found = find(name)
        seen[key] = found
        if found:
            todo.append(found)
for key in sorted(k for k, v in seen.items() if v):
    print(os.path.basename(seen[key]))
