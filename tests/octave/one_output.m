function out = one_output(varargin)
  % QatoDAQmx called for its one output, so that expect_error can run a
  % command that must be asked for an output.
  out = QatoDAQmx(varargin{:});
end
