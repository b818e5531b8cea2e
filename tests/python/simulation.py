"""The vendor's Python package, nidaqmx-python, on the simulated driver.

Shared by the tests of this folder: where the package is, the simulation's
control functions (the same library the package loaded, found by its
SONAME), a test case that starts each test from the rig's state, and a
record of what the package asked of the driver: every function it looked
up, and every attribute the simulation refused.
"""

import ctypes
import os
import re
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The vendor's package lives beside the clone, in ../shared/vendor; a
# user's own clone has none, and the tests are then skipped.
VENDOR = os.environ.get("QATODAQMX_VENDOR_DIR", os.path.join(os.path.dirname(ROOT), "shared", "vendor"))
PACKAGE = os.path.join(VENDOR, "nidaqmx-python")
RIGS = os.path.join(ROOT, "sim", "rig")

if not os.path.isdir(PACKAGE):
    raise unittest.SkipTest(f"the vendor's Python package is absent: no folder {PACKAGE}")
if PACKAGE not in sys.path:
    sys.path.insert(0, PACKAGE)

import nidaqmx  # noqa: E402
import nidaqmx._lib  # noqa: E402
import nidaqmx._library_interpreter  # noqa: E402

# The simulation's own control interface, from the library the package loads.
# Loading it by its SONAME gives the same copy as the package's, whose state
# it then controls.
_soname = os.environ.get("QATODAQMX_SIM_SONAME", "libdaqmx_sim.so")
sim = ctypes.CDLL(_soname)
sim.simctl_reset.restype = None
sim.simctl_inject.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.c_int32, ctypes.c_int32]
sim.simctl_inject.restype = None
sim.simctl_log_count.restype = ctypes.c_int32
sim.simctl_log_entry.argtypes = [ctypes.c_int32, ctypes.c_char_p, ctypes.c_uint32]
sim.simctl_log_clear.restype = None
sim.simctl_use_rig.argtypes = [ctypes.c_char_p]
sim.simctl_use_rig.restype = ctypes.c_int32
sim.simctl_set_realtime.argtypes = [ctypes.c_int32]
sim.simctl_set_realtime.restype = None
sim.simctl_manual_clock.argtypes = [ctypes.c_int32]
sim.simctl_manual_clock.restype = None
sim.simctl_advance_clock.argtypes = [ctypes.c_double]
sim.simctl_advance_clock.restype = None
sim.simctl_last_wait.restype = ctypes.c_double
sim.simctl_set_reservation.argtypes = [ctypes.c_char_p, ctypes.c_int32]
sim.simctl_set_reservation.restype = None
sim.simctl_get_reservation.argtypes = [ctypes.c_char_p]
sim.simctl_get_reservation.restype = ctypes.c_int32
sim.simctl_fire.argtypes = [ctypes.c_char_p]
sim.simctl_fire.restype = ctypes.c_int32
sim.DAQmxReadCounterF64.argtypes = [ctypes.c_void_p, ctypes.c_int32, ctypes.c_double, ctypes.POINTER(ctypes.c_double),
                                    ctypes.c_uint32, ctypes.POINTER(ctypes.c_int32), ctypes.c_void_p]
sim.DAQmxReadCounterF64.restype = ctypes.c_int32

FAULT_INSTEAD = 0
RESERVED_NONE, RESERVED_THIS_HOST, RESERVED_OTHER_HOST = 0, 1, 2
NOT_SUPPORTED = -200452


class SimTimingState(ctypes.Structure):
    _fields_ = [
        ("timed", ctypes.c_int32),
        ("rate", ctypes.c_double),
        ("active_edge", ctypes.c_int32),
        ("sample_mode", ctypes.c_int32),
        ("samples_per_channel", ctypes.c_uint64),
        ("clock_source", ctypes.c_char * 256),
        ("samples_held", ctypes.c_uint64),
    ]


sim.simctl_timing_state.argtypes = [ctypes.c_uint64, ctypes.POINTER(SimTimingState)]
sim.simctl_timing_state.restype = ctypes.c_int32


def log():
    """The simulation's call log, oldest call first."""
    entries = []
    text = ctypes.create_string_buffer(4096)
    for index in range(sim.simctl_log_count()):
        sim.simctl_log_entry(index, text, len(text))
        entries.append(text.value.decode())
    return entries


def timing_state(task):
    state = SimTimingState()
    if sim.simctl_timing_state(task._handle.value, ctypes.byref(state)) != 0:
        raise LookupError("no such task")
    return state


# ---- What the package asked for -------------------------------------------
LOOKED_UP = set()
REFUSED = {}  # (function, attribute) -> the tests that met the refusal
_current_test = ["(no test)"]

_lookup = nidaqmx._lib.DaqFunctionImporter.__getattr__


def _recording_lookup(self, function):
    LOOKED_UP.add(function)
    return _lookup(self, function)


nidaqmx._lib.DaqFunctionImporter.__getattr__ = _recording_lookup

_check = nidaqmx._library_interpreter.LibraryInterpreter.check_for_error
# Where the attribute stands in the log entry of each generic function:
# after the task handle, the device name, or the task and channel names.
_ATTRIBUTE_CALL = re.compile(
    r'^(DAQmxGetSystemInfoAttribute)\(()(0x[0-9A-F]+)'
    r'|^(DAQmxGetDeviceAttribute)\((".*?"|NULL), (0x[0-9A-F]+)'
    r'|^(DAQmxGetChanAttribute)\(\w+, (".*"|NULL), (0x[0-9A-F]+)'
    r'|^(DAQmx\w+Attribute)\((\w+), (0x[0-9A-F]+)')


def _refused_attribute(entry):
    match = _ATTRIBUTE_CALL.match(entry)
    if not match:
        return None
    groups = [g for g in match.groups() if g is not None]
    return groups[0], groups[-1]


def _recording_check(self, error_code, *args, **kwargs):
    # The call that returned the status is the latest one in the log.
    if error_code == NOT_SUPPORTED and sim.simctl_log_count() > 0:
        refused = _refused_attribute(log()[-1])
        if refused:
            REFUSED.setdefault(refused, set()).add(_current_test[0])
    return _check(self, error_code, *args, **kwargs)


nidaqmx._library_interpreter.LibraryInterpreter.check_for_error = _recording_check


def report(stream=sys.stdout):
    """Prints what the package asked of the driver in the tests run."""
    print(f"nidaqmx-python looked up {len(LOOKED_UP)} driver functions:", file=stream)
    for function in sorted(LOOKED_UP):
        print(f"  {function}", file=stream)
    print(f"attributes the simulation refused ({len(REFUSED)}):", file=stream)
    for (function, attribute), tests in sorted(REFUSED.items()):
        print(f"  {function} {attribute}  in {', '.join(sorted(tests))}", file=stream)


# The pacing the suite was run with (ctest runs it unpaced): each test
# starts from it, whatever an earlier test set.
_SUITE_REALTIME = os.environ.get("QATODAQMX_SIM_REALTIME")


def _restore_realtime():
    if _SUITE_REALTIME is None:
        os.environ.pop("QATODAQMX_SIM_REALTIME", None)
    else:
        os.environ["QATODAQMX_SIM_REALTIME"] = _SUITE_REALTIME


class SimTestCase(unittest.TestCase):
    """Each test starts from the built-in rig: no tasks, no faults, pacing as the suite was run."""

    def setUp(self):
        _current_test[0] = self.id().split(".", 1)[-1]
        _restore_realtime()
        os.environ.pop("QATODAQMX_SIM_RIG", None)
        sim.simctl_reset()
        self.tasks = []

    def tearDown(self):
        for task in self.tasks:
            if task._handle is not None:
                try:
                    task.close()
                except nidaqmx.DaqError:
                    pass  # a test that reset the simulation took the task with it
        _restore_realtime()
        sim.simctl_use_rig(None)
        sim.simctl_reset()

    def task(self, name=""):
        """A task of the package, closed at the end of the test."""
        task = nidaqmx.Task(name)
        self.tasks.append(task)
        return task

    def assertDaqError(self, code, call, *args, **kwargs):
        """The call raises the package's DaqError with the driver's code; the error, for more checks."""
        with self.assertRaises(nidaqmx.DaqError) as caught:
            call(*args, **kwargs)
        self.assertEqual(caught.exception.error_code, code, str(caught.exception))
        return caught.exception
