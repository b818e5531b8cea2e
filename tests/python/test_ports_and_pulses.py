"""Whole digital ports, counters on the terminals they are given, the channel
properties of counters, a start and a reference trigger together, the pulse
channels by time and by frequency, and the package's waveform reads, through
the package as tests/octave shows them through the extension."""

import datetime
import math

import numpy

import simulation
from simulation import SimTestCase, sim

from nidaqmx.constants import AcquisitionType, CountDirection, Edge, Level, LineGrouping, TriggerType
from nidaqmx.constants import UsageTypeCI, UsageTypeCO
from nidaqmx.stream_readers import DigitalSingleChannelReader
from nidaqmx.stream_writers import DigitalSingleChannelWriter

NOT_SUPPORTED = -200452
TERMINAL_INVALID = -89120
VALUE_INVALID = -200077


def sine(channel, samples):
    """Dev1/ai<channel>'s clean sine at the given samples, at 1000 S/s."""
    return numpy.sin(2 * math.pi * 10 * (channel + 1) * numpy.asarray(samples) / 1000.0)


def calls(name):
    return [entry for entry in simulation.log() if entry.startswith(name + "(")]


class WholePorts(SimTestCase):
    def port_task(self, kind, lines, grouping=LineGrouping.CHAN_FOR_ALL_LINES):
        task = self.task()
        add = task.do_channels.add_do_chan if kind == "out" else task.di_channels.add_di_chan
        add(lines, line_grouping=grouping)
        return task

    def test_a_port_written_whole_is_seen_whole_and_line_by_line(self):
        # port0 is looped to port1. Line k is bit k: 0x01, 0x06, 0xA3 and 0x2C
        # read otherwise with their bits reversed, so a port of the wrong bit
        # order fails here (0x00 and 0xFF are the extremes).
        out = self.port_task("out", "Dev1/port0")
        into = self.port_task("in", "Dev1/port1")
        lines = self.port_task("in", "Dev1/port1/line0:7", LineGrouping.CHAN_PER_LINE)
        self.assertEqual(out.out_stream.do_num_booleans_per_chan, 8)
        self.assertEqual(into.in_stream.di_num_booleans_per_chan, 8)
        self.assertEqual(lines.in_stream.di_num_booleans_per_chan, 1)
        self.assertEqual(into.channel_names, ["Dev1/port1"])
        for value in (0x01, 0x06, 0xA3, 0x00, 0xFF):
            with self.subTest(value=value):
                self.assertEqual(out.write(value), 1)
                self.assertEqual(into.read(), value)
                self.assertEqual(into.read(number_of_samples_per_channel=2), [value, value])
                self.assertEqual(lines.read(), [bool(value >> k & 1) for k in range(8)])
        self.assertTrue(calls("DAQmxWriteDigitalU32") and calls("DAQmxReadDigitalU32"))
        # The stream reader and writer of ports, too.
        DigitalSingleChannelWriter(out.out_stream).write_one_sample_port_uint32(0x2C)
        self.assertEqual(DigitalSingleChannelReader(into.in_stream).read_one_sample_port_uint32(), 0x2C)

    def test_lines_and_ports_of_one_port_share_its_state(self):
        port = self.port_task("out", "Dev1/port0")
        line = self.port_task("out", "Dev1/port0/line6", LineGrouping.CHAN_PER_LINE)
        into = self.port_task("in", "Dev1/port1")
        port.write(0x01)
        line.write(True)
        self.assertEqual(into.read(), 0x41)
        # A port channel of some lines carries their own bits of the port.
        upper = self.port_task("in", "Dev1/port1/line4:7")
        self.assertEqual(upper.channel_names, ["Dev1/port1/line4...7"])
        port.write(0x5A)
        self.assertEqual(upper.read(), 0x50)

    def test_a_timed_port_output_at_its_clock(self):
        sim.simctl_set_realtime(1)
        sim.simctl_manual_clock(1)
        out = self.port_task("out", "Dev1/port0")
        out.timing.cfg_samp_clk_timing(1000, samps_per_chan=4)
        into = self.port_task("in", "Dev1/port1")
        self.assertEqual(out.write([3, 12, 48, 192], auto_start=True), 4)
        sim.simctl_advance_clock(0.0015)
        self.assertEqual(into.read(), 12)
        out.wait_until_done(timeout=1)
        self.assertEqual(into.read(), 192)


class CounterTerminals(SimTestCase):
    def test_a_counter_measures_the_terminal_it_is_given(self):
        # ctr2 counts at PFI0 by default, where there is no signal; routed to
        # PFI8 it measures the rig's 1 kHz, 50 % wave there.
        cases = (("add_ci_freq_chan", dict(min_val=10, max_val=1e5), "ci_freq_term", 1000.0),
                 ("add_ci_period_chan", dict(min_val=1e-6, max_val=1), "ci_period_term", 1e-3),
                 ("add_ci_pulse_width_chan", dict(min_val=1e-6, max_val=1), "ci_pulse_width_term", 5e-4))
        for add, limits, term, expected in cases:
            with self.subTest(term=term):
                task = self.task()
                channel = getattr(task.ci_channels, add)("Dev1/ctr2", **limits)
                self.assertEqual(getattr(channel, term), "/Dev1/PFI0")
                self.assertDaqError(-200474, task.read, timeout=0)
                setattr(channel, term, "/Dev1/PFI8")
                self.assertEqual(getattr(channel, term), "/Dev1/PFI8")
                self.assertEqual(list(task.read(number_of_samples_per_channel=3)), [expected] * 3)
                task.close()

    def test_a_pulse_train_drives_the_terminal_it_is_given(self):
        train = self.task()
        pulse = train.co_channels.add_co_pulse_chan_freq("Dev1/ctr2", freq=2000, duty_cycle=0.5)
        self.assertEqual(pulse.co_pulse_term, "/Dev1/PFI14")
        pulse.co_pulse_term = "/Dev1/PFI9"
        train.timing.cfg_implicit_timing(sample_mode=AcquisitionType.CONTINUOUS)
        train.start()
        here = self.task()
        here.ci_channels.add_ci_freq_chan("Dev1/ctr3", min_val=10, max_val=1e5).ci_freq_term = "/Dev1/PFI9"
        self.assertEqual(here.read(), 2000.0)
        there = self.task()
        there.ci_channels.add_ci_freq_chan("Dev1/ctr0", min_val=10, max_val=1e5).ci_freq_term = "/Dev1/PFI14"
        self.assertDaqError(-200474, there.read, timeout=0)

    def test_terminals_the_driver_refuses(self):
        task = self.task()
        channel = task.ci_channels.add_ci_freq_chan("Dev1/ctr0", min_val=10, max_val=1e5)
        # Another measurement's terminal does not apply; no such terminal.
        with self.assertRaises(Exception) as caught:
            channel.ci_period_term = "/Dev1/PFI8"
        self.assertEqual(caught.exception.error_code, NOT_SUPPORTED)
        with self.assertRaises(Exception) as caught:
            channel.ci_freq_term = "/Dev1/PFI99"
        self.assertEqual(caught.exception.error_code, TERMINAL_INVALID)
        task.start()
        with self.assertRaises(Exception) as caught:
            channel.ci_freq_term = "/Dev1/PFI8"  # not while it runs
        self.assertEqual(caught.exception.error_code, VALUE_INVALID)


class CounterProperties(SimTestCase):
    """Every property of a counter channel that the examples set is taken,
    and reads back as set; none is refused as read-only."""

    def test_the_properties_the_examples_set(self):
        counter = self.task()
        edges = counter.ci_channels.add_ci_count_edges_chan("Dev1/ctr3")
        train = self.task()
        pulse = train.co_channels.add_co_pulse_chan_freq("Dev1/ctr0", freq=1000, duty_cycle=0.5)
        timed = self.task()
        times = timed.co_channels.add_co_pulse_chan_time("Dev1/ctr1", low_time=0.003, high_time=0.001)
        settings = ((edges, "ci_count_edges_term", "/Dev1/PFI8"),
                    (edges, "ci_count_edges_active_edge", Edge.FALLING),
                    (edges, "ci_count_edges_initial_cnt", 0),
                    (edges, "ci_count_edges_dir", CountDirection.COUNT_UP),
                    (pulse, "co_pulse_term", "/Dev1/PFI9"),
                    (pulse, "co_pulse_freq", 2500.0),
                    (pulse, "co_pulse_duty_cyc", 0.2),
                    (pulse, "co_pulse_idle_state", Level.HIGH),
                    (times, "co_pulse_high_time", 0.002),
                    (times, "co_pulse_low_time", 0.006))
        for channel, name, value in settings:
            with self.subTest(name=name):
                setattr(channel, name, value)
                self.assertEqual(getattr(channel, name), value)
        # The settings take effect: the time channel's 8 ms period, the
        # frequency channel's 2500 Hz at 0.2 of each period low (idle high).
        self.assertAlmostEqual(times.co_pulse_freq, 125.0)
        self.assertEqual(times.co_output_type, UsageTypeCO.PULSE_TIME)
        train.timing.cfg_implicit_timing(sample_mode=AcquisitionType.CONTINUOUS)
        train.start()
        measure = self.task()
        channel = measure.ci_channels.add_ci_pulse_chan_freq("Dev1/ctr2", min_val=10, max_val=1e5)
        channel.ci_pulse_freq_term = "/Dev1/PFI9"
        sample = measure.read()
        self.assertAlmostEqual(sample.freq, 2500.0)
        self.assertAlmostEqual(sample.duty_cycle, 0.8)

    def test_values_the_driver_refuses(self):
        counter = self.task()
        edges = counter.ci_channels.add_ci_count_edges_chan("Dev1/ctr3")
        train = self.task()
        pulse = train.co_channels.add_co_pulse_chan_freq("Dev1/ctr0", freq=1000, duty_cycle=0.5)
        for channel, name, value, code in ((pulse, "co_pulse_duty_cyc", 1.5, VALUE_INVALID),
                                           (pulse, "co_pulse_freq", -1.0, VALUE_INVALID),
                                           (edges, "ci_count_edges_dir", CountDirection.COUNT_DOWN, NOT_SUPPORTED)):
            with self.subTest(name=name, value=value):
                with self.assertRaises(Exception) as caught:
                    setattr(channel, name, value)
                self.assertEqual(caught.exception.error_code, code)
        self.assertEqual(pulse.co_pulse_freq, 1000.0)


class StartAndReferenceTriggers(SimTestCase):
    def test_a_digital_start_trigger_with_a_reference_trigger(self):
        # PFI8's wave starts the task at once; the reference event comes
        # after the pretrigger samples, at a falling edge or a crossing.
        for reference in ("digital", "analog"):
            with self.subTest(reference=reference):
                task = self.task()
                task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
                task.timing.cfg_samp_clk_timing(1000, samps_per_chan=100)
                task.triggers.start_trigger.cfg_dig_edge_start_trig("/Dev1/PFI8")
                if reference == "digital":
                    task.triggers.reference_trigger.cfg_dig_edge_ref_trig("/Dev1/PFI8", 20, Edge.FALLING)
                else:
                    task.triggers.reference_trigger.cfg_anlg_edge_ref_trig("Dev1/ai0", 20, trigger_level=0.5)
                self.assertEqual(task.triggers.start_trigger.trig_type, TriggerType.DIGITAL_EDGE)
                self.assertNotEqual(task.triggers.reference_trigger.trig_type, TriggerType.NONE)
                task.start()
                data = numpy.asarray(task.read(number_of_samples_per_channel=100))
                self.assertEqual(len(data), 100)
                first = int(round(math.asin(max(-1.0, min(1.0, data[0]))) / (2 * math.pi * 10) * 1000))
                self.assertTrue(numpy.allclose(data, sine(0, range(first, first + 100)), atol=1e-3) or
                                numpy.allclose(data, sine(0, range(50 - first, 150 - first)), atol=1e-3))
                if reference == "analog":
                    self.assertGreaterEqual(data[20], 0.5)
                    self.assertLess(data[19], 0.5)
                task.close()


class PulseChannels(SimTestCase):
    def test_a_pulse_train_by_time_measured_by_a_pulse_channel(self):
        # ctr1 drives PFI8, ctr0's input: 1 ms high, 3 ms low.
        train = self.task()
        channel = train.co_channels.add_co_pulse_chan_time("Dev1/ctr1", low_time=0.003, high_time=0.001)
        self.assertEqual((channel.co_pulse_high_time, channel.co_pulse_low_time), (0.001, 0.003))
        self.assertIn('DAQmxCreateCOPulseChanTime(', "\n".join(simulation.log()))
        train.timing.cfg_implicit_timing(sample_mode=AcquisitionType.CONTINUOUS)
        train.start()
        pulses = self.task()
        measure = pulses.ci_channels.add_ci_pulse_chan_freq("Dev1/ctr0", min_val=10, max_val=1e4)
        self.assertEqual(measure.ci_meas_type, UsageTypeCI.PULSE_FREQ)
        sample = pulses.read()
        self.assertAlmostEqual(sample.freq, 250.0)
        self.assertAlmostEqual(sample.duty_cycle, 0.25)
        samples = pulses.read(number_of_samples_per_channel=3)
        self.assertEqual([(s.freq, s.duty_cycle) for s in samples], [(250.0, 0.25)] * 3)
        self.assertTrue(calls("DAQmxReadCtrFreq"))

    def test_pulse_times_the_driver_refuses(self):
        train = self.task()
        self.assertDaqError(VALUE_INVALID, train.co_channels.add_co_pulse_chan_time, "Dev1/ctr1", low_time=0,
                            high_time=0.001)
        self.assertDaqError(-200079, train.ci_channels.add_ci_pulse_chan_freq, "Dev1/ctr0", min_val=1e4, max_val=10)


class Waveforms(SimTestCase):
    def input_task(self, channels):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan(channels)
        task.timing.cfg_samp_clk_timing(1000, samps_per_chan=50)
        return task

    def test_a_waveform_holds_the_plain_reads_samples_and_their_timing(self):
        before = datetime.datetime.now(datetime.timezone.utc)
        waveform = self.input_task("Dev1/ai0").read_waveform(number_of_samples_per_channel=50)
        plain = self.input_task("Dev1/ai0").read(number_of_samples_per_channel=50)
        self.assertEqual(waveform.sample_count, 50)
        self.assertEqual(waveform.scaled_data.tolist(), plain)
        self.assertEqual(waveform.timing.sample_interval, datetime.timedelta(milliseconds=1))
        stamp = waveform.timing.timestamp
        started = datetime.datetime(stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second,
                                    stamp.microsecond, tzinfo=datetime.timezone.utc)
        self.assertLess(abs((started - before).total_seconds()), 5.0)
        self.assertEqual(waveform.extended_properties["NI_ChannelName"], "Dev1/ai0")
        self.assertTrue(calls("DAQmxInternalReadAnalogWaveformEx"))

    def test_waveforms_of_several_channels(self):
        waveforms = self.input_task("Dev1/ai0:2").read_waveform(number_of_samples_per_channel=50)
        self.assertEqual([w.extended_properties["NI_ChannelName"] for w in waveforms],
                         ["Dev1/ai0", "Dev1/ai1", "Dev1/ai2"])
        for k, waveform in enumerate(waveforms):
            self.assertTrue(numpy.allclose(waveform.scaled_data, sine(k, range(50)), atol=1e-3))
