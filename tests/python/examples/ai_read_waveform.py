"""Example of analog input read as a waveform.

This example demonstrates how to acquire a finite amount of data as a
waveform, with the timing of its samples.
"""

import nidaqmx
from nidaqmx.constants import AcquisitionType

with nidaqmx.Task() as task:
    task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
    task.timing.cfg_samp_clk_timing(1000.0, sample_mode=AcquisitionType.FINITE, samps_per_chan=50)

    waveform = task.read_waveform()
    print(f"Acquired {waveform.sample_count} samples, {waveform.timing.sample_interval} apart, "
          f"from {waveform.timing.timestamp}")
    print("Acquired data: [" + ", ".join(f"{value:f}" for value in waveform.scaled_data[:5]) + ", ...]")
