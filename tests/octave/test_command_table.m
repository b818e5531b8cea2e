function tests = test_command_table()
  % What every row of the extension's command table needs besides its
  % handler and its tests, checked from the table itself (table_commands):
  % a method of the object interface (+qatodaqmx), unless the command is
  % raw-only below, and a line of the command reference (docs/commands.md).
  % Its help entry is checked in test_help, its fault sweep path in
  % test_fault_sweep, its row of the bad-argument matrix in
  % test_bad_arguments.
  tests = {@every_command_has_an_object_method_or_is_raw_only, @every_command_is_in_the_command_reference};
end

function names = raw_only_commands()
  % The commands the object interface leaves to QatoDAQmx itself. The one
  % list of them: a command here needs no method, and one with a method
  % must not be here.
  names = {'self_test_device', ...           % a check of a device, no task of its own
           'reserve_network_device', ...     % network devices are reserved once,
           'unreserve_network_device'};      % outside any measurement
end

function called = commands_called_by_objects()
  % Every 'command' text in the code (comments left out) of the object
  % interface's files, its inner packages' files too.
  here = fileparts(mfilename('fullpath'));
  called = unique(quoted_words(fullfile(here, '..', '..', '+qatodaqmx')));
end

function words = quoted_words(folder)
  words = {};
  for f = dir(folder)'
    path = fullfile(folder, f.name);
    if f.isdir && ~any(strcmp(f.name, {'.', '..'}))
      words = [words, quoted_words(path)];
    elseif ~f.isdir && numel(f.name) > 2 && strcmp(f.name(end - 1:end), '.m')
      code = regexprep(fileread(path), '%[^\n]*', '');
      found = regexp(code, '''([a-z_]+)''', 'tokens');
      words = [words, cellfun(@(token) token{1}, found, 'UniformOutput', false)];
    end
  end
end

function every_command_has_an_object_method_or_is_raw_only()
  commands = {table_commands().name};
  raw = raw_only_commands();
  called = commands_called_by_objects();
  missing = setdiff(commands, [called, raw]);
  assert(isempty(missing), ['commands of the table with no method in +qatodaqmx; add one, or list the ' ...
                            'command in raw_only_commands: %s'], strjoin(missing, ', '));
  unknown = setdiff(raw, commands);
  assert(isempty(unknown), 'raw-only commands the table does not have: %s', strjoin(unknown, ', '));
  both = intersect(raw, called);
  assert(isempty(both), 'raw-only commands that +qatodaqmx calls; take them off the list: %s', strjoin(both, ', '));
end

function every_command_is_in_the_command_reference()
  here = fileparts(mfilename('fullpath'));
  reference = fileread(fullfile(here, '..', '..', 'docs', 'commands.md'));
  commands = {table_commands().name};
  listed = cellfun(@(name) ~isempty(strfind(reference, ['QatoDAQmx(''' name ''''])), commands);
  assert(all(listed), 'commands of the table that docs/commands.md does not show as a call: %s', ...
         strjoin(commands(~listed), ', '));
end
