#!/usr/bin/env python3
"""The include check on two small trees: one that breaks each rule once, and
one that keeps them all (a lower layer including a higher layer's leaf header,
a higher layer including a lower one)."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "check-includes")
FIXTURES = os.path.join(HERE, "..", "fixtures", "check-includes")


def run(tree):
    done = subprocess.run([sys.executable, SCRIPT, os.path.join(FIXTURES, tree)], capture_output=True, text=True)
    return done.returncode, sorted(done.stdout.splitlines())


def main():
    failures = []

    code, lines = run("bad")
    expected = sorted([
        'account/BadLeaf.h:3: error: leaf header includes "data/tables/Row.h", '
        "but a leaf header includes only core/ and the standard library",
        'core/Loop2.h:3: error: include "core/Loop1.h" closes a circle: '
        "core/Loop1.h -> core/Loop2.h -> core/Loop1.h",
        'data/tables/Row.h:3: error: include "account/Account.h" points up from the tables layer to the account layer',
        "protocol/Stray.cpp:1: error: the file lies in no layer's folder",
        'engine/Scene.h:3: error: include "data/tables/Row.h" leaves what engine/ may include: core/, engine/',
    ])
    if code != 1:
        failures.append(f"bad tree: exit code {code}, expected 1")
    if lines != expected:
        failures.append("bad tree: got\n  " + "\n  ".join(lines) + "\nexpected\n  " + "\n  ".join(expected))

    code, lines = run("good")
    if code != 0 or lines:
        failures.append(f"good tree: exit code {code}, output:\n  " + "\n  ".join(lines))

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
