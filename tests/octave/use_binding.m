function use_binding(build_dir, binding)
  % Puts the build folder on the path so that QatoDAQmx is the binding
  % named: 'oct', the native binding, which Octave calls where it stands
  % beside the .mex, as it does in the build folder; or 'mex', which runs
  % from the build folder's mex-only folder (the .mex and its help file
  % alone), ahead of the build folder; it becomes the current folder too,
  % which Octave searches first, as a build folder run from would hold the
  % .oct. Fails unless Octave then finds the binding named.
  addpath(build_dir);
  if strcmp(binding, 'mex')
    addpath(fullfile(build_dir, 'mex-only'));
    cd(fullfile(build_dir, 'mex-only'));
  end
  [~, ~, suffix] = fileparts(which('QatoDAQmx'));
  if ~strcmp(suffix, ['.' binding])
    error('test:binding', 'QatoDAQmx is %s, not the %s binding', which('QatoDAQmx'), binding);
  end
end
