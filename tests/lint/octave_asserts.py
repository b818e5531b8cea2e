#!/usr/bin/env python3
"""Finds assert calls in Octave files that take a text as their tolerance.

assert(observed, expected, tol) takes its third argument as a tolerance: a
text there becomes its character codes, 32 or more, so the comparison lets
through what it claims to check. A message belongs in assert(cond, text, ...).
Flags every assert of three or more arguments whose second argument is no
written text and whose third is not plainly a number: a quoted text, a call
that makes one, or a variable holding one are all caught; a tolerance is
written as a number (1e-9, -0.01, eps, 2 * eps) or a name with "tol" in it.
Usage: octave_asserts.py FILE_OR_DIR...; exits 1 with each finding.
"""
import os
import re
import sys

TEXT_MAKERS = ("sprintf", "strjoin", "strcat", "num2str", "mat2str", "int2str", "strrep", "disp", "char", "evalc")


def arguments(text, start):
    """The top-level arguments of the call whose '(' is at text[start], and
    the index after its ')'; None when the call does not close."""
    depth = 0
    args = []
    current = []
    i = start
    previous = ""
    while i < len(text):
        c = text[i]
        if c in "'\"":
            # A quote after a name, a closing bracket, a digit or a
            # transpose is a transpose, not a text.
            if c == "'" and (previous.isalnum() or previous in ")]}_.'"):
                current.append(c)
                previous = c
                i += 1
                continue
            j = i + 1
            while j < len(text):
                if text[j] == c:
                    if j + 1 < len(text) and text[j + 1] == c:
                        j += 2
                        continue
                    break
                if c == '"' and text[j] == "\\":
                    j += 1
                j += 1
            current.append(text[i:j + 1])
            previous = c
            i = j + 1
            continue
        if c in "%#":
            # A comment runs to the end of its line.
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
            continue
        if c == "." and text.startswith("...", i):
            end = text.find("\n", i)
            i = len(text) if end < 0 else end + 1
            continue
        if c in "([{":
            depth += 1
            if depth > 1:
                current.append(c)
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(current).strip())
                return args, i + 1
            current.append(c)
        elif c == "," and depth == 1:
            args.append("".join(current).strip())
            current = []
        else:
            current.append(c)
        if not c.isspace():
            previous = c
        i += 1
    return None, len(text)


def is_text(argument):
    if not argument:
        return False
    if argument[0] in "'\"":
        return True
    if argument.startswith("[") and argument[1:].lstrip()[:1] in ("'", '"'):
        return True
    match = re.match(r"([A-Za-z_]\w*)\s*\(", argument)
    return bool(match and match.group(1) in TEXT_MAKERS)


def is_tolerance(argument):
    """Whether the argument is plainly a number: literals, eps, and names
    with "tol" in them, joined by arithmetic."""
    words = re.findall(r"[A-Za-z_]\w*", argument)
    if any(w != "eps" and "tol" not in w.lower() and w not in ("e", "E") for w in words):
        # Exponents such as 1e-9 leave an "e" behind a digit.
        rest = re.sub(r"(?<=\d)[eE](?=[-+]?\d)", "", argument)
        words = re.findall(r"[A-Za-z_]\w*", rest)
        if any(w != "eps" and "tol" not in w.lower() for w in words):
            return False
    return re.fullmatch(r"[\w.\s+\-*/()]+", argument) is not None


def findings(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    for match in re.finditer(r"(?<![\w.])assert\s*\(", text):
        line = text.count("\n", 0, match.start()) + 1
        # Skip an assert inside a comment.
        start_of_line = text.rfind("\n", 0, match.start()) + 1
        before = text[start_of_line:match.start()]
        if "%" in before or "#" in before:
            continue
        args, _ = arguments(text, match.end() - 1)
        if args is None or len(args) < 3:
            continue
        if not is_text(args[1]) and not is_tolerance(args[2]):
            yield line, "assert(%s, %s, %s...)" % (args[0], args[1], args[2][:40])


def main(paths):
    files = []
    for path in paths:
        if not os.path.exists(path):
            continue
        if os.path.isdir(path):
            for root, _, names in os.walk(path):
                files.extend(os.path.join(root, n) for n in sorted(names) if n.endswith(".m"))
        else:
            files.append(path)
    found = 0
    for path in sorted(files):
        for line, call in findings(path):
            found += 1
            print("%s:%d: the third argument of a two-value assert is its tolerance, and this one is no number: %s"
                  % (path, line, call))
    if found:
        print("%d assert(s) take something other than a number as their tolerance; a message belongs in "
              "assert(condition, message, ...)" % found)
        return 1
    print("octave asserts: %d files, no text given as a tolerance" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
