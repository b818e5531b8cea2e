function t = output_task(name, channels, varargin)
  % An analog output task: output_task(name, channels[, samples[, option,
  % value ...]]), as voltage_task makes it.
  t = voltage_task('output', name, channels, varargin{:});
end
