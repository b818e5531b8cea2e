function triggered_acquisition_objects(device)
% TRIGGERED_ACQUISITION_OBJECTS Start an acquisition where a signal crosses
% a level, then capture samples from before and after such a crossing:
% triggered_acquisition with qatodaqmx.Task objects.
%
% An analog start trigger starts the task at the first sample at or past
% the level, crossed with the slope given. A reference trigger keeps a
% number of pretrigger samples from before its event and returns the rest
% after it, so the event stands at row pretrigger + 1. The simulated Dev1
% carries a 1 V, 10 Hz sine on ai0.
%
%   triggered_acquisition_objects()        % the simulated Dev1
%   triggered_acquisition_objects('Dev2')  % a device of yours, a signal on ai0

if nargin < 1
    device = 'Dev1';
end
rate = 1000;          % samples per second
level = 0.5;          % volts
source = [device '/ai0'];

% Start on the rising crossing of 0.5 V.
started = qatodaqmx.Task('start_triggered');
started.addVoltageInput(source, [-10 10]);
started.configureTiming(rate, 'Samples', 200);
started.configureStartTrigger('analog', source, 'rising', level);
started.start();
[data, count] = started.read(200);
started.stop();
fprintf('Start trigger: rising through %.2f V on %s; %d samples read.\n', level, source, count);
fprintf('  first samples: %s V\n', sprintf('%.4f ', data(1:5)));

% Capture 100 samples before a rising crossing and 400 from it on.
pretrigger = 100;
samples = 500;
captured = qatodaqmx.Task('reference_triggered');
captured.addVoltageInput(source, [-10 10]);
captured.configureTiming(rate, 'Samples', samples);
captured.configureReferenceTrigger('analog', source, 'rising', level, pretrigger);
captured.start();
[data, count] = captured.read(samples);
captured.stop();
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
