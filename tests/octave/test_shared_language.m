function tests = test_shared_language()
  % The checker that keeps the .m files users run in the language MATLAB
  % and Octave 7 share: what it finds and what it leaves alone.
  tests = {@finds_what_only_octave_runs, @leaves_shared_code_alone};
end

function use_checker()
  here = fileparts(mfilename('fullpath'));
  addpath(fullfile(here, '..', 'language'));
end

function finds_what_only_octave_runs()
  use_checker();
  cases = {'printf(''%d\n'', 3);', 'Octave knows';
           'x = "text";', 'double-quoted';
           'y = 1; # note', '# comment';
           'if a != b', '! operator';
           'if !done', '! operator';
           'k++;', 'increment';
           'total += x;', 'assignment operator';
           '  endif', 'Octave knows';
           'end_try_catch', 'Octave knows';
           'unwind_protect', 'Octave knows';
           'z = x'' + "a";', 'double-quoted';
           's = ''it''''s''; t = "no";', 'double-quoted'};
  for k = 1:size(cases, 1)
    problems = shared_language(cases(k, 1));
    assert(numel(problems) == 1, '%s: %d problems', cases{k, 1}, numel(problems));
    assert(~isempty(strfind(problems{1}, cases{k, 2})), '%s: %s', cases{k, 1}, problems{1});
  end
end

function leaves_shared_code_alone()
  use_checker();
  lines = {'fprintf(''%d # items! "quoted" ++\n'', n);', 's = sprintf(''%s'', name);', 'y = x'';', ...
           'z = [a'' b''];', 'w = x.'' * y'';', 'q = {''it''''s''};', 'if ~done && a ~= b', ...
           'k = k + 1;  % k++ would be Octave''s', 'x = a - -b;', 'r = x(end);', 'end', ...
           'call(a, ... # continued', '       b);', '%{', 'printf("inside a block comment")', '%}', ...
           'm = c{1}'';', 'e = 1e-3;'};
  problems = shared_language(lines);
  assert(isempty(problems), '%s', strjoin(problems, '; '));
end
