function t = object_task(kind, channels, samples, varargin)
  % A task of the object interface, the suites' one maker of them: channels
  % of one kind, timed for samples per channel (0: untimed). kind:
  %   'voltage_in', 'voltage_out'  voltage channels of -10 to 10 V
  %   'lines_in', 'lines_out'      digital lines, a channel each
  %   'ports_in', 'ports_out'      digital ports, grouped by port
  %   'frequency'                  a frequency counter of 10 Hz to 100 kHz,
  %                                timed by its signal
  % Options, as name and value pairs: 'Name', the task's name ('' for one
  % the driver makes up); 'Rate', the sample clock's rate (1000); the others
  % go on to configureTiming, such as 'Continuous', true.
  name = '';
  rate = 1000;
  timing = {};
  for k = 1:2:numel(varargin)
    switch varargin{k}
      case 'Name'
        name = varargin{k + 1};
      case 'Rate'
        rate = varargin{k + 1};
      otherwise
        timing(end + 1:end + 2) = varargin(k:k + 1);
    end
  end
  t = qatodaqmx.Task(name);
  switch kind
    case 'voltage_in'
      t.addVoltageInput(channels, [-10 10]);
    case 'voltage_out'
      t.addVoltageOutput(channels, [-10 10]);
    case 'lines_in'
      t.addDigitalInput(channels);
    case 'lines_out'
      t.addDigitalOutput(channels);
    case 'ports_in'
      t.addDigitalInput(channels, 'Grouping', 'port');
    case 'ports_out'
      t.addDigitalOutput(channels, 'Grouping', 'port');
    case 'frequency'
      t.addCounterInput(channels, 'frequency', [10 1e5]);
      t.configureImplicitTiming('Samples', samples);
      return;
    otherwise
      error('object_task: no kind %s', kind);
  end
  if samples > 0
    t.configureTiming(rate, 'Samples', samples, timing{:});
  end
end
