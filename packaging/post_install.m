function post_install(desc)
  % Octave shows the help of a MEX function from the .m file beside it, so
  % the help files go into the folder of the MEX files too. The MEX file
  % wins over the .m file there, and that folder comes first on the path.
  arch = [__octave_config_info__('canonical_host_type'), '-', __octave_config_info__('api_version')];
  archdir = fullfile(desc.archprefix, arch);
  for name = {'QatoDAQmx', 'simctl'}
    if ~exist(fullfile(archdir, [name{1} '.mex']), 'file')
      continue;   % simctl exists only with the simulated driver
    end
    [ok, message] = copyfile(fullfile(desc.dir, [name{1} '.m']), fullfile(archdir, [name{1} '.m']));
    if ~ok
      error('qatodaqmx: could not put the help file beside %s: %s', name{1}, message);
    end
  end
end
