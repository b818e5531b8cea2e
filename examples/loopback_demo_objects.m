function [t, written, measured] = loopback_demo_objects(device)
% LOOPBACK_DEMO_OBJECTS Generate a waveform on ao0 and measure it on ai0, the
% two tasks running on one sample clock and starting on the same sample:
% loopback_demo with qatodaqmx.Task objects.
%
% The input task comes first: qatodaqmx.configureTiming({ai, ao}, ...) gives
% it the device's own clock and clocks the output task by 'ai/SampleClock';
% qatodaqmx.startPair(ai, ao) arms the output task on the input task's
% start trigger and then starts the input task. With ao0 wired to ai0 (the
% simulated Dev1 does this itself), the samples read are the samples
% written.
%
%   loopback_demo_objects()                            % prints what it measured
%   [t, written, measured] = loopback_demo_objects();  % also returns the traces

if nargin < 1
    device = 'Dev1';
end
rate = 1000;                     % samples per second
samples = 1000;                  % samples per channel
time = (0:samples - 1)' / rate;
waveform = 2 * sin(2 * pi * 5 * time) + 0.5 * sin(2 * pi * 40 * time);

ai = qatodaqmx.Task('loopback_input');
ao = qatodaqmx.Task('loopback_output');
ai.addVoltageInput([device '/ai0'], [-10 10]);
ao.addVoltageOutput([device '/ao0'], [-10 10]);

qatodaqmx.configureTiming({ai, ao}, rate, 'Samples', samples);
count_written = ao.write(waveform);   % before starting
qatodaqmx.startPair(ai, ao);
[data, count_read] = ai.read(samples);
ai.stop();
ao.stop();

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
