function tests = test_counters()
  tests = {@measures_pfi8_exactly, @implicit_timing_paces_measurements, @counts_a_finite_pulse_train, ...
           @counts_a_running_train_until_its_stop, @train_stands_in_for_the_signal, @counts_looped_line_edges, ...
           @sample_clock_counts_edges_up_to_each_sample, @unpaced_train_has_put_out_every_pulse, ...
           @counter_serves_one_running_task, @no_signal_is_an_error, @counter_refusals};
end

function t = pulses(name, counter, frequency, duty, continuous, count)
  t = QatoDAQmx('create_task', name);
  QatoDAQmx('create_pulse_output_channel', t, counter, frequency, duty);
  QatoDAQmx('configure_implicit_timing', t, continuous, uint64(count));
end

function measures_pfi8_exactly()
  % ctr0's source is PFI8, where the rig puts a 1 kHz, 50 % square wave.
  expected = {'frequency', [10 1e5], 1000; 'period', [1e-6 1], 1e-3; 'pulse_width', [1e-6 1], 5e-4};
  for k = 1:rows(expected)
    [kind, range, value] = expected{k, :};
    simctl('reset');
    t = input_counter('c', 'Dev1/ctr0', kind, range);
    [x, n] = QatoDAQmx('read_counter', t, int32(3));
    assert(x, repmat(value, 3, 1));
    assert(n, int32(3));
    assert(class(x), 'double');
  end
end

function implicit_timing_paces_measurements()
  % One measurement a period: ten of the 1 kHz wave take 10 ms.
  simctl('realtime', true);
  simctl('clock', 'manual');
  t = input_counter('c', 'Dev1/ctr0', 'frequency', [10 1e5]);
  QatoDAQmx('configure_implicit_timing', t, false, uint64(10));
  QatoDAQmx('start_task', t);
  assert(read_samples('read_counter', t, 10), repmat(1000, 10, 1));
  assert(abs(simctl('last_wait') - 0.01) < 1e-6, 'waited %g s', simctl('last_wait'));
  expect_error(@() read_samples('read_counter', t, 1), 'QatoDAQmx:DAQerror');  % past the end of the finite task
end

function counts_a_finite_pulse_train()
  % ctr1's output is joined to PFI8, ctr0's source: 100 pulses, 100 edges,
  % paced on the manual clock.
  simctl('realtime', true);
  simctl('clock', 'manual');
  counter = input_counter('count', 'Dev1/ctr0', 'edges', 'rising');
  train = pulses('train', 'Dev1/ctr1', 5000, 0.5, false, 100);
  QatoDAQmx('start_task', counter);
  QatoDAQmx('start_task', train);
  simctl('advance', 0.0101);  % 51 rising edges so far, at 0, 0.2 ms, ...
  assert(read_samples('read_counter', counter, 1), 51);
  simctl('advance', 1);
  assert(read_samples('read_counter', counter, 2), [100; 100]);
  QatoDAQmx('clear_task', counter);  % frees ctr0
  falling = input_counter('falling', 'Dev1/ctr0', 'edges', 'falling');
  assert(read_samples('read_counter', falling, 1), 0);  % started after the train ended
end

function unpaced_train_has_put_out_every_pulse()
  % Unpaced, a finished train has happened: the counter at its terminal
  % has every pulse, and the train's task is done.
  simctl('realtime', false);
  % pulses, frequency (Hz), the edge counted
  cases = {50, 1000, 'rising'; 50, 1000, 'falling'; 1, 10, 'rising'; 20000, 1e5, 'rising'};
  for k = 1:rows(cases)
    [count, frequency, edge] = cases{k, :};
    counter = input_counter('count', 'Dev1/ctr0', 'edges', edge);
    train = pulses('train', 'Dev1/ctr1', frequency, 0.5, false, count);
    QatoDAQmx('start_task', counter);
    QatoDAQmx('start_task', train);
    assert(QatoDAQmx('is_task_done', train));
    QatoDAQmx('wait_until_done', train, 0);
    assert(isequal(read_samples('read_counter', counter, 1), count), '%d pulses at %g Hz, %s edges', count, frequency, edge);
    QatoDAQmx('clear_task', [counter train]);
  end
end

function counter_serves_one_running_task()
  % A counter, like an analog engine, serves one running task: a second
  % task on it fails to start with -50103, whatever the two measure or
  % generate, until the first stops; other counters stay free.
  % first task's kind, second's
  cases = {'edges', 'edges'; 'edges', 'pulses'; 'pulses', 'frequency'};
  for k = 1:rows(cases)
    tasks = cell(1, 2);
    for j = 1:2
      name = sprintf('t%d', j);
      switch cases{k, j}
        case 'pulses'
          tasks{j} = pulses(name, 'Dev1/ctr0', 1000, 0.5, true, 1000);
        case 'edges'
          tasks{j} = input_counter(name, 'Dev1/ctr0', 'edges', 'rising');
        otherwise
          tasks{j} = input_counter(name, 'Dev1/ctr0', 'frequency', [10 1e5]);
      end
    end
    QatoDAQmx('start_task', tasks{1});
    err = expect_error(@() QatoDAQmx('start_task', tasks{2}), 'QatoDAQmx:DAQerror');
    assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -50103: ', 26), err.message);
    assert(~isempty(strfind(err.message, sprintf('Resource: ctr0\nReserved By Task: t1'))), err.message);
    other = input_counter('other', 'Dev1/ctr2', 'edges', 'rising');
    QatoDAQmx('start_task', other);
    QatoDAQmx('stop_task', tasks{1});
    QatoDAQmx('start_task', tasks{2});
    QatoDAQmx('clear_task', [tasks{:} other]);
  end
end

function counts_a_running_train_until_its_stop()
  simctl('clock', 'manual');
  counter = input_counter('count', 'Dev1/ctr0', 'edges', 'falling');
  train = pulses('train', 'Dev1/ctr1', 1000, 0.25, true, 1000);
  QatoDAQmx('start_task', counter);
  QatoDAQmx('start_task', train);
  simctl('advance', 0.0103);
  assert(read_samples('read_counter', counter, 1), 11);  % falling edges at 0.25 ms, 1.25 ms, ..., 10.25 ms
  QatoDAQmx('stop_task', train);
  simctl('advance', 1);
  assert(read_samples('read_counter', counter, 1), 11);
end

function train_stands_in_for_the_signal()
  % While ctr1 runs, PFI8 carries its train instead of the rig's 1 kHz.
  meter = input_counter('meter', 'Dev1/ctr0', 'frequency', [10 1e5]);
  train = pulses('train', 'Dev1/ctr1', 2500, 0.2, true, 1000);
  QatoDAQmx('start_task', train);
  assert(read_samples('read_counter', meter, 1), 2500);
  width = input_counter('width', 'Dev1/ctr0', 'pulse_width', [1e-7 1]);
  assert(abs(read_samples('read_counter', width, 1) - 0.2 / 2500) < 1e-15);
  QatoDAQmx('stop_task', train);
  assert(read_samples('read_counter', meter, 1), 1000);
end

function sample_clock_counts_edges_up_to_each_sample()
  % A sample-clocked edge count is taken at the end of each sample period:
  % sample s holds the edges from the start to s periods later. The rig's
  % 1 kHz, 50 % wave on PFI8 at 100 S/s, and ctr1's 275 Hz, 25 % train,
  % joined to PFI8 and started 0.25 ms after the count, at 1000 S/s, whose
  % rising (k / 275 s) and falling (a quarter period later) edges are
  % apart by a whole sample and fall on no sample's time. Each count is
  % read in two parts, the second from where the first stopped.
  cases = {'rising', 100, 5, [], [10 20 30 40 50]; 'falling', 100, 5, [], [10 20 30 40 50]; ...
           'rising', 1000, 25, 0, []; 'falling', 1000, 25, 0.25, []};
  for c = 1:rows(cases)
    [edge, rate, samples, phase, expected] = cases{c, :};
    simctl('reset');
    simctl('realtime', false);
    simctl('clock', 'manual');
    counter = input_counter('count', 'Dev1/ctr0', 'edges', edge);
    QatoDAQmx('configure_timing', counter, rate, false, uint64(samples));
    QatoDAQmx('start_task', counter);
    if ~isempty(phase)
      simctl('advance', 0.00025);
      QatoDAQmx('start_task', pulses('train', 'Dev1/ctr1', 275, 0.25, true, 1000));
      at = 0.25 + ((0:20) + phase) / 275 * 1000;  % the train's edges, in ms from the count's start
      expected = arrayfun(@(s) sum(at <= s), 1:samples);
    end
    first = floor(samples / 2);
    x = [read_samples('read_counter', counter, first); read_samples('read_counter', counter, samples - first)];
    assert(isequal(x, expected(:)), '%s at %d S/s: counts %s, not %s', edge, rate, mat2str(x'), mat2str(expected));
  end
end

function counts_looped_line_edges()
  % ctr2 counts at PFI0, which is port1/line0, looped from port0/line0.
  counter = input_counter('count', 'Dev1/ctr2', 'edges', 'rising');
  QatoDAQmx('start_task', counter);
  out = QatoDAQmx('create_task', 'out');
  QatoDAQmx('create_digital_output_channel', out, 'Dev1/port0/line0');
  for level = [1 0 1 1 0 1]
    one_output('write_digital', out, logical(level));
  end
  assert(read_samples('read_counter', counter, 1), 3);
  simctl('fire', '/Dev1/PFI0');
  assert(read_samples('read_counter', counter, 1), 4);
end

function no_signal_is_an_error()
  % PFI0, ctr2's source, carries no wave: a frequency never comes.
  t = input_counter('c', 'Dev1/ctr2', 'frequency', [10 1e5]);
  err = expect_error(@() read_samples('read_counter', t, 1), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200474: ', 27), err.message);
end

function counter_refusals()
  t = QatoDAQmx('create_task', 'c');
  expect_error(@() QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'edges', 'up'), 'QatoDAQmx:param', ...
               'Invalid edge: give ''rising'' or ''falling''');
  expect_error(@() QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'frequency', 10), 'QatoDAQmx:param');
  expect_error(@() QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'count', 'rising'), ...
               'QatoDAQmx:param', 'Invalid measurement: give ''edges'', ''frequency'', ''period'' or ''pulse_width''');
  expect_error(@() QatoDAQmx('create_pulse_output_channel', t, 'Dev1/ctr0', [], 0.5), 'QatoDAQmx:param');
  expect_error(@() QatoDAQmx('configure_implicit_timing', t, 'yes', uint64(1)), 'QatoDAQmx:param');
  % The driver's: a counter the device lacks, a duty cycle of 1, a range upside down.
  expect_error(@() QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr4', 'edges', 'rising'), ...
               'QatoDAQmx:DAQerror');
  expect_error(@() QatoDAQmx('create_pulse_output_channel', t, 'Dev1/ctr0', 100, 1), 'QatoDAQmx:DAQerror');
  expect_error(@() QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'period', [1 0.1]), ...
               'QatoDAQmx:DAQerror');
  ai = QatoDAQmx('create_task', 'ai');
  QatoDAQmx('create_input_channel', ai, 'Dev1/ai0', [-10 10], false);
  expect_error(@() QatoDAQmx('configure_implicit_timing', ai, false, uint64(10)), 'QatoDAQmx:DAQerror');
  expect_error(@() read_samples('read_counter', ai, 1), 'QatoDAQmx:DAQerror');
end
