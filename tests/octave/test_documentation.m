function tests = test_documentation()
  tests = {@examples_run_as_written, @simctl_help_lists_every_command};
end

% Lines that cannot run here: those that name a Windows path, and those
% that call a function MATLAB has and Octave has not.
function reason = reason_to_skip(code)
  reason = '';
  if ~isempty(regexp(code, '\<[A-Za-z]:\\|\\\\[A-Za-z]', 'once'))
    reason = 'names a Windows path';
    return;
  end
  matlab_only = {'^\s*mex\s+-setup', '\<matlab\.\w+', '\<py\.\w+', '\<NET\.\w+', ...
                 '\<(loadlibrary|calllib|unloadlibrary|libisloaded|libfunctions|actxserver)\>'};
  for k = 1:numel(matlab_only)
    found = regexp(code, matlab_only{k}, 'match', 'once');
    if ~isempty(found)
      reason = sprintf('calls %s, which only MATLAB has', strtrim(found));
      return;
    end
  end
end

% Whether code builds the extension: build_qatodaqmx, or pkg install, which
% runs it. Each such build takes many seconds.
function yes = builds(code)
  yes = ~isempty(regexp(code, '\<build_qatodaqmx\s*\(|\<pkg(\s+install\>|\s*\(\s*''install'')', 'once'));
end

function root = source_root()
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
end

function lines = file_lines(file)
  lines = strsplit(fileread(file), "\n", "CollapseDelimiters", false);
  lines = regexprep(lines, '\r$', '');
end

% A block: where it comes from, the folder it runs in, its code lines and
% their line numbers in the file.
function block = new_block(file, folder, code, numbers)
  block = struct('file', file, 'folder', folder, 'code', {code}, 'numbers', numbers);
end

% The examples of a help file: the lines after each "Example" title of the
% help text that are indented deeper than it, up to the first that is not.
function blocks = help_examples(file)
  lines = file_lines(file);
  blocks = {};
  k = 1;
  while k <= numel(lines)
    header = regexp(lines{k}, '^%( +)Example\>', 'tokens', 'once');
    k = k + 1;
    if isempty(header)
      continue;
    end
    indent = numel(header{1}) + 2;
    prefix = ['%' repmat(' ', 1, indent)];
    % The title may go on over lines of its own indentation.
    title_prefix = ['%' header{1}];
    while k <= numel(lines) && ~isempty(regexp(lines{k}, ['^' title_prefix '\S'], 'once'))
      k = k + 1;
    end
    code = {};
    numbers = [];
    while k <= numel(lines) && strncmp(lines{k}, prefix, numel(prefix)) && ~isempty(strtrim(lines{k}(2:end)))
      code{end + 1} = lines{k}(numel(prefix) + 1:end);
      numbers(end + 1) = k;
      k = k + 1;
    end
    assert(~isempty(code), '%s:%d: an example without code lines', file, k - 1);
    blocks{end + 1} = new_block(file, '', code, numbers);
  end
end

% The MATLAB and Octave code blocks of a page (the README, a page of docs/),
% run in the folder of the sources as the README's readers run them.
function blocks = readme_examples(file, root)
  lines = file_lines(file);
  blocks = {};
  k = 1;
  while k <= numel(lines)
    opening = ~isempty(regexp(lines{k}, '^```(matlab|octave)\s*$', 'once'));
    k = k + 1;
    if ~opening
      continue;
    end
    code = {};
    numbers = [];
    while k <= numel(lines) && isempty(regexp(lines{k}, '^```', 'once'))
      code{end + 1} = lines{k};
      numbers(end + 1) = k;
      k = k + 1;
    end
    k = k + 1;
    blocks{end + 1} = new_block(file, root, code, numbers);
  end
end

function yes = is_code(line)
  yes = ~isempty(regexp(line, '^\s*[^%\s]', 'once'));
end

function yes = parses(text)
  % Parsed inside a branch that never runs, so nothing is executed.
  yes = true;
  try
    eval(['if false' "\n" text "\n" 'end']);
  catch
    yes = false;
  end
end

% The block's statements: runs of lines that parse as a whole, so that a
% try ... end or a continued line is one statement.
function statements = statements_of(block)
  statements = {};
  first = 1;
  for k = 1:numel(block.code)
    text = strjoin(block.code(first:k), "\n");
    if k == numel(block.code) || parses(text)
      statements{end + 1} = struct('text', text, 'lines', {block.code(first:k)}, 'first', block.numbers(first));
      first = k + 1;
    end
  end
end

% Runs the statements one after the other in one workspace of their own,
% which ends (and runs the examples' onCleanup objects) when this returns.
% A statement followed by a comment "% prints: TEXT" must print TEXT.
% Returns the index of the statement that failed, 0 for none, and why.
function varargout = run_statements(varargin)
  varargout = {0, ''};
  for statement_index__ = 1:numel(varargin{1})
    try
      statement_output__ = evalc(varargin{1}{statement_index__});
    catch statement_error__
      varargout = {statement_index__, statement_error__.message};
      return;
    end
    statement_expected__ = varargin{2}{statement_index__};
    if ~isempty(statement_expected__) && ~strcmp(strtrim(statement_output__), statement_expected__)
      varargout = {statement_index__, sprintf('printed "%s", the example says "%s"', ...
                                              strtrim(statement_output__), statement_expected__)};
      return;
    end
  end
end

function examples_run_as_written()
  % Every code line of the examples of help QatoDAQmx and help simctl, and of
  % the MATLAB and Octave blocks of the README and of every page of docs/,
  % runs in Octave on the simulated rig, in the order written; a block stops
  % at its first failing statement.
  % A comment "% prints: TEXT" after a statement gives what it prints, so that
  % a call that runs but reads the wrong count shows too.
  % The blocks that build the extension (build_qatodaqmx, pkg install) take
  % seconds each, so they run once, in a run of their own: with
  % QATODAQMX_DOCUMENTATION_BUILDS=1 (ctest's documentation_builds) only
  % those run; without it every other block runs, and those are listed as
  % skipped.
  builds_only = strcmp(getenv('QATODAQMX_DOCUMENTATION_BUILDS'), '1');
  root = source_root();
  blocks = [help_examples(fullfile(root, 'help', 'QatoDAQmx.m')), help_examples(fullfile(root, 'help', 'simctl.m')), ...
            readme_examples(fullfile(root, 'README.md'), root)];
  pages = dir(fullfile(root, 'docs', '*.md'));
  for k = 1:numel(pages)
    blocks = [blocks, readme_examples(fullfile(root, 'docs', pages(k).name), root)];
  end
  run = 0;
  lines_skipped = 0;
  skipped = {};
  failures = {};
  if builds_only
    % The package lines install into a throwaway prefix, not the user's
    % packages.
    packages = tempname();
    mkdir(packages);
    saved_prefix = cell(1, 2);
    [saved_prefix{:}] = pkg('prefix');
    saved_lists = {pkg('local_list'), pkg('global_list')};
    pkg('prefix', packages, packages);
    pkg('local_list', fullfile(packages, 'local_list'));
    pkg('global_list', fullfile(packages, 'global_list'));
    restore = onCleanup(@() restore_packages(packages, saved_prefix, saved_lists));
  end
  for b = 1:numel(blocks)
    block = blocks{b};
    statements = statements_of(block);
    block_builds = any(cellfun(@(statement) builds(statement.text) && isempty(reason_to_skip(statement.text)), ...
                               statements));
    if builds_only ~= block_builds
      if block_builds
        lines_skipped = lines_skipped + sum(cellfun(@is_code, block.code));
        skipped{end + 1} = sprintf('%s:%d (builds the extension: ctest''s documentation_builds runs it): %s', ...
                                   relative(block.file, root), block.numbers(1), strtrim(block.code{1}));
      end
      continue;
    end
    texts = {};
    expected = {};
    where = [];
    last_runs = false;   % whether the last statement with code runs
    for s = 1:numel(statements)
      statement = statements{s};
      if ~any(cellfun(@is_code, statement.lines))
        % A comment: what the statement before it prints, or nothing to run.
        printed = regexp(statement.text, '^\s*% prints: (.*)$', 'tokens', 'once');
        if ~isempty(printed) && last_runs
          expected{end} = strtrim(printed{1});
        end
        continue;
      end
      reason = reason_to_skip(strjoin(statement.lines, "\n"));
      last_runs = isempty(reason);
      if ~isempty(reason)
        lines_skipped = lines_skipped + sum(cellfun(@is_code, statement.lines));
        skipped{end + 1} = sprintf('%s:%d (%s): %s', relative(block.file, root), statement.first, reason, ...
                                   strtrim(statement.lines{1}));
      else
        texts{end + 1} = statement.text;
        expected{end + 1} = '';
        where(end + 1) = s;
      end
    end
    if any(cellfun(@(text) ~isempty(regexp(text, '\<pkg\s+install\>', 'once')), texts))
      make_package(root);
    end
    [failed, message] = run_block(block.folder, texts, expected);
    reached = numel(texts);
    if failed > 0
      reached = failed;
      statement = statements{where(failed)};
      failures{end + 1} = sprintf('%s:%d: %s\n        %s', relative(block.file, root), statement.first, ...
                                  strtrim(statement.lines{1}), strrep(message, "\n", "\n        "));
    end
    for s = where(1:reached)
      run = run + sum(cellfun(@is_code, statements{s}.lines));
    end
  end
  summary = sprintf('documentation examples: %d lines run, %d skipped, %d failed', run, lines_skipped, ...
                    numel(failures));
  fprintf('figures: %s\n', summary);
  for k = 1:numel(skipped)
    fprintf('figures:   skipped %s\n', skipped{k});
  end
  assert(isempty(failures), '%s; failing lines:\n    %s', summary, strjoin(failures, "\n    "));
end

function [failed, message] = run_block(folder, texts, expected)
  % Each block starts on the built-in rig and leaves the path, the folder
  % and the rig as it found them.
  saved_path = path();
  saved_folder = pwd();
  simctl('reset');
  if ~isempty(folder)
    cd(folder);
  end
  try
    [failed, message] = run_statements(texts, expected);
  catch err
    failed = 1;
    message = err.message;
  end
  cd(saved_folder);
  path(saved_path);
  simctl('reset');
end

function make_package(root)
  % The README makes the package with this command in the block before.
  [status, output] = system(sprintf('bash "%s"', fullfile(root, 'scripts', 'package.sh')));
  assert(status == 0, 'scripts/package.sh failed:\n%s', output);
end

function restore_packages(packages, saved_prefix, saved_lists)
  pkg('prefix', saved_prefix{:});
  pkg('local_list', saved_lists{1});
  pkg('global_list', saved_lists{2});
  confirm_recursive_rmdir(false, 'local');
  rmdir(packages, 's');
end

function name = relative(file, root)
  name = file(numel(root) + 2:end);
end

function simctl_help_lists_every_command()
  % The rows of simctl's command table, so that a command added there
  % without its help fails here.
  source = fileread(fullfile(source_root(), 'sim', 'control', 'simctl.cpp'));
  names = regexp(source, '\{"([a-z_]+)", *[a-z_]+, *\d+\}', 'tokens');
  assert(numel(names) > 10, 'no command rows found in simctl.cpp');
  text = evalc('help simctl');
  missing = {};
  for k = 1:numel(names)
    if isempty(strfind(text, ['simctl(''' names{k}{1} '''']))
      missing{end + 1} = names{k}{1};
    end
  end
  assert(isempty(missing), 'help simctl lacks %s', strjoin(missing, ', '));
  assert(~isempty(strfind(text, 'QATODAQMX_SIM_RIG')), 'help simctl does not say where reset returns to');
end
