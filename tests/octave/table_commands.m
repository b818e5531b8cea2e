function commands = table_commands()
  % The extension's command table, row by row, as the test tool built beside
  % simctl prints it (tests/tools/command_names.cpp): a struct array with
  % fields name, outputs, arguments and optional, in table order. The tests
  % that need a list of the commands take it from here, so that a row added
  % to the table is checked without a change to them.
  tool = fullfile(fileparts(which('simctl')), 'command_names');
  [status, out] = system(['"' tool '"']);
  assert(status == 0, 'the command list could not be read from %s: %s', tool, out);
  rows = textscan(out, '%s %d %d %d');
  commands = struct('name', rows{1}', 'outputs', num2cell(double(rows{2}')), ...
                    'arguments', num2cell(double(rows{3}')), 'optional', num2cell(double(rows{4}')));
  assert(numel(commands) > 0, 'the extension listed no command');
end
