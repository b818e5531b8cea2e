"""Example of a pulse train given by its high and low times.

This example demonstrates how to generate a finite pulse train whose
pulses are given by the time they are high and the time they are low.
"""

import nidaqmx
from nidaqmx.constants import AcquisitionType, Level, TimeUnits

with nidaqmx.Task() as task:
    channel = task.co_channels.add_co_pulse_chan_time(
        "Dev1/ctr0", units=TimeUnits.SECONDS, idle_state=Level.LOW, initial_delay=0.0, low_time=0.003, high_time=0.001
    )
    task.timing.cfg_implicit_timing(sample_mode=AcquisitionType.FINITE, samps_per_chan=10)

    print(f"Generating pulses {channel.co_pulse_high_time:g} s high and {channel.co_pulse_low_time:g} s low")
    task.start()
    task.wait_until_done(timeout=10.0)
    task.stop()
