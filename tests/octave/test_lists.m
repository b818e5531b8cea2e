function tests = test_lists()
  % The lists the documentation keeps, each held to its source: the
  % README's command list to the command table (table_commands); the
  % package overview (+qatodaqmx/Contents.m), the class help of Task.m and
  % docs/objects.md to the class's methods and properties and the package's
  % files; docs/layout.md to the source tree as it stands when the test
  % runs; the argument limit docs/adding-a-command.md gives to the one in
  % src/gateway/gateway.h. Each check names what a list lacks and what it
  % names that its source lacks, and fails when either side has no entry.
  tests = {@readme_lists_every_command, @contents_names_every_method_and_function, ...
           @class_help_names_every_method_and_property, @objects_page_names_every_method_and_function, ...
           @layout_names_every_file, @adding_a_command_gives_the_argument_limit};
end

% ---- Sources -----------------------------------------------------------------------

function root = source_root()
  here = fileparts(mfilename('fullpath'));
  root = fileparts(fileparts(here));
end

function text = source_text(relative)
  text = fileread(fullfile(source_root(), relative));
end

function names = user_methods()
  % The methods a user calls on a task: the class's public methods that are
  % not hidden, less the constructor (qatodaqmx.Task, a package function
  % here), delete and disp, which Octave calls itself.
  use_objects();
  names = {};
  listed = meta.class.fromName('qatodaqmx.Task').MethodList;
  for k = 1:numel(listed)
    m = listed{k};
    if strcmp(m.Access, 'public') && ~m.Hidden && ~any(strcmp(m.Name, {'Task', 'delete', 'disp'}))
      names{end + 1} = m.Name;
    end
  end
end

function names = user_properties()
  use_objects();
  names = {};
  listed = meta.class.fromName('qatodaqmx.Task').PropertyList;
  for k = 1:numel(listed)
    p = listed{k};
    if strcmp(p.GetAccess, 'public') && ~p.Hidden
      names{end + 1} = p.Name;
    end
  end
end

function names = package_functions()
  % The files of +qatodaqmx a user calls, qatodaqmx.Task among them; inner
  % packages such as +internal serve the package.
  names = {};
  for f = dir(fullfile(source_root(), '+qatodaqmx', '*.m'))'
    [~, name] = fileparts(f.name);
    if ~strcmp(name, 'Contents')
      names{end + 1} = name;
    end
  end
end

function compare_lists(list, source, listed, what)
  % Fails naming the entries of source that listed lacks and the entries of
  % listed that source lacks; also when either has none.
  source = unique(source)(:)';
  listed = unique(listed)(:)';
  assert(~isempty(source), '%s: the source of the list has no %s', list, what);
  assert(~isempty(listed), '%s: no %s found in the list', list, what);
  missing = setdiff(source, listed);
  extra = setdiff(listed, source);
  faults = {};
  if ~isempty(missing)
    faults{end + 1} = sprintf('%s lacks the %s %s', list, what, strjoin(missing, ', '));
  end
  if ~isempty(extra)
    faults{end + 1} = sprintf('%s names %s its source lacks: %s', list, what, strjoin(extra, ', '));
  end
  assert(isempty(faults), '%s', strjoin(faults, '; '));
end

function words = tokens_of(text, pattern)
  found = regexp(text, pattern, 'tokens');
  words = cellfun(@(token) token{1}, found, 'UniformOutput', false);
end

function section = markdown_section(text, file, heading)
  % The text under a heading of a page, up to the next heading of its level.
  section = regexp(text, ['\n' regexptranslate('escape', heading) '\n(.*?)(\n## |$)'], 'tokens', 'once');
  assert(~isempty(section), '%s has no heading "%s"', file, heading);
  section = section{1};
end

function text = comment_text(lines)
  % The lines of a comment block without their leading '%'.
  text = strjoin(regexprep(lines, '^\s*%\s?', ''), "\n");
end

% ---- The commands -----------------------------------------------------------------

function readme_lists_every_command()
  section = markdown_section(source_text('README.md'), 'README.md', '## The commands');
  % The list: its bullets, each naming commands as `name`.
  start = regexp(section, '^- ', 'once', 'lineanchors');
  assert(~isempty(start), 'README.md: "The commands" has no list');
  listed = tokens_of(section(start:end), '`([a-z0-9_]+)`');
  compare_lists('the README''s command list ("The commands")', {table_commands().name}, listed, 'commands');
end

% ---- The object interface ----------------------------------------------------------

function contents_names_every_method_and_function()
  text = comment_text(strsplit(source_text(fullfile('+qatodaqmx', 'Contents.m')), "\n"));
  % The Tasks entry's lists: "its methods: a, b, ...; properties A, B."
  lists = regexp(text, 'its methods:(.*?);\s*properties(.*?)\.', 'tokens', 'once');
  assert(~isempty(lists), ['+qatodaqmx/Contents.m has no lists "its methods: ...; properties ..." in the ' ...
                           'entry of qatodaqmx.Task']);
  compare_lists('+qatodaqmx/Contents.m', user_methods(), regexp(lists{1}, '\w+', 'match'), 'methods');
  compare_lists('+qatodaqmx/Contents.m', user_properties(), regexp(lists{2}, '\w+', 'match'), 'properties');
  % Each function of the package as a call, qatodaqmx.name(...).
  compare_lists('+qatodaqmx/Contents.m', package_functions(), tokens_of(text, 'qatodaqmx\.(\w+)\('), ...
                'package functions');
end

function class_help_names_every_method_and_property()
  % The class help: the comment block after the classdef line.
  lines = strsplit(source_text(fullfile('+qatodaqmx', 'Task.m')), "\n");
  first = find(strncmp(strtrim(lines), 'classdef', 8), 1);
  assert(~isempty(first), '+qatodaqmx/Task.m has no classdef line');
  last = first;
  while last < numel(lines) && ~isempty(regexp(lines{last + 1}, '^\s*%', 'once'))
    last = last + 1;
  end
  text = comment_text(lines(first + 1:last));
  list = 'the class help of qatodaqmx.Task (+qatodaqmx/Task.m)';
  % Each method in a usage line, t.name(...), as a user calls it.
  compare_lists(list, user_methods(), tokens_of(text, '\<t\.(\w+)\('), 'methods');
  % Each property on a line of its own under "Properties".
  section = regexp(text, '\n *Properties[^\n]*\n(.*?)\n *\n', 'tokens', 'once');
  assert(~isempty(section), '%s has no part "Properties"', list);
  compare_lists(list, user_properties(), tokens_of(section{1}, '(?m)^ +(\w+) '), 'properties');
end

function objects_page_names_every_method_and_function()
  % The page's first table, of each method and the commands it makes (the
  % table "Defaults and shapes" is held to the methods in test_objects_methods).
  text = source_text(fullfile('docs', 'objects.md'));
  intro = regexp(text, '^(.*?)\n## ', 'tokens', 'once');
  assert(~isempty(intro), 'docs/objects.md has no section');
  rows = regexp(intro{1}, '^\| `[^\n]*', 'match', 'lineanchors');
  assert(~isempty(rows), 'docs/objects.md has no table of methods before its first section');
  rows = strjoin(rows, "\n");
  list = 'docs/objects.md (the table of methods and commands)';
  compare_lists(list, [user_methods(), user_properties()], tokens_of(rows, '\<t\.(\w+)'), ...
                'methods and properties');
  compare_lists(list, package_functions(), tokens_of(rows, '\<qatodaqmx\.(\w+)\('), 'package functions');
end

% ---- The tree ---------------------------------------------------------------------

function files = files_under(relative)
  % Every file under a folder of the sources, by its path from the root;
  % names that begin with a dot are left out.
  files = {};
  for f = dir(fullfile(source_root(), relative))'
    if f.name(1) == '.'
      continue;
    end
    path = [relative '/' f.name];
    if f.isdir
      files = [files, files_under(path)];
    else
      files{end + 1} = path;
    end
  end
end

function items = layout_items(text)
  % docs/layout.md's list items, each with its code spans and the folders
  % they stand in: a span that names a folder, from the root, from a folder
  % of the item that holds it (a nested item) or from a folder named
  % before it in the item, makes the item's spans paths in that folder.
  lines = strsplit(text, "\n");
  items = struct('indent', {}, 'spans', {}, 'folders', {});
  for k = 1:numel(lines)
    bullet = regexp(lines{k}, '^ *- ', 'match', 'once');
    if ~isempty(bullet)
      items(end + 1).indent = numel(bullet) - 2;
      items(end).spans = {};
      items(end).text = lines{k};
    elseif ~isempty(items) && ~isempty(strtrim(lines{k}))
      items(end).text = [items(end).text ' ' strtrim(lines{k})];
    end
  end
  root = source_root();
  for k = 1:numel(items)
    items(k).spans = regexprep(tokens_of(items(k).text, '`([^`\s]+)`'), '/$', '');
    outer = {''};
    for j = k - 1:-1:1
      if items(j).indent < items(k).indent
        outer = [outer, items(j).folders];
        break;
      end
    end
    folders = outer;
    for s = items(k).spans
      for o = folders
        path = strjoin([o(~isempty(o{1})), s], '/');
        if isfolder(fullfile(root, path))
          folders{end + 1} = path;
        end
      end
    end
    items(k).folders = unique(folders)(:)';
  end
end

function layout_names_every_file()
  % Every file of the extension, the simulation, the TDMS library (where
  % there is one), the scripts and the CMake modules, and every folder and
  % file at the top of tests/, named by its path, or by its path from a
  % folder its list item names (`gateway.cpp` in the item of `src/gateway`).
  root = source_root();
  wanted = {};
  for folder = {'src', 'sim', 'tdms', 'scripts', 'cmake'}
    if strcmp(folder{1}, 'tdms') && ~isfolder(fullfile(root, folder{1}))
      continue;
    end
    found = files_under(folder{1});
    assert(~isempty(found), 'no file found under %s/ in %s', folder{1}, root);
    wanted = [wanted, found];
  end
  tops = {};
  for f = dir(fullfile(root, 'tests'))'
    if f.name(1) ~= '.'
      tops{end + 1} = ['tests/' f.name];
    end
  end
  assert(~isempty(tops), 'no folder or file found at the top of tests/ in %s', root);
  wanted = [wanted, tops];
  named = {};
  for item = layout_items(source_text(fullfile('docs', 'layout.md')))
    for folder = item.folders
      prefix = '';
      if ~isempty(folder{1})
        prefix = [folder{1} '/'];
      end
      named = [named, strcat(prefix, item.spans)];
    end
  end
  missing = setdiff(wanted, named)(:)';
  assert(isempty(missing), 'docs/layout.md does not name: %s', strjoin(missing, ', '));
end

% ---- Figures ----------------------------------------------------------------------

function adding_a_command_gives_the_argument_limit()
  limit = regexp(source_text(fullfile('src', 'gateway', 'gateway.h')), 'enum \{ MAX_ARGUMENTS = ([0-9]+) \};', ...
                 'tokens', 'once');
  assert(~isempty(limit), 'src/gateway/gateway.h has no line "enum { MAX_ARGUMENTS = n };"');
  given = tokens_of(source_text(fullfile('docs', 'adding-a-command.md')), '`MAX_ARGUMENTS` \(([0-9]+)');
  assert(~isempty(given), 'docs/adding-a-command.md gives no figure for `MAX_ARGUMENTS` (n)');
  wrong = given(~strcmp(given, limit{1}));
  assert(isempty(wrong), 'docs/adding-a-command.md gives MAX_ARGUMENTS as %s; src/gateway/gateway.h has %s', ...
         strjoin(wrong, ', '), limit{1});
end
