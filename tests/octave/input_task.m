function t = input_task(name, channels, varargin)
  % An analog input task: input_task(name, channels[, samples[, option,
  % value ...]]), as voltage_task makes it.
  t = voltage_task('input', name, channels, varargin{:});
end
