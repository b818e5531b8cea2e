function tests = test_objects_methods()
  % Every public method and property of qatodaqmx.Task and every function
  % of the package, held to one table of what each takes when an argument
  % is left out and what shapes it takes and gives, as docs/objects.md's
  % "Defaults and shapes" states them: the table's text is the page's, row
  % for row, and each row's checks see the driver calls the method makes
  % (the simulated driver's call log) and what it returns.
  use_objects();
  tests = {@the_table_holds_every_method_and_function, @the_page_states_the_tables_text, ...
           @each_method_holds_to_its_row};
end

% ---- The table ----------------------------------------------------------------

function rows = method_table()
  % Each row: the method as the page names it, the page's text, and the
  % checks. A check: a fixture (what the method is called on), the call,
  % its count of outputs, and what must follow, in order:
  %   {'DAQmxF', args...}  a driver call, in the log after the one before;
  %                        '%H' (and '%H2') the fixture's (second) task's
  %                        handle, '*' any argument, text exactly (with its
  %                        quotes), numbers by value
  %   {'!DAQmxF'}          no call of that driver function
  %   @(t, out) ...        true of the fixture and the outputs (a cell)
  %   'an:identifier'      the call fails with it, before any driver call
  as_read = "as `t.read`";
  rows = { ...
    "qatodaqmx.Task", "`name` `''`: the driver names the task", ...
    {{@no_task, @(~) qatodaqmx.Task(), 1, {{'DAQmxCreateTask', '""', '*'}, @(~, out) isa(out{1}, 'qatodaqmx.Task')}}};
    "t.addVoltageInput", "`range` `[-10 10]`; `'Setup'` false; `'Terminal'` `'default'`, the driver's; `'Scale'` none", ...
    {{@new_task, @(t) t.addVoltageInput('Dev1/ai0'), 0, ...
      {{'DAQmxCreateAIVoltageChan', '%H', '"Dev1/ai0"', 'NULL', -1, -10, 10, 10348, 'NULL'}, {'!DAQmxSetAICoupling'}}}};
    "t.addVoltageOutput", "`range` `[-10 10]`", ...
    {{@new_task, @(t) t.addVoltageOutput('Dev1/ao0'), 0, ...
      {{'DAQmxCreateAOVoltageChan', '%H', '"Dev1/ao0"', 'NULL', -10, 10, 10348, 'NULL'}}}};
    "t.addDigitalInput", "`'Grouping'` `'lines'`: a channel a line", ...
    {{@new_task, @(t) t.addDigitalInput('Dev1/port1/line0:2'), 0, ...
      {{'DAQmxCreateDIChan', '%H', '"Dev1/port1/line0:2"', 'NULL', 0}, @(t, ~) t.NumChannels == 3}}};
    "t.addDigitalOutput", "`'Grouping'` `'lines'`: a channel a line", ...
    {{@new_task, @(t) t.addDigitalOutput('Dev1/port0/line0:2'), 0, ...
      {{'DAQmxCreateDOChan', '%H', '"Dev1/port0/line0:2"', 'NULL', 0}, @(t, ~) t.NumChannels == 3}}};
    "t.addCounterInput", "none: `counter`, `kind` and `arg` are required", ...
    {{@new_task, @(t) t.addCounterInput('Dev1/ctr0', 'edges'), 0, {'qatodaqmx:Task:arguments'}}};
    "t.addPulseOutput", "`dutyCycle` 0.5", ...
    {{@new_task, @(t) t.addPulseOutput('Dev1/ctr1', 100), 0, ...
      {{'DAQmxCreateCOPulseChanFreq', '%H', '"Dev1/ctr1"', 'NULL', 10373, 10214, 0, 100, 0.5}}}};
    "t.addPulseOutputTime", "none: `counter`, `highTime` and `lowTime` are required", ...
    {{@new_task, @(t) t.addPulseOutputTime('Dev1/ctr1', 1e-3), 0, {'qatodaqmx:Task:arguments'}}};
    "t.addPulseInput", "none: `counter` and `range` are required", ...
    {{@new_task, @(t) t.addPulseInput('Dev1/ctr0'), 0, {'qatodaqmx:Task:arguments'}}};
    "t.addCurrentInput", ...
    "`range` required; `'Terminal'` `'default'`; `'Shunt'` `'default'`; `'ShuntOhms'` 249; `'Scale'` none", ...
    {{@new_task, @(t) t.addCurrentInput('SimChassis2Mod2/ai0', [0 0.02]), 0, ...
      {{'DAQmxCreateAICurrentChan', '%H', '"SimChassis2Mod2/ai0"', 'NULL', -1, 0, 0.02, 10342, -1, 249, 'NULL'}}}; ...
     {@new_task, @(t) t.addCurrentInput('SimChassis2Mod2/ai0'), 0, {'qatodaqmx:Task:arguments'}}};
    "t.addThermocouple", ...
    "`range` required; `'Type'` `'K'`; `'ColdJunction'` `'builtin'`; `'ColdJunctionValue'` 25", ...
    {{@new_task, @(t) t.addThermocouple('SimChassis2Mod1/ai0', [0 100]), 0, ...
      {{'DAQmxCreateAIThrmcplChan', '%H', '"SimChassis2Mod1/ai0"', 'NULL', 0, 100, 10143, 10073, 10200, 25, 'NULL'}}}; ...
     {@new_task, @(t) t.addThermocouple('SimChassis2Mod1/ai0'), 0, {'qatodaqmx:Task:arguments'}}};
    "t.addRTD", ...
    ["`range` required; `'Type'` `'Pt3851'`; `'Wiring'` `'4wire'`; `'ExcitationSource'` `'internal'`; " ...
     "`'ExcitationCurrent'` 1e-3; `'R0'` 100"], ...
    {{@new_task, @(t) t.addRTD('SimChassis2Mod5/ai0', [0 100]), 0, ...
      {{'DAQmxCreateAIRTDChan', '%H', '"SimChassis2Mod5/ai0"', 'NULL', 0, 100, 10143, 10071, 4, 10200, 1e-3, 100}}}; ...
     {@new_task, @(t) t.addRTD('SimChassis2Mod5/ai0'), 0, {'qatodaqmx:Task:arguments'}}};
    "t.addStrainGauge", ...
    ["`range` required; `'Bridge'` `'quarter_bridge_i'`; `'Excitation'` 2.5; `'GageFactor'` 2.0; " ...
     "`'InitialBridgeVoltage'` 0; `'GageResistance'` 350; `'PoissonRatio'` 0.3; `'LeadWireResistance'` 0"], ...
    {{@new_task, @(t) t.addStrainGauge('SimChassis2Mod4/ai0', [-0.001 0.001]), 0, ...
      {{'DAQmxCreateAIStrainGageChan', '%H', '"SimChassis2Mod4/ai0"', 'NULL', -0.001, 0.001, 10299, 10271, 10200, ...
        2.5, 2, 0, 350, 0.3, 0, 'NULL'}}}; ...
     {@new_task, @(t) t.addStrainGauge('SimChassis2Mod4/ai0'), 0, {'qatodaqmx:Task:arguments'}}};
    "t.addBridge", "`range` required; `'Bridge'` `'full'`; `'Excitation'` 2.5; `'Resistance'` 350", ...
    {{@new_task, @(t) t.addBridge('SimChassis2Mod4/ai1', [-0.002 0.002]), 0, ...
      {{'DAQmxCreateAIBridgeChan', '%H', '"SimChassis2Mod4/ai1"', 'NULL', -0.002, 0.002, 15896, 10182, 10200, 2.5, ...
        350, 'NULL'}}}; ...
     {@new_task, @(t) t.addBridge('SimChassis2Mod4/ai1'), 0, {'qatodaqmx:Task:arguments'}}};
    "t.addAccelerometer", ...
    "`range` required; `'Sensitivity'` 100 (mV/g); `'Terminal'` `'default'`; `'ExcitationCurrent'` 0.004", ...
    {{@new_task, @(t) t.addAccelerometer('SimChassis2Mod3/ai0', [-5 5]), 0, ...
      {{'DAQmxCreateAIAccelChan', '%H', '"SimChassis2Mod3/ai0"', 'NULL', -1, -5, 5, 10186, 100, 12509, 10200, ...
        0.004, 'NULL'}}}; ...
     {@new_task, @(t) t.addAccelerometer('SimChassis2Mod3/ai0'), 0, {'qatodaqmx:Task:arguments'}}};
    "t.addCurrentOutput", "none: `channel` and `range` are required", ...
    {{@new_task, @(t) t.addCurrentOutput('SimChassis2Mod6/ao0'), 0, {'qatodaqmx:Task:arguments'}}};
    "t.configureTiming", "`'Continuous'` false; `'Samples'` `round(rate)`, one second's worth", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 0), @(t) t.configureTiming(250.4), 0, ...
      {{'DAQmxCfgSampClkTiming', '%H', 'NULL', 250.4, 10280, 10178, 250}}}};
    "t.configureImplicitTiming", "`'Continuous'` false; `'Samples'` 1000", ...
    {{@() object_task('frequency', 'Dev1/ctr0', 10), @(t) t.configureImplicitTiming(), 0, {{'DAQmxCfgImplicitTiming', '%H', 10178, 1000}}}};
    "t.configureStartTrigger", "none: each kind's arguments are required", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.configureStartTrigger('digital', '/Dev1/PFI0'), 0, ...
      {'qatodaqmx:Task:arguments'}}};
    "t.configureReferenceTrigger", "none: each kind's arguments are required", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.configureReferenceTrigger('digital', '/Dev1/PFI0', 'rising'), 0, ...
      {'qatodaqmx:Task:arguments'}}};
    "t.configureLogging", ...
    ["`'Mode'` `'log_and_read'`; `'Operation'` `'open_or_create'`; `'Group'` `''`, the task's name; " ...
     "`'SamplesPerFile'` left as the driver has it"], ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.configureLogging(fullfile(tempdir(), 'unwritten.tdms')), 0, ...
      {{'DAQmxConfigureLogging', '%H', '*', 15842, '""', 15846}, {'!DAQmxSetLoggingSampsPerFile'}}}};
    "t.startNewFile", "none: `file` is required", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.startNewFile(), 0, {'qatodaqmx:Task:arguments'}}};
    "t.start", "none", {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.start(), 0, {{'DAQmxStartTask', '%H'}}}};
    "t.stop", "none", {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.stop(), 0, {{'DAQmxStopTask', '%H'}}}};
    "t.waitUntilDone", ...
    "`timeout` 10 s past the time the task's samples still take at its rate; -1 waits without a limit", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 2000), @(t) t.waitUntilDone(), 0, {{'DAQmxWaitUntilTaskDone', '%H', 12}}}};
    "t.isDone", "gives a logical", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.isDone(), 1, {@(~, out) islogical(out{1}) && isscalar(out{1})}}};
    "t.availableSamples", "gives a double", ...
    {{@() started(object_task('voltage_in', 'Dev1/ai0', 100)), @(t) t.availableSamples(), 1, ...
      {@(~, out) isa(out{1}, 'double') && out{1} == 100}}};
    "t.read", ...
    ["`n` -1: every sample available; `timeout` 10 s past the time `n` samples per channel take at the task's " ...
     "rate (-1: no limit); `x` has the `n` rows read, a column a channel; `n` a double"], ...
    {{@() object_task('voltage_in', 'Dev1/ai0:1', 300), @(t) t.read(), 2, ...
      {{'DAQmxReadAnalogF64', '%H', 300, 10.3, '*', '*', 600, '*', 'NULL'}, @(~, out) isequal(size(out{1}), [300 2])}}; ...
     {@() object_task('voltage_in', 'Dev1/ai0:1', 300), @(t) t.read(200), 2, ...
      {{'DAQmxReadAnalogF64', '%H', 200, 10.2, '*', '*', 400, '*', 'NULL'}, ...
       @(~, out) isequal(size(out{1}), [200 2]) && isa(out{2}, 'double') && out{2} == 200}}};
    "t.readDigital", [as_read "; `x` logical, a column a line"], ...
    {{@() object_task('lines_in', 'Dev1/port1/line0:1', 100), @(t) t.readDigital(100), 2, ...
      {{'DAQmxReadDigitalLines', '%H', 100, 10.1, '*', '*', 200, '*', '*', 'NULL'}, ...
       @(~, out) islogical(out{1}) && isequal(size(out{1}), [100 2]) && isa(out{2}, 'double')}}};
    "t.readDigitalPort", [as_read "; `x` uint32, a column a port channel"], ...
    {{@() object_task('ports_in', 'Dev1/port1, Dev1/port2', 100), @(t) t.readDigitalPort(100), 2, ...
      {{'DAQmxReadDigitalU32', '%H', 100, 10.1, '*', '*', 200, '*', 'NULL'}, ...
       @(~, out) isa(out{1}, 'uint32') && isequal(size(out{1}), [100 2]) && isa(out{2}, 'double')}}};
    "t.readCounter", [as_read "; `x` one double column"], ...
    {{@() object_task('frequency', 'Dev1/ctr0', 10), @(t) t.readCounter(5), 2, ...
      {{'DAQmxReadCounterF64', '%H', 5, 10, '*', 5, '*', 'NULL'}, ...
       @(~, out) isa(out{1}, 'double') && isequal(size(out{1}), [5 1]) && isa(out{2}, 'double')}}};
    "t.readCounterPulse", [as_read "; `x` two double columns, the frequency and the duty cycle"], ...
    {{@pulse_tasks, @(t) t{1}.readCounterPulse(3), 2, ...
      {{'DAQmxReadCtrFreq', '%H', 3, 10, '*', '*', '*', 3, '*', 'NULL'}, ...
       @(~, out) isequal(size(out{1}), [3 2]) && max(max(abs(out{1} - repmat([250 0.25], 3, 1)))) < 1e-9}}};
    "t.write", ...
    ["`timeout` 10 s past the time its rows, the samples per channel, take at the task's rate; a row vector is " ...
     "the samples of a task of one channel; columns other than the task's channels: `qatodaqmx:Task:shape`, " ...
     "before the driver; `n` a double"], ...
    write_checks(@(channels) object_task('voltage_out', channels, 500), 'Dev1/ao0', 'Dev1/ao0:1', @(t, x) t.write(x), ...
                 @(rows, columns) zeros(rows, columns), 'DAQmxWriteAnalogF64');
    "t.writeDigital", "as `t.write`; `x` logical or uint8, a column a line", ...
    write_checks(@(lines) object_task('lines_out', lines, 500), 'Dev1/port0/line0', 'Dev1/port0/line0:1', ...
                 @(t, x) t.writeDigital(x), @(rows, columns) false(rows, columns), 'DAQmxWriteDigitalLines');
    "t.writeDigitalPort", "as `t.write`; `x` uint8, uint16 or uint32, a column a port channel", ...
    write_checks(@(ports) object_task('ports_out', ports, 500), 'Dev1/port0', 'Dev1/port0, Dev1/port2', ...
                 @(t, x) t.writeDigitalPort(x), @(rows, columns) zeros(rows, columns, 'uint32'), ...
                 'DAQmxWriteDigitalU32');
    "t.clear", "none: `stop_task`, then `clear_task`; every method then refuses", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.clear(), 0, ...
      {{'DAQmxStopTask', '%H'}, {'DAQmxClearTask', '%H'}, @(t, ~) refuses(@() t.start(), 'qatodaqmx:Task:cleared')}}};
    "delete(t)", "`stop_task`, then `clear_task`; no driver call once the task is cleared", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) delete(t), 0, {{'DAQmxStopTask', '%H'}, {'DAQmxClearTask', '%H'}}}; ...
     {@() cleared(object_task('voltage_in', 'Dev1/ai0', 100)), @(t) delete(t), 0, {{'!DAQmxStopTask'}, {'!DAQmxClearTask'}}}};
    "disp(t)", "the task's name and channels, or `(cleared)`", ...
    {{@() object_task('voltage_in', 'Dev1/ai0:1', 100), @(t) evalc('disp(t)'), 1, ...
      {@(~, out) ~isempty(strfind(out{1}, ': Dev1/ai0, Dev1/ai1'))}}; ...
     {@() cleared(object_task('voltage_in', 'Dev1/ai0', 100)), @(t) evalc('disp(t)'), 1, ...
      {@(~, out) ~isempty(strfind(out{1}, '(cleared)'))}}};
    "t.Name", "text", {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.Name, 1, {@(~, out) ischar(out{1})}}};
    "t.Channels", "a cell row of names", ...
    {{@() object_task('voltage_in', 'Dev1/ai0:1', 100), @(t) t.Channels, 1, {@(~, out) isequal(out{1}, {'Dev1/ai0', 'Dev1/ai1'})}}};
    "t.NumChannels", "a double", ...
    {{@() object_task('voltage_in', 'Dev1/ai0:1', 100), @(t) t.NumChannels, 1, {@(~, out) isa(out{1}, 'double') && out{1} == 2}}};
    "t.SampleClockRate", "a double, the rate the device runs at", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.SampleClockRate, 1, ...
      {{'DAQmxGetSampClkRate', '%H', '*'}, @(~, out) isa(out{1}, 'double') && out{1} == 1000}}};
    "t.Handle", "a uint64; empty once the task is cleared", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(t) t.Handle, 1, {@(~, out) isa(out{1}, 'uint64') && isscalar(out{1})}}; ...
     {@() cleared(object_task('voltage_in', 'Dev1/ai0', 100)), @(t) t.Handle, 1, {@(~, out) isa(out{1}, 'uint64') && isempty(out{1})}}};
    "qatodaqmx.configureTiming", ...
    "as `t.configureTiming`; the first task on the device's clock, each later one on `'ai/SampleClock'`", ...
    {{@voltage_pair, @(t) qatodaqmx.configureTiming(t, 250.4), 0, ...
      {{'DAQmxCfgSampClkTiming', '%H', 'NULL', 250.4, 10280, 10178, 250}, ...
       {'DAQmxCfgSampClkTiming', '%H2', '"/Dev1/ai/SampleClock"', 250.4, 10280, 10178, 250}}}};
    "qatodaqmx.startPair", "none: `ai` and `ao` are required; `ao` starts first, on `ai`'s start trigger", ...
    {{@timed_pair, @(t) qatodaqmx.startPair(t{:}), 0, ...
      {{'DAQmxCfgDigEdgeStartTrig', '%H2', '"/Dev1/ai/StartTrigger"', 10280}, {'DAQmxStartTask', '%H2'}, ...
       {'DAQmxStartTask', '%H'}}}; ...
     {@timed_pair, @(t) qatodaqmx.startPair(t{1}), 0, {'qatodaqmx:Task:arguments'}}};
    "qatodaqmx.linearScale", "`'From'` `'volts'`; `'Units'` the scale's name", ...
    {{@no_task, @(~) qatodaqmx.linearScale('doubled', 2, 1), 0, ...
      {{'DAQmxCreateLinScale', '"doubled"', 2, 1, 10348, '"doubled"'}}}};
    "qatodaqmx.devices", "none; a struct array, an element a device", ...
    {{@no_task, @(~) qatodaqmx.devices(), 1, ...
      {{'DAQmxGetSysDevNames', '*', '*'}, @(~, out) isstruct(out{1}) && numel(out{1}) == numel(device_names())}}};
    "qatodaqmx.chassis", "none: `name` is required", ...
    {{@no_task, @(~) qatodaqmx.chassis(), 0, {'qatodaqmx:Task:arguments'}}};
    "qatodaqmx.resetDevice", "none: `name` is required", ...
    {{@no_task, @(~) qatodaqmx.resetDevice(), 0, {'qatodaqmx:Task:arguments'}}};
    "qatodaqmx.readTDMS", "none: `file` is required, as text (`qatodaqmx:readTDMS:file`); no driver call", ...
    {{@logged_file, @(file) qatodaqmx.readTDMS(file), 1, ...
      {@(~, out) numel(out{1}.Groups(1).Channels(1).Data) == 10 && isempty(simctl('log'))}}; ...
     {@no_task, @(~) qatodaqmx.readTDMS(42), 0, {'qatodaqmx:readTDMS:file'}}};
    "qatodaqmx.clearAll", "none; gives how many tasks it released", ...
    {{@() object_task('voltage_in', 'Dev1/ai0', 100), @(~) qatodaqmx.clearAll(), 1, ...
      {{'DAQmxStopTask', '%H'}, {'DAQmxClearTask', '%H'}, @(~, out) isequal(out{1}, 1)}}}};
end

function checks = write_checks(task_of, one, two, write, samples, driver_function)
  % A write's rules on a task of one channel and of two: the timeout counts
  % the rows (samples per channel), not every element; a row vector is one
  % channel's samples; a matrix of other columns is refused.
  checks = {{@() task_of(two), @(t) write(t, samples(500, 2)), 1, ...
             {{driver_function, '%H', 500, 0, 10.5, '*', '*', '*', 'NULL'}, @(~, out) isequal(out{1}, 500)}}; ...
            {@() task_of(one), @(t) write(t, samples(1, 5)), 1, ...
             {{driver_function, '%H', 5, 0, 10.005, '*', '*', '*', 'NULL'}, @(~, out) isequal(out{1}, 5)}}; ...
            {@() task_of(two), @(t) write(t, samples(2, 10)), 1, {'qatodaqmx:Task:shape'}}; ...
            {@() task_of(two), @(t) write(t, samples(10, 3)), 1, {'qatodaqmx:Task:shape'}}};
end

% ---- Fixtures -------------------------------------------------------------------

function t = no_task()
  t = [];
end

function t = new_task()
  t = qatodaqmx.Task('');
end

function pair = pulse_tasks()
  % ctr0 measures ctr1's train (to PFI8, ctr0's input): 1 ms high, 3 ms low.
  train = qatodaqmx.Task('');
  train.addPulseOutputTime('Dev1/ctr1', 1e-3, 3e-3);
  train.configureImplicitTiming('Continuous', true);
  train.start();
  pulses = qatodaqmx.Task('');
  pulses.addPulseInput('Dev1/ctr0', [10 1e4]);
  pair = {pulses, train};
end

function pair = voltage_pair()
  pair = {object_task('voltage_in', 'Dev1/ai0', 0), qatodaqmx.Task('')};
  pair{2}.addVoltageOutput('Dev1/ao0', [-10 10]);
end

function pair = timed_pair()
  pair = voltage_pair();
  qatodaqmx.configureTiming(pair, 1000, 'Samples', 100);
  pair{2}.write(zeros(100, 1));
end

function t = cleared(t)
  t.clear();
end

function file = logged_file()
  % A TDMS file of 10 samples of one channel, logged by the simulated driver.
  file = [tempname() '.tdms'];
  h = QatoDAQmx('create_task', '');
  QatoDAQmx('create_input_channel', h, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', h, 1000, false, uint64(10));
  QatoDAQmx('configure_logging', h, file, 'log', 'create_or_replace');
  QatoDAQmx('start_task', h);
  QatoDAQmx('wait_until_done', h, 10);
  QatoDAQmx('clear_task', h);
end

function names = device_names()
  names = strtrim(strsplit(QatoDAQmx('get_device_names'), ','));
end

function ok = refuses(call, identifier)
  ok = false;
  try
    call();
  catch err
    ok = strcmp(err.identifier, identifier);
  end
end

% ---- Checking a row ---------------------------------------------------------------

function run_check(label, check)
  [setup, call, outputs, expected] = check{:};
  simctl('reset');
  simctl('realtime', false);
  qatodaqmx.Task.registry('take');
  t = setup();
  cleanup = onCleanup(@() remove_file(t));
  handles = handles_of(t);
  simctl('clear_log');
  out = cell(1, outputs);
  refusal = expected(cellfun(@ischar, expected));
  if ~isempty(refusal)
    err = [];
    try
      [out{:}] = call(t);
    catch err
    end
    assert(~isempty(err), '%s: went through, where %s was due', label, refusal{1});
    assert(strcmp(err.identifier, refusal{1}), '%s: %s (%s), where %s was due', label, err.identifier, ...
           err.message, refusal{1});
    log = simctl('log');
    assert(isempty(log), '%s: refused after a driver call: %s', label, strjoin(log', '; '));
    return;
  end
  if outputs == 0
    call(t);
  else
    [out{:}] = call(t);
  end
  log = simctl('log');
  at = 0;
  for k = 1:numel(expected)
    item = expected{k};
    if is_function_handle(item)
      assert(item(t, out), '%s: check %d of its outputs fails', label, k);
    elseif item{1}(1) == '!'
      name = item{1}(2:end);
      assert(~any(strncmp(log, [name '('], numel(name) + 1)), '%s: calls %s', label, name);
    else
      found = find(cellfun(@(entry) call_matches(entry, item, handles), log(at + 1:end)), 1);
      assert(~isempty(found), '%s: no call %s after the call %d of the log:\n  %s', label, ...
             describe(item), at, strjoin(log', "\n  "));
      at = at + found;
    end
  end
end

function handles = handles_of(t)
  handles = {};
  if iscell(t)
    handles = cellfun(@(task) sprintf('0x%x', task.Handle), t, 'UniformOutput', false);
  elseif isa(t, 'qatodaqmx.Task')
    handles = {sprintf('0x%x', t.Handle)};
  end
end

function remove_file(t)
  if ischar(t) && exist(t, 'file')
    delete(t);
  end
end

function ok = call_matches(entry, item, handles)
  % Whether a log entry, NAME(arg, arg, ...), is the call item describes.
  ok = false;
  open = find(entry == '(', 1);
  if isempty(open) || ~strcmp(entry(1:open - 1), item{1}) || entry(end) ~= ')'
    return;
  end
  args = call_arguments(entry);
  if numel(args) ~= numel(item) - 1
    return;
  end
  for k = 1:numel(args)
    want = item{k + 1};
    if ischar(want) && strcmp(want, '*')
      continue;
    elseif ischar(want) && strncmp(want, '%H', 2)
      which = max(1, str2double(want(3:end)));
      if isnan(which) || which > numel(handles) || ~strcmp(args{k}, handles{which})
        return;
      end
    elseif ischar(want)
      if ~strcmp(args{k}, want)
        return;
      end
    else
      got = str2double(args{k});
      if ~(abs(got - want) <= 1e-12 * max(1, abs(want)))
        return;
      end
    end
  end
  ok = true;
end

function text = describe(item)
  parts = cell(1, numel(item) - 1);
  for k = 2:numel(item)
    if ischar(item{k})
      parts{k - 1} = item{k};
    else
      parts{k - 1} = sprintf('%.17g', item{k});
    end
  end
  text = sprintf('%s(%s)', item{1}, strjoin(parts, ', '));
end

% ---- The page ---------------------------------------------------------------------

function page = page_rows()
  % docs/objects.md's "Defaults and shapes" table: its first column's
  % names and its second column's text.
  here = fileparts(mfilename('fullpath'));
  text = fileread(fullfile(here, '..', '..', 'docs', 'objects.md'));
  section = regexp(text, '\n## Defaults and shapes\n(.*?)(\n## |$)', 'tokens', 'once');
  assert(~isempty(section), 'docs/objects.md has no section "Defaults and shapes"');
  lines = strsplit(section{1}, "\n");
  lines = lines(strncmp(lines, '| `', 3));
  page = cell(numel(lines), 2);
  for k = 1:numel(lines)
    cells = regexp(lines{k}, '^\| `([^`]+)` \| (.*) \|$', 'tokens', 'once');
    assert(~isempty(cells), 'docs/objects.md: a row not of two cells: %s', lines{k});
    page(k, :) = cells;
  end
end

% ---- Cases -------------------------------------------------------------------------

function the_table_holds_every_method_and_function()
  use_objects();
  % Every public method and property of the class (the hidden registry is
  % the package's own), and every function of the package folder.
  rows = method_table();
  names = rows(:, 1);
  listed = methods('qatodaqmx.Task');
  listed = listed(~strcmp(listed, 'registry'));
  for k = 1:numel(listed)
    switch listed{k}
      case 'Task'
        wanted = 'qatodaqmx.Task';
      case {'delete', 'disp'}
        wanted = [listed{k} '(t)'];
      otherwise
        wanted = ['t.' listed{k}];
    end
    assert(any(strcmp(names, wanted)), 'the table has no row for %s', wanted);
  end
  for p = properties('qatodaqmx.Task')'
    assert(any(strcmp(names, ['t.' p{1}])), 'the table has no row for the property t.%s', p{1});
  end
  here = fileparts(mfilename('fullpath'));
  files = dir(fullfile(here, '..', '..', '+qatodaqmx', '*.m'));
  for f = files'
    [~, name] = fileparts(f.name);
    if ~any(strcmp(name, {'Contents', 'Task'}))
      assert(any(strcmp(names, ['qatodaqmx.' name])), 'the table has no row for qatodaqmx.%s', name);
    end
  end
  assert(numel(unique(names)) == numel(names), 'a method has two rows');
  assert(numel(names) == numel(listed) + numel(properties('qatodaqmx.Task')) + numel(files) - 2, ...
         'the table has a row for no method or function');
end

function the_page_states_the_tables_text()
  use_objects();
  rows = method_table();
  page = page_rows();
  for k = 1:size(rows, 1)
    at = find(strcmp(page(:, 1), rows{k, 1}));
    assert(numel(at) == 1, 'docs/objects.md has %d rows for %s', numel(at), rows{k, 1});
    assert(strcmp(page{at, 2}, rows{k, 2}), 'docs/objects.md on %s:\n  %s\nthe table:\n  %s', rows{k, 1}, ...
           page{at, 2}, rows{k, 2});
  end
  extra = setdiff(page(:, 1), rows(:, 1));
  assert(isempty(extra), 'docs/objects.md has rows the table lacks: %s', strjoin(extra', ', '));
end

function each_method_holds_to_its_row()
  use_objects();
  % Every row is run, and every failure named.
  rows = method_table();
  failures = {};
  for k = 1:size(rows, 1)
    checks = rows{k, 3};
    for c = 1:numel(checks)
      try
        run_check(sprintf('%s, check %d', rows{k, 1}, c), checks{c});
      catch err
        failures{end + 1} = err.message;
      end
    end
  end
  assert(isempty(failures), 'failing checks: %d\n%s', numel(failures), strjoin(failures, "\n"));
end
