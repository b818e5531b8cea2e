function t = counter_task(name, command, counter, varargin)
  % A task of one counter channel, made by command (such as
  % 'create_pulse_output_channel') with the arguments after the counter.
  t = QatoDAQmx('create_task', name);
  QatoDAQmx(command, t, counter, varargin{:});
end
