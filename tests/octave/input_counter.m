function t = input_counter(name, counter, varargin)
  % A task of one counter input channel: the arguments of
  % create_counter_input_channel after the counter, such as 'frequency', [10 1e4].
  t = counter_task(name, 'create_counter_input_channel', counter, varargin{:});
end
