function use_objects(paced)
  % Puts the package folder (the project's root) on the path and empties the
  % registry, as in a new session (the rig's reset between cases drops every
  % task). With paced given, the simulation's real-time pacing is set so.
  here = fileparts(mfilename('fullpath'));
  addpath(fullfile(here, '..', '..'));
  qatodaqmx.Task.registry('take');
  if nargin > 0
    simctl('realtime', paced);
  end
end
