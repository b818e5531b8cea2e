"""The sensor channels through the package: each add_*_chan creates its
channel on SimChassis2's modules, the package reads back each channel's
measurement type and units, and the samples are in those units."""

import unittest

import numpy

import simulation
from simulation import SimTestCase

import nidaqmx
import nidaqmx.system
from nidaqmx.constants import AcquisitionType, BridgeConfiguration, BridgeUnits, CJCSource, CurrentUnits
from nidaqmx.constants import ExcitationSource, ResistanceConfiguration, RTDType, StrainGageBridgeType
from nidaqmx.constants import TemperatureUnits, ThermocoupleType, UnitsPreScaled, UsageTypeAI, UsageTypeAO
from nidaqmx.constants import AccelSensitivityUnits, AccelUnits, StrainUnits

MEASUREMENT_NOT_SUPPORTED = -200431
RANGE_INVALID = -200079


class SensorChannels(SimTestCase):
    def read(self, task, rate, samples):
        task.timing.cfg_samp_clk_timing(rate, sample_mode=AcquisitionType.FINITE, samps_per_chan=samples)
        return numpy.asarray(task.read(number_of_samples_per_channel=samples))

    def test_each_type_reads_in_its_units(self):
        # The package's call, what it reads back of the channel, the rate
        # and samples read, and the band their mean lies in.
        cases = [
            ("thermocouple",
             lambda t: t.ai_channels.add_ai_thrmcpl_chan("SimChassis2Mod1/ai0", thermocouple_type=ThermocoupleType.K,
                                                         cjc_source=CJCSource.BUILT_IN),
             UsageTypeAI.TEMPERATURE_THERMOCOUPLE, lambda c: c.ai_temp_units == TemperatureUnits.DEG_C
             and c.ai_thrmcpl_type == ThermocoupleType.K and c.ai_thrmcpl_cjc_src == CJCSource.BUILT_IN,
             10, 100, (23.45, 23.6)),
            ("current",
             lambda t: t.ai_channels.add_ai_current_chan("SimChassis2Mod2/ai4", min_val=-0.02, max_val=0.02),
             UsageTypeAI.CURRENT, lambda c: c.ai_current_units == CurrentUnits.AMPS, 100, 1000,
             (0.0119, 0.0121)),
            ("accelerometer",
             lambda t: t.ai_channels.add_ai_accel_chan("SimChassis2Mod3/ai0", sensitivity=100.0),
             UsageTypeAI.ACCELERATION_ACCELEROMETER_CURRENT_INPUT,
             lambda c: c.ai_accel_units == AccelUnits.G and c.ai_accel_sensitivity == 100.0, 25000, 25000,
             (-0.01, 0.01)),
            ("strain gauge",
             lambda t: t.ai_channels.add_ai_strain_gage_chan("SimChassis2Mod4/ai0"),
             UsageTypeAI.STRAIN_STRAIN_GAGE, lambda c: c.ai_strain_units == StrainUnits.STRAIN
             and c.ai_strain_gage_cfg == StrainGageBridgeType.FULL_BRIDGE_I, 1000, 1000, (-1e-6, 1e-6)),
            ("bridge",
             lambda t: t.ai_channels.add_ai_bridge_chan("SimChassis2Mod4/ai1", bridge_config=BridgeConfiguration.HALF_BRIDGE),
             UsageTypeAI.BRIDGE, lambda c: c.ai_bridge_units == BridgeUnits.VOLTS_PER_VOLT
             and c.ai_bridge_cfg == BridgeConfiguration.HALF_BRIDGE, 1000, 1000, (0.000499, 0.000501)),
            ("RTD",
             lambda t: t.ai_channels.add_ai_rtd_chan("SimChassis2Mod5/ai0", rtd_type=RTDType.PT_3851,
                                                     resistance_config=ResistanceConfiguration.FOUR_WIRE,
                                                     current_excit_source=ExcitationSource.INTERNAL,
                                                     current_excit_val=1e-3),
             UsageTypeAI.TEMPERATURE_RTD, lambda c: c.ai_temp_units == TemperatureUnits.DEG_C
             and c.ai_rtd_type == RTDType.PT_3851, 100, 1000, (23.45, 23.6)),
        ]
        for what, add, meas_type, attributes, rate, samples, (low, high) in cases:
            with self.subTest(what):
                task = self.task()
                channel = add(task)
                self.assertEqual(channel.ai_meas_type, meas_type)
                self.assertTrue(attributes(channel))
                data = self.read(task, rate, samples)
                self.assertEqual(data.shape, (samples,))
                self.assertTrue(low <= data.mean() <= high, f"{what}: mean {data.mean()}")
                task.close()

    def test_the_package_calls_reach_the_driver(self):
        task = self.task()
        task.ai_channels.add_ai_thrmcpl_chan("SimChassis2Mod1/ai1")
        log = "\n".join(simulation.log())
        # The package's defaults: type J, a constant cold junction of 25.
        self.assertIn('DAQmxCreateAIThrmcplChan(', log)
        self.assertIn('"SimChassis2Mod1/ai1", "", 0, 100, 10143, 10072, 10116, 25, ""', log)

    def test_current_output_drives_its_wired_input(self):
        ai = self.task("loop_in")
        ao = self.task("loop_out")
        ai.ai_channels.add_ai_current_chan("SimChassis2Mod2/ai0", min_val=0.0, max_val=0.02)
        channel = ao.ao_channels.add_ao_current_chan("SimChassis2Mod6/ao0")
        self.assertEqual(channel.ao_output_type, UsageTypeAO.CURRENT)
        self.assertEqual(channel.ao_current_units, CurrentUnits.AMPS)
        ai.timing.cfg_samp_clk_timing(1000.0, sample_mode=AcquisitionType.FINITE, samps_per_chan=100)
        ao.timing.cfg_samp_clk_timing(1000.0, source="/SimChassis2Mod2/ai/SampleClock",
                                      sample_mode=AcquisitionType.FINITE, samps_per_chan=100)
        ao.triggers.start_trigger.cfg_dig_edge_start_trig("/SimChassis2Mod2/ai/StartTrigger")
        wave = numpy.linspace(0.004, 0.02, 100)
        ao.write(wave)
        ao.start()
        ai.start()
        numpy.testing.assert_array_equal(numpy.asarray(ai.read(number_of_samples_per_channel=100)), wave)

    def test_a_linear_scale_gives_its_units(self):
        nidaqmx.Scale.create_lin_scale("percent", 6250.0, -25.0, UnitsPreScaled.AMPS, "%")
        self.assertIn('DAQmxCreateLinScale("percent", 6250, -25, 10342, "%")', "\n".join(simulation.log()))
        task = self.task()
        channel = task.ai_channels.add_ai_current_chan("SimChassis2Mod2/ai5", min_val=0.0, max_val=100.0,
                                                       units=CurrentUnits.FROM_CUSTOM_SCALE,
                                                       custom_scale_name="percent")
        self.assertEqual(channel.ai_current_units, CurrentUnits.FROM_CUSTOM_SCALE)
        data = self.read(task, 100, 100)
        self.assertTrue(24.9 <= data.min() and data.max() <= 75.1 and abs(data.mean() - 50.0) < 0.1)

    def test_units_the_package_gives(self):
        # The NI 9234's +-5 V is +-50 g at 100 mV/g, given in mV/g or in V/g;
        # a thermocouple's range and samples in degrees F or kelvins.
        cases = [
            ("0.1 V/g", dict(sensitivity=0.1, sensitivity_units=AccelSensitivityUnits.VOLTS_PER_G)),
            ("100 mV/g", dict(sensitivity=100.0, sensitivity_units=AccelSensitivityUnits.MILLIVOLTS_PER_G)),
            ("100 mV/g in m/s^2", dict(sensitivity=100.0, units=AccelUnits.METERS_PER_SECOND_SQUARED, scale=9.80665)),
        ]
        for what, given in cases:
            with self.subTest(what):
                scale = given.pop("scale", 1.0)
                task = self.task()
                task.ai_channels.add_ai_accel_chan("SimChassis2Mod3/ai0", min_val=-50.0 * scale,
                                                   max_val=50.0 * scale, **given)
                task.close()
                task = self.task()
                self.assertDaqError(RANGE_INVALID, task.ai_channels.add_ai_accel_chan, "SimChassis2Mod3/ai0",
                                    min_val=-50.5 * scale, max_val=50.5 * scale, **given)
                task.close()
        for units, low, high, mean in ((TemperatureUnits.DEG_F, 32.0, 212.0, 74.3),
                                       (TemperatureUnits.K, 273.15, 373.15, 296.65)):
            with self.subTest(units):
                task = self.task()
                task.ai_channels.add_ai_thrmcpl_chan("SimChassis2Mod1/ai0", min_val=low, max_val=high, units=units,
                                                     thermocouple_type=ThermocoupleType.K,
                                                     cjc_source=CJCSource.BUILT_IN)
                self.assertAlmostEqual(self.read(task, 10, 10).mean(), mean, delta=0.09)
                task.close()

    def test_a_type_the_device_cannot_measure_fails_at_creation(self):
        task = self.task()
        error = self.assertDaqError(MEASUREMENT_NOT_SUPPORTED, task.ai_channels.add_ai_thrmcpl_chan, "Dev1/ai0")
        self.assertIn("does not support the measurement type", str(error))

    def test_modules_list_their_measurement_types(self):
        system = nidaqmx.system.System.local()
        self.assertEqual(system.devices["SimChassis2Mod4"].ai_meas_types,
                         [UsageTypeAI.BRIDGE, UsageTypeAI.STRAIN_STRAIN_GAGE])
        self.assertEqual(system.devices["Dev1"].ai_meas_types, [UsageTypeAI.VOLTAGE])


if __name__ == "__main__":
    unittest.main()
