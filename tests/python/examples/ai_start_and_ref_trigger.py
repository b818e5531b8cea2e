"""Example of analog input with a digital start trigger and a reference trigger.

This example demonstrates how to acquire a finite amount of data that
begins after a digital start trigger and holds the samples before and after
a digital reference trigger.
"""

import nidaqmx
from nidaqmx.constants import AcquisitionType, Edge

with nidaqmx.Task() as task:
    task.ai_channels.add_ai_voltage_chan("Dev1/ai0")
    task.timing.cfg_samp_clk_timing(1000.0, sample_mode=AcquisitionType.FINITE, samps_per_chan=100)
    task.triggers.start_trigger.cfg_dig_edge_start_trig("/Dev1/PFI8", trigger_edge=Edge.RISING)
    task.triggers.reference_trigger.cfg_dig_edge_ref_trig(
        "/Dev1/PFI8", pretrigger_samples=20, trigger_edge=Edge.FALLING
    )

    task.start()
    data = task.read(number_of_samples_per_channel=100)
    print(f"Acquired {len(data)} samples: [" + ", ".join(f"{value:f}" for value in data[:5]) + ", ...]")
