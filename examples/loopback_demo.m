% Loopback demo: generates a waveform on Dev1/ao0 and measures it on
% Dev1/ai0, the two tasks running on one sample clock.
%
% The input task comes first: configure_timing gives it the default clock
% and clocks the output task by "ai/SampleClock"; start_task arms the output
% task on the input task's start trigger and then starts the input task, so
% both begin on the same sample. With Dev1/ao0 wired to Dev1/ai0 (the
% simulated device does this itself), the samples read are the samples
% written.

rate = 1000;                     % samples per second
samples = 1000;                  % samples per channel
t = (0:samples - 1)' / rate;
waveform = 2 * sin(2 * pi * 5 * t) + 0.5 * sin(2 * pi * 40 * t);

ai = QatoDAQmx('create_task', 'loopback_input');
ao = QatoDAQmx('create_task', 'loopback_output');
QatoDAQmx('create_input_channel', ai, 'Dev1/ai0', [-10 10], false);
QatoDAQmx('create_output_channel', ao, 'Dev1/ao0', [-10 10]);

pair = [ai ao];
QatoDAQmx('configure_timing', pair, rate, false, uint64(samples));
written = QatoDAQmx('write', ao, waveform);
QatoDAQmx('start_task', pair);
[data, read_count] = QatoDAQmx('read', ai, int32(samples));
QatoDAQmx('stop_task', pair);
QatoDAQmx('clear_task', pair);

fprintf('samples written per channel: %d\n', written);
fprintf('samples read per channel:    %d\n', read_count);
fprintf('peak-to-peak written:        %.6f V\n', max(waveform) - min(waveform));
fprintf('peak-to-peak measured:       %.6f V\n', max(data) - min(data));
fprintf('largest difference:          %.3g V\n', max(abs(data - waveform)));
