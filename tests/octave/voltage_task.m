function t = voltage_task(direction, name, channels, samples, varargin)
  % A task of voltage channels, the test suites' one maker of them (see
  % input_task and output_task): direction 'input' or 'output', the task's
  % name ('' for one the driver makes up) and channels, each of -10 to 10 V.
  % With samples given (not []), the task is timed by its sample clock for
  % that many samples per channel. Options, as name and value pairs:
  %   'rate'        the sample clock's rate (1000)
  %   'continuous'  true for a continuous task (false: finite)
  %   'start'       true to start the task once made
  %   'paced'       the simulation's real-time pacing, set before the task
  %                 is made (left as it is unless given)
  options = struct('rate', 1000, 'continuous', false, 'start', false, 'paced', []);
  for k = 1:2:numel(varargin)
    assert(isfield(options, varargin{k}), 'voltage_task: no option %s', varargin{k});
    options.(varargin{k}) = varargin{k + 1};
  end
  if ~isempty(options.paced)
    simctl('realtime', options.paced);
  end
  t = QatoDAQmx('create_task', name);
  if strcmp(direction, 'input')
    QatoDAQmx('create_input_channel', t, channels, [-10 10], false);
  else
    QatoDAQmx('create_output_channel', t, channels, [-10 10]);
  end
  if nargin > 3 && ~isempty(samples)
    QatoDAQmx('configure_timing', t, options.rate, options.continuous, uint64(samples));
  end
  if options.start
    QatoDAQmx('start_task', t);
  end
end
