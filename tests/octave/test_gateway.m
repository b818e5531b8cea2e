function tests = test_gateway()
  tests = {@no_option, @option_not_text, @option_of_1024_bytes, @option_of_1023_bytes, ...
           @letter_case_and_blanks, @empty_option, @percent_shown_unchanged, ...
           @output_count, @argument_count, @test_order, @outputs_returned};
end

function no_option()
  expect_error(@() QatoDAQmx(), 'QatoDAQmx:param', 'Unable to read option string');
end

function option_not_text()
  expect_error(@() QatoDAQmx(42), 'QatoDAQmx:param', 'Unable to read option string');
  expect_error(@() QatoDAQmx({'read'}), 'QatoDAQmx:param', 'Unable to read option string');
  expect_calls();
end

function option_of_1024_bytes()
  expect_error(@() QatoDAQmx(repmat('x', 1, 1024)), 'QatoDAQmx:param', 'Unable to read option string');
end

function option_of_1023_bytes()
  option = repmat('x', 1, 1023);
  expect_error(@() QatoDAQmx(option), 'QatoDAQmx:param', ['Unknown option parameter: ' option]);
end

function letter_case_and_blanks()
  expect_error(@() QatoDAQmx('Read', 1, 2), 'QatoDAQmx:param', 'Unknown option parameter: Read');
  expect_error(@() QatoDAQmx('read ', 1, 2), 'QatoDAQmx:param', 'Unknown option parameter: read ');
  expect_error(@() QatoDAQmx('get_device'), 'QatoDAQmx:param', 'Unknown option parameter: get_device');
end

function empty_option()
  expect_error(@() QatoDAQmx(''), 'QatoDAQmx:param', 'Unknown option parameter: ');
end

function percent_shown_unchanged()
  expect_error(@() QatoDAQmx('%s%d%%'), 'QatoDAQmx:param', 'Unknown option parameter: %s%d%%');
end

function output_count()
  expect_error(@() QatoDAQmx('get_device_names'), 'QatoDAQmx:param', ...
               'Invalid number of lhs parameters: get_device_names, 0, should be 1');
  [a, b] = deal(0);
  try
    [a, b] = QatoDAQmx('get_device_names');
    error('test:noError', 'two outputs were accepted');
  catch err
    assert(err.message, 'QatoDAQmx: Invalid number of lhs parameters: get_device_names, 2, should be 1');
  end
  try
    x = QatoDAQmx('reserve_network_device', 'SimNet1');
    error('test:noError', 'an output was accepted');
  catch err
    assert(err.message, 'QatoDAQmx: Invalid number of lhs parameters: reserve_network_device, 1, should be 0');
  end
  expect_calls();
end

function argument_count()
  try
    x = QatoDAQmx('get_device_names', 1);
    error('test:noError', 'an extra argument was accepted');
  catch err
    assert(err.message, 'QatoDAQmx: Invalid number of rhs parameters: get_device_names, 1, should be 0');
  end
  expect_error(@() QatoDAQmx('unreserve_network_device'), 'QatoDAQmx:param', ...
               'Invalid number of rhs parameters: unreserve_network_device, 0, should be 1');
  expect_error(@() QatoDAQmx('reserve_network_device', 'a', 'b'), 'QatoDAQmx:param', ...
               'Invalid number of rhs parameters: reserve_network_device, 2, should be 1');
  expect_calls();
end

function test_order()
  % Wrong counts both ways: only the output count is reported; an unknown
  % option is reported whatever the counts.
  expect_error(@() QatoDAQmx('get_device_names', 1, 2), 'QatoDAQmx:param', ...
               'Invalid number of lhs parameters: get_device_names, 0, should be 1');
  expect_error(@() QatoDAQmx('no_such_command', 1, 2, 3), 'QatoDAQmx:param', ...
               'Unknown option parameter: no_such_command');
end

function outputs_returned()
  names = QatoDAQmx('get_device_names');
  assert(ischar(names));
  expect_calls('DAQmxGetSysDevNames', 'DAQmxGetSysDevNames');
end
