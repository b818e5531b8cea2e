function tests = test_task_queries()
  tests = {@name_channels_and_count, @task_without_channels, @only_element_0_is_queried, ...
           @warning_keeps_output, @warning_without_answer_gives_empty_output, @garbled_text_stays_in_buffer, ...
           @error_gives_no_output, @cleared_task_reports_driver_error};
end

% The family: command, driver query, and what a task holding Dev1/ai0:1 answers.
function family = queries()
  family = {'get_task_name', 'DAQmxGetTaskName', 'scan'; ...
            'get_task_channels', 'DAQmxGetTaskChannels', 'Dev1/ai0, Dev1/ai1'; ...
            'get_task_num_channels', 'DAQmxGetTaskNumChans', int32(2)};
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
  assert(numel(entries), 3);
  assert(~isempty(regexp(entries{1}, '^DAQmxGetTaskName\(0x10010, 0x[0-9a-f]+, 1024\)$', 'once')));
  assert(~isempty(regexp(entries{2}, '^DAQmxGetTaskChannels\(0x10010, 0x[0-9a-f]+, 1024\)$', 'once')));
  assert(~isempty(regexp(entries{3}, '^DAQmxGetTaskNumChans\(0x10010, 0x[0-9a-f]+\)$', 'once')));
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
    assert(numel(entries), 1);
    assert(startsWith(entries{1}, [family{k, 2} '(0x10010']));
  end
end

function warning_keeps_output()
  family = queries();
  for k = 1:rows(family)
    simctl('reset');
    lastwarn('', '');
    h = scan_task();
    simctl('inject', family{k, 2}, 1, 200010, 'after');
    answer = QatoDAQmx(family{k, 1}, h);
    expect_warning('QatoDAQmx:DAQwarning', sprintf(['DAQmx: 200010: Finite acquisition or generation has ' ...
      'been stopped before the requested number of samples.\nInjected status in %s.\nStatus Code: 200010'], ...
      family{k, 2}));
    assert(answer, family{k, 3});
    expect_calls(family{k, 2}, 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
  end
end

function warning_without_answer_gives_empty_output()
  % The driver warns and writes nothing: an empty text, a zero count.
  h = scan_task();
  empty = {'', '', int32(0)};
  family = queries();
  for k = 1:rows(family)
    simctl('inject', family{k, 2}, 1, 50, 'instead');
    answer = QatoDAQmx(family{k, 1}, h);
    expect_warning('QatoDAQmx:DAQwarning');
    assert(answer, empty{k});
  end
end

function garbled_text_stays_in_buffer()
  % The driver fills the whole buffer without a NUL: the text ends inside it.
  h = scan_task();
  for query = {'get_task_name', 'DAQmxGetTaskName'; 'get_task_channels', 'DAQmxGetTaskChannels'}'
    simctl('inject', query{2}, 1, 50, 'garble');
    answer = QatoDAQmx(query{1}, h);
    expect_warning('QatoDAQmx:DAQwarning');
    assert(answer, repmat('#', 1, 1023));
  end
end

function error_gives_no_output()
  h = scan_task();
  family = queries();
  for k = 1:rows(family)
    answer = 'untouched';
    simctl('inject', family{k, 2}, 1, -200088, 'garble');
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

