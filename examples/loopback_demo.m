function [t, written, measured] = loopback_demo(device)
% LOOPBACK_DEMO Generate a waveform on ao0 and measure it on ai0, the two
% tasks running on one sample clock and starting on the same sample.
%
% The input task comes first in the pair [ai ao]: configure_timing gives it
% the device's own clock and clocks the output task by that device's
% ai/SampleClock ('/Dev1/ai/SampleClock'); start_task arms the output task
% on the input task's start trigger and then starts the input task. With
% ao0 wired to ai0 (the simulated Dev1 does this itself), the samples read
% are the samples written.
%
%   loopback_demo()                        % prints what it measured
%   [t, written, measured] = loopback_demo();   % also returns the traces

if nargin < 1
    device = 'Dev1';
end
rate = 1000;                     % samples per second
samples = 1000;                  % samples per channel
time = (0:samples - 1)' / rate;
waveform = 2 * sin(2 * pi * 5 * time) + 0.5 * sin(2 * pi * 40 * time);

ai = QatoDAQmx('create_task', 'loopback_input');
clear_input = onCleanup(@() QatoDAQmx('clear_task', ai));
ao = QatoDAQmx('create_task', 'loopback_output');
clear_output = onCleanup(@() QatoDAQmx('clear_task', ao));
QatoDAQmx('create_input_channel', ai, [device '/ai0'], [-10 10], false);
QatoDAQmx('create_output_channel', ao, [device '/ao0'], [-10 10]);

pair = [ai ao];
QatoDAQmx('configure_timing', pair, rate, false, uint64(samples));
count_written = QatoDAQmx('write', ao, waveform);   % before start_task
QatoDAQmx('start_task', pair);
[data, count_read] = QatoDAQmx('read', ai, int32(samples));
QatoDAQmx('stop_task', pair);

fprintf('samples written per channel: %d\n', count_written);
fprintf('samples read per channel:    %d\n', count_read);
fprintf('peak-to-peak written:        %.6f V\n', max(waveform) - min(waveform));
fprintf('peak-to-peak measured:       %.6f V\n', max(data) - min(data));
fprintf('largest difference:          %.3g V\n', max(abs(data - waveform)));
if nargout > 0
    t = time;
    written = waveform;
    measured = data;
end
end
