function generate_waveform(device)
% GENERATE_WAVEFORM Generate a waveform on an analog output: first a finite
% burst, then a continuous signal that repeats one buffer.
%
% write hands the samples to the driver but never starts the task, so the
% samples are written first and start_task follows. A finite generation
% plays its samples once; a continuous one repeats the buffer until it is
% stopped.
%
%   generate_waveform()        % the simulated Dev1
%   generate_waveform('Dev2')  % a device of yours

if nargin < 1
    device = 'Dev1';
end
rate = 1000;   % samples per second

% Finite: half a second of a 4 Hz sine, 2 V amplitude, on ao0.
samples = 500;
t = (0:samples - 1)' / rate;
burst = 2 * sin(2 * pi * 4 * t);
task = QatoDAQmx('create_task', 'finite_generation');
cleanup = onCleanup(@() QatoDAQmx('clear_task', task));
QatoDAQmx('create_output_channel', task, [device '/ao0'], [-10 10]);
QatoDAQmx('configure_timing', task, rate, false, uint64(samples));
written = QatoDAQmx('write', task, burst);
QatoDAQmx('start_task', task);
pause(samples / rate);   % let the burst play out
QatoDAQmx('stop_task', task);
fprintf('Finite: wrote %d samples to %s/ao0 (%.2f s, %.1f V peak to peak).\n', written, device, ...
        double(written) / rate, max(burst) - min(burst));
clear cleanup;   % clears the finite task

% Continuous: one buffer of 200 samples holds ten periods of a 50 Hz
% triangle, 1 V amplitude, on ao1; the driver repeats it.
period = 20;
one = 1 - 4 * abs((0:period - 1)' / period - 0.5);   % -1 V up to 1 V and back
wave = repmat(one, 10, 1);
task = QatoDAQmx('create_task', 'continuous_generation');
cleanup = onCleanup(@() QatoDAQmx('clear_task', task));
QatoDAQmx('create_output_channel', task, [device '/ao1'], [-10 10]);
QatoDAQmx('configure_timing', task, rate, true, uint64(numel(wave)));
written = QatoDAQmx('write', task, wave);   % before start_task
QatoDAQmx('start_task', task);
pause(0.5);
QatoDAQmx('stop_task', task);
fprintf('Continuous: a buffer of %d samples (%g Hz triangle, %.1f V peak to peak) ran on %s/ao1 for 0.5 s.\n', ...
        written, rate / period, max(wave) - min(wave), device);
end
