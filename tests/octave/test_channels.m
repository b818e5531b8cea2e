function tests = test_channels()
  tests = {@input_channel_arguments, @set_up_flag_by_value, @set_up_calls_in_order, ...
           @range_and_list_name_several_channels, @output_channel_arguments, @driver_checks_channels, ...
           @only_first_two_range_elements, @channel_name_length, @terminal_configuration, ...
           @terminal_configuration_the_device_cannot_give, @argument_refusals, ...
           @faults_at_each_call};
end

function input_channel_arguments()
  t = QatoDAQmx('create_task', 'in');
  simctl('clear_log');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-5 2.5], false);
  assert(simctl('log'), {['DAQmxCreateAIVoltageChan(' handle_text(t) ', "Dev1/ai0", NULL, -1, -5, 2.5, 10348, NULL)']});
  state = simctl('channel', t, 'Dev1/ai0');
  assert([state.output state.min state.max state.terminal_config], [0 -5 2.5 -1]);
  % The driver's defaults stay: DC coupling, no excitation.
  assert([state.coupling state.excitation_kind state.excitation_source], [10050 10230 10230]);
end

function set_up_flag_by_value()
  % flag, whether the set-up is applied: the value of the first element,
  % true when non-zero, in any numeric or logical class.
  cases = {true, true; false, false; 1, true; 0, false; -1, true; 0.5, true; uint8(1), true; int16(256), true;
           int32(0), false; single(2), true; int64(-5), true; uint64(0), false; [0 1], false; [1 0], true};
  for k = 1:rows(cases)
    simctl('reset');
    t = QatoDAQmx('create_task', 'in');
    QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], cases{k, 1});
    state = simctl('channel', t, 'Dev1/ai0');
    if cases{k, 2}
      expected = [10045 10134 10200 0.002];
      names = {'DAQmxCreateTask', 'DAQmxCreateAIVoltageChan', 'DAQmxSetAICoupling', ...
               'DAQmxSetAIExcitVoltageOrCurrent', 'DAQmxSetAIExcitSrc', 'DAQmxSetAIExcitVal'};
    else
      expected = [10050 10230 10230 0];
      names = {'DAQmxCreateTask', 'DAQmxCreateAIVoltageChan'};
    end
    assert(isequal([state.coupling state.excitation_kind state.excitation_source state.excitation_value], ...
                   expected), 'case %d: the set-up is wrong', k);
    expect_calls(names{:});
  end
end

function set_up_calls_in_order()
  t = QatoDAQmx('create_task', 'in');
  simctl('clear_log');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai3', [-1 1], true);
  h = handle_text(t);
  assert(simctl('log'), {['DAQmxCreateAIVoltageChan(' h ', "Dev1/ai3", NULL, -1, -1, 1, 10348, NULL)'];
                         ['DAQmxSetAICoupling(' h ', "Dev1/ai3", 10045)'];
                         ['DAQmxSetAIExcitVoltageOrCurrent(' h ', "Dev1/ai3", 10134)'];
                         ['DAQmxSetAIExcitSrc(' h ', "Dev1/ai3", 10200)'];
                         ['DAQmxSetAIExcitVal(' h ', "Dev1/ai3", 0.002)']});
end

function range_and_list_name_several_channels()
  % The set-up calls address every channel by the text that created them.
  t = QatoDAQmx('create_task', 'in');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0:3', [-10 10], true);
  QatoDAQmx('create_input_channel', t, 'Dev1/ai6, Dev1/ai5', [-2 2], false);
  assert(QatoDAQmx('get_task_num_channels', t), int32(6));
  assert(QatoDAQmx('get_task_channels', t), 'Dev1/ai0, Dev1/ai1, Dev1/ai2, Dev1/ai3, Dev1/ai6, Dev1/ai5');
  for k = 0:3
    state = simctl('channel', t, sprintf('Dev1/ai%d', k));
    assert([state.coupling state.excitation_value], [10045 0.002]);
  end
  state = simctl('channel', t, 'Dev1/ai5');
  assert([state.min state.max state.coupling], [-2 2 10050]);
end

function output_channel_arguments()
  t = QatoDAQmx('create_task', 'out');
  simctl('clear_log');
  QatoDAQmx('create_output_channel', t, 'Dev1/ao0:1', [-10 7.25]);
  assert(simctl('log'), {['DAQmxCreateAOVoltageChan(' handle_text(t) ', "Dev1/ao0:1", NULL, -10, 7.25, 10348, NULL)']});
  assert(QatoDAQmx('get_task_channels', t), 'Dev1/ao0, Dev1/ao1');
  state = simctl('channel', t, 'Dev1/ao1');
  assert([state.output state.min state.max], [1 -10 7.25]);
end

function driver_checks_channels()
  % command, channel, range, the driver's status: the driver decides, and
  % nothing follows a failed creation, not even the set-up.
  cases = {'create_input_channel', 'Dev1/ai8', [-10 10], -200170;
           'create_input_channel', 'Dev1/ao0', [-10 10], -200170;
           'create_input_channel', 'NoDev/ai0', [-10 10], -200220;
           'create_input_channel', 'Dev1/ai0', [5 -5], -200079;
           'create_input_channel', 'Dev1/ai0', [-20 20], -200079;
           'create_output_channel', 'Dev1/ao2', [-10 10], -200170;
           'create_output_channel', 'Dev1/ai0', [-10 10], -200170;
           'create_output_channel', 'Dev1/ao0', [3 3], -200079};
  for k = 1:rows(cases)
    simctl('reset');
    t = QatoDAQmx('create_task', 'task');
    simctl('clear_log');
    if strcmp(cases{k, 1}, 'create_input_channel')
      call = @() QatoDAQmx('create_input_channel', t, cases{k, 2}, cases{k, 3}, true);
      first = 'DAQmxCreateAIVoltageChan';
    else
      call = @() QatoDAQmx('create_output_channel', t, cases{k, 2}, cases{k, 3});
      first = 'DAQmxCreateAOVoltageChan';
    end
    err = expect_error(call, 'QatoDAQmx:DAQerror');
    assert(strncmp(err.message, sprintf('QatoDAQmx: DAQmx: %d: ', cases{k, 4}), 20), err.message);
    expect_calls(first, 'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString');
    assert(QatoDAQmx('get_task_num_channels', t), int32(0));
  end
  % A task holds input or output channels, not both; a cleared task none.
  t = QatoDAQmx('create_task', 'mixed');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
  expect_error(@() QatoDAQmx('create_output_channel', t, 'Dev1/ao0', [-10 10]), 'QatoDAQmx:DAQerror');
  QatoDAQmx('clear_task', t);
  err = expect_error(@() QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200088: ', 27));
end

function terminal_configuration()
  % The fifth argument names the terminal configuration; the driver gets
  % its value, and the channel keeps it. Left out, the driver's default.
  % name (empty: left out), the driver's value
  cases = {'', -1; 'default', -1; 'rse', 10083; 'nrse', 10078; 'differential', 10106};
  for k = 1:rows(cases)
    [name, value] = cases{k, :};
    simctl('reset');
    t = QatoDAQmx('create_task', 'in');
    simctl('clear_log');
    if isempty(name)
      QatoDAQmx('create_input_channel', t, 'Dev1/ai0:1', [-10 10], false);
    else
      QatoDAQmx('create_input_channel', t, 'Dev1/ai0:1', [-10 10], false, name);
    end
    assert(simctl('log'), {sprintf('DAQmxCreateAIVoltageChan(%s, "Dev1/ai0:1", NULL, %d, -10, 10, 10348, NULL)', ...
                                   handle_text(t), value)});
    assert([simctl('channel', t, 'Dev1/ai0').terminal_config simctl('channel', t, 'Dev1/ai1').terminal_config], ...
           [value value]);
  end
  % With the set-up, which still follows it.
  simctl('reset');
  t = QatoDAQmx('create_task', 'in');
  QatoDAQmx('create_input_channel', t, 'SimChassis1Mod1/ai0', [-10 10], true, 'differential');
  expect_calls('DAQmxCreateTask', 'DAQmxCreateAIVoltageChan', 'DAQmxSetAICoupling', ...
               'DAQmxSetAIExcitVoltageOrCurrent', 'DAQmxSetAIExcitSrc', 'DAQmxSetAIExcitVal');
  assert(simctl('channel', t, 'SimChassis1Mod1/ai0').terminal_config, 10106);
end

function terminal_configuration_the_device_cannot_give()
  % Dev1 (a PCIe-6363) has no pseudodifferential inputs, the NI 9215 in
  % SimChassis1 differential ones alone: the driver's -200077, naming what
  % the device takes; the task gets no channel.
  % channel, configuration, its value, its driver's name, what the device takes
  cases = {'Dev1/ai0', 'pseudodifferential', 12529, 'DAQmx_Val_PseudoDiff', ...
           'DAQmx_Val_Diff, DAQmx_Val_RSE, DAQmx_Val_NRSE';
           'SimChassis1Mod1/ai0', 'rse', 10083, 'DAQmx_Val_RSE', 'DAQmx_Val_Diff';
           'SimChassis1Mod1/ai0', 'nrse', 10078, 'DAQmx_Val_NRSE', 'DAQmx_Val_Diff'};
  for k = 1:rows(cases)
    [channel, name, code, value, taken] = cases{k, :};
    t = QatoDAQmx('create_task', sprintf('in%d', k));
    simctl('clear_log');
    err = expect_error(@() QatoDAQmx('create_input_channel', t, channel, [-10 10], false, name), ...
                       'QatoDAQmx:DAQerror');
    entries = simctl('log');
    assert(entries{1}, sprintf('DAQmxCreateAIVoltageChan(%s, "%s", NULL, %d, -10, 10, 10348, NULL)', ...
                               handle_text(t), channel, code));
    assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200077: ', 27), err.message);
    expected = sprintf('Property: DAQmx_AI_TermCfg\nRequested Value: %s\nYou Can Select: %s\nChannel Name: %s', ...
                       value, taken, channel);
    assert(~isempty(strfind(err.message, expected)), err.message);
    assert(QatoDAQmx('get_task_num_channels', t), int32(0));
  end
end

function only_first_two_range_elements()
  t = QatoDAQmx('create_task', 'in');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-2; 2; 99], false);
  QatoDAQmx('create_output_channel', QatoDAQmx('create_task', 'out'), 'Dev1/ao0', [-3 3 -99 99]);
  state = simctl('channel', t, 'Dev1/ai0');
  assert([state.min state.max], [-2 2]);
end

function channel_name_length()
  t = QatoDAQmx('create_task', 'in');
  simctl('clear_log');
  name = ['Dev1/' repmat('a', 1, 1018)];
  assert(numel(name), 1023);
  expect_error(@() QatoDAQmx('create_input_channel', t, name, [-1 1], false), 'QatoDAQmx:DAQerror');
  entries = simctl('log');
  assert(entries{1}, ['DAQmxCreateAIVoltageChan(' handle_text(t) ', "' name '", NULL, -1, -1, 1, 10348, NULL)']);
  simctl('clear_log');
  for bad = {[name 'a'], 5, {'Dev1/ai0'}}
    expect_error(@() QatoDAQmx('create_input_channel', t, bad{1}, [-1 1], false), 'QatoDAQmx:param', ...
                 'Invalid channel name');
    expect_error(@() QatoDAQmx('create_output_channel', t, bad{1}, [-1 1]), 'QatoDAQmx:param', ...
                 'Invalid channel name');
  end
  expect_calls();
end

function argument_refusals()
  t = QatoDAQmx('create_task', 'task');
  simctl('clear_log');
  empty_handles = 'Invalid task handle: the task handle array is empty';
  narrow_handles = 'Invalid task handle: give the uint64 handle array that create_task returned';
  range = 'Invalid voltage range: give the minimum and maximum as a real double array of two elements';
  flag = 'Invalid set-up flag: give true or false';
  % handle, range, flag, the refusal
  cases = {uint64([]), [-1 1], true, empty_handles;
           uint32(16), [-1 1], true, narrow_handles;
           double(t), [-1 1], true, narrow_handles;
           zeros(1, 0, 'uint64'), 'ab', [], empty_handles;
           t, 1, true, range;
           t, [], true, range;
           t, single([-1 1]), true, range;
           t, int32([-1 1]), true, range;
           t, [-1 1] + 1i, true, range;
           t, sparse([-1 1]), true, range;
           t, {-1, 1}, true, range;
           t, 'ab', true, range;
           t, [-1 1], [], flag;
           t, [-1 1], logical([]), flag;
           t, [-1 1], sparse(true), flag;
           t, [-1 1], {true}, flag;
           t, [-1 1], struct('on', true), flag;
           t, [-1 1], NaN, flag;
           t, [-1 1], single(NaN), flag;
           t, [-1 1], 1 + 1i, flag;
           t, [-1 1], 'y', flag;
           t, [-1 1], @true, flag};
  for k = 1:rows(cases)
    [handle, bounds, set_up, text] = cases{k, :};
    expect_error(@() QatoDAQmx('create_input_channel', handle, 'Dev1/ai0', bounds, set_up), ...
                 'QatoDAQmx:param', text);
    if ~strcmp(text, flag)
      expect_error(@() QatoDAQmx('create_output_channel', handle, 'Dev1/ao0', bounds), 'QatoDAQmx:param', text);
    end
  end
  % The terminal configuration: one of the five names exactly, as a char
  % row; a bad handle is still refused first.
  terminal = ['Invalid terminal configuration: give ''default'', ''rse'', ''nrse'', ''differential'' or ' ...
              '''pseudodifferential'''];
  for bad = {'RSE', 'diff', 'rse ', '', 10083, -1, {'rse'}, double('rse'), true, [], ['rse'; 'rse']}
    expect_error(@() QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-1 1], false, bad{1}), 'QatoDAQmx:param', ...
                 terminal);
  end
  expect_error(@() QatoDAQmx('create_input_channel', uint64([]), 'Dev1/ai0', [-1 1], false, 'bad'), ...
               'QatoDAQmx:param', empty_handles);
  expect_calls();
end

function faults_at_each_call()
  set_up = {'DAQmxCreateAIVoltageChan', 'DAQmxSetAICoupling', 'DAQmxSetAIExcitVoltageOrCurrent', ...
            'DAQmxSetAIExcitSrc', 'DAQmxSetAIExcitVal'};
  new_task = @() QatoDAQmx('create_task', 'task');
  check_faults(new_task, @(t) QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], true), 0, set_up);
  check_faults(new_task, @(t) QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false), 0, set_up(1));
  check_faults(new_task, @(t) QatoDAQmx('create_output_channel', t, 'Dev1/ao0', [-10 10]), 0, ...
               {'DAQmxCreateAOVoltageChan'});
end
