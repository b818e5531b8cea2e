function tests = test_fault_sweep()
  tests = {@every_driver_call_of_every_command};
end

% The main path of every command, swept at each driver call it makes (see
% check_faults): the sites come from the call log, so a call a command
% gains is swept without a change here.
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
           'write_digital', 1, @() lines('output'), @(t) QatoDAQmx('write_digital', t, true(1, 4), 0.5);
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
           'read_counter', 2, @timed_counter, @(t) QatoDAQmx('read_counter', t, -1)};
  swept = {};
  for k = 1:rows(paths)
    [name, outputs, setup, call] = paths{k, :};
    stops = any(strcmp(name, {'get_device_properties', 'get_chassis_properties'}));
    sites = check_faults(setup, call, outputs, {}, stops);
    assert(~isempty(sites), '%s made no driver call', name);
    swept{end + 1} = sprintf('%s %d', name, numel(sites));
  end
  % Every command of the table is swept.
  here = fileparts(mfilename('fullpath'));
  source = fileread(fullfile(here, '..', '..', 'src', 'gateway', 'gateway.cpp'));
  rows_found = regexp(source, '\{"([a-z_]+)", *[a-z_]+, *\d+, *\d+, *\d+\}', 'tokens');
  table = cellfun(@(token) token{1}, rows_found, 'UniformOutput', false);
  missing = setdiff(table, paths(:, 1));
  assert(isempty(missing), 'not swept: %s', strjoin(missing, ', '));
  printf('figures: fault sweep: %d paths, sites per path: %s\n', rows(paths), strjoin(swept, ', '));
end

function s = reserved()
  simctl('set_reservation', 'SimNet1', 'this');
  s = [];
end

function t = timed_task(name, channels)
  t = QatoDAQmx('create_task', name);
  if channels(7) == 'i'
    QatoDAQmx('create_input_channel', t, channels, [-10 10], false);
  else
    QatoDAQmx('create_output_channel', t, channels, [-10 10]);
  end
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
end

% An input task and an output task clocked by it, input first.
function t = pair()
  t = [QatoDAQmx('create_task', 'in'), QatoDAQmx('create_task', 'out')];
  QatoDAQmx('create_input_channel', t(1), 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('create_output_channel', t(2), 'Dev1/ao0', [-10 10]);
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
  one_output('write', t(2), zeros(100, 1));
end

function t = lines(kind)
  t = QatoDAQmx('create_task', kind);
  QatoDAQmx(['create_digital_' kind '_channel'], t, 'Dev1/port1/line0:3');
end

function t = timed_lines()
  t = lines('input');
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

function t = started(t)
  QatoDAQmx('start_task', t);
end
