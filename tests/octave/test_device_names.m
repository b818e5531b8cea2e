function tests = test_device_names()
  tests = {@list_is_one_row, @empty_list, @long_list_comes_back_whole, @list_error_gives_no_output, @list_warning_keeps_output, ...
           @list_never_runs_past_buffer, @reserve_and_release, @reserve_overrides_other_host, ...
           @reservation_errors_reported, @names_refused_before_driver, @name_of_1023_reaches_driver, ...
           @outputs_refused, @error_report_layout, @warning_report_layout, @failing_text_query_not_reported};
end

function list_is_one_row()
  names = QatoDAQmx('get_device_names');
  assert(names, ['Dev1, SimChassis1, SimChassis1Mod1, SimChassis1Mod2, SimChassis1Mod3, ' ...
                 'SimChassis1Mod4, SimChassis2, SimChassis2Mod1, SimChassis2Mod2, ' ...
                 'SimChassis2Mod3, SimChassis2Mod4, SimChassis2Mod5, SimChassis2Mod6, SimNet1']);
  assert(size(names, 1), 1);
  % The list's size first, then the list at exactly that size.
  entries = simctl('log');
  assert(numel(entries), 2);
  assert(entries{1}, 'DAQmxGetSysDevNames(NULL, 0)');
  assert(~isempty(regexp(entries{2}, sprintf('^DAQmxGetSysDevNames\\(0x[0-9a-f]+, %d\\)$', numel(names) + 1), ...
                         'once')), entries{2});
end

function long_list_comes_back_whole()
  % A large system lists more than 1023 bytes of names.
  simctl('inventory_clear');
  names = arrayfun(@(k) sprintf('PXI1Slot%d_%s', k, repmat('n', 1, 40)), 1:30, 'UniformOutput', false);
  for k = 1:numel(names)
    simctl('add_device', names{k}, 'multifunction', 'PXIe-6363', k, 15858, k, 32, 4);
  end
  list = QatoDAQmx('get_device_names');
  expect_warning('');
  assert(numel(list) > 1023);
  assert(list, strjoin(names, ', '));
end

function empty_list()
  simctl('inventory_clear');
  names = QatoDAQmx('get_device_names');
  assert(ischar(names) && isempty(names));
end

function list_error_gives_no_output()
  simctl('inject', 'DAQmxGetSysDevNames', 1, -200220);
  names = 'untouched';
  try
    names = QatoDAQmx('get_device_names');
  catch err
    assert(err.identifier, 'QatoDAQmx:DAQerror');
  end
  assert(names, 'untouched');
end

function list_warning_keeps_output()
  simctl('inject', 'DAQmxGetSysDevNames', 2, 200010, 'after');
  names = QatoDAQmx('get_device_names');
  expect_warning('QatoDAQmx:DAQwarning');
  assert(strncmp(names, 'Dev1, SimChassis1', 17));
end

function list_never_runs_past_buffer()
  % A warning with a buffer full of bytes and no NUL still gives a text that
  % ends inside the buffer: the buffer of the size the driver asked for.
  bytes = numel(QatoDAQmx('get_device_names')) + 1;
  simctl('inject', 'DAQmxGetSysDevNames', 2, 200010, 'garble');
  names = QatoDAQmx('get_device_names');
  expect_warning('QatoDAQmx:DAQwarning');
  assert(names, repmat('#', 1, bytes - 1));
end

function reserve_and_release()
  simctl('set_reservation', 'SimNet1', 'none');
  QatoDAQmx('reserve_network_device', 'SimNet1');
  assert(simctl('reservation', 'SimNet1'), 'this');
  QatoDAQmx('unreserve_network_device', 'SimNet1');
  assert(simctl('reservation', 'SimNet1'), 'none');
  assert(simctl('log'), {'DAQmxReserveNetworkDevice("SimNet1", 1)'; 'DAQmxUnreserveNetworkDevice("SimNet1")'});
end

function reserve_overrides_other_host()
  simctl('set_reservation', 'SimNet1', 'other');
  QatoDAQmx('reserve_network_device', 'SimNet1');
  assert(simctl('reservation', 'SimNet1'), 'this');
  expect_warning('');
end

function reservation_errors_reported()
  err = expect_error(@() QatoDAQmx('reserve_network_device', 'NoSuchDevice'), 'QatoDAQmx:DAQerror');
  assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -200220: Device identifier is invalid.'));
  assert(~isempty(strfind(err.message, 'Device Specified: NoSuchDevice')));
  err = expect_error(@() QatoDAQmx('reserve_network_device', 'Dev1'), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, '-201410')));
  simctl('set_reservation', 'SimNet1', 'other');
  err = expect_error(@() QatoDAQmx('unreserve_network_device', 'SimNet1'), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, 'not reserved by this host')));
end

function names_refused_before_driver()
  for option = {'reserve_network_device', 'unreserve_network_device'}
    expect_error(@() QatoDAQmx(option{1}, 7), 'QatoDAQmx:param', 'Invalid network device name');
    expect_error(@() QatoDAQmx(option{1}, {'SimNet1'}), 'QatoDAQmx:param', 'Invalid network device name');
    expect_error(@() QatoDAQmx(option{1}, repmat('N', 1, 1024)), 'QatoDAQmx:param', ...
                 'Invalid network device name');
  end
  expect_calls();
end

function name_of_1023_reaches_driver()
  name = repmat('N', 1, 1023);
  expect_error(@() QatoDAQmx('reserve_network_device', name), 'QatoDAQmx:DAQerror');
  entries = simctl('log');
  assert(entries{1}, ['DAQmxReserveNetworkDevice("' name '", 1)']);
end

function outputs_refused()
  try
    x = QatoDAQmx('unreserve_network_device', 'SimNet1');
    error('test:noError', 'an output was accepted');
  catch err
    assert(err.message, 'QatoDAQmx: Invalid number of lhs parameters: unreserve_network_device, 1, should be 0');
  end
  expect_calls();
end

function error_report_layout()
  simctl('inject', 'DAQmxReserveNetworkDevice', 1, -201420);
  expect_error(@() QatoDAQmx('reserve_network_device', 'SimNet1'), 'QatoDAQmx:DAQerror', ...
               sprintf('DAQmx: -201420: Device is reserved by another host.\nInjected status in DAQmxReserveNetworkDevice.\nStatus Code: -201420'));
  % Extended text first, then the text of the status reported.
  expect_calls('DAQmxReserveNetworkDevice', 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
  entries = simctl('log');
  assert(~isempty(regexp(entries{2}, '^DAQmxGetExtendedErrorInfo\(0x[0-9a-f]+, 1024\)$', 'once')));
  assert(~isempty(regexp(entries{3}, '^DAQmxGetErrorString\(-201420, 0x[0-9a-f]+, 1024\)$', 'once')));
end

function warning_report_layout()
  simctl('inject', 'DAQmxUnreserveNetworkDevice', 1, 200010);
  QatoDAQmx('unreserve_network_device', 'SimNet1');
  expect_warning('QatoDAQmx:DAQwarning', sprintf(['DAQmx: 200010: Finite acquisition or generation has been ' ...
    'stopped before the requested number of samples.\nInjected status in DAQmxUnreserveNetworkDevice.\n' ...
    'Status Code: 200010']));
  expect_calls('DAQmxUnreserveNetworkDevice', 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
end

function failing_text_query_not_reported()
  simctl('inject', 'DAQmxReserveNetworkDevice', 1, -201420);
  simctl('inject', 'DAQmxGetExtendedErrorInfo', 0, -200228);
  simctl('inject', 'DAQmxGetErrorString', 0, -200228);
  err = expect_error(@() QatoDAQmx('reserve_network_device', 'SimNet1'), 'QatoDAQmx:DAQerror');
  assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -201420: '));
  expect_calls('DAQmxReserveNetworkDevice', 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
end
