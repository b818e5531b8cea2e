function expect_calls(varargin)
  % Requires exactly these driver calls since the last reset, in this order.
  names = driver_calls();
  if ~isequal(names(:), varargin(:))
    error('test:calls', 'driver calls were {%s}, expected {%s}', strjoin(names, ', '), strjoin(varargin, ', '));
  end
end
