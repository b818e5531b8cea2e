"""What a first script meets through the package, as on hardware: the
loopback as a wire, counters as resources, a device's rate limits, input
terminal configurations, reads and waits of a task whose trigger has not
come, and an unpaced pulse train that has put out every pulse."""

import unittest

import simulation
from simulation import SimTestCase, sim

from nidaqmx.constants import AcquisitionType, Edge, TerminalConfiguration


class Loopback(SimTestCase):
    def test_an_untimed_write_drives_the_looped_input(self):
        sim.simctl_set_realtime(0)
        out = self.task("out")
        out.ao_channels.add_ao_voltage_chan("Dev1/ao0")
        self.assertEqual(out.write(2.5), 1)  # one sample: the package starts the task with it
        into = self.task("in")
        into.ai_channels.add_ai_voltage_chan("Dev1/ai0:1")
        level, own = into.read()
        self.assertEqual(level, 2.5)
        self.assertLess(abs(own), 1.001)  # ai1's own sine: nothing drives its wire
        out.close()
        self.assertEqual(into.read()[0], 2.5)  # the output keeps its level


class Resources(SimTestCase):
    def test_a_counter_serves_one_running_task(self):
        first = self.task("first")
        first.ci_channels.add_ci_count_edges_chan("Dev1/ctr0", edge=Edge.RISING)
        second = self.task("second")
        second.co_channels.add_co_pulse_chan_freq("Dev1/ctr0", freq=1000, duty_cycle=0.5)
        first.start()
        error = self.assertDaqError(-50103, second.start)
        self.assertIn("Reserved By Task: first", str(error))
        first.stop()
        second.start()

    def test_an_unpaced_train_has_put_out_every_pulse(self):
        sim.simctl_set_realtime(0)
        counter = self.task("count")
        counter.ci_channels.add_ci_count_edges_chan("Dev1/ctr0", edge=Edge.FALLING)
        train = self.task("train")
        train.co_channels.add_co_pulse_chan_freq("Dev1/ctr1", freq=1000, duty_cycle=0.5)
        train.timing.cfg_implicit_timing(sample_mode=AcquisitionType.FINITE, samps_per_chan=50)
        counter.start()
        train.start()
        train.wait_until_done(timeout=0)
        self.assertEqual(counter.read(), 50)


class DeviceLimits(SimTestCase):
    def test_rates_past_the_limits(self):
        # channels, rate, the driver's status (0: taken)
        cases = (("Dev1/ai0:7", 125000, 0), ("Dev1/ai0:7", 1e6, -200081), ("Dev1/ai0", 1e6, 0),
                 ("Dev1/ai0", 2e6, -200077), ("Dev1/ai0", 0.01, -200077))
        for channels, rate, status in cases:
            with self.subTest(channels=channels, rate=rate):
                task = self.task()
                task.ai_channels.add_ai_voltage_chan(channels)
                if status == 0:
                    task.timing.cfg_samp_clk_timing(rate, samps_per_chan=10)
                    task.start()
                else:
                    error = self.assertDaqError(status, task.timing.cfg_samp_clk_timing, rate, samps_per_chan=10)
                    self.assertIn("DAQmx_SampClk_Rate", str(error))
                task.close()

    def test_terminal_configurations_the_device_takes(self):
        # channel, configuration, the driver's status (0: taken)
        cases = (("Dev1/ai0", TerminalConfiguration.RSE, 0), ("Dev1/ai0", TerminalConfiguration.NRSE, 0),
                 ("Dev1/ai0", TerminalConfiguration.DIFF, 0), ("Dev1/ai0", TerminalConfiguration.PSEUDO_DIFF, -200077),
                 ("SimChassis1Mod1/ai0", TerminalConfiguration.DIFF, 0),
                 ("SimChassis1Mod1/ai0", TerminalConfiguration.RSE, -200077))
        for channel, config, status in cases:
            with self.subTest(channel=channel, config=config):
                task = self.task()
                if status == 0:
                    created = task.ai_channels.add_ai_voltage_chan(channel, terminal_config=config)
                    self.assertEqual(created.ai_term_cfg, config)
                else:
                    error = self.assertDaqError(status, task.ai_channels.add_ai_voltage_chan, channel,
                                                terminal_config=config)
                    self.assertIn("DAQmx_AI_TermCfg", str(error))
                task.close()


class WaitingForATrigger(SimTestCase):
    def test_reads_and_waits_fail_with_the_drivers_statuses(self):
        for paced in (0, 1):
            for reference in (False, True):
                with self.subTest(paced=paced, reference=reference):
                    sim.simctl_reset()
                    sim.simctl_set_realtime(paced)
                    sim.simctl_manual_clock(1)
                    task = self.task()
                    task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
                    task.timing.cfg_samp_clk_timing(1000, samps_per_chan=100)
                    if reference:
                        task.triggers.reference_trigger.cfg_dig_edge_ref_trig("/Dev1/PFI0", pretrigger_samples=10)
                    else:
                        task.triggers.start_trigger.cfg_dig_edge_start_trig("/Dev1/PFI0")
                    task.start()
                    self.assertFalse(task.is_task_done())
                    self.assertDaqError(-200284, task.read, number_of_samples_per_channel=10, timeout=0.5)
                    self.assertEqual(sim.simctl_last_wait(), 0.5 if paced else 0.0)
                    self.assertDaqError(-200560, task.wait_until_done, timeout=0.5)
                    task.close()


if __name__ == "__main__":
    unittest.main()
