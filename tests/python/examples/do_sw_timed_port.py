"""Example of writing a whole digital output port.

This example demonstrates how to write one value to all the lines of a
digital port, as one channel, on demand.
"""

import nidaqmx
from nidaqmx.constants import LineGrouping

with nidaqmx.Task() as task:
    task.do_channels.add_do_chan("Dev1/port0", line_grouping=LineGrouping.CHAN_FOR_ALL_LINES)

    print("1 Channel 1 Sample Write: ")
    print(task.write(0xA5))
    print("1 Channel N Samples Write: ")
    print(task.write([0x0F, 0xF0, 0xA5]))
