function tests = test_timing()
  tests = {@single_task, @pair_as_row_or_column, @grid_in_storage_order, @followers_take_first_device_clock, ...
           @empty_array_still_reads_arguments, @mode_flag_by_value, @samples_taken_by_value, @finite_task_of_a_double_count, ...
           @driver_checks_rate, @multiplexed_device_shares_its_rate, @faults_at_each_task, @argument_refusals};
end

function single_task()
  t = input_task('in', 'Dev1/ai0');
  simctl('clear_log');
  QatoDAQmx('configure_timing', t, 2500, false, uint64(1000));
  assert(simctl('log'), {['DAQmxCfgSampClkTiming(' handle_text(t) ', NULL, 2500, 10280, 10178, 1000)']});
  state = simctl('timing', t);
  assert({state.timed, state.rate, state.sample_mode, state.samples_per_channel, state.clock_source}, ...
         {1, 2500, 10178, uint64(1000), ''});
end

function pair_as_row_or_column()
  for shape = {@(a, b) [a b], @(a, b) [a; b]}
    simctl('reset');
    ai = input_task('in', 'Dev1/ai0');
    ao = output_task('out', 'Dev1/ao0');
    simctl('clear_log');
    QatoDAQmx('configure_timing', shape{1}(ai, ao), 1000, true, uint64(500));
    % The first task's first device names the follower's clock, before any
    % task is configured.
    entries = simctl('log');
    assert(numel(entries), 3);
    assert(~isempty(regexp(entries{1}, ['^DAQmxGetNthTaskDevice\(' handle_text(ai) ', 1, 0x[0-9a-f]+, 1023\)$'], ...
                           'once')), entries{1});
    assert(entries(2:3), {['DAQmxCfgSampClkTiming(' handle_text(ai) ', NULL, 1000, 10280, 10123, 500)'];
                          ['DAQmxCfgSampClkTiming(' handle_text(ao) ', "/Dev1/ai/SampleClock", 1000, 10280, 10123, 500)']});
    assert(simctl('timing', ai).clock_source, '');
    assert(simctl('timing', ao).clock_source, '/Dev1/ai/SampleClock');
  end
end

function grid_in_storage_order()
  % Storage order is column order; only the first stored element keeps the
  % default clock, and every other follows the first task's device.
  t1 = input_task('t1', 'Dev1/ai0');
  t2 = output_task('t2', 'Dev1/ao0');
  t3 = output_task('t3', 'Dev1/ao1');
  t4 = input_task('t4', 'SimChassis1Mod1/ai0');
  simctl('clear_log');
  QatoDAQmx('configure_timing', [t1 t3; t2 t4], 100, false, uint64(10));
  entries = simctl('log');
  sources = {'NULL', '"/Dev1/ai/SampleClock"', '"/Dev1/ai/SampleClock"', '"/Dev1/ai/SampleClock"'};
  handles = {t1, t2, t3, t4};
  assert(numel(entries), 5);
  assert(startsWith(entries{1}, ['DAQmxGetNthTaskDevice(' handle_text(t1) ', 1, ']));
  for k = 1:4
    assert(entries{k + 1}, ['DAQmxCfgSampClkTiming(' handle_text(handles{k}) ', ' sources{k} ', 100, 10280, 10178, 10)']);
  end
  assert(simctl('timing', t4).clock_source, '/Dev1/ai/SampleClock');
end

function followers_take_first_device_clock()
  % An output on SimChassis1Mod2, which has no analog input, follows the
  % clock of the first task's device, Dev1.
  ai = input_task('in', 'Dev1/ai0');
  ao = output_task('out', 'SimChassis1Mod2/ao0');
  QatoDAQmx('configure_timing', [ai ao], 1000, false, uint64(100));
  assert(simctl('timing', ao).clock_source, '/Dev1/ai/SampleClock');
  % With that output first, the follower's clock is SimChassis1Mod2's
  % ai/SampleClock, which does not exist: the second task fails, the first
  % keeps its new timing.
  simctl('reset');
  ao = output_task('out', 'SimChassis1Mod2/ao0');
  ai = input_task('in', 'Dev1/ai0');
  err = expect_error(@() QatoDAQmx('configure_timing', [ao ai], 1000, false, uint64(100)), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -89120: ', 26));
  assert(~isempty(strfind(err.message, 'Source Terminal: /SimChassis1Mod2/ai/SampleClock')));
  assert([simctl('timing', ao).timed simctl('timing', ai).timed], [1 0]);
  % A first task without channels names no device: nothing is configured.
  simctl('reset');
  bare = QatoDAQmx('create_task', 'bare');
  ai = input_task('in', 'Dev1/ai0');
  simctl('clear_log');
  expect_error(@() QatoDAQmx('configure_timing', [bare ai], 1000, false, uint64(100)), 'QatoDAQmx:DAQerror');
  assert(simctl('timing', ai).timed, 0);
  expect_calls('DAQmxGetNthTaskDevice', 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
end

function empty_array_still_reads_arguments()
  QatoDAQmx('configure_timing', uint64([]), 1000, false, uint64(1000));
  QatoDAQmx('configure_timing', zeros(0, 3, 'uint64'), 1000, true, uint64(1));
  QatoDAQmx('configure_timing', int8([]), 1000, true, uint64(1));
  expect_warning('');
  expect_error(@() QatoDAQmx('configure_timing', uint64([]), [], false, uint64(1)), 'QatoDAQmx:param', ...
               'Invalid sample rate: give a real double scalar');
  expect_error(@() QatoDAQmx('configure_timing', uint64([]), 1000, [], uint64(1)), 'QatoDAQmx:param', ...
               'Invalid sample mode flag: give true for a continuous task or false for a finite one');
  expect_error(@() QatoDAQmx('configure_timing', uint64([]), 1000, true, -1), 'QatoDAQmx:param', ...
               'Invalid samples per channel: give a whole number from 0 to 18446744073709551615, such as 1000');
  expect_calls();
end

function mode_flag_by_value()
  % flag, the sample mode: continuous when the first element is non-zero.
  cases = {true, 10123; false, 10178; 1, 10123; 0, 10178; uint8(7), 10123; int16(256), 10123; ...
           single(0), 10178; -2, 10123; [0 1], 10178};
  t = input_task('in', 'Dev1/ai0');
  for k = 1:rows(cases)
    QatoDAQmx('configure_timing', t, 1000, cases{k, 1}, uint64(100));
    assert(simctl('timing', t).sample_mode == cases{k, 2}, 'case %d: sample mode %d', k, ...
           simctl('timing', t).sample_mode);
  end
end

function samples_taken_by_value()
  % value, samples per channel: the first element's value in any numeric
  % or logical class; uint64 takes every value up to 2^64 - 1.
  cases = {uint64(1000), '1000'; 1000, '1000'; int64(1000), '1000'; int32(1000), '1000'; single(1000), '1000';
           uint64([7 8]), '7'; [5 6], '5'; uint8(255), '255'; true, '1'; 0, '0';
           intmax('uint64'), '18446744073709551615'; intmax('int64'), '9223372036854775807';
           2^53, '9007199254740992'; 1e19, '10000000000000000000'};
  for k = 1:rows(cases)
    simctl('reset');
    t = input_task('in', 'Dev1/ai0');
    simctl('clear_log');
    QatoDAQmx('configure_timing', t, 1000, true, cases{k, 1});
    entries = simctl('log');
    expected = ['DAQmxCfgSampClkTiming(' handle_text(t) ', NULL, 1000, 10280, 10123, ' cases{k, 2} ')'];
    assert(strcmp(entries{1}, expected), 'case %d: %s', k, entries{1});
  end
end

function finite_task_of_a_double_count()
  % The call MATLAB users write: a finite task of 1000 samples, read whole.
  t = input_task('in', 'Dev1/ai0:1');
  QatoDAQmx('configure_timing', t, 1000, false, 1000);
  assert(simctl('timing', t).samples_per_channel, uint64(1000));
  QatoDAQmx('start_task', t);
  [data, n] = QatoDAQmx('read', t, 1000);
  assert(n, int32(1000));
  assert(size(data), [1000 2]);
end

function driver_checks_rate()
  % The rate reaches the driver unchanged; Dev1 takes at most 1 MS/s, and
  % runs at its 100 MHz timebase divided by a whole number.
  t = input_task('in', 'Dev1/ai0');
  simctl('clear_log');
  QatoDAQmx('configure_timing', t, 1234.5678, false, uint64(10));
  assert(simctl('log'), {['DAQmxCfgSampClkTiming(' handle_text(t) ', NULL, 1234.5678, 10280, 10178, 10)']});
  assert(simctl('timing', t).rate, 100e6 / 81000);
  % Past its one-channel limits: the driver's -200077, naming the property
  % and the limits.
  for rate = {1e6 * (1 + 1e-9), 0.02, 0, -5, NaN}
    err = expect_error(@() QatoDAQmx('configure_timing', t, rate{1}, false, uint64(10)), 'QatoDAQmx:DAQerror');
    assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200077: ', 27), err.message);
    limits = sprintf('Maximum Value: 1000000\nMinimum Value: %.17g\n', 100e6 / 2^32);
    assert(~isempty(strfind(err.message, ['Property: DAQmx_SampClk_Rate' "\n"])), err.message);
    assert(~isempty(strfind(err.message, limits)), err.message);
  end
  assert(simctl('timing', t).rate, 100e6 / 81000);
  QatoDAQmx('configure_timing', t, 1e6, false, uint64(10));  % one channel takes the whole rate
  QatoDAQmx('configure_timing', t, 100e6 / 2^32, false, uint64(10));
end

function multiplexed_device_shares_its_rate()
  % Dev1 converts its channels in turn, 1 MS/s in all: the rate times the
  % channels of the task on Dev1 may not pass it (-200081), whether the
  % channels came before the timing or after it.
  % channels, rate, status (0: taken)
  cases = {'Dev1/ai0:7', 1.25e5, 0; 'Dev1/ai0:7', 1.25e5 * (1 + 1e-6), -200081; 'Dev1/ai0:7', 1e6, -200081;
           'Dev1/ai0:1', 5e5, 0; 'Dev1/ai0:1', 6e5, -200081; 'Dev1/ai0, SimChassis1Mod1/ai0:3', 2.5e5, 0};
  for k = 1:rows(cases)
    [channels, rate, status] = cases{k, :};
    t = input_task(sprintf('in%d', k), channels);
    if status == 0
      QatoDAQmx('configure_timing', t, rate, false, uint64(10));
      QatoDAQmx('start_task', t);
    else
      err = expect_error(@() QatoDAQmx('configure_timing', t, rate, false, uint64(10)), 'QatoDAQmx:DAQerror');
      assert(strncmp(err.message, sprintf('QatoDAQmx: DAQmx: %d: ', status), 27), '%s at %g: %s', channels, rate, err.message);
      assert(~isempty(strfind(err.message, 'Sample rate is too high for the number of channels specified.')));
    end
    QatoDAQmx('clear_task', t);
  end
  % A channel added after the timing: the start is refused, nothing runs.
  t = input_task('late', 'Dev1/ai0');
  QatoDAQmx('configure_timing', t, 1e6, false, uint64(10));
  QatoDAQmx('create_input_channel', t, 'Dev1/ai1', [-10 10], false);
  err = expect_error(@() QatoDAQmx('start_task', t), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200081: ', 27));
  assert(QatoDAQmx('is_task_done', t));
end

function tasks = three_tasks()
  tasks = [input_task('in', 'Dev1/ai0'), output_task('out0', 'Dev1/ao0'), output_task('out1', 'Dev1/ao1')];
end

function faults_at_each_task()
  calls = [{'DAQmxGetNthTaskDevice'}, repmat({'DAQmxCfgSampClkTiming'}, 1, 3)];
  check_faults(@three_tasks, @(t) QatoDAQmx('configure_timing', t, 1000, false, uint64(100)), 0, calls);
  % The tasks after an error keep the timing they had; a warning stops nothing.
  simctl('reset');
  t = three_tasks();
  simctl('inject', 'DAQmxCfgSampClkTiming', 2, -200077);
  expect_error(@() QatoDAQmx('configure_timing', t, 1000, false, uint64(100)), 'QatoDAQmx:DAQerror');
  assert(arrayfun(@(h) simctl('timing', h).timed, t), [1 0 0]);
  simctl('inject', 'DAQmxCfgSampClkTiming', 1, 200010, 'after');
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
  expect_warning('QatoDAQmx:DAQwarning');
  assert(arrayfun(@(h) simctl('timing', h).timed, t), [1 1 1]);
end

function argument_refusals()
  t = input_task('in', 'Dev1/ai0');
  simctl('clear_log');
  rate = 'Invalid sample rate: give a real double scalar';
  mode = 'Invalid sample mode flag: give true for a continuous task or false for a finite one';
  samples = 'Invalid samples per channel: give a whole number from 0 to 18446744073709551615, such as 1000';
  handles = 'Invalid task handle: give the uint64 handle array that create_task returned';
  % handles, rate, mode flag, samples per channel, the refusal
  cases = {uint32([16 32]), 1000, true, uint64(1), handles;
           uint32(16), 1000, true, uint64(1), handles;
           double(t), 1000, true, uint64(1), handles;
           t, [], true, uint64(1), rate;
           t, single(1000), true, uint64(1), rate;
           t, int32(1000), true, uint64(1), rate;
           t, 1000 + 1i, true, uint64(1), rate;
           t, sparse(1000), true, uint64(1), rate;
           t, 1000, [], uint64(1), mode;
           t, 1000, sparse(true), uint64(1), mode;
           t, 1000, NaN, uint64(1), mode;
           t, 1000, 'y', uint64(1), mode;
           t, 1000, 1i, uint64(1), mode;
           t, 1000, @true, uint64(1), mode;
           t, 1000, struct(), uint64(1), mode;
           t, 1000, {true}, uint64(1), mode;
           t, 1000, true, uint64([]), samples;
           t, 1000, true, [], samples;
           t, 1000, true, -1, samples;
           t, 1000, true, int8(-1), samples;
           t, 1000, true, intmin('int64'), samples;
           t, 1000, true, 1.5, samples;
           t, 1000, true, NaN, samples;
           t, 1000, true, Inf, samples;
           t, 1000, true, -Inf, samples;
           t, 1000, true, 2^64, samples;
           t, 1000, true, 1000 + 1i, samples;
           t, 1000, true, 'a', samples;
           t, 1000, true, @sin, samples;
           t, 1000, true, sparse(1000), samples;
           t, 1000, true, struct(), samples;
           t, 1000, true, {uint64(1000)}, samples};
  for k = 1:rows(cases)
    [handles, r, m, s, text] = cases{k, :};
    expect_error(@() QatoDAQmx('configure_timing', handles, r, m, s), 'QatoDAQmx:param', text);
  end
  expect_calls();
end
