function tests = test_objects_conventions()
  % The object interface as MATLAB users expect it, end to end on the
  % simulated rig: double counts, a row of samples, default timeouts,
  % checked method arguments, a task name still held, and help for every
  % method. (Objects after a device reset: test_objects_commands.)
  use_objects_unpaced();
  tests = {@counts_are_doubles, @rows_are_samples_and_columns_channels, @timeouts_have_a_limit_by_default, ...
           @waits_count_from_the_start, @method_arguments_are_checked, @a_name_still_held_says_how_to_free_it, ...
           @help_shows_each_methods_usage};
end

% ---- Helpers ------------------------------------------------------------------

function use_objects_unpaced()
  use_objects();
  simctl('realtime', false);
end

function t = analog_input(samples, varargin)
  t = qatodaqmx.Task('');
  t.addVoltageInput('Dev1/ai0', [-10 10]);
  if samples > 0
    t.configureTiming(1000, 'Samples', samples, varargin{:});
  end
end

function t = analog_output(samples, channels)
  if nargin < 2
    channels = 'Dev1/ao0';
  end
  t = qatodaqmx.Task('');
  t.addVoltageOutput(channels, [-10 10]);
  t.configureTiming(1000, 'Samples', samples);
end

function t = digital(kind, lines, rate, samples)
  t = qatodaqmx.Task('');
  if strcmp(kind, 'in')
    t.addDigitalInput(lines);
  else
    t.addDigitalOutput(lines);
  end
  if rate > 0
    t.configureTiming(rate, 'Samples', samples);
  end
end

function t = frequency_counter()
  t = qatodaqmx.Task('');
  t.addCounterInput('Dev1/ctr0', 'frequency', [10 1e5]);
  t.configureImplicitTiming('Samples', 10);
end

% ---- Counts, shapes and timeouts ------------------------------------------------

function counts_are_doubles()
  use_objects_unpaced();
  % A mean over a count: with an int32 count, 7 / 2 would give 4.
  g = analog_output(2);
  n = g.write([3; 4]);
  assert(isa(n, 'double') && n == 2);
  t = analog_input(2);
  t.start();
  [x, n] = t.read(2);
  assert(isa(n, 'double') && numel(x) == 2);
  assert(isa(t.availableSamples(), 'double') && t.availableSamples() == 0);
  t.stop();
  s = analog_input(3);
  s.start();
  assert(isa(s.availableSamples(), 'double') && s.availableSamples() == 3);
  out = digital('out', 'Dev1/port0/line0:1', 0, 0);
  assert(isa(out.writeDigital([true false]), 'double'));
  in = digital('in', 'Dev1/port1/line0:1', 0, 0);
  [~, m] = in.readDigital(1);
  assert(isa(m, 'double') && m == 1);
  c = frequency_counter();
  c.start();
  [~, k] = c.readCounter(3);
  assert(isa(k, 'double') && k == 3);
  % The raw commands keep int32.
  [~, raw] = QatoDAQmx('read', s.Handle, int32(1), 1);
  assert(isa(raw, 'int32'));
end

function rows_are_samples_and_columns_channels()
  use_objects_unpaced();
  % A row is the samples of one channel: sample for sample on the loopback.
  ai = qatodaqmx.Task('in');
  ai.addVoltageInput('Dev1/ai0', [-10 10]);
  ao = qatodaqmx.Task('out');
  ao.addVoltageOutput('Dev1/ao0', [-10 10]);
  qatodaqmx.configureTiming({ai, ao}, 1000, 'Samples', 40);
  wave = 2 * sin(2 * pi * (0:39) / 20);
  lastwarn('', '');
  assert(ao.write(wave) == 40);
  assert(isempty(lastwarn()));
  qatodaqmx.startPair(ai, ao);
  assert(isequal(ai.read(40), wave'));
  % The digital lines of one channel, the same way.
  d = digital('out', 'Dev1/port0/line0', 1000, 3);
  d.writeDigital([true false true]);
  args = last_call('DAQmxWriteDigitalLines');
  assert(strcmp(args{2}, '3'), 'samples per channel %s', args{2});
  % Matrices whose columns are not the channels: refused before the driver.
  two = analog_output(10, 'Dev1/ao0:1');
  cases = {two, zeros(2, 10); two, zeros(10, 3); two, zeros(1, 10); analog_output(10), zeros(10, 2)};
  for k = 1:size(cases, 1)
    simctl('clear_log');
    err = expect_error(@() cases{k, 1}.write(cases{k, 2}), 'qatodaqmx:Task:shape');
    assert(~isempty(strfind(err.message, 'rows are samples and columns are channels')), '%s', err.message);
    assert(isempty(simctl('log')), 'case %d reached the driver', k);
  end
  simctl('clear_log');
  err = expect_error(@() d.writeDigital(true(2, 3)), 'qatodaqmx:Task:shape');
  assert(~isempty(strfind(err.message, '2-by-3')) && isempty(simctl('log')), '%s', err.message);
  assert(two.write(zeros(1, 2)) == 1);   % one sample of two channels
  % The raw command keeps its warning for a row.
  raw = analog_output(10);
  n = QatoDAQmx('write', raw.Handle, wave(1:10));
  [~, id] = lastwarn();
  assert(strcmp(id, 'QatoDAQmx:columns') && n == 1);
end

function timeouts_have_a_limit_by_default()
  use_objects_unpaced();
  % task, call, driver function, position of its timeout, the timeout
  % (within the little time that a started task has run).
  cases = {@() analog_input(20000), @(t) t.read(20000), 'DAQmxReadAnalogF64', 3, 30; ...
           @() started(analog_input(20000)), @(t) t.read(), 'DAQmxReadAnalogF64', 3, 30; ...
           @() analog_input(20000), @(t) t.read(20000, -1), 'DAQmxReadAnalogF64', 3, -1; ...
           @() analog_input(20000), @(t) t.read(5, 2.5), 'DAQmxReadAnalogF64', 3, 2.5; ...
           @() analog_input(1000, 'Continuous', true), @(t) t.read(500), 'DAQmxReadAnalogF64', 3, 10.5; ...
           @() analog_input(0), @(t) t.read(1), 'DAQmxReadAnalogF64', 3, 10; ...
           @() digital('in', 'Dev1/port0/line0', 500, 2000), @(t) t.readDigital(2000), ...
           'DAQmxReadDigitalLines', 3, 14; ...
           @() frequency_counter(), @(t) t.readCounter(10), 'DAQmxReadCounterF64', 3, 10; ...
           @() frequency_counter(), @(t) t.readCounter(10, -1), 'DAQmxReadCounterF64', 3, -1; ...
           @() analog_output(500), @(t) t.write(zeros(500, 1)), 'DAQmxWriteAnalogF64', 4, 10.5; ...
           @() analog_output(500), @(t) t.write(zeros(500, 1), -1), 'DAQmxWriteAnalogF64', 4, -1; ...
           @() digital('out', 'Dev1/port0/line0', 500, 1000), @(t) t.writeDigital(false(1000, 1)), ...
           'DAQmxWriteDigitalLines', 4, 12; ...
           @() digital('out', 'Dev1/port0/line0', 500, 1000), @(t) t.writeDigital(false(1000, 1), 0.5), ...
           'DAQmxWriteDigitalLines', 4, 0.5; ...
           @() analog_input(20000), @(t) t.waitUntilDone(-1), 'DAQmxWaitUntilTaskDone', 2, -1};
  for k = 1:size(cases, 1)
    t = cases{k, 1}();
    simctl('clear_log');
    cases{k, 2}(t);
    assert(~isempty(logged_calls(['^' cases{k, 3} '\('])), 'case %d: no call of %s', k, cases{k, 3});
    args = last_call(cases{k, 3});
    got = str2double(args{cases{k, 4}});
    assert(abs(got - cases{k, 5}) < 0.25, 'case %d: %s timeout %s, not %g', k, cases{k, 3}, args{cases{k, 4}}, ...
           cases{k, 5});
    clear t;
  end
  % The raw commands keep theirs (no limit).
  h = QatoDAQmx('create_task', 'raw');
  QatoDAQmx('create_input_channel', h, 'Dev1/ai0', [-10 10], false);
  [~, ~] = QatoDAQmx('read', h, int32(1));
  args = last_call('DAQmxReadAnalogF64');
  assert(strcmp(args{3}, '-1'));
  QatoDAQmx('clear_task', h);
end

function waits_count_from_the_start()
  use_objects_unpaced();
  % A wait: 10 s past what the task still has to run at its rate.
  t = analog_input(2000);
  t.waitUntilDone();   % not started: the whole 2 s
  args = last_call('DAQmxWaitUntilTaskDone');
  assert(str2double(args{2}) == 12, '%s', args{2});
  t.start();
  pause(0.3);
  t.waitUntilDone();
  args = last_call('DAQmxWaitUntilTaskDone');
  left = str2double(args{2});
  assert(left > 10 && left <= 11.7, 'a wait 0.3 s into a 2 s task: %g', left);
  % Timing and start through the package functions count as well.
  ai = qatodaqmx.Task('in');
  ai.addVoltageInput('Dev1/ai0', [-10 10]);
  ao = qatodaqmx.Task('out');
  ao.addVoltageOutput('Dev1/ao0', [-10 10]);
  t.stop();
  qatodaqmx.configureTiming({ai, ao}, 500, 'Samples', 1500);
  ao.write(zeros(1500, 1));
  qatodaqmx.startPair(ai, ao);
  pause(0.3);
  ao.waitUntilDone();
  args = last_call('DAQmxWaitUntilTaskDone');
  left = str2double(args{2});
  assert(left > 10 && left <= 12.7, 'a wait 0.3 s into a 3 s pair: %g', left);
  % A continuous task has no end to wait for: 10 s.
  c = analog_input(1000, 'Continuous', true);
  ai.stop();
  c.start();
  try
    c.waitUntilDone();
  catch
  end
  args = last_call('DAQmxWaitUntilTaskDone');
  assert(str2double(args{2}) == 10, '%s', args{2});
end

% ---- Arguments ----------------------------------------------------------------

function method_arguments_are_checked()
  use_objects_unpaced();
  t = qatodaqmx.Task('checked');
  % method (or package function), and a call with a missing, extra or
  % wrong-class argument.
  cases = {'Task', @(t) qatodaqmx.Task(42); 'Task', @(t) qatodaqmx.Task('a', 'b'); ...
           'Task.addVoltageInput', @(t) t.addVoltageInput(); ...
           'Task.addVoltageInput', @(t) t.addVoltageInput(42); ...
           'Task.addVoltageInput', @(t) t.addVoltageInput({'Dev1/ai0'}); ...
           'Task.addVoltageOutput', @(t) t.addVoltageOutput(); ...
           'Task.addVoltageOutput', @(t) t.addVoltageOutput('Dev1/ao0', 'wide'); ...
           'Task.addVoltageOutput', @(t) t.addVoltageOutput('Dev1/ao0', [-1 1], 3); ...
           'Task.addDigitalInput', @(t) t.addDigitalInput(); 'Task.addDigitalInput', @(t) t.addDigitalInput(7); ...
           'Task.addDigitalOutput', @(t) t.addDigitalOutput('Dev1/port0/line0', 1); ...
           'Task.addDigitalInput', @(t) t.addDigitalInput('Dev1/port0', {'Grouping'}, 'port'); ...
           'Task.readDigitalPort', @(t) t.readDigitalPort('all'); ...
           'Task.readDigitalPort', @(t) t.readDigitalPort(1, 1, 1); ...
           'Task.writeDigitalPort', @(t) t.writeDigitalPort(); ...
           'Task.writeDigitalPort', @(t) t.writeDigitalPort({uint8(1)}); ...
           'Task.addPulseOutputTime', @(t) t.addPulseOutputTime('Dev1/ctr1', 1e-3); ...
           'Task.addPulseOutputTime', @(t) t.addPulseOutputTime('Dev1/ctr1', 'short', 1e-3); ...
           'Task.addPulseInput', @(t) t.addPulseInput('Dev1/ctr0'); ...
           'Task.addPulseInput', @(t) t.addPulseInput('Dev1/ctr0', 'wide'); ...
           'Task.readCounterPulse', @(t) t.readCounterPulse(1, 1, 1); ...
           'Task.addCounterInput', @(t) t.addCounterInput('Dev1/ctr0', 'edges'); ...
           'Task.addCounterInput', @(t) t.addCounterInput('Dev1/ctr0', 1, 'rising'); ...
           'Task.addCounterInput', @(t) t.addCounterInput('Dev1/ctr0', 'edges', 'rising', 4); ...
           'Task.addPulseOutput', @(t) t.addPulseOutput('Dev1/ctr1'); ...
           'Task.addPulseOutput', @(t) t.addPulseOutput('Dev1/ctr1', 'fast'); ...
           'Task.addPulseOutput', @(t) t.addPulseOutput('Dev1/ctr1', 100, 0.5, 1); ...
           'Task.addThermocouple', @(t) t.addThermocouple('SimChassis2Mod1/ai0'); ...
           'Task.addThermocouple', @(t) t.addThermocouple('SimChassis2Mod1/ai0', 'hot'); ...
           'Task.addCurrentInput', @(t) t.addCurrentInput(3, [0 0.02]); ...
           'Task.addAccelerometer', @(t) t.addAccelerometer(); ...
           'Task.addCurrentOutput', @(t) t.addCurrentOutput('SimChassis2Mod6/ao0', [0 0.02], 1); ...
           'Task.configureTiming', @(t) t.configureTiming(); 'Task.configureTiming', @(t) t.configureTiming('fast'); ...
           'Task.configureTiming', @(t) t.configureTiming([1000 2000]); ...
           'Task.configureStartTrigger', @(t) t.configureStartTrigger(); ...
           'Task.configureStartTrigger', @(t) t.configureStartTrigger('digital'); ...
           'Task.configureStartTrigger', @(t) t.configureStartTrigger('none', 1); ...
           'Task.configureStartTrigger', @(t) t.configureStartTrigger('analog', 'Dev1/ai0', 'rising', 'high'); ...
           'Task.configureStartTrigger', @(t) t.configureStartTrigger('sideways', '/Dev1/PFI0', 'rising'); ...
           'Task.configureReferenceTrigger', @(t) t.configureReferenceTrigger('digital', '/Dev1/PFI0', 'rising'); ...
           'Task.configureReferenceTrigger', ...
           @(t) t.configureReferenceTrigger('analog', 'Dev1/ai0', 'rising', 1, 10, 2); ...
           'Task.configureReferenceTrigger', @(t) t.configureReferenceTrigger(3); ...
           'Task.start', @(t) t.start(1); 'Task.stop', @(t) t.stop('now'); 'Task.clear', @(t) t.clear(true); ...
           'Task.isDone', @(t) t.isDone(1); 'Task.availableSamples', @(t) t.availableSamples(1); ...
           'Task.waitUntilDone', @(t) t.waitUntilDone('long'); 'Task.waitUntilDone', @(t) t.waitUntilDone(1, 2); ...
           'Task.read', @(t) t.read('all'); 'Task.read', @(t) t.read(10, 'soon'); ...
           'Task.read', @(t) t.read(10, 1, 2); 'Task.read', @(t) t.read([10 20]); ...
           'Task.readDigital', @(t) t.readDigital({1}); 'Task.readDigital', @(t) t.readDigital(1, 1, 1); ...
           'Task.readCounter', @(t) t.readCounter(1i); 'Task.readCounter', @(t) t.readCounter(1, 1, 1); ...
           'Task.write', @(t) t.write(); 'Task.write', @(t) t.write('abc'); ...
           'Task.write', @(t) t.write(zeros(3, 1), 1, 2); 'Task.write', @(t) t.write(zeros(3, 1), 'soon'); ...
           'Task.writeDigital', @(t) t.writeDigital(); 'Task.writeDigital', @(t) t.writeDigital({true}); ...
           'Task.writeDigital', @(t) t.writeDigital(true, 1, 2); ...
           'configureTiming', @(t) qatodaqmx.configureTiming({t}); ...
           'configureTiming', @(t) qatodaqmx.configureTiming({t}, 'fast'); ...
           'startPair', @(t) qatodaqmx.startPair(t); 'startPair', @(t) qatodaqmx.startPair(t, t, t); ...
           'chassis', @(t) qatodaqmx.chassis(); 'chassis', @(t) qatodaqmx.chassis(1); ...
           'resetDevice', @(t) qatodaqmx.resetDevice(); 'resetDevice', @(t) qatodaqmx.resetDevice({'Dev1'}); ...
           'devices', @(t) qatodaqmx.devices('Dev1'); 'clearAll', @(t) qatodaqmx.clearAll(true)};
  simctl('clear_log');
  for k = 1:size(cases, 1)
    try
      cases{k, 2}(t);
      error('test:noError', 'case %d (%s) went through', k, cases{k, 1});
    catch err
    end
    assert(strcmp(err.identifier, 'qatodaqmx:Task:arguments'), 'case %d (%s): %s %s', k, cases{k, 1}, ...
           err.identifier, err.message);
    % The usage line is the one the method's help shows.
    usage = regexp(err.message, 'Usage: (.*)$', 'tokens', 'once');
    assert(~isempty(usage), 'case %d: %s', k, err.message);
    help_text = evalc(['help qatodaqmx.' cases{k, 1}]);
    first = strtrim(strsplit(usage{1}, {', (', ' or ('}));
    assert(~isempty(strfind(help_text, first{1})), 'case %d: help of %s lacks %s', k, cases{k, 1}, first{1});
  end
  assert(isempty(simctl('log')));   % none reached the driver
  assert(isequal(qatodaqmx.Task.registry('list'), t.Handle));
  % Good arguments still pass, with a string as text.
  if exist('string', 'builtin') || exist('string', 'file')
    t.addVoltageInput(string('Dev1/ai0'));
  else
    t.addVoltageInput('Dev1/ai0');
  end
  t.configureTiming(1000, 'Samples', 10);
  t.configureStartTrigger('Digital', '/Dev1/PFI0', 'rising');
  assert(any(strncmp(simctl('log'), 'DAQmxCfgDigEdgeStartTrig(', 25)));
  t.configureStartTrigger('none');
end

% ---- Names and help ------------------------------------------------------

function a_name_still_held_says_how_to_free_it()
  use_objects_unpaced();
  t = qatodaqmx.Task('acquire');
  h = t.Handle;
  % A script run again: its variable still holds the task of the last run.
  err = expect_error(@() qatodaqmx.Task('acquire'), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, '-200089')), '%s', err.message);
  assert(~isempty(strfind(err.message, 'in use by a qatodaqmx.Task that still exists')), '%s', err.message);
  assert(~isempty(strfind(err.message, 'clear t')) && ~isempty(strfind(err.message, 'qatodaqmx.clearAll()')));
  assert(isequal(qatodaqmx.Task.registry('list'), h));   % nothing half made
  qatodaqmx.clearAll();
  u = qatodaqmx.Task('acquire');
  assert(strcmp(u.Name, 'acquire'));
  % A raw task's name: the driver's error, with no word of objects.
  raw = QatoDAQmx('create_task', 'raw');
  err = expect_error(@() qatodaqmx.Task('raw'), 'QatoDAQmx:DAQerror');
  assert(isempty(strfind(err.message, 'qatodaqmx')), '%s', err.message);
  QatoDAQmx('clear_task', raw);
  % Its name is free again once the object is gone.
  clear u;
  v = qatodaqmx.Task('acquire');
  assert(isequal(qatodaqmx.Task.registry('list'), v.Handle));
end

function help_shows_each_methods_usage()
  use_objects_unpaced();
  % method, and its usage as its help shows it.
  usage = {'Task', 't = qatodaqmx.Task(name)'; 'clear', 't.clear()'; ...
           'addVoltageInput', 't.addVoltageInput(channel, range, ''Setup'', setup, ''Terminal'', terminal, ''Scale'', name)'; ...
           'addVoltageOutput', 't.addVoltageOutput(channel, range)'; 'addDigitalInput', 't.addDigitalInput(lines)'; ...
           'addDigitalOutput', 't.addDigitalOutput(lines)'; ...
           'addCounterInput', 't.addCounterInput(counter, kind, arg)'; ...
           'addPulseOutput', 't.addPulseOutput(counter, frequency, dutyCycle)'; ...
           'configureTiming', 't.configureTiming(rate, ''Continuous'', c, ''Samples'', n)'; ...
           'configureImplicitTiming', 't.configureImplicitTiming(''Continuous'', c, ''Samples'', n)'; ...
           'configureStartTrigger', 't.configureStartTrigger(''digital'', source, edge)'; ...
           'configureReferenceTrigger', 't.configureReferenceTrigger(''digital'', source, edge, pretrigger)'; ...
           'configureLogging', ...
           't.configureLogging(file, ''Mode'', m, ''Operation'', o, ''Group'', g, ''SamplesPerFile'', n)'; ...
           'startNewFile', 't.startNewFile(file)'; ...
           'start', 't.start()'; 'stop', 't.stop()'; 'waitUntilDone', 't.waitUntilDone(timeout)'; ...
           'isDone', 'done = t.isDone()'; 'availableSamples', 'n = t.availableSamples()'; ...
           'read', '[x, n] = t.read(n, timeout)'; 'readDigital', '[x, n] = t.readDigital(n, timeout)'; ...
           'readCounter', '[x, n] = t.readCounter(n, timeout)'; 'write', 'n = t.write(x, timeout)'; ...
           'writeDigital', 'n = t.writeDigital(x, timeout)'; ...
           'readDigitalPort', '[x, n] = t.readDigitalPort(n, timeout)'; ...
           'addPulseOutputTime', 't.addPulseOutputTime(counter, highTime, lowTime)'; ...
           'addPulseInput', 't.addPulseInput(counter, range)'; ...
           'readCounterPulse', '[x, n] = t.readCounterPulse(n, timeout)'; ...
           'writeDigitalPort', 'n = t.writeDigitalPort(x, timeout)'; ...
           'addCurrentInput', 't.addCurrentInput(channel, range, ''Terminal'', t, ''Shunt'', s, ''ShuntOhms'', r, ''Scale'', name)'; ...
           'addThermocouple', 't.addThermocouple(channel, range, ''Type'', type, ''ColdJunction'', cj, ''ColdJunctionValue'', v)'; ...
           'addRTD', ['t.addRTD(channel, range, ''Type'', type, ''Wiring'', w, ''ExcitationSource'', s, ' ...
                      '''ExcitationCurrent'', a, ''R0'', r0)']; ...
           'addStrainGauge', ['t.addStrainGauge(channel, range, ''Bridge'', b, ''Excitation'', v, ''GageFactor'', f, ' ...
                              '''InitialBridgeVoltage'', v0, ''GageResistance'', r, ''PoissonRatio'', p, ' ...
                              '''LeadWireResistance'', rl)']; ...
           'addBridge', 't.addBridge(channel, range, ''Bridge'', b, ''Excitation'', v, ''Resistance'', r)'; ...
           'addAccelerometer', 't.addAccelerometer(channel, range, ''Sensitivity'', s, ''Terminal'', t, ''ExcitationCurrent'', a)'; ...
           'addCurrentOutput', 't.addCurrentOutput(channel, range)'};
  for k = 1:size(usage, 1)
    text = evalc(['help qatodaqmx.Task.' usage{k, 1}]);
    assert(~isempty(strfind(text, usage{k, 2})), 'help qatodaqmx.Task.%s lacks %s', usage{k, 1}, usage{k, 2});
  end
  % methods lists the public ones (with delete and disp, which Octave's
  % help takes for its own functions); Octave 7 also lists a class's
  % hidden methods, and the one hidden method left is the registry.
  listed = methods('qatodaqmx.Task');
  extra = setdiff(listed, [usage(:, 1); {'delete'; 'disp'}]);
  assert(isempty(setdiff(extra, {'registry'})), 'methods lists %s', strjoin(extra(:)', ', '));
  assert(isempty(setdiff(usage(:, 1), listed)));
end
