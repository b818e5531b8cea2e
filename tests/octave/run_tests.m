function run_tests(build_dir, pattern, binding)
  % Runs every test case of the test_*.m files beside this one on the
  % simulated driver, prints a summary and exits non-zero on any failure.
  % Each test_*.m file returns a cell array of handles to its cases; lines a
  % case prints that begin with "figures: " are shown. binding is 'oct'
  % (the default: the native binding) or 'mex' (see use_binding).
  if nargin < 2
    pattern = '';
  end
  if nargin < 3
    binding = 'oct';
  end
  here = fileparts(mfilename('fullpath'));
  addpath(here);
  use_binding(build_dir, binding);
  printf('binding: %s\n', which('QatoDAQmx'));
  warning('off', 'backtrace');
  files = dir(fullfile(here, 'test_*.m'));
  passed = 0;
  failed = 0;
  for f = files'
    [~, suite] = fileparts(f.name);
    cases = feval(suite);
    for k = 1:numel(cases)
      label = sprintf('%s/%s', suite, func2str(cases{k}));
      if ~isempty(pattern) && isempty(strfind(label, pattern))
        continue;
      end
      simctl('reset');
      lastwarn('', '');
      try
        out = evalc('cases{k}();');
        % A case may report figures of its own in lines of their own.
        printf('%s\n', regexp(out, '^figures: [^\n]*', 'match', 'lineanchors'){:});
        passed = passed + 1;
      catch err
        failed = failed + 1;
        printf('FAIL %s\n    %s\n', label, strrep(err.message, "\n", "\n    "));
      end
    end
  end
  printf('octave tests: %d passed, %d failed (the %s binding)\n', passed, failed, binding);
  exit(failed > 0);
end
