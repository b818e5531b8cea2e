function finite_acquisition(device)
% FINITE_ACQUISITION Acquire one second from three analog inputs at once
% and summarise each channel.
%
% One task holds all the channels; read returns a samples-by-channels
% matrix, one column per channel in the order they were added.
%
%   finite_acquisition()        % the simulated Dev1
%   finite_acquisition('Dev2')  % a device of yours

if nargin < 1
    device = 'Dev1';
end
rate = 1000;          % samples per second, per channel
samples = 1000;       % samples per channel: one second
channels = {'ai0', 'ai1', 'ai2'};

task = QatoDAQmx('create_task', 'finite_acquisition');
cleanup = onCleanup(@() QatoDAQmx('clear_task', task));
for k = 1:numel(channels)
    QatoDAQmx('create_input_channel', task, [device '/' channels{k}], [-10 10], false);
end
QatoDAQmx('configure_timing', task, rate, false, uint64(samples));
QatoDAQmx('start_task', task);
[data, count] = QatoDAQmx('read', task, int32(samples));
QatoDAQmx('stop_task', task);

fprintf('Task channels: %s\n', QatoDAQmx('get_task_channels', task));
fprintf('Read %d samples per channel at %g S/s from %d channels.\n', count, rate, size(data, 2));
fprintf('  %-10s %9s %9s %9s %9s %11s\n', 'Channel', 'Mean (V)', 'RMS (V)', 'Min (V)', 'Max (V)', 'Freq. (Hz)');
for k = 1:size(data, 2)
    x = data(:, k);
    % The rising zero crossings, periods apart, give the frequency.
    rising = find(x(1:end - 1) < 0 & x(2:end) >= 0);
    frequency = NaN;
    if numel(rising) > 1
        frequency = (numel(rising) - 1) * rate / (rising(end) - rising(1));
    end
    fprintf('  %-10s %9.4f %9.4f %9.4f %9.4f %11.1f\n', [device '/' channels{k}], mean(x), ...
            sqrt(mean(x .^ 2)), min(x), max(x), frequency);
end
end
