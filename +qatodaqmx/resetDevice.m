function resetDevice(name)
%RESETDEVICE Return a device to its initial state, aborting its tasks.
%   qatodaqmx.resetDevice('Dev1') runs reset_device: the driver aborts and
%   clears every task that uses the device, whoever made it, and frees what
%   they had reserved. The way back from a task lost with raw handles.
%   Objects whose tasks went with it keep their handles, which the driver
%   no longer knows: their calls fail with the driver's error.
%
%   See also qatodaqmx.clearAll, qatodaqmx.devices.
QatoDAQmx('reset_device', name);
end
