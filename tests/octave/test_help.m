function tests = test_help()
  tests = {@help_lists_every_command, @help_names_every_identifier, @call_reaches_extension};
end

function text = help_text()
  text = evalc('help QatoDAQmx');
end

function help_lists_every_command()
  text = help_text();
  assert(~isempty(strfind(text, 'Drive NI-DAQmx data-acquisition devices')));
  % Each command of the extension's table appears as a call: QatoDAQmx('name' ...
  for name = {table_commands().name}
    assert(~isempty(strfind(text, ['QatoDAQmx(''' name{1} ''''])), 'help QatoDAQmx lacks %s', name{1});
  end
end

function help_names_every_identifier()
  text = help_text();
  for id = {'QatoDAQmx:param', 'QatoDAQmx:DAQerror', 'QatoDAQmx:DAQwarning', 'QatoDAQmx:modules'}
    assert(~isempty(strfind(text, id{1})), 'help QatoDAQmx lacks %s', id{1});
  end
end

function call_reaches_extension()
  % The help file lies beside the binding, and the binding runs.
  extension = which('QatoDAQmx');
  [folder, ~, suffix] = fileparts(extension);
  assert(any(strcmp(suffix, {'.oct', ['.' mexext()]})), 'QatoDAQmx is %s', extension);
  assert(exist(fullfile(folder, 'QatoDAQmx.m'), 'file') == 2);
  assert(QatoDAQmx('get_device_names'), ['Dev1, SimChassis1, SimChassis1Mod1, SimChassis1Mod2, ' ...
                                         'SimChassis1Mod3, SimChassis1Mod4, SimChassis2, SimChassis2Mod1, ' ...
                                         'SimChassis2Mod2, SimChassis2Mod3, SimChassis2Mod4, SimChassis2Mod5, ' ...
                                         'SimChassis2Mod6, SimNet1']);
  expect_error(@() QatoDAQmx('no_such_command'), 'QatoDAQmx:param', 'Unknown option parameter: no_such_command');
end
