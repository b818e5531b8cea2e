function varargout = QatoDAQmx(varargin)
%QATODAQMX Drive NI-DAQmx data-acquisition devices from MATLAB and Octave.
%   [OUT1, OUT2] = QatoDAQmx(COMMAND, ARG1, ARG2, ...) runs one of the
%   commands below through the NI-DAQmx driver. COMMAND is a char
%   row and must match a command name exactly (letter case and blanks count).
%   Every command takes exactly the arguments and returns exactly the outputs
%   shown, but for the timeout that read and write may take last; asking
%   for fewer or more is an error.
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
%     [data, count] = QatoDAQmx('read', task, n, timeout)
%         n        int32: samples per channel to read; -1 reads every sample
%                  available now (none: a 0-by-channels matrix).
%         data     n-by-channels double: column j holds channel j of the task.
%         count    int32 1-by-1: samples per channel actually read.
%         timeout  double: seconds to wait for the samples; -1, the default,
%                  waits without a limit, 0 takes only what is there. When
%                  the time runs out: the driver's error -200284.
%     count = QatoDAQmx('write', task, data)
%     count = QatoDAQmx('write', task, data, timeout)
%         data     samples-by-channels double, one column per channel.
%         count    int32 1-by-1: samples per channel actually written.
%                  write never starts the task: write, then start_task.
%         timeout  double: seconds to wait for room in the buffer; -1, the
%                  default, waits without a limit. When the time runs out:
%                  the driver's error -200292.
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
