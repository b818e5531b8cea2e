function release(h)
%RELEASE stop_task, then clear_task, of one handle; each failure a warning.
%   The warning is "qatodaqmx:Task:release": releasing never stops on an
%   error, so that no clean-up is cut short.
for command = {'stop_task', 'clear_task'}
  try
    QatoDAQmx(command{1}, h);
  catch err
    warning('qatodaqmx:Task:release', 'Releasing a task, %s failed: %s', command{1}, err.message);
  end
end
end
