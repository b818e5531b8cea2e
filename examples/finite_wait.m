function finite_wait(device)
% FINITE_WAIT Start a finite acquisition, wait for its end with a timeout,
% then read every sample it took.
%
% wait_until_done returns once the task has made its last sample, or fails
% with the driver's error -200560 when the timeout passes first: no pause
% of a guessed length, and no endless wait for a task that never ends. The
% driver rounds the rate asked for to one the device's clock can make;
% get_sample_clock_rate tells which.
%
%   finite_wait()        % the simulated Dev1
%   finite_wait('Dev2')  % a device of yours

if nargin < 1
    device = 'Dev1';
end
rate = 1234.5678;     % samples per second asked for, per channel
samples = 2000;       % samples per channel

task = QatoDAQmx('create_task', 'finite_wait');
cleanup = onCleanup(@() QatoDAQmx('clear_task', task));
QatoDAQmx('create_input_channel', task, [device '/ai0'], [-10 10], false);
QatoDAQmx('create_input_channel', task, [device '/ai1'], [-10 10], false);
QatoDAQmx('configure_timing', task, rate, false, uint64(samples));
actual = QatoDAQmx('get_sample_clock_rate', task);
fprintf('Asked for %.4f S/s; the device runs at %.4f S/s.\n', rate, actual);

QatoDAQmx('start_task', task);
% Twice the acquisition's length, and a second more for the start.
timeout = 2 * samples / actual + 1;
started = tic();
QatoDAQmx('wait_until_done', task, timeout);
fprintf('Waited %.2f s of at most %.2f s; done: %d.\n', toc(started), timeout, ...
        QatoDAQmx('is_task_done', task));

% Everything the task took is there now: read it whole, without waiting.
fprintf('Samples per channel available: %d\n', QatoDAQmx('get_available_samples', task));
[data, count] = QatoDAQmx('read', task, -1, 0);
QatoDAQmx('stop_task', task);
fprintf('Read %d samples per channel from %d channels.\n', count, size(data, 2));
for k = 1:size(data, 2)
    fprintf('  %s/ai%d: mean %8.4f V, min %8.4f V, max %8.4f V\n', device, k - 1, mean(data(:, k)), ...
            min(data(:, k)), max(data(:, k)));
end
end
