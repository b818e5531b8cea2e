function finite_wait_objects(device)
% FINITE_WAIT_OBJECTS Start a finite acquisition, wait for its end with a
% timeout, then read every sample it took: finite_wait with a
% qatodaqmx.Task.
%
% t.waitUntilDone(timeout) returns once the task has made its last sample,
% or fails with the driver's error -200560 when the timeout passes first: no
% pause of a guessed length, and no endless wait for a task that never ends.
% The driver rounds the rate asked for to one the device's clock can make;
% t.SampleClockRate tells which. The task is stopped and cleared when t
% goes, however the function ends.
%
%   finite_wait_objects()        % the simulated Dev1
%   finite_wait_objects('Dev2')  % a device of yours

if nargin < 1
    device = 'Dev1';
end
rate = 1234.5678;     % samples per second asked for, per channel
samples = 2000;       % samples per channel

t = qatodaqmx.Task('finite_wait');
t.addVoltageInput([device '/ai0'], [-10 10]);
t.addVoltageInput([device '/ai1'], [-10 10]);
t.configureTiming(rate, 'Samples', samples);
actual = t.SampleClockRate;
fprintf('Asked for %.4f S/s; the device runs at %.4f S/s.\n', rate, actual);

t.start();
% Twice the acquisition's length, and a second more for the start.
timeout = 2 * samples / actual + 1;
started = tic();
t.waitUntilDone(timeout);
fprintf('Waited %.2f s of at most %.2f s; done: %d.\n', toc(started), timeout, t.isDone());

% Everything the task took is there now: t.read() takes it whole.
fprintf('Samples per channel available: %d\n', t.availableSamples());
[data, count] = t.read();
t.stop();
fprintf('Read %d samples per channel from %d channels.\n', count, size(data, 2));
channels = t.Channels;
for k = 1:size(data, 2)
    fprintf('  %s: mean %8.4f V, min %8.4f V, max %8.4f V\n', channels{k}, mean(data(:, k)), ...
            min(data(:, k)), max(data(:, k)));
end
end
