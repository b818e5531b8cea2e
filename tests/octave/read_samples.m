function x = read_samples(varargin)
  % A read's samples alone, the call QatoDAQmx(varargin{:}) of any read
  % command, so that expect_error can run any read.
  [x, ~] = QatoDAQmx(varargin{:});
end
