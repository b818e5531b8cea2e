function network_reservation(device)
% NETWORK_RESERVATION Reserve a network device for this computer, use it,
% and release it again.
%
% A network device (an Ethernet or Wi-Fi chassis) takes tasks from one host
% at a time. reserve_network_device takes it over even when another host
% holds it; the onCleanup object releases it however the function ends.
%
%   network_reservation()            % the simulated SimNet1
%   network_reservation('cDAQ9185-1') % a device of yours

if nargin < 1
    device = 'SimNet1';
end
QatoDAQmx('reserve_network_device', device);
release = onCleanup(@() QatoDAQmx('unreserve_network_device', device));
fprintf('Reserved %s for this host.\n', device);

p = QatoDAQmx('get_device_properties', device);
fprintf('%s is a %s, serial 0x%X.\n', p.DeviceName, p.ProductType, double(p.SerialNumber));

clear release;   % releases the reservation now
fprintf('Released %s.\n', device);
end
