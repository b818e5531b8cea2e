function count = clearAll(varargin)
%CLEARALL Release every task that a qatodaqmx.Task made and that still lives.
%   qatodaqmx.clearAll() stops and clears, in the driver, every task that a
%   qatodaqmx.Task created in this session and that is not cleared yet:
%   also one whose object was lost, say with the workspace of a function
%   that stopped on an error. It works from the task handles alone; objects
%   that still exist are left as cleared, and their methods then refuse
%   with "qatodaqmx:Task:cleared". A failure is a warning, and every task
%   is still tried. n = qatodaqmx.clearAll() gives how many tasks it
%   released.
%
%   Tasks made with QatoDAQmx('create_task', ...) directly are not known
%   here: clear those with QatoDAQmx('clear_task', task), or give the
%   device back with qatodaqmx.resetDevice.
%
%   Example
%     qatodaqmx.clearAll();   % at the top of a script: a clean start
%
%   See also qatodaqmx.Task, qatodaqmx.resetDevice.
qatodaqmx.internal.given([], varargin, 'n = qatodaqmx.clearAll()', {}, 0);
handles = qatodaqmx.Task.registry('take');
for k = 1:numel(handles)
  qatodaqmx.internal.release(handles(k));
end
if nargout > 0
  count = numel(handles);
end
end
