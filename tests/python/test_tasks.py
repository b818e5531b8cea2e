"""Tasks through the package: reads, the stream reader, writes, the
synchronised output-to-input pair, and what the package asks of a task."""

import math
import unittest

import numpy

import simulation
from simulation import SimTestCase

import nidaqmx
from nidaqmx.constants import AcquisitionType, ChannelType, Edge, OverwriteMode, ReadRelativeTo, RegenerationMode
from nidaqmx.constants import SampleTimingType
from nidaqmx.constants import Coupling, ExcitationSource, ExcitationVoltageOrCurrent
from nidaqmx.constants import TerminalConfiguration, TriggerType, UsageTypeAI, UsageTypeAO
from nidaqmx.stream_readers import AnalogMultiChannelReader, AnalogSingleChannelReader
from nidaqmx.stream_writers import AnalogMultiChannelWriter, AnalogSingleChannelWriter


def assert_sine(case, samples, channel, first=0, rate=1000.0):
    """Input channel k carries a 1 V sine of 10 (k + 1) Hz, within 1 mV, when nothing is looped back to it."""
    s = numpy.arange(first, first + len(samples))
    difference = numpy.abs(numpy.asarray(samples) - numpy.sin(2 * math.pi * 10 * (channel + 1) * s / rate))
    case.assertTrue(0 < difference.max() <= 1e-3, f"channel {channel} is not its own sine")


class Reads(SimTestCase):
    def input_task(self, channels, mode, samples, rate=1000.0):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan(channels)
        task.timing.cfg_samp_clk_timing(rate, sample_mode=mode, samps_per_chan=samples)
        return task

    def test_finite_read_then_past_the_end(self):
        task = self.input_task("Dev1/ai0:1", AcquisitionType.FINITE, 1000)
        task.start()
        data = task.read(number_of_samples_per_channel=1000)
        self.assertEqual(numpy.shape(data), (2, 1000))
        assert_sine(self, data[0], 0)
        assert_sine(self, data[1], 1)
        self.assertDaqError(-200278, task.read, number_of_samples_per_channel=1)

    def test_read_of_everything_a_finite_task_holds(self):
        # The package asks the sample mode and samples per channel for it.
        task = self.input_task("Dev1/ai2", AcquisitionType.FINITE, 250)
        data = task.read(number_of_samples_per_channel=nidaqmx.constants.READ_ALL_AVAILABLE)
        self.assertEqual(len(data), 250)
        assert_sine(self, data, 2)

    def test_single_samples_read_on_demand(self):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai3")
        first = task.read()
        self.assertIsInstance(first, float)
        reader = AnalogSingleChannelReader(task.in_stream)
        rest = [reader.read_one_sample() for _ in range(9)]
        assert_sine(self, [first] + rest, 3)
        self.assertIn("DAQmxReadAnalogScalarF64", "\n".join(simulation.log()))

    def test_stream_reader_reads_a_continuous_task_without_gap(self):
        task = self.input_task("Dev1/ai0:7", AcquisitionType.CONTINUOUS, 100)
        task.start()
        reader = AnalogMultiChannelReader(task.in_stream)
        data = numpy.zeros((8, 300))
        for chunk in range(3):
            block = numpy.zeros((8, 100))
            self.assertEqual(reader.read_many_sample(block, number_of_samples_per_channel=100), 100)
            data[:, chunk * 100:(chunk + 1) * 100] = block
        for channel in range(8):
            assert_sine(self, data[channel], channel)
        task.stop()

    def test_channels_to_read_choose_the_channels_a_read_takes(self):
        task = self.input_task("Dev1/ai0:3", AcquisitionType.FINITE, 100)
        task.in_stream.channels_to_read = task.ai_channels["Dev1/ai2"]
        self.assertEqual(task.in_stream.num_chans, 1)
        assert_sine(self, task.read(number_of_samples_per_channel=10), 2)
        del task.in_stream.channels_to_read
        self.assertEqual(task.in_stream.num_chans, 4)
        data = task.read(number_of_samples_per_channel=10)
        self.assertEqual(numpy.shape(data), (4, 10))
        assert_sine(self, data[3], 3, first=10)
        self.assertDaqError(-200486, lambda: setattr(task.in_stream, "channels_to_read",
                                                     task.ai_channels["Dev1/ai1:5"]))

    def test_read_position_and_offset(self):
        task = self.input_task("Dev1/ai0", AcquisitionType.FINITE, 100)
        first = task.read(number_of_samples_per_channel=20)
        task.in_stream.relative_to = ReadRelativeTo.FIRST_SAMPLE
        task.in_stream.offset = 5
        self.assertEqual(task.in_stream.relative_to, ReadRelativeTo.FIRST_SAMPLE)
        self.assertEqual(task.in_stream.offset, 5)
        self.assertEqual(task.read(number_of_samples_per_channel=10), first[5:15])
        self.assertEqual(task.read(number_of_samples_per_channel=10), first[5:15])
        del task.in_stream.relative_to
        task.in_stream.offset = -3
        self.assertEqual(task.in_stream.relative_to, ReadRelativeTo.CURRENT_READ_POSITION)
        self.assertEqual(task.read(number_of_samples_per_channel=3), first[12:15])
        task.in_stream.offset = -100
        self.assertDaqError(-200277, task.read, number_of_samples_per_channel=1)
        # Positions the simulation cannot honour are refused, not ignored.
        self.assertDaqError(-200452, setattr, task.in_stream, "relative_to", ReadRelativeTo.MOST_RECENT_SAMPLE)

    def test_overwrite_mode_is_kept(self):
        task = self.input_task("Dev1/ai0", AcquisitionType.CONTINUOUS, 100)
        self.assertEqual(task.in_stream.overwrite, OverwriteMode.DO_NOT_OVERWRITE_UNREAD_SAMPLES)
        task.in_stream.overwrite = OverwriteMode.OVERWRITE_UNREAD_SAMPLES
        self.assertEqual(task.in_stream.overwrite, OverwriteMode.OVERWRITE_UNREAD_SAMPLES)
        del task.in_stream.overwrite
        self.assertEqual(task.in_stream.overwrite, OverwriteMode.DO_NOT_OVERWRITE_UNREAD_SAMPLES)


class TaskProperties(SimTestCase):
    def test_task_channels_and_timing_as_the_package_sees_them(self):
        task = self.task("props")
        task.ai_channels.add_ai_voltage_chan("Dev1/ai1:2", terminal_config=TerminalConfiguration.DIFF,
                                             min_val=-5, max_val=5)
        task.ai_channels.add_ai_voltage_chan("SimChassis1Mod1/ai0")
        self.assertEqual(task.name, "props")
        self.assertEqual(task.channel_names, ["Dev1/ai1", "Dev1/ai2", "SimChassis1Mod1/ai0"])
        self.assertEqual(task.number_of_channels, 3)
        self.assertEqual([d.name for d in task.devices], ["Dev1", "SimChassis1Mod1"])
        self.assertEqual(task.number_of_devices, 2)
        channel = task.ai_channels["Dev1/ai2"]
        self.assertEqual(channel.chan_type, ChannelType.ANALOG_INPUT)
        self.assertEqual(channel.ai_meas_type, UsageTypeAI.VOLTAGE)
        self.assertEqual((channel.ai_min, channel.ai_max), (-5.0, 5.0))
        self.assertEqual(channel.ai_term_cfg, TerminalConfiguration.DIFF)
        self.assertEqual(channel.physical_channel.name, "Dev1/ai2")
        self.assertEqual(task.timing.samp_timing_type, SampleTimingType.ON_DEMAND)
        self.assertDaqError(-200452, lambda: task.timing.samp_clk_rate)
        task.timing.cfg_samp_clk_timing(2500, active_edge=Edge.FALLING, sample_mode=AcquisitionType.CONTINUOUS,
                                        samps_per_chan=400)
        self.assertEqual(task.timing.samp_timing_type, SampleTimingType.SAMPLE_CLOCK)
        self.assertEqual(task.timing.samp_clk_rate, 2500.0)
        self.assertEqual(task.timing.samp_clk_active_edge, Edge.FALLING)
        self.assertEqual(task.timing.samp_quant_samp_mode, AcquisitionType.CONTINUOUS)
        self.assertEqual(task.timing.samp_quant_samp_per_chan, 400)
        self.assertEqual(task.in_stream.input_buf_size, 10000)

    def test_coupling_and_excitation_set_on_one_channel(self):
        # As the extension's create_input_channel sets them for an IEPE sensor.
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0:1")
        channel = task.ai_channels["Dev1/ai1"]
        channel.ai_coupling = Coupling.AC
        channel.ai_excit_voltage_or_current = ExcitationVoltageOrCurrent.USE_CURRENT
        channel.ai_excit_src = ExcitationSource.INTERNAL
        channel.ai_excit_val = 0.004
        # The named setter serves the generic one, with its checks.
        self.assertEqual([e.split("(")[0] for e in simulation.log()[-2:]],
                         ["DAQmxSetChanAttribute", "DAQmxSetAIExcitVal"])
        self.assertEqual(channel.ai_coupling, Coupling.AC)
        self.assertEqual(channel.ai_excit_voltage_or_current, ExcitationVoltageOrCurrent.USE_CURRENT)
        self.assertEqual(channel.ai_excit_src, ExcitationSource.INTERNAL)
        self.assertEqual(channel.ai_excit_val, 0.004)
        other = task.ai_channels["Dev1/ai0"]
        self.assertEqual((other.ai_coupling, other.ai_excit_src), (Coupling.DC, ExcitationSource.NONE))
        self.assertDaqError(-200077, setattr, channel, "ai_excit_val", 11.0)
        self.assertEqual(channel.ai_excit_val, 0.004)

    def test_channels_named_together_must_agree(self):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0", min_val=-1, max_val=1)
        task.ai_channels.add_ai_voltage_chan("Dev1/ai1", min_val=-2, max_val=2)
        self.assertEqual(task.channels.chan_type, ChannelType.ANALOG_INPUT)
        self.assertDaqError(-200077, lambda: task.channels.ai_max)

    def test_output_channels(self):
        task = self.task()
        task.ao_channels.add_ao_voltage_chan("Dev1/ao0:1", min_val=-2, max_val=3)
        channel = task.ao_channels["Dev1/ao1"]
        self.assertEqual(channel.chan_type, ChannelType.ANALOG_OUTPUT)
        self.assertEqual(channel.ao_output_type, UsageTypeAO.VOLTAGE)
        self.assertEqual((channel.ao_min, channel.ao_max), (-2.0, 3.0))
        self.assertEqual(task.out_stream.num_chans, 2)
        # An input property of an output channel does not apply.
        as_input = nidaqmx.task.channels.AIChannel(task._handle, "Dev1/ao1", task._interpreter)
        self.assertDaqError(-200452, lambda: as_input.ai_meas_type)


class Writes(SimTestCase):
    def output_task(self, channels, samples, mode=AcquisitionType.FINITE):
        task = self.task()
        task.ao_channels.add_ao_voltage_chan(channels)
        task.timing.cfg_samp_clk_timing(1000, sample_mode=mode, samps_per_chan=samples)
        return task

    def test_write_buffers_until_the_task_starts(self):
        task = self.output_task("Dev1/ao0:1", 100)
        self.assertEqual(task.write([[0.5] * 60, [-0.5] * 60], auto_start=False), 60)
        self.assertEqual(simulation.timing_state(task).samples_held, 60)
        self.assertEqual(task.out_stream.regen_mode, RegenerationMode.ALLOW_REGENERATION)
        self.assertIn("DAQmxWriteAnalogF64", [e.split("(")[0] for e in simulation.log()])
        # No more than the finite task's samples per channel.
        self.assertDaqError(-200292, task.write, [[0.5] * 41, [0.5] * 41], auto_start=False)
        # Out of range.
        self.assertDaqError(-200077, task.write, [[11.0] * 2, [0.0] * 2], auto_start=False)

    def test_write_that_starts_its_task(self):
        task = self.output_task("Dev1/ao0", 100)
        self.assertEqual(task.write(list(numpy.linspace(-1, 1, 100)), auto_start=True), 100)
        self.assertTrue(simulation.log()[-1].startswith("DAQmxWriteAnalogF64("))
        self.assertIn(", 100, 1, ", simulation.log()[-1])
        # It runs: its timing no longer changes, and stop ends it.
        self.assertDaqError(-200077, task.timing.cfg_samp_clk_timing, 500)
        task.stop()
        task.timing.cfg_samp_clk_timing(500, samps_per_chan=100)

    def test_single_samples_on_demand(self):
        task = self.task()
        task.ao_channels.add_ao_voltage_chan("Dev1/ao1")
        self.assertEqual(task.write(1.25), 1)  # one sample: the package starts the task with it
        AnalogSingleChannelWriter(task.out_stream).write_one_sample(-0.75)
        calls = [e for e in simulation.log() if e.startswith("DAQmxWrite")]
        self.assertEqual(calls[0].split("(")[0], "DAQmxWriteAnalogF64")
        self.assertTrue(calls[1].startswith("DAQmxWriteAnalogScalarF64("), calls[1])
        self.assertIn("-0.75", calls[1])


class SynchronisedPair(SimTestCase):
    def test_output_loops_back_to_input_sample_for_sample(self):
        samples = 1000
        waveform = numpy.array([3 * math.sin(2 * math.pi * n / 250) + 0.25 * math.cos(2 * math.pi * n / 13)
                                for n in range(samples)])
        ramp = numpy.linspace(-1, 1, samples)
        ai = self.task("ai")
        ai.ai_channels.add_ai_voltage_chan("Dev1/ai0:2")
        ai.timing.cfg_samp_clk_timing(1000, samps_per_chan=samples)
        ao = self.task("ao")
        ao.ao_channels.add_ao_voltage_chan("Dev1/ao0:1")
        ao.timing.cfg_samp_clk_timing(1000, source="ai/SampleClock", samps_per_chan=samples)
        ao.triggers.start_trigger.cfg_dig_edge_start_trig("/Dev1/ai/StartTrigger")
        self.assertEqual(ao.triggers.start_trigger.trig_type, TriggerType.DIGITAL_EDGE)
        self.assertEqual(ao.triggers.start_trigger.dig_edge_src, "/Dev1/ai/StartTrigger")
        self.assertEqual(ai.triggers.start_trigger.trig_type, TriggerType.NONE)
        writer = AnalogMultiChannelWriter(ao.out_stream, auto_start=False)
        self.assertEqual(writer.write_many_sample(numpy.vstack([waveform, ramp])), samples)
        ao.start()
        ai.start()
        data = numpy.zeros((3, samples))
        AnalogMultiChannelReader(ai.in_stream).read_many_sample(data, number_of_samples_per_channel=samples)
        self.assertTrue(numpy.array_equal(data[0], waveform))
        self.assertTrue(numpy.array_equal(data[1], ramp))
        assert_sine(self, data[2], 2)  # no output drives ai2
        ai.stop()
        ao.stop()


if __name__ == "__main__":
    unittest.main()
