#!/usr/bin/env python3
"""Finds links of the project's pages that lead nowhere.

Every link [text](target) of the given Markdown files that is not a web
address must name a file or folder that exists, relative to the page, and
a "#anchor" after it (or alone, for the page itself) must be the anchor of
one of that page's headings, made as GitHub makes them: lower case, every
character but letters, digits, spaces, '-' and '_' dropped, spaces as '-',
and "-1", "-2", ... after a heading that repeats. Links inside code blocks
and code spans are no links. Also checks the targets that the given .m
files' comments name as "README.md#anchor" or "docs/PAGE.md#anchor".
Usage: markdown_links.py ROOT FILE_OR_DIR...; paths relative to ROOT are
shown; exits 1 with each finding.
"""
import os
import re
import sys

LINK = re.compile(r"(?<!!)\[(?:[^\[\]]|\[[^\]]*\])*\]\(([^()\s]+)(?:\s+\"[^\"]*\")?\)")
IMAGE = re.compile(r"!\[[^\]]*\]\(([^()\s]+)\)")
PAGE_IN_COMMENT = re.compile(r"\b((?:docs/)?[\w.-]+\.md)(#[\w-]+)?")


def slug(heading):
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def prose_lines(path):
    """The lines of a Markdown file outside fenced code blocks, each with
    its number, its code spans blanked."""
    fenced = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if re.match(r"^\s*```", line):
                fenced = not fenced
                continue
            if not fenced:
                yield number, re.sub(r"`[^`]*`", lambda m: " " * len(m.group(0)), line)


def anchors(path, cache={}):
    if path not in cache:
        found = set()
        seen = {}
        fenced = False
        with open(path, encoding="utf-8") as f:
            for line in f:
                if re.match(r"^\s*```", line):
                    fenced = not fenced
                    continue
                heading = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
                if heading and not fenced:
                    base = slug(heading.group(1))
                    count = seen.get(base, 0)
                    seen[base] = count + 1
                    found.add(base if count == 0 else f"{base}-{count}")
        cache[path] = found
    return cache[path]


def check_target(root, page, target, where, findings):
    if re.match(r"^[a-z]+:", target):
        return
    file_part, _, anchor = target.partition("#")
    destination = os.path.normpath(os.path.join(os.path.dirname(page), file_part)) if file_part else page
    shown = os.path.relpath(destination, root)
    if not os.path.exists(destination):
        findings.append(f"{where}: {target}: no file {shown}")
        return
    if anchor and (not destination.endswith(".md") or anchor not in anchors(destination)):
        findings.append(f"{where}: {target}: {shown} has no heading with anchor #{anchor}")


def files_of(arguments):
    for argument in arguments:
        if os.path.isdir(argument):
            for folder, _, names in os.walk(argument):
                for name in sorted(names):
                    if name.endswith((".md", ".m")):
                        yield os.path.join(folder, name)
        else:
            yield argument


def main(root, arguments):
    root = os.path.abspath(root)
    findings = []
    checked = 0
    for path in files_of(arguments):
        path = os.path.abspath(path)
        shown = os.path.relpath(path, root)
        if path.endswith(".md"):
            for number, line in prose_lines(path):
                for match in list(LINK.finditer(line)) + list(IMAGE.finditer(line)):
                    checked += 1
                    check_target(root, path, match.group(1), f"{shown}:{number}", findings)
        else:
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    comment = line.find("%")
                    if comment < 0:
                        continue
                    for match in PAGE_IN_COMMENT.finditer(line[comment:]):
                        checked += 1
                        target = match.group(1) + (match.group(2) or "")
                        check_target(root, os.path.join(root, "README.md"), target, f"{shown}:{number}", findings)
    for finding in findings:
        print(finding)
    print(f"markdown links: {checked} checked, {len(findings)} leading nowhere")
    return 1 if findings else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
