function tests = test_task_queries()
  tests = {@name_channels_and_count, @task_without_channels, @only_element_0_is_queried, ...
           @warning_keeps_output, @warning_without_answer_gives_empty_output, @garbled_text_stays_in_buffer, ...
           @error_gives_no_output, @cleared_task_reports_driver_error, @channels_of_eighty_channel_task};
end

% The family: command, driver query, what a task holding Dev1/ai0:1
% answers, and the query's calls: the channel list is asked for its size
% first, then read; the last call is the one that answers.
function family = queries()
  family = {'get_task_name', 'DAQmxGetTaskName', 'scan', 1; ...
            'get_task_channels', 'DAQmxGetTaskChannels', 'Dev1/ai0, Dev1/ai1', 2; ...
            'get_task_num_channels', 'DAQmxGetTaskNumChans', int32(2), 1};
end

function h = scan_task()
  h = QatoDAQmx('create_task', 'scan');
  assert(simctl('add_channel', h, 'Dev1/ai0:1', 0), 0);
  simctl('clear_log');
end

function name_channels_and_count()
  h = scan_task();
  name = QatoDAQmx('get_task_name', h);
  channels = QatoDAQmx('get_task_channels', h);
  count = QatoDAQmx('get_task_num_channels', h);
  assert(name, 'scan');
  assert(size(name), [1 4]);
  assert(channels, 'Dev1/ai0, Dev1/ai1');
  assert(class(count), 'int32');
  assert(count, int32(2));
  entries = simctl('log');
  assert(numel(entries), 4);
  assert(~isempty(regexp(entries{1}, '^DAQmxGetTaskName\(0x10010, 0x[0-9a-f]+, 1024\)$', 'once')));
  assert(entries{2}, 'DAQmxGetTaskChannels(0x10010, NULL, 0)');
  assert(~isempty(regexp(entries{3}, '^DAQmxGetTaskChannels\(0x10010, 0x[0-9a-f]+, 19\)$', 'once')));
  assert(~isempty(regexp(entries{4}, '^DAQmxGetTaskNumChans\(0x10010, 0x[0-9a-f]+\)$', 'once')));
end

function task_without_channels()
  h = QatoDAQmx('create_task', 'bare');
  channels = QatoDAQmx('get_task_channels', h);
  assert(ischar(channels) && isempty(channels));
  assert(QatoDAQmx('get_task_num_channels', h), int32(0));
end

function only_element_0_is_queried()
  a = scan_task();
  b = QatoDAQmx('create_task', 'other');
  family = queries();
  for k = 1:rows(family)
    simctl('clear_log');
    answer = QatoDAQmx(family{k, 1}, [a b]);
    assert(answer, family{k, 3});
    entries = simctl('log');
    assert(numel(entries), family{k, 4});
    assert(all(startsWith(entries, [family{k, 2} '(0x10010'])));
  end
end

function warning_keeps_output()
  family = queries();
  for k = 1:rows(family)
    simctl('reset');
    lastwarn('', '');
    h = scan_task();
    simctl('inject', family{k, 2}, family{k, 4}, 200010, 'after');
    answer = QatoDAQmx(family{k, 1}, h);
    expect_warning('QatoDAQmx:DAQwarning', sprintf(['DAQmx: 200010: Finite acquisition or generation has ' ...
      'been stopped before the requested number of samples.\nInjected status in %s.\nStatus Code: 200010'], ...
      family{k, 2}));
    assert(answer, family{k, 3});
    calls = repmat(family(k, 2), 1, family{k, 4});
    expect_calls(calls{:}, 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
  end
end

function warning_without_answer_gives_empty_output()
  % The driver warns and writes nothing: an empty text, a zero count.
  h = scan_task();
  empty = {'', '', int32(0)};
  family = queries();
  for k = 1:rows(family)
    simctl('inject', family{k, 2}, family{k, 4}, 50, 'instead');
    answer = QatoDAQmx(family{k, 1}, h);
    expect_warning('QatoDAQmx:DAQwarning');
    assert(answer, empty{k});
  end
end

function garbled_text_stays_in_buffer()
  % The driver fills the whole buffer without a NUL: the text ends inside
  % it, the name's fixed buffer and the list's buffer of the size asked for.
  h = scan_task();
  for query = {'get_task_name', 'DAQmxGetTaskName', 1, 1023; 'get_task_channels', 'DAQmxGetTaskChannels', 2, 18}'
    simctl('inject', query{2}, query{3}, 50, 'garble');
    answer = QatoDAQmx(query{1}, h);
    expect_warning('QatoDAQmx:DAQwarning');
    assert(answer, repmat('#', 1, query{4}));
  end
end

function error_gives_no_output()
  h = scan_task();
  family = queries();
  for k = 1:rows(family)
    answer = 'untouched';
    simctl('inject', family{k, 2}, family{k, 4}, -200088, 'garble');
    try
      answer = QatoDAQmx(family{k, 1}, h);
      error('test:noError', '%s returned', family{k, 1});
    catch err
      assert(err.identifier, 'QatoDAQmx:DAQerror');
      assert(startsWith(err.message, 'QatoDAQmx: DAQmx: -200088: '));
    end
    assert(answer, 'untouched');
  end
end

function cleared_task_reports_driver_error()
  h = scan_task();
  QatoDAQmx('clear_task', h);
  family = queries();
  for k = 1:rows(family)
    simctl('clear_log');
    err = expect_error(@() one_output(family{k, 1}, h), 'QatoDAQmx:DAQerror');
    assert(~isempty(strfind(err.message, 'Task Handle: 0x10010')));
    expect_calls(family{k, 2}, 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
  end
end

function channels_of_eighty_channel_task()
  % Ten 8-channel modules of one chassis: the list needs more bytes than a
  % fixed buffer holds, and comes back whole.
  simctl('inventory_clear');
  simctl('add_device', 'cDAQ1', 'chassis', 'cDAQ-9189', 1, 14658, 1, 0, 0);
  lists = {};
  names = {};
  for m = 1:10
    module = sprintf('cDAQ1Mod%d', m);
    simctl('add_device', module, 'module', 'NI 9205', 2, 14659, m, 8, 0, 'cDAQ1');
    lists{end + 1} = [module '/ai0:7'];
    names = [names, arrayfun(@(c) sprintf('%s/ai%d', module, c), 0:7, 'UniformOutput', false)];
  end
  h = QatoDAQmx('create_task', 'eighty');
  QatoDAQmx('create_input_channel', h, strjoin(lists, ', '), [-10 10], false);
  assert(QatoDAQmx('get_task_num_channels', h), int32(80));
  simctl('clear_log');
  channels = QatoDAQmx('get_task_channels', h);
  expect_warning('');
  assert(channels, strjoin(names, ', '));
  assert(numel(channels) > 1023);
  entries = simctl('log');
  assert(entries{1}, sprintf('DAQmxGetTaskChannels(%s, NULL, 0)', handle_text(h)));
  assert(~isempty(regexp(entries{2}, sprintf(', %d\\)$', numel(channels) + 1), 'once')), entries{2});
end

