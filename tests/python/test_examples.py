"""The example scripts of tests/python/examples, written as the vendor's
examples are, run unchanged on the built-in rig through the package: each
runs to its end, and prints what the rig gives."""

import contextlib
import io
import os
import runpy
from unittest import mock

from simulation import SimTestCase, sim

import nidaqmx
from nidaqmx.constants import LineGrouping

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "examples")


class Examples(SimTestCase):
    def run_example(self, name):
        """The script's printed lines, run as python runs it."""
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            runpy.run_path(os.path.join(EXAMPLES, name), run_name="__main__")
        return out.getvalue().splitlines()

    def test_do_sw_timed_port(self):
        self.assertEqual(self.run_example("do_sw_timed_port.py"),
                         ["1 Channel 1 Sample Write: ", "1", "1 Channel N Samples Write: ", "3"])
        # The port holds the last sample written; port1, looped to it, shows it.
        with nidaqmx.Task() as task:
            task.di_channels.add_di_chan("Dev1/port1", line_grouping=LineGrouping.CHAN_FOR_ALL_LINES)
            self.assertEqual(task.read(), 0xA5)

    def test_di_sw_timed_port(self):
        with nidaqmx.Task() as task:
            task.do_channels.add_do_chan("Dev1/port0", line_grouping=LineGrouping.CHAN_FOR_ALL_LINES)
            task.write(0x3C)
        self.assertEqual(self.run_example("di_sw_timed_port.py"),
                         ["1 Channel 1 Sample Read: ", "Acquired data: 0x3c", "1 Channel N Samples Read: ",
                          "Acquired data: [0x3c, 0x3c, 0x3c, 0x3c]"])

    def test_ci_freq_on_terminal(self):
        lines = self.run_example("ci_freq_on_terminal.py")
        self.assertEqual(lines[0], "Measuring the frequency at /Dev1/PFI8")
        self.assertEqual(lines[1], "Acquired data: [" + ", ".join(["1000.000000"] * 10) + "]")

    def test_cnt_dig_events_on_terminal(self):
        # The count is of the rising edges of PFI8's 1 kHz between the start
        # and the read, as on a device. On the manual clock, moved on 10 ms as
        # the task starts, that is ten whole periods: ten edges, whatever the
        # wave's phase at the start.
        sim.simctl_manual_clock(1)
        start = nidaqmx.Task.start

        def start_then_10_ms(task):
            start(task)
            sim.simctl_advance_clock(0.010)

        with mock.patch.object(nidaqmx.Task, "start", start_then_10_ms):
            lines = self.run_example("cnt_dig_events_on_terminal.py")
        self.assertEqual(lines, ["Counting RISING edges at /Dev1/PFI8", "Acquired count: 10"])

    def test_co_pulse_train_properties(self):
        self.assertEqual(self.run_example("co_pulse_train_properties.py"),
                         ["Generating 2000 Hz at 0.25 duty cycle on /Dev1/PFI9"])

    def test_ai_start_and_ref_trigger(self):
        # The clock runs from PFI8's rising edge; the reference event is its
        # first falling edge past the 20 pretrigger samples, 20.5 ms on, at
        # sample 21, so the 100 rows begin at sample 1: ai0's sine from its
        # second sample (the first is 0.000767, as test_ai_read_waveform reads).
        self.assertEqual(self.run_example("ai_start_and_ref_trigger.py"),
                         ["Acquired 100 samples: [0.062924, 0.125516, 0.186608, 0.248553, 0.308791, ...]"])

    def test_co_pulse_time(self):
        self.assertEqual(self.run_example("co_pulse_time.py"), ["Generating pulses 0.001 s high and 0.003 s low"])

    def test_ci_pulse_freq(self):
        # ctr0's input is PFI8, the rig's 1 kHz, 50 % square wave.
        self.assertEqual(self.run_example("ci_pulse_freq.py"),
                         ["Frequency: 1000.000000 Hz, duty cycle: 0.500000",
                          "Acquired data: [(1000 Hz, 0.5), (1000 Hz, 0.5), (1000 Hz, 0.5)]"])

    def test_ai_read_waveform(self):
        lines = self.run_example("ai_read_waveform.py")
        self.assertTrue(lines[0].startswith("Acquired 50 samples, 0:00:00.001000 apart, from "), lines[0])
        self.assertEqual(lines[1], "Acquired data: [0.000767, 0.062924, 0.125516, 0.186608, 0.248553, ...]")
