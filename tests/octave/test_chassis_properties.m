function tests = test_chassis_properties()
  tests = {@chassis_with_four_modules, @chassis_name_comes_back_as_given, @module_list_cut_into_names, ...
           @empty_list_gives_no_modules, @empty_entries_are_queried, @empty_entry_known_to_driver, ...
           @long_module_list, @more_than_four_modules, ...
           @warning_from_chassis_query, @warning_from_module_list, @warning_from_module_query, ...
           @errors_end_the_call, @device_that_is_no_chassis, @names_refused_before_driver};
end

function chassis_with_four_modules()
  s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
  assert(isstruct(s) && isequal(size(s), [1 1]));
  assert(fieldnames(s), {'ChassisProperties'; 'Modules'});
  expect_device(s.ChassisProperties, 'SimChassis1', hex2dec('7A30'), 'cDAQ-9174', 14658, hex2dec('80C0FFEE'));
  assert(size(s.Modules), [4 1]);
  expect_device(s.Modules(1), 'SimChassis1Mod1', hex2dec('8000742E'), 'NI 9215', 14659, hex2dec('0150A001'));
  expect_device(s.Modules(2), 'SimChassis1Mod2', hex2dec('7263'), 'NI 9263', 14659, hex2dec('0150A002'));
  expect_device(s.Modules(3), 'SimChassis1Mod3', hex2dec('7205'), 'NI 9205', 14659, hex2dec('0150A003'));
  expect_device(s.Modules(4), 'SimChassis1Mod4', hex2dec('7264'), 'NI 9264', 14659, hex2dec('0150A004'));
  four = {'DAQmxGetDevProductNum', 'DAQmxGetDevProductType', 'DAQmxGetDevProductCategory', 'DAQmxGetDevSerialNum'};
  expect_calls(four{:}, 'DAQmxGetDevChassisModuleDevNames', 'DAQmxGetDevChassisModuleDevNames', four{:}, four{:}, ...
               four{:}, four{:});
  % The list's size first, then the list at exactly that size.
  list = 'SimChassis1Mod1, SimChassis1Mod2, SimChassis1Mod3, SimChassis1Mod4';
  entries = simctl('log');
  assert(entries{5}, 'DAQmxGetDevChassisModuleDevNames("SimChassis1", NULL, 0)');
  assert(~isempty(regexp(entries{6}, sprintf('^DAQmxGetDevChassisModuleDevNames\\("SimChassis1", 0x[0-9a-f]+, %d\\)$', ...
                                             numel(list) + 1), 'once')), entries{6});
  assert(queried_names(), {'SimChassis1', 'SimChassis1Mod1', 'SimChassis1Mod2', 'SimChassis1Mod3', ...
                           'SimChassis1Mod4'});
  expect_warning('');
  % The chassis and each module look exactly as get_device_properties shows them.
  assert(isequal(s.ChassisProperties, QatoDAQmx('get_device_properties', 'SimChassis1')));
  assert(isequal(s.Modules(3), QatoDAQmx('get_device_properties', 'SimChassis1Mod3')));
end

function chassis_name_comes_back_as_given()
  s = QatoDAQmx('get_chassis_properties', 'simCHASSIS1');
  assert(s.ChassisProperties.DeviceName, 'simCHASSIS1');
  assert({s.Modules.DeviceName}, {'SimChassis1Mod1', 'SimChassis1Mod2', 'SimChassis1Mod3', 'SimChassis1Mod4'});
end

function module_list_cut_into_names()
  % Raw module lists and the module names cut from them, each asked of the
  % driver exactly so: the list is cut at ", " as the driver joins it, and
  % each name loses only the blanks at its ends, so names that begin with a
  % digit or an underscore stay whole.
  cases = {
    'ModA, ModB, ModC',          {'ModA', 'ModB', 'ModC'}
    'ModA, 7ModB, 42 ModC',      {'ModA', '7ModB', '42 ModC'}
    '_ModD, 9_ModE',             {'_ModD', '9_ModE'}
    'ModA, (ModC)',              {'ModA', '(ModC)'}
    'ModA , ModB',               {'ModA', 'ModB'}
    '  ModA,   ModB  ',          {'ModA', 'ModB'}
    'ModA',                      {'ModA'}
  };
  for k = 1:rows(cases)
    simctl('reset');
    add_modules();
    simctl('module_list', 'SimChassis1', cases{k, 1});
    simctl('clear_log');
    s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
    expected = cases{k, 2};
    assert(isequal(size(s.Modules), [numel(expected) 1]), 'list "%s"', cases{k, 1});
    assert(isequal({s.Modules.DeviceName}, expected), 'list "%s"', cases{k, 1});
    assert(queried_names(), ['SimChassis1', expected]);
    for m = 1:numel(expected)
      % Each record holds the properties of the module of that exact name.
      assert(s.Modules(m).ProductType, ['Type ' expected{m}]);
    end
  end
end

function empty_list_gives_no_modules()
  % A chassis with no modules: an empty list, or one of blanks alone, gives
  % the 0-by-1 struct array with the usual fields, and no module query.
  for list = {'', '   '}
    simctl('reset');
    simctl('module_list', 'SimChassis1', list{1});
    simctl('clear_log');
    s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
    expect_warning('');
    expect_device(s.ChassisProperties, 'SimChassis1', hex2dec('7A30'), 'cDAQ-9174', 14658, hex2dec('80C0FFEE'));
    expect_no_modules(s);
    assert(queried_names(), {'SimChassis1'});
  end
  % So does a chassis of a rig with no modules in it.
  simctl('inventory_clear');
  simctl('add_device', 'Empty1', 'chassis', 'cDAQ-9171', 1, 14658, 2, 0, 0);
  expect_no_modules(QatoDAQmx('get_chassis_properties', 'Empty1'));
end

function long_module_list()
  % Module names long enough for a list of more than 1023 bytes: the list
  % is read whole, and its first four modules come back.
  names = arrayfun(@(k) sprintf('Module%02d_%s', k, repmat('x', 1, 90)), 1:12, 'UniformOutput', false);
  simctl('inventory_clear');
  simctl('add_device', 'Rack', 'chassis', 'PXIe-1085', 1, 14658, 2, 0, 0);
  for k = 1:numel(names)
    simctl('add_device', names{k}, 'module', 'PXIe-4309', k, 14659, k, 8, 0, 'Rack');
  end
  assert(numel(strjoin(names, ', ')) > 1023);
  s = QatoDAQmx('get_chassis_properties', 'Rack');
  expect_warning('QatoDAQmx:modules');
  assert({s.Modules.DeviceName}, names(1:4));
end

function empty_entries_are_queried()
  % An empty name between separators is asked about, as is a name the
  % driver would not write: a comma without its blank does not cut the list.
  % Here the driver knows neither.
  cases = {
    'ModA, , ModB',  {'ModA', ''}
    'ModA,',         {'ModA,'}
    'ModA,ModB',     {'ModA,ModB'}
    'ModA, 42.',     {'ModA', '42.'}
  };
  for k = 1:rows(cases)
    simctl('reset');
    add_modules();
    simctl('module_list', 'SimChassis1', cases{k, 1});
    simctl('clear_log');
    err = expect_error(@() ask('SimChassis1'), 'QatoDAQmx:DAQerror');
    assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -200220: '), 'list "%s"', cases{k, 1});
    assert(queried_names(), ['SimChassis1', cases{k, 2}]);
    calls = driver_calls();
    assert(calls(end - 2:end), {'DAQmxGetDevProductNum', 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString'});
  end
end

function empty_entry_known_to_driver()
  % When the driver knows a device of the empty name, the trailing entry is a module.
  add_modules();
  simctl('add_device', '', 'module', 'Nameless', 9, 14659, 10, 0, 0, 'SimChassis1');
  simctl('module_list', 'SimChassis1', 'ModB, ');
  s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
  assert(size(s.Modules), [2 1]);
  expect_device(s.Modules(2), '', 9, 'Nameless', 14659, 10);
end

function more_than_four_modules()
  % The first four modules come back; a warning says the others were left
  % out, and they are never asked about.
  add_modules();
  simctl('module_list', 'SimChassis1', 'ModA, ModB, ModC, ModD, ModE, ModF');
  simctl('clear_log');
  s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
  expect_warning('QatoDAQmx:modules', ...
                 'Chassis SimChassis1 lists more than 4 modules: "Modules" holds the first 4, the others are left out');
  assert({s.Modules.DeviceName}, {'ModA', 'ModB', 'ModC', 'ModD'});
  expect_device(s.Modules(4), 'ModD', 104, 'Type ModD', 14659, 1004);
  assert(queried_names(), {'SimChassis1', 'ModA', 'ModB', 'ModC', 'ModD'});
  assert(numel(simctl('log')), 22);
  % Four entries exactly: no warning.
  simctl('module_list', 'SimChassis1', 'ModF, ModE, ModD, ModC');
  lastwarn('', '');
  s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
  expect_warning('');
  assert({s.Modules.DeviceName}, {'ModF', 'ModE', 'ModD', 'ModC'});
end

function warning_from_chassis_query()
  % The chassis record keeps what was read before the warning; the module
  % list is never asked for.
  cases = {
    'DAQmxGetDevProductNum',      0,     '',          0
    'DAQmxGetDevProductType',     31280, '',          0
    'DAQmxGetDevProductCategory', 31280, 'cDAQ-9174', 0
    'DAQmxGetDevSerialNum',       31280, 'cDAQ-9174', 14658
  };
  queries = cases(:, 1)';
  for k = 1:rows(cases)
    simctl('reset');
    simctl('inject', cases{k, 1}, 1, 200010);
    lastwarn('', '');
    s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
    expect_warning('QatoDAQmx:DAQwarning');
    expect_device(s.ChassisProperties, '', cases{k, 2:4}, 0);
    expect_no_modules(s);
    expect_calls(queries{1:k}, 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
  end
end

function warning_from_module_list()
  % From the reading of the list, the second call: the first one's answer
  % is the list's size.
  for mode = {'instead', 'after'}
    simctl('reset');
    simctl('inject', 'DAQmxGetDevChassisModuleDevNames', 2, 200010, mode{1});
    s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
    expect_warning('QatoDAQmx:DAQwarning');
    expect_device(s.ChassisProperties, 'SimChassis1', hex2dec('7A30'), 'cDAQ-9174', 14658, hex2dec('80C0FFEE'));
    expect_no_modules(s);
    assert(queried_names(), {'SimChassis1'});
  end
end

function warning_from_module_query()
  % A warning from the second module's category: the modules read before it
  % are not shown, and the later ones are not asked about.
  simctl('inject', 'DAQmxGetDevProductCategory', 3, 200010);
  s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
  expect_warning('QatoDAQmx:DAQwarning');
  expect_device(s.ChassisProperties, 'SimChassis1', hex2dec('7A30'), 'cDAQ-9174', 14658, hex2dec('80C0FFEE'));
  expect_no_modules(s);
  calls = driver_calls();
  assert(calls(end - 3:end), {'DAQmxGetDevProductType', 'DAQmxGetDevProductCategory', ...
                              'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString'});
  assert(queried_names(), {'SimChassis1', 'SimChassis1Mod1', 'SimChassis1Mod2'});
end

function errors_end_the_call()
  % An error from the chassis's own query, the module list or a module's
  % query ends the call with no output and no later query.
  cases = {
    'DAQmxGetDevSerialNum',             1, 4
    'DAQmxGetDevChassisModuleDevNames', 1, 5
    'DAQmxGetDevChassisModuleDevNames', 2, 6
    'DAQmxGetDevProductNum',            4, 15
  };
  for k = 1:rows(cases)
    simctl('reset');
    simctl('inject', cases{k, 1}, cases{k, 2}, -200220);
    s = 'untouched';
    try
      s = QatoDAQmx('get_chassis_properties', 'SimChassis1');
      error('test:noError', 'no error from %s', cases{k, 1});
    catch err
      assert(err.identifier, 'QatoDAQmx:DAQerror');
      assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -200220: Device identifier is invalid.'));
    end
    assert(s, 'untouched');
    calls = driver_calls();
    assert(numel(calls), cases{k, 3} + 2);
    assert(calls(cases{k, 3}:end), {cases{k, 1}, 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString'});
  end
end

function device_that_is_no_chassis()
  err = expect_error(@() ask('Dev1'), 'QatoDAQmx:DAQerror');
  assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -200453: '));
  err = expect_error(@() ask('NoSuchChassis'), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, 'Device Specified: NoSuchChassis')));
  calls = driver_calls();
  assert(calls(end - 2:end), {'DAQmxGetDevProductNum', 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString'});
end

function names_refused_before_driver()
  for name = {7, {'SimChassis1'}, repmat('C', 1, 1024)}
    expect_error(@() ask(name{1}), 'QatoDAQmx:param', 'Invalid device name');
  end
  expect_calls();
end

function add_modules()
  % Modules of SimChassis1, some named with digits, underscores or blanks,
  % whose product type names them.
  names = {'ModA', 'ModB', 'ModC', 'ModD', 'ModE', 'ModF', '7ModB', '42 ModC', '_ModD', '9_ModE', '(ModC)'};
  for k = 1:numel(names)
    simctl('add_device', names{k}, 'module', ['Type ' names{k}], 100 + k, 14659, 1000 + k, 1, 0, 'SimChassis1');
  end
end

function names = queried_names()
  % The device names asked for by DAQmxGetDevProductNum, in order.
  names = {};
  for entry = simctl('log')'
    found = regexp(entry{1}, '^DAQmxGetDevProductNum\("(.*)", 0x[0-9a-f]+\)$', 'tokens', 'once');
    if ~isempty(found)
      names{end + 1} = found{1};
    end
  end
end

function expect_no_modules(s)
  assert(size(s.Modules), [0 1]);
  assert(fieldnames(s.Modules), {'DeviceName'; 'ProductNumber'; 'ProductType'; 'ProductCategory'; 'SerialNumber'});
end

function ask(name)
  % The command with its one output, for expect_error.
  s = QatoDAQmx('get_chassis_properties', name);
end
