function err = daq_error(call, status)
  % Runs call and requires it to end with the driver's error of this status.
  err = expect_error(call, 'QatoDAQmx:DAQerror');
  prefix = sprintf('QatoDAQmx: DAQmx: %d: ', status);
  assert(strncmp(err.message, prefix, numel(prefix)), 'message "%s"', err.message);
end
