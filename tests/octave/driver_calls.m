function names = driver_calls()
  % The names of the driver functions called since the last reset, in order.
  entries = simctl('log');
  names = cell(1, numel(entries));
  for k = 1:numel(entries)
    names{k} = strtok(entries{k}, '(');
  end
end
