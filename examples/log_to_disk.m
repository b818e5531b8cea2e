function s = log_to_disk(device, file, png)
% LOG_TO_DISK Log ten seconds of four analog inputs at 10 kS/s straight to
% a TDMS file, read the file back and draw it to a PNG.
%
% In 'log' mode the driver writes every sample to the file itself: no read
% passes them through MATLAB, and a read of the task fails. The file is
% read back with qatodaqmx.readTDMS, which needs no toolbox.
%
%   log_to_disk()                        % the simulated Dev1, files in tempdir()
%   log_to_disk('Dev2', 'run.tdms', 'run.png')

if nargin < 1
    device = 'Dev1';
end
% Files of the run's own in the temporary folder unless named: two runs at
% once do not share them.
base = tempname();
if nargin < 2
    file = [base '.tdms'];
end
if nargin < 3
    png = [base '.png'];
end
rate = 10000;          % samples per second, per channel
seconds = 10;
channels = [device '/ai0:3'];

task = QatoDAQmx('create_task', 'log_to_disk');
cleanup = onCleanup(@() QatoDAQmx('clear_task', task));
QatoDAQmx('create_input_channel', task, channels, [-10 10], false);
QatoDAQmx('configure_timing', task, rate, false, uint64(rate * seconds));
QatoDAQmx('configure_logging', task, file, 'log', 'create_or_replace');
QatoDAQmx('start_task', task);
QatoDAQmx('wait_until_done', task, seconds + 10);
QatoDAQmx('stop_task', task);

s = qatodaqmx.readTDMS(file);
group = s.Groups(1);
fprintf('Logged %g s of %d channels at %g S/s to %s\n', seconds, numel(group.Channels), rate, file);
fprintf('Read back group %s: %d samples per channel.\n', group.Name, numel(group.Channels(1).Data));
for k = 1:numel(group.Channels)
    x = group.Channels(k).Data;
    fprintf('  %s: RMS %.4f V, peak %.4f V\n', group.Channels(k).Name, sqrt(mean(x .^ 2)), max(abs(x)));
end
figure('visible', 'off');
hold on;
for k = 1:numel(group.Channels)
    x = group.Channels(k).Data;
    plot((0:numel(x) - 1)' / rate, x);
end
hold off;
xlim([0 0.5]);
xlabel('Time (s)');
ylabel('Volts');
legend({group.Channels.Name});
title(['Logged to ' file], 'Interpreter', 'none');
print('-dpng', png);
close();
fprintf('Drew the first half second to %s\n', png);
end
