function h = live(task)
%LIVE The handle of a qatodaqmx.Task; refuses once the task is cleared.
%   A task is cleared by t.clear(), qatodaqmx.clearAll(), or a
%   qatodaqmx.resetDevice that removed it: "qatodaqmx:Task:cleared".
h = task.Handle;
if isempty(h) || ~qatodaqmx.Task.registry('has', h)
  error('qatodaqmx:Task:cleared', 'This qatodaqmx.Task has been cleared: create a new one');
end
end
