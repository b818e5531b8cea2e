"""Example of a pulse train whose channel properties are set after it is made.

This example demonstrates how to route a pulse train to a terminal and
change its frequency, duty cycle and idle state through the channel's
properties before the generation starts.
"""

import nidaqmx
from nidaqmx.constants import AcquisitionType, Level

with nidaqmx.Task() as task:
    channel = task.co_channels.add_co_pulse_chan_freq("Dev1/ctr0", freq=1000.0, duty_cycle=0.5)
    channel.co_pulse_term = "/Dev1/PFI9"
    channel.co_pulse_freq = 2000.0
    channel.co_pulse_duty_cyc = 0.25
    channel.co_pulse_idle_state = Level.LOW
    task.timing.cfg_implicit_timing(sample_mode=AcquisitionType.FINITE, samps_per_chan=100)

    print(f"Generating {channel.co_pulse_freq:g} Hz at {channel.co_pulse_duty_cyc:g} duty cycle on "
          f"{channel.co_pulse_term}")
    task.start()
    task.wait_until_done(timeout=10.0)
    task.stop()
