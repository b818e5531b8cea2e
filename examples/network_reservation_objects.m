function network_reservation_objects(device)
% NETWORK_RESERVATION_OBJECTS Reserve a network device for this computer,
% use it from a qatodaqmx.Task, and release it again.
%
% The package has no object for a reservation: reserve_network_device and
% an onCleanup object hold it, as in network_reservation. The device's
% record comes from qatodaqmx.devices, and a task on the device is released
% before the reservation, since the variables go in the reverse order of
% their making.
%
%   network_reservation_objects()             % the simulated SimNet1
%   network_reservation_objects('cDAQ9185-1') % a device of yours

if nargin < 1
    device = 'SimNet1';
end
QatoDAQmx('reserve_network_device', device);
release = onCleanup(@() QatoDAQmx('unreserve_network_device', device));
fprintf('Reserved %s for this host.\n', device);

d = qatodaqmx.devices();
p = d(strcmp({d.DeviceName}, device));
if isempty(p)
    error('network_reservation_objects:device', 'The driver lists no device %s', device);
end
fprintf('%s is a %s, serial 0x%X.\n', p.DeviceName, p.ProductType, double(p.SerialNumber));

t = qatodaqmx.Task('on_network_device');
fprintf('Task %s made while %s is reserved.\n', t.Name, device);
clear t;        % clears the task
clear release;  % releases the reservation now
fprintf('Released %s.\n', device);
end
