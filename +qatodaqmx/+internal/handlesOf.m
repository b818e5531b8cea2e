function handles = handlesOf(tasks, usage)
%HANDLESOF The handles of a cell of live qatodaqmx.Task objects, in its order.
%   Anything else in the cell is refused with "qatodaqmx:Task:objects" and
%   the caller's usage text; a cleared task with "qatodaqmx:Task:cleared".
handles = zeros(1, numel(tasks), 'uint64');
for k = 1:numel(tasks)
  if ~isa(tasks{k}, 'qatodaqmx.Task')
    error('qatodaqmx:Task:objects', '%s', usage);
  end
  handles(k) = qatodaqmx.internal.live(tasks{k});
end
end
