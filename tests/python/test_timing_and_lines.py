"""Waiting, reads of what is there, the rounded rate, device capabilities,
start and reference triggers, digital lines and counters, through the
package as tests/octave shows them through the extension."""

import ctypes
import math
import unittest

import numpy

import simulation
from simulation import SimTestCase, sim

import nidaqmx
import nidaqmx.system
from nidaqmx.constants import AcquisitionType, ChannelType, Edge, LineGrouping, ProductCategory, Slope
from nidaqmx.constants import SampleTimingType, TriggerType, UsageTypeCI, UsageTypeCO, READ_ALL_AVAILABLE
from nidaqmx.stream_readers import AnalogMultiChannelReader, DigitalMultiChannelReader

WAIT_NOT_DONE = -200560


def sine(channel, samples):
    """Dev1/ai<channel>'s clean sine at the given samples, at 1000 S/s."""
    return numpy.sin(2 * math.pi * 10 * (channel + 1) * numpy.asarray(samples) / 1000.0)


def first_crossing(channel, level, slope, start):
    """The first sample from start on at or past the level, crossed with the slope (+1 or -1)."""
    s = max(start, 1)
    while not (slope * sine(channel, s - 1) < slope * level <= slope * sine(channel, s)):
        s += 1
    return s


class Waiting(SimTestCase):
    def input_task(self, mode, samples, rate=1000.0):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0:1")
        task.timing.cfg_samp_clk_timing(rate, sample_mode=mode, samps_per_chan=samples)
        return task

    def test_wait_and_done_without_pacing(self):
        finite = self.input_task(AcquisitionType.FINITE, 100)
        self.assertTrue(finite.is_task_done())
        finite.start()
        finite.wait_until_done(timeout=10)
        self.assertTrue(finite.is_task_done())
        self.assertIn("DAQmxWaitUntilTaskDone(", "\n".join(simulation.log()))
        finite.close()
        continuous = self.input_task(AcquisitionType.CONTINUOUS, 100)
        continuous.start()
        self.assertFalse(continuous.is_task_done())
        for timeout in (-1, 5, 0):
            self.assertDaqError(WAIT_NOT_DONE, continuous.wait_until_done, timeout=timeout)

    def test_wait_with_pacing_takes_the_tasks_time(self):
        sim.simctl_set_realtime(1)
        sim.simctl_manual_clock(1)
        task = self.input_task(AcquisitionType.FINITE, 250)
        task.start()
        self.assertFalse(task.is_task_done())
        self.assertDaqError(WAIT_NOT_DONE, task.wait_until_done, timeout=0.1)
        self.assertAlmostEqual(sim.simctl_last_wait(), 0.1, delta=1e-9)
        task.wait_until_done(timeout=1)
        self.assertAlmostEqual(sim.simctl_last_wait(), 0.15, delta=1e-9)
        self.assertTrue(task.is_task_done())
        data = task.read(number_of_samples_per_channel=250, timeout=0)
        self.assertTrue(numpy.allclose(data[0], sine(0, range(250)), atol=1e-3))

    def test_available_samples_and_a_read_of_all_of_them(self):
        # With pacing, what the clock has made: a stream reader's read of
        # everything available takes exactly that, and then nothing.
        sim.simctl_set_realtime(1)
        sim.simctl_manual_clock(1)
        task = self.input_task(AcquisitionType.CONTINUOUS, 1000)
        self.assertEqual(task.in_stream.avail_samp_per_chan, 0)
        task.start()
        sim.simctl_advance_clock(0.0305)
        self.assertEqual(task.in_stream.avail_samp_per_chan, 30)
        reader = AnalogMultiChannelReader(task.in_stream)
        block = numpy.zeros((2, 30))
        self.assertEqual(reader.read_many_sample(block, number_of_samples_per_channel=READ_ALL_AVAILABLE), 30)
        self.assertTrue(numpy.allclose(block[1], sine(1, range(30)), atol=1e-3))
        self.assertEqual(task.in_stream.avail_samp_per_chan, 0)
        self.assertEqual(task.in_stream.total_samp_per_chan_acquired, 30)
        sim.simctl_advance_clock(0.010)
        self.assertEqual(len(task.read(number_of_samples_per_channel=READ_ALL_AVAILABLE)[0]), 10)
        # A read past what is there times out, having waited its timeout.
        self.assertDaqError(-200284, task.read, number_of_samples_per_channel=100, timeout=0.02)
        self.assertAlmostEqual(sim.simctl_last_wait(), 0.02, delta=1e-9)
        task.stop()

    def test_rate_the_device_runs_at(self):
        # The timebase of 100 MHz divided by a whole divisor.
        for asked, divisor in ((1234.5678, 81000), (1000.0, 100000), (3e5 + 1, 333)):
            with self.subTest(rate=asked):
                task = self.task()
                task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
                task.timing.cfg_samp_clk_timing(asked, samps_per_chan=10)
                self.assertEqual(task.timing.samp_clk_rate, 100e6 / divisor)
                self.assertEqual(task.timing.samp_clk_src, "OnboardClock")
                task.close()


class Capabilities(SimTestCase):
    def test_builtin_multifunction_device(self):
        device = nidaqmx.system.Device("Dev1")

        def numbered(prefix, count):
            return [f"{prefix}{k}" for k in range(count)]

        lines = sum((numbered(f"Dev1/port{p}/line", 8) for p in range(3)), [])
        self.assertEqual(device.ai_physical_chans.channel_names, numbered("Dev1/ai", 8))
        self.assertEqual(device.ao_physical_chans.channel_names, numbered("Dev1/ao", 2))
        self.assertEqual(device.di_lines.channel_names, lines)
        self.assertEqual(device.do_lines.channel_names, lines)
        self.assertEqual(device.ci_physical_chans.channel_names, numbered("Dev1/ctr", 4))
        self.assertEqual(device.co_physical_chans.channel_names, numbered("Dev1/ctr", 4))
        self.assertEqual(device.ai_voltage_rngs, [-10, 10, -5, 5, -2, 2, -1, 1, -0.5, 0.5, -0.2, 0.2, -0.1, 0.1])
        self.assertEqual(device.ao_voltage_rngs, [-10, 10, -5, 5])
        self.assertEqual((device.ai_max_single_chan_rate, device.ai_max_multi_chan_rate, device.ai_min_rate,
                          device.ao_max_rate), (1e6, 1e6, 100e6 / 2 ** 32, 1e6))
        self.assertIs(device.is_simulated, True)
        self.assertEqual(device.product_category, ProductCategory.X_SERIES_DAQ)
        # The range list, as the package asks for it: its size, then its elements.
        calls = [e for e in simulation.log() if e.startswith("DAQmxGetDeviceAttribute(\"Dev1\", 0x299B")]
        self.assertEqual(len(calls), 2)
        self.assertTrue(calls[0].endswith(", 0)") and calls[1].endswith(", 4)"), calls)

    def test_what_a_chassis_lacks_is_refused(self):
        chassis = nidaqmx.system.Device("SimChassis1")
        self.assertEqual(chassis.ai_physical_chans.channel_names, [])
        self.assertEqual(chassis.ai_voltage_rngs, [])
        self.assertDaqError(-200452, lambda: chassis.ai_max_single_chan_rate)
        self.assertDaqError(-200452, lambda: chassis.ao_max_rate)
        self.assertIs(chassis.is_simulated, True)


class Triggers(SimTestCase):
    def input_task(self, channels, samples):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan(channels)
        task.timing.cfg_samp_clk_timing(1000, samps_per_chan=samples)
        return task

    def test_analog_start_trigger_starts_at_the_crossing(self):
        for slope, sign, level in ((Slope.RISING, 1, 0.5), (Slope.FALLING, -1, -0.9)):
            with self.subTest(slope=slope, level=level):
                task = self.input_task("Dev1/ai0:1", 200)
                start = task.triggers.start_trigger
                start.cfg_anlg_edge_start_trig("Dev1/ai0", trigger_slope=slope, trigger_level=level)
                self.assertEqual(start.trig_type, TriggerType.ANALOG_EDGE)
                self.assertEqual((start.anlg_edge_src, start.anlg_edge_slope, start.anlg_edge_lvl),
                                 ("Dev1/ai0", slope, level))
                task.start()
                data = task.read(number_of_samples_per_channel=200)
                k = first_crossing(0, level, sign, 1)
                self.assertGreaterEqual(sign * data[0][0], sign * level)
                self.assertTrue(numpy.allclose(data[0], sine(0, range(k, k + 200)), atol=1e-3))
                self.assertTrue(numpy.allclose(data[1], sine(1, range(k, k + 200)), atol=1e-3))
                task.close()

    def test_reference_trigger_puts_the_crossing_at_its_pretrigger_row(self):
        for pretrigger in (0, 100, 999):
            with self.subTest(pretrigger=pretrigger):
                task = self.input_task("Dev1/ai0", 1000)
                reference = task.triggers.reference_trigger
                reference.cfg_anlg_edge_ref_trig("Dev1/ai0", pretrigger, trigger_level=0.5)
                self.assertEqual(reference.trig_type, TriggerType.ANALOG_EDGE)
                self.assertEqual(reference.pretrig_samples, pretrigger)
                task.start()
                data = numpy.asarray(task.read(number_of_samples_per_channel=1000))
                event = first_crossing(0, 0.5, 1, pretrigger)
                self.assertGreaterEqual(data[pretrigger], 0.5)
                if pretrigger > 0:
                    self.assertLess(data[pretrigger - 1], 0.5)
                self.assertTrue(numpy.allclose(data, sine(0, range(event - pretrigger, event - pretrigger + 1000)),
                                               atol=1e-3))
                task.close()

    def test_digital_start_trigger_waits_for_its_edge(self):
        task = self.input_task("Dev1/ai0", 10)
        start = task.triggers.start_trigger
        start.cfg_dig_edge_start_trig("/Dev1/PFI1", trigger_edge=Edge.FALLING)
        self.assertEqual((start.trig_type, start.dig_edge_src, start.dig_edge_edge),
                         (TriggerType.DIGITAL_EDGE, "/Dev1/PFI1", Edge.FALLING))
        task.start()
        self.assertEqual(task.in_stream.avail_samp_per_chan, 0)
        # Without pacing a read of samples that have not come fails at once, with the driver's status.
        error = self.assertDaqError(-200284, task.read, number_of_samples_per_channel=1)
        self.assertIn("start trigger", str(error))
        self.assertEqual(sim.simctl_fire(b"/Dev1/PFI1"), 0)
        self.assertTrue(numpy.allclose(task.read(number_of_samples_per_channel=10), sine(0, range(10)), atol=1e-3))
        task.close()
        # None again: the task starts with its own start.
        task = self.input_task("Dev1/ai0", 10)
        task.triggers.start_trigger.cfg_dig_edge_start_trig("/Dev1/PFI1")
        task.triggers.start_trigger.disable_start_trig()
        self.assertEqual(task.triggers.start_trigger.trig_type, TriggerType.NONE)
        self.assertEqual(len(task.read(number_of_samples_per_channel=10)), 10)


class DigitalLines(SimTestCase):
    def lines_task(self, kind, lines):
        task = self.task()
        add = task.do_channels.add_do_chan if kind == "out" else task.di_channels.add_di_chan
        add(lines, line_grouping=LineGrouping.CHAN_PER_LINE)
        return task

    def test_port0_loops_to_port1(self):
        out = self.lines_task("out", "Dev1/port0/line0:7")
        into = self.lines_task("in", "Dev1/port1/line0:7")
        self.assertEqual(out.channels.chan_type, ChannelType.DIGITAL_OUTPUT)
        self.assertEqual(into.channels.chan_type, ChannelType.DIGITAL_INPUT)
        self.assertEqual(into.channel_names, [f"Dev1/port1/line{k}" for k in range(8)])
        for pattern in ([True, False, True, True, False, False, True, False], [True] * 8, [False] * 8):
            with self.subTest(pattern=pattern):
                self.assertEqual(out.write(pattern), 1)
                self.assertEqual(into.read(), pattern)
        # By the stream reader, one element per line.
        out.write([True, False, False, True, False, False, False, True])
        levels = numpy.zeros(8, dtype=bool)
        DigitalMultiChannelReader(into.in_stream).read_one_sample_one_line(levels)
        self.assertEqual(levels.tolist(), [True, False, False, True, False, False, False, True])

    def test_unlooped_lines_read_low_and_pfi8_carries_its_wave(self):
        self.assertEqual(self.lines_task("in", "Dev1/port2/line1:7").read(number_of_samples_per_channel=2),
                         [[False] * 2] * 7)
        # port2/line0 is PFI8: 1 kHz, 50 %; at 10 kS/s five samples high, five low.
        task = self.lines_task("in", "Dev1/port2/line0")
        task.timing.cfg_samp_clk_timing(10000, samps_per_chan=1000)
        task.start()
        samples = numpy.asarray(task.read(number_of_samples_per_channel=1000))
        self.assertEqual(samples.sum(), 500)
        self.assertTrue((numpy.diff(numpy.flatnonzero(numpy.diff(samples.astype(int)))) == 5).all())

    def test_timed_write_that_starts_its_task(self):
        # The package's write starts the task (auto-start), which then puts
        # its samples out at its clock and holds the last.
        sim.simctl_set_realtime(1)
        sim.simctl_manual_clock(1)
        out = self.lines_task("out", "Dev1/port0/line0:1")
        out.timing.cfg_samp_clk_timing(1000, samps_per_chan=4)
        into = self.lines_task("in", "Dev1/port1/line0:1")
        self.assertEqual(out.write([[True, False, True, True], [False, True, True, False]], auto_start=True), 4)
        self.assertIn(", 4, 1, ", [e for e in simulation.log() if e.startswith("DAQmxWriteDigitalLines(")][-1])
        self.assertEqual(out.out_stream.output_buf_size, 4)
        self.assertFalse(out.is_task_done())
        sim.simctl_advance_clock(0.0015)
        self.assertEqual(into.read(), [False, True])
        out.wait_until_done(timeout=1)
        self.assertAlmostEqual(sim.simctl_last_wait(), 0.0025, delta=1e-9)
        self.assertTrue(out.is_task_done())
        self.assertEqual(into.read(), [True, False])
        out.stop()


def read_counter(task, count):
    """A counter task's samples, read by the package (DAQmxReadCounterF64Ex
    for several, DAQmxReadCounterScalarF64 for one)."""
    if count == 1:
        return [task.read()]
    return list(task.read(number_of_samples_per_channel=count))


class Counters(SimTestCase):
    def test_measures_pfi8_exactly(self):
        # ctr0's source is PFI8, where the rig puts a 1 kHz, 50 % square wave.
        cases = (("add_ci_freq_chan", dict(min_val=10, max_val=1e5), UsageTypeCI.FREQUENCY, 1000.0),
                 ("add_ci_period_chan", dict(min_val=1e-6, max_val=1), UsageTypeCI.PERIOD, 1e-3),
                 ("add_ci_pulse_width_chan", dict(min_val=1e-6, max_val=1), UsageTypeCI.PULSE_WIDTH_DIGITAL, 5e-4))
        for add, limits, measurement, expected in cases:
            with self.subTest(measurement=measurement):
                task = self.task()
                channel = getattr(task.ci_channels, add)("Dev1/ctr0", **limits)
                self.assertEqual(channel.chan_type, ChannelType.COUNTER_INPUT)
                self.assertEqual(channel.ci_meas_type, measurement)
                self.assertEqual(task.timing.samp_timing_type, SampleTimingType.ON_DEMAND)
                self.assertEqual(read_counter(task, 3), [expected] * 3)
                task.close()

    def test_counts_a_finite_pulse_train(self):
        # ctr1's output is joined to PFI8, ctr0's source: 100 pulses, 100 edges.
        sim.simctl_set_realtime(1)
        sim.simctl_manual_clock(1)
        counter = self.task("count")
        channel = counter.ci_channels.add_ci_count_edges_chan("Dev1/ctr0", edge=Edge.RISING)
        self.assertEqual(channel.ci_meas_type, UsageTypeCI.COUNT_EDGES)
        train = self.task("train")
        pulse = train.co_channels.add_co_pulse_chan_freq("Dev1/ctr1", freq=5000, duty_cycle=0.5)
        self.assertEqual(pulse.chan_type, ChannelType.COUNTER_OUTPUT)
        self.assertEqual(pulse.co_output_type, UsageTypeCO.PULSE_FREQUENCY)
        train.timing.cfg_implicit_timing(sample_mode=AcquisitionType.FINITE, samps_per_chan=100)
        self.assertEqual(train.timing.samp_timing_type, SampleTimingType.IMPLICIT)
        self.assertEqual(train.timing.samp_quant_samp_per_chan, 100)
        self.assertDaqError(-200452, lambda: train.timing.samp_clk_rate)  # no sample clock
        counter.start()
        train.start()
        sim.simctl_advance_clock(0.0101)  # 51 rising edges so far, at 0, 0.2 ms, ...
        self.assertEqual(read_counter(counter, 1), [51])
        self.assertFalse(train.is_task_done())
        train.wait_until_done(timeout=1)  # 100 pulses at 5 kHz: 20 ms from the start
        self.assertAlmostEqual(sim.simctl_last_wait(), 0.0099, delta=1e-9)
        self.assertTrue(train.is_task_done())
        self.assertEqual(read_counter(counter, 2), [100, 100])
        train.stop()

    def test_no_signal_is_an_error(self):
        # PFI0, ctr2's source, carries no wave: a frequency never comes.
        task = self.task()
        task.ci_channels.add_ci_freq_chan("Dev1/ctr2", min_val=10, max_val=1e5)
        self.assertDaqError(-200474, read_counter, task, 1)


if __name__ == "__main__":
    unittest.main()
