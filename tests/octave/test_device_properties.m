function tests = test_device_properties()
  tests = {@known_device, @top_bit_numbers_kept, @negative_category_keeps_its_sign, @unknown_device, ...
           @name_comes_back_as_given, @error_at_each_query, @warning_at_each_query, ...
           @warning_leaves_no_text_past_its_field, @names_refused_before_driver, @name_of_1023_reaches_driver};
end

function known_device()
  s = QatoDAQmx('get_device_properties', 'Dev1');
  expect_device(s, 'Dev1', hex2dec('7435'), 'PCIe-6363', 15858, hex2dec('01A2B3C4'));
  expect_calls('DAQmxGetDevProductNum', 'DAQmxGetDevProductType', 'DAQmxGetDevProductCategory', ...
               'DAQmxGetDevSerialNum');
  entries = simctl('log');
  assert(~isempty(regexp(entries{2}, '^DAQmxGetDevProductType\("Dev1", 0x[0-9a-f]+, 1024\)$', 'once')));
  expect_warning('');
end

function top_bit_numbers_kept()
  % Widened with zeros: a number with its top bit set stays below 2^32.
  s = QatoDAQmx('get_device_properties', 'SimChassis1');
  expect_device(s, 'SimChassis1', hex2dec('7A30'), 'cDAQ-9174', 14658, hex2dec('80C0FFEE'));
  s = QatoDAQmx('get_device_properties', 'SimChassis1Mod1');
  expect_device(s, 'SimChassis1Mod1', hex2dec('8000742E'), 'NI 9215', 14659, hex2dec('0150A001'));
  simctl('add_device', 'AllOnes', 'multifunction', 'X', uint64(4294967295), 1, uint64(4294967295), 0, 0);
  s = QatoDAQmx('get_device_properties', 'AllOnes');
  expect_device(s, 'AllOnes', 4294967295, 'X', 1, 4294967295);
end

function negative_category_keeps_its_sign()
  simctl('add_device', 'Odd1', 'multifunction', 'Odd', 1, -5, 2, 0, 0);
  s = QatoDAQmx('get_device_properties', 'Odd1');
  expect_device(s, 'Odd1', 1, 'Odd', intmax('uint64') - 4, 2);
end

function unknown_device()
  s = 'untouched';
  err = expect_error(@() ask('NoSuchDevice'), 'QatoDAQmx:DAQerror');
  assert(startsWith(err.message, sprintf('QatoDAQmx: DAQmx: -200220: Device identifier is invalid.\n')));
  assert(~isempty(strfind(err.message, 'Device Specified: NoSuchDevice')));
  expect_calls('DAQmxGetDevProductNum', 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
  try
    s = QatoDAQmx('get_device_properties', 'NoSuchDevice');
  catch
  end
  assert(s, 'untouched');
end

function name_comes_back_as_given()
  % The driver takes names in any letter case; the struct repeats the name asked for.
  for name = {'dev1', 'DEV1', 'dEv1'}
    s = QatoDAQmx('get_device_properties', name{1});
    expect_device(s, name{1}, hex2dec('7435'), 'PCIe-6363', 15858, hex2dec('01A2B3C4'));
  end
end

function error_at_each_query()
  queries = {'DAQmxGetDevProductNum', 'DAQmxGetDevProductType', 'DAQmxGetDevProductCategory', ...
             'DAQmxGetDevSerialNum'};
  for k = 1:numel(queries)
    simctl('reset');
    simctl('inject', queries{k}, 1, -200220);
    s = 'untouched';
    try
      s = QatoDAQmx('get_device_properties', 'Dev1');
      error('test:noError', 'no error for %s', queries{k});
    catch err
      assert(err.identifier, 'QatoDAQmx:DAQerror');
    end
    assert(s, 'untouched');
    expect_calls(queries{1:k}, 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
  end
end

function warning_at_each_query()
  % The query that warns and those after it leave their fields empty or
  % zero, no later query is made, and the name is never copied.
  cases = {
    'DAQmxGetDevProductNum',      0,      '',          0,     0
    'DAQmxGetDevProductType',     29749,  '',          0,     0
    'DAQmxGetDevProductCategory', 29749,  'PCIe-6363', 0,     0
    'DAQmxGetDevSerialNum',       29749,  'PCIe-6363', 15858, 0
  };
  queries = cases(:, 1)';
  for k = 1:rows(cases)
    % A full record first, so a field left as it was on the stack would show.
    simctl('reset');
    ask('Dev1');
    simctl('clear_log');
    simctl('inject', cases{k, 1}, 1, 200010);
    lastwarn('', '');
    s = QatoDAQmx('get_device_properties', 'Dev1');
    expect_warning('QatoDAQmx:DAQwarning');
    expect_device(s, '', cases{k, 2:5});
    expect_calls(queries{1:k}, 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
  end
  % Even when the warning query has done its work, the name stays empty.
  simctl('inject', 'DAQmxGetDevSerialNum', 1, 200010, 'after');
  s = QatoDAQmx('get_device_properties', 'Dev1');
  expect_device(s, '', 29749, 'PCIe-6363', 15858, hex2dec('01A2B3C4'));
end

function warning_leaves_no_text_past_its_field()
  simctl('inject', 'DAQmxGetDevProductType', 1, 200010, 'garble');
  s = QatoDAQmx('get_device_properties', 'Dev1');
  expect_warning('QatoDAQmx:DAQwarning');
  expect_device(s, '', 29749, repmat('#', 1, 1023), 0, 0);
end

function names_refused_before_driver()
  for name = {7, {'Dev1'}, int8('Dev1'), true, repmat('D', 1, 1024), repmat('D', 1, 5000)}
    expect_error(@() ask(name{1}), 'QatoDAQmx:param', 'Invalid device name');
  end
  expect_calls();
end

function name_of_1023_reaches_driver()
  name = repmat('D', 1, 1023);
  expect_error(@() ask(name), 'QatoDAQmx:DAQerror');
  entries = simctl('log');
  assert(strncmp(entries{1}, ['DAQmxGetDevProductNum("' name '", 0x'], 1049));
  % A device of that name is known to the driver and comes back whole.
  simctl('add_device', name, 'multifunction', 'Long', 3, 4, 5, 0, 0);
  expect_device(QatoDAQmx('get_device_properties', name), name, 3, 'Long', 4, 5);
end

function ask(name)
  % The command with its one output, for expect_error.
  s = QatoDAQmx('get_device_properties', name);
end
