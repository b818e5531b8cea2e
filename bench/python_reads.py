"""Reads per second of the vendor's Python package on the simulated driver,
beside the extension's, in one table.

The package's AnalogMultiChannelReader.read_many_sample reads 100 x 8
samples from a continuous task, as the extension's read does in Octave
(bench/extension_reads.m), both on the same simulation without pacing;
each rate is the best of several rounds, measured in the same run. With
--small each side makes one round of a few reads, to show that the
benchmark runs; its figures then say nothing.

    LD_LIBRARY_PATH=BUILD/nidaqmx /usr/bin/python3 bench/python_reads.py BUILD [--small]
"""

import os
import subprocess
import sys
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "python"))

COUNT = 100
CHANNELS = 8
READS = 5000
ROUNDS = 15


def package_rate(reads, rounds):
    import numpy

    import simulation  # the package on the simulation, and its control interface
    import nidaqmx
    from nidaqmx.constants import AcquisitionType
    from nidaqmx.stream_readers import AnalogMultiChannelReader

    simulation.sim.simctl_reset()
    simulation.sim.simctl_set_realtime(0)  # the package's cost, not the device's clock
    with nidaqmx.Task("bench") as task:
        task.ai_channels.add_ai_voltage_chan(f"Dev1/ai0:{CHANNELS - 1}")
        task.timing.cfg_samp_clk_timing(1e5, sample_mode=AcquisitionType.CONTINUOUS, samps_per_chan=1000)
        task.start()
        reader = AnalogMultiChannelReader(task.in_stream)
        data = numpy.zeros((CHANNELS, COUNT))
        best = float("inf")
        for round in range(rounds + 1):
            simulation.sim.simctl_log_clear()
            started = time.perf_counter()
            for _ in range(reads):
                reader.read_many_sample(data, number_of_samples_per_channel=COUNT)
            if round > 0:
                best = min(best, time.perf_counter() - started)
    return reads / best


def extension_rate(build, reads, rounds):
    command = f"addpath('{ROOT}/bench'); extension_reads('{build}', {COUNT}, {reads}, {rounds});"
    output = subprocess.run(["octave-cli", "--norc", "--quiet", "--no-window-system", "--eval", command],
                            check=True, capture_output=True, text=True).stdout
    for line in output.splitlines():
        if line.startswith("extension_reads_per_second "):
            return float(line.split()[1])
    raise RuntimeError(f"no rate in the extension's output:\n{output}")


def main():
    arguments = [a for a in sys.argv[1:] if a != "--small"]
    reads, rounds = (50, 1) if "--small" in sys.argv[1:] else (READS, ROUNDS)
    build = os.path.abspath(arguments[0] if arguments else os.path.join(ROOT, "build"))
    try:
        package = package_rate(reads, rounds)
    except unittest.SkipTest as reason:
        print(f"nidaqmx-python benchmark skipped: {reason}")
        return
    extension = extension_rate(build, reads, rounds)
    label = f"read {COUNT} x {CHANNELS}, streaming"
    print(f"{'measure':<58} {'reads/s':>12}")
    print(f"{label + ': nidaqmx-python read_many_sample':<58} {package:>12.0f}")
    print(f"{label + ': QatoDAQmx read in Octave':<58} {extension:>12.0f}")
    print(f"{'ratio, nidaqmx-python to QatoDAQmx':<58} {package / extension:>12.2f}")


if __name__ == "__main__":
    main()
