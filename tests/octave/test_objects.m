function tests = test_objects()
  % The object interface, +qatodaqmx, end to end on the simulated rig.
  use_objects();
  tests = {@input_task_from_creation_to_release, @output_task_writes_without_an_output, ...
           @pair_runs_on_one_clock_and_trigger, @task_released_by_clear_scope_and_error, ...
           @cleared_task_refuses_every_method, @failed_release_is_a_warning, ...
           @extension_errors_come_through_unchanged, @lost_objects_released_by_clear_all, ...
           @devices_and_chassis_as_the_commands_give_them, @options_are_checked, ...
           @voltage_input_terminal, @task_help_names_every_method};
end

% ---- Helpers ------------------------------------------------------------------

function task_in_scope(fails)
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'scoped');
  t.start();
  if fails
    error('test:failed', 'the measurement failed');
  end
end

function stash_task()
  % Leaves a started task where the caller cannot reach it, as a crashed
  % callback would.
  global lost_qatodaqmx_task
  lost_qatodaqmx_task = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'lost');
  lost_qatodaqmx_task.start();
end

% ---- Cases ------------------------------------------------------------------------

function input_task_from_creation_to_release()
  use_objects();
  t = qatodaqmx.Task('job');
  t.addVoltageInput('Dev1/ai0', [-5 5], 'Setup', true);
  t.addVoltageInput('Dev1/ai1');
  t.configureTiming(1000, 'Samples', 300);
  assert(strcmp(t.Name, 'job'));
  assert(isequal(t.Channels, {'Dev1/ai0', 'Dev1/ai1'}));
  assert(isequal(t.NumChannels, 2));
  assert(isa(t.Handle, 'uint64') && isscalar(t.Handle));
  h = t.Handle;
  t.start();
  [x, n] = t.read(100);   % a count as users write it; 10 s past 0.1 s of samples
  assert(isequal(size(x), [100 2]) && n == 100);
  y = t.read(200);
  assert(isequal(size(y), [200 2]));
  t.stop();
  delete(t);
  calls = driver_calls();
  % Set-up true sets coupling and excitation; the count and the samples per
  % channel reach the driver by value.
  assert(any(strcmp(calls, 'DAQmxSetAICoupling')));
  log = simctl('log');
  assert(any(~cellfun(@isempty, regexp(log, 'DAQmxCfgSampClkTiming\(.*, 1000, 10280, 10178, 300\)'))));
  assert(any(~cellfun(@isempty, regexp(log, 'DAQmxReadAnalogF64\(.*, 100, 10\.1[0-9]*, 0, '))));
  assert(isequal(calls(end - 2:end), {'DAQmxStopTask', 'DAQmxStopTask', 'DAQmxClearTask'}));
  assert(strcmp(log{end}, sprintf('DAQmxClearTask(0x%x)', h)));
  expect_warning('');
end

function output_task_writes_without_an_output()
  use_objects();
  g = qatodaqmx.Task('generate');
  g.addVoltageOutput('Dev1/ao0', [-10 10]);
  g.configureTiming(1000, 'Samples', 100);
  wave = sin(2 * pi * (0:49)' / 25);
  g.write(wave);            % no output asked for
  n = g.write(wave);
  assert(n == 50);
  g.start();
  g.stop();
  assert(sum(strcmp(driver_calls(), 'DAQmxWriteAnalogF64')) == 2);
end

function pair_runs_on_one_clock_and_trigger()
  use_objects();
  ai = qatodaqmx.Task('in');
  ai.addVoltageInput('Dev1/ai0', [-10 10]);
  ao = qatodaqmx.Task('out');
  ao.addVoltageOutput('Dev1/ao0', [-10 10]);
  qatodaqmx.configureTiming({ai, ao}, 1000, 'Samples', 200);
  wave = 2 * sin(2 * pi * (0:199)' / 40);
  ao.write(wave);
  qatodaqmx.startPair(ai, ao);
  x = ai.read(200);
  assert(isequal(x, wave));   % ao0 looped back to ai0, sample for sample
  log = simctl('log');
  a = sprintf('0x%x', ai.Handle);
  b = sprintf('0x%x', ao.Handle);
  want = {sprintf('DAQmxCfgSampClkTiming(%s, NULL, 1000, 10280, 10178, 200)', a), ...
          sprintf('DAQmxCfgSampClkTiming(%s, "/Dev1/ai/SampleClock", 1000, 10280, 10178, 200)', b), ...
          sprintf('DAQmxCfgDigEdgeStartTrig(%s, "/Dev1/ai/StartTrigger", 10280)', b), ...
          sprintf('DAQmxStartTask(%s)', b), sprintf('DAQmxStartTask(%s)', a)};
  for k = 1:numel(want)
    assert(any(strcmp(log, want{k})), 'no call %s', want{k});
  end
  % A cleared task in a pair is refused before any driver call.
  ao.clear();
  simctl('clear_log');
  expect_error(@() qatodaqmx.startPair(ai, ao), 'qatodaqmx:Task:cleared');
  expect_error(@() qatodaqmx.configureTiming({ai, ao}, 1000), 'qatodaqmx:Task:cleared');
  expect_error(@() qatodaqmx.startPair(ai, ai.Handle), 'qatodaqmx:Task:objects');
  expect_error(@() qatodaqmx.configureTiming([], 1000), 'qatodaqmx:Task:objects');
  assert(isempty(simctl('log')));
end

function task_released_by_clear_scope_and_error()
  use_objects();
  % clear t
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'cleared');
  t.start();
  h = t.Handle;
  simctl('clear_log');
  clear t;
  assert(isequal(logged_calls(sprintf('0x%x', h)), {sprintf('DAQmxStopTask(0x%x)', h); sprintf('DAQmxClearTask(0x%x)', h)}));
  % A function that returns, and one that stops on an error after start.
  for fails = [false true]
    simctl('clear_log');
    if fails
      expect_error(@() task_in_scope(true), 'test:failed');
    else
      task_in_scope(false);
    end
    calls = driver_calls();
    assert(isequal(calls(end - 1:end), {'DAQmxStopTask', 'DAQmxClearTask'}));
    assert(sum(strcmp(calls, 'DAQmxCreateTask')) == 1 && sum(strcmp(calls, 'DAQmxClearTask')) == 1);
  end
  assert(isempty(qatodaqmx.Task.registry('list')));
  % A script's variable outlives its error; assigning a new task to it
  % releases the old one.
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'first');
  old = t.Handle;
  simctl('clear_log');
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'second');
  assert(any(strcmp(simctl('log'), sprintf('DAQmxClearTask(0x%x)', old))));
  assert(isequal(qatodaqmx.Task.registry('list'), t.Handle));
end

function cleared_task_refuses_every_method()
  use_objects();
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'short');
  t.clear();
  simctl('clear_log');
  calls = {@() t.addVoltageInput('Dev1/ai1', [-1 1]), @() t.addVoltageOutput('Dev1/ao0', [-1 1]), ...
           @() t.addDigitalInput('Dev1/port0/line0'), @() t.addDigitalOutput('Dev1/port0/line0'), ...
           @() t.addCounterInput('Dev1/ctr0', 'edges', 'rising'), @() t.addPulseOutput('Dev1/ctr0', 1000), ...
           @() t.configureTiming(1000), @() t.configureImplicitTiming(), ...
           @() t.configureStartTrigger('none'), @() t.configureReferenceTrigger('none'), ...
           @() t.start(), @() t.stop(), @() t.read(10), @() t.read(), @() t.readDigital(1), ...
           @() t.readCounter(1), @() t.write(zeros(10, 1)), @() t.writeDigital(true), ...
           @() t.readDigitalPort(1), @() t.writeDigitalPort(uint8(1)), ...
           @() t.addDigitalInput('Dev1/port0', 'Grouping', 'port'), ...
           @() t.addPulseOutputTime('Dev1/ctr0', 1e-3, 1e-3), @() t.addPulseInput('Dev1/ctr0', [10 1e4]), ...
           @() t.readCounterPulse(1), ...
           @() t.waitUntilDone(1), @() t.isDone(), @() t.availableSamples(), @() t.clear(), ...
           @() t.Name, @() t.Channels, @() t.NumChannels, @() t.SampleClockRate};
  for k = 1:numel(calls)
    try
      calls{k}();
      error('test:noError', 'call %d went through', k);
    catch err
      assert(strcmp(err.identifier, 'qatodaqmx:Task:cleared'), 'call %d: %s', k, err.identifier);
      assert(strcmp(err.message, 'This qatodaqmx.Task has been cleared: create a new one'));
    end
  end
  assert(~isempty(strfind(evalc('disp(t)'), '(cleared)')));
  delete(t);
  assert(isempty(simctl('log')));   % refused before the driver, and cleared once
end

function failed_release_is_a_warning()
  use_objects();
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'stubborn');
  simctl('inject', 'DAQmxClearTask', 1, -200088);
  lastwarn('', '');
  clear t;   % no error escapes delete
  [text, id] = lastwarn();
  assert(strcmp(id, 'qatodaqmx:Task:release'));
  assert(~isempty(strfind(text, 'clear_task failed: ')) && ~isempty(strfind(text, '-200088')));
  assert(isempty(qatodaqmx.Task.registry('list')));
end

function voltage_input_terminal()
  % 'Terminal' reaches create_input_channel as its fifth argument; left
  % out, the driver's default; a name it does not take, its refusal.
  use_objects();
  t = qatodaqmx.Task('terminal');
  t.addVoltageInput('Dev1/ai0', [-10 10], 'Terminal', 'nrse');
  t.addVoltageInput('Dev1/ai1');
  t.addVoltageInput('Dev1/ai2', [], 'Setup', false, 'Terminal', 'differential');
  configs = [simctl('channel', t.Handle, 'Dev1/ai0').terminal_config, ...
             simctl('channel', t.Handle, 'Dev1/ai1').terminal_config, ...
             simctl('channel', t.Handle, 'Dev1/ai2').terminal_config];
  assert(isequal(configs, [10078 -1 10106]));
  expect_error(@() t.addVoltageInput('Dev1/ai3', [-10 10], 'Terminal', 'single'), 'QatoDAQmx:param');
  assert(isequal(t.NumChannels, 3));
end

function extension_errors_come_through_unchanged()
  use_objects();
  raw = QatoDAQmx('create_task', 'raw');
  t = qatodaqmx.Task('object');
  % The same faults by both ways: identifiers and texts are the extension's
  % (the object checks the classes of arguments, the extension the rest).
  faults = {{'create_input_channel', 'NoSuchDevice/ai0', [-10 10], false}, @(t) t.addVoltageInput('NoSuchDevice/ai0'); ...
            {'create_input_channel', 'Dev1/ai0', int8([-10 10]), false}, @(t) t.addVoltageInput('Dev1/ai0', int8([-10 10])); ...
            {'create_output_channel', 'Dev1/ao0', [10 -10]}, @(t) t.addVoltageOutput('Dev1/ao0', [10 -10]); ...
            {'start_task'}, @(t) t.start()};
  for k = 1:size(faults, 1)
    args = faults{k, 1};
    try
      QatoDAQmx(args{1}, raw, args{2:end});
      error('test:noError', 'raw call %d went through', k);
    catch expected
    end
    try
      faults{k, 2}(t);
      error('test:noError', 'method call %d went through', k);
    catch got
    end
    assert(strncmp(expected.identifier, 'QatoDAQmx:', 10), 'case %d: %s', k, expected.identifier);
    assert(strcmp(got.identifier, expected.identifier), 'case %d: %s', k, got.identifier);
    assert(strcmp(strrep(got.message, 'object', 'raw'), expected.message), 'case %d: %s', k, got.message);
  end
  % A duplicate name fails in the driver and makes no object.
  expect_error(@() qatodaqmx.Task('object'), 'QatoDAQmx:DAQerror');
  assert(isequal(qatodaqmx.Task.registry('list'), t.Handle));
  QatoDAQmx('clear_task', raw);
end

function lost_objects_released_by_clear_all()
  use_objects();
  global lost_qatodaqmx_task
  stash_task();
  kept = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'kept');
  lost = lost_qatodaqmx_task.Handle;
  simctl('clear_log');
  assert(qatodaqmx.clearAll() == 2);
  log = simctl('log');
  for h = [lost kept.Handle]
    assert(isequal(logged_calls(sprintf('0x%x', h)), {sprintf('DAQmxStopTask(0x%x)', h); sprintf('DAQmxClearTask(0x%x)', h)}));
  end
  % The objects that remain are cleared and die without a driver call.
  expect_error(@() kept.start(), 'qatodaqmx:Task:cleared');
  simctl('clear_log');
  clear global lost_qatodaqmx_task;
  clear kept;
  assert(isempty(simctl('log')));
  assert(qatodaqmx.clearAll() == 0);
end

function devices_and_chassis_as_the_commands_give_them()
  use_objects();
  d = qatodaqmx.devices();
  names = strtrim(strsplit(QatoDAQmx('get_device_names'), ','));
  assert(isequal(size(d), [1 numel(names)]));
  assert(isequal({d.DeviceName}, names));
  fields = fieldnames(d);
  assert(isequal(fields(1:5), {'DeviceName'; 'ProductNumber'; 'ProductType'; 'ProductCategory'; 'SerialNumber'}));
  for k = 1:numel(names)
    p = QatoDAQmx('get_device_properties', names{k});
    for f = fieldnames(p)'
      assert(isequal(d(k).(f{1}), p.(f{1})), '%s.%s', names{k}, f{1});
    end
  end
  assert(isequal(qatodaqmx.chassis('SimChassis1'), QatoDAQmx('get_chassis_properties', 'SimChassis1')));
  expect_error(@() qatodaqmx.chassis('Dev1'), 'QatoDAQmx:DAQerror');
end

function options_are_checked()
  use_objects();
  t = qatodaqmx.Task('options');
  t.addVoltageInput('Dev1/ai0');
  simctl('clear_log');
  expect_error(@() t.configureTiming(1000, 'Sample', 10), 'qatodaqmx:Task:options');
  expect_error(@() t.configureTiming(1000, 'Samples'), 'qatodaqmx:Task:options');
  expect_error(@() t.addVoltageInput('Dev1/ai1', [-1 1], 7, true), 'qatodaqmx:Task:options');
  assert(isempty(simctl('log')));
  % Any letter case; numbers by their value; a rate's second by default.
  t.configureTiming(250, 'continuous', 1, 'SAMPLES', 2000);
  t.configureTiming(250);
  log = simctl('log');
  assert(strcmp(log{1}, sprintf('DAQmxCfgSampClkTiming(0x%x, NULL, 250, 10280, 10123, 2000)', t.Handle)));
  assert(strcmp(log{2}, sprintf('DAQmxCfgSampClkTiming(0x%x, NULL, 250, 10280, 10178, 250)', t.Handle)));
end

function task_help_names_every_method()
  use_objects();
  text = evalc('help qatodaqmx.Task');
  overview = evalc('help qatodaqmx.Contents');
  % Every public method and property; the hidden ones serve the package.
  hidden = {'Task', 'delete', 'disp', 'registry'};
  names = [methods('qatodaqmx.Task'); {'Name'; 'Channels'; 'NumChannels'; 'SampleClockRate'; 'Handle'}];
  for k = 1:numel(names)
    if any(strcmp(names{k}, hidden)) || isempty(regexp(names{k}, '^[a-zA-Z]+$', 'once'))
      continue;
    end
    assert(~isempty(regexp(text, ['\<' names{k} '\>'], 'once')), 'help qatodaqmx.Task lacks %s', names{k});
    assert(~isempty(regexp(overview, ['\<' names{k} '\>'], 'once')), 'help qatodaqmx.Contents lacks %s', names{k});
  end
  for f = {'startPair', 'configureTiming', 'clearAll', 'devices', 'chassis', 'resetDevice'}
    assert(~isempty(strfind(overview, ['qatodaqmx.' f{1}])), 'help qatodaqmx.Contents lacks %s', f{1});
    assert(~isempty(strfind(evalc(['help qatodaqmx.' f{1}]), 'Example')) || strcmp(f{1}, 'resetDevice'));
  end
end
