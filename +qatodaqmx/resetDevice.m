function resetDevice(varargin)
%RESETDEVICE Return a device to its initial state, aborting its tasks.
%   qatodaqmx.resetDevice(name) runs reset_device on a device such as
%   'Dev1': the driver aborts and
%   clears every task that uses the device, whoever made it, and frees what
%   they had reserved. The way back from a task lost with raw handles.
%   Objects whose tasks went with it are cleared: their methods refuse
%   with "qatodaqmx:Task:cleared" and their delete makes no driver call.
%   (Each task a qatodaqmx.Task holds is asked, with get_task_num_channels,
%   whether the driver still knows it.)
%
%   Example
%     qatodaqmx.resetDevice('Dev1');
%
%   See also qatodaqmx.clearAll, qatodaqmx.devices.
[~, name] = qatodaqmx.internal.given([], varargin, 'qatodaqmx.resetDevice(name)', {'text'}, 1);
QatoDAQmx('reset_device', name);
for h = qatodaqmx.Task.registry('list')
  try
    count = QatoDAQmx('get_task_num_channels', h); %#ok<NASGU>
  catch err
    if isempty(strfind(err.message, ' -200088: '))
      rethrow(err);
    end
    qatodaqmx.Task.registry('remove', h);   % the driver no longer knows it
  end
end
end
