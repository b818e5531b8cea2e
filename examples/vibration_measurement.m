function [frequency, amplitude] = vibration_measurement(channel, picture)
% VIBRATION_MEASUREMENT Measure a vibration with an IEPE accelerometer and
% draw its spectrum to a PNG file.
%
% Five seconds at 25 kS/s from an accelerometer of 100 mV/g on the NI 9234
% (which gives it 4 mA of IEPE excitation); the spectrum's peak is the
% vibration's frequency and its amplitude in g. The simulated sensor
% shakes at 1 g and 159.2 Hz.
%
%   vibration_measurement()                           % SimChassis2Mod3/ai0
%   vibration_measurement('cDAQ1Mod1/ai0', 'out.png')   % a sensor of yours
%   [f, a] = vibration_measurement();                  % also returns the peak

if nargin < 1
    channel = 'SimChassis2Mod3/ai0';
end
if nargin < 2
    picture = fullfile(tempdir(), 'vibration_spectrum.png');
end
rate = 25000;       % samples per second: the clock divides its 100 MHz timebase exactly
samples = 125000;   % five seconds: bins of 0.2 Hz

t = QatoDAQmx('create_task', 'vibration');
cleanup = onCleanup(@() QatoDAQmx('clear_task', t));
QatoDAQmx('create_accelerometer_channel', t, channel, [-5 5], 100, 'default', 0.004);
QatoDAQmx('configure_timing', t, rate, false, uint64(samples));
QatoDAQmx('start_task', t);
[g, count] = QatoDAQmx('read', t, int32(samples), 10);

% The one-sided amplitude spectrum, in g per 1 Hz bin.
n = double(count);
spectrum = abs(fft(g)) / n;
half = floor(n / 2);
spectrum = 2 * spectrum(1:half);
bins = (0:half - 1)' * rate / n;
[peak, at] = max(spectrum(2:end));
frequency = bins(at + 1);
amplitude = peak;

draw_spectrum(bins, spectrum, picture);
fprintf('Read %d samples at %g S/s: RMS %.3f g.\n', count, rate, sqrt(mean(g .^ 2)));
fprintf('Peak: %.3f g at %g Hz; spectrum drawn to %s\n', amplitude, frequency, picture);
end

function draw_spectrum(bins, spectrum, picture)
% Draws the spectrum up to 1 kHz into the PNG file, without a window.
if exist('OCTAVE_VERSION', 'builtin') ~= 0
    % Octave without a display draws with gnuplot, which it warns about.
    state = warning('off', 'Octave:gnuplot-graphics');
    restore = onCleanup(@() warning(state));
end
f = figure('Visible', 'off');
close_figure = onCleanup(@() close(f));
shown = bins <= 1000;
plot(bins(shown), spectrum(shown));
xlabel('Frequency (Hz)');
ylabel('Acceleration (g)');
title('Vibration spectrum');
print(f, '-dpng', picture);
end
