function run_tests(build_dir, pattern, binding, exclude)
  % Runs the test cases of the test_*.m files beside this one on the
  % simulated driver, prints a summary and exits non-zero on any failure,
  % and when no case was chosen. Each test_*.m file returns a cell array of
  % handles to its cases; lines a case prints that begin with "figures: "
  % are shown.
  %   pattern  ''            every case
  %            'counts'      the cases whose name (test_file/case) holds it
  %            '=test_x/c'   that one case, named exactly; '=test_x' that file's cases
  %   binding  'oct' (the default: the native binding) or 'mex' (see use_binding)
  %   exclude  a pattern of the same kinds, or a cell array of them: the
  %            cases it matches are left out
  % A case that runs past QATODAQMX_CASE_TIMEOUT seconds (60 unless set; 0:
  % no limit) is named as a failure and the run is ended there: a hang
  % fails within that time instead of the whole run's. QATODAQMX_TEST_FOLDER
  % names another folder of test_*.m files (the runner's own tests' cases).
  if nargin < 2
    pattern = '';
  end
  if nargin < 3
    binding = 'oct';
  end
  if nargin < 4
    exclude = {};
  end
  if ischar(exclude)
    exclude = {exclude};
  end
  here = fileparts(mfilename('fullpath'));
  addpath(here);
  use_binding(build_dir, binding);
  printf('binding: %s\n', which('QatoDAQmx'));
  warning('off', 'backtrace');
  heartbeat = start_watchdog(case_time_limit());
  folder = getenv('QATODAQMX_TEST_FOLDER');
  if isempty(folder)
    folder = here;
  end
  addpath(folder);
  files = dir(fullfile(folder, 'test_*.m'));
  passed = 0;
  failed = 0;
  slowest = {'', 0};
  for f = files'
    [~, suite] = fileparts(f.name);
    if ~suite_may_match(suite, pattern)
      continue;
    end
    cases = feval(suite);
    for k = 1:numel(cases)
      label = sprintf('%s/%s', suite, func2str(cases{k}));
      if ~matches(label, pattern) || any(cellfun(@(p) ~isempty(p) && matches(label, p), exclude))
        continue;
      end
      beat(heartbeat, label);
      simctl('reset');
      lastwarn('', '');
      started = tic();
      try
        out = evalc('cases{k}();');
        % A case may report figures of its own in lines of their own.
        printf('%s\n', regexp(out, '^figures: [^\n]*', 'match', 'lineanchors'){:});
        passed = passed + 1;
      catch err
        failed = failed + 1;
        printf('FAIL %s\n    %s\n', label, strrep(err.message, "\n", "\n    "));
      end
      fflush(stdout);  % what was printed survives the watchdog's end of Octave
      took = toc(started);
      if took > slowest{2}
        slowest = {label, took};
      end
    end
  end
  beat(heartbeat, '');
  if passed + failed == 0
    printf('FAIL no test case matches ''%s''%s\n', pattern, excluded_text(exclude));
    failed = 1;
  end
  slowest_text = '';
  if ~isempty(slowest{1})
    slowest_text = sprintf('; slowest case %s, %.1f s', slowest{:});
  end
  printf('octave tests: %d passed, %d failed (the %s binding%s)\n', passed, failed, binding, slowest_text);
  exit(failed > 0);
end

function yes = matches(label, pattern)
  if isempty(pattern)
    yes = true;
  elseif pattern(1) == '='
    name = pattern(2:end);
    yes = strcmp(label, name) || strncmp(label, [name '/'], numel(name) + 1);
  else
    yes = ~isempty(strfind(label, pattern));
  end
end

% Whether a file's cases may match, so that an exact name loads its file alone.
function yes = suite_may_match(suite, pattern)
  yes = isempty(pattern) || pattern(1) ~= '=' || strcmp(strtok(pattern(2:end), '/'), suite);
end

function text = excluded_text(exclude)
  text = '';
  if ~isempty(exclude)
    text = sprintf(' without ''%s''', strjoin(exclude, ''', '''));
  end
end

function limit = case_time_limit()
  limit = 60;
  given = getenv('QATODAQMX_CASE_TIMEOUT');
  if ~isempty(given)
    limit = str2double(given);
    if ~(limit >= 0)
      error('run_tests: QATODAQMX_CASE_TIMEOUT is %s: give the seconds a case may take, or 0', given);
    end
  end
end

% A watchdog process beside this Octave: each case writes its start time and
% name to the heartbeat file; one that runs past the limit is named, and
% Octave is ended. The watchdog ends with Octave. '' when there is no limit.
function heartbeat = start_watchdog(limit)
  heartbeat = '';
  if limit == 0
    return;
  end
  heartbeat = [tempname() '.case'];
  beat(heartbeat, '');
  script = sprintf(['while kill -0 %d 2>/dev/null; do ' ...
                    'if read started label < "%s" && [ -n "$label" ] && [ $(( $(date +%%s) - started )) -gt %d ]; then ' ...
                    'echo "FAIL $label: still running after %d s (QATODAQMX_CASE_TIMEOUT); the run ends here" >&2; ' ...
                    'kill -KILL %d; break; fi; sleep 1; done; rm -f "%s"'], ...
                   getpid(), heartbeat, round(limit), round(limit), getpid(), heartbeat);
  status = system(sprintf('sh -c ''%s'' > /dev/null &', script));
  if status ~= 0
    error('run_tests: the watchdog did not start');
  end
end

function beat(heartbeat, label)
  if isempty(heartbeat)
    return;
  end
  file = fopen(heartbeat, 'w');
  fprintf(file, '%d %s\n', floor(time()), label);
  fclose(file);
end
