function use_objects()
  % Puts the package folder (the project's root) on the path and empties the
  % registry, as in a new session (the rig's reset between cases drops every
  % task).
  here = fileparts(mfilename('fullpath'));
  addpath(fullfile(here, '..', '..'));
  qatodaqmx.Task.registry('take');
end
