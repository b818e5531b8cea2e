function tests = test_bad_arguments()
  tests = {@every_value_in_every_position};
end

% Every command, every argument position (the option string too), and every
% value of one table covering the host's classes and shapes: each call either
% returns or is refused with an identifier of the extension's own. Under the
% sanitizers a read past an argument's data ends the run with a report.
% Each value is held to the rule of its argument's reader (argument_kinds,
% takes): a value the reader refuses is refused as "QatoDAQmx:param", one it
% takes is not, and a task handle it takes that names no task of the call's
% goes on to the driver, which gives its error. So a reader that starts
% taking what it refused, or the reverse, fails here, named with the
% command, the argument and the value.
function every_value_in_every_position()
  values = value_table();
  commands = command_table();
  % Every command of the extension's table has a row here, and every row a
  % command of the table, with the table's output count.
  table = table_commands();
  missing = setdiff({table.name}, commands(:, 1));
  assert(isempty(missing), 'commands of the table without a row in the matrix: %s', strjoin(missing, ', '));
  unknown = setdiff(commands(:, 1), {table.name});
  assert(isempty(unknown), 'rows of the matrix for commands the table does not have: %s', strjoin(unknown, ', '));
  outputs = containers.Map({table.name}, {table.outputs});
  wrong = commands(cellfun(@(name, n) outputs(name) ~= n, commands(:, 1), commands(:, 2)), 1);
  assert(isempty(wrong), 'rows of the matrix whose output count is not the table''s: %s', strjoin(wrong, ', '));
  kinds = argument_kinds();
  assert(isequal(kinds(:, 1), commands(:, 1)), 'argument_kinds does not have command_table''s rows in its order');
  calls = 0;
  refused = 0;
  driver_errors = 0;
  broken = {};
  for c = 1:rows(commands)
    [name, outputs, setup] = commands{c, :};
    simctl('reset');
    valid = setup();
    assert(numel(kinds{c, 2}) == numel(valid), '%s (row %d): %d kinds for %d arguments', name, c, ...
           numel(kinds{c, 2}), numel(valid));
    positions = 0:numel(valid);
    if ~strcmp(name, 'create_task')
      positions = 1:numel(valid);  % the option string's values are tried once, with create_task
    end
    for p = positions
      for v = 1:rows(values)
        [label, make] = values{v, :};
        simctl('reset');
        args = [{name}, setup()];
        handle = task_handle(args);
        args{p + 1} = make(handle);
        if any(strcmp(name, {'read', 'read_digital', 'read_counter', 'read_digital_port', 'read_counter_pulse'})) && p == 2 && asks_for_many(args{p + 1})
          continue;  % a valid count of millions of samples: the host would allocate gigabytes
        end
        calls = calls + 1;
        % A text with a NUL inside, where the valid call gives a text, is
        % refused as "QatoDAQmx:param", never cut at the NUL.
        nul_text = ischar(args{p + 1}) && any(args{p + 1}(:) == 0) && ischar(text_at(name, valid, p));
        identifier = '';
        try
          call(outputs, args);
        catch err
          identifier = err.identifier;
          if ~strncmp(err.identifier, 'QatoDAQmx:', 10)
            error('test:matrix', '%s, argument %d = %s: identifier "%s": %s', name, p, label, err.identifier, ...
                  err.message);
          end
          refused = refused + strcmp(err.identifier, 'QatoDAQmx:param');
          driver_errors = driver_errors + strcmp(err.identifier, 'QatoDAQmx:DAQerror');
        end
        if nul_text && ~strcmp(identifier, 'QatoDAQmx:param')
          error('test:matrix', '%s, argument %d = %s: a text with a NUL was taken (identifier "%s")', name, p, ...
                label, identifier);
        end
        if p == 0
          kind = 'option';
        else
          kind = kinds{c, 2}{p};
        end
        fault = against_rule(kind, args{p + 1}, text_at(name, valid, p), handle, identifier);
        if ~isempty(fault)
          broken{end + 1} = sprintf('%s (row %d), argument %d (%s) = %s: %s', name, c, p, kind, label, fault);
        end
      end
    end
  end
  printf(['figures: bad-argument matrix: %d calls (%d values), %d refused as QatoDAQmx:param, ' ...
                   '%d driver errors, %d returned\n'], calls, rows(values), refused, driver_errors, ...
          calls - refused - driver_errors);
  assert(isempty(broken), 'values refused or taken against their reader''s rule:\n%s', strjoin(broken, '\n'));
end

% The valid call's argument at position p: the option string (the command's
% name) at 0.
function value = text_at(name, valid, p)
  if p == 0
    value = name;
  else
    value = valid{p};
  end
end

% Each command row's arguments by the kind of their reader, row by row as
% command_table has them (see takes). A kind ending in '?' is optional: an
% empty double array gives its default. The thermocouple's cold junction is
% not: [] gives 'builtin', which takes no value, and the call gives one.
function kinds = argument_kinds()
  kinds = {'create_task',                   {'text'};
           'get_device_names',              {};
           'start_task',                    {'handle'};
           'stop_task',                     {'tasks'};
           'clear_task',                    {'tasks'};
           'get_task_name',                 {'handle'};
           'get_task_channels',             {'handle'};
           'get_task_num_channels',         {'handle'};
           'reserve_network_device',        {'text'};
           'unreserve_network_device',      {'text'};
           'get_device_properties',         {'text'};
           'get_chassis_properties',        {'text'};
           'create_input_channel',          {'handle', 'text', 'range', 'flag'};
           'create_output_channel',         {'handle', 'text', 'range'};
           'configure_timing',              {'tasks', 'rate', 'flag', 'whole'};
           'read',                          {'handle', 'count'};
           'write',                         {'handle', 'samples'};
           'read',                          {'handle', 'count', 'timeout'};
           'write',                         {'handle', 'samples', 'timeout'};
           'wait_until_done',               {'handle', 'timeout'};
           'is_task_done',                  {'handle'};
           'get_available_samples',         {'handle'};
           'get_sample_clock_rate',         {'handle'};
           'reset_device',                  {'text'};
           'self_test_device',              {'text'};
           'get_device_capabilities',       {'text'};
           'configure_start_trigger',       {'tasks', 'word', 'text', 'word', 'real'};
           'configure_reference_trigger',   {'tasks', 'word', 'text', 'word', 'whole32'};
           'create_digital_input_channel',  {'handle', 'text'};
           'create_digital_output_channel', {'handle', 'text'};
           'read_digital',                  {'handle', 'count', 'timeout'};
           'write_digital',                 {'handle', 'lines', 'timeout'};
           'create_counter_input_channel',  {'handle', 'text', 'word', 'range'};
           'create_pulse_output_channel',   {'handle', 'text', 'real', 'real'};
           'configure_implicit_timing',     {'tasks', 'flag', 'whole'};
           'read_counter',                  {'handle', 'count', 'timeout'};
           'create_digital_input_channel',  {'handle', 'text', 'word'};
           'create_digital_output_channel', {'handle', 'text', 'word'};
           'read_digital_port',             {'handle', 'count', 'timeout'};
           'write_digital_port',            {'handle', 'port_samples', 'timeout'};
           'create_counter_input_channel',  {'handle', 'text', 'word', 'range', 'text'};
           'create_pulse_output_channel',   {'handle', 'text', 'real', 'real', 'text', 'word'};
           'create_pulse_output_channel_time', {'handle', 'text', 'real', 'real', 'text', 'word'};
           'create_pulse_input_channel',    {'handle', 'text', 'range'};
           'read_counter_pulse',            {'handle', 'count', 'timeout'};
           'configure_logging',             {'handle', 'text', 'word', 'word', 'text', 'whole'};
           'start_new_file',                {'handle', 'text'};
           'create_input_channel',          {'handle', 'text', 'range', 'flag', 'word', 'text?'};
           'create_current_input_channel',  {'handle', 'text', 'range', 'word?', 'word?', 'positive?', 'text?'};
           'create_thermocouple_channel',   {'handle', 'text', 'range', 'word?', 'word', 'real?'};
           'create_rtd_channel',            {'handle', 'text', 'range', 'word?', 'word?', 'word?', 'positive?', ...
                                             'positive?'};
           'create_strain_gauge_channel',   {'handle', 'text', 'range', 'word?', 'positive?', 'positive?', 'real?', ...
                                             'positive?', 'real?', 'real?'};
           'create_bridge_channel',         {'handle', 'text', 'range', 'word?', 'positive?', 'positive?'};
           'create_accelerometer_channel',  {'handle', 'text', 'range', 'positive?', 'word?', 'positive?'};
           'create_current_output_channel', {'handle', 'text', 'range'};
           'create_linear_scale',           {'text', 'real', 'real', 'word', 'text'}};
end

% What is wrong with the outcome of a call that gave value to an argument of
% this kind, in place of the valid call's argument valid: '' when nothing.
% identifier is the call's error ('' when it returned); h the call's task.
function fault = against_rule(kind, value, valid, h, identifier)
  fault = '';
  outcome = 'returned';
  if ~isempty(identifier)
    outcome = ['ended with ' identifier];
  end
  if ~takes(kind, value, valid)
    if ~strcmp(identifier, 'QatoDAQmx:param')
      fault = sprintf('its reader refuses it, but the call %s', outcome);
    end
  elseif strcmp(identifier, 'QatoDAQmx:param')
    fault = 'its reader takes it, but the call was refused as QatoDAQmx:param';
  elseif ~strcmp(identifier, 'QatoDAQmx:DAQerror') && names_another_task(kind, value, h)
    fault = sprintf('it names a task the driver does not have, but the call %s', outcome);
  end
end

% Whether a reader of this kind takes value (the valid call's is valid), as
% arguments.h says: numbers by the value of their first element, of any
% numeric or logical class, from a real, full, non-empty array.
function yes = takes(kind, value, valid)
  if kind(end) == '?'
    kind = kind(1:end-1);
    if isa(value, 'double') && isempty(value)
      yes = true;  % the default
      return;
    end
  end
  number = (isnumeric(value) || islogical(value)) && isreal(value) && ~issparse(value) && ~isempty(value);
  full = ~isempty(value) && ~issparse(value) && isreal(value);  % an array the driver may read from
  if number
    first = value(1);
    whole = isinteger(first) || islogical(first);  % taken exactly
    x = double(first);
  end
  switch kind
    case {'option', 'word'}  % the command's name, or one of the argument's words, exactly (no value of the table is)
      yes = ischar(value) && strcmp(value, valid);
    case 'text'  % char of at most 1023 bytes without a NUL
      yes = ischar(value) && numel(value) <= 1023 && ~any(value(:) == 0);
    case 'handle'  % a full, real uint64 or int64 array of at least one element
      yes = (isa(value, 'uint64') || isa(value, 'int64')) && full;
    case 'tasks'  % a handle array of any size; an empty array of any class holds none
      yes = isempty(value) || takes('handle', value, valid);
    case 'range'  % a real, full double array of at least two elements
      yes = isa(value, 'double') && full && numel(value) >= 2;
    case 'rate'  % a real, full double array of at least one element
      yes = isa(value, 'double') && full;
    case {'samples', 'lines', 'port_samples'}  % a matrix of the class, a column per channel (line) of the task
      classes = struct('samples', {{'double'}}, 'lines', {{'logical', 'uint8'}}, ...
                       'port_samples', {{'uint8', 'uint16', 'uint32'}});
      yes = any(strcmp(class(value), classes.(kind))) && ~issparse(value) && isreal(value) && ...
            size(value(:, :), 2) >= size(valid, 2);
    case 'flag'  % not NaN
      yes = number && ~isnan(x);
    case {'whole', 'whole32', 'count'}  % 0 to 2^64-1, 2^32-1 or 2^31-1; a count takes -1 too
      most = struct('whole', intmax('uint64'), 'whole32', intmax('uint32'), 'count', intmax('int32')).(kind);
      yes = number && ((strcmp(kind, 'count') && first == -1) || ...
                       (first >= 0 && (whole || (x < 2^64 && x == fix(x))) && first <= most));
    case 'real'  % finite
      yes = number && isfinite(x);
    case 'positive'  % finite, above zero
      yes = number && isfinite(x) && x > 0;
    case 'timeout'  % 0 or more, -1 or Inf
      yes = number && (x == -1 || x == Inf || (isfinite(x) && x >= 0));
    otherwise
      error('test:matrix', 'no rule for arguments of the kind %s', kind);
  end
end

% Whether a handle argument the reader takes hands the driver a task other
% than h: element 1 of a task handle, every element of an array of tasks.
function yes = names_another_task(kind, value, h)
  yes = false;
  if any(strcmp(kind, {'handle', 'tasks'})) && ~isempty(value) && isinteger(value)
    handles = typecast(value(:), 'uint64');
    if strcmp(kind, 'handle')
      handles = handles(1);
    end
    yes = any(handles ~= h);
  end
end

% command, outputs, the valid arguments on a fresh simulation
function commands = command_table()
  commands = {'create_task', 1, @() {'task'};
              'get_device_names', 1, @() {};
              'start_task', 0, @() {timed_task()};
              'stop_task', 0, @() {running_task()};
              'clear_task', 0, @() {running_task()};
              'get_task_name', 1, @() {timed_task()};
              'get_task_channels', 1, @() {timed_task()};
              'get_task_num_channels', 1, @() {timed_task()};
              'reserve_network_device', 0, @() {'SimNet1'};
              'unreserve_network_device', 0, @() {'SimNet1'};
              'get_device_properties', 1, @() {'Dev1'};
              'get_chassis_properties', 1, @() {'SimChassis1'};
              'create_input_channel', 0, @() {QatoDAQmx('create_task', 'in'), 'Dev1/ai0', [-10 10], true};
              'create_output_channel', 0, @() {QatoDAQmx('create_task', 'out'), 'Dev1/ao0', [-10 10]};
              'configure_timing', 0, @() {timed_task(), 1000, false, uint64(100)};
              'read', 2, @() {running_task(), int32(10)};
              'write', 1, @() {output_task('out', 'Dev1/ao0', 100), zeros(10, 1)};
              'read', 2, @() {running_task(), -1, 0.5};
              'write', 1, @() {output_task('out', 'Dev1/ao0', 100), zeros(10, 1), 0.5};
              'wait_until_done', 0, @() {started_finite_task(), 0.5};
              'is_task_done', 1, @() {running_task()};
              'get_available_samples', 1, @() {running_task()};
              'get_sample_clock_rate', 1, @() {timed_task()};
              'reset_device', 0, @() {'Dev1'};
              'self_test_device', 0, @() {'Dev1'};
              'get_device_capabilities', 1, @() {'Dev1'};
              'configure_start_trigger', 0, @() {finite_task(), 'analog', 'Dev1/ai0', 'rising', 0.5};
              'configure_reference_trigger', 0, @() {finite_task(), 'digital', '/Dev1/PFI0', 'falling', 10};
              'create_digital_input_channel', 0, @() {QatoDAQmx('create_task', 'di'), 'Dev1/port1/line0:3'};
              'create_digital_output_channel', 0, @() {QatoDAQmx('create_task', 'do'), 'Dev1/port0/line0:3'};
              'read_digital', 2, @() {digital_task('input', 'input', 'Dev1/port1/line0:3'), 5, 1};
              'write_digital', 1, @() {digital_task('output', 'output', 'Dev1/port1/line0:3'), true(1, 4), 1};
              'create_counter_input_channel', 0, @() {QatoDAQmx('create_task', 'ci'), 'Dev1/ctr0', 'frequency', ...
                                                     [10 1e4]};
              'create_pulse_output_channel', 0, @() {QatoDAQmx('create_task', 'co'), 'Dev1/ctr1', 1000, 0.5};
              'configure_implicit_timing', 0, @() {pulse_task(), true, uint64(100)};
              'read_counter', 2, @() {input_counter('ci', 'Dev1/ctr0', 'frequency', [10 1e4]), 5, 1};
              'create_digital_input_channel', 0, @() {QatoDAQmx('create_task', 'di'), 'Dev1/port1', 'port'};
              'create_digital_output_channel', 0, @() {QatoDAQmx('create_task', 'do'), 'Dev1/port0', 'port'};
              'read_digital_port', 2, @() {digital_task('input', 'input', 'Dev1/port1', 'port'), 5, 1};
              'write_digital_port', 1, @() {digital_task('output', 'output', 'Dev1/port1', 'port'), uint8([1; 2]), ...
                                            1};
              'create_counter_input_channel', 0, @() {QatoDAQmx('create_task', 'ci'), 'Dev1/ctr3', 'period', ...
                                                     [1e-6 1], '/Dev1/PFI8'};
              'create_pulse_output_channel', 0, @() {QatoDAQmx('create_task', 'co'), 'Dev1/ctr1', 1000, 0.5, ...
                                                    '/Dev1/PFI12', 'high'};
              'create_pulse_output_channel_time', 0, @() {QatoDAQmx('create_task', 'co'), 'Dev1/ctr1', 1e-3, 2e-3, ...
                                                         '/Dev1/PFI13', 'low'};
              'create_pulse_input_channel', 0, @() {QatoDAQmx('create_task', 'ci'), 'Dev1/ctr0', [10 1e4]};
              'read_counter_pulse', 2, @() {pulse_input_task(), 5, 1};
              'configure_logging', 0, @() {finite_task(), log_file(), 'log', 'create_or_replace', 'g', ...
                                           uint64(100)};
              'start_new_file', 0, @() {logging_task(), log_file()};
              'create_input_channel', 0, @() {QatoDAQmx('create_task', 'in'), 'Dev1/ai0', [-10 10], false, 'differential', ...
                                             scale()};
              'create_current_input_channel', 0, @() {QatoDAQmx('create_task', 'current'), 'SimChassis2Mod2/ai0', ...
                                                     [-20 20], 'default', 'external', 249, scale('amps')};
              'create_thermocouple_channel', 0, @() {QatoDAQmx('create_task', 'tc'), 'SimChassis2Mod1/ai0', ...
                                                    [0 100], 'T', 'constant', 25};
              'create_rtd_channel', 0, @() {QatoDAQmx('create_task', 'rtd'), 'SimChassis2Mod5/ai0', [0 100], ...
                                           'Pt3851', '3wire', 'internal', 1e-3, 100};
              'create_strain_gauge_channel', 0, @() {QatoDAQmx('create_task', 'strain'), 'SimChassis2Mod4/ai0', ...
                                                    [-0.001 0.001], 'full_bridge_i', 2.5, 2, 0, 350, 0.3, 0};
              'create_bridge_channel', 0, @() {QatoDAQmx('create_task', 'bridge'), 'SimChassis2Mod4/ai1', ...
                                              [-0.002 0.002], 'quarter', 2.5, 350};
              'create_accelerometer_channel', 0, @() {QatoDAQmx('create_task', 'accel'), 'SimChassis2Mod3/ai0', ...
                                                     [-5 5], 100, 'pseudodifferential', 0.004};
              'create_current_output_channel', 0, @() {QatoDAQmx('create_task', 'ao'), 'SimChassis2Mod6/ao0', ...
                                                      [0 0.02]};
              'create_linear_scale', 0, @() {'psi', 2, 0, 'volts', 'psi'}};
end

function t = pulse_input_task()
  t = counter_task('ci', 'create_pulse_input_channel', 'Dev1/ctr0', [10 1e4]);
end

% A file for a logging command, in a folder of the suite's own, and a task that logs.
function file = log_file()
  file = fullfile(scratch_folder('matrix'), 'matrix.tdms');
end

function t = logging_task()
  t = finite_task();
  QatoDAQmx('configure_logging', t, log_file(), 'log_and_read');
end

% A linear scale of 1000 from the units given ('volts' when none): its name.
function name = scale(units)
  if nargin < 1
    units = 'volts';
  end
  name = 'milli';
  QatoDAQmx('create_linear_scale', name, 1000, 0, units, 'm');
end

% The tasks of the valid calls.
function t = timed_task()
  t = input_task('in', 'Dev1/ai0:7', 100, 'continuous', true);
end

function t = finite_task()
  t = input_task('in', 'Dev1/ai0:1', 100);
end

function t = pulse_task()
  t = counter_task('co', 'create_pulse_output_channel', 'Dev1/ctr1', 1000, 0.5);
end

function t = started_finite_task()
  t = input_task('in', 'Dev1/ai0:7', 100, 'start', true);
end

function t = running_task()
  t = started(timed_task());
end

% The valid task handle among the arguments, or a stand-in for commands
% that take none.
function h = task_handle(args)
  h = uint64(16);
  for k = 2:numel(args)
    if isa(args{k}, 'uint64')
      h = args{k};
    end
  end
end

% Whether read would take the value, by the value of its first element, as
% a count of more than a million samples that still fits the driver's array
% size: a large valid request.
function many = asks_for_many(value)
  many = false;
  if (isnumeric(value) || islogical(value)) && ~issparse(value) && ~isempty(value) && isreal(value)
    count = double(value(1));
    many = count > 1e6 && count <= 2^31 - 1 && count == fix(count);
  end
end

function call(outputs, args)
  switch outputs
    case 0
      QatoDAQmx(args{:});
    case 1
      out = QatoDAQmx(args{:});
    otherwise
      [a, b] = QatoDAQmx(args{:});
  end
end

% label, value made from a valid task handle h
function values = value_table()
  values = {'0x0 double', @(h) [];
            '1x0 double', @(h) zeros(1, 0);
            '0x1 double', @(h) zeros(0, 1);
            '0x3 double', @(h) zeros(0, 3);
            '1x0x2 double', @(h) zeros(1, 0, 2);
            '0x0 char', @(h) '';
            '0x5 char', @(h) char(zeros(0, 5));
            '0x0 logical', @(h) logical([]);
            '0x0 int32', @(h) int32([]);
            'double 1', @(h) 1;
            'double -1', @(h) -1;
            'double 0.5', @(h) 0.5;
            'double -0', @(h) -0;
            'NaN', @(h) NaN;
            'Inf', @(h) Inf;
            '-Inf', @(h) -Inf;
            'realmax', @(h) realmax;
            'realmin', @(h) realmin;
            'single 1', @(h) single(1);
            'single NaN', @(h) single(NaN);
            'single -Inf', @(h) single(-Inf);
            'int8 min', @(h) intmin('int8');
            'int8 max', @(h) intmax('int8');
            'uint8 max', @(h) intmax('uint8');
            'int16 min', @(h) intmin('int16');
            'uint16 max', @(h) intmax('uint16');
            'int32 min', @(h) intmin('int32');
            'int32 max', @(h) intmax('int32');
            'int32 0', @(h) int32(0);
            'uint32 max', @(h) intmax('uint32');
            'int64 min', @(h) intmin('int64');
            'int64 max', @(h) intmax('int64');
            'uint64 0', @(h) uint64(0);
            'uint64 max', @(h) intmax('uint64');
            'logical true', @(h) true;
            'logical false', @(h) false;
            'logical row', @(h) true(1, 3);
            'char a', @(h) 'a';
            'char with NUL', @(h) ['Dev1' char(0) 'x'];
            'char NUL', @(h) char(0);
            'char 1023', @(h) repmat('x', 1, 1023);
            'char 1024', @(h) repmat('x', 1, 1024);
            'char 5000', @(h) repmat('y', 1, 5000);
            'char 2x2', @(h) ['ab'; 'cd'];
            'char percent', @(h) '%s%n%d';
            'cell empty', @(h) {};
            'cell 1x0', @(h) cell(1, 0);
            'cell of double', @(h) {1};
            'cell of handle', @(h) {h};
            'cell 2x2', @(h) cell(2, 2);
            'struct no fields', @(h) struct();
            'struct with field', @(h) struct('a', 1);
            'struct of handle', @(h) struct('h', h);
            'struct 0x0 with field', @(h) struct('a', {});
            'struct 0x0 no fields', @(h) struct([]);
            'struct 1x2', @(h) struct('a', {1, 2});
            'function handle', @(h) @sin;
            'complex double', @(h) 1 + 2i;
            'complex row', @(h) [-10 10] + 1i;
            'complex empty', @(h) complex(zeros(0, 1));
            'complex int32', @(h) complex(int32(5), int32(1));
            'complex uint64', @(h) complex(h, uint64(0));
            'sparse 1', @(h) sparse(1);
            'sparse row', @(h) sparse([-10 10]);
            'sparse empty', @(h) sparse([]);
            'sparse zeros', @(h) sparse(2, 2);
            'sparse logical', @(h) sparse(true);
            'sparse complex', @(h) sparse(1i);
            'double 2x2x2', @(h) zeros(2, 2, 2);
            'double wide row', @(h) zeros(1, 10000);
            'double column', @(h) zeros(1000, 1);
            'int32 2x2x2', @(h) int32(ones(2, 2, 2));
            'handle 1x1', @(h) h;
            'handle 1x2', @(h) [h h];
            'handle 2x1', @(h) [h; h];
            'handle 2x2', @(h) repmat(h, 2, 2);
            'handle 1x1x2', @(h) reshape([h h], 1, 1, 2);
            'handle 3x3', @(h) repmat(h, 3, 3);
            'handle wide row', @(h) repmat(h, 1, 200);
            'handle 0x0', @(h) zeros(0, 0, 'uint64');
            'handle 1x0', @(h) zeros(1, 0, 'uint64');
            'handle 0x1', @(h) zeros(0, 1, 'uint64');
            'handle 0x2x2', @(h) zeros(0, 2, 2, 'uint64');
            'handle unknown', @(h) uint64(12345);
            'handle then unknown', @(h) [h uint64(1)];
            'handle as int64', @(h) int64(h);
            'handle as double', @(h) double(h);
            'handle as uint32', @(h) uint32(h);
            'handle as int64 bytes', @(h) typecast(h, 'int64');
            'handle as single', @(h) single(h);
            'handle as logical', @(h) logical(h);
            'double 1000', @(h) 1000;
            'double 2^31', @(h) 2^31;
            'double 2^64', @(h) 2^64;
            'uint64 2^32+10', @(h) uint64(2^32 + 10);
            'int64 -1', @(h) int64(-1);
            'single 2.5', @(h) single(2.5)};
end
