function generate_waveform_objects(device)
% GENERATE_WAVEFORM_OBJECTS Generate a waveform on an analog output: first a
% finite burst, then a continuous signal that repeats one buffer;
% generate_waveform with qatodaqmx.Task objects.
%
% write hands the samples to the driver but never starts the task, so the
% samples are written first and start follows. A finite generation plays
% its samples once; a continuous one repeats the buffer until it is
% stopped. Assigning a new task to the variable releases the old one.
%
%   generate_waveform_objects()        % the simulated Dev1
%   generate_waveform_objects('Dev2')  % a device of yours

if nargin < 1
    device = 'Dev1';
end
rate = 1000;   % samples per second

% Finite: half a second of a 4 Hz sine, 2 V amplitude, on ao0.
samples = 500;
time = (0:samples - 1)' / rate;
burst = 2 * sin(2 * pi * 4 * time);
g = qatodaqmx.Task('finite_generation');
g.addVoltageOutput([device '/ao0'], [-10 10]);
g.configureTiming(rate, 'Samples', samples);
written = g.write(burst);
g.start();
pause(samples / rate);   % let the burst play out
g.stop();
fprintf('Finite: wrote %d samples to %s/ao0 (%.2f s, %.1f V peak to peak).\n', written, device, ...
        double(written) / rate, max(burst) - min(burst));
clear g;   % clears the finite task

% Continuous: one buffer of 200 samples holds ten periods of a 50 Hz
% triangle, 1 V amplitude, on ao1; the driver repeats it.
period = 20;
one = 1 - 4 * abs((0:period - 1)' / period - 0.5);   % -1 V up to 1 V and back
wave = repmat(one, 10, 1);
g = qatodaqmx.Task('continuous_generation');
g.addVoltageOutput([device '/ao1'], [-10 10]);
g.configureTiming(rate, 'Continuous', true, 'Samples', numel(wave));
written = g.write(wave);   % before start
g.start();
pause(0.5);
g.stop();
fprintf('Continuous: a buffer of %d samples (%g Hz triangle, %.1f V peak to peak) ran on %s/ao1 for 0.5 s.\n', ...
        written, rate / period, max(wave) - min(wave), device);
end
