#!/usr/bin/env python3
"""Holds each list the build derives from one of the project's two lists to
that list, entry for entry: a derived list that drops, adds, repeats or
reorders an entry fails, naming it.

    check_derived_lists.py driver_functions SOURCE_DIR GENERATED_HEADER
        generated/driver_functions.h (cmake/driver_functions.cmake) against
        the lines of cmake/windows/nicaiu.def after EXPORTS.
    check_derived_lists.py command_names SOURCE_DIR COMMAND_NAMES
        the rows the command_names tool prints (for the Octave tests and the
        fuzz corpus) against the rows of the command table in
        src/gateway/gateway.cpp: name, outputs, arguments, optional ones.
    check_derived_lists.py corpus_rows SOURCE_DIR COMMAND_NAMES
        the rows tests/fuzz/make_corpus.py reads from that tool, against the
        command table.
    check_derived_lists.py fuzz_target SOURCE_DIR FUZZ_TARGET_ROWS
        the fuzz target's own code (fuzz_target_rows: fuzz_mexfunction.cpp
        without libFuzzer): each table row's op byte, as make_corpus.py
        writes it, calls that row's command; and the dictionary the target
        writes for scripts/fuzz.sh holds the table's commands and the
        functions sim/sim_driver.h declares, each once.

The references are read from the sources' text, by patterns that fail on a
line they do not take, so that the check itself cannot drop an entry."""
import importlib.util
import os
import re
import subprocess
import sys
import tempfile


class Fault(Exception):
    pass


def read(path):
    with open(path) as f:
        return f.read()


def definition_entries(source):
    """nicaiu.def's entries: (name, bytes) of each line after EXPORTS."""
    entries = []
    exports = False
    for number, line in enumerate(read(os.path.join(source, "cmake/windows/nicaiu.def")).splitlines(), 1):
        line = line.split(";", 1)[0].strip()
        if not line:
            continue
        if not exports:
            exports = line == "EXPORTS"
            continue
        match = re.fullmatch(r"(\w+)@([0-9]+)", line)
        if not match:
            raise Fault("cmake/windows/nicaiu.def:%d: %r is no Name@bytes line" % (number, line))
        entries.append((match.group(1), int(match.group(2))))
    if not entries:
        raise Fault("cmake/windows/nicaiu.def: no line after EXPORTS")
    return entries


def table_rows(source):
    """The command table's rows in src/gateway/gateway.cpp: (name, outputs,
    arguments, optional), up to the row of the null handler."""
    text = read(os.path.join(source, "src/gateway/gateway.cpp"))
    match = re.search(r"CommandEntry CommandTable\[\] = \{\n(.*?)\n\};", text, flags=re.S)
    if not match:
        raise Fault("src/gateway/gateway.cpp: no CommandTable found")
    rows = []
    ended = False
    for line in match.group(1).splitlines():
        code = line.split("//", 1)[0].strip()
        if not code:
            continue
        row = re.fullmatch(r'\{"(\w*)", (\w+), ([0-9]+), ([0-9]+), ([0-9]+)\},', code)
        if not row or ended:
            raise Fault("src/gateway/gateway.cpp: the table line %r is no row the check reads" % code)
        if row.group(2) == "nullptr":
            ended = True
            continue
        rows.append((row.group(1), int(row.group(3)), int(row.group(4)), int(row.group(5))))
    if not ended or not rows:
        raise Fault("src/gateway/gateway.cpp: the table has no end row")
    return rows


def compare(what, reference, derived, show=str):
    """The faults between two lists, entry for entry."""
    faults = []
    for i in range(max(len(reference), len(derived))):
        want = reference[i] if i < len(reference) else None
        got = derived[i] if i < len(derived) else None
        if want != got:
            faults.append("%s, entry %d: %s where %s" % (what, i + 1, "nothing" if got is None else show(got),
                                                        "nothing is expected" if want is None else
                                                        "the reference has " + show(want)))
            if want not in derived or got not in reference:
                # The first place they part says which entry is lost or
                # added; the rest follow from it.
                break
    missing = [entry for entry in dict.fromkeys(reference) if entry not in derived]
    extra = [entry for entry in dict.fromkeys(derived) if entry not in reference]
    faults += ["%s: lacks %s" % (what, show(entry)) for entry in missing]
    faults += ["%s: has %s, which the reference lacks" % (what, show(entry)) for entry in extra]
    return faults


def row_text(row):
    return "%s %d %d %d" % row


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise Fault("%s failed (%d): %s" % (" ".join(command), result.returncode, result.stderr.strip()))
    return result


def check_driver_functions(source, header):
    derived = []
    for number, line in enumerate(read(header).splitlines(), 1):
        if not line.strip() or line.startswith("//"):
            continue
        match = re.fullmatch(r"QATODAQMX_DRIVER_FUNCTION\((\w+), ([0-9]+)\)", line)
        if not match:
            raise Fault("%s:%d: %r is no QATODAQMX_DRIVER_FUNCTION line" % (header, number, line))
        derived.append((match.group(1), int(match.group(2))))
    reference = definition_entries(source)
    return compare("generated/driver_functions.h against nicaiu.def", reference, derived,
                   lambda e: "%s@%d" % e), len(reference)


def check_command_names(source, tool):
    derived = []
    for line in run([tool]).stdout.splitlines():
        parts = line.split()
        if len(parts) != 4 or not all(p.isdigit() for p in parts[1:]):
            raise Fault("command_names printed %r, which is no row" % line)
        derived.append((parts[0], int(parts[1]), int(parts[2]), int(parts[3])))
    reference = table_rows(source)
    return compare("command_names against the command table", reference, derived, row_text), len(reference)


def make_corpus(source):
    spec = importlib.util.spec_from_file_location("make_corpus", os.path.join(source, "tests/fuzz/make_corpus.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def check_corpus_rows(source, tool):
    rows = make_corpus(source).table(tool)
    derived = [(name, nlhs, nrhs, optional) for name, (row, nlhs, nrhs, optional) in
               sorted(rows.items(), key=lambda item: item[1][0])]
    reference = table_rows(source)
    faults = compare("make_corpus.py's rows against the command table", reference, derived, row_text)
    # The op bytes come from the row numbers: each must be the table's.
    faults += ["make_corpus.py: %s is at row %d, the table's row %d" % (name, row, i) for i, (name, (row, _, _, _))
               in enumerate(sorted(rows.items(), key=lambda item: item[1][0])) if row != i][:1]
    return faults, len(reference)


def declared_functions(source):
    text = read(os.path.join(source, "sim/sim_driver.h"))
    text = re.sub(r"//[^\n]*", "", text)
    return sorted(re.findall(r"\bint32\s+(?:DAQMX_SIM_CALL\s+)?(DAQmx\w+)\s*\(", text))


def check_fuzz_target(source, tool):
    reference = table_rows(source)
    corpus = make_corpus(source)
    corpus.COMMANDS.update({name: (i, nlhs, nrhs, optional) for i, (name, nlhs, nrhs, optional) in
                            enumerate(reference)})
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        # Each row's call, alone, as the seeds write it; the target names the
        # command it calls in its trace.
        inputs = []
        for i, (name, _, _, _) in enumerate(reference):
            for optional in (False, True):
                path = os.path.join(scratch, "row%02d%s" % (i, "o" if optional else ""))
                with open(path, "wb") as f:
                    f.write(bytes([corpus.op(name, optional), 0, 0]))
                inputs.append((path, name))
        environment = dict(os.environ, QATODAQMX_FUZZ_TRACE="1", TMPDIR=scratch)
        result = run([tool] + [path for path, _ in inputs], env=environment)
        called = re.findall(r"^(\w+): ", result.stderr, flags=re.M)
        faults += compare("the fuzz target's calls of each row's op byte", [name for _, name in inputs], called)

        dictionary = os.path.join(scratch, "commands.dict")
        run([tool], env=dict(os.environ, QATODAQMX_FUZZ_COMMANDS=dictionary, TMPDIR=scratch))
        words = []
        for line in read(dictionary).splitlines():
            if line.startswith("#") or not line.strip():
                continue
            word = re.fullmatch(r'"(\w+)"', line)
            if not word:
                faults.append("the fuzz dictionary: %r is no dictionary entry" % line)
                continue
            words.append(word.group(1))
        commands = [w for w in words if not w.startswith("DAQmx")]
        functions = sorted(w for w in words if w.startswith("DAQmx"))
        faults += compare("the fuzz dictionary's commands against the command table", [r[0] for r in reference],
                          commands)
        faults += compare("the fuzz dictionary's driver functions against sim/sim_driver.h",
                          declared_functions(source), functions)
    for number, line in enumerate(read(os.path.join(source, "tests/fuzz/qatodaqmx.dict")).splitlines(), 1):
        if line.strip() and not line.startswith("#") and not re.fullmatch(r'"[^"\\]*"', line):
            faults.append("tests/fuzz/qatodaqmx.dict:%d: %r is no dictionary entry" % (number, line))
    return faults, len(reference)


CHECKS = {
    "driver_functions": check_driver_functions,
    "command_names": check_command_names,
    "corpus_rows": check_corpus_rows,
    "fuzz_target": check_fuzz_target,
}


def main(argv):
    if len(argv) != 4 or argv[1] not in CHECKS:
        sys.exit("usage: check_derived_lists.py {%s} SOURCE_DIR PATH" % ",".join(CHECKS))
    try:
        faults, entries = CHECKS[argv[1]](argv[2], argv[3])
    except Fault as fault:
        faults, entries = [str(fault)], 0
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        return 1
    print("%s: all %d entries, in order" % (argv[1], entries))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
