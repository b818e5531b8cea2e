function binding = binding_under_test()
  % 'oct' or 'mex': the binding a call of QatoDAQmx reaches.
  [~, ~, suffix] = fileparts(which('QatoDAQmx'));
  binding = suffix(2:end);
end
