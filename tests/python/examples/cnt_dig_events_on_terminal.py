"""Example of counting digital events on a terminal of your choice.

This example demonstrates how to count the rising edges of a digital signal
at a given terminal, setting the counter channel's properties first.
"""

import nidaqmx
from nidaqmx.constants import CountDirection, Edge

with nidaqmx.Task() as task:
    channel = task.ci_channels.add_ci_count_edges_chan("Dev1/ctr3")
    channel.ci_count_edges_term = "/Dev1/PFI8"
    channel.ci_count_edges_active_edge = Edge.RISING
    channel.ci_count_edges_initial_cnt = 0
    channel.ci_count_edges_dir = CountDirection.COUNT_UP

    print(f"Counting {channel.ci_count_edges_active_edge.name} edges at {channel.ci_count_edges_term}")
    task.start()
    data = task.read()
    print(f"Acquired count: {data:n}")
    task.stop()
