function tests = test_device_capabilities()
  tests = {@builtin_multifunction_device, @fields_a_device_lacks_are_empty, @unsupported_getter_leaves_field_empty, ...
           @rig_file_gives_capabilities, @reset_clears_the_devices_tasks, @reset_frees_a_lost_tasks_device, ...
           @self_test, @device_refusals};
end

function names = numbered(prefix, count)
  names = arrayfun(@(k) sprintf('%s%d', prefix, k), 0:count - 1, 'UniformOutput', false);
end

function builtin_multifunction_device()
  caps = QatoDAQmx('get_device_capabilities', 'Dev1');
  assert(fieldnames(caps)', {'AIPhysicalChans', 'AOPhysicalChans', 'DILines', 'DOLines', 'CIPhysicalChans', ...
                             'COPhysicalChans', 'AIVoltageRanges', 'AOVoltageRanges', 'AIMaxSingleChanRate', ...
                             'AIMaxMultiChanRate', 'AIMinRate', 'AOMaxRate', 'IsSimulated', ...
                             'ProductCategoryName', 'AISupportedMeasTypes'});
  assert(size(caps), [1 1]);
  assert(caps.AIPhysicalChans, numbered('Dev1/ai', 8));
  assert(caps.AOPhysicalChans, numbered('Dev1/ao', 2));
  lines = [numbered('Dev1/port0/line', 8), numbered('Dev1/port1/line', 8), numbered('Dev1/port2/line', 8)];
  assert(caps.DILines, lines);
  assert(caps.DOLines, lines);
  assert(caps.CIPhysicalChans, numbered('Dev1/ctr', 4));
  assert(caps.COPhysicalChans, numbered('Dev1/ctr', 4));
  assert(caps.AIVoltageRanges, [-10 10; -5 5; -2 2; -1 1; -0.5 0.5; -0.2 0.2; -0.1 0.1]);
  assert(caps.AOVoltageRanges, [-10 10; -5 5]);
  assert({caps.AIMaxSingleChanRate, caps.AIMaxMultiChanRate, caps.AIMinRate, caps.AOMaxRate}, ...
         {1e6, 1e6, 100e6 / 2^32, 1e6});
  assert(caps.IsSimulated, true);
  assert(caps.ProductCategoryName, 'XSeriesDAQ');
  assert(caps.AISupportedMeasTypes, {'voltage'});
  % The queries in the order of the fields; each list is first asked for
  % its size, then read into a buffer of that size.
  simctl('clear_log');
  caps = QatoDAQmx('get_device_capabilities', 'Dev1');
  lists = {'DAQmxGetDevAIPhysicalChans', 'DAQmxGetDevAOPhysicalChans', 'DAQmxGetDevDILines', ...
           'DAQmxGetDevDOLines', 'DAQmxGetDevCIPhysicalChans', 'DAQmxGetDevCOPhysicalChans', ...
           'DAQmxGetDevAIVoltageRngs', 'DAQmxGetDevAOVoltageRngs'};
  twice = [lists; lists];
  expect_calls(twice{:}, 'DAQmxGetDevAIMaxSingleChanRate', 'DAQmxGetDevAIMaxMultiChanRate', ...
               'DAQmxGetDevAIMinRate', 'DAQmxGetDevAOMaxRate', 'DAQmxGetDevIsSimulated', ...
               'DAQmxGetDevProductCategory', 'DAQmxGetDevAISupportedMeasTypes', 'DAQmxGetDevAISupportedMeasTypes');
  calls = simctl('log');
  % size, then data: the AI channels' text with its NUL, the pairs' elements
  sizes = {'AIPhysicalChans', numel(strjoin(caps.AIPhysicalChans, ', ')) + 1; ...
           'DILines', numel(strjoin(caps.DILines, ', ')) + 1; 'AIVoltageRngs', 14; 'AOVoltageRngs', 4};
  for k = 1:rows(sizes)
    [name, size_] = sizes{k, :};
    at = find(~cellfun(@isempty, strfind(calls, ['DAQmxGetDev' name '(']))) ;
    assert(calls{at(1)}, ['DAQmxGetDev' name '("Dev1", NULL, 0)']);
    pattern = sprintf('^DAQmxGetDev%s\\("Dev1", 0x[0-9a-f]+, %d\\)$', name, size_);
    assert(~isempty(regexp(calls{at(2)}, pattern, 'once')), calls{at(2)});
  end
end

function fields_a_device_lacks_are_empty()
  % A chassis has no channels of its own and no rates: the driver does not
  % support those getters, and their fields are empty.
  caps = QatoDAQmx('get_device_capabilities', 'SimChassis1');
  for field = {'AIPhysicalChans', 'AOPhysicalChans', 'DILines', 'DOLines', 'CIPhysicalChans', 'COPhysicalChans'}
    assert(iscell(caps.(field{1})) && isempty(caps.(field{1})), '%s is not an empty cell', field{1});
  end
  assert(size(caps.AIVoltageRanges), [0 2]);
  assert(size(caps.AOVoltageRanges), [0 2]);
  for field = {'AIMaxSingleChanRate', 'AIMaxMultiChanRate', 'AIMinRate', 'AOMaxRate'}
    assert(isempty(caps.(field{1})), '%s is not empty', field{1});
  end
  assert(caps.ProductCategoryName, 'CompactDAQChassis');
  % An output module: its output range alone, no input rates.
  caps = QatoDAQmx('get_device_capabilities', 'SimChassis1Mod2');
  assert(caps.AOPhysicalChans, numbered('SimChassis1Mod2/ao', 4));
  assert(caps.AOVoltageRanges, [-10 10]);
  assert(caps.AOMaxRate, 1e6);
  assert(isempty(caps.AIMaxSingleChanRate) && isempty(caps.AIPhysicalChans));
  assert(caps.ProductCategoryName, 'CSeriesModule');
  expect_warning('');
end

function unsupported_getter_leaves_field_empty()
  % -200452 from any getter empties its field alone; any other error fails
  % the command, and a warning is shown and the command goes on.
  getters = {'DAQmxGetDevDILines', 'DILines'; 'DAQmxGetDevAIVoltageRngs', 'AIVoltageRanges'; ...
             'DAQmxGetDevAOMaxRate', 'AOMaxRate'; 'DAQmxGetDevIsSimulated', 'IsSimulated'; ...
             'DAQmxGetDevProductCategory', 'ProductCategoryName'; ...
             'DAQmxGetDevAISupportedMeasTypes', 'AISupportedMeasTypes'};
  full = QatoDAQmx('get_device_capabilities', 'Dev1');
  for k = 1:rows(getters)
    [getter, field] = getters{k, :};
    for nth = 1:(1 + any(strcmp(getter, {'DAQmxGetDevDILines', 'DAQmxGetDevAIVoltageRngs', ...
                                         'DAQmxGetDevAISupportedMeasTypes'})))  % size, then data
      simctl('reset');
      simctl('inject', getter, nth, -200452);
      caps = QatoDAQmx('get_device_capabilities', 'Dev1');
      assert(isempty(caps.(field)), '%s (call %d) left %s filled', getter, nth, field);
      others = setdiff(fieldnames(full), field);
      for o = others'
        assert(isequal(caps.(o{1}), full.(o{1})), '%s changed %s', getter, o{1});
      end
    end
    simctl('reset');
    simctl('inject', getter, 1, -200077);
    daq_error(@() one_output('get_device_capabilities', 'Dev1'), -200077);
  end
  simctl('reset');
  simctl('inject', 'DAQmxGetDevAOMaxRate', 1, 200010, 'after');
  caps = QatoDAQmx('get_device_capabilities', 'Dev1');
  expect_warning('QatoDAQmx:DAQwarning');
  assert(caps.AOMaxRate, 1e6);
  daq_error(@() one_output('get_device_capabilities', 'NoSuchDevice'), -200220);
end

function rig_file_gives_capabilities()
  % A rig file may give ports, counters, PFI terminals, a timebase and the
  % ranges a device lists; the rate is rounded to that timebase.
  file = [tempname() '.json'];
  fid = fopen(file, 'w');
  fputs(fid, ['{"devices": [{"name": "Box1", "product_type": "USB-6343", "product_number": 29298, ', ...
              '"category": 16151, "serial": 1, "ai": 2, "ao": 1, "ports": [2, 0, 1], "counters": 2, "pfi": 4, ', ...
              '"timebase": 80e6, "ai_ranges": [[-10, 10], [-1, 1]], "ao_ranges": [[0, 5]], ', ...
              '"max_rate": 500000}]}']);
  fclose(fid);
  status = simctl('rig', file);
  delete(file);
  assert(status, 0);
  caps = QatoDAQmx('get_device_capabilities', 'Box1');
  assert(caps.DILines, {'Box1/port0/line0', 'Box1/port0/line1', 'Box1/port2/line0'});
  assert(caps.CIPhysicalChans, {'Box1/ctr0', 'Box1/ctr1'});
  assert(caps.AIVoltageRanges, [-10 10; -1 1]);
  assert(caps.AOVoltageRanges, [0 5]);
  assert([caps.AIMaxSingleChanRate caps.AIMinRate], [5e5 80e6 / 2^32]);
  assert(caps.ProductCategoryName, 'Unknown');  % FieldDAQ is no category of the driver's list
  t = QatoDAQmx('create_task', 'in');
  QatoDAQmx('create_input_channel', t, 'Box1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1234.5678, false, uint64(10));
  assert(QatoDAQmx('get_sample_clock_rate', t), 80e6 / 64800);
  % Ranges that are no [min max] pairs are refused with the file's place.
  for bad = {'"ai_ranges": [[1, -1]]', '"ai_ranges": []', '"ports": [40]', '"timebase": 0'}
    file = [tempname() '.json'];
    fid = fopen(file, 'w');
    fputs(fid, ['{"devices": [{"name": "Box1", "product_type": "X", "product_number": 1, "category": 1, ', ...
                '"serial": 1, "ai": 2, ' bad{1} '}]}']);
    fclose(fid);
    err = expect_error(@() simctl('rig', file), 'simctl:rig');
    delete(file);
    assert(~isempty(strfind(err.message, 'Status Code: -200999')), err.message);
  end
end

function reset_clears_the_devices_tasks()
  % reset_device aborts and clears every task with a channel on the device;
  % their handles are invalid afterwards. Tasks on other devices stay.
  ai = QatoDAQmx('create_task', 'ai');
  QatoDAQmx('create_input_channel', ai, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', ai, 1000, true, uint64(100));
  QatoDAQmx('start_task', ai);
  ao = QatoDAQmx('create_task', 'ao');
  QatoDAQmx('create_output_channel', ao, 'Dev1/ao0', [-10 10]);
  other = QatoDAQmx('create_task', 'other');
  QatoDAQmx('create_input_channel', other, 'SimChassis1Mod1/ai0', [-10 10], false);
  simctl('clear_log');
  QatoDAQmx('reset_device', 'Dev1');
  assert(simctl('log'), {'DAQmxResetDevice("Dev1")'});
  for t = {ai, ao}
    daq_error(@() one_output('get_task_name', t{1}), -200088);
  end
  assert(QatoDAQmx('get_task_name', other), 'other');
  % The names are free again.
  ai = QatoDAQmx('create_task', 'ai');
  daq_error(@() QatoDAQmx('reset_device', 'NoSuchDevice'), -200220);
end

function reset_frees_a_lost_tasks_device()
  % A script that errors after starting an input task loses its handle; the
  % next start of an input task on the device fails with -50103 until
  % reset_device clears the lost task. (The resource rule is the simulated
  % driver's: a device's analog-input timing engine serves one task.)
  lose = @() lost_task();
  try
    lose();
  catch
  end
  t = QatoDAQmx('create_task', 'next');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai1', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
  err = daq_error(@() QatoDAQmx('start_task', t), -50103);
  assert(~isempty(strfind(err.message, 'The specified resource is reserved')), err.message);
  QatoDAQmx('reset_device', 'Dev1');
  t = QatoDAQmx('create_task', 'next');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai1', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
  QatoDAQmx('start_task', t);
  [data, count] = QatoDAQmx('read', t, int32(100));
  assert(count, int32(100));
  % The example shows the same.
  simctl('reset');
  addpath(fullfile(fileparts(mfilename('fullpath')), '..', '..', 'examples'));
  text = evalc('recover_lost_task()');
  assert(~isempty(strfind(text, '-50103')) && ~isempty(strfind(text, 'The start after the reset succeeded')), text);
end

function lost_task()
  t = QatoDAQmx('create_task', 'lost');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, true, uint64(1000));
  QatoDAQmx('start_task', t);
  error('test:script', 'the script fails before it clears its task');
end

function self_test()
  simctl('clear_log');
  QatoDAQmx('self_test_device', 'Dev1');
  assert(simctl('log'), {'DAQmxSelfTestDevice("Dev1")'});
  daq_error(@() QatoDAQmx('self_test_device', 'NoSuchDevice'), -200220);
  simctl('inject', 'DAQmxSelfTestDevice', 1, -200077);
  daq_error(@() QatoDAQmx('self_test_device', 'Dev1'), -200077);
end

function device_refusals()
  % A device name that is no text is refused before any driver call; the
  % commands take exactly their arguments.
  calls = {@(x) QatoDAQmx('reset_device', x), @(x) QatoDAQmx('self_test_device', x), ...
           @(x) one_output('get_device_capabilities', x)};
  for c = 1:numel(calls)
    for bad = {1, {}, repmat('x', 1, 1024), struct()}
      simctl('clear_log');
      expect_error(@() calls{c}(bad{1}), 'QatoDAQmx:param', 'Invalid device name');
      expect_calls();
    end
  end
  for row = {'reset_device', 0; 'self_test_device', 0; 'get_device_capabilities', 1}'
    [name, outputs] = row{:};
    results = cell(1, outputs);
    try
      [results{:}] = QatoDAQmx(name, 'Dev1', 'Dev1');
      error('test:noError', '%s took two arguments', name);
    catch err
      assert(err.message, sprintf('QatoDAQmx: Invalid number of rhs parameters: %s, 2, should be 1', name));
    end
  end
  expect_calls();
end
