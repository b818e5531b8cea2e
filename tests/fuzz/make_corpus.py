#!/usr/bin/env python3
"""Writes the fuzz target's seed corpus, tests/fuzz/corpus: valid call runs of
every family of commands, in the input layout that tests/fuzz/fuzz_mexfunction.cpp
reads. A seed names its commands; their op bytes come from their rows in the
extension's command table, which the build's command_names tool prints, so a
row added at the end leaves every seed as it is. The files are a kept copy
in the repository: refresh them after a change of the layout, of a seed
below, or of the order of the table's rows, with

    python3 tests/fuzz/make_corpus.py build/command_names

The test fuzz_corpus_matches_the_table runs this script with --check, which
writes the seeds into a temporary folder, compares them with tests/fuzz/corpus
and fails, naming each file that differs, until they are refreshed."""
import filecmp
import os
import struct
import subprocess
import sys
import tempfile


def table(tool):
    """The command table's rows, name to (row, outputs, arguments, optional)."""
    out = subprocess.run([tool], check=True, capture_output=True, text=True).stdout
    rows = {}
    for row, line in enumerate(out.splitlines()):
        name, nlhs, nrhs, optional = line.split()
        rows[name] = (row, int(nlhs), int(nrhs), int(optional))
    return rows


COMMANDS = {}
# Of each 64 op values, the first four are the other ops (see the target's
# layout); the rest are the calls of the table's rows.
OP_CYCLE, OTHER_OPS = 64, 4
TEXT_OPTION, FAULT = 0, 3

# Class bytes of an argument: the class is 3 plus the byte modulo 13.
LOGICAL, DOUBLE, UINT8, INT32, UINT32, UINT64 = 0, 3, 6, 9, 10, 12


def op(command, optional=False):
    k = 2 * COMMANDS[command][0] + (1 if optional else 0)
    per_cycle = OP_CYCLE - OTHER_OPS
    assert k < 4 * per_cycle, "more rows than the op byte reaches"
    return k // per_cycle * OP_CYCLE + OTHER_OPS + k % per_cycle


def call(command, *arguments):
    """The command with its row's counts."""
    return bytes([op(command), 0, 0]) + b"".join(arguments)


def call_optional(command, *arguments):
    """The command with its row's optional arguments too."""
    return bytes([op(command, optional=True), 0, 0]) + b"".join(arguments)


def call_with(command, nrhs, *arguments):
    # Another argument count: nrhs byte % 4 == 3 gives (byte >> 2) % 7 - 1.
    return bytes([op(command), 0, 3 | ((nrhs + 1) << 2)]) + b"".join(arguments)


def handles(*picks, rows=1):
    return bytes([0, rows, len(picks) // rows]) + bytes(picks)


def text(value):
    data = value.encode()
    assert len(data) < 255
    return bytes([2, len(data)]) + data


def doubles(rows, columns, values):
    return bytes([5, rows, columns]) + b"".join(struct.pack("<d", v) for v in values)


def scalar(class_byte, data):
    return bytes([6, class_byte]) + data


def flag(value):
    return scalar(LOGICAL, bytes([1 if value else 0]))


def count(value):
    return scalar(INT32, struct.pack("<i", value))


def samples(value):
    return scalar(UINT64, struct.pack("<Q", value))


def int64_handles(*picks, rows=1):
    return bytes([0, 128 + rows, len(picks) // rows]) + bytes(picks)



def value(number, class_byte=DOUBLE):
    """A scalar read by value: a small whole number of the class."""
    assert -128 <= number < 122
    return bytes([8, class_byte, number & 0xFF])


def fault(function, nth, status, mode):
    data = function.encode()
    return bytes([FAULT, 0, 0, len(data)]) + data + bytes([nth]) + struct.pack("<i", status) + bytes([mode])


def seeds():
    """The seeds, name to bytes."""
    RANGE = doubles(1, 2, [-10.0, 10.0])
    ACQUIRE = (call("create_task", text("in")) + call("create_input_channel", handles(0), text("Dev1/ai0:1"), RANGE,
                                                       flag(True)) +
               call("configure_timing", handles(0), doubles(1, 1, [1000.0]), flag(False), samples(100)) +
               call("start_task", handles(0)))

    SEEDS = {
        "device_names": call("get_device_names"),
        "device_properties": call("get_device_properties", text("Dev1")),
        "chassis_properties": call("get_chassis_properties", text("SimChassis1")),
        "network_reservation": call("reserve_network_device", text("SimNet1")) +
                               call("unreserve_network_device", text("SimNet1")),
        "acquisition": ACQUIRE + call("read", handles(0), count(10)) + call("get_task_name", handles(0)) +
                       call("stop_task", handles(0)) + call("clear_task", handles(0)),
        "generation": call("create_task", text("out")) +
                      call("create_output_channel", handles(0), text("Dev1/ao0"), RANGE) +
                      call("configure_timing", handles(0), doubles(1, 1, [1000.0]), flag(True), samples(10)) +
                      call("write", handles(0), doubles(10, 1, [0.1 * k for k in range(10)])) +
                      call("start_task", handles(0)) + call("get_task_channels", handles(0)) +
                      call("get_task_num_channels", handles(0)) + call("clear_task", handles(0)),
        "synchronised_pair": call("create_task", text("in")) + call("create_task", text("out")) +
                             call("create_input_channel", handles(0), text("Dev1/ai0"), RANGE, flag(False)) +
                             call("create_output_channel", handles(1), text("Dev1/ao0"), RANGE) +
                             call("configure_timing", handles(0, 1), doubles(1, 1, [1000.0]), flag(False), samples(5)) +
                             call("write", handles(1), doubles(5, 1, [1, 2, 3, 4, 5])) +
                             call("start_task", handles(0, 1)) + call("read", handles(0), count(5)),
        "read_with_garbled_error_text": fault("DAQmxReadAnalogF64", 1, -200077, 0) +
                                        fault("DAQmxGetErrorString", 1, 0, 2) + ACQUIRE +
                                        call("read", handles(0), count(10)),
        "unknown_option": bytes([TEXT_OPTION, 0, 0, 4]) + b"Read",
        "numbers_by_value": call("create_task", text("in")) +
                            call("create_input_channel", int64_handles(0), text("Dev1/ai0"), RANGE, value(1)) +
                            call("configure_timing", handles(0), doubles(1, 1, [1000.0]), value(0), value(100)) +
                            call("read", int64_handles(0), value(10)) + call("write", handles(0), doubles(1, 3, [1, 2, 3])) +
                            call("clear_task", int64_handles(0, 0)),
        "waiting": ACQUIRE + call("get_sample_clock_rate", handles(0)) +
                   call("wait_until_done", handles(0), doubles(1, 1, [1.0])) + call("is_task_done", handles(0)) +
                   call("get_available_samples", handles(0)) +
                   call_optional("read", handles(0), count(-1), doubles(1, 1, [0.5])) +
                   call("clear_task", handles(0)),
        "device_control": call("get_device_capabilities", text("Dev1")) + call("self_test_device", text("Dev1")) +
                          ACQUIRE + call("reset_device", text("Dev1")) + call("get_task_name", handles(0)),
        "digital_lines": call("create_task", text("out")) + call("create_task", text("in")) +
                         call("create_digital_output_channel", handles(0), text("Dev1/port0/line0:3")) +
                         call("create_digital_input_channel", handles(1), text("Dev1/port1/line0:3")) +
                         call_with("write_digital", 2, handles(0), scalar(LOGICAL, bytes([1]))) +
                         call_optional("write_digital", handles(0), scalar(UINT8, bytes([1])),
                                       doubles(1, 1, [0.5])) +
                         call_with("read_digital", 2, handles(1), count(2)) +
                         call_optional("read_digital", handles(1), count(-1), doubles(1, 1, [0.0])),
        "counters": call("create_task", text("ci")) + call("create_task", text("co")) +
                    call("create_counter_input_channel", handles(0), text("Dev1/ctr0"), text("edges"), text("rising")) +
                    call("create_pulse_output_channel", handles(1), text("Dev1/ctr1"), doubles(1, 1, [1000.0]),
                         doubles(1, 1, [0.5])) +
                    call("configure_implicit_timing", handles(1), flag(False), samples(10)) +
                    call("start_task", handles(0)) + call("start_task", handles(1)) +
                    call_optional("read_counter", handles(0), count(1), doubles(1, 1, [1.0])),
        "triggers": call("create_task", text("in")) +
                    call("create_input_channel", handles(0), text("Dev1/ai0"), RANGE, flag(False)) +
                    call("configure_timing", handles(0), doubles(1, 1, [1000.0]), flag(False), samples(100)) +
                    call_optional("configure_start_trigger", handles(0), text("analog"), text("Dev1/ai0"),
                                  text("rising"), doubles(1, 1, [0.5])) +
                    call_optional("configure_reference_trigger", handles(0), text("analog"), text("Dev1/ai0"),
                                  text("falling"), doubles(1, 1, [0.0]), samples(10)) +
                    call("start_task", handles(0)) + call("read", handles(0), count(100)) +
                    call_with("configure_start_trigger", 2, handles(0), text("none")),
        "ports_and_pulses": call("create_task", text("out")) + call("create_task", text("in")) +
                            call_optional("create_digital_output_channel", handles(0), text("Dev1/port0"),
                                          text("port")) +
                            call_optional("create_digital_input_channel", handles(1), text("Dev1/port1"), text("port")) +
                            call_optional("write_digital_port", handles(0), scalar(UINT32, struct.pack("<I", 0xA5)),
                                          doubles(1, 1, [0.5])) +
                            call_optional("read_digital_port", handles(1), count(2), doubles(1, 1, [1.0])) +
                            call("create_task", text("co")) + call("create_task", text("ci")) +
                            call_optional("create_pulse_output_channel_time", handles(2), text("Dev1/ctr1"),
                                          doubles(1, 1, [0.001]), doubles(1, 1, [0.003]), text("/Dev1/PFI8"),
                                          text("low")) +
                            call("start_task", handles(2)) +
                            call("create_pulse_input_channel", handles(3), text("Dev1/ctr0"),
                                 doubles(1, 2, [10.0, 1e4])) +
                            call_optional("read_counter_pulse", handles(3), count(2), doubles(1, 1, [1.0])),
        "counter_terminals": call("create_task", text("ci")) + call("create_task", text("co")) +
                             call_optional("create_counter_input_channel", handles(0), text("Dev1/ctr3"),
                                           text("frequency"), doubles(1, 2, [10.0, 1e4]), text("/Dev1/PFI9")) +
                             call_optional("create_pulse_output_channel", handles(1), text("Dev1/ctr2"),
                                           doubles(1, 1, [2000.0]), doubles(1, 1, [0.5]), text("/Dev1/PFI9"),
                                           text("high")) +
                             call("start_task", handles(1)) +
                             call("read_counter", handles(0), count(1), doubles(1, 1, [1.0])),
        "logging": ACQUIRE +
                   call_optional("configure_logging", handles(0), text("fuzz.tdms"), text("log_and_read"),
                                 text("create_or_replace"), text("g"), samples(50)) +
                   call("read", handles(0), count(100)) + call("start_new_file", handles(0), text("next.tdms")) +
                   call("configure_logging", handles(0), text("fuzz.tdms"), text("log")),
        "sensors": call("create_linear_scale", text("percent"), doubles(1, 1, [6250.0]), doubles(1, 1, [-25.0]),
                        text("amps"), text("%")) +
                   call("create_task", text("current")) +
                   call_optional("create_current_input_channel", handles(0), text("SimChassis2Mod2/ai0"),
                                 doubles(1, 2, [0.0, 100.0]), text("default"), text("internal"),
                                 doubles(1, 1, [249.0]), text("percent")) +
                   call("create_task", text("tc")) +
                   call_optional("create_thermocouple_channel", handles(1), text("SimChassis2Mod1/ai0"),
                                 doubles(1, 2, [0.0, 100.0]), text("T"), text("constant"), doubles(1, 1, [25.0])) +
                   call("create_task", text("rtd")) +
                   call_optional("create_rtd_channel", handles(2), text("SimChassis2Mod5/ai0"),
                                 doubles(1, 2, [0.0, 100.0]), text("Pt3851"), text("4wire"), text("internal"),
                                 doubles(1, 1, [1e-3]), doubles(1, 1, [100.0])) +
                   call("create_task", text("strain")) +
                   call_optional("create_strain_gauge_channel", handles(3), text("SimChassis2Mod4/ai0"),
                                 doubles(1, 2, [-0.001, 0.001]), text("quarter_bridge_i"), doubles(1, 1, [2.5]),
                                 doubles(1, 1, [2.0]), doubles(1, 1, [0.0]), doubles(1, 1, [350.0]),
                                 doubles(1, 1, [0.3]), doubles(1, 1, [0.0])) +
                   call("create_task", text("bridge")) +
                   call("create_bridge_channel", handles(4), text("SimChassis2Mod4/ai1"),
                        doubles(1, 2, [-0.002, 0.002])) +
                   call("create_task", text("accel")) +
                   call_optional("create_accelerometer_channel", handles(5), text("SimChassis2Mod3/ai0"),
                                 doubles(1, 2, [-5.0, 5.0]), doubles(1, 1, [100.0]), text("default"),
                                 doubles(1, 1, [0.004])) +
                   call("create_task", text("out")) +
                   call("create_current_output_channel", handles(6), text("SimChassis2Mod6/ao0"),
                        doubles(1, 2, [0.0, 0.02])) +
                   call("read", handles(0), count(1)),
    }
    return SEEDS


def write(folder):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds().items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


def main(argv):
    if len(argv) not in (2, 3) or (len(argv) == 3 and argv[2] != "--check"):
        sys.exit("usage: make_corpus.py path/to/command_names [--check]")
    COMMANDS.update(table(argv[1]))
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    if len(argv) == 2:
        write(here)
        return 0
    with tempfile.TemporaryDirectory() as fresh:
        write(fresh)
        kept, made = sorted(os.listdir(here)), sorted(os.listdir(fresh))
        faults = ["%s: a seed the script no longer writes" % name for name in kept if name not in made]
        faults += ["%s: a seed missing from tests/fuzz/corpus" % name for name in made if name not in kept]
        faults += ["%s: differs from what the script writes" % name for name in made
                   if name in kept and not filecmp.cmp(os.path.join(here, name), os.path.join(fresh, name),
                                                       shallow=False)]
    for fault in faults:
        print("tests/fuzz/corpus/" + fault)
    if faults:
        print("Refresh the seeds: python3 tests/fuzz/make_corpus.py build/command_names")
        return 1
    print("tests/fuzz/corpus: %d seeds, as the script writes them" % len(made))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
