"""The simulation's attribute table (sim/driver/attributes/, a file per
scope) against the vendor's package: every row's number is one the package reads, with the
same generic function and the same type, under a name that fits the row's.
Both sides are read at test time, so a new row is checked as it is added.
And a value past 32 bits, read back through the package, arrives whole."""

import os
import re
import unittest

import simulation
from simulation import SimTestCase

from nidaqmx.constants import AcquisitionType

TABLE = os.path.join(simulation.ROOT, "sim", "driver", "attributes")
PACKAGE = os.path.join(simulation.PACKAGE, "nidaqmx")

# A row of the table: {Scope::Timing, 0x1310, "DAQmx_SampQuant_SampPerChan", Type::UInt64, ...
ROW = re.compile(r'\{Scope::(\w+),\s*(0x[0-9A-Fa-f]+),\s*"(DAQmx_\w+)",\s*Type::(\w+)')
# A getter of the package: self._interpreter.get_timing_attribute_uint64(self._handle, 0x1310)
GETTER = re.compile(r"\.get_(\w+?)_attribute_(\w+)\((?:[^()]|\([^()]*\))*?(0x[0-9A-Fa-f]+)\)")

# The package's name for each of the table's scopes and types.
SCOPES = {"System": "system_info", "Device": "device", "Task": "task", "Channel": "chan", "Read": "read",
          "Timing": "timing", "Trigger": "trig", "Write": "write", "Buffer": "buffer"}
TYPES = {"Int32": "int32", "UInt32": "uint32", "UInt64": "uint64", "Float64": "double", "Bool32": "bool",
         "Text": "string", "Float64Array": "double_array", "Int32Array": "int32_array"}


def table_rows():
    """The rows of every file of the table's folder."""
    text = ""
    for name in sorted(os.listdir(TABLE)):
        if name.endswith(".cpp"):
            with open(os.path.join(TABLE, name), encoding="utf-8") as source:
                text += source.read()
    return text.count("{Scope::"), ROW.findall(text)


def package_getters():
    """Attribute number -> [(scope, type, where)]: where is the file, class and function, in lower case."""
    getters = {}
    for folder, _, files in os.walk(PACKAGE):
        for name in files:
            if not name.endswith(".py"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as source:
                text = source.read()
            for match in GETTER.finditer(text):
                before = text[:match.start()]
                classes = re.findall(r"^class (\w+)", before, re.M)
                functions = re.findall(r"^\s+def (\w+)", before, re.M)
                where = " ".join([name, classes[-1] if classes else "", functions[-1] if functions else ""]).lower()
                getters.setdefault(int(match.group(3), 16), []).append((match.group(1), match.group(2), where))
    return getters


def words(name):
    """DAQmx_Dev_AI_MaxSingleChanRate -> ['ai', 'max', 'single', 'chan', 'rate'], the scope's word dropped."""
    parts = name.split("_")[1:]
    found = [w.lower() for part in parts for w in re.findall(r"[A-Z]+(?![a-z])|[A-Z][a-z]*|[a-z]+|\d+", part)]
    return found[1:] if len(found) > 1 else found


def fit(name, where):
    """The share of the row name's words whose first three letters the package's names hold."""
    found = words(name)
    return sum(word[:3] in where for word in found) / len(found)


class AttributeTable(unittest.TestCase):
    def test_every_row_is_a_getter_of_the_package_with_its_type(self):
        starts, rows = table_rows()
        self.assertGreater(starts, 0, "no row of the table read: its rows no longer start with {Scope::")
        self.assertEqual(len(rows), starts, "a row of the table that the pattern does not read")
        getters = package_getters()
        for scope, number, name, kind in rows:
            with self.subTest(attribute=name):
                self.assertIn(scope, SCOPES)
                self.assertIn(kind, TYPES)
                found = getters.get(int(number, 16), [])
                self.assertTrue(found, f"{name}: the package reads no attribute {number}")
                kinds = {(s, t) for s, t, _ in found}
                self.assertIn((SCOPES[scope], TYPES[kind]), kinds,
                              f"{name} ({number}) is a {scope} {kind}; the package reads it as {sorted(kinds)}")
                best = max(fit(name, where) for _, _, where in found)
                self.assertGreaterEqual(best, 0.5, f"{name}: the package reads {number} as "
                                        f"{sorted(where for _, _, where in found)}")


class ReadBack(SimTestCase):
    def test_samples_per_channel_past_32_bits_read_back_whole(self):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
        for samples in (2 ** 32 + 3, 2 ** 33, 40):
            task.timing.cfg_samp_clk_timing(1000, sample_mode=AcquisitionType.FINITE, samps_per_chan=samples)
            self.assertEqual(task.timing.samp_quant_samp_per_chan, samples)

    def test_digital_reference_trigger_reads_back(self):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
        task.timing.cfg_samp_clk_timing(1000, sample_mode=AcquisitionType.FINITE, samps_per_chan=100)
        task.triggers.reference_trigger.cfg_dig_edge_ref_trig("/Dev1/PFI8", pretrigger_samples=10)
        self.assertEqual(task.triggers.reference_trigger.dig_edge_src, "/Dev1/PFI8")
        self.assertEqual(task.triggers.reference_trigger.pretrig_samples, 10)
        task.triggers.start_trigger.cfg_dig_edge_start_trig("/Dev1/PFI3")
        self.assertEqual(task.triggers.start_trigger.dig_edge_src, "/Dev1/PFI3")
        self.assertEqual(task.triggers.reference_trigger.dig_edge_src, "/Dev1/PFI8")


if __name__ == "__main__":
    unittest.main()
