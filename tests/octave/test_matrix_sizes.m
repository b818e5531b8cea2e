function tests = test_matrix_sizes()
  tests = {@writes_refuse_a_matrix_smaller_than_the_driver_reads, @lines_of_a_port_channel_are_written_by_column, ...
           @reads_fill_matrices_of_their_channels_and_lines, @reads_larger_than_a_read_may_take_are_refused};
end

% The matrices every command hands the driver, on channels of one line and
% of several: under the sanitizers a matrix the driver reads or writes past
% ends the run with a report.

function t = task_of(kind, channels, grouping)
  % Each task of a case by a name of its own.
  t = QatoDAQmx('create_task', sprintf('%s_%s', kind, strrep(strrep(channels, '/', '_'), ', ', '_')));
  switch kind
    case 'ai'
      QatoDAQmx('create_input_channel', t, channels, [-10 10], false);
    case 'ao'
      QatoDAQmx('create_output_channel', t, channels, [-10 10]);
    case 'di'
      QatoDAQmx('create_digital_input_channel', t, channels, grouping);
    case 'do'
      QatoDAQmx('create_digital_output_channel', t, channels, grouping);
    case 'ci'
      QatoDAQmx('create_counter_input_channel', t, channels, 'frequency', [10 1e4]);
    case 'pulse'
      QatoDAQmx('create_pulse_input_channel', t, channels, [10 1e4]);
  end
end

function made = write_calls()
  made = driver_calls();
  made = made(strncmp(made, 'DAQmxWrite', 10));
end

function made = read_calls()
  made = driver_calls();
  made = made(strncmp(made, 'DAQmxRead', 9));
end

function writes_refuse_a_matrix_smaller_than_the_driver_reads()
  % label, command, task, a matrix short of what the driver reads, one of
  % the full size. A port channel of four lines takes four bytes a sample;
  % channels of four and of two lines take four bytes each, eight in all.
  cases = {'analog, one channel', 'write', {'ao', 'Dev1/ao0'}, zeros(3, 0), zeros(3, 1);
           'analog, two channels', 'write', {'ao', 'Dev1/ao0:1'}, zeros(3, 1), zeros(3, 2);
           'lines of one line', 'write_digital', {'do', 'Dev1/port0/line0:3', 'lines'}, true(2, 3), true(2, 4);
           'a port channel of four lines', 'write_digital', {'do', 'Dev1/port0/line0:3', 'port'}, ...
           logical([1; 0; 1]), true(3, 4);
           'a port channel of four lines, three columns', 'write_digital', {'do', 'Dev1/port0/line0:3', 'port'}, ...
           true(2, 3), true(2, 4);
           'port channels of four and two lines', 'write_digital', ...
           {'do', 'Dev1/port0/line0:3, Dev1/port2/line0:1', 'port'}, uint8(ones(2, 6)), uint8(ones(2, 8));
           'a whole port', 'write_digital', {'do', 'Dev1/port0', 'port'}, true(1, 1), true(1, 8);
           'port words, one channel', 'write_digital_port', {'do', 'Dev1/port0', 'port'}, zeros(2, 0, 'uint32'), ...
           uint32([1; 2]);
           'port words, two channels', 'write_digital_port', {'do', 'Dev1/port0, Dev1/port2', 'port'}, ...
           uint32([1; 2]), uint32([1 2; 3 4]);
           'port bytes, two channels', 'write_digital_port', {'do', 'Dev1/port0, Dev1/port2', 'port'}, ...
           uint8([1; 2]), uint8([1 2; 3 4])};
  for k = 1:rows(cases)
    [label, command, setup, short, full] = cases{k, :};
    simctl('reset');
    t = task_of(setup{:});
    simctl('clear_log');
    outcome = sprintf('a matrix of %d by %d was written', rows(short), columns(short));
    try
      one_output(command, t, short);
    catch err
      outcome = err.message;
      if strcmp(err.identifier, 'QatoDAQmx:param')
        outcome = '';
      end
    end
    assert(isempty(outcome), '%s: %s', label, outcome);
    assert(isempty(write_calls()), '%s: the driver was handed the matrix', label);
    assert(isequal(one_output(command, t, full), int32(rows(full))), '%s: not every sample was written', label);
  end
end

function lines_of_a_port_channel_are_written_by_column()
  % port0 is looped to port1; an on-demand write leaves the lines at its
  % last sample. A samples-by-lines matrix for a channel of four lines
  % reaches the lines column by column.
  out = task_of('do', 'Dev1/port0/line0:3', 'port');
  in = task_of('di', 'Dev1/port1/line0:3', 'port');
  levels = logical([1 1 1 0; 0 0 0 0; 1 0 1 1]);  % the last: lines 0, 2 and 3
  assert(one_output('write_digital', out, levels), int32(3));
  [x, ~] = QatoDAQmx('read_digital_port', in, 1);
  assert(x, uint32(13));
  % Channels of four and two lines, uint8: four columns a channel, the
  % second channel's lines from the fifth column on, the columns past its
  % two lines ignored.
  simctl('reset');
  both = task_of('do', 'Dev1/port0/line0:3, Dev1/port0/line4:5', 'port');
  in = task_of('di', 'Dev1/port1', 'port');
  assert(one_output('write_digital', both, uint8([0 0 0 0 1 1 1 1; 1 0 1 1 0 1 1 1])), int32(2));
  [x, ~] = QatoDAQmx('read_digital_port', in, 1);
  assert(x, uint32(1 + 4 + 8 + 32));
end

function reads_fill_matrices_of_their_channels_and_lines()
  % label, command, task, the matrix's columns and class.
  cases = {'analog, one channel', 'read', {'ai', 'Dev1/ai0'}, 1, 'double';
           'analog, three channels', 'read', {'ai', 'Dev1/ai0:2'}, 3, 'double';
           'one line', 'read_digital', {'di', 'Dev1/port1/line0', 'lines'}, 1, 'logical';
           'four lines', 'read_digital', {'di', 'Dev1/port1/line0:3', 'lines'}, 4, 'logical';
           'a port', 'read_digital_port', {'di', 'Dev1/port1', 'port'}, 1, 'uint32';
           'two port channels', 'read_digital_port', {'di', 'Dev1/port1, Dev1/port2/line0:3', 'port'}, 2, 'uint32';
           'a counter', 'read_counter', {'ci', 'Dev1/ctr0'}, 1, 'double';
           'a pulse counter', 'read_counter_pulse', {'pulse', 'Dev1/ctr0'}, 2, 'double'};
  for k = 1:rows(cases)
    [label, command, setup, width, kind] = cases{k, :};
    simctl('reset');
    t = task_of(setup{:});
    [x, n] = QatoDAQmx(command, t, 5, 1);
    assert(isequal(n, int32(5)) && isequal(size(x), [5 width]) && isa(x, kind), ...
           '%s: %s read %d samples into a %d by %d %s matrix', label, command, n, rows(x), columns(x), class(x));
  end
  % Lines of a port channel take more bytes a sample than the logical
  % matrix has columns: the driver, given the matrix's size, writes nothing.
  t = task_of('di', 'Dev1/port1/line0:3', 'port');
  simctl('clear_log');
  expect_error(@() read_samples('read_digital', t, 5, 1), 'QatoDAQmx:DAQerror');
  assert(read_calls(), {'DAQmxReadDigitalLines'});
end

function reads_larger_than_a_read_may_take_are_refused()
  % A finite task of 2^31 samples per channel: a read of the rest (-1), or
  % an explicit count that large, is refused before the driver's read, and
  % the host is asked for nothing.
  sixteen = ['The read of 2147483647 samples per channel needs 17179869176 bytes, more than the 2147483648 ' ...
             'bytes one read may take: read in blocks, at most 268435456 samples a call'];
  cases = {'read', {'ai', 'Dev1/ai0'}, -1, sixteen;
           'read', {'ai', 'Dev1/ai0'}, 2^31 - 1, sixteen;
           'read', {'ai', 'Dev1/ai0:1'}, -1, ...
           ['The read of 2147483647 samples per channel needs 34359738352 bytes, more than the 2147483648 ' ...
            'bytes one read may take: read in blocks, at most 134217728 samples a call'];
           'read_digital', {'di', 'Dev1/port1/line0:1', 'lines'}, -1, ...
           ['The read of 2147483647 samples per channel needs 4294967294 bytes, more than the 2147483648 ' ...
            'bytes one read may take: read in blocks, at most 1073741824 samples a call'];
           'read_digital_port', {'di', 'Dev1/port1', 'port'}, -1, ...
           ['The read of 2147483647 samples per channel needs 8589934588 bytes, more than the 2147483648 ' ...
            'bytes one read may take: read in blocks, at most 536870912 samples a call'];
           'read_digital_port', {'di', 'Dev1/port1', 'port'}, int32(2^31 - 1), ...
           ['The read of 2147483647 samples per channel needs 8589934588 bytes, more than the 2147483648 ' ...
            'bytes one read may take: read in blocks, at most 536870912 samples a call'];
           'read_counter', {'ci', 'Dev1/ctr0'}, -1, sixteen;
           'read_counter', {'ci', 'Dev1/ctr0'}, uint64(268435457), ...
           ['The read of 268435457 samples per channel needs 2147483656 bytes, more than the 2147483648 ' ...
            'bytes one read may take: read in blocks, at most 268435456 samples a call'];
           'read_counter_pulse', {'pulse', 'Dev1/ctr0'}, -1, ...
           ['The read of 2147483647 samples per channel needs 34359738352 bytes, more than the 2147483648 ' ...
            'bytes one read may take: read in blocks, at most 134217728 samples a call']};
  for k = 1:rows(cases)
    [command, setup, count, text] = cases{k, :};
    simctl('reset');
    t = task_of(setup{:});
    if any(strcmp(setup{1}, {'ci', 'pulse'}))
      QatoDAQmx('configure_implicit_timing', t, false, uint64(2^31));
    else
      QatoDAQmx('configure_timing', t, 1000, false, uint64(2^31));
    end
    simctl('clear_log');
    expect_error(@() read_samples(command, t, count, 1), 'QatoDAQmx:readSize', text);
    assert(isempty(read_calls()), '%s of %g: the driver was asked to read', command, double(count));
  end
end
