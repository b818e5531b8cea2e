function varargout = QatoDAQmx(varargin)
%QATODAQMX Drive NI-DAQmx data-acquisition devices from MATLAB and Octave.
%   [OUT1, OUT2] = QatoDAQmx(COMMAND, ARG1, ARG2, ...) runs one of the
%   seventeen commands below through the NI-DAQmx driver. COMMAND is a char
%   row and must match a command name exactly (letter case and blanks count).
%   Every command takes exactly the arguments and returns exactly the outputs
%   shown: none is optional, and asking for fewer or more is an error.
%
%   Tasks live in the driver; MATLAB holds them as task handle arrays: uint64
%   arrays with one task per element. create_task returns a 1-by-1 one;
%   concatenate them, [ai ao], to act on several tasks in one call. A task
%   stays in the driver until clear_task releases it.
%
%   Arguments are taken as the class shown, without conversion: flags are
%   logical (true or false; a double 1 counts as false), the read count is
%   int32, the samples per channel of configure_timing are uint64, ranges,
%   rates and samples are double, names are char.
%
%   Devices
%     names = QatoDAQmx('get_device_names')
%         names    char row: every device the driver knows, ", " between names.
%     props = QatoDAQmx('get_device_properties', device)
%         device   char: a device name, such as 'Dev1'.
%         props    1-by-1 struct: DeviceName (char, as asked for),
%                  ProductNumber (uint64), ProductType (char),
%                  ProductCategory (uint64), SerialNumber (uint64).
%     chassis = QatoDAQmx('get_chassis_properties', name)
%         name     char: a chassis name, such as 'cDAQ1'.
%         chassis  1-by-1 struct: ChassisProperties (a struct like props) and
%                  Modules (N-by-1 struct like props, one element per module
%                  in the driver's order; at most four, see QatoDAQmx:modules).
%     QatoDAQmx('reserve_network_device', device)
%         device   char: reserves the network device for this host, taking
%                  over a reservation that another host holds.
%     QatoDAQmx('unreserve_network_device', device)
%         device   char: releases the reservation.
%
%   Tasks
%     task = QatoDAQmx('create_task', name)
%         name     char: the new task's name, unique in the driver.
%         task     1-by-1 uint64 task handle array.
%     QatoDAQmx('start_task', tasks)
%         tasks    uint64. One element: starts that task. Two elements
%                  [ai ao]: ao is set to start on the rising edge of ai's
%                  start trigger (/<ai's device>/ai/StartTrigger) and started,
%                  then ai is started, so both begin on the same sample.
%                  Elements after the second are not used.
%     QatoDAQmx('stop_task', tasks)
%         tasks    uint64 of any shape, may be empty: stops every task.
%     QatoDAQmx('clear_task', tasks)
%         tasks    uint64 of any shape, may be empty: releases every task.
%     name = QatoDAQmx('get_task_name', task)
%         task     uint64 task handle array; its first element is used.
%         name     char row: the task's name.
%     channels = QatoDAQmx('get_task_channels', task)
%         channels char row: the task's channels, ", " between names.
%     count = QatoDAQmx('get_task_num_channels', task)
%         count    int32 1-by-1: the number of channels in the task.
%
%   Channels, timing and samples
%     QatoDAQmx('create_input_channel', task, channel, range, setup)
%         task     uint64 task handle array; its first element is used.
%         channel  char: physical channel, such as 'Dev1/ai0'.
%         range    double [min max]: the expected voltage range in volts.
%         setup    logical: true also sets the channel to AC coupling with an
%                  internal current excitation of 2 mA (0.002 A).
%     QatoDAQmx('create_output_channel', task, channel, range)
%         channel  char: physical channel, such as 'Dev1/ao0'.
%         range    double [min max]: the output voltage range in volts.
%     QatoDAQmx('configure_timing', tasks, rate, continuous, samples)
%         tasks    uint64 of any shape: every task gets the same rate, mode
%                  and samples; the first element the driver's default
%                  clock, every later element the terminal 'ai/SampleClock'
%                  (so [ai ao] runs the output on the input's clock).
%         rate     double: samples per second, per channel.
%         continuous logical: true for continuous sampling, false for finite.
%         samples  uint64: samples per channel (finite: the number taken;
%                  continuous: the size of the driver's buffer).
%     [data, count] = QatoDAQmx('read', task, n)
%         n        int32: samples per channel to read.
%         data     n-by-channels double: column j holds channel j of the task.
%         count    int32 1-by-1: samples per channel actually read.
%                  The read waits for the samples without a time limit.
%     count = QatoDAQmx('write', task, data)
%         data     samples-by-channels double, one column per channel.
%         count    int32 1-by-1: samples per channel actually written.
%                  write never starts the task: write, then start_task.
%
%   Triggers (each walks every task of its array, as configure_timing does)
%     QatoDAQmx('configure_start_trigger', tasks, 'digital', source, edge)
%         source   char: a terminal, such as '/Dev1/PFI0'.
%         edge     char: 'rising' or 'falling'.
%     QatoDAQmx('configure_start_trigger', tasks, 'analog', source, slope, level)
%         source   char: an analog input channel of the task, such as 'Dev1/ai0'.
%         slope    char: 'rising' or 'falling'.
%         level    double: volts. The first sample read is the first at or
%                  past the crossing.
%     QatoDAQmx('configure_start_trigger', tasks, 'none')
%     QatoDAQmx('configure_reference_trigger', tasks, 'digital', source, edge, pretrigger)
%     QatoDAQmx('configure_reference_trigger', tasks, 'analog', source, slope, level, pretrigger)
%     QatoDAQmx('configure_reference_trigger', tasks, 'none')
%         pretrigger whole number: samples per channel before the event; a
%                  finite task then returns them and the rest after it, its
%                  samples per channel in all, the event at row pretrigger + 1.
%
%   Digital lines (one channel per line: one column per line)
%     QatoDAQmx('create_digital_input_channel', task, lines)
%     QatoDAQmx('create_digital_output_channel', task, lines)
%         lines    char: such as 'Dev1/port0/line0:3'.
%     [data, count] = QatoDAQmx('read_digital', task, n, timeout)
%         n        samples per channel, or -1 for every sample available now.
%         timeout  optional, seconds; -1 (the default) waits without a limit.
%         data     n-by-lines logical, filled by the driver in place.
%                  A driver that reports other than one byte per sample of a
%                  line raises QatoDAQmx:bytesPerSample.
%     count = QatoDAQmx('write_digital', task, data, timeout)
%         data     samples-by-lines logical or uint8. An untimed task sets its
%                  lines at once; a timed one (configure_timing) at its clock.
%
%   Counters
%     QatoDAQmx('create_counter_input_channel', task, counter, 'edges', edge)
%         counter  char: such as 'Dev1/ctr0'. Counts edges from 0, up.
%     QatoDAQmx('create_counter_input_channel', task, counter, 'frequency', [min max])
%     QatoDAQmx('create_counter_input_channel', task, counter, 'period', [min max])
%     QatoDAQmx('create_counter_input_channel', task, counter, 'pulse_width', [min max])
%         [min max] double: Hz for a frequency, seconds for a period or a
%                  pulse width; one counter, rising edge.
%     QatoDAQmx('create_pulse_output_channel', task, counter, frequency, duty_cycle)
%         frequency double, Hz; duty_cycle double, the fraction high; idle low.
%     QatoDAQmx('configure_implicit_timing', tasks, continuous, samples)
%         as configure_timing, without a rate: samples come at the signal's pace.
%     [data, count] = QatoDAQmx('read_counter', task, n, timeout)
%         data     n-by-1 double, filled in place; n and timeout as read_digital.
%
%   Errors and warnings
%     QatoDAQmx:param       error: an unknown command, a wrong number of
%                           arguments or outputs, or an argument that cannot
%                           be read as its class (such as "Invalid task name",
%                           "Invalid channel name", "Invalid device name",
%                           "Invalid network device name"); raised before
%                           the driver is called.
%     QatoDAQmx:DAQerror    error: the driver refused the call. The message
%                           reads "DAQmx: <status>: <driver's text>", a new
%                           line, then the driver's extended details.
%     QatoDAQmx:DAQwarning  warning: the driver warned, with the same layout;
%                           the command goes on.
%     QatoDAQmx:modules     warning: a chassis lists more than four modules;
%                           Modules holds the first four.
%     QatoDAQmx:bytesPerSample error: read_digital got other than one byte per
%                           sample of a line from the driver.
%
%   Example: a finite acquisition of one second on Dev1/ai0
%     t = QatoDAQmx('create_task', 'acquisition');
%     cleanup = onCleanup(@() QatoDAQmx('clear_task', t));
%     QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
%     QatoDAQmx('configure_timing', t, 1000, false, uint64(1000));
%     QatoDAQmx('start_task', t);
%     [data, count] = QatoDAQmx('read', t, int32(1000));
%
%   More examples are in the examples folder of the QatoDAQmx sources.
%
%   See also build_qatodaqmx.

% This file carries the help text alone. Beside the built extension
% (QatoDAQmx.mexw64, .mexa64, .mex, ...) the extension runs, never this file;
% it runs only when the extension is missing from its folder.
error('QatoDAQmx:build', ['QatoDAQmx is not built here: run build_qatodaqmx ' ...
                          'and add the folder it prints to the path.']);
end
