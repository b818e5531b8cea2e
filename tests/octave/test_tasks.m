function tests = test_tasks()
  tests = {@task_life, @cleared_handle_reports_driver_error, @task_names_refused_before_driver, ...
           @name_of_1023_reaches_driver, @duplicate_name_gives_no_output, @empty_names_get_generated_ones, ...
           @create_warning_keeps_output, @create_warning_without_handle_gives_null, ...
           @start_alone_makes_one_call, @start_without_channels_reports_error, ...
           @pair_calls_and_trigger_text, @pair_uses_elements_0_and_1_of_any_shape, ...
           @pair_error_stops_at_its_step, @pair_warning_goes_on, @device_query_warning_composes_from_buffer, ...
           @device_name_that_just_fits_the_trigger, @device_name_too_long_for_trigger_refused, ...
           @garbled_device_name_refused, @walk_in_column_order, @walk_goes_on_past_errors, ...
           @stale_handle_leaves_no_live_task_behind, @lost_task_reserves_its_device_until_released, ...
           @output_engine_serves_one_task, @walk_over_empty_makes_no_call, @handle_arguments_refused, ...
           @int64_handles_accepted};
end

% ---- Helpers ------------------------------------------------------------------

function h = task_with(name, channels, output)
  h = QatoDAQmx('create_task', name);
  assert(simctl('add_channel', h, channels, output), 0);
end

function expect_log(varargin)
  % Requires exactly these call log entries since the last clear; an entry
  % given as {pattern} is a regular expression.
  entries = simctl('log');
  assert(numel(entries) == numel(varargin), 'a log of %d entries where %d are expected: %s', numel(entries), ...
         numel(varargin), strjoin(entries', ' | '));
  for k = 1:numel(varargin)
    if iscell(varargin{k})
      assert(~isempty(regexp(entries{k}, varargin{k}{1}, 'once')), 'entry %d: %s', k, entries{k});
    else
      assert(entries{k}, varargin{k});
    end
  end
end

function [lead, follow] = pair_of_tasks()
  lead = task_with('lead', 'Dev1/ai0', 0);
  follow = task_with('follow', 'Dev1/ao0', 1);
  simctl('clear_log');
end

function report = reported(status)
  % The two text queries of one report of status.
  report = {{'^DAQmxGetExtendedErrorInfo\(0x[0-9a-f]+, 1024\)$'}, ...
            {sprintf('^DAQmxGetErrorString\\(%d, 0x[0-9a-f]+, 1024\\)$', status)}};
end

% ---- create_task ----------------------------------------------------------------

function task_life()
  h = QatoDAQmx('create_task', 'job');
  assert(class(h), 'uint64');
  assert(size(h), [1 1]);
  assert(h, uint64(hex2dec('10010')));
  assert(QatoDAQmx('get_task_name', h), 'job');
  assert(simctl('add_channel', h, 'Dev1/ai0', 0), 0);
  QatoDAQmx('start_task', h);
  QatoDAQmx('stop_task', h);
  QatoDAQmx('clear_task', h);
  expect_warning('');
  expect_log({'^DAQmxCreateTask\("job", 0x[0-9a-f]+\)$'}, {'^DAQmxGetTaskName\(0x10010, 0x[0-9a-f]+, 1024\)$'}, ...
             'DAQmxStartTask(0x10010)', 'DAQmxStopTask(0x10010)', 'DAQmxClearTask(0x10010)');
end

function cleared_handle_reports_driver_error()
  h = task_with('job', 'Dev1/ai0', 0);
  QatoDAQmx('clear_task', h);
  message = sprintf(['DAQmx: -200088: Task specified is invalid or does not exist.\n' ...
                     'Task specified is invalid or does not exist.\nTask Handle: 0x10010\nStatus Code: -200088']);
  expect_error(@() one_output('get_task_name', h), 'QatoDAQmx:DAQerror', message);
  expect_error(@() QatoDAQmx('start_task', h), 'QatoDAQmx:DAQerror', message);
  expect_error(@() QatoDAQmx('clear_task', h), 'QatoDAQmx:DAQerror', [message sprintf('\n1 of 1 elements failed')]);
  % A new task never gets the cleared one's handle.
  assert(QatoDAQmx('create_task', 'job') ~= h);
end

function task_names_refused_before_driver()
  expect_error(@() one_output('create_task', 7), 'QatoDAQmx:param', 'Invalid task name');
  expect_error(@() one_output('create_task', {'job'}), 'QatoDAQmx:param', 'Invalid task name');
  expect_error(@() one_output('create_task', repmat('n', 1, 1024)), 'QatoDAQmx:param', 'Invalid task name');
  expect_calls();
end

function name_of_1023_reaches_driver()
  name = repmat('n', 1, 1023);
  h = QatoDAQmx('create_task', name);
  entries = simctl('log');
  assert(strncmp(entries{1}, ['DAQmxCreateTask("' name '", 0x'], 1023 + 20));
  assert(QatoDAQmx('get_task_name', h), name);
end

function duplicate_name_gives_no_output()
  first = QatoDAQmx('create_task', 'job');
  h = 'untouched';
  try
    h = QatoDAQmx('create_task', 'job');
    error('test:noError', 'a second task named job was created');
  catch err
    assert(err.identifier, 'QatoDAQmx:DAQerror');
    assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -200089: '));
    assert(~isempty(strfind(err.message, 'Task Name: job')));
  end
  assert(h, 'untouched');
end

function empty_names_get_generated_ones()
  a = QatoDAQmx('create_task', '');
  b = QatoDAQmx('create_task', '');
  assert(QatoDAQmx('get_task_name', a), '_unnamedTask<0>');
  assert(QatoDAQmx('get_task_name', b), '_unnamedTask<1>');
end

function create_warning_keeps_output()
  simctl('inject', 'DAQmxCreateTask', 1, 200010, 'after');
  h = QatoDAQmx('create_task', 'job');
  expect_warning('QatoDAQmx:DAQwarning', sprintf(['DAQmx: 200010: Finite acquisition or generation has been ' ...
    'stopped before the requested number of samples.\nInjected status in DAQmxCreateTask.\nStatus Code: 200010']));
  assert(h, uint64(hex2dec('10010')));
  assert(QatoDAQmx('get_task_name', h), 'job');
end

function create_warning_without_handle_gives_null()
  % The driver warns and stores no handle: the output holds a null handle.
  simctl('inject', 'DAQmxCreateTask', 1, 50, 'instead');
  h = QatoDAQmx('create_task', 'job');
  expect_warning('QatoDAQmx:DAQwarning');
  assert(class(h), 'uint64');
  assert(h, uint64(0));
end

% ---- start_task -------------------------------------------------------------------

function start_alone_makes_one_call()
  h = task_with('job', 'Dev1/ai0', 0);
  simctl('clear_log');
  QatoDAQmx('start_task', h);
  expect_log('DAQmxStartTask(0x10010)');
end

function start_without_channels_reports_error()
  h = QatoDAQmx('create_task', 'job');
  err = expect_error(@() QatoDAQmx('start_task', h), 'QatoDAQmx:DAQerror');
  assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -200478: Task contains no channels.'));
end

function pair_calls_and_trigger_text()
  % The trigger names the leading task's first device: the one of its first channel.
  lead = task_with('lead', 'SimChassis1Mod3/ai0', 0);
  assert(simctl('add_channel', lead, 'Dev1/ai0', 0), 0);
  follow = task_with('follow', 'Dev1/ao0', 1);
  simctl('clear_log');
  QatoDAQmx('start_task', [lead follow]);
  expect_warning('');
  expect_log({'^DAQmxGetNthTaskDevice\(0x10010, 1, 0x[0-9a-f]+, 1023\)$'}, ...
             'DAQmxCfgDigEdgeStartTrig(0x10020, "/SimChassis1Mod3/ai/StartTrigger", 10280)', ...
             'DAQmxStartTask(0x10020)', 'DAQmxStartTask(0x10010)');
end

function pair_uses_elements_0_and_1_of_any_shape()
  shapes = {@(a, b, c, d) [a; b], @(a, b, c, d) [a b c], @(a, b, c, d) [a c; b d]};
  for k = 1:numel(shapes)
    simctl('reset');
    a = task_with('a', 'Dev1/ai0', 0);
    b = task_with('b', 'Dev1/ao0', 1);
    c = task_with('c', 'SimChassis1Mod1/ai0', 0);
    d = task_with('d', 'SimChassis1Mod2/ao0', 1);
    simctl('clear_log');
    QatoDAQmx('start_task', shapes{k}(a, b, c, d));
    expect_log({'^DAQmxGetNthTaskDevice\(0x10010, 1, '}, ...
               'DAQmxCfgDigEdgeStartTrig(0x10020, "/Dev1/ai/StartTrigger", 10280)', ...
               'DAQmxStartTask(0x10020)', 'DAQmxStartTask(0x10010)');
  end
end

function [steps, calls] = pair_steps()
  % The pair's four driver calls: function, its call number in the start,
  % how many calls of the log it ends; and each call as the log shows it.
  steps = {'DAQmxGetNthTaskDevice', 1, 1; 'DAQmxCfgDigEdgeStartTrig', 1, 2; ...
           'DAQmxStartTask', 1, 3; 'DAQmxStartTask', 2, 4};
  calls = {{'^DAQmxGetNthTaskDevice\(0x10010, '}, ...
           'DAQmxCfgDigEdgeStartTrig(0x10020, "/Dev1/ai/StartTrigger", 10280)', ...
           'DAQmxStartTask(0x10020)', 'DAQmxStartTask(0x10010)'};
end

function pair_error_stops_at_its_step()
  % Each step's error ends the call right after its report.
  [steps, calls] = pair_steps();
  for k = 1:rows(steps)
    simctl('reset');
    [lead, follow] = pair_of_tasks();
    simctl('inject', steps{k, 1}, steps{k, 2}, -200088);
    expect_error(@() QatoDAQmx('start_task', [lead follow]), 'QatoDAQmx:DAQerror');
    expected = [calls(1:steps{k, 3}), reported(-200088)];
    expect_log(expected{:});
  end
end

function pair_warning_goes_on()
  [steps, calls] = pair_steps();
  for k = 1:rows(steps)
    simctl('reset');
    lastwarn('', '');
    [lead, follow] = pair_of_tasks();
    simctl('inject', steps{k, 1}, steps{k, 2}, 50, 'after');
    QatoDAQmx('start_task', [lead follow]);
    expect_warning('QatoDAQmx:DAQwarning');
    at = steps{k, 3};
    expected = [calls(1:at), reported(50), calls(at + 1:end)];
    expect_log(expected{:});
  end
end

function device_query_warning_composes_from_buffer()
  % The query warns and writes nothing: the trigger is composed from the
  % empty name all the same, and the driver refuses that terminal.
  [lead, follow] = pair_of_tasks();
  simctl('inject', 'DAQmxGetNthTaskDevice', 1, 50, 'instead');
  err = expect_error(@() QatoDAQmx('start_task', [lead follow]), 'QatoDAQmx:DAQerror');
  expect_warning('QatoDAQmx:DAQwarning');
  assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -89120: '));
  assert(~isempty(strfind(err.message, sprintf('Source Terminal: //ai/StartTrigger\nTask Name: follow'))));
  r50 = reported(50);
  r89120 = reported(-89120);
  expect_log({'^DAQmxGetNthTaskDevice\('}, r50{:}, ...
             'DAQmxCfgDigEdgeStartTrig(0x10020, "//ai/StartTrigger", 10280)', r89120{:});
end

function lead = task_on_device(name_length)
  device = repmat('D', 1, name_length);
  simctl('add_device', device, 'multifunction', 'PCIe-6363', 1, 15858, 1, 4, 0);
  lead = task_with('lead', [device '/ai0'], 0);
end

function device_name_that_just_fits_the_trigger()
  % A slash, 1006 bytes, "/ai/StartTrigger" and the NUL take 1024 bytes.
  lead = task_on_device(1006);
  follow = task_with('follow', 'Dev1/ao0', 1);
  simctl('clear_log');
  QatoDAQmx('start_task', [lead follow]);
  expect_log({'^DAQmxGetNthTaskDevice\('}, ...
             ['DAQmxCfgDigEdgeStartTrig(0x10020, "/' repmat('D', 1, 1006) '/ai/StartTrigger", 10280)'], ...
             'DAQmxStartTask(0x10020)', 'DAQmxStartTask(0x10010)');
end

function device_name_too_long_for_trigger_refused()
  lead = task_on_device(1007);
  follow = task_with('follow', 'Dev1/ao0', 1);
  simctl('clear_log');
  expect_error(@() QatoDAQmx('start_task', [lead follow]), 'QatoDAQmx:param', ...
               'Unable to start the pair: the leading task''s device name is too long for its start trigger');
  expect_calls('DAQmxGetNthTaskDevice');
end

function garbled_device_name_refused()
  % The query fills its whole buffer without a NUL: the name stays inside
  % the buffer and is too long for the trigger.
  [lead, follow] = pair_of_tasks();
  simctl('inject', 'DAQmxGetNthTaskDevice', 1, 50, 'garble');
  expect_error(@() QatoDAQmx('start_task', [lead follow]), 'QatoDAQmx:param', ...
               'Unable to start the pair: the leading task''s device name is too long for its start trigger');
  expect_warning('QatoDAQmx:DAQwarning');
  expect_calls('DAQmxGetNthTaskDevice', 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
end

% ---- stop_task and clear_task ------------------------------------------------

function walk_in_column_order()
  for command = {'stop_task', 'DAQmxStopTask'; 'clear_task', 'DAQmxClearTask'}'
    simctl('reset');
    t = cell(1, 4);
    for k = 1:4
      t{k} = QatoDAQmx('create_task', sprintf('t%d', k));
    end
    simctl('clear_log');
    QatoDAQmx(command{1}, [t{1} t{2}; t{3} t{4}]);
    f = command{2};
    expect_log([f '(0x10010)'], [f '(0x10030)'], [f '(0x10020)'], [f '(0x10040)']);
  end
end

function walk_goes_on_past_errors()
  % Every element gets its call: an error is reported once the walk is
  % done, with the first error's own texts and the count of elements that
  % failed; a warning is issued as it comes.
  for command = {'stop_task', 'DAQmxStopTask'; 'clear_task', 'DAQmxClearTask'}'
    f = command{2};
    simctl('reset');
    t = [QatoDAQmx('create_task', 'a'), QatoDAQmx('create_task', 'b'), QatoDAQmx('create_task', 'c'), ...
         QatoDAQmx('create_task', 'd')];
    simctl('clear_log');
    simctl('inject', f, 2, -200088);
    simctl('inject', f, 3, -200077);
    err = expect_error(@() QatoDAQmx(command{1}, t), 'QatoDAQmx:DAQerror');
    assert(err.message, sprintf(['QatoDAQmx: DAQmx: -200088: Task specified is invalid or does not exist.\n' ...
                                 'Injected status in %s.\nStatus Code: -200088\n2 of 4 elements failed'], f));
    % The texts of the first error are fetched right after its call.
    report = reported(-200088);
    expected = {[f '(0x10010)'], [f '(0x10020)'], report{:}, [f '(0x10030)'], [f '(0x10040)']};
    assert(numel(simctl('log')) == numel(expected), 'log: %s', strjoin(simctl('log')', ' | '));
    expect_log(expected{:});

    simctl('reset');
    lastwarn('', '');
    t = [QatoDAQmx('create_task', 'a'), QatoDAQmx('create_task', 'b'), QatoDAQmx('create_task', 'c')];
    simctl('clear_log');
    simctl('inject', f, 2, 50, 'after');
    QatoDAQmx(command{1}, t);
    expect_warning('QatoDAQmx:DAQwarning');
    report = reported(50);
    expected = {[f '(0x10010)'], [f '(0x10020)'], report{:}, [f '(0x10030)']};
    assert(numel(simctl('log')) == numel(expected), 'log: %s', strjoin(simctl('log')', ' | '));
    expect_log(expected{:});
  end
  % The walk past a warning did clear the last task.
  expect_error(@() one_output('get_task_name', t(3)), 'QatoDAQmx:DAQerror');
end

function stale_handle_leaves_no_live_task_behind()
  % A stale handle first in the array: the live task after it is cleared
  % all the same, and its output line and engine are free again.
  stale = QatoDAQmx('create_task', 'stale');
  QatoDAQmx('clear_task', stale);
  live = QatoDAQmx('create_task', 'live');
  QatoDAQmx('create_input_channel', live, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', live, 1000, true, 1000);
  QatoDAQmx('start_task', live);
  err = expect_error(@() QatoDAQmx('clear_task', [stale live]), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, sprintf('\n1 of 2 elements failed'))), err.message);
  expect_error(@() one_output('get_task_name', live), 'QatoDAQmx:DAQerror');
  again = QatoDAQmx('create_task', 'again');
  QatoDAQmx('create_input_channel', again, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', again, 1000, true, 1000);
  QatoDAQmx('start_task', again);
end

function lost_task_reserves_its_device_until_released()
  % A script that errors after starting an input task loses it: the
  % device's analog-input engine stays reserved, as on hardware, until the
  % lost task is stopped or cleared.
  for release = {'stop_task', 'clear_task'}
    simctl('reset');
    lost = [];
    try
      lost = failing_script();
    catch
      lost = evalin('base', 'qatodaqmx_lost_task');
      evalin('base', 'clear qatodaqmx_lost_task');
    end
    next = QatoDAQmx('create_task', 'next run');
    QatoDAQmx('create_input_channel', next, 'Dev1/ai0:1', [-10 10], false);
    QatoDAQmx('configure_timing', next, 1000, true, 1000);
    err = expect_error(@() QatoDAQmx('start_task', next), 'QatoDAQmx:DAQerror');
    assert(startsWith(err.message, ['QatoDAQmx: DAQmx: -50103: The specified resource is reserved. ' ...
                                    'The operation could not be completed as specified.']), err.message);
    assert(~isempty(strfind(err.message, 'Reserved By Task: script')), err.message);
    % A read that would start it is refused the same way.
    expect_error(@() read_both(next, 10), 'QatoDAQmx:DAQerror');
    QatoDAQmx(release{1}, lost);
    QatoDAQmx('start_task', next);
    [data, n] = QatoDAQmx('read', next, 10);
    assert(n, int32(10));
    assert(size(data), [10 2]);
    % The output engine is a resource of its own.
    if strcmp(release{1}, 'stop_task')
      QatoDAQmx('clear_task', lost);
    end
  end
end

function t = failing_script()
  % A user's script: it starts an acquisition, then fails before it gets
  % to clear_task. The handle survives only in the base workspace, as it
  % would in a variable the user still has.
  t = QatoDAQmx('create_task', 'script');
  assignin('base', 'qatodaqmx_lost_task', t);
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, true, 1000);
  QatoDAQmx('start_task', t);
  error('script:failed', 'the script failed after starting its task');
end

function output_engine_serves_one_task()
  % Two generations on one device: the second start is refused until the
  % first is stopped; an input task on the same device is not affected.
  first = QatoDAQmx('create_task', 'wave1');
  QatoDAQmx('create_output_channel', first, 'Dev1/ao0', [-10 10]);
  QatoDAQmx('configure_timing', first, 1000, true, 100);
  one_output('write', first, zeros(100, 1));
  second = QatoDAQmx('create_task', 'wave2');
  QatoDAQmx('create_output_channel', second, 'Dev1/ao1', [-10 10]);
  QatoDAQmx('configure_timing', second, 1000, true, 100);
  one_output('write', second, zeros(100, 1));
  input = QatoDAQmx('create_task', 'in');
  QatoDAQmx('create_input_channel', input, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', input, 1000, true, 100);
  QatoDAQmx('start_task', first);
  QatoDAQmx('start_task', input);
  err = expect_error(@() QatoDAQmx('start_task', second), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -50103: ', 26), err.message);
  assert(~isempty(strfind(err.message, 'Resource: analog output timing engine')), err.message);
  % Another device's engines are its own.
  other = QatoDAQmx('create_task', 'other');
  QatoDAQmx('create_input_channel', other, 'SimChassis1Mod1/ai0', [-10 10], false);
  QatoDAQmx('start_task', other);
  QatoDAQmx('stop_task', first);
  QatoDAQmx('start_task', second);
end

function walk_over_empty_makes_no_call()
  empties = {uint64([]), zeros(0, 3, 'uint64'), zeros(2, 0, 'uint64'), '', uint8([])};
  for command = {'stop_task', 'clear_task'}
    for k = 1:numel(empties)
      QatoDAQmx(command{1}, empties{k});
    end
  end
  expect_warning('');
  expect_calls();
end

% ---- Refused handle arguments ---------------------------------------------

function handle_arguments_refused()
  h = QatoDAQmx('create_task', 'job');
  simctl('clear_log');
  not_uint64 = 'Invalid task handle: give the uint64 handle array that create_task returned';
  % A double's bytes name no task, whatever its value.
  bad = {double(h), typecast(h, 'double'), uint32(h), int32([h h]), uint8(1:16), 'abcdefgh', true(1, 8), ...
         single([1 2]), complex(1, 2), sparse([1 0 0 0]), struct(), repmat(struct(), 1, 4), {h}, @sin};
  commands = {'start_task', 0; 'stop_task', 0; 'clear_task', 0; ...
              'get_task_name', 1; 'get_task_channels', 1; 'get_task_num_channels', 1};
  for c = 1:rows(commands)
    if commands{c, 2}
      call = @(x) one_output(commands{c, 1}, x);
    else
      call = @(x) QatoDAQmx(commands{c, 1}, x);
    end
    for k = 1:numel(bad)
      expect_error(@() call(bad{k}), 'QatoDAQmx:param', not_uint64);
    end
    % Where a handle is read, an empty array holds none.
    if ~any(strcmp(commands{c, 1}, {'stop_task', 'clear_task'}))
      expect_error(@() call(uint64([])), 'QatoDAQmx:param', 'Invalid task handle: the task handle array is empty');
      expect_error(@() call(zeros(0, 2, 'uint64')), 'QatoDAQmx:param', ...
                   'Invalid task handle: the task handle array is empty');
    end
  end
  expect_calls();
end

function int64_handles_accepted()
  % int64 holds the same 8 bytes as the uint64 handle create_task returns.
  h = QatoDAQmx('create_task', 'job');
  QatoDAQmx('create_input_channel', typecast(h, 'int64'), 'Dev1/ai0', [-10 10], false);
  assert(QatoDAQmx('get_task_name', typecast(h, 'int64')), 'job');
  QatoDAQmx('configure_timing', typecast(h, 'int64'), 1000, false, 10);
  QatoDAQmx('start_task', typecast(h, 'int64'));
  [data, n] = QatoDAQmx('read', typecast(h, 'int64'), 10);
  assert(n, int32(10));
  QatoDAQmx('clear_task', typecast(h, 'int64'));
  expect_error(@() one_output('get_task_name', h), 'QatoDAQmx:DAQerror');
end
