"""Example of reading a whole digital input port.

This example demonstrates how to read the value of all the lines of a
digital port, as one channel, on demand.
"""

import nidaqmx
from nidaqmx.constants import LineGrouping

with nidaqmx.Task() as task:
    task.di_channels.add_di_chan("Dev1/port1", line_grouping=LineGrouping.CHAN_FOR_ALL_LINES)

    print("1 Channel 1 Sample Read: ")
    data = task.read()
    print(f"Acquired data: {data:#x}")

    print("1 Channel N Samples Read: ")
    data = task.read(number_of_samples_per_channel=4)
    print("Acquired data: [" + ", ".join(f"{value:#x}" for value in data) + "]")
