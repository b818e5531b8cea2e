function continuous_acquisition(device, seconds)
% CONTINUOUS_ACQUISITION Acquire continuously from two analog inputs,
% reading in blocks and keeping a running summary, then stop cleanly.
%
% Sizing the reads against the rate: the driver fills a buffer of each
% channel's samples, and every read takes one block of it. A block of a
% tenth of the rate means ten reads a second. The task asks for a buffer of
% two seconds (samples_per_channel); the driver makes it the larger of that
% and its default for the rate (1000 samples below 100 S/s, 10,000 up to
% 10 kS/s, 100,000 up to 1 MS/s), so at 1000 S/s it holds ten seconds, a
% hundred blocks of slack before unread samples are overwritten (driver
% error -200279). Ask for more than the default to get more. Keep each
% read's work shorter than the block's duration.
%
%   continuous_acquisition()              % Dev1, two seconds
%   continuous_acquisition('Dev2', 10)    % a device of yours, ten seconds

if nargin < 1
    device = 'Dev1';
end
if nargin < 2
    seconds = 2;
end
rate = 1000;                    % samples per second, per channel
block = rate / 10;              % samples per channel per read: 100 ms
buffer = 2 * rate;              % the buffer asked for: 2 s per channel, at least

task = QatoDAQmx('create_task', 'continuous_acquisition');
cleanup = onCleanup(@() QatoDAQmx('clear_task', task));
QatoDAQmx('create_input_channel', task, [device '/ai0'], [-10 10], false);
QatoDAQmx('create_input_channel', task, [device '/ai1'], [-10 10], false);
QatoDAQmx('configure_timing', task, rate, true, uint64(buffer));
QatoDAQmx('start_task', task);
fprintf('Reading %d samples per channel per read at %g S/s (%g reads/s), buffer of at least %d samples.\n', ...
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
    [data, count] = QatoDAQmx('read', task, int32(block));
    data = data(1:count, :);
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
QatoDAQmx('stop_task', task);

fprintf('Stopped after %d reads: %d samples per channel, %.2f s of signal in %.2f s.\n', ...
        reads, total, total / rate, toc(started));
fprintf('  %s/ai0: RMS %.4f V, peak %.4f V\n', device, sqrt(squares(1) / total), peaks(1));
fprintf('  %s/ai1: RMS %.4f V, peak %.4f V\n', device, sqrt(squares(2) / total), peaks(2));
end
