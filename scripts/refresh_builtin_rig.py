#!/usr/bin/env python3
"""Copies sim/rig/builtin.json into sim/rig/builtin_rig.cpp, the raw string
the simulation builds its built-in rig from. Run it after an edit of the
JSON file:

    python3 scripts/refresh_builtin_rig.py

The unit test SimulatedRig.BuiltinRigIsItsFile fails until the two agree."""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RIG = os.path.join(ROOT, "sim", "rig", "builtin.json")
COPY = os.path.join(ROOT, "sim", "rig", "builtin_rig.cpp")

with open(RIG, encoding="utf-8") as f:
    rig = f.read()
if ")rig\"" in rig:
    raise SystemExit("builtin.json holds the raw string's end, )rig\": it cannot be copied as it is")
with open(COPY, encoding="utf-8") as f:
    code = f.read()
# The copy is the raw string's text between R"rig( and )rig".
refreshed, count = re.subn(r'R"rig\(.*?\)rig"', lambda _: 'R"rig(' + rig + ')rig"', code, count=1, flags=re.S)
if count != 1:
    raise SystemExit("no R\"rig(...)rig\" string found in " + COPY)
with open(COPY, "w", encoding="utf-8") as f:
    f.write(refreshed)
