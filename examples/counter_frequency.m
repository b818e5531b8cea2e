function counter_frequency(device)
% COUNTER_FREQUENCY Measure the frequency of a square wave with a counter,
% then count the pulses of a pulse train made by another counter.
%
% ctr0 counts at its source terminal, PFI8. The simulated Dev1 puts a
% 1 kHz, 50 % square wave on PFI8 and joins ctr1's output to it, so a train
% of ctr1 reaches ctr0 while it runs. On your own device, wire a signal and
% ctr1's output (PFI13) to PFI8.
%
%   counter_frequency()        % the simulated Dev1
%   counter_frequency('Dev2')  % a device of yours

if nargin < 1
    device = 'Dev1';
end

% Ten frequency measurements, one a period of the signal.
meter = QatoDAQmx('create_task', 'frequency');
clear_meter = onCleanup(@() QatoDAQmx('clear_task', meter));
QatoDAQmx('create_counter_input_channel', meter, [device '/ctr0'], 'frequency', [10 100000]);
QatoDAQmx('configure_implicit_timing', meter, false, uint64(10));
QatoDAQmx('start_task', meter);
[frequency, count] = QatoDAQmx('read_counter', meter, 10, 5);
QatoDAQmx('stop_task', meter);
fprintf('PFI8: %d measurements, mean %.3f Hz, from %.3f to %.3f Hz\n', count, mean(frequency), ...
        min(frequency), max(frequency));

% A train of 100 pulses at 10 kHz on ctr1, counted by ctr0.
pulses = 100;
counter = QatoDAQmx('create_task', 'edges');
clear_counter = onCleanup(@() QatoDAQmx('clear_task', counter));
QatoDAQmx('create_counter_input_channel', counter, [device '/ctr0'], 'edges', 'rising');
train = QatoDAQmx('create_task', 'train');
clear_train = onCleanup(@() QatoDAQmx('clear_task', train));
QatoDAQmx('create_pulse_output_channel', train, [device '/ctr1'], 10000, 0.5);
QatoDAQmx('configure_implicit_timing', train, false, uint64(pulses));
QatoDAQmx('start_task', counter);
QatoDAQmx('start_task', train);
pause(0.1);           % the train lasts 10 ms
[edges, count] = QatoDAQmx('read_counter', counter, 1, 1);
QatoDAQmx('stop_task', [train counter]);
fprintf('ctr1 made a train of %d pulses; ctr0 counted %d rising edges.\n', pulses, edges);
end
