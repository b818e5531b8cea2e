function check_shared_language(root)
  % Checks every .m file that users run (the package +qatodaqmx, examples/,
  % help/ and build_qatodaqmx.m under root) for constructs that MATLAB or
  % Octave 7 would not run alike; prints each and exits non-zero on any.
  here = fileparts(mfilename('fullpath'));
  addpath(here);
  files = {fullfile(root, 'build_qatodaqmx.m')};
  for folder = {'+qatodaqmx', 'examples', 'help'}
    files = [files, m_files(fullfile(root, folder{1}))]; %#ok<AGROW>
  end
  files = files(cellfun(@(f) exist(f, 'file') == 2, files));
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
