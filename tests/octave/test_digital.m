function tests = test_digital()
  tests = {@port0_loops_to_port1, @unlooped_lines_read_low, @pfi8_carries_its_square_wave, ...
           @timed_output_at_its_clock, @read_what_is_available, @write_refusals, @read_refusals, ...
           @bytes_per_sample_checked, @rig_file_wiring, @rig_file_wiring_errors};
end

function port0_loops_to_port1()
  out = digital_task('out', 'output', 'Dev1/port0/line0:7');
  in = digital_task('in', 'input', 'Dev1/port1/line0:7');
  assert(QatoDAQmx('get_task_channels', in), strjoin(arrayfun(@(k) sprintf('Dev1/port1/line%d', k), 0:7, ...
                                                               'UniformOutput', false), ', '));
  for pattern = {logical([1 0 1 1 0 0 1 0]), uint8([0 1 0 0 9 1 0 1]), true(1, 8), false(1, 8)}
    n = QatoDAQmx('write_digital', out, pattern{1});
    assert(n, int32(1));
    [x, m] = QatoDAQmx('read_digital', in, 2);
    assert(class(x), 'logical');
    assert(m, int32(2));
    assert(x, repmat(pattern{1} ~= 0, 2, 1));
  end
  % Lines in another order come back as their columns.
  mixed = digital_task('mixed', 'input', 'Dev1/port1/line3, Dev1/port1/line0');
  one_output('write_digital', out, logical([1 0 0 0 0 0 0 0]), 0);
  assert(read_samples('read_digital', mixed, int32(1), 1.5), [false true]);
end

function unlooped_lines_read_low()
  in = digital_task('in', 'input', 'Dev1/port2/line1:7');
  assert(read_samples('read_digital', in, 3), false(3, 7));
end

function pfi8_carries_its_square_wave()
  % port2/line0 is PFI8: the rig's 1 kHz, 50 % square wave. At 10 kS/s each
  % period reads five samples high and five low, whatever the phase.
  in = digital_task('in', 'input', 'Dev1/port2/line0');
  QatoDAQmx('configure_timing', in, 10000, false, uint64(1000));
  QatoDAQmx('start_task', in);
  x = read_samples('read_digital', in, 1000);
  assert(sum(x), 500);
  changes = find(diff(x) ~= 0);
  assert(all(diff(changes) == 5), 'the wave is not 5 samples high and 5 low');
end

function timed_output_at_its_clock()
  % A timed output sets its lines at its clock; a finite one then holds its
  % last sample.
  simctl('clock', 'manual');
  out = digital_task('out', 'output', 'Dev1/port0/line0:1');
  QatoDAQmx('configure_timing', out, 1000, false, uint64(4));
  one_output('write_digital', out, logical([1 0; 0 1; 1 1; 1 0]));
  in = digital_task('in', 'input', 'Dev1/port1/line0:1');
  QatoDAQmx('start_task', out);
  simctl('advance', 0.0015);  % sample 1
  assert(read_samples('read_digital', in, 1), [false true]);
  simctl('advance', 0.001);  % sample 2
  assert(read_samples('read_digital', in, 1), [true true]);
  simctl('advance', 1);
  assert(read_samples('read_digital', in, 1), [true false]);
  assert(simctl('level', 'Dev1/port1/line0'), 1);
end

function read_what_is_available()
  in = digital_task('in', 'input', 'Dev1/port1/line0:2');
  % Not running, untimed: nothing is available, and a read of none starts
  % it, as the driver's reads do.
  simctl('clear_log');
  [x, n] = QatoDAQmx('read_digital', in, -1);
  assert(size(x), [0 3]);
  assert(class(x), 'logical');
  expect_calls('DAQmxGetSampTimingType', 'DAQmxGetReadAvailSampPerChan', 'DAQmxGetTaskNumChans', ...
               'DAQmxReadDigitalLines');
  % A finite timed task without pacing holds all its samples once started.
  QatoDAQmx('configure_timing', in, 1000, false, uint64(40));
  QatoDAQmx('start_task', in);
  [x, n] = QatoDAQmx('read_digital', in, -1);
  assert(size(x), [40 3]);
  assert(n, int32(40));
end

function write_refusals()
  out = digital_task('out', 'output', 'Dev1/port0/line0:1');
  expect_error(@() one_output('write_digital', out, [1 0]), 'QatoDAQmx:param', ...
               'Invalid samples: give a logical or uint8 matrix, one column per line');
  expect_error(@() one_output('write_digital', out, int8([1 0])), 'QatoDAQmx:param');
  expect_error(@() one_output('write_digital', out, true), 'QatoDAQmx:param', ...
               'Invalid samples: the matrix has fewer columns than the task has lines');
  expect_error(@() one_output('write_digital', out, true(1, 2), -3), 'QatoDAQmx:param');
  % The driver's refusals: an input task has no lines a write takes, so the
  % driver's query of the bytes a write takes per channel fails.
  in = digital_task('in', 'input', 'Dev1/port1/line0');
  err = expect_error(@() one_output('write_digital', in, true), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200452: ', 27));
end

function read_refusals()
  in = digital_task('in', 'input', 'Dev1/port1/line0');
  expect_error(@() read_samples('read_digital', in, -2), 'QatoDAQmx:param');
  expect_error(@() read_samples('read_digital', in, 'a'), 'QatoDAQmx:param');
  expect_error(@() read_samples('read_digital', in, 1, NaN), 'QatoDAQmx:param');
  expect_error(@() read_samples('read_digital', in, 1, 1, 1), 'QatoDAQmx:param', ...
               'Invalid number of rhs parameters: read_digital, 4, should be 2 to 3');
  expect_error(@() QatoDAQmx('create_digital_input_channel', in, 'Dev1/port3/line0'), 'QatoDAQmx:DAQerror');
  expect_error(@() QatoDAQmx('create_digital_input_channel', in, 'Dev1/port0/line8'), 'QatoDAQmx:DAQerror');
  % An analog task is no digital one.
  ai = QatoDAQmx('create_task', 'ai');
  QatoDAQmx('create_input_channel', ai, 'Dev1/ai0', [-10 10], false);
  expect_error(@() read_samples('read_digital', ai, 1), 'QatoDAQmx:DAQerror');
  expect_error(@() QatoDAQmx('create_digital_input_channel', ai, 'Dev1/port1/line0'), 'QatoDAQmx:DAQerror');
end

function bytes_per_sample_checked()
  in = digital_task('in', 'input', 'Dev1/port1/line0');
  simctl('inject', 'DAQmxReadDigitalLines', 1, 0, 'instead');
  expect_error(@() read_samples('read_digital', in, 4), 'QatoDAQmx:bytesPerSample', ...
               'The driver read 0 bytes per sample of a line, not 1: the samples do not fit the logical matrix');
end

function status = use_rig(text)
  % 0 for a rig that loads; -200999, the status every driver call then
  % gives, for one that simctl refuses.
  file = [tempname() '.json'];
  fid = fopen(file, 'w');
  fputs(fid, text);
  fclose(fid);
  try
    status = simctl('rig', file);
  catch err
    assert(strcmp(err.identifier, 'simctl:rig'), err.identifier);
    status = -200999;
  end
  delete(file);
end

function rig_file_wiring()
  % A device of two ports of four lines, four PFI terminals (port1's lines)
  % and two counters; line0 looped to line1, a 250 Hz wave on PFI2.
  status = use_rig(['{"devices": [{"name": "Dig1", "product_type": "USB-6501", "product_number": 1, ' ...
                    '"category": 14648, "serial": 1, "ports": [4, 4], "pfi": 4, "counters": 2}], ' ...
                    '"digital_loopback": [{"output": "Dig1/port0/line0", "input": "Dig1/port0/line1"}], ' ...
                    '"signals": [{"terminal": "Dig1/PFI2", "frequency": 250}]}']);
  assert(status, 0);
  out = digital_task('out', 'output', 'Dig1/port0/line0');
  in = digital_task('in', 'input', 'Dig1/port0/line1, Dig1/port1/line2');
  one_output('write_digital', out, true);
  assert(read_samples('read_digital', in, 1)(1), true);
  QatoDAQmx('configure_timing', in, 2000, false, uint64(80));
  QatoDAQmx('start_task', in);
  x = read_samples('read_digital', in, 80);
  assert(sum(x(:, 2)), 40);  % ten periods of 250 Hz, half of each high
  expect_error(@() QatoDAQmx('create_digital_input_channel', in, 'Dig1/port2/line0'), 'QatoDAQmx:DAQerror');
  c = QatoDAQmx('create_task', 'c');
  expect_error(@() QatoDAQmx('create_counter_input_channel', c, 'Dig1/ctr2', 'edges', 'rising'), 'QatoDAQmx:DAQerror');
end

function rig_file_wiring_errors()
  device = ['{"name": "Dig1", "product_type": "USB-6501", "product_number": 1, "category": 14648, ' ...
            '"serial": 1, "ports": [4], "counters": 1, "pfi": 0}'];
  wrong = {'"digital_loopback": [{"output": "Dig1/port0/line0:3", "input": "Dig1/port0/line0:1"}]', ...
           'as many lines';
           '"digital_loopback": [{"output": "Dig1/port0/line4", "input": "Dig1/port0/line0"}]', 'names no line';
           '"signals": [{"terminal": "Dig1/PFI0", "frequency": 10}]', 'names no line or terminal';
           '"signals": [{"terminal": "Dig1/port0/line0", "frequency": 0}]', 'a frequency above 0';
           '"counter_outputs": [{"counter": "Dig1/ctr1", "terminal": "Dig1/port0/line0"}]', 'names no counter'};
  for k = 1:rows(wrong)
    status = use_rig(['{"devices": [' device '], ' wrong{k, 1} '}']);
    assert(status, -200999);
    err = expect_error(@() one_output('get_device_names'), 'QatoDAQmx:DAQerror');
    assert(~isempty(strfind(err.message, wrong{k, 2})), 'case %d: %s', k, err.message);
  end
end
