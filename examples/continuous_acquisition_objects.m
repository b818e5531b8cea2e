function continuous_acquisition_objects(device, seconds)
% CONTINUOUS_ACQUISITION_OBJECTS Acquire continuously from two analog
% inputs, reading in blocks and keeping a running summary, then stop
% cleanly: continuous_acquisition with a qatodaqmx.Task.
%
% Sizing the reads against the rate: the driver fills a buffer that holds
% 'Samples' samples of each channel, and every read takes one block of it.
% A block of a tenth of the rate means ten reads a second; the buffer of two
% seconds gives each read twenty blocks of slack before unread samples are
% overwritten (driver error -200279). Keep each read's work shorter than the
% block's duration.
%
%   continuous_acquisition_objects()              % Dev1, two seconds
%   continuous_acquisition_objects('Dev2', 10)    % a device of yours, ten seconds

if nargin < 1
    device = 'Dev1';
end
if nargin < 2
    seconds = 2;
end
rate = 1000;                    % samples per second, per channel
block = rate / 10;              % samples per channel per read: 100 ms
buffer = 2 * rate;              % the driver's buffer: 2 s per channel

t = qatodaqmx.Task('continuous_acquisition');
t.addVoltageInput([device '/ai0'], [-10 10]);
t.addVoltageInput([device '/ai1'], [-10 10]);
t.configureTiming(rate, 'Continuous', true, 'Samples', buffer);
t.start();
fprintf('Reading %d samples per channel per read at %g S/s (%g reads/s), buffer %d samples.\n', ...
        block, rate, rate / block, buffer);

% Running summary per channel: sample count, sum, sum of squares, peak.
total = 0;
sums = zeros(1, 2);
squares = zeros(1, 2);
peaks = zeros(1, 2);
reads = 0;
started = tic;
% Stop after the set time of signal; the wall-clock bound keeps the loop
% finite whatever the driver does.
while total < seconds * rate && toc(started) < seconds + 5
    [data, count] = t.read(block);   % only the rows read
    total = total + double(count);
    sums = sums + sum(data, 1);
    squares = squares + sum(data .^ 2, 1);
    peaks = max(peaks, max(abs(data), [], 1));
    reads = reads + 1;
    if mod(reads, 5) == 0
        fprintf('  %5.2f s: mean %7.4f V / %7.4f V, RMS %6.4f V / %6.4f V\n', total / rate, ...
                sums / total, sqrt(squares / total));
    end
end
t.stop();

fprintf('Stopped after %d reads: %d samples per channel, %.2f s of signal in %.2f s.\n', ...
        reads, total, total / rate, toc(started));
fprintf('  %s/ai0: RMS %.4f V, peak %.4f V\n', device, sqrt(squares(1) / total), peaks(1));
fprintf('  %s/ai1: RMS %.4f V, peak %.4f V\n', device, sqrt(squares(2) / total), peaks(2));
end
