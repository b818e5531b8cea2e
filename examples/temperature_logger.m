function log = temperature_logger(chassis, seconds)
% TEMPERATURE_LOGGER Log thermocouples and RTDs together, once a second,
% and print each channel's mean, lowest and highest temperature.
%
% The thermocouples are type K on the NI 9211 (its built-in cold junction
% compensates them), the RTDs Pt3851 in 4-wire on the NI 9216; one task
% holds both, so each row of the log is one instant. The log is a
% seconds-by-channels matrix in degrees Celsius.
%
%   temperature_logger()                  % the simulated SimChassis2, 10 s
%   log = temperature_logger('cDAQ1', 60);  % a chassis of yours, a minute

if nargin < 1
    chassis = 'SimChassis2';
end
if nargin < 2
    seconds = 10;
end
thermocouples = [chassis 'Mod1/ai0:1'];
rtds = [chassis 'Mod5/ai0:1'];

t = QatoDAQmx('create_task', 'temperature_logger');
cleanup = onCleanup(@() QatoDAQmx('clear_task', t));
QatoDAQmx('create_thermocouple_channel', t, thermocouples, [0 100], 'K', 'builtin');
QatoDAQmx('create_rtd_channel', t, rtds, [0 100], 'Pt3851', '4wire', 'internal', 1e-3, 100);
QatoDAQmx('configure_timing', t, 1, false, uint64(seconds));
QatoDAQmx('start_task', t);
[log, count] = QatoDAQmx('read', t, int32(seconds), seconds + 10);

names = strsplit(QatoDAQmx('get_task_channels', t), ', ');
fprintf('Logged %d readings a channel, one a second.\n', count);
fprintf('  %-22s %9s %9s %9s\n', 'Channel', 'Mean (C)', 'Min (C)', 'Max (C)');
for k = 1:size(log, 2)
    fprintf('  %-22s %9.2f %9.2f %9.2f\n', names{k}, mean(log(:, k)), min(log(:, k)), max(log(:, k)));
end
end
