function tests = test_fault_sweep()
  tests = {@every_driver_call_of_every_command};
end

% The main path of every command, swept at each driver call it makes (see
% check_faults): every call is a fault site whose error the command gives
% its caller, with nothing returned and no driver call after it, however
% many calls the path makes. The sites come from the call log, so a call a
% command gains or loses is swept without a change here (the calls
% themselves, in order, are the unit tests' to check). Every path is swept,
% and each one that breaks the rule is named with its command and site.
function every_driver_call_of_every_command()
  % command, outputs, setup, the call on what setup returned; the device
  % records stop their queries at a warning
  paths = {'get_device_names', 1, @() [], @(s) QatoDAQmx('get_device_names');
           'create_task', 1, @() [], @(s) QatoDAQmx('create_task', 'task');
           'start_task', 0, @() timed_task('in', 'Dev1/ai0'), @(t) QatoDAQmx('start_task', t);
           'start_task', 0, @pair, @(t) QatoDAQmx('start_task', t);
           'stop_task', 0, @() started(pair()), @(t) QatoDAQmx('stop_task', t);
           'clear_task', 0, @pair, @(t) QatoDAQmx('clear_task', t);
           'get_task_name', 1, @() timed_task('in', 'Dev1/ai0'), @(t) QatoDAQmx('get_task_name', t);
           'get_task_channels', 1, @() timed_task('in', 'Dev1/ai0:3'), @(t) QatoDAQmx('get_task_channels', t);
           'get_task_num_channels', 1, @() timed_task('in', 'Dev1/ai0:3'), ...
           @(t) QatoDAQmx('get_task_num_channels', t);
           'reserve_network_device', 0, @() [], @(s) QatoDAQmx('reserve_network_device', 'SimNet1');
           'unreserve_network_device', 0, @reserved, ...
           @(s) QatoDAQmx('unreserve_network_device', 'SimNet1');
           'get_device_properties', 1, @() [], @(s) QatoDAQmx('get_device_properties', 'Dev1');
           'get_chassis_properties', 1, @() [], @(s) QatoDAQmx('get_chassis_properties', 'SimChassis1');
           'create_input_channel', 0, @() QatoDAQmx('create_task', 'in'), ...
           @(t) QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], true);
           'create_output_channel', 0, @() QatoDAQmx('create_task', 'out'), ...
           @(t) QatoDAQmx('create_output_channel', t, 'Dev1/ao0', [-10 10]);
           'configure_timing', 0, @pair, @(t) QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
           'read', 2, @() started(timed_task('in', 'Dev1/ai0:1')), @(t) QatoDAQmx('read', t, int32(10));
           'write', 1, @() timed_task('out', 'Dev1/ao0:1'), @(t) QatoDAQmx('write', t, zeros(10, 2));
           'read', 2, @() started(timed_task('in', 'Dev1/ai0:1')), @(t) QatoDAQmx('read', t, -1, 5);
           'write', 1, @() timed_task('out', 'Dev1/ao0'), @(t) QatoDAQmx('write', t, zeros(10, 1), 5);
           'wait_until_done', 0, @() started(timed_task('in', 'Dev1/ai0')), ...
           @(t) QatoDAQmx('wait_until_done', t, 10);
           'is_task_done', 1, @() started(timed_task('in', 'Dev1/ai0')), @(t) QatoDAQmx('is_task_done', t);
           'get_available_samples', 1, @() started(timed_task('in', 'Dev1/ai0')), ...
           @(t) QatoDAQmx('get_available_samples', t);
           'get_sample_clock_rate', 1, @() timed_task('in', 'Dev1/ai0'), @(t) QatoDAQmx('get_sample_clock_rate', t);
           'reset_device', 0, @pair, @(s) QatoDAQmx('reset_device', 'Dev1');
           'self_test_device', 0, @() [], @(s) QatoDAQmx('self_test_device', 'Dev1');
           'get_device_capabilities', 1, @() [], @(s) QatoDAQmx('get_device_capabilities', 'Dev1');
           'configure_start_trigger', 0, @() [timed_task('a', 'Dev1/ai0'), timed_task('b', 'Dev1/ai0:1')], ...
           @(t) QatoDAQmx('configure_start_trigger', t, 'analog', 'Dev1/ai0', 'rising', 0.5);
           'configure_start_trigger', 0, @() timed_task('in', 'Dev1/ai0'), ...
           @(t) QatoDAQmx('configure_start_trigger', t, 'digital', '/Dev1/PFI0', 'falling');
           'configure_start_trigger', 0, @() timed_task('in', 'Dev1/ai0'), ...
           @(t) QatoDAQmx('configure_start_trigger', t, 'none');
           'configure_reference_trigger', 0, @() timed_task('in', 'Dev1/ai0'), ...
           @(t) QatoDAQmx('configure_reference_trigger', t, 'digital', '/Dev1/PFI0', 'rising', 10);
           'configure_reference_trigger', 0, @() timed_task('in', 'Dev1/ai0'), ...
           @(t) QatoDAQmx('configure_reference_trigger', t, 'analog', 'Dev1/ai0', 'falling', 0, 10);
           'configure_reference_trigger', 0, @() timed_task('in', 'Dev1/ai0'), ...
           @(t) QatoDAQmx('configure_reference_trigger', t, 'none');
           'create_digital_input_channel', 0, @() QatoDAQmx('create_task', 'di'), ...
           @(t) QatoDAQmx('create_digital_input_channel', t, 'Dev1/port1/line0:3');
           'create_digital_output_channel', 0, @() QatoDAQmx('create_task', 'do'), ...
           @(t) QatoDAQmx('create_digital_output_channel', t, 'Dev1/port0/line0:3');
           'read_digital', 2, @() started(timed_lines()), @(t) QatoDAQmx('read_digital', t, -1);
           'write_digital', 1, @() digital_task('output', 'output', 'Dev1/port1/line0:3'), ...
           @(t) QatoDAQmx('write_digital', t, true(1, 4), 0.5);
           'create_counter_input_channel', 0, @() QatoDAQmx('create_task', 'ci'), ...
           @(t) QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'edges', 'rising');
           'create_counter_input_channel', 0, @() QatoDAQmx('create_task', 'ci'), ...
           @(t) QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'frequency', [10 1e4]);
           'create_counter_input_channel', 0, @() QatoDAQmx('create_task', 'ci'), ...
           @(t) QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'period', [1e-4 0.1]);
           'create_counter_input_channel', 0, @() QatoDAQmx('create_task', 'ci'), ...
           @(t) QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'pulse_width', [1e-4 0.1]);
           'create_pulse_output_channel', 0, @() QatoDAQmx('create_task', 'co'), ...
           @(t) QatoDAQmx('create_pulse_output_channel', t, 'Dev1/ctr1', 1000, 0.5);
           'configure_implicit_timing', 0, @counters, @(t) QatoDAQmx('configure_implicit_timing', t, false, uint64(10));
           'read_counter', 2, @() counters()(1), @(t) QatoDAQmx('read_counter', t, 5, 1);
           'read_counter', 2, @timed_counter, @(t) QatoDAQmx('read_counter', t, -1);
           'create_digital_output_channel', 0, @() QatoDAQmx('create_task', 'do'), ...
           @(t) QatoDAQmx('create_digital_output_channel', t, 'Dev1/port0', 'port');
           'read_digital_port', 2, @() started(timed_port()), @(t) QatoDAQmx('read_digital_port', t, -1);
           'read_digital_port', 2, @() digital_task('input', 'input', 'Dev1/port1', 'port'), ...
           @(t) QatoDAQmx('read_digital_port', t, 4, 0.5);
           'write_digital_port', 1, @() digital_task('output', 'output', 'Dev1/port1', 'port'), ...
           @(t) QatoDAQmx('write_digital_port', t, uint32([1; 2]));
           'write_digital_port', 1, @() digital_task('output', 'output', 'Dev1/port1', 'port'), ...
           @(t) QatoDAQmx('write_digital_port', t, zeros(5000, 1, 'uint16'), 0.5);
           'create_counter_input_channel', 0, @() QatoDAQmx('create_task', 'ci'), ...
           @(t) QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr3', 'edges', 'rising', '/Dev1/PFI8');
           'create_counter_input_channel', 0, @() QatoDAQmx('create_task', 'ci'), ...
           @(t) QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr3', 'frequency', [10 1e4], '/Dev1/PFI8');
           'create_counter_input_channel', 0, @() QatoDAQmx('create_task', 'ci'), ...
           @(t) QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr3', 'period', [1e-4 0.1], '/Dev1/PFI8');
           'create_counter_input_channel', 0, @() QatoDAQmx('create_task', 'ci'), ...
           @(t) QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr3', 'pulse_width', [1e-4 0.1], '/Dev1/PFI8');
           'create_pulse_output_channel', 0, @() QatoDAQmx('create_task', 'co'), ...
           @(t) QatoDAQmx('create_pulse_output_channel', t, 'Dev1/ctr1', 1000, 0.5, '/Dev1/PFI9', 'high');
           'create_pulse_output_channel_time', 0, @() QatoDAQmx('create_task', 'co'), ...
           @(t) QatoDAQmx('create_pulse_output_channel_time', t, 'Dev1/ctr1', 1e-3, 2e-3);
           'create_pulse_output_channel_time', 0, @() QatoDAQmx('create_task', 'co'), ...
           @(t) QatoDAQmx('create_pulse_output_channel_time', t, 'Dev1/ctr1', 1e-3, 2e-3, '/Dev1/PFI9', 'low');
           'create_pulse_input_channel', 0, @() QatoDAQmx('create_task', 'ci'), ...
           @(t) QatoDAQmx('create_pulse_input_channel', t, 'Dev1/ctr0', [10 1e4]);
           'read_counter_pulse', 2, @pulse_input, @(t) QatoDAQmx('read_counter_pulse', t, 5, 1);
           'read_counter_pulse', 2, @() started(timed_pulse_input()), @(t) QatoDAQmx('read_counter_pulse', t, -1);
           'configure_logging', 0, @() timed_task('in', 'Dev1/ai0'), ...
           @(t) QatoDAQmx('configure_logging', t, sweep_file(), 'log', 'create_or_replace', 'g', uint64(50));
           'start_new_file', 0, @logging_task, @(t) QatoDAQmx('start_new_file', t, sweep_file());
           'create_input_channel', 0, @() QatoDAQmx('create_task', 'in'), ...
           @(t) QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false, 'differential', '');
           'create_current_input_channel', 0, @() QatoDAQmx('create_task', 'current'), ...
           @(t) QatoDAQmx('create_current_input_channel', t, 'SimChassis2Mod2/ai0', [-0.02 0.02]);
           'create_thermocouple_channel', 0, @() QatoDAQmx('create_task', 'tc'), ...
           @(t) QatoDAQmx('create_thermocouple_channel', t, 'SimChassis2Mod1/ai0', [0 100], 'J', 'constant', 20);
           'create_rtd_channel', 0, @() QatoDAQmx('create_task', 'rtd'), ...
           @(t) QatoDAQmx('create_rtd_channel', t, 'SimChassis2Mod5/ai0', [0 100]);
           'create_strain_gauge_channel', 0, @() QatoDAQmx('create_task', 'strain'), ...
           @(t) QatoDAQmx('create_strain_gauge_channel', t, 'SimChassis2Mod4/ai0', [-0.001 0.001]);
           'create_bridge_channel', 0, @() QatoDAQmx('create_task', 'bridge'), ...
           @(t) QatoDAQmx('create_bridge_channel', t, 'SimChassis2Mod4/ai1', [-0.002 0.002], 'half');
           'create_accelerometer_channel', 0, @() QatoDAQmx('create_task', 'accel'), ...
           @(t) QatoDAQmx('create_accelerometer_channel', t, 'SimChassis2Mod3/ai0', [-5 5], 100);
           'create_current_output_channel', 0, @() QatoDAQmx('create_task', 'ao_current'), ...
           @(t) QatoDAQmx('create_current_output_channel', t, 'SimChassis2Mod6/ao0', [0 0.02]);
           'create_linear_scale', 0, @() [], @(s) QatoDAQmx('create_linear_scale', 'psi', 2, 0, 'volts', 'psi')};

  % Every command of the extension's table has a path, and every path a
  % command of the table, with the table's output count.
  table = table_commands();
  commands = {table.name};
  missing = setdiff(commands, paths(:, 1));
  assert(isempty(missing), 'commands of the table without a path in the sweep: %s', strjoin(missing, ', '));
  unknown = setdiff(paths(:, 1), commands);
  assert(isempty(unknown), 'paths of commands the table does not have: %s', strjoin(unknown, ', '));
  outputs = containers.Map(commands, {table.outputs});
  wrong = paths(cellfun(@(name, n) outputs(name) ~= n, paths(:, 1), paths(:, 2)), 1);
  assert(isempty(wrong), 'paths whose output count is not their row''s in the table: %s', strjoin(wrong, ', '));
  swept = {};
  broken = {};
  total = 0;
  for k = 1:rows(paths)
    [name, outputs, setup, call] = paths{k, :};
    stops = any(strcmp(name, {'get_device_properties', 'get_chassis_properties'}));
    walk = any(strcmp(name, {'stop_task', 'clear_task'}));
    try
      sites = check_faults(setup, call, outputs, {}, stops, walk);
      assert(~isempty(sites), 'the path made no driver call');
    catch err
      broken{end + 1} = sprintf('path %d (%s, %s): %s', k, name, func2str(call), err.message);
      continue;
    end
    swept{end + 1} = sprintf('%s %d', name, numel(sites));
    total = total + numel(sites);
  end
  assert(isempty(broken), 'paths whose driver calls do not give their faults to the caller:\n%s', ...
         strjoin(broken, '\n'));
  printf('figures: fault sweep: %d paths, %d sites, sites per path: %s\n', rows(paths), total, strjoin(swept, ', '));
end

% A file in a folder of the suite's own, and a task that logs to one.
function file = sweep_file()
  file = fullfile(scratch_folder('sweep'), 'sweep.tdms');
end

function t = logging_task()
  t = timed_task('in', 'Dev1/ai0');
  QatoDAQmx('configure_logging', t, sweep_file(), 'log_and_read');
end

function s = reserved()
  simctl('set_reservation', 'SimNet1', 'this');
  s = [];
end

% A finite task of 100 samples of analog inputs or outputs, by the channels.
function t = timed_task(name, channels)
  if channels(7) == 'i'
    t = input_task(name, channels, 100);
  else
    t = output_task(name, channels, 100);
  end
end

% An input task and an output task clocked by it, input first.
function t = pair()
  t = [QatoDAQmx('create_task', 'in'), QatoDAQmx('create_task', 'out')];
  QatoDAQmx('create_input_channel', t(1), 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('create_output_channel', t(2), 'Dev1/ao0', [-10 10]);
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
  one_output('write', t(2), zeros(100, 1));
end

function t = timed_lines()
  t = digital_task('input', 'input', 'Dev1/port1/line0:3');
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
end

% A frequency measurement of PFI8 and a pulse train.
function t = counters()
  t = [QatoDAQmx('create_task', 'ci'), QatoDAQmx('create_task', 'co')];
  QatoDAQmx('create_counter_input_channel', t(1), 'Dev1/ctr0', 'frequency', [10 1e4]);
  QatoDAQmx('create_pulse_output_channel', t(2), 'Dev1/ctr2', 1000, 0.5);
end

function t = timed_counter()
  t = counters()(1);
  QatoDAQmx('configure_implicit_timing', t, false, uint64(10));
  QatoDAQmx('start_task', t);
end

function t = timed_port()
  t = digital_task('input', 'input', 'Dev1/port1', 'port');
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
end

% A pulse measurement of PFI8.
function t = pulse_input()
  t = counter_task('ci', 'create_pulse_input_channel', 'Dev1/ctr0', [10 1e4]);
end

function t = timed_pulse_input()
  t = pulse_input();
  QatoDAQmx('configure_implicit_timing', t, false, uint64(10));
end

