"""Logging to TDMS through the package's in_stream.configure_logging on the
simulated driver; every file is read back by npTDMS, the independent
reader, which must see what the reads of the same samples return."""

import os
import sys
import tempfile
import unittest

import numpy

import simulation
from simulation import SimTestCase, sim

import nidaqmx
from nidaqmx.constants import AcquisitionType, LoggingMode, LoggingOperation

# npTDMS is one of these tests' own dependencies: without it they fail,
# saying where it must be.
NPTDMS = os.environ.get("QATODAQMX_NPTDMS_DIR", os.path.join(simulation.VENDOR, "npTDMS"))
try:
    sys.path.insert(0, NPTDMS)
    import nptdms
except ImportError as missing:
    nptdms = None
    NPTDMS_MISSING = (f"npTDMS, which reads the logged files, is absent ({missing}; looked in {NPTDMS}): put it in "
                      "../shared/vendor/npTDMS beside the clone, or name its folder in QATODAQMX_NPTDMS_DIR")

READ_LOG_ONLY = -201301
FILE_PATH_INVALID = -201304
FILE_EXISTS = -201309
CODE = 10.0 / 32767  # one raw code of a +-10 V channel


class Logging(SimTestCase):
    def setUp(self):
        if nptdms is None:
            self.fail(NPTDMS_MISSING)
        super().setUp()
        sim.simctl_set_realtime(0)
        self.folder = tempfile.mkdtemp()

    def input_task(self, name, samples, channels="Dev1/ai0:2"):
        task = self.task(name)
        task.ai_channels.add_ai_voltage_chan(channels, min_val=-10.0, max_val=10.0)
        task.timing.cfg_samp_clk_timing(1000.0, sample_mode=AcquisitionType.FINITE, samps_per_chan=samples)
        return task

    def reference(self, samples, channels="Dev1/ai0:2"):
        """What reads of a task that does not log give: channels by rows."""
        task = self.input_task("reference", samples, channels)
        data = numpy.array(task.read(samples)).reshape(-1, samples)
        task.close()
        return data

    def logged(self, path, group):
        tdms = nptdms.TdmsFile.read(path)
        channels = tdms[group].channels()
        return tdms, numpy.array([c[:] for c in channels])

    def test_log_mode_file_as_npTDMS_reads_it(self):
        path = os.path.join(self.folder, "run.tdms")
        task = self.input_task("logger", 500)
        task.in_stream.configure_logging(path, LoggingMode.LOG, operation=LoggingOperation.CREATE_OR_REPLACE)
        task.start()
        task.wait_until_done(10.0)
        self.assertDaqError(READ_LOG_ONLY, task.read, 10)
        task.close()
        tdms, data = self.logged(path, "logger")
        self.assertEqual([c.name for c in tdms["logger"].channels()], ["Dev1/ai0", "Dev1/ai1", "Dev1/ai2"])
        numpy.testing.assert_allclose(data, self.reference(500), atol=CODE)
        properties = tdms["logger"]["Dev1/ai1"].properties
        self.assertEqual(properties["unit_string"], "Volts")
        self.assertEqual(properties["NI_ChannelName"], "Dev1/ai1")
        self.assertAlmostEqual(properties["wf_increment"], 1e-3)
        self.assertEqual(properties["wf_samples"], 500)
        self.assertIn("wf_start_time", properties)

    def test_log_and_read_writes_each_read(self):
        path = os.path.join(self.folder, "reads.tdms")
        task = self.input_task("reader", 600)
        task.in_stream.configure_logging(path, LoggingMode.LOG_AND_READ, group_name="g")
        first = numpy.array(task.read(200))
        second = numpy.array(task.read(100))
        task.close()
        _, data = self.logged(path, "g")
        numpy.testing.assert_allclose(data, numpy.hstack([first, second]), atol=CODE)

    def test_samples_per_file_and_a_new_file(self):
        path = os.path.join(self.folder, "part.tdms")
        task = self.input_task("split", 1000, "Dev1/ai0")
        task.in_stream.configure_logging(path, LoggingMode.LOG_AND_READ)
        task.in_stream.logging_samps_per_file = 400
        self.assertEqual(task.in_stream.logging_samps_per_file, 400)
        values = numpy.array(task.read(900))
        task.close()
        self.assertFalse(os.path.exists(path))
        for number, (start, end) in enumerate([(0, 400), (400, 800), (800, 900)], 1):
            _, data = self.logged(os.path.join(self.folder, f"part_{number:04d}.tdms"), "split")
            numpy.testing.assert_allclose(data[0], values[start:end], atol=CODE)
        task = self.input_task("switch", 100, "Dev1/ai0")
        task.in_stream.configure_logging(os.path.join(self.folder, "a.tdms"), LoggingMode.LOG_AND_READ)
        a = task.read(30)
        task.in_stream.start_new_file(os.path.join(self.folder, "b.tdms"))
        b = task.read(70)
        _, first = self.logged(os.path.join(self.folder, "a.tdms"), "switch")
        _, second = self.logged(os.path.join(self.folder, "b.tdms"), "switch")
        numpy.testing.assert_allclose(first[0], a, atol=CODE)
        numpy.testing.assert_allclose(second[0], b, atol=CODE)

    def test_operations_and_paths(self):
        path = os.path.join(self.folder, "ops.tdms")
        task = self.input_task("ops", 10, "Dev1/ai0")
        self.assertDaqError(FILE_PATH_INVALID, task.in_stream.configure_logging, path,
                            operation=LoggingOperation.OPEN)
        self.assertDaqError(FILE_PATH_INVALID, task.in_stream.configure_logging,
                            os.path.join(self.folder, "none", "x.tdms"))
        task.in_stream.configure_logging(path, LoggingMode.LOG_AND_READ, group_name="g")
        task.read(10)
        task.close()
        self.assertDaqError(FILE_EXISTS, self.input_task("again", 10, "Dev1/ai0").in_stream.configure_logging, path,
                            operation=LoggingOperation.CREATE)
        task = self.input_task("more", 10, "Dev1/ai0")
        task.in_stream.configure_logging(path, LoggingMode.LOG_AND_READ, group_name="g")
        task.read(10)
        task.close()
        self.assertEqual([g.name for g in nptdms.TdmsFile.read(path).groups()], ["g", "g #1"])


if __name__ == "__main__":
    unittest.main()
