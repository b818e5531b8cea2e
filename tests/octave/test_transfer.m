function tests = test_transfer()
  tests = {@finite_two_channel_acquisition, @columns_follow_channel_order, @finite_chunks_then_past_end, ...
           @continuous_chunks_without_gap, @read_count_zero, @read_count_by_value, @generation, ...
           @write_buffers_until_the_task_is_full, @write_takes_rows_as_samples, @synchronised_pair, ...
           @synchronised_pair_of_two_channels, @continuous_output_loops_its_buffer, ...
           @loopback_is_a_wire, @reads_never_wait, @read_refusals, @write_refusals, ...
           @faults_at_each_call, @command_rows};
end

function finite_two_channel_acquisition()
  t = input_task('in', 'Dev1/ai0:1', 1000, 'start', true);
  [data, count] = QatoDAQmx('read', t, int32(1000));
  assert(class(data), 'double');
  assert(size(data), [1000 2]);
  assert(isreal(data));
  assert(count, int32(1000));
  assert_sine(data(:, 1), 0, 0);
  assert_sine(data(:, 2), 1, 0);
end

function columns_follow_channel_order()
  t = input_task('in', 'Dev1/ai1, Dev1/ai0, Dev1/ai5', 50, 'start', true);
  data = nan;
  [data, ~] = QatoDAQmx('read', t, int32(50));
  assert_sine(data(:, 1), 1, 0);
  assert_sine(data(:, 2), 0, 0);
  assert_sine(data(:, 3), 5, 0);
end

function finite_chunks_then_past_end()
  t = input_task('in', 'Dev1/ai0', 1000, 'start', true);
  [first, n1] = QatoDAQmx('read', t, int32(400));
  [second, n2] = QatoDAQmx('read', t, int32(600));
  assert([n1 n2], int32([400 600]));
  assert_sine([first; second], 0, 0);
  err = expect_error(@() read_some(t, 1), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200278: ', 27));
  % Asking for more than is left reads nothing.
  simctl('reset');
  t = input_task('in', 'Dev1/ai0', 100, 'start', true);
  expect_error(@() read_some(t, 101), 'QatoDAQmx:DAQerror');
  assert(size(read_some(t, 100)), [100 1]);
end

function continuous_chunks_without_gap()
  t = input_task('in', 'Dev1/ai0:1', 100, 'continuous', true, 'start', true);
  whole = read_some(t, 2500);
  QatoDAQmx('clear_task', t);
  t = input_task('in', 'Dev1/ai0:1', 100, 'continuous', true, 'start', true);
  chunks = [read_some(t, 300); read_some(t, 300); read_some(t, 1900)];
  assert(isequal(chunks, whole));
  assert_sine(chunks(:, 2), 1, 0);
  assert_sine(read_some(t, 10)(:, 1), 0, 2500);
end

function read_count_zero()
  t = input_task('in', 'Dev1/ai0:2', 100, 'start', true);
  simctl('clear_log');
  [data, count] = QatoDAQmx('read', t, int32(0));
  assert(class(data), 'double');
  assert(size(data), [0 3]);
  assert(count, int32(0));
  entries = simctl('log');
  assert(~isempty(regexp(entries{2}, ['^DAQmxReadAnalogF64\(' handle_text(t) ', 0, -1, 0, (NULL|0x[0-9a-f]+), 0, ' ...
                                      '0x[0-9a-f]+, NULL\)$'], 'once')), entries{2});
end

function read_count_by_value()
  % The value of the first element, in any numeric or logical class: a
  % double 1000 reads 1000 samples.
  cases = {int32(7), 7; 1000, 1000; uint32(5), 5; int64(3), 3; int32([2 9]), 2; single(4), 4; true, 1;
           uint64(6), 6; 0, 0; uint8(255), 255};
  for k = 1:rows(cases)
    simctl('reset');
    t = input_task('in', 'Dev1/ai0:1', 100, 'continuous', true, 'start', true);
    [data, count] = QatoDAQmx('read', t, cases{k, 1});
    assert(isequal(size(data), [cases{k, 2} 2]), 'case %d', k);
    assert(count, int32(cases{k, 2}));
  end
end

function generation()
  t = output_task('out', 'Dev1/ao0:1', 100);
  samples = [sin((1:100)' / 10), cos((1:100)' / 10)];
  simctl('clear_log');
  count = QatoDAQmx('write', t, samples);
  assert(count, int32(100));
  assert(class(count), 'int32');
  entries = simctl('log');
  assert(strtok(entries{1}, '('), 'DAQmxGetTaskNumChans');
  assert(~isempty(regexp(entries{2}, ['^DAQmxWriteAnalogF64\(' handle_text(t) ', 100, 0, -1, 0, 0x[0-9a-f]+, ' ...
                                      '0x[0-9a-f]+, NULL\)$'], 'once')), entries{2});
  assert(numel(entries), 2);
  assert(simctl('timing', t).samples_held, 100);
  QatoDAQmx('start_task', t);
  QatoDAQmx('stop_task', t);
  QatoDAQmx('clear_task', t);
  % A buffered generation cannot start before it has its samples.
  other = output_task('out', 'Dev1/ao0', 100);
  err = expect_error(@() QatoDAQmx('start_task', other), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200462: ', 27));
end

function write_buffers_until_the_task_is_full()
  t = output_task('out', 'Dev1/ao0', 100);
  assert(QatoDAQmx('write', t, zeros(60, 1)), int32(60));
  assert(QatoDAQmx('write', t, ones(40, 1)), int32(40));
  assert(simctl('timing', t).samples_held, 100);
  err = expect_error(@() write_some(t, 0), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200292: ', 27));
  % Samples outside the channel's range are the driver's error.
  simctl('reset');
  t = output_task('out', 'Dev1/ao0', 100);
  expect_error(@() write_some(t, [1; 11]), 'QatoDAQmx:DAQerror');
  assert(simctl('timing', t).samples_held, 0);
end

function count = write_some(t, samples)
  count = QatoDAQmx('write', t, samples);
end

function write_takes_rows_as_samples()
  % A row vector is one sample of each column; columns past the task's
  % channels are not written.
  % channels past the task's are not written, with a warning that says
  % how many columns were given, how many channels the task has, and that
  % samples go in rows and channels in columns.
  t = output_task('out', 'Dev1/ao0', 10, 'continuous', true);
  assert(QatoDAQmx('write', t, [1 2 3 4 5]), int32(1));
  expect_warning('QatoDAQmx:columns', ['The matrix has 5 columns but the task has 1 channels: samples go in ' ...
                                       'rows and channels in columns, so the columns past the task''s ' ...
                                       'channels are not written']);
  assert(simctl('timing', t).samples_held, 1);
  lastwarn('', '');
  assert(QatoDAQmx('write', t, zeros(0, 1)), int32(0));
  expect_warning('');
  assert(QatoDAQmx('write', t, rand(10, 3)), int32(10));
  [text, id] = lastwarn();
  assert(strcmp(id, 'QatoDAQmx:columns') && ~isempty(strfind(text, '3 columns but the task has 1 channels')), text);
  assert(simctl('timing', t).samples_held, 11);
  % As many columns as channels: no warning.
  QatoDAQmx('clear_task', t);
  two = output_task('out', 'Dev1/ao0:1', 10, 'continuous', true);
  lastwarn('', '');
  assert(QatoDAQmx('write', two, zeros(4, 2)), int32(4));
  expect_warning('');
end

function [ai, ao] = pair(input, output, continuous, samples, waveform)
  ai = QatoDAQmx('create_task', 'in');
  ao = QatoDAQmx('create_task', 'out');
  QatoDAQmx('create_input_channel', ai, input, [-10 10], false);
  QatoDAQmx('create_output_channel', ao, output, [-10 10]);
  QatoDAQmx('configure_timing', [ai ao], 1000, continuous, uint64(samples));
  assert(QatoDAQmx('write', ao, waveform), int32(rows(waveform)));
  QatoDAQmx('start_task', [ai ao]);
end

function synchronised_pair()
  waveform = 3 * sin(2 * pi * (0:999)' / 250) + 0.25 * cos(2 * pi * (0:999)' / 13);
  [ai, ao] = pair('Dev1/ai0', 'Dev1/ao0', false, 1000, waveform);
  [data, count] = QatoDAQmx('read', ai, int32(1000));
  assert(count, int32(1000));
  assert(isequal(data, waveform));
  QatoDAQmx('stop_task', [ai ao]);
  QatoDAQmx('clear_task', [ai ao]);
end

function synchronised_pair_of_two_channels()
  % Output channel k reaches input channel k; the third column is no channel.
  waveform = [linspace(-1, 1, 200)', 5 * sin((0:199)' / 7), 9 * ones(200, 1)];
  [ai, ~] = pair('Dev1/ai0:1', 'Dev1/ao0:1', false, 200, waveform);
  assert(isequal(read_some(ai, 200), waveform(:, 1:2)));
  % Channels that no output drives keep their own signal.
  simctl('reset');
  [ai, ~] = pair('Dev1/ai1:2', 'Dev1/ao1', false, 200, waveform(:, 2));
  data = read_some(ai, 200);
  assert(isequal(data(:, 1), waveform(:, 2)));
  assert_sine(data(:, 2), 2, 0);
end

function continuous_output_loops_its_buffer()
  waveform = sin(2 * pi * (0:249)' / 250);
  [ai, ~] = pair('Dev1/ai0', 'Dev1/ao0', true, 250, waveform);
  assert(isequal([read_some(ai, 600); read_some(ai, 400)], repmat(waveform, 4, 1)));
  % A finite generation of 250 samples from 100 written loops them too, and
  % then holds its last value, sample 250, while the input, made continuous
  % after the pair's timing, reads on.
  simctl('reset');
  ai = QatoDAQmx('create_task', 'in');
  ao = QatoDAQmx('create_task', 'out');
  QatoDAQmx('create_input_channel', ai, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('create_output_channel', ao, 'Dev1/ao0', [-10 10]);
  QatoDAQmx('configure_timing', [ai ao], 1000, false, uint64(250));
  QatoDAQmx('configure_timing', ai, 1000, true, uint64(250));
  assert(simctl('timing', ao).sample_mode, 10178);
  write_some(ao, waveform(1:100));
  QatoDAQmx('start_task', [ai ao]);
  data = read_some(ai, 400);
  looped = repmat(waveform(1:100), 3, 1);
  assert(isequal(data(1:250), looped(1:250)));
  assert(isequal(data(251:400), repmat(waveform(50), 150, 1)));
end

% Ten samples of Dev1/ai0:1 from a fresh finite task at 1 kS/s.
function data = read_loop()
  t = input_task('in', 'Dev1/ai0:1', 10, 'start', true);
  data = read_some(t, 10);
  QatoDAQmx('clear_task', t);
end

function loopback_is_a_wire()
  % ao0 drives ai0 whenever it holds a level, not only in a clocked pair;
  % ai1, with nothing on its wire, reads its own sine throughout.
  simctl('realtime', false);
  assert_sine(read_loop()(:, 1), 0, 0);  % no output has put anything out yet
  ao = QatoDAQmx('create_task', 'level');
  QatoDAQmx('create_output_channel', ao, 'Dev1/ao0', [-10 10]);
  write_some(ao, 2.5);
  assert_sine(read_loop()(:, 1), 0, 0);  % written, not yet put out: write never starts a task
  QatoDAQmx('start_task', ao);
  data = read_loop();
  assert(data(:, 1), repmat(2.5, 10, 1));
  assert_sine(data(:, 2), 1, 0);
  write_some(ao, -1.25);  % a running untimed task puts each write out at once
  assert(read_loop()(:, 1), repmat(-1.25, 10, 1));
  QatoDAQmx('clear_task', ao);
  assert(read_loop()(:, 1), repmat(-1.25, 10, 1));  % the output keeps its level
  % A generation on its own clock: ai0 reads what ao0 has put out at each
  % sample's time, and its last sample once it stopped.
  simctl('realtime', true);
  simctl('clock', 'manual');
  ramp = (0:999)' / 100;
  ao = output_task('out', 'Dev1/ao0', 1000, 'continuous', true);
  write_some(ao, ramp);
  QatoDAQmx('start_task', ao);
  simctl('advance', 0.05);  % 50 samples out, the last of them 0.49 V
  assert(read_loop()(:, 1), ramp(50:59));
  QatoDAQmx('stop_task', ao);
  held = read_loop()(:, 1);
  assert(held, repmat(held(1), 10, 1));
  assert(held(1) >= ramp(60));  % what it had put out by its stop
  % Unpaced, a finite generation is over at once and holds its last sample.
  QatoDAQmx('clear_task', ao);
  simctl('realtime', false);
  ao = output_task('out', 'Dev1/ao0', 100);
  write_some(ao, ramp(1:100));
  QatoDAQmx('start_task', ao);
  assert(read_loop()(:, 1), repmat(ramp(100), 10, 1));
  % A device reset leaves no output driving its wire.
  QatoDAQmx('reset_device', 'Dev1');
  assert_sine(read_loop()(:, 1), 0, 0);
end

function reads_never_wait()
  % A read that can never be satisfied is an error at once, never a wait:
  % here one of a task that waits for a trigger that never comes. A task
  % that is not running is started by the read.
  t = QatoDAQmx('create_task', 'idle');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
  assert(size(read_some(t, 1)), [1 1]);
  ao = QatoDAQmx('create_task', 'out');
  QatoDAQmx('create_output_channel', ao, 'Dev1/ao0', [-10 10]);
  QatoDAQmx('start_task', [ao t]);
  err = expect_error(@() read_some(t, 1), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200284: ', 27));
end

function read_refusals()
  t = input_task('in', 'Dev1/ai0:2', 100, 'continuous', true, 'start', true);
  simctl('clear_log');
  count = ['Invalid sample count: give a whole number from 0 to 2147483647, or -1 for every sample available ' ...
           'now, such as 1000'];
  handles = 'Invalid task handle: give the uint64 handle array that create_task returned';
  % handle, count, the refusal, the driver calls before it
  cases = {uint64([]), int32(1), 'Invalid task handle: the task handle array is empty', {};
           int32(16), int32(1), handles, {};
           double(t), 1, handles, {};
           t, int32(-2), count, {};
           t, intmin('int32'), count, {};
           t, -5, count, {};
           t, 2.5, count, {};
           t, NaN, count, {};
           t, Inf, count, {};
           t, -Inf, count, {};
           t, 2^31, count, {};
           t, uint64(2^32 + 10), count, {};
           t, intmax('uint64'), count, {};
           t, 5 + 1i, count, {};
           t, int32([]), count, {};
           t, [], count, {};
           t, 'a', count, {};
           t, sparse(5), count, {};
           t, struct(), count, {};
           t, struct('n', int32(5)), count, {};
           t, {int32(5)}, count, {};
           t, @() int32(5), count, {};
           t, intmax('int32'), ['Invalid sample count: the samples of all channels exceed the driver''s ' ...
                                '32-bit array size'], {'DAQmxGetTaskNumChans'}};
  for k = 1:rows(cases)
    [handle, n, text, calls] = cases{k, :};
    simctl('clear_log');
    data = 'untouched';
    try
      [data, ~] = QatoDAQmx('read', handle, n);
    catch err
      assert(err.identifier, 'QatoDAQmx:param');
      assert(err.message, ['QatoDAQmx: ' text]);
    end
    assert(data, 'untouched');
    expect_calls(calls{:});
  end
end

function write_refusals()
  t = output_task('out', 'Dev1/ao0:1', 100, 'continuous', true);
  samples = 'Invalid samples: give a real double matrix, one column per channel';
  columns = 'Invalid samples: the matrix has fewer columns than the task has channels';
  % handle, samples, the refusal, the driver calls before it
  cases = {uint64([]), zeros(5, 2), 'Invalid task handle: the task handle array is empty', {};
           uint32([16 0]), zeros(5, 2), 'Invalid task handle: give the uint64 handle array that create_task returned', {};
           double(t), zeros(5, 2), 'Invalid task handle: give the uint64 handle array that create_task returned', {};
           t, zeros(2^31, 0), 'Invalid samples: the matrix has 2^31 or more rows', {};
           t, int32(zeros(5, 2)), samples, {};
           t, single(zeros(5, 2)), samples, {};
           t, complex(zeros(5, 2)), samples, {};
           t, sparse(ones(5, 2)), samples, {};
           t, {1, 2}, samples, {};
           t, 'ab', samples, {};
           t, true(5, 2), samples, {};
           t, zeros(5, 1), columns, {'DAQmxGetTaskNumChans'};
           t, 1, columns, {'DAQmxGetTaskNumChans'};
           t, zeros(0, 0), columns, {'DAQmxGetTaskNumChans'}};
  for k = 1:rows(cases)
    [handle, matrix, text, calls] = cases{k, :};
    simctl('clear_log');
    count = 'untouched';
    try
      count = QatoDAQmx('write', handle, matrix);
    catch err
      assert(err.identifier, 'QatoDAQmx:param');
      assert(err.message, ['QatoDAQmx: ' text]);
    end
    assert(count, 'untouched');
    expect_calls(calls{:});
  end
  assert(simctl('timing', t).samples_held, 0);
  % A warning from the channel count that stores no count leaves nothing to
  % check the matrix against: refused, where the driver would read a column
  % per channel of the task past a 10-by-1 matrix.
  simctl('clear_log');
  simctl('inject', 'DAQmxGetTaskNumChans', 1, 200010, 'instead');
  expect_error(@() write_some(t, zeros(10, 1)), 'QatoDAQmx:param', ...
               'Invalid samples: the task''s channel count is unknown, so the matrix cannot be checked');
  expect_warning('QatoDAQmx:DAQwarning');
  expect_calls('DAQmxGetTaskNumChans', 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
  assert(simctl('timing', t).samples_held, 0);
end

function faults_at_each_call()
  check_faults(@() input_task('in', 'Dev1/ai0:1', 100, 'start', true), @(t) QatoDAQmx('read', t, int32(10)), 2, ...
               {'DAQmxGetTaskNumChans', 'DAQmxReadAnalogF64'});
  check_faults(@() output_task('out', 'Dev1/ao0:1', 100), @(t) QatoDAQmx('write', t, zeros(10, 2)), 1, ...
               {'DAQmxGetTaskNumChans', 'DAQmxWriteAnalogF64'});
  % After a warning the outputs hold what the driver put there.
  t = input_task('in', 'Dev1/ai0:1', 100, 'start', true);
  simctl('inject', 'DAQmxReadAnalogF64', 1, 200010, 'after');
  [data, count] = QatoDAQmx('read', t, int32(10));
  expect_warning('QatoDAQmx:DAQwarning');
  assert(count, int32(10));
  assert_sine(data(:, 2), 1, 0);
end

function command_rows()
  % command, outputs, arguments
  % command, outputs, arguments, optional arguments after them
  rows_ = {'create_input_channel', 0, 4, 2; 'create_output_channel', 0, 3, 0; 'configure_timing', 0, 4, 0; ...
           'read', 2, 2, 1; 'write', 1, 2, 1};
  for k = 1:rows(rows_)
    [name, outputs, arguments, optional] = rows_{k, :};
    args = num2cell(zeros(1, arguments + 1));
    results = cell(1, outputs + 1);
    try
      [results{:}] = QatoDAQmx(name, args{1:arguments});
      error('test:noError', '%s took %d outputs', name, outputs + 1);
    catch err
      assert(err.message, sprintf('QatoDAQmx: Invalid number of lhs parameters: %s, %d, should be %d', ...
                                  name, outputs + 1, outputs));
    end
    results = cell(1, outputs);
    args = num2cell(zeros(1, arguments + optional + 1));
    try
      [results{:}] = QatoDAQmx(name, args{:});
      error('test:noError', '%s took %d arguments', name, numel(args));
    catch err
      expected = sprintf('QatoDAQmx: Invalid number of rhs parameters: %s, %d, should be %d', name, numel(args), ...
                         arguments);
      if optional > 0
        expected = sprintf('%s to %d', expected, arguments + optional);
      end
      assert(err.message, expected);
    end
  end
  expect_calls();
end
