function finite_acquisition_objects(device)
% FINITE_ACQUISITION_OBJECTS Acquire one second from three analog inputs at
% once and summarise each channel: finite_acquisition with a qatodaqmx.Task.
%
% One task holds all the channels; read returns a samples-by-channels
% matrix, one column per channel in the order they were added. The task is
% stopped and cleared when t goes, however the function ends.
%
%   finite_acquisition_objects()        % the simulated Dev1
%   finite_acquisition_objects('Dev2')  % a device of yours

if nargin < 1
    device = 'Dev1';
end
rate = 1000;          % samples per second, per channel
samples = 1000;       % samples per channel: one second
channels = {'ai0', 'ai1', 'ai2'};

t = qatodaqmx.Task('finite_acquisition');
for k = 1:numel(channels)
    t.addVoltageInput([device '/' channels{k}], [-10 10]);
end
t.configureTiming(rate, 'Samples', samples);
t.start();
[data, count] = t.read(samples);
t.stop();

fprintf('Task channels: %s\n', strjoin(t.Channels, ', '));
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
    fprintf('  %-10s %9.4f %9.4f %9.4f %9.4f %11.1f\n', t.Channels{k}, mean(x), ...
            sqrt(mean(x .^ 2)), min(x), max(x), frequency);
end
end
