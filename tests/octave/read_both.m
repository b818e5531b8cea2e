function read_both(varargin)
  % read, QatoDAQmx('read', varargin{:}), asked for both its outputs, which
  % the caller does not look at.
  [data, count] = QatoDAQmx('read', varargin{:});
end
