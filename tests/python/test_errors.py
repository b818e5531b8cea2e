"""Driver errors as the package's DaqError, injected faults, rig files, and
pacing with its overflow."""

import os
import tempfile
import time
import unittest

import numpy

import simulation
from simulation import SimTestCase, sim

import nidaqmx
import nidaqmx.system
from nidaqmx.constants import AcquisitionType, OverwriteMode
from nidaqmx.stream_readers import AnalogMultiChannelReader


class Errors(SimTestCase):
    def test_injected_error_arrives_with_the_drivers_code_and_text(self):
        sim.simctl_inject(b"DAQmxCreateAIVoltageChan", 1, -200170, simulation.FAULT_INSTEAD)
        task = self.task()
        error = self.assertDaqError(-200170, task.ai_channels.add_ai_voltage_chan, "Dev1/ai0")
        self.assertIn("Injected status in DAQmxCreateAIVoltageChan.", str(error))
        self.assertIn("Status Code: -200170", str(error))
        # Once only: the next call does its work.
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
        self.assertEqual(task.number_of_channels, 1)

    def test_faults_reach_the_generic_getters_like_the_named_ones(self):
        # Each generic function is a driver function of its own: logged, and
        # open to an injected status.
        sim.simctl_inject(b"DAQmxGetDeviceAttribute", 0, -200220, simulation.FAULT_INSTEAD)
        error = self.assertDaqError(-200220, lambda: nidaqmx.system.Device("Dev1").serial_num)
        self.assertIn("Injected status in DAQmxGetDeviceAttribute.", str(error))
        self.assertIn('DAQmxGetDeviceAttribute("Dev1", 0x0632, ', simulation.log()[-2])
        sim.simctl_reset()
        task = self.task("faulty")
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
        # A warning after the work, on the second call: the first asks the size.
        sim.simctl_inject(b"DAQmxGetTaskAttribute", 2, 200010, 1)
        with self.assertWarns(nidaqmx.DaqWarning):
            self.assertEqual(task.name, "faulty")

    def test_an_attribute_the_simulation_does_not_know_is_refused(self):
        # Not a made-up value: the driver's "not supported" error.
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
        error = self.assertDaqError(-200452, lambda: task.in_stream.logging_file_path)
        self.assertIn("Property: 0x2EC4", str(error))
        self.assertDaqError(-200452, lambda: nidaqmx.system.Device("Dev1").tcpip_hostname)

    def test_a_read_only_attribute_cannot_be_set(self):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
        self.assertDaqError(-200452, task._interpreter.set_read_attribute_uint32, task._handle, 0x217B, 3)
        self.assertDaqError(-200452, task._interpreter.reset_read_attribute, task._handle, 0x217B)

    def test_a_cleared_task_is_invalid(self):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
        handle = task._handle
        task.close()
        self.assertDaqError(-200088, task._interpreter.get_task_attribute_string, handle, 0x1276)


class RigFiles(SimTestCase):
    def test_a_rig_file_gives_its_devices(self):
        self.assertEqual(sim.simctl_use_rig(os.path.join(simulation.RIGS, "pxi.json").encode()), 0)
        names = nidaqmx.system.System.local().devices.device_names
        with open(os.path.join(simulation.RIGS, "pxi.json")) as file:
            text = file.read()
        self.assertTrue(names)
        for name in names:
            self.assertIn(f'"{name}"', text)

    def test_a_rig_file_named_by_the_environment(self):
        os.environ["QATODAQMX_SIM_RIG"] = os.path.join(simulation.RIGS, "compactdaq.json")
        sim.simctl_reset()
        self.assertNotIn("Dev1", nidaqmx.system.System.local().devices.device_names)

    def test_a_bad_rig_file_fails_every_call_saying_where(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as file:
            file.write('{"devices": [{"name": 7}]}')
        try:
            self.assertEqual(sim.simctl_use_rig(file.name.encode()), -200999)
            error = self.assertDaqError(-200999, lambda: nidaqmx.system.System.local().devices.device_names)
            self.assertIn(file.name, str(error))
        finally:
            os.unlink(file.name)


class Pacing(SimTestCase):
    def setUp(self):
        super().setUp()
        os.environ["QATODAQMX_SIM_REALTIME"] = "1"
        sim.simctl_reset()

    def continuous(self, rate=1000.0):
        task = self.task()
        task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
        task.timing.cfg_samp_clk_timing(rate, sample_mode=AcquisitionType.CONTINUOUS, samps_per_chan=1000)
        return task

    def test_a_paced_read_takes_wall_clock_time(self):
        task = self.continuous()
        task.start()
        started = time.monotonic()
        self.assertEqual(len(task.read(number_of_samples_per_channel=50)), 50)
        self.assertGreaterEqual(time.monotonic() - started, 0.05)
        self.assertGreater(sim.simctl_last_wait(), 0)

    def test_a_full_buffer_overflows_unless_overwrite_is_asked(self):
        sim.simctl_manual_clock(1)
        task = self.continuous()
        self.assertEqual(task.in_stream.input_buf_size, 10000)
        task.start()
        sim.simctl_advance_clock(10.001)
        reader = AnalogMultiChannelReader(task.in_stream)
        data = numpy.zeros((1, 1))
        with self.assertRaises(nidaqmx.DaqReadError) as caught:
            reader.read_many_sample(data, number_of_samples_per_channel=1)
        self.assertEqual(caught.exception.error_code, -200279)
        self.assertIn("Buffer Size: 10000", str(caught.exception))
        # Overwriting, a read takes the oldest sample the buffer still holds.
        task.in_stream.overwrite = OverwriteMode.OVERWRITE_UNREAD_SAMPLES
        self.assertEqual(reader.read_many_sample(data, number_of_samples_per_channel=1), 1)
        # 10001 samples made, 10000 held: the oldest is sample 1.
        self.assertEqual(task.in_stream.curr_read_pos, 2)


if __name__ == "__main__":
    unittest.main()
