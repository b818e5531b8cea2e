function log = temperature_logger_objects(chassis, seconds)
% TEMPERATURE_LOGGER_OBJECTS Log thermocouples and RTDs together, once a
% second: temperature_logger with a qatodaqmx.Task.
%
% The thermocouples are type K on the NI 9211 with its built-in cold
% junction, the RTDs Pt3851 in 4-wire on the NI 9216, all in one task; the
% log is a seconds-by-channels matrix in degrees Celsius.
%
%   temperature_logger_objects()                  % the simulated SimChassis2
%   log = temperature_logger_objects('cDAQ1', 60);  % a chassis of yours

if nargin < 1
    chassis = 'SimChassis2';
end
if nargin < 2
    seconds = 10;
end

t = qatodaqmx.Task('temperature_logger');
t.addThermocouple([chassis 'Mod1/ai0:1'], [0 100], 'Type', 'K', 'ColdJunction', 'builtin');
t.addRTD([chassis 'Mod5/ai0:1'], [0 100], 'Type', 'Pt3851', 'Wiring', '4wire', 'ExcitationCurrent', 1e-3);
t.configureTiming(1, 'Samples', seconds);
t.start();
[log, count] = t.read(seconds, seconds + 10);

names = t.Channels;
fprintf('Logged %d readings a channel, one a second.\n', count);
fprintf('  %-22s %9s %9s %9s\n', 'Channel', 'Mean (C)', 'Min (C)', 'Max (C)');
for k = 1:size(log, 2)
    fprintf('  %-22s %9.2f %9.2f %9.2f\n', names{k}, mean(log(:, k)), min(log(:, k)), max(log(:, k)));
end
end
