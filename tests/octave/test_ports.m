function tests = test_ports()
  tests = {@port_written_whole_is_seen_whole_and_by_line, @lines_written_are_seen_on_the_whole_port, ...
           @timed_port_output_at_its_clock, @port_reads_of_what_is_available, @port_refusals, ...
           @counter_measures_the_terminal_it_is_given, @counter_counts_edges_on_its_terminal, ...
           @pulse_output_on_a_terminal, @pulse_channels_by_time_and_by_frequency, @counter_terminal_refusals, ...
           @digital_start_with_a_reference_trigger};
end

function port_written_whole_is_seen_whole_and_by_line()
  % port0 is looped to port1: a port written whole reads back whole, and
  % line by line, whatever the class of its samples. Line k is bit k: 0xA3,
  % 0x06 and 0x01 read otherwise with their bits reversed, so a port of the
  % wrong bit order fails here (0xFF and 0x00 are the extremes).
  out = digital_task('out', 'output', 'Dev1/port0', 'port');
  in = digital_task('in', 'input', 'Dev1/port1', 'port');
  lines = digital_task('lines', 'input', 'Dev1/port1/line0:7', 'lines');
  assert(QatoDAQmx('get_task_num_channels', in), int32(1));
  for value = {uint8(163), uint16(6), uint32(1), uint32(255), uint32(0)}
    n = QatoDAQmx('write_digital_port', out, value{1});
    assert(n, int32(1));
    [x, m] = QatoDAQmx('read_digital_port', in, 2);
    assert(class(x), 'uint32');
    assert(m, int32(2));
    assert(x, repmat(uint32(value{1}), 2, 1));
    assert(read_samples('read_digital_port', lines, 1), bitand(uint32(value{1}), uint32(2 .^ (0:7))));
    [b, ~] = QatoDAQmx('read_digital', lines, 1);
    assert(b, logical(bitget(double(value{1}), 1:8)));
  end
  % Bits past the port's eight lines go nowhere; a narrower sample is
  % widened, not reinterpreted.
  one_output('write_digital_port', out, uint32(hex2dec('FFFFFF0F')));
  assert(read_samples('read_digital_port', in, 1), uint32(15));
end

function lines_written_are_seen_on_the_whole_port()
  % Lines and the port of one port share its state: a line task and a port
  % task of port0 write the same lines.
  ports = digital_task('ports', 'output', 'Dev1/port0', 'port');
  line3 = digital_task('line3', 'output', 'Dev1/port0/line3', 'lines');
  in = digital_task('in', 'input', 'Dev1/port1', 'port');
  one_output('write_digital_port', ports, uint8(1));
  one_output('write_digital', line3, true);
  assert(read_samples('read_digital_port', in, 1), uint32(9));
  one_output('write_digital_port', ports, uint8(0));
  assert(read_samples('read_digital_port', in, 1), uint32(0));
  assert(simctl('level', 'Dev1/port1/line3'), 0);
  % A port channel of part of a port carries its lines' own bits.
  upper = digital_task('upper', 'input', 'Dev1/port1/line4:7', 'port');
  one_output('write_digital_port', ports, uint8(hex2dec('5A')));
  assert(read_samples('read_digital_port', upper, 1), uint32(hex2dec('50')));
end

function timed_port_output_at_its_clock()
  simctl('clock', 'manual');
  out = digital_task('out', 'output', 'Dev1/port0', 'port');
  QatoDAQmx('configure_timing', out, 1000, false, uint64(4));
  one_output('write_digital_port', out, uint16([3; 12; 48; 192]));
  in = digital_task('in', 'input', 'Dev1/port1', 'port');
  QatoDAQmx('start_task', out);
  simctl('advance', 0.0015);  % sample 1
  assert(read_samples('read_digital_port', in, 1), uint32(12));
  simctl('advance', 0.001);  % sample 2
  assert(read_samples('read_digital_port', in, 1), uint32(48));
  simctl('advance', 1);  % a finite output holds its last sample
  assert(read_samples('read_digital_port', in, 1), uint32(192));
  assert(simctl('level', 'Dev1/port1/line7'), 1);
end

function port_reads_of_what_is_available()
  in = digital_task('in', 'input', 'Dev1/port1, Dev1/port2/line1:3', 'port');
  simctl('clear_log');
  [x, n] = QatoDAQmx('read_digital_port', in, -1);
  assert(size(x), [0 2]);
  assert(class(x), 'uint32');
  assert(n, int32(0));
  expect_calls('DAQmxGetSampTimingType', 'DAQmxGetReadAvailSampPerChan', 'DAQmxGetTaskNumChans', 'DAQmxReadDigitalU32');
  % Without pacing a finite timed task holds all its samples once started.
  simctl('realtime', false);
  QatoDAQmx('configure_timing', in, 1000, false, uint64(40));
  QatoDAQmx('start_task', in);
  [x, n] = QatoDAQmx('read_digital_port', in, -1, 0);
  assert(size(x), [40 2]);
  assert(n, int32(40));
end

function port_refusals()
  out = digital_task('out', 'output', 'Dev1/port0, Dev1/port2', 'port');
  samples = 'Invalid samples: give a uint8, uint16 or uint32 matrix, one column per port channel';
  for bad = {[1 2], int32([1 2]), true(1, 2), {1, 2}, 'ab', uint64([1 2]), complex(uint8([1 2]), uint8([0 1]))}
    expect_error(@() one_output('write_digital_port', out, bad{1}), 'QatoDAQmx:param', samples);
  end
  expect_error(@() one_output('write_digital_port', out, uint8(1)), 'QatoDAQmx:param', ...
               'Invalid samples: the matrix has fewer columns than the task has channels');
  expect_error(@() QatoDAQmx('create_digital_input_channel', out, 'Dev1/port1', 'ports'), 'QatoDAQmx:param', ...
               'Invalid grouping: give ''lines'' for a channel per line or ''port'' for one channel of all the lines');
  expect_error(@() read_samples('read_digital_port', out, -2), 'QatoDAQmx:param');
  % A port task read as lines holds eight bytes a sample, not one: the
  % driver refuses the logical matrix's one byte a line.
  in = digital_task('in', 'input', 'Dev1/port1', 'port');
  err = expect_error(@() read_samples('read_digital', in, 1), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200077: ', 27), err.message);
  % Writing to an input task is the driver's to refuse.
  expect_error(@() one_output('write_digital_port', in, uint32(1)), 'QatoDAQmx:DAQerror');
end

function counter_measures_the_terminal_it_is_given()
  % ctr3 counts at PFI5 by default, where there is no signal; given PFI8 it
  % measures the rig's 1 kHz, 50 % square wave there.
  expected = {'frequency', [10 1e5], 1000; 'period', [1e-6 1], 1e-3; 'pulse_width', [1e-6 1], 5e-4};
  for k = 1:rows(expected)
    [kind, range, value] = expected{k, :};
    simctl('reset');
    given = input_counter('given', 'Dev1/ctr3', kind, range, '/Dev1/PFI8');
    [x, n] = QatoDAQmx('read_counter', given, int32(2));
    assert(x, [value; value]);
    assert(n, int32(2));
    own = input_counter('own', 'Dev1/ctr2', kind, range, '');
    err = expect_error(@() read_samples('read_counter', own, int32(1), 0), 'QatoDAQmx:DAQerror');
    assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200474: ', 27), err.message);
  end
end

function counter_counts_edges_on_its_terminal()
  % PFI1 is port1/line1, looped from port0/line1: each rising edge written
  % there is counted by a counter routed to it.
  out = digital_task('out', 'output', 'Dev1/port0', 'port');
  counter = input_counter('count', 'Dev1/ctr0', 'edges', 'rising', 'PFI1');
  QatoDAQmx('start_task', counter);
  for value = uint8([2 0 2 0 2 3])
    one_output('write_digital_port', out, value);
  end
  [x, ~] = QatoDAQmx('read_counter', counter, int32(1));
  assert(x, 3);
end

function pulse_output_on_a_terminal()
  % ctr2 drives PFI14 by default; routed to PFI9 its train is measured
  % there, and no longer at PFI14.
  train = counter_task('train', 'create_pulse_output_channel', 'Dev1/ctr2', 2000, 0.5, '/Dev1/PFI9');
  QatoDAQmx('configure_implicit_timing', train, true, uint64(1000));  % a train until it stops
  QatoDAQmx('start_task', train);
  here = input_counter('here', 'Dev1/ctr3', 'frequency', [10 1e5], '/Dev1/PFI9');
  [x, ~] = QatoDAQmx('read_counter', here, int32(1));
  assert(x, 2000);
  there = input_counter('there', 'Dev1/ctr0', 'frequency', [10 1e5], '/Dev1/PFI14');
  expect_error(@() read_samples('read_counter', there, int32(1), 0), 'QatoDAQmx:DAQerror');
end

function pulse_channels_by_time_and_by_frequency()
  % ctr1 drives PFI8, ctr0's source: a pulse channel there reads the
  % train's frequency and the fraction of each period it is high.
  forms = {'create_pulse_output_channel_time', {0.001, 0.003}, [250 0.25]; ...
           'create_pulse_output_channel_time', {0.001, 0.003, '', 'high'}, [250 0.25]; ...
           'create_pulse_output_channel', {500, 0.2}, [500 0.2]; ...
           'create_pulse_output_channel', {500, 0.2, '', 'high'}, [500 0.8]};
  for k = 1:rows(forms)
    [command, arguments, expected] = forms{k, :};
    simctl('reset');
    train = counter_task('train', command, 'Dev1/ctr1', arguments{:});
    QatoDAQmx('configure_implicit_timing', train, true, uint64(1000));
    QatoDAQmx('start_task', train);
    pulses = counter_task('pulses', 'create_pulse_input_channel', 'Dev1/ctr0', [10 1e4]);
    [x, n] = QatoDAQmx('read_counter_pulse', pulses, int32(3), 1);
    assert(class(x), 'double');
    assert(n, int32(3));
    assert(x, repmat(expected, 3, 1), 1e-12);
  end
  % A pulse channel is not read as plain counter samples, nor another
  % channel as pulses.
  expect_error(@() read_samples('read_counter', pulses, int32(1)), 'QatoDAQmx:DAQerror');
  frequency = input_counter('frequency', 'Dev1/ctr2', 'frequency', [10 1e5], '/Dev1/PFI8');
  expect_error(@() read_samples('read_counter_pulse', frequency, int32(1)), 'QatoDAQmx:DAQerror');
end

function counter_terminal_refusals()
  t = QatoDAQmx('create_task', 't');
  terminal = 'Invalid terminal: give a terminal name such as ''/Dev1/PFI0'', or '''' for the counter''s own';
  expect_error(@() QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'edges', 'rising', 8), ...
               'QatoDAQmx:param', terminal);
  expect_error(@() QatoDAQmx('create_pulse_output_channel', t, 'Dev1/ctr0', 100, 0.5, {'PFI0'}), ...
               'QatoDAQmx:param', terminal);
  expect_error(@() QatoDAQmx('create_pulse_output_channel_time', t, 'Dev1/ctr0', 1e-3, 1e-3, '', 'idle'), ...
               'QatoDAQmx:param', 'Invalid idle state: give ''low'' or ''high''');
  expect_error(@() QatoDAQmx('create_pulse_input_channel', t, 'Dev1/ctr0', 10), 'QatoDAQmx:param');
  expect_error(@() read_samples('read_counter_pulse', t, 1.5), 'QatoDAQmx:param');
  % Nothing was made of the refused calls.
  assert(QatoDAQmx('get_task_num_channels', t), int32(0));
  % A terminal the device does not have, and times the driver refuses.
  err = expect_error(@() QatoDAQmx('create_counter_input_channel', t, 'Dev1/ctr0', 'frequency', [10 1e4], ...
                                   '/Dev1/PFI99'), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -89120: ', 26), err.message);
  other = QatoDAQmx('create_task', 'other');
  expect_error(@() QatoDAQmx('create_pulse_output_channel_time', other, 'Dev1/ctr0', 0, 1e-3), 'QatoDAQmx:DAQerror');
  expect_error(@() QatoDAQmx('create_pulse_input_channel', other, 'Dev1/ctr0', [1e4 10]), 'QatoDAQmx:DAQerror');
end

function digital_start_with_a_reference_trigger()
  % PFI8's wave starts the task; the reference crossing of ai0 then stands
  % at row pretrigger + 1, with the samples before it.
  t = QatoDAQmx('create_task', 'both');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
  QatoDAQmx('configure_start_trigger', t, 'digital', '/Dev1/PFI8', 'rising');
  QatoDAQmx('configure_reference_trigger', t, 'analog', 'Dev1/ai0', 'rising', 0.5, 20);
  QatoDAQmx('start_task', t);
  [x, n] = QatoDAQmx('read', t, int32(100));
  assert(n, int32(100));
  assert(x(21) >= 0.5 && x(20) < 0.5, 'rows 20 and 21: %g, %g', x(20), x(21));
  % A digital reference event on the same terminal, its falling edge.
  QatoDAQmx('stop_task', t);
  QatoDAQmx('configure_reference_trigger', t, 'digital', '/Dev1/PFI8', 'falling', 10);
  QatoDAQmx('start_task', t);
  [~, n] = QatoDAQmx('read', t, int32(100));
  assert(n, int32(100));
end
