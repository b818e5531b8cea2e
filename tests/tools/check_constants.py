#!/usr/bin/env python3
"""Holds every constant that src/bindings/driver.h and sim/sim_driver.h define
to the number the vendor's Python package, nidaqmx-python, gives it:

    python3 tests/tools/check_constants.py SOURCE_DIR VENDOR_DIR

VENDOR_DIR holds nidaqmx-python/ (ctest passes QATODAQMX_VENDOR_DIR). The
script reads the headers, not a list: each enumerator, const and #define of
either header is a constant to check, so a new one is checked as soon as it
is written. A DAQmx_Val_ value (in sim_driver.h, the names of sim::val
without the prefix) is looked up in the package's constants.py, a status
(DAQmxError..., DAQmxWarning...) in its error_codes.py, an attribute id
(DAQmx_AI_Max ...) among the hex ids of its property modules. A C name maps
to the package's by its words (QuarterBridgeII to QUARTER_BRIDGE_II), or,
where the package names it otherwise, by the table VENDOR_NAMES below. A
constant that maps to nothing, to members of different values, or to another
number fails the check, by its header, line and name; so does a missing
package. Each status of the simulation's list (sim/core/statuses.h) is held
to the vendor's name its line gives for its number, so a status whose number
the vendor names otherwise says so there. Exits 0 when every constant
matches."""
import ast
import os
import re
import sys

# C names whose words the package spells otherwise: the package's
# Class.MEMBER (constants.py) or DAQmxErrors.MEMBER (error_codes.py).
VENDOR_NAMES = {
    "DAQmx_Val_ContSamps": "AcquisitionType.CONTINUOUS",
    "DAQmx_Val_FiniteSamps": "AcquisitionType.FINITE",
    "DAQmx_Val_RisingSlope": "Slope.RISING",
    "DAQmx_Val_FallingSlope": "Slope.FALLING",
    "DAQmx_Val_LowFreq1Ctr": "CounterFrequencyMethod.LOW_FREQUENCY_1_COUNTER",
    "DAQmx_Val_Kelvins": "TemperatureUnits.K",
    "DAQmx_Val_AccelUnit_g": "AccelUnits.G",
    "DAQmx_Val_mVoltsPerG": "AccelSensitivityUnits.MILLIVOLTS_PER_G",
    "DAQmx_Val_mVoltsPerVolt": "BridgeUnits.MILLIVOLTS_PER_VOLT",
    "DAQmx_Val_J_Type_TC": "ThermocoupleType.J",
    "DAQmx_Val_K_Type_TC": "ThermocoupleType.K",
    "DAQmx_Val_N_Type_TC": "ThermocoupleType.N",
    "DAQmx_Val_R_Type_TC": "ThermocoupleType.R",
    "DAQmx_Val_S_Type_TC": "ThermocoupleType.S",
    "DAQmx_Val_T_Type_TC": "ThermocoupleType.T",
    "DAQmx_Val_B_Type_TC": "ThermocoupleType.B",
    "DAQmx_Val_E_Type_TC": "ThermocoupleType.E",
    "DAQmx_Val_ConstVal": "CJCSource.CONSTANT_USER_VALUE",
    "DAQmx_Val_Chan": "CJCSource.SCANNABLE_CHANNEL",
    "DAQmx_Val_2Wire": "ResistanceConfiguration.TWO_WIRE",
    "DAQmx_Val_3Wire": "ResistanceConfiguration.THREE_WIRE",
    "DAQmx_Val_4Wire": "ResistanceConfiguration.FOUR_WIRE",
    "DAQmx_Val_Temp_TC": "UsageTypeAI.TEMPERATURE_THERMOCOUPLE",
    "DAQmx_Val_Temp_RTD": "UsageTypeAI.TEMPERATURE_RTD",
    "DAQmx_Val_Strain_Gage": "UsageTypeAI.STRAIN_STRAIN_GAGE",
    "DAQmx_Val_Accelerometer": "UsageTypeAI.ACCELERATION_ACCELEROMETER_CURRENT_INPUT",
    "DAQmx_Val_AI": "ChannelType.ANALOG_INPUT",
    "DAQmx_Val_AO": "ChannelType.ANALOG_OUTPUT",
    "DAQmx_Val_DI": "ChannelType.DIGITAL_INPUT",
    "DAQmx_Val_DO": "ChannelType.DIGITAL_OUTPUT",
    "DAQmx_Val_CI": "ChannelType.COUNTER_INPUT",
    "DAQmx_Val_CO": "ChannelType.COUNTER_OUTPUT",
    "DAQmx_Val_FirstSample": "ReadRelativeTo.FIRST_SAMPLE",
    "DAQmx_Val_CurrReadPos": "ReadRelativeTo.CURRENT_READ_POSITION",
    "DAQmx_Val_MostRecentSamp": "ReadRelativeTo.MOST_RECENT_SAMPLE",
    "DAQmx_Val_DoNotOverwriteUnreadSamps": "OverwriteMode.DO_NOT_OVERWRITE_UNREAD_SAMPLES",
    "DAQmx_Val_OverwriteUnreadSamps": "OverwriteMode.OVERWRITE_UNREAD_SAMPLES",
    # The driver's header names -200452 by its first words alone.
    "DAQmxErrorAttributeNotSupported": "DAQmxErrors.ATTRIBUTE_NOT_SUPPORTED_IN_TASK_CONTEXT",
}

# The headers, and the prefix of the driver's header their names carry: the
# simulation's sim::val names drop DAQmx_Val_.
HEADERS = [("src/bindings/driver.h", {"": ""}), ("sim/sim_driver.h", {"val": "DAQmx_Val_"})]
# The simulation's statuses, each line with the vendor's name for its number.
STATUSES = "sim/core/statuses.h"

# The package's property modules, which give each attribute's id in hex.
PROPERTY_MODULES = ["task", "system", "scale.py"]


def words(name):
    """A C name's words as the package spells a member: QuarterBridgeII to
    QUARTER_BRIDGE_II, PseudoDiff to PSEUDO_DIFF, Pt3750 to PT_3750, RSE to RSE."""
    spaced = re.sub(r"(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Za-z])(?=[0-9])|(?<=[A-Z])(?=[A-Z][a-z])", "_", name)
    return spaced.upper()


def literal(text):
    """A constant's value from its text: an integer (decimal or hex, with a
    sign) or a floating number; None for anything else."""
    text = text.strip()
    while text.startswith("(") and text.endswith(")"):
        text = text[1:-1].strip()
    text = re.sub(r"(?<=[0-9a-fA-F])[uUlL]+$", "", text)
    if re.fullmatch(r"[-+]?(0[xX][0-9a-fA-F]+|[0-9]+)", text):
        return int(text, 0)
    if re.fullmatch(r"[-+]?([0-9]+\.[0-9]*|\.[0-9]+|[0-9]+)([eE][-+]?[0-9]+)?", text):
        return float(text)
    return None


def without_comments(text):
    """The text with its comments blanked, line breaks kept."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r"//[^\n]*|/\*.*?\*/", blank, text, flags=re.S)


def namespace_at(text, at):
    """The innermost namespace open at an offset ("" outside any)."""
    stack = []
    depth = 0
    for match in re.finditer(r"\bnamespace\s+(\w+)\s*\{|\{|\}", text[:at]):
        if match.group(0) == "}":
            depth -= 1
            while stack and stack[-1][1] > depth:
                stack.pop()
        else:
            depth += 1
            if match.group(1):
                stack.append((match.group(1), depth))
    return stack[-1][0] if stack else ""


def header_constants(path, text):
    """Each constant a header defines: (line, name, value text), in order."""
    code = without_comments(text)
    found = []

    def line_of(at):
        return code.count("\n", 0, at) + 1

    for match in re.finditer(r"\benum\b[^{;]*\{([^}]*)\}", code):
        start = match.start(1)
        for item in re.finditer(r"[^,]+", match.group(1)):
            entry = item.group(0)
            if not entry.strip():
                continue
            at = start + item.start() + len(entry) - len(entry.lstrip())
            parts = entry.split("=", 1)
            name = parts[0].strip()
            found.append((line_of(at), at, name, parts[1].strip() if len(parts) == 2 else None))
    for match in re.finditer(r"\b(?:static\s+)?const(?:expr)?\s+[\w:]+\s+(\w+)\s*=\s*([^;]+);", code):
        found.append((line_of(match.start()), match.start(), match.group(1), match.group(2)))
    for match in re.finditer(r"^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]*([^\n]*)", code, flags=re.M):
        name, value = match.group(1), match.group(2).strip()
        # The include guard and the calling-convention macro hold no number.
        if name.startswith("DAQmx_") or name.startswith("DAQmxError") or name.startswith("DAQmxWarning") or \
                literal(value) is not None:
            found.append((line_of(match.start()), match.start(), name, value))
    return [(line, namespace_at(code, at), name, value) for line, at, name, value in sorted(found)]


class Vendor:
    """What the package gives: enum members, module constants, statuses and
    attribute ids, each by name."""

    def __init__(self, package):
        self.members = {}  # "Class.MEMBER" -> value
        self.by_member = {}  # "MEMBER" -> {"Class.MEMBER": value}
        tree = ast.parse(open(os.path.join(package, "constants.py")).read())
        for node in tree.body:
            if isinstance(node, ast.Assign) and isinstance(node.targets[0], ast.Name):
                self.add("", node.targets[0].id, ast.literal_eval(node.value))
            elif isinstance(node, ast.ClassDef):
                bases = [base.id for base in node.bases if isinstance(base, ast.Name)]
                # Bit sets (Flag, and the _Name classes of a device's
                # capabilities) are no DAQmx_Val_ numbers.
                if node.name.startswith("_") or "Flag" in bases:
                    continue
                for item in node.body:
                    if isinstance(item, ast.Assign) and isinstance(item.targets[0], ast.Name):
                        self.add(node.name, item.targets[0].id, ast.literal_eval(item.value))
        self.statuses = {}
        tree = ast.parse(open(os.path.join(package, "error_codes.py")).read())
        for node in tree.body:
            if isinstance(node, ast.ClassDef):
                for item in node.body:
                    if isinstance(item, ast.Assign) and isinstance(item.targets[0], ast.Name):
                        self.statuses["%s.%s" % (node.name, item.targets[0].id)] = ast.literal_eval(item.value)
        self.attributes = {}  # property name -> {id}
        for module in PROPERTY_MODULES:
            path = os.path.join(package, module)
            files = [path] if path.endswith(".py") else [
                os.path.join(folder, name) for folder, _, names in os.walk(path) for name in names
                if name.endswith(".py")]
            for file in sorted(files):
                prop = None
                for line in open(file):
                    define = re.match(r"\s*def (\w+)\(", line)
                    if define:
                        prop = define.group(1)
                    ids = re.search(r"_attribute\w*\(.*\b(0x[0-9a-fA-F]+)\)", line)
                    if prop and ids:
                        self.attributes.setdefault(prop, set()).add(int(ids.group(1), 16))

    def add(self, cls, member, value):
        qualified = "%s.%s" % (cls, member) if cls else member
        self.members[qualified] = value
        self.by_member.setdefault(member, {})[qualified] = value

    def lookup(self, c_name):
        """(the package's name, its value), or (None, why it cannot map)."""
        if c_name in VENDOR_NAMES:
            name = VENDOR_NAMES[c_name]
            table = self.statuses if name.startswith("DAQmx") else self.members
            if name not in table:
                return None, "the table VENDOR_NAMES maps it to %s, which the package lacks" % name
            return name, table[name]
        status = re.fullmatch(r"DAQmx(Error|Warning)(\w+)", c_name)
        if status:
            name = "DAQmx%ss.%s" % (status.group(1), words(status.group(2)))
            if name in self.statuses:
                return name, self.statuses[name]
            return None, "the package has no status %s" % name
        value = re.fullmatch(r"DAQmx_Val_(\w+)", c_name)
        if value:
            candidates = self.by_member.get(words(value.group(1)), {})
            values = set(candidates.values())
            if len(values) == 1:
                return " = ".join(sorted(candidates)), values.pop()
            if not candidates:
                return None, "constants.py has no member %s: add its name to VENDOR_NAMES" % words(value.group(1))
            return None, "constants.py's %s differ: name one in VENDOR_NAMES" % ", ".join(
                "%s=%s" % item for item in sorted(candidates.items()))
        attribute = re.fullmatch(r"DAQmx_((?:[A-Za-z0-9]+_)?)(\w+)", c_name)
        if attribute:
            names = [words(attribute.group(1) + attribute.group(2)).lower(), words(attribute.group(2)).lower()]
            ids = {}
            for name in names:
                for found in self.attributes.get(name, ()):
                    ids.setdefault(found, name)
            if len(ids) == 1:
                found, name = ids.popitem()
                return "property " + name, found
            if not ids:
                return None, "no property module has a property %s" % " or ".join(names)
            return None, "the properties %s have different ids" % ", ".join(sorted(set(ids.values())))
        return None, "not a name of the driver's header (DAQmx_Val_..., DAQmxError..., DAQmx_...)"


def check_statuses(source, vendor, faults):
    """Each SIM_STATUS(name, number, vendor's name, text) line of the
    simulation's statuses: the vendor's name is the package's for that number
    (DAQmxErrors for an error, DAQmxWarnings for a warning). Returns the
    number of lines checked; none found is a fault."""
    text = without_comments(open(os.path.join(source, STATUSES)).read())
    lines = re.findall(r"^SIM_STATUS\((\w+),\s*(-?\d+),\s*(\w+),", text, re.M)
    for name, number, vendor_name in lines:
        qualified = "%s.%s" % ("DAQmxErrors" if int(number) < 0 else "DAQmxWarnings", vendor_name)
        if qualified not in vendor.statuses:
            faults.append("%s %s: the package has no status %s" % (STATUSES, name, qualified))
        elif vendor.statuses[qualified] != int(number):
            faults.append("%s %s = %s, where the vendor's %s is %s" %
                          (STATUSES, name, number, qualified, vendor.statuses[qualified]))
    if not lines:
        faults.append("%s: no SIM_STATUS line found: the list was not read as the check expects" % STATUSES)
    return len(lines)


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: check_constants.py SOURCE_DIR VENDOR_DIR")
    source, vendor_dir = argv[1], argv[2]
    package = os.path.join(vendor_dir, "nidaqmx-python", "nidaqmx")
    if not os.path.isdir(vendor_dir):
        # A clone of its own, without the vendor's copies beside it: ctest
        # reports the check as skipped (SKIP_RETURN_CODE), not passed.
        print("SKIPPED: no vendor folder at %s: the constants are not checked" % vendor_dir)
        return 77
    if not os.path.isfile(os.path.join(package, "constants.py")):
        print("FAIL: the vendor's package is not at %s (set QATODAQMX_VENDOR_DIR to the folder holding "
              "nidaqmx-python/): the constants cannot be checked" % package)
        return 1
    vendor = Vendor(package)
    faults = []
    checked = 0
    for relative, prefixes in HEADERS:
        text = open(os.path.join(source, relative)).read()
        constants = header_constants(relative, text)
        for line, namespace, name, value_text in constants:
            where = "%s:%d %s" % (relative, line, (namespace + "::" if namespace else "") + name)
            if namespace not in prefixes:
                faults.append("%s: a constant outside the namespaces the check knows (%s)" %
                              (where, ", ".join(n or "global" for n in prefixes)))
                continue
            c_name = prefixes[namespace] + name
            if value_text is None:
                faults.append("%s: no number of its own (write it: NAME = number)" % where)
                continue
            value = literal(value_text)
            if value is None:
                faults.append("%s: the value %r is no number literal" % (where, value_text))
                continue
            vendor_name, vendor_value = vendor.lookup(c_name)
            if vendor_name is None:
                faults.append("%s: cannot be checked: %s" % (where, vendor_value))
            elif value != vendor_value:
                shown = hex(vendor_value) if value_text.lower().startswith("0x") else vendor_value
                faults.append("%s = %s, where the vendor's %s is %s" % (where, value_text, vendor_name, shown))
            checked += 1
        if not constants:
            faults.append("%s: no constant found: the header was not read as the check expects" % relative)
    statuses = check_statuses(source, vendor, faults)
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        return 1
    print("%d constants of %s and %d statuses of %s match the vendor's package" %
          (checked, " and ".join(h for h, _ in HEADERS), statuses, STATUSES))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
