function varargout = QatoDAQmx(varargin)
%QATODAQMX Drive NI-DAQmx data-acquisition devices from MATLAB and Octave.
%   [OUT1, OUT2] = QatoDAQmx(COMMAND, ARG1, ARG2, ...) runs one of the
%   commands below through the NI-DAQmx driver. COMMAND is a char row and
%   must match a command name exactly (letter case and blanks count).
%
%   Each command takes exactly the arguments shown and returns exactly the
%   outputs shown. The last timeout of read, write, read_digital,
%   write_digital, read_digital_port, write_digital_port, read_counter and
%   read_counter_pulse may be left out, so may the arguments shown after a
%   bracket [ below, and the trigger commands take the arguments of the
%   kind they name. Every output must be
%   taken: a command that has an output, called without one, is refused. An
%   unknown command is refused with "Unknown option parameter: <name>". At
%   the prompt, write
%     names = QatoDAQmx('get_device_names')
%   not QatoDAQmx('get_device_names') alone, which fails; Octave shows
%     error: QatoDAQmx: Invalid number of lhs parameters: get_device_names, 0, should be 1
%   and MATLAB "Error using QatoDAQmx" with that message on the next line.
%
%   Tasks live in the driver; MATLAB holds them as task handle arrays: uint64
%   arrays with one task per element. create_task returns a 1-by-1 one;
%   concatenate them, [ai ao], to act on several tasks in one call. A task
%   stays in the driver until clear_task releases it.
%
%   Arguments
%     task handles  uint64 arrays as create_task returns them (int64, which
%                   holds the same bytes, is taken too). Any other class,
%                   a double above all, names no task and is refused with
%                   "Invalid task handle: give the uint64 handle array that
%                   create_task returned".
%     flags         true when the value is non-zero, false when it is zero:
%                   true, false, 1 or 0, in any numeric or logical class.
%     counts        whole numbers by their value, in any numeric or logical
%                   class, so 1000, int32(1000) and uint64(1000) are the
%                   same: the read count from 0 to 2147483647, the samples
%                   per channel of configure_timing from 0 to 2^64-1 (a
%                   double holds whole numbers exactly up to 2^53; give
%                   uint64 beyond that).
%     timeouts      a real scalar in seconds: -1 waits without a limit, 0
%                   takes only what is there.
%     kinds, edges  char, one of the texts shown ('rising' or 'falling' for
%                   an edge or a slope); any other text is refused with a
%                   message that names the texts taken.
%     ranges, rates, levels, frequencies, duty cycles and samples are real
%     double; names are char.
%   A flag or a count is taken from the argument's first element. Text, a
%   cell, a struct, a function handle, a complex, sparse or empty array,
%   NaN, Inf, a fraction, a negative value or one out of range is refused
%   with QatoDAQmx:param and a message that says what to give, such as
%   "Invalid sample count: give a whole number from 0 to 2147483647, such
%   as 1000", before the driver sees it.
%
%   Devices
%     names = QatoDAQmx('get_device_names')
%         names    char row: every device the driver knows, ", " between
%                  names, however long.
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
%     caps = QatoDAQmx('get_device_capabilities', device)
%         caps     1-by-1 struct of what the device has, in this order:
%                  AIPhysicalChans, AOPhysicalChans, DILines, DOLines,
%                  CIPhysicalChans, COPhysicalChans (1-by-N cells of names,
%                  such as 'Dev1/ai0'); AIVoltageRanges, AOVoltageRanges
%                  (N-by-2 double, one [min max] per row); AIMaxSingleChanRate,
%                  AIMaxMultiChanRate, AIMinRate, AOMaxRate (double, S/s);
%                  IsSimulated (logical); ProductCategoryName (char, the
%                  driver's name such as 'XSeriesDAQ', or 'Unknown'). A field
%                  the device does not have (the driver's -200452) is empty
%                  and the command goes on.
%     QatoDAQmx('reset_device', device)
%         device   char: aborts and clears every task on the device and
%                  returns it to its initial state: the way back when a
%                  failed script left a task holding it (-50103).
%     QatoDAQmx('self_test_device', device)
%         device   char: runs the device's self-test; an error if it fails.
%
%   Tasks
%     task = QatoDAQmx('create_task', name)
%         name     char: the new task's name, unique in the driver.
%         task     1-by-1 uint64 task handle array.
%     QatoDAQmx('start_task', tasks)
%         tasks    task handle array. One element: starts that task. Two
%                  elements [ai ao]: ao is set to start on the rising edge of
%                  ai's start trigger (/<ai's device>/ai/StartTrigger) and
%                  started, then ai is started, so both begin on the same
%                  sample. Elements after the second are not used.
%     QatoDAQmx('stop_task', tasks)
%         tasks    task handle array of any shape, may be empty: stops every
%                  task.
%     QatoDAQmx('clear_task', tasks)
%         tasks    task handle array of any shape, may be empty: releases
%                  every task.
%                  stop_task and clear_task make their driver call for every
%                  element, also after one fails, so a stale handle in
%                  [stale live] leaves no live task running or reserved.
%                  The first error is reported once all are done, its
%                  message ending in a line such as "1 of 2 elements failed".
%     name = QatoDAQmx('get_task_name', task)
%         task     task handle array; its first element is used.
%         name     char row: the task's name.
%     channels = QatoDAQmx('get_task_channels', task)
%         channels char row: the task's channels, ", " between names,
%                  however many.
%     count = QatoDAQmx('get_task_num_channels', task)
%         count    int32 1-by-1: the number of channels in the task.
%     QatoDAQmx('wait_until_done', task, timeout)
%         timeout  double: seconds to wait for a finite task to make its
%                  last sample, or -1 to wait without a limit. When the time
%                  runs out first: the driver's error -200560. A continuous
%                  task never ends by itself: the wait fails.
%     done = QatoDAQmx('is_task_done', task)
%         done     logical 1-by-1: true once the task has ended (or is not
%                  running); it does not wait.
%     n = QatoDAQmx('get_available_samples', task)
%         n        double: samples per channel a read would get now, at
%                  once; 0 for a task that is not running.
%     rate = QatoDAQmx('get_sample_clock_rate', task)
%         rate     double: samples per second the device actually runs at,
%                  after the driver rounded the rate configure_timing asked.
%
%   Channels, timing and samples
%     QatoDAQmx('create_input_channel', task, channel, range, setup)
%     QatoDAQmx('create_input_channel', task, channel, range, setup, terminal)
%     QatoDAQmx('create_input_channel', task, channel, range, setup, terminal, scale)
%         task     task handle array; its first element is used.
%         channel  char: physical channel, such as 'Dev1/ai0'.
%         range    double [min max]: the expected voltage range in volts,
%                  or in the scale's units when a scale is named.
%         setup    flag: true (or 1) also sets the channel to AC coupling
%                  with an internal current excitation of 2 mA (0.002 A),
%                  as an IEPE sensor needs.
%         terminal char: the input terminal configuration, 'default' (the
%                  driver's choice for the channel, also when left out),
%                  'rse', 'nrse', 'differential' or 'pseudodifferential'.
%                  One the device cannot give is the driver's -200077.
%         scale    char: the name of a scale made by create_linear_scale;
%                  '' or [] (the default) for none.
%     QatoDAQmx('create_output_channel', task, channel, range)
%         channel  char: physical channel, such as 'Dev1/ao0'.
%         range    double [min max]: the output voltage range in volts.
%     QatoDAQmx('configure_timing', tasks, rate, continuous, samples)
%         tasks    task handle array of any shape: every task gets the same
%                  rate, mode and samples; the first element the driver's
%                  default clock, every later element the sample clock of
%                  the first task's first device, named absolutely, such
%                  as '/Dev1/ai/SampleClock' (so [ai ao] runs the output on
%                  the input's clock, on the same device or another).
%         rate     double: samples per second, per channel.
%         continuous flag: true for continuous sampling, false for finite.
%         samples  count: samples per channel (finite: the number taken;
%                  continuous: the input buffer the task asks for, which
%                  the driver makes at least its default for the rate:
%                  10000 samples from 100 to 10000 S/s, for instance).
%     [data, count] = QatoDAQmx('read', task, n)
%     [data, count] = QatoDAQmx('read', task, n, timeout)
%         n        count: samples per channel to read; -1 reads, of a
%                  finite task, every sample of the acquisition not yet
%                  read (waiting for them within the timeout), of any
%                  other every sample available now (none: a
%                  0-by-channels matrix). Either starts a task that is not
%                  running, as every read does.
%         data     n-by-channels double: column j holds channel j of the task.
%         count    int32 1-by-1: samples per channel actually read.
%         timeout  double: seconds to wait for the samples; -1, the default,
%                  waits without a limit, 0 takes only what is there. When
%                  the time runs out: the driver's error -200284.
%     count = QatoDAQmx('write', task, data)
%     count = QatoDAQmx('write', task, data, timeout)
%         data     samples-by-channels double: samples in rows, one column
%                  per channel, so a waveform for one channel is a column.
%                  More columns than channels warn (QatoDAQmx:columns) and
%                  only the first columns are written; fewer are refused.
%         count    int32 1-by-1: samples per channel actually written.
%                  write never starts the task: write, then start_task.
%         timeout  double: seconds to wait for room in the buffer; -1, the
%                  default, waits without a limit. When the time runs out:
%                  the driver's error -200292.
%
%   Triggers (each walks every task of its array, as configure_timing does)
%     QatoDAQmx('configure_start_trigger', tasks, 'digital', source, edge)
%         source   char: a terminal, such as '/Dev1/PFI0'.
%         edge     char: 'rising' or 'falling'. A task starts on the first
%                  such edge after start_task.
%     QatoDAQmx('configure_start_trigger', tasks, 'analog', source, slope, level)
%         source   char: an analog input channel of the task, such as 'Dev1/ai0'.
%         slope    char: 'rising' or 'falling'.
%         level    double: volts. The first sample read is the first at or
%                  past the crossing.
%     QatoDAQmx('configure_start_trigger', tasks, 'none')
%         takes the start trigger away: the task starts at start_task.
%     QatoDAQmx('configure_reference_trigger', tasks, 'digital', source, edge, pretrigger)
%     QatoDAQmx('configure_reference_trigger', tasks, 'analog', source, slope, level, pretrigger)
%     QatoDAQmx('configure_reference_trigger', tasks, 'none')
%         source, edge, slope and level as for the start trigger; 'none'
%         takes the reference trigger away.
%         pretrigger whole number: samples per channel before the event; a
%                  finite task then returns them and the rest after it, its
%                  samples per channel in all, the event at row pretrigger + 1.
%
%   Digital lines (one channel per line: one column per line) and ports
%     QatoDAQmx('create_digital_input_channel', task, lines [, grouping])
%     QatoDAQmx('create_digital_output_channel', task, lines [, grouping])
%         lines    char: such as 'Dev1/port0/line0:3', or 'Dev1/port0' for
%                  every line of a port.
%         grouping 'lines' (the default): one channel per line, read and
%                  written by read_digital and write_digital; 'port': one
%                  channel for all the lines of each entry, read and written
%                  by read_digital_port and write_digital_port. A line and
%                  the port it belongs to share its level.
%     [data, count] = QatoDAQmx('read_digital', task, n)
%     [data, count] = QatoDAQmx('read_digital', task, n, timeout)
%         n        count: samples per channel, or -1 as for read: the rest
%                  of a finite task, what is there now of any other.
%         timeout  seconds; -1 (the default) waits without a limit; the
%                  driver's -200284 when the time runs out.
%         data     n-by-lines logical, filled by the driver in place.
%                  A driver that reports other than one byte per sample of a
%                  line raises QatoDAQmx:bytesPerSample.
%     count = QatoDAQmx('write_digital', task, data)
%     count = QatoDAQmx('write_digital', task, data, timeout)
%         data     samples-by-lines logical or uint8. An untimed task sets its
%                  lines at once; a timed one (configure_timing) at its clock.
%         count    int32 1-by-1: samples per line actually written.
%         timeout  as for write (-200292).
%     [data, count] = QatoDAQmx('read_digital_port', task, n)
%     [data, count] = QatoDAQmx('read_digital_port', task, n, timeout)
%         data     n-by-channels uint32, filled by the driver in place: bit k
%                  of a sample is line k of its port (of a channel of one
%                  line too). n, timeout and count as for read_digital.
%     count = QatoDAQmx('write_digital_port', task, data)
%     count = QatoDAQmx('write_digital_port', task, data, timeout)
%         data     samples-by-channels uint8, uint16 or uint32, bit k for
%                  line k; uint32 goes to the driver in place, the narrower
%                  classes through a buffer of 4096 samples, in as many
%                  driver calls as they fill (at most 4096 channels).
%         count    int32 1-by-1: samples per channel actually written.
%
%   Counters
%     QatoDAQmx('create_counter_input_channel', task, counter, 'edges', edge [, terminal])
%         counter  char: such as 'Dev1/ctr0'. Counts edges from 0, up.
%     QatoDAQmx('create_counter_input_channel', task, counter, 'frequency', [min max] [, terminal])
%     QatoDAQmx('create_counter_input_channel', task, counter, 'period', [min max] [, terminal])
%     QatoDAQmx('create_counter_input_channel', task, counter, 'pulse_width', [min max] [, terminal])
%         [min max] double: Hz for a frequency, seconds for a period or a
%                  pulse width; one counter, rising edge.
%         terminal char: what the counter counts or measures, such as
%                  '/Dev1/PFI8'; '' or left out: the counter's own input.
%     QatoDAQmx('create_pulse_output_channel', task, counter, frequency, duty_cycle [, terminal [, idle]])
%         frequency double, Hz; duty_cycle double, the fraction of each
%                  period the pulse takes.
%         terminal char: where the pulses go, such as '/Dev1/PFI12'; '' or
%                  left out: the counter's own output.
%         idle     'low' (the default) or 'high': the level between pulses.
%     QatoDAQmx('create_pulse_output_channel_time', task, counter, high_time, low_time [, terminal [, idle]])
%         high_time, low_time double, seconds: how long each period is high
%                  and low; terminal and idle as above.
%     QatoDAQmx('create_pulse_input_channel', task, counter, [min max])
%         [min max] double, Hz: measures the frequency and duty cycle of
%                  the pulses at the counter's input.
%     QatoDAQmx('configure_implicit_timing', tasks, continuous, samples)
%         as configure_timing, without a rate: samples come at the signal's pace.
%     [data, count] = QatoDAQmx('read_counter', task, n)
%     [data, count] = QatoDAQmx('read_counter', task, n, timeout)
%         data     n-by-1 double, filled in place; n and timeout as read_digital.
%     [data, count] = QatoDAQmx('read_counter_pulse', task, n)
%     [data, count] = QatoDAQmx('read_counter_pulse', task, n, timeout)
%         data     n-by-2 double of a pulse channel, filled in place: the
%                  frequency in Hz in column 1, the duty cycle (the fraction
%                  high) in column 2.
%
%   Logging to TDMS files (an analog input task; read the file back with
%   s = qatodaqmx.readTDMS(file), no toolbox needed)
%     QatoDAQmx('configure_logging', task, file, mode)
%     QatoDAQmx('configure_logging', task, file, mode, operation)
%     QatoDAQmx('configure_logging', task, file, mode, operation, group)
%     QatoDAQmx('configure_logging', task, file, mode, operation, group, samples_per_file)
%         file     char: the TDMS file, such as 'C:\data\run.tdms'.
%         mode     'log': the driver writes every sample to the file and
%                  the task's reads fail (-201301); 'log_and_read': each
%                  read also writes what it returns; 'off': no logging.
%         operation 'open_or_create' (default), 'open' (the file must
%                  exist: -201304), 'create' (it must not: -201309) or
%                  'create_or_replace'. A file that already holds the
%                  group gets a new one, "group #1", "group #2", ...
%         group    char: the file's group for this task; '' (the default)
%                  is the task's name.
%         samples_per_file  whole number: split the log into NAME_0001.tdms,
%                  NAME_0002.tdms, ... of that many samples per channel;
%                  0 is one file. Left out, the driver keeps what it has
%                  (0 at first).
%     QatoDAQmx('start_new_file', task, file)
%         the next samples logged go to file, in the same operation.
%
%   Sensors and scales (each takes the task, the physical channel and the
%   range [min max] in the channel's units first; the arguments after them
%   may be left out from the end, or given as [], and take the defaults
%   shown in brackets)
%     QatoDAQmx('create_current_input_channel', task, channel, range, terminal, shunt, ohms, scale)
%         range    amperes, such as [-0.02 0.02] (or the scale's units).
%         terminal ['default'], 'rse', 'nrse', 'differential' or
%                  'pseudodifferential'.
%         shunt    ['default'], 'internal' or 'external'.
%         ohms     double: the external shunt's resistance [249].
%         scale    char: a scale made by create_linear_scale [''].
%     QatoDAQmx('create_thermocouple_channel', task, channel, range, type, cold_junction, value)
%         range    degrees Celsius, such as [0 100].
%         type     'J', ['K'], 'N', 'R', 'S', 'T', 'B' or 'E'.
%         cold_junction ['builtin'], 'constant' or 'channel'.
%         value    for 'constant': its temperature in degrees Celsius [25];
%                  for 'channel': the channel that measures it, such as
%                  'SimChassis2Mod1/ai3'; none for 'builtin'.
%     QatoDAQmx('create_rtd_channel', task, channel, range, type, wiring, source, current, r0)
%         range    degrees Celsius.
%         type     'Pt3750', ['Pt3851'], 'Pt3911', 'Pt3916', 'Pt3920' or 'Pt3928'.
%         wiring   '2wire', '3wire' or ['4wire'].
%         source   excitation: ['internal'], 'external' or 'none'.
%         current  double: excitation amperes [1e-3].
%         r0       double: ohms at 0 degrees Celsius [100].
%     QatoDAQmx('create_strain_gauge_channel', task, channel, range, bridge, excitation, ...
%               gage_factor, initial_voltage, gage_ohms, poisson, lead_ohms)
%         range    strain, such as [-0.001 0.001].
%         bridge   'full_bridge_i', 'full_bridge_ii', 'full_bridge_iii',
%                  'half_bridge_i', 'half_bridge_ii', ['quarter_bridge_i']
%                  or 'quarter_bridge_ii'.
%         excitation double: internal excitation volts [2.5].
%         gage_factor [2.0]; initial_voltage: the unstrained bridge's volts
%                  [0]; gage_ohms: nominal gage resistance [350]; poisson:
%                  Poisson ratio [0.3]; lead_ohms: lead wire resistance [0].
%     QatoDAQmx('create_bridge_channel', task, channel, range, bridge, excitation, ohms)
%         range    volts per volt, such as [-0.002 0.002].
%         bridge   ['full'], 'half' or 'quarter'.
%         excitation double: internal excitation volts [2.5].
%         ohms     double: nominal bridge resistance [350].
%     QatoDAQmx('create_accelerometer_channel', task, channel, range, sensitivity, terminal, current)
%         range    g, such as [-5 5].
%         sensitivity double: mV/g [100].
%         terminal as for a current input ['default'].
%         current  double: internal IEPE excitation amperes [0.004].
%     QatoDAQmx('create_current_output_channel', task, channel, range)
%         range    amperes, such as [0 0.02].
%     QatoDAQmx('create_linear_scale', name, slope, intercept, from, units)
%         name     char: the scale's name, which channels then name.
%         slope, intercept double: a value x becomes slope * x + intercept.
%         from     char: what the scale starts from: 'volts', 'amps',
%                  'deg_c', 'deg_f', 'kelvins', 'strain', 'ohms', 'hertz',
%                  'seconds', 'g', 'volts_per_volt' or 'millivolts_per_volt'.
%         units    char: the scaled units' name, such as 'psi'.
%     A text the command does not know is refused with QatoDAQmx:param and
%     the accepted names; a channel type the device cannot measure, a range
%     outside the device's or an excitation it cannot give is the driver's
%     error at the call.
%
%   Errors and warnings
%     Catch an error with try ... catch err and look at err.identifier.
%     MATLAB shows an error as "Error using QatoDAQmx" with the message on
%     the next line, and err.message is the message alone. Octave shows
%     "error: QatoDAQmx: " and the message, and its err.message begins with
%     "QatoDAQmx: " as well. Warnings read "Warning: <message>" in MATLAB
%     and "warning: QatoDAQmx: <message>" in Octave.
%     QatoDAQmx:param       error: an unknown command, a wrong number of
%                           arguments or outputs, or an argument that cannot
%                           be taken (such as "Invalid task name",
%                           "Invalid channel name", "Invalid device name",
%                           "Invalid network device name", "Invalid task
%                           handle: ..."); raised before the driver is called.
%     QatoDAQmx:DAQerror    error: the driver refused the call. The message
%                           reads "DAQmx: <status>: <driver's text>", a new
%                           line, then the driver's extended details.
%     QatoDAQmx:DAQwarning  warning: the driver warned, with the same layout;
%                           the command goes on.
%     QatoDAQmx:columns     warning: write was given more columns than the
%                           task has channels (often a row where a column
%                           was meant); the write goes on.
%     QatoDAQmx:modules     warning: a chassis lists more than four modules;
%                           Modules holds the first four.
%     QatoDAQmx:bytesPerSample error: read_digital got other than one byte per
%                           sample of a line from the driver.
%
%   The examples run as written on the simulated rig (see simctl); a line
%   "% prints:" gives what the line above it prints there.
%
%   Example: a finite acquisition of one second on Dev1/ai0
%     t = QatoDAQmx('create_task', 'acquisition');
%     cleanup = onCleanup(@() QatoDAQmx('clear_task', t));
%     QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
%     QatoDAQmx('configure_timing', t, 1000, false, 1000);
%     QatoDAQmx('start_task', t);
%     [data, count] = QatoDAQmx('read', t, 1000);
%     fprintf('%d samples, RMS %.3f V\n', count, sqrt(mean(data .^ 2)));
%     % prints: 1000 samples, RMS 0.707 V
%
%   Example: a finite sine burst on Dev1/ao0, written before the start
%     ao = QatoDAQmx('create_task', 'generation');
%     cleanup = onCleanup(@() QatoDAQmx('clear_task', ao));
%     QatoDAQmx('create_output_channel', ao, 'Dev1/ao0', [-10 10]);
%     QatoDAQmx('configure_timing', ao, 1000, false, 1000);
%     wave = sin(2 * pi * (0:999)' / 100);    % a column: one sample a row
%     written = QatoDAQmx('write', ao, wave);
%     QatoDAQmx('start_task', ao);
%     fprintf('%d samples written\n', written);
%     % prints: 1000 samples written
%
%   Example: an output and an input that start together on one clock, with
%   Dev1/ao0 wired to Dev1/ai0 (as the simulated rig loops them back)
%     ai = QatoDAQmx('create_task', 'pair_input');
%     ao = QatoDAQmx('create_task', 'pair_output');
%     cleanup = onCleanup(@() QatoDAQmx('clear_task', [ai ao]));
%     QatoDAQmx('create_input_channel', ai, 'Dev1/ai0', [-10 10], false);
%     QatoDAQmx('create_output_channel', ao, 'Dev1/ao0', [-10 10]);
%     QatoDAQmx('configure_timing', [ai ao], 1000, false, 1000);
%     wave = 2 * sin(2 * pi * (0:999)' / 50);
%     written = QatoDAQmx('write', ao, wave);
%     QatoDAQmx('start_task', [ai ao]);
%     [measured, count] = QatoDAQmx('read', ai, 1000);
%     difference = max(abs(measured - wave));
%     fprintf('%d samples back, off by %g V\n', count, difference);
%     % prints: 1000 samples back, off by 0 V
%
%   Example: a thermocouple on the NI 9211 module, then a 4-20 mA
%   transmitter on the NI 9203 read in percent through a linear scale
%     t = QatoDAQmx('create_task', 'temperature');
%     QatoDAQmx('create_thermocouple_channel', t, 'SimChassis2Mod1/ai0', [0 100], 'T');
%     QatoDAQmx('configure_timing', t, 10, false, 10);
%     QatoDAQmx('start_task', t);
%     [celsius, count] = QatoDAQmx('read', t, 10);
%     QatoDAQmx('clear_task', t);
%     fprintf('%.1f degrees C\n', mean(celsius));
%     % prints: 23.5 degrees C
%     QatoDAQmx('create_linear_scale', 'percent', 6250, -25, 'amps', '%');
%     t = QatoDAQmx('create_task', 'transmitter');
%     QatoDAQmx('create_current_input_channel', t, 'SimChassis2Mod2/ai0', [0 100], ...
%               'default', 'default', 249, 'percent');
%     QatoDAQmx('configure_timing', t, 100, false, 100);
%     QatoDAQmx('start_task', t);
%     [level, count] = QatoDAQmx('read', t, 100);
%     QatoDAQmx('clear_task', t);
%     fprintf('%.0f %% on average\n', mean(level));
%     % prints: 50 % on average
%
%   Example: a driver error caught
%     t = QatoDAQmx('create_task', 'wrong_device');
%     try
%       QatoDAQmx('create_input_channel', t, 'Dev9/ai0', [-10 10], false);
%     catch err
%       disp(err.identifier) % QatoDAQmx:DAQerror
%       disp(err.message)    % DAQmx: -200220: Device identifier is ...
%                            % (in Octave "QatoDAQmx: DAQmx: -200220: ...")
%     end
%     QatoDAQmx('clear_task', t);
%
%   More examples are in the examples folder of the QatoDAQmx sources, each
%   also in the object style (its name ending in _objects).
%
%   The same with the object interface, whose task is stopped and cleared
%   when t goes (help qatodaqmx.Task; help qatodaqmx.Contents in Octave):
%     t = qatodaqmx.Task('acquisition');
%     t.addVoltageInput('Dev1/ai0', [-10 10]);
%     t.configureTiming(1000, 'Samples', 1000);
%     t.start();
%     data = t.read(1000);
%
%   See also qatodaqmx.Task, build_qatodaqmx, simctl.

% This file carries the help text alone. Beside the built extension
% (QatoDAQmx.mexw64, .mexa64, .mex, ...) the extension runs, never this file;
% it runs only when the extension is missing from its folder.
error('QatoDAQmx:build', ['QatoDAQmx is not built here: run build_qatodaqmx ' ...
                          'and add the folder it prints to the path.']);
end
