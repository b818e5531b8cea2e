function counter_frequency_objects(device)
% COUNTER_FREQUENCY_OBJECTS Measure the frequency of a square wave with a
% counter, then count the pulses of a pulse train made by another counter:
% counter_frequency with qatodaqmx.Task objects.
%
% ctr0 counts at its source terminal, PFI8. The simulated Dev1 puts a
% 1 kHz, 50 % square wave on PFI8 and joins ctr1's output to it, so a train
% of ctr1 reaches ctr0 while it runs. On your own device, wire a signal and
% ctr1's output (PFI13) to PFI8. Counter tasks take no sample clock of
% their own: configureImplicitTiming sets how many samples they make.
%
%   counter_frequency_objects()        % the simulated Dev1
%   counter_frequency_objects('Dev2')  % a device of yours

if nargin < 1
    device = 'Dev1';
end

% Ten frequency measurements, one a period of the signal.
meter = qatodaqmx.Task('frequency');
meter.addCounterInput([device '/ctr0'], 'frequency', [10 100000]);
meter.configureImplicitTiming('Samples', 10);
meter.start();
[frequency, count] = meter.readCounter(10, 5);
meter.stop();
fprintf('PFI8: %d measurements, mean %.3f Hz, from %.3f to %.3f Hz\n', count, mean(frequency), ...
        min(frequency), max(frequency));

% A train of 100 pulses at 10 kHz on ctr1, counted by ctr0.
pulses = 100;
counter = qatodaqmx.Task('edges');
counter.addCounterInput([device '/ctr0'], 'edges', 'rising');
train = qatodaqmx.Task('train');
train.addPulseOutput([device '/ctr1'], 10000, 0.5);
train.configureImplicitTiming('Samples', pulses);
counter.start();
train.start();
pause(0.1);           % the train lasts 10 ms
edges = counter.readCounter(1, 1);
train.stop();
counter.stop();
fprintf('ctr1 made a train of %d pulses; ctr0 counted %d rising edges.\n', pulses, edges);
end
