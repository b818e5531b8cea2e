function tests = test_waiting()
  tests = {@wait_and_done_without_pacing, @wait_and_done_with_pacing, @available_samples, ...
           @read_every_sample_available, @read_every_sample_of_a_task_not_running, @read_timeouts, @write_timeouts, @timeouts_reach_the_driver_bit_exact, ...
           @rate_the_device_runs_at, @waiting_for_a_trigger, @refusals, @command_rows};
end

function paced()
  simctl('realtime', true);
  simctl('clock', 'manual');
end

function wait_and_done_without_pacing()
  % A task that does not run is done; a finite one is done as soon as it
  % starts; a continuous one never ends by itself and the wait fails at
  % once, with a limit or without.
  finite = input_task('in', 'Dev1/ai0:1', 100);
  assert(QatoDAQmx('is_task_done', finite), true);
  QatoDAQmx('start_task', finite);
  simctl('clear_log');
  QatoDAQmx('wait_until_done', finite, 10);
  done = QatoDAQmx('is_task_done', finite);
  assert(islogical(done) && isequal(size(done), [1 1]) && done, 'is_task_done gave %s', disp(done));
  expect_calls('DAQmxWaitUntilTaskDone', 'DAQmxIsTaskDone');
  assert(simctl('log'){1}, ['DAQmxWaitUntilTaskDone(' handle_text(finite) ', 10)']);
  QatoDAQmx('clear_task', finite);
  continuous = input_task('in', 'Dev1/ai0:1', 100, 'continuous', true);
  QatoDAQmx('start_task', continuous);
  assert(QatoDAQmx('is_task_done', continuous), false);
  for timeout = {-1, 5, 0}
    err = daq_error(@() QatoDAQmx('wait_until_done', continuous, timeout{1}), -200560);
    assert(~isempty(strfind(err.message, 'Wait Until Done did not indicate that the task was done')));
  end
end

function wait_and_done_with_pacing()
  % On the manual clock a wait takes no time but moves the clock on by as
  % long as it waited: a finite task of 250 samples at 1000 S/s ends 0.25 s
  % after its start.
  paced();
  t = input_task('in', 'Dev1/ai0:1', 250);
  QatoDAQmx('start_task', t);
  assert(QatoDAQmx('is_task_done', t), false);
  daq_error(@() QatoDAQmx('wait_until_done', t, 0.1), -200560);
  assert(abs(simctl('last_wait') - 0.1) < 1e-9);
  assert(QatoDAQmx('is_task_done', t), false);
  QatoDAQmx('wait_until_done', t, 1);
  assert(abs(simctl('last_wait') - 0.15) < 1e-9);
  assert(QatoDAQmx('is_task_done', t), true);
  QatoDAQmx('wait_until_done', t, -1);
  assert(simctl('last_wait'), 0);
  % A wait without a limit waits as long as the task needs.
  QatoDAQmx('clear_task', t);
  t = input_task('in', 'Dev1/ai0:1', 400);
  QatoDAQmx('start_task', t);
  QatoDAQmx('wait_until_done', t, -1);
  assert(abs(simctl('last_wait') - 0.4) < 1e-9);
  [data, count] = QatoDAQmx('read', t, int32(400), 0);
  assert(count, int32(400));
  % A continuous task waits out its timeout, or fails at once without one.
  QatoDAQmx('clear_task', t);
  t = input_task('in', 'Dev1/ai0:1', 100, 'continuous', true);
  QatoDAQmx('start_task', t);
  daq_error(@() QatoDAQmx('wait_until_done', t, 0.2), -200560);
  assert(abs(simctl('last_wait') - 0.2) < 1e-9);
  daq_error(@() QatoDAQmx('wait_until_done', t, -1), -200560);
  assert(simctl('last_wait'), 0);
  assert(QatoDAQmx('is_task_done', t), false);
end

function available_samples()
  % What a read would get at once: everything without pacing, what the
  % clock has made with it, nothing while the task does not run.
  t = input_task('in', 'Dev1/ai0:1', 100);
  n = QatoDAQmx('get_available_samples', t);
  assert(class(n), 'double');
  assert(n, 0);
  QatoDAQmx('start_task', t);
  assert(QatoDAQmx('get_available_samples', t), 100);
  read_both(t, int32(30));
  assert(QatoDAQmx('get_available_samples', t), 70);
  QatoDAQmx('stop_task', t);
  assert(QatoDAQmx('get_available_samples', t), 0);
  QatoDAQmx('clear_task', t);
  % A continuous task without pacing has its buffer full: at 1000 S/s,
  % 10,000 samples a channel (test_simulated_rig.m holds the rule).
  t = input_task('in', 'Dev1/ai0:1', 100, 'continuous', true);
  QatoDAQmx('start_task', t);
  assert(QatoDAQmx('get_available_samples', t), 10000);
  QatoDAQmx('clear_task', t);
  paced();
  t = input_task('in', 'Dev1/ai0:1', 100, 'continuous', true);
  QatoDAQmx('start_task', t);
  simctl('advance', 0.0505);
  assert(QatoDAQmx('get_available_samples', t), 50);
  read_both(t, int32(20));
  assert(QatoDAQmx('get_available_samples', t), 30);
  % An output task has nothing to read.
  daq_error(@() one_output('get_available_samples', output_task('out', 'Dev1/ao0', 10)), -200452);
end

function read_every_sample_available()
  % read with -1 of a finite task asks what the acquisition holds and how
  % far the reads are, makes the matrix that size and reads exactly that
  % many; with none left it reads none.
  t = input_task('in', 'Dev1/ai0:1', 100);
  QatoDAQmx('start_task', t);
  read_both(t, int32(40));
  simctl('clear_log');
  [data, count] = QatoDAQmx('read', t, -1);
  assert(size(data), [60 2]);
  assert(count, int32(60));
  expect_calls('DAQmxGetTaskNumChans', 'DAQmxGetSampTimingType', 'DAQmxGetSampQuantSampMode', ...
               'DAQmxGetSampQuantSampPerChan', 'DAQmxGetReadCurrReadPos', 'DAQmxReadAnalogF64');
  calls = simctl('log');
  prefix = ['DAQmxReadAnalogF64(' handle_text(t) ', 60, -1, 0, '];
  assert(strncmp(calls{6}, prefix, numel(prefix)), calls{6});
  assert(~isempty(regexp(calls{6}, ', 120, 0x[0-9a-f]+, NULL\)$', 'once')), calls{6});
  s = (40:99)';
  assert(max(abs(data(:, 1) - sin(2 * pi * 10 * s / 1000))) < 1e-3);
  % Nothing left: a 0-by-2 matrix and n = 0, from a read of none.
  simctl('clear_log');
  [data, count] = QatoDAQmx('read', t, int8(-1));
  assert(size(data), [0 2]);
  assert(count, int32(0));
  calls = simctl('log');
  prefix = ['DAQmxReadAnalogF64(' handle_text(t) ', 0, -1, 0, '];
  assert(strncmp(calls{end}, prefix, numel(prefix)), calls{end});
  % With pacing, what the clock has made; every class of -1 is taken.
  QatoDAQmx('clear_task', t);
  paced();
  t = input_task('in', 'Dev1/ai0:1', 1000, 'continuous', true);
  QatoDAQmx('start_task', t);
  for minus_one = {-1, int32(-1), single(-1), int64(-1)}
    simctl('advance', 0.012);
    [data, count] = QatoDAQmx('read', t, minus_one{1});
    assert(size(data), [12 2]);
    assert(count, int32(12));
    assert(simctl('last_wait'), 0);
  end
end

function read_every_sample_of_a_task_not_running()
  % -1 starts a task that is not running, as the driver's reads do: a finite
  % one's read waits for its whole acquisition, within the timeout; a
  % continuous one's gives what is there at once, and it runs on.
  % the read, a finite task's samples per channel (0: continuous)
  reads = {'read', 'Dev1/ai0:1', 250; 'read', 'Dev1/ai0:1', 0; 'read_digital', 'Dev1/port1/line0:2', 250; ...
           'read_digital', 'Dev1/port1/line0:2', 0};
  for k = 1:rows(reads)
    [command, lines, samples] = reads{k, :};
    simctl('reset');
    paced();
    t = QatoDAQmx('create_task', 'idle');
    if strcmp(command, 'read')
      QatoDAQmx('create_input_channel', t, lines, [-10 10], false);
    else
      QatoDAQmx('create_digital_input_channel', t, lines);
    end
    QatoDAQmx('configure_timing', t, 1000, samples == 0, uint64(max(samples, 100)));
    [data, count] = QatoDAQmx(command, t, -1);
    label = sprintf('%s of %d samples', command, samples);
    assert(isequal(count, int32(samples)), label);
    assert(isequal(size(data, 1), samples), label);
    assert(abs(simctl('last_wait') - samples / 1000) < 1e-9, '%s: waited %g s', label, simctl('last_wait'));
    assert(QatoDAQmx('is_task_done', t) == (samples > 0), label);  % the continuous task runs on
    if samples == 0
      simctl('advance', 0.02);
      [data, count] = QatoDAQmx(command, t, -1);
      assert(isequal(count, int32(20)), label);
    end
  end
  % With too short a timeout, the driver's -200284 once it has passed.
  simctl('reset');
  paced();
  t = input_task('in', 'Dev1/ai0:1', 500);
  daq_error(@() read_both(t, -1, 0.2), -200284);
  assert(abs(simctl('last_wait') - 0.2) < 1e-9);
  % A counter's finite implicit timing: every measurement of it.
  simctl('reset');
  simctl('realtime', false);
  c = QatoDAQmx('create_task', 'counter');
  QatoDAQmx('create_counter_input_channel', c, 'Dev1/ctr0', 'frequency', [10 1e5]);
  QatoDAQmx('configure_implicit_timing', c, false, uint64(30));
  [data, count] = QatoDAQmx('read_counter', c, -1);
  assert(count, int32(30));
  assert(data, repmat(1000, 30, 1));
end

function read_timeouts()
  % With pacing, a read whose samples do not come within its timeout waits
  % that long and fails with -200284; a timeout of 0 takes only what is
  % there. Without pacing, samples that never come fail at once.
  paced();
  t = input_task('in', 'Dev1/ai0:1', 1000, 'continuous', true);
  QatoDAQmx('start_task', t);
  err = daq_error(@() read_both(t, int32(500), 0.2), -200284);
  assert(~isempty(strfind(err.message, 'Some or all of the samples requested have not yet been acquired')));
  assert(abs(simctl('last_wait') - 0.2) < 1e-9);
  % 200 samples were made meanwhile: 0 takes them, 300 more fail at once.
  [data, count] = QatoDAQmx('read', t, int32(200), 0);
  assert(count, int32(200));
  daq_error(@() read_both(t, int32(300), 0), -200284);
  assert(simctl('last_wait'), 0);
  % A timeout long enough waits only as long as the samples need.
  [data, count] = QatoDAQmx('read', t, int32(100), 5);
  assert(count, int32(100));
  assert(abs(simctl('last_wait') - 0.1) < 1e-9);
  % A task waiting for a start trigger that never comes waits out the timeout.
  QatoDAQmx('clear_task', t);
  [ai, ao] = deal(input_task('in', 'Dev1/ai0:1', 10), output_task('out', 'Dev1/ao0', 10));
  one_output('write', ao, zeros(10, 1));
  QatoDAQmx('start_task', [ao ai]);  % ai now waits for ao's start trigger, which it has none of
  daq_error(@() read_both(ai, int32(10), 0.3), -200284);
  assert(abs(simctl('last_wait') - 0.3) < 1e-9);
  % Without pacing: past the end of a finite task fails at once.
  simctl('reset');
  t = input_task('in', 'Dev1/ai0:1', 100);
  QatoDAQmx('start_task', t);
  daq_error(@() read_both(t, int32(150), 10), -200278);
  [data, count] = QatoDAQmx('read', t, int32(100), 0);
  assert(count, int32(100));
end

function write_timeouts()
  % With pacing, a write that finds no room waits out its timeout and fails
  % with -200292; without a limit it fails at once, never hangs.
  paced();
  t = output_task('out', 'Dev1/ao0', 100);
  assert(QatoDAQmx('write', t, zeros(100, 1), 0), int32(100));
  err = daq_error(@() one_output('write', t, zeros(10, 1), 0.3), -200292);
  assert(abs(simctl('last_wait') - 0.3) < 1e-9);
  daq_error(@() one_output('write', t, zeros(10, 1)), -200292);
  assert(simctl('last_wait'), 0);
  daq_error(@() one_output('write', t, zeros(10, 1), -1), -200292);
  assert(simctl('last_wait'), 0);
end

function timeouts_reach_the_driver_bit_exact()
  % Each timeout reaches its driver call as the double given; -1, Inf and a
  % left-out timeout all wait without a limit.
  t = input_task('in', 'Dev1/ai0:1', 1000, 'continuous', true);
  o = output_task('out', 'Dev1/ao0', 1000);
  QatoDAQmx('start_task', t);
  h = handle_text(t);
  cases = {{0.1}, '0.10000000000000001'; {1/3}, '0.33333333333333331'; {0}, '0'; {int32(7)}, '7'; ...
           {-1}, '-1'; {Inf}, '-1'; {}, '-1'; {single(0.5)}, '0.5'};
  for k = 1:rows(cases)
    [timeout, text] = cases{k, :};
    simctl('clear_log');
    read_both(t, int32(1), timeout{:});
    calls = simctl('log');
    prefix = ['DAQmxReadAnalogF64(' h ', 1, ' text ', 0, '];
    assert(strncmp(calls{end}, prefix, numel(prefix)), 'read: %s', calls{end});
    simctl('clear_log');
    one_output('write', o, zeros(1, 1), timeout{:});
    calls = simctl('log');
    prefix = ['DAQmxWriteAnalogF64(' handle_text(o) ', 1, 0, ' text ', 0, '];
    assert(strncmp(calls{end}, prefix, numel(prefix)), 'write: %s', calls{end});
    if ~isempty(timeout)
      simctl('clear_log');
      QatoDAQmx('wait_until_done', o, timeout{:});
      assert(simctl('log'), {['DAQmxWaitUntilTaskDone(' handle_text(o) ', ' text ')']});
    end
  end
end

function waiting_for_a_trigger()
  % A task whose start or reference trigger has not come is not done, and
  % its samples cannot be read: paced, a read waits out its timeout and
  % fails with -200284 and a wait with -200560; unpaced, or without a limit,
  % both fail at once with the same statuses. Once the edge comes, the task
  % runs on as usual.
  % trigger, paced, timeout, the wait the failing calls take
  cases = {'start', true, 0.25, 0.25; 'reference', true, 0.25, 0.25; 'start', true, -1, 0; ...
           'reference', true, -1, 0; 'start', false, 0.25, 0; 'reference', false, 0.25, 0};
  for k = 1:rows(cases)
    [trigger, pacing, timeout, waited] = cases{k, :};
    simctl('reset');
    simctl('realtime', pacing);
    simctl('clock', 'manual');
    t = input_task('in', 'Dev1/ai0:1', 100);
    if strcmp(trigger, 'start')
      QatoDAQmx('configure_start_trigger', t, 'digital', '/Dev1/PFI0', 'rising');
    else
      QatoDAQmx('configure_reference_trigger', t, 'digital', '/Dev1/PFI0', 'rising', 10);
    end
    QatoDAQmx('start_task', t);
    label = sprintf('%s trigger, paced %d, timeout %g', trigger, pacing, timeout);
    assert(~QatoDAQmx('is_task_done', t), label);
    daq_error(@() read_both(t, int32(10), timeout), -200284);
    assert(abs(simctl('last_wait') - waited) < 1e-9, '%s: the read waited %g s', label, simctl('last_wait'));
    daq_error(@() QatoDAQmx('wait_until_done', t, timeout), -200560);
    assert(~QatoDAQmx('is_task_done', t), label);
    simctl('fire', '/Dev1/PFI0');
    QatoDAQmx('wait_until_done', t, 5);
    [data, count] = QatoDAQmx('read', t, int32(100), 5);
    assert(isequal(count, int32(100)), label);
    QatoDAQmx('clear_task', t);
  end
end

function rate_the_device_runs_at()
  % The driver rounds a rate to Dev1's 100 MHz timebase divided by a whole
  % number, and the clock runs at that rate.
  cases = {1234.5678, 1e8 / 81000; 1000, 1000; 48000, 1e8 / 2083; 5e5, 5e5; 333333, 1e8 / 300};
  for k = 1:rows(cases)
    [asked, runs] = cases{k, :};
    simctl('reset');
    t = input_task('in', 'Dev1/ai0:1', 2000, 'rate', asked);
    simctl('clear_log');
    rate = QatoDAQmx('get_sample_clock_rate', t);
    assert(class(rate), 'double');
    assert(rate, runs);
    expect_calls('DAQmxGetSampClkRate');
  end
  simctl('reset');
  t = input_task('in', 'Dev1/ai0:1', 2000, 'rate', 1234.5678);
  assert(round(QatoDAQmx('get_sample_clock_rate', t) * 1e4) / 1e4, 1234.5679);
  % Pacing follows it: 2000 samples take 2000 * 81000 / 1e8 = 1.62 s.
  paced();
  QatoDAQmx('start_task', t);
  QatoDAQmx('wait_until_done', t, -1);
  assert(abs(simctl('last_wait') - 1.62) < 1e-9);
  % A task without a sample clock has no rate.
  u = QatoDAQmx('create_task', 'untimed');
  QatoDAQmx('create_input_channel', u, 'Dev1/ai0', [-10 10], false);
  daq_error(@() one_output('get_sample_clock_rate', u), -200452);
end

function refusals()
  % Bad timeouts and counts are refused before any driver call.
  t = input_task('in', 'Dev1/ai0:1', 100);
  o = output_task('out', 'Dev1/ao0', 10);
  timeout_text = 'Invalid timeout: give the seconds to wait, 0 or more, or -1 to wait without a limit, such as 10';
  bad_timeouts = {-2, -0.5, -Inf, NaN, 'a', {}, [], 1 + 2i, sparse(1), struct(), @sin};
  calls = {@(x) read_both(t, int32(1), x), @(x) one_output('write', o, zeros(1, 1), x), ...
           @(x) QatoDAQmx('wait_until_done', t, x)};
  for c = 1:numel(calls)
    for v = 1:numel(bad_timeouts)
      simctl('clear_log');
      expect_error(@() calls{c}(bad_timeouts{v}), 'QatoDAQmx:param', timeout_text);
      expect_calls();
    end
  end
  count_text = ['Invalid sample count: give a whole number from 0 to 2147483647, or -1 for every sample ' ...
                'available now, such as 1000'];
  for count = {-2, -1.5, int8(-2), int16(-3), 2^31, -Inf}
    simctl('clear_log');
    expect_error(@() read_both(t, count{1}), 'QatoDAQmx:param', count_text);
    expect_calls();
  end
  % Handles as every task command takes them.
  for call = {@(x) QatoDAQmx('wait_until_done', x, 1), @(x) one_output('is_task_done', x), ...
              @(x) one_output('get_available_samples', x), @(x) one_output('get_sample_clock_rate', x)}
    simctl('clear_log');
    expect_error(@() call{1}(double(t)), 'QatoDAQmx:param', ...
                 'Invalid task handle: give the uint64 handle array that create_task returned');
    expect_calls();
    daq_error(@() call{1}(uint64(12345)), -200088);
  end
end

function command_rows()
  % command, outputs, arguments, optional arguments after them
  rows_ = {'wait_until_done', 0, 2, 0; 'is_task_done', 1, 1, 0; 'get_available_samples', 1, 1, 0; ...
           'get_sample_clock_rate', 1, 1, 0; 'read', 2, 2, 1; 'write', 1, 2, 1};
  for k = 1:rows(rows_)
    [name, outputs, arguments, optional] = rows_{k, :};
    results = cell(1, outputs);
    for given = [arguments - 1, arguments + optional + 1]
      args = num2cell(zeros(1, given));
      expected = sprintf('Invalid number of rhs parameters: %s, %d, should be %d', name, given, arguments);
      if optional > 0
        expected = sprintf('%s to %d', expected, arguments + optional);
      end
      try
        [results{:}] = QatoDAQmx(name, args{:});
        error('test:noError', '%s took %d arguments', name, given);
      catch err
        assert(err.message, ['QatoDAQmx: ' expected]);
      end
    end
  end
  expect_calls();
end
