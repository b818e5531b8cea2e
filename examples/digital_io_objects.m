function digital_io_objects(device)
% DIGITAL_IO_OBJECTS Write patterns to the lines of port0 and read them back
% on port1: digital_io with qatodaqmx.Task objects.
%
% Each line is a channel of its own, so a sample is a row with one column
% per line: writeDigital takes a logical (or uint8) row, readDigital
% returns a logical matrix. The simulated Dev1 wires port0 line k to port1
% line k; on your own device, wire them so.
%
%   digital_io_objects()        % the simulated Dev1
%   digital_io_objects('Dev2')  % a device of yours, port0 wired to port1

if nargin < 1
    device = 'Dev1';
end
output = qatodaqmx.Task('digital_out');
input = qatodaqmx.Task('digital_in');
output.addDigitalOutput([device '/port0/line0:7']);
input.addDigitalInput([device '/port1/line0:7']);
output.start();
input.start();

patterns = [eye(8); 1 0 1 0 1 0 1 0; 0 1 0 1 0 1 0 1; ones(1, 8); zeros(1, 8)] ~= 0;
fprintf('%-10s  %-8s  %-8s\n', 'pattern', 'written', 'read');
matched = 0;
for k = 1:size(patterns, 1)
    output.writeDigital(patterns(k, :), 1);
    levels = input.readDigital(1, 1);
    fprintf('%-10d  %-8s  %-8s\n', k, sprintf('%d', patterns(k, :)), sprintf('%d', levels));
    matched = matched + isequal(levels, patterns(k, :));
end
output.stop();
input.stop();
fprintf('%d of %d patterns read back as written.\n', matched, size(patterns, 1));
end
