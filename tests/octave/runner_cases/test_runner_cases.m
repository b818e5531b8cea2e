function tests = test_runner_cases()
  % Cases for the runner's own tests (CMakeLists.txt): one that passes and
  % one that never ends.
  tests = {@passes, @never_ends};
end

function passes()
end

function never_ends()
  pause(600);
end
