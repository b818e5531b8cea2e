function tests = test_simulated_rig()
  % The simulated driver where scripts rely on it behaving as hardware does:
  % reads that start their task, real-time pacing, buffer overflow, and the
  % rig files that describe the devices.
  tests = {@read_starts_an_untimed_task_on_demand, @read_starts_a_finite_task_until_its_last_sample, ...
           @read_starts_a_continuous_task_that_keeps_running, @paced_read_waits_as_long_as_its_samples_need, ...
           @paced_read_that_can_never_be_satisfied_fails_at_once, @paced_read_takes_wall_clock_time, ...
           @continuous_buffer_overflows, @read_larger_than_the_buffer_overflows_while_it_waits, ...
           @running_continuous_output_takes_writes_of_its_buffer, @buffer_size_follows_the_rate, @pacing_switches, ...
           @builtin_rig_is_its_file, @builtin_rig_wires_each_output_to_its_input_alone, @example_rigs_load, ...
           @rig_files_are_paced_unless_they_say_not, @rig_file_describes_devices_and_wiring, ...
           @rig_file_named_by_the_environment, @bad_rig_files, @inject_refuses_unknown_functions, ...
           @auto_start_read_takes_the_engine, @bad_environment_rig_reported_at_load};
end

function running = is_running(t)
  % A running task refuses new timing.
  try
    QatoDAQmx('configure_timing', t, 1000, false, uint64(10));
    running = false;
  catch
    running = true;
  end
end

function read_starts_an_untimed_task_on_demand()
  % Without a sample clock each read takes fresh samples at once, going on
  % from the last read, and leaves the task as it found it.
  t = QatoDAQmx('create_task', 'demand');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0:1', [-10 10], false);
  simctl('realtime', true);
  simctl('clock', 'manual');
  first = read_some(t, 5);
  second = read_some(t, 5);
  assert(simctl('last_wait'), 0);
  assert_sine([first(:, 2); second(:, 2)], 1, 0, 1000);
  assert(~isequal(first, second));
  expect_calls('DAQmxCreateTask', 'DAQmxCreateAIVoltageChan', 'DAQmxGetTaskNumChans', 'DAQmxReadAnalogF64', ...
               'DAQmxGetTaskNumChans', 'DAQmxReadAnalogF64');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai2', [-10 10], false);  % refused while it runs
end

function read_starts_a_finite_task_until_its_last_sample()
  t = input_task('', 'Dev1/ai0', 100);
  first = read_some(t, 60);
  assert(is_running(t));
  rest = read_some(t, 40);
  assert(~is_running(t));
  % The next read starts it again, from its first sample.
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
  again = read_some(t, 100);
  assert(again, [first; rest]);
  assert_sine(again, 0, 0, 1000);
  % A read past the end of a task that was started stays an error.
  s = input_task('', 'Dev1/ai1', 10);
  QatoDAQmx('start_task', s);
  read_some(s, 10);
  err = expect_error(@() read_some(s, 1), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200278: ', 27));
end

function read_starts_a_continuous_task_that_keeps_running()
  t = input_task('', 'Dev1/ai0', 100, 'continuous', true);
  a = read_some(t, 300);
  assert(is_running(t));
  b = read_some(t, 300);
  assert_sine([a; b], 0, 0, 1000);
  QatoDAQmx('stop_task', t);
  assert(~is_running(t));
end

function paced_read_waits_as_long_as_its_samples_need()
  simctl('realtime', true);
  simctl('clock', 'manual');
  % rate, samples per read; the clock runs at Dev1's 100 MHz timebase divided
  % by a whole number, so 48000 S/s runs at 1e8 / 2083 S/s; two channels
  % share Dev1's 1 MS/s
  cases = {1000, 500; 48000, 4800; 3, 1; 5e5, 1};
  for k = 1:rows(cases)
    [rate, count] = cases{k, :};
    wait = count * round(1e8 / rate) / 1e8;  % the wait of the first read
    t = input_task('', 'Dev1/ai0:1', 10, 'rate', rate, 'continuous', true);
    QatoDAQmx('start_task', t);
    read_some(t, count);
    assert(abs(simctl('last_wait') - wait) < 1e-9, 'rate %g: waited %.12g s', rate, simctl('last_wait'));
    % The next read waits for its own samples alone.
    read_some(t, count);
    assert(abs(simctl('last_wait') - wait) < 1e-9);
    % Samples made while nobody read are there at once.
    simctl('advance', 2 * wait);
    read_some(t, 2 * count);
    assert(simctl('last_wait'), 0);
    read_some(t, count);
    assert(abs(simctl('last_wait') - wait) < 1e-9);
    QatoDAQmx('clear_task', t);
  end
  % A read that starts its task waits from that start.
  t = input_task('', 'Dev1/ai0', 250);
  data = read_some(t, 250);
  assert(simctl('last_wait'), 0.25);
  assert_sine(data, 0, 0, 1000);
end

function paced_read_that_can_never_be_satisfied_fails_at_once()
  simctl('realtime', true);
  simctl('clock', 'manual');
  t = input_task('', 'Dev1/ai0', 10, 'rate', 10);
  QatoDAQmx('start_task', t);
  read_some(t, 10);
  assert(simctl('last_wait'), 1);
  err = expect_error(@() read_some(t, 1), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200278: ', 27));
  assert(simctl('last_wait'), 0);
  QatoDAQmx('clear_task', t);  % frees Dev1's analog-input engine
  % A trigger that never comes.
  ai = input_task('', 'Dev1/ai1', 10, 'rate', 10, 'continuous', true);
  ao = QatoDAQmx('create_task', 'out');
  QatoDAQmx('create_output_channel', ao, 'Dev1/ao0', [-10 10]);
  QatoDAQmx('start_task', [ao ai]);  % ai waits for a start trigger of ao's, which has no inputs
  err = expect_error(@() read_some(ai, 1), 'QatoDAQmx:DAQerror');  % no time limit: it would wait forever
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200284: ', 27));
  assert(simctl('last_wait'), 0);
end

function paced_read_takes_wall_clock_time()
  % The one check on the wall clock, a lower bound: 50 samples at 1 kS/s
  % take at least 50 ms.
  simctl('realtime', true);
  t = input_task('', 'Dev1/ai0', 100, 'continuous', true);
  started = tic();
  read_some(t, 50);
  assert(toc(started) >= 0.05);
  assert(simctl('last_wait') > 0);
end

function continuous_buffer_overflows()
  % At 1 kS/s the buffer holds 10000 samples: a backlog of exactly that
  % is read, one sample more has overwritten the oldest.
  simctl('realtime', true);
  simctl('clock', 'manual');
  t = input_task('', 'Dev1/ai0', 1000, 'continuous', true);
  QatoDAQmx('start_task', t);
  simctl('advance', 10);
  assert(size(read_some(t, 10000)), [10000 1]);
  assert(simctl('last_wait'), 0);
  simctl('advance', 10.001);
  err = expect_error(@() read_some(t, 1), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, ['QatoDAQmx: DAQmx: -200279: Attempted to read samples that are no longer ' ...
                               'available. The requested sample was previously available, but has since ' ...
                               'been overwritten.'], 140));
  assert(~isempty(strfind(err.message, 'Buffer Size: 10000')));
  QatoDAQmx('clear_task', t);  % frees Dev1's analog-input engine
  % A finite task holds all its samples, however late it is read.
  f = input_task('', 'Dev1/ai1', 20000);
  QatoDAQmx('start_task', f);
  simctl('advance', 60);
  assert(size(read_some(f, 20000)), [20000 1]);
end

function read_larger_than_the_buffer_overflows_while_it_waits()
  % At 1 kS/s with a 10000-sample buffer, a read of 25000 samples cannot be
  % kept up with: the clock overwrites the oldest unread sample while the
  % read waits, and the read fails then, 10.001 s in, as hardware does.
  simctl('realtime', true);
  simctl('clock', 'manual');
  t = input_task('', 'Dev1/ai0', 1000, 'continuous', true);
  QatoDAQmx('start_task', t);
  err = expect_error(@() read_some(t, 25000), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200279: ', 27), err.message);
  assert(~isempty(strfind(err.message, 'Samples Acquired: 10001')), err.message);
  assert(abs(simctl('last_wait') - 10.001) < 1e-9, 'waited %.12g s', simctl('last_wait'));
  % The failed task still holds the device's input engine until cleared.
  QatoDAQmx('clear_task', t);
  % A read of the whole buffer waits for it and is read.
  t = input_task('', 'Dev1/ai1', 1000, 'continuous', true);
  QatoDAQmx('start_task', t);
  assert(size(read_some(t, 10000)), [10000 1]);
  assert(abs(simctl('last_wait') - 10) < 1e-9);
end

function t = running_output(name, samples, paced)
  % A continuous generation of the samples at 1 kS/s, started.
  simctl('realtime', paced);
  t = QatoDAQmx('create_task', name);
  QatoDAQmx('create_output_channel', t, 'Dev1/ao0', [-10 10]);
  QatoDAQmx('configure_timing', t, 1000, true, uint64(numel(samples)));
  assert(QatoDAQmx('write', t, samples), int32(numel(samples)));
  QatoDAQmx('start_task', t);
end

function running_continuous_output_takes_writes_of_its_buffer()
  % The driver's default for a running regenerating output: a write of up
  % to the buffer's size, the 100 samples it started with, is taken; a
  % longer one never fits.
  t = running_output('unpaced', zeros(100, 1), false);
  assert(QatoDAQmx('write', t, ones(100, 1)), int32(100));
  assert(QatoDAQmx('write', t, 2 * ones(40, 1)), int32(40));
  assert(simctl('timing', t).samples_held, 100);
  err = expect_error(@() one_output('write', t, ones(101, 1)), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200292: ', 27), err.message);
  % Paced, a write waits for the room the generation makes as it takes the
  % samples written before: the first 100 samples are taken by 0.1 s.
  simctl('reset');
  simctl('clock', 'manual');
  t = running_output('paced', zeros(100, 1), true);
  assert(QatoDAQmx('write', t, ones(100, 1)), int32(100));
  assert(abs(simctl('last_wait') - 0.1) < 1e-9, 'waited %.12g s', simctl('last_wait'));
  assert(QatoDAQmx('write', t, ones(30, 1)), int32(30));
  assert(abs(simctl('last_wait') - 0.03) < 1e-9, 'waited %.12g s', simctl('last_wait'));
  % Once the generation is well ahead, there is room at once.
  simctl('advance', 5);
  assert(QatoDAQmx('write', t, ones(100, 1)), int32(100));
  assert(simctl('last_wait'), 0);
end

function buffer_size_follows_the_rate()
  % continuous, rate, samples per channel, samples per channel of the buffer
  cases = {true, 10, 100, 1000; true, 99.9, 5000, 5000; true, 100, 100, 10000; true, 10000, 10, 10000;
           true, 10001, 10, 100000; true, 1e6, 100, 100000; true, 1e6, 250000, 250000; false, 1e6, 7, 7};
  for k = 1:rows(cases)
    [continuous, rate, samples, buffer] = cases{k, :};
    t = input_task('', 'Dev1/ai0', samples, 'rate', rate, 'continuous', continuous);
    assert(isequal(simctl('buffer_size', t), uint64(buffer)), 'rate %g, %d samples', rate, samples);
    QatoDAQmx('clear_task', t);
  end
end

function pacing_switches()
  % Paced by default, as hardware is; the environment's switch holds over
  % resets, and simctl's until the next reset. The run's own choice is put
  % back after.
  suite = getenv('QATODAQMX_SIM_REALTIME');
  % environment (empty: unset), then pacing after a reset
  cases = {'', 1; '0', 0; '1', 1};
  seen = zeros(rows(cases), 2);
  for k = 1:rows(cases)
    if isempty(cases{k, 1})
      unsetenv('QATODAQMX_SIM_REALTIME');
    else
      setenv('QATODAQMX_SIM_REALTIME', cases{k, 1});
    end
    simctl('reset');
    seen(k, 1) = simctl('realtime');
    simctl('realtime', ~seen(k, 1));
    seen(k, 2) = simctl('realtime');
  end
  if isempty(suite)
    unsetenv('QATODAQMX_SIM_REALTIME');
  else
    setenv('QATODAQMX_SIM_REALTIME', suite);
  end
  simctl('reset');
  assert(seen, [cell2mat(cases(:, 2)), ~cell2mat(cases(:, 2))]);
end

function file = rig_dir()
  file = fullfile(fileparts(fileparts(fileparts(mfilename('fullpath')))), 'sim', 'rig');
end

function yes = current_output(channel)
  % Whether a physical output channel gives current: a voltage output
  % channel cannot be made on it.
  t = QatoDAQmx('create_task', 'probe');
  yes = false;
  try
    QatoDAQmx('create_output_channel', t, channel, [0 0.02]);
  catch err
    yes = ~isempty(strfind(err.message, '-200431'));
  end
  QatoDAQmx('clear_task', t);
end

function file = write_rig(text)
  file = [tempname() '.json'];
  fid = fopen(file, 'w');
  fputs(fid, text);
  fclose(fid);
end

function builtin_rig_is_its_file()
  assert(simctl('builtin_rig'), fileread(fullfile(rig_dir(), 'builtin.json')));
end

function wires = builtin_wiring()
  % What drives what on the built-in rig, as docs/simulated-rig.md and the
  % README give it: Dev1's outputs looped to the inputs of the same
  % numbers, SimChassis2Mod6's current outputs to SimChassis2Mod2's first
  % four current inputs; no other output drives an input.
  wires = {'Dev1/ao0', 'Dev1/ai0'; 'Dev1/ao1', 'Dev1/ai1';
           'SimChassis2Mod6/ao0', 'SimChassis2Mod2/ai0'; 'SimChassis2Mod6/ao1', 'SimChassis2Mod2/ai1';
           'SimChassis2Mod6/ao2', 'SimChassis2Mod2/ai2'; 'SimChassis2Mod6/ao3', 'SimChassis2Mod2/ai3'};
end

function wires = example_wiring(name)
  % The example rigs' wiring: each one's outputs looped to inputs of the
  % same numbers on their own device, and the PXI and two-device rigs each
  % with one wire from another device's output.
  switch name
    case 'builtin.json'
      wires = builtin_wiring();
    case 'compactdaq.json'
      wires = {'cDAQ1Mod7/ao0', 'cDAQ1Mod7/ai0'; 'cDAQ1Mod7/ao1', 'cDAQ1Mod7/ai1'};
    case 'pxi.json'
      wires = {'PXI1Slot2/ao0', 'PXI1Slot2/ai0'; 'PXI1Slot2/ao1', 'PXI1Slot2/ai1'; 'PXI1Slot3/ao0', 'PXI1Slot2/ai2'};
    case 'two_multifunction.json'
      wires = {'Dev1/ao0', 'Dev1/ai0'; 'Dev1/ao1', 'Dev1/ai1'; 'Dev2/ao0', 'Dev2/ai0'; 'Dev2/ao1', 'Dev2/ai1';
               'Dev1/ao2', 'Dev2/ai2'};
    otherwise
      error('test:rig', 'sim/rig/%s has no wiring table in this test: add its wires to example_wiring', name);
  end
end

function [outputs, inputs] = analog_channels()
  % Every analog output of the rig loaded (device, channels, whether it
  % gives current, its range) and every input that measures voltage or
  % current (device, channels, whether current, its range).
  outputs = cell(0, 4);
  inputs = cell(0, 4);
  for name = strsplit(QatoDAQmx('get_device_names'), ', ')
    caps = QatoDAQmx('get_device_capabilities', name{1});
    if ~isempty(caps.AOPhysicalChans)
      current = current_output(caps.AOPhysicalChans{1});
      outputs(end + 1, :) = {name{1}, caps.AOPhysicalChans, current, caps.AOVoltageRanges(1, :)};
    end
    types = caps.AISupportedMeasTypes;
    if ~isempty(caps.AIPhysicalChans) && any(strcmp(types, 'voltage'))
      inputs(end + 1, :) = {name{1}, caps.AIPhysicalChans, false, caps.AIVoltageRanges(1, :)};
    elseif ~isempty(caps.AIPhysicalChans) && any(strcmp(types, 'current'))
      inputs(end + 1, :) = {name{1}, caps.AIPhysicalChans, true, [-0.02 0.02]};
    end
  end
end

function check_wiring(wires, rig)
  % Each analog output of the rig put at a level of its own by an untimed
  % write of two samples, decoy then level: each input that reads an
  % output's level is wired to it, and those pairs are exactly the wires.
  % First the write before the start, then one while the task runs: the
  % wire holds the last sample written, each time.
  simctl('realtime', false);
  [outputs, inputs] = analog_channels();
  expected = sort(strcat(wires(:, 1), {' -> '}, wires(:, 2)));
  tasks = cell(1, rows(outputs));
  for phase = 1:2
    names = {};
    levels = [];
    for k = 1:rows(outputs)
      [device, channels, current, range] = outputs{k, :};
      j = numel(levels) + (1:numel(channels));
      if current
        level = 0.004 + 0.0003 * j + 0.0001 * phase;
        decoy = 0.019 - 0.0001 * j;
      else
        level = range(1) + 0.5 + 0.05 * j + 0.01 * phase;
        decoy = range(2) - 0.1 - 0.01 * j;
      end
      if phase == 1
        tasks{k} = QatoDAQmx('create_task', ['wire_out_' device]);
        if current
          QatoDAQmx('create_current_output_channel', tasks{k}, strjoin(channels, ', '), range);
        else
          QatoDAQmx('create_output_channel', tasks{k}, strjoin(channels, ', '), range);
        end
      end
      assert(QatoDAQmx('write', tasks{k}, [decoy; level]), int32(2));
      if phase == 1
        QatoDAQmx('start_task', tasks{k});
      end
      names = [names, channels];
      levels = [levels, level];
    end
    found = {};
    for k = 1:rows(inputs)
      [device, channels, current, range] = inputs{k, :};
      t = QatoDAQmx('create_task', ['wire_in_' device]);
      if current
        QatoDAQmx('create_current_input_channel', t, strjoin(channels, ', '), range);
      else
        QatoDAQmx('create_input_channel', t, strjoin(channels, ', '), range, false);
      end
      [x, ~] = QatoDAQmx('read', t, int32(1));
      QatoDAQmx('clear_task', t);
      for i = 1:numel(channels)
        for o = find(levels == x(i))
          found{end + 1, 1} = [names{o} ' -> ' channels{i}];
        end
      end
    end
    assert(isequal(sort(found), expected), '%s, write %d: wired %s; expected %s', rig, phase, ...
           strjoin(sort(found)', ', '), strjoin(expected', ', '));
  end
  for k = 1:numel(tasks)
    QatoDAQmx('clear_task', tasks{k});
  end
end

function builtin_rig_wires_each_output_to_its_input_alone()
  % Every wire of the built-in rig end to end, from the table of what
  % drives what: the analog loopbacks, Dev1's port0 line k to port1 line
  % k, ctr1's output joined to PFI8 (standing in for its 1 kHz, 50 % square
  % wave while it runs), and ctr0 to ctr3 driving PFI12 to PFI15.
  check_wiring(builtin_wiring(), 'the built-in rig');
  % port0 line k drives port1 line k, and no line of port2 (whose line0 is
  % PFI8, with its wave): each line of port0 high alone, after a decoy
  % sample of the others high, in one untimed write of two samples.
  out = QatoDAQmx('create_task', 'port0');
  QatoDAQmx('create_digital_output_channel', out, 'Dev1/port0/line0:7', 'lines');
  in = QatoDAQmx('create_task', 'port1_and_2');
  QatoDAQmx('create_digital_input_channel', in, 'Dev1/port1/line0:7, Dev1/port2/line1:7', 'lines');
  for k = 0:7
    level = false(1, 8);
    level(k + 1) = true;
    assert(QatoDAQmx('write_digital', out, [~level; level]), int32(2));
    [x, ~] = QatoDAQmx('read_digital', in, int32(1));
    assert(isequal(x, [level false(1, 7)]), 'port0/line%d high: port1 and port2 read %s', k, mat2str(x));
  end
  QatoDAQmx('clear_task', [out in]);
  % Each counter's train at a frequency of its own, on its own terminal:
  % PFI12 + n for ctrn, and PFI8 for ctr1 too; PFI8 carries the rig's 1 kHz
  % wave otherwise.
  frequencies = [125 250 400 625];
  for n = 0:3
    train = QatoDAQmx('create_task', 'train');
    QatoDAQmx('create_pulse_output_channel', train, sprintf('Dev1/ctr%d', n), frequencies(n + 1), 0.5);
    QatoDAQmx('configure_implicit_timing', train, true, uint64(1000));
    QatoDAQmx('start_task', train);
    meter = sprintf('Dev1/ctr%d', mod(n + 2, 4));
    at_pfi8 = 1000;
    if n == 1
      at_pfi8 = frequencies(n + 1);
    end
    % terminal, the frequency measured there
    for seen = {sprintf('/Dev1/PFI%d', 12 + n), frequencies(n + 1); '/Dev1/PFI8', at_pfi8}'
      m = QatoDAQmx('create_task', 'meter');
      QatoDAQmx('create_counter_input_channel', m, meter, 'frequency', [10 1e5], seen{1});
      [x, ~] = QatoDAQmx('read_counter', m, int32(1));
      assert(isequal(x, seen{2}), 'ctr%d: %s reads %g Hz', n, seen{1}, x);
      QatoDAQmx('clear_task', m);
    end
    QatoDAQmx('clear_task', train);
  end
end

function example_rigs_load()
  % Every rig file beside the built-in one loads, each device it lists
  % answers for its properties, and its wiring is the table's: each wire
  % carries a synchronised pair's output to its input, and no other pair
  % of an output and an input is wired.
  files = dir(fullfile(rig_dir(), '*.json'));
  assert(numel(files) >= 4);
  for f = files'
    file = fullfile(rig_dir(), f.name);
    assert(simctl('rig', file) == 0, f.name);
    names = strsplit(QatoDAQmx('get_device_names'), ', ');
    for k = 1:numel(names)
      s = QatoDAQmx('get_device_properties', names{k});
      assert(s.DeviceName, names{k});
    end
    wires = example_wiring(f.name);
    simctl('realtime', false);
    for k = 1:rows(wires)
      [output, input] = wires{k, :};
      ai = QatoDAQmx('create_task', sprintf('in%d', k));
      ao = QatoDAQmx('create_task', sprintf('out%d', k));
      if current_output(output)
        % A current output drives a current input, in amperes.
        QatoDAQmx('create_current_input_channel', ai, input, [0 0.02]);
        QatoDAQmx('create_current_output_channel', ao, output, [0 0.02]);
        wave = linspace(0.004, 0.02, 50)';
      else
        QatoDAQmx('create_input_channel', ai, input, [0 5], false);
        QatoDAQmx('create_output_channel', ao, output, [0 5]);
        wave = linspace(0.5, 4.5, 50)';
      end
      QatoDAQmx('configure_timing', [ai ao], 1000, false, uint64(50));
      assert(QatoDAQmx('write', ao, wave), int32(50));
      QatoDAQmx('start_task', [ai ao]);
      assert(isequal(read_some(ai, 50), wave), '%s: %s to %s', f.name, output, input);
      QatoDAQmx('clear_task', [ai ao]);
    end
    check_wiring(wires, f.name);
  end
end

function rig_files_are_paced_unless_they_say_not()
  % Paced by default, as hardware is: a rig file without "realtime" is
  % paced, one that says false is not; with no switch in the environment.
  device = '{"name": "P", "product_type": "T", "product_number": 1, "category": 1, "serial": 1, "ai": 1}';
  % the rig file's "realtime" field ('' none), pacing once it is loaded
  cases = {'', 1; '"realtime": true, ', 1; '"realtime": false, ', 0};
  suite = getenv('QATODAQMX_SIM_REALTIME');
  unsetenv('QATODAQMX_SIM_REALTIME');
  seen = zeros(rows(cases), 1);
  for k = 1:rows(cases)
    file = write_rig(['{' cases{k, 1} '"devices": [' device ']}']);
    status = simctl('rig', file);
    delete(file);
    assert(status, 0);
    seen(k) = simctl('realtime');
  end
  if ~isempty(suite)
    setenv('QATODAQMX_SIM_REALTIME', suite);
  end
  simctl('rig');
  assert(seen, cell2mat(cases(:, 2)));
end

function rig_file_describes_devices_and_wiring()
  file = write_rig(['{"realtime": true, "devices": [', ...
    '{"name": "Box1", "product_type": "USB-6343", "product_number": "0x7272", "category": "XSeriesDAQ", ', ...
    ' "serial": "0x00ABCDEF", "ai": 2, "ao": 1, "ai_range": [-5, 5], "max_rate": 2000000},', ...
    '{"name": "Rack1", "kind": "chassis", "product_type": "cDAQ-9178", "product_number": 29999, ', ...
    ' "category": 14658, "serial": 17, "modules": [', ...
    '   {"name": "Rack1Mod1", "product_type": "NI 9205", "product_number": "0x7205", "category": 14659, ', ...
    '    "serial": 18, "ai": 32, "max_rate": 250000, "max_multi_rate": 250000, "min_rate": 1, ', ...
    '    "ai_terminal_configs": ["rse", "nrse"]}]},', ...
    '{"name": "Net1", "kind": "network", "product_type": "NI 9185", "product_number": "0x9185", ', ...
    ' "category": "NetworkDAQ", "serial": 19}],', ...
    ' "loopback": [{"output": "Box1/ao0", "input": "Box1/ai1"}]}']);
  % The rig file's pacing, with no switch in the environment to hold over it.
  suite = getenv('QATODAQMX_SIM_REALTIME');
  unsetenv('QATODAQMX_SIM_REALTIME');
  status = simctl('rig', file);
  setenv('QATODAQMX_SIM_REALTIME', suite);
  if isempty(suite)
    unsetenv('QATODAQMX_SIM_REALTIME');
  end
  delete(file);
  assert(status, 0);
  assert(QatoDAQmx('get_device_names'), 'Box1, Rack1, Rack1Mod1, Net1');
  s = QatoDAQmx('get_device_properties', 'Box1');
  assert([double(s.ProductNumber) double(s.ProductCategory) double(s.SerialNumber)], [hex2dec('7272') 15858 hex2dec('ABCDEF')]);
  assert(s.ProductType, 'USB-6343');
  c = QatoDAQmx('get_chassis_properties', 'Rack1');
  assert(c.Modules(1).DeviceName, 'Rack1Mod1');
  QatoDAQmx('reserve_network_device', 'Net1');
  assert(simctl('realtime'), 1);
  % The device's range and rate.
  t = QatoDAQmx('create_task', 'range');
  expect_error(@() QatoDAQmx('create_input_channel', t, 'Box1/ai0', [-10 10], false), 'QatoDAQmx:DAQerror');
  QatoDAQmx('create_input_channel', t, 'Box1/ai0', [-5 5], false);
  QatoDAQmx('configure_timing', t, 2e6, true, uint64(10));
  assert(simctl('buffer_size', t), uint64(1e6));
  % ao0 is wired to ai1, not to ai0.
  simctl('realtime', false);
  ai = QatoDAQmx('create_task', 'in');
  QatoDAQmx('create_input_channel', ai, 'Box1/ai0:1', [-5 5], false);
  ao = QatoDAQmx('create_task', 'out');
  QatoDAQmx('create_output_channel', ao, 'Box1/ao0', [-10 10]);
  QatoDAQmx('configure_timing', [ai ao], 1000, false, uint64(100));
  wave = linspace(-4, 4, 100)';
  assert(QatoDAQmx('write', ao, wave), int32(100));
  QatoDAQmx('start_task', [ai ao]);
  data = read_some(ai, 100);
  assert(data(:, 2), wave);
  assert_sine(data(:, 1), 0, 0, 1000);
  % The module's limits: 250 kS/s in all, 1 S/s at the slowest, single-ended
  % inputs alone.
  caps = QatoDAQmx('get_device_capabilities', 'Rack1Mod1');
  assert([caps.AIMaxSingleChanRate caps.AIMaxMultiChanRate caps.AIMinRate], [250000 250000 1]);
  m = QatoDAQmx('create_task', 'module');
  QatoDAQmx('create_input_channel', m, 'Rack1Mod1/ai0:1', [-10 10], false, 'nrse');
  QatoDAQmx('configure_timing', m, 125000, false, uint64(10));
  % rate, status
  for rate = {125001, -200081; 0.5, -200077}'
    err = expect_error(@() QatoDAQmx('configure_timing', m, rate{1}, false, uint64(10)), 'QatoDAQmx:DAQerror');
    assert(strncmp(err.message, sprintf('QatoDAQmx: DAQmx: %d: ', rate{2}), 27), err.message);
  end
  err = expect_error(@() QatoDAQmx('create_input_channel', m, 'Rack1Mod1/ai2', [-10 10], false, 'differential'), ...
                     'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, 'You Can Select: DAQmx_Val_RSE, DAQmx_Val_NRSE')), err.message);
end

function rig_file_named_by_the_environment()
  file = write_rig(['{"devices": [{"name": "EnvDev", "product_type": "PCIe-6321", "product_number": 1, ' ...
                    '"category": 15858, "serial": 2, "ai": 16}]}']);
  setenv('QATODAQMX_SIM_RIG', file);
  simctl('reset');
  names = QatoDAQmx('get_device_names');
  unsetenv('QATODAQMX_SIM_RIG');
  delete(file);
  simctl('reset');
  assert(names, 'EnvDev');
  assert(strncmp(QatoDAQmx('get_device_names'), 'Dev1, SimChassis1', 17));
end

function bad_rig_files()
  device = '"product_type": "T", "product_number": 1, "category": 1, "serial": 1';
  % rig text, place, what is wrong
  cases = {sprintf('{\n  "devices": [\n    {"name" "A"}\n  ]\n}'), 'line 3, column 15', 'syntax error';
           '{"devices": [{"name": "A"}]}', '/devices/0', 'the field "product_type" is missing';
           ['{"devices": [{"name": "A", ' device ', "ai": "four"}]}'], '/devices/0/ai', '"four" is no number';
           ['{"devices": [{"name": "A", ' device ', "colour": 1}]}'], '/devices/0/colour', 'unknown field "colour"';
           ['{"devices": [{"name": "A", ' device '}, {"name": "a", ' device '}]}'], '/devices/1/name', 'given twice';
           ['{"devices": [{"name": "A", ' device ', "ao": 1}], "loopback": [{"output": "A/ao0", "input": "A/ai0"}]}'], ...
             '/loopback/0/input', '"A/ai0" is no analog input channel of A';
           ['{"devices": [{"name": "A", ' device ', "modules": []}]}'], '/devices/0/modules', 'only a chassis';
           ['{"devices": [{"name": "A", ' device ', "ai_range": [10, -10]}]}'], '/devices/0/ai_range', 'minimum below maximum';
           ['{"devices": [{"name": "A", ' device ', "serial": "0xZZ"}]}'], '/devices/0/serial', 'no number';
           '{"realtime": 1, "devices": []}', '/realtime', 'true or false';
           ['{"devices": [{"name": "A", ' device ', "max_multi_rate": 0}]}'], '/devices/0/max_multi_rate', 'above 0';
           ['{"devices": [{"name": "A", ' device ', "min_rate": "slow"}]}'], '/devices/0/min_rate', 'above 0';
           ['{"devices": [{"name": "A", ' device ', "max_rate": 10, "min_rate": 20}]}'], '/devices/0/min_rate', ...
             'no higher than max_rate';
           ['{"devices": [{"name": "A", ' device ', "ai_terminal_configs": ["rse", "diff"]}]}'], ...
             '/devices/0/ai_terminal_configs/1', '"differential", "rse", "nrse" or "pseudodifferential"';
           ['{"devices": [{"name": "A", ' device ', "ai_terminal_configs": []}]}'], '/devices/0/ai_terminal_configs', ...
             'a list [...] of terminal configurations';
           '[1, 2]', '/', 'an object';
           ['{"devices": [{"name": "A", "product_type": "T", "product_number": 1, "category": "XSeries", ' ...
            '"serial": 1}]}'], '/devices/0/category', ...
             ['unknown product category "XSeries"; give a number or one of MSeriesDAQ, XSeriesDAQ, ESeriesDAQ, ' ...
              'SSeriesDAQ, USBDAQ, AOSeries, CompactDAQChassis, CSeriesModule, NetworkDAQ, FieldDAQ, Unknown'];
           ['{"devices": [{"name": "A,B", ' device '}]}'], '/devices/0/name', 'no comma, slash or blank';
           ['{"devices": [{"name": "A/B", ' device '}]}'], '/devices/0/name', 'no comma, slash or blank';
           ['{"devices": [{"name": "A B", ' device '}]}'], '/devices/0/name', 'no comma, slash or blank';
           ['{"devices": [{"name": "A", ' device ', "ai": 4097}]}'], '/devices/0/ai', 'at most 4096 channels';
           ['{"devices": [{"name": "A", ' device ', "ao": 5000}]}'], '/devices/0/ao', 'at most 4096 channels';
           ['{"devices": [{"name": "A", ' device ', "ai": 4096}]} ' repmat(' ', 1, 2^20)], 'the file', ...
             'larger than 1 MiB'};
  for k = 1:rows(cases)
    [text, place, what] = cases{k, :};
    file = write_rig(text);
    % The bad file is a simctl error at once, naming the file, the place
    % and the problem ...
    err = bad_rig(@() simctl('rig', file));
    delete(file);
    assert(~isempty(strfind(err.message, ['Rig File: ' file])), err.message);
    assert(~isempty(strfind(err.message, ['Place: ' place])), err.message);
    assert(~isempty(strfind(err.message, what)), err.message);
    % ... and every driver call fails after it.
    % Every driver call fails, and nothing of the rig is loaded.
    for attempt = 1:2
      err = expect_error(@() one_output('get_device_names'), 'QatoDAQmx:DAQerror');
      assert(~isempty(strfind(err.message, ['Rig File: ' file])), err.message);
      assert(~isempty(strfind(err.message, ['Place: ' place])), err.message);
      assert(~isempty(strfind(err.message, what)), err.message);
    end
    expect_error(@() one_output('get_device_properties', 'Dev1'), 'QatoDAQmx:DAQerror');
  end
  % A rig file of exactly 1 MiB still loads.
  text = '{"devices": []}';
  file = write_rig([text repmat(' ', 1, 2^20 - numel(text))]);
  status = simctl('rig', file);
  delete(file);
  assert(status, 0);
  missing = [tempname() '.json'];
  err = bad_rig(@() simctl('rig', missing));
  assert(~isempty(strfind(err.message, 'cannot be read')), err.message);
  err = expect_error(@() one_output('create_task', 'x'), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, ['Rig File: ' missing])));
  assert(~isempty(strfind(err.message, 'cannot be read')));
  % Back to the built-in rig.
  assert(simctl('rig') == 0);
  assert(strncmp(QatoDAQmx('get_device_names'), 'Dev1, ', 6));
  % A bad file named by the environment is reported by the reset that
  % loads it, and by the reset that leaves it.
  file = write_rig('{"devices": [{"name": "A"}]}');
  setenv('QATODAQMX_SIM_RIG', file);
  err = bad_rig(@() simctl('reset'));
  unsetenv('QATODAQMX_SIM_RIG');
  delete(file);
  assert(~isempty(strfind(err.message, ['Rig File: ' file])), err.message);
  expect_error(@() one_output('get_device_names'), 'QatoDAQmx:DAQerror');
  simctl('reset');
  assert(strncmp(QatoDAQmx('get_device_names'), 'Dev1, ', 6));
end

function err = bad_rig(call)
  try
    call();
  catch err
    assert(strcmp(err.identifier, 'simctl:rig'), err.identifier);
    assert(~isempty(strfind(err.message, 'the rig file could not be loaded')), err.message);
    assert(~isempty(strfind(err.message, 'Status Code: -200999')), err.message);
    return;
  end
  error('test:noError', 'a bad rig file was loaded without an error');
end

function inject_refuses_unknown_functions()
  % The error lists every function the simulated driver exports: exactly
  % those that sim/sim_driver.h declares.
  try
    simctl('inject', 'DAQmxStartTaks', 1, -200077);
    error('test:noError', 'an unknown function was injected');
  catch err
    assert(strcmp(err.identifier, 'simctl:usage'), err.identifier);
  end
  listed = regexp(err.message, 'it exports (.*)$', 'tokens', 'once');
  assert(~isempty(listed), err.message);
  listed = sort(strsplit(listed{1}, ', '));
  header = fileread(fullfile(fileparts(fileparts(fileparts(mfilename('fullpath')))), 'sim', 'sim_driver.h'));
  declared = regexp(header, '\<(DAQmx\w+)\(', 'tokens');
  declared = unique(cellfun(@(c) c{1}, declared, 'UniformOutput', false));
  assert(isequal(listed(:), declared(:)), 'listed: %s', strjoin(listed, ', '));
  assert(~isempty(strfind(err.message, 'no function DAQmxStartTaks')), err.message);
  % Nothing was injected: the next start works.
  t = QatoDAQmx('create_task', 't');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('start_task', t);
end

function auto_start_read_takes_the_engine()
  % A read that starts a continuous task holds Dev1's analog-input engine
  % as a start does; an on-demand read gives it back after its samples.
  t = QatoDAQmx('create_task', 'reader');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, true, 1000);
  [~, ~] = QatoDAQmx('read', t, 10);
  other = QatoDAQmx('create_task', 'other');
  QatoDAQmx('create_input_channel', other, 'Dev1/ai1', [-10 10], false);
  err = expect_error(@() QatoDAQmx('start_task', other), 'QatoDAQmx:DAQerror');
  assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -50103: The specified resource is reserved.'), err.message);
  assert(~isempty(strfind(err.message, 'Reserved By Task: reader')), err.message);
  QatoDAQmx('clear_task', t);
  [~, n] = QatoDAQmx('read', other, 5);  % on demand, started and stopped by the read
  assert(n, int32(5));
  again = QatoDAQmx('create_task', 'again');
  QatoDAQmx('create_input_channel', again, 'Dev1/ai2', [-10 10], false);
  QatoDAQmx('start_task', again);
end

function bad_environment_rig_reported_at_load()
  % In an Octave of its own, whose first simctl call loads the simulated
  % driver with QATODAQMX_SIM_RIG naming a bad file: that call, whatever
  % its command, is the simctl error, and the driver calls fail after it.
  file = write_rig('{"devices": [{"name": "A"}]}');
  octave = fullfile(OCTAVE_HOME(), 'bin', 'octave-cli');
  script = sprintf(['addpath(''%s''); try, simctl(''log''); disp(''no error''); catch err, disp(err.identifier); ' ...
                    'end; try, names = QatoDAQmx(''get_device_names''); catch err, disp(err.message(1:25)); end'], ...
                   fileparts(which('simctl')));
  [status, out] = system(sprintf('QATODAQMX_SIM_RIG=''%s'' ''%s'' --no-gui --norc --quiet --no-window-system --eval "%s"', ...
                                 file, octave, script));
  delete(file);
  assert(status == 0, out);
  assert(~isempty(strfind(out, 'simctl:rig')), out);
  assert(~isempty(strfind(out, 'QatoDAQmx: DAQmx: -200999')), out);
end

