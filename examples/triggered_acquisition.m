function triggered_acquisition(device)
% TRIGGERED_ACQUISITION Start an acquisition where a signal crosses a level,
% then capture samples from before and after such a crossing.
%
% An analog start trigger starts the task at the first sample at or past
% the level, crossed with the slope given. A reference trigger keeps a
% number of pretrigger samples from before its event and returns the rest
% after it, so the event stands at row pretrigger + 1. The simulated Dev1
% carries a 1 V, 10 Hz sine on ai0.
%
%   triggered_acquisition()        % the simulated Dev1
%   triggered_acquisition('Dev2')  % a device of yours, a signal on ai0

if nargin < 1
    device = 'Dev1';
end
rate = 1000;          % samples per second
level = 0.5;          % volts
source = [device '/ai0'];

% Start on the rising crossing of 0.5 V.
task = QatoDAQmx('create_task', 'start_triggered');
cleanup = onCleanup(@() QatoDAQmx('clear_task', task));
QatoDAQmx('create_input_channel', task, source, [-10 10], false);
QatoDAQmx('configure_timing', task, rate, false, uint64(200));
QatoDAQmx('configure_start_trigger', task, 'analog', source, 'rising', level);
QatoDAQmx('start_task', task);
[data, count] = QatoDAQmx('read', task, int32(200));
QatoDAQmx('stop_task', task);
fprintf('Start trigger: rising through %.2f V on %s; %d samples read.\n', level, source, count);
fprintf('  first samples: %s V\n', sprintf('%.4f ', data(1:5)));

% Capture 100 samples before a rising crossing and 400 from it on.
pretrigger = 100;
samples = 500;
captured = QatoDAQmx('create_task', 'reference_triggered');
cleanup_captured = onCleanup(@() QatoDAQmx('clear_task', captured));
QatoDAQmx('create_input_channel', captured, source, [-10 10], false);
QatoDAQmx('configure_timing', captured, rate, false, uint64(samples));
QatoDAQmx('configure_reference_trigger', captured, 'analog', source, 'rising', level, pretrigger);
QatoDAQmx('start_task', captured);
[data, count] = QatoDAQmx('read', captured, int32(samples));
QatoDAQmx('stop_task', captured);
fprintf('Reference trigger: %d pretrigger samples, %d in all.\n', pretrigger, count);
fprintf('  %6s %10s\n', 'row', 'volts');
for row = pretrigger - 3:pretrigger + 4
    marker = '';
    if row == pretrigger + 1
        marker = '  <- the event';
    end
    fprintf('  %6d %10.4f%s\n', row, data(row), marker);
end
end
