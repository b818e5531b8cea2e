function digital_io(device)
% DIGITAL_IO Write patterns to the lines of port0 and read them back on
% port1.
%
% Each line is a channel of its own, so a sample is a row with one column
% per line: write_digital takes a logical (or uint8) row, read_digital
% returns a logical matrix. The simulated Dev1 wires port0 line k to port1
% line k; on your own device, wire them so.
%
%   digital_io()        % the simulated Dev1
%   digital_io('Dev2')  % a device of yours, port0 wired to port1

if nargin < 1
    device = 'Dev1';
end
output = QatoDAQmx('create_task', 'digital_out');
clear_output = onCleanup(@() QatoDAQmx('clear_task', output));
input = QatoDAQmx('create_task', 'digital_in');
clear_input = onCleanup(@() QatoDAQmx('clear_task', input));
QatoDAQmx('create_digital_output_channel', output, [device '/port0/line0:7']);
QatoDAQmx('create_digital_input_channel', input, [device '/port1/line0:7']);
QatoDAQmx('start_task', output);
QatoDAQmx('start_task', input);

patterns = [eye(8); 1 0 1 0 1 0 1 0; 0 1 0 1 0 1 0 1; ones(1, 8); zeros(1, 8)] ~= 0;
fprintf('%-10s  %-8s  %-8s\n', 'pattern', 'written', 'read');
matched = 0;
for k = 1:size(patterns, 1)
    written = QatoDAQmx('write_digital', output, patterns(k, :), 1);
    [levels, count] = QatoDAQmx('read_digital', input, 1, 1);
    fprintf('%-10d  %-8s  %-8s\n', k, sprintf('%d', patterns(k, :)), sprintf('%d', levels));
    matched = matched + isequal(levels, patterns(k, :));
end
QatoDAQmx('stop_task', [output input]);
fprintf('%d of %d patterns read back as written.\n', matched, size(patterns, 1));
end
