function check_shared_language(root)
  % Checks every .m file that users run under root (those at the top, such
  % as build_qatodaqmx.m, and those of +qatodaqmx, examples/ and help/; in
  % the Windows download the help files lie at the top) for constructs that
  % MATLAB or Octave 7 would not run alike; prints each and exits non-zero
  % on any, or when it finds no file at all.
  here = fileparts(mfilename('fullpath'));
  addpath(here);
  files = {};
  top = dir(fullfile(root, '*.m'));
  for k = 1:numel(top)
    files{end + 1} = fullfile(root, top(k).name); %#ok<AGROW>
  end
  for folder = {'+qatodaqmx', 'examples', 'help'}
    files = [files, m_files(fullfile(root, folder{1}))]; %#ok<AGROW>
  end
  found = 0;
  for k = 1:numel(files)
    text = fileread(files{k});
    problems = shared_language(strsplit(text, {"\r\n", "\n"}));
    for p = 1:numel(problems)
      fprintf('%s: %s\n', files{k}, problems{p});
    end
    found = found + numel(problems);
  end
  fprintf('shared-language check: %d files, %d problems\n', numel(files), found);
  exit(found > 0 || isempty(files));
end

function files = m_files(folder)
  % The .m files of folder and of its subfolders.
  files = {};
  entries = dir(folder);
  for k = 1:numel(entries)
    name = entries(k).name;
    if entries(k).isdir && ~any(strcmp(name, {'.', '..'}))
      files = [files, m_files(fullfile(folder, name))]; %#ok<AGROW>
    elseif ~entries(k).isdir && numel(name) > 2 && strcmp(name(end - 1:end), '.m')
      files{end + 1} = fullfile(folder, name); %#ok<AGROW>
    end
  end
end
