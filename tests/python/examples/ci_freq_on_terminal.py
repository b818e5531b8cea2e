"""Example of measuring a frequency on a terminal of your choice.

This example demonstrates how to measure the frequency of a digital signal
with a counter whose input is routed to a given terminal.
"""

import nidaqmx
from nidaqmx.constants import AcquisitionType, CounterFrequencyMethod, Edge, FrequencyUnits

with nidaqmx.Task() as task:
    channel = task.ci_channels.add_ci_freq_chan(
        "Dev1/ctr2",
        min_val=2.0,
        max_val=100000.0,
        units=FrequencyUnits.HZ,
        edge=Edge.RISING,
        meas_method=CounterFrequencyMethod.LOW_FREQUENCY_1_COUNTER,
        meas_time=0.001,
        divisor=4,
    )
    channel.ci_freq_term = "/Dev1/PFI8"
    task.timing.cfg_implicit_timing(sample_mode=AcquisitionType.FINITE, samps_per_chan=10)

    print(f"Measuring the frequency at {channel.ci_freq_term}")
    data = task.read(number_of_samples_per_channel=10)
    print("Acquired data: [" + ", ".join(f"{value:f}" for value in data) + "]")
