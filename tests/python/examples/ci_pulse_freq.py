"""Example of measuring pulses as their frequency and duty cycle.

This example demonstrates how to measure the frequency and the duty cycle
of the pulses of a digital signal with a counter.
"""

import nidaqmx
from nidaqmx.constants import FrequencyUnits

with nidaqmx.Task() as task:
    channel = task.ci_channels.add_ci_pulse_chan_freq(
        "Dev1/ctr0", min_val=10.0, max_val=100000.0, units=FrequencyUnits.HZ
    )
    channel.ci_pulse_freq_term = "/Dev1/PFI8"

    task.start()
    data = task.read()
    print(f"Frequency: {data.freq:f} Hz, duty cycle: {data.duty_cycle:f}")
    data = task.read(number_of_samples_per_channel=3)
    print("Acquired data: [" + ", ".join(f"({value.freq:g} Hz, {value.duty_cycle:g})" for value in data) + "]")
    task.stop()
