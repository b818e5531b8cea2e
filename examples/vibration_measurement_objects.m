function [frequency, amplitude] = vibration_measurement_objects(channel, picture)
% VIBRATION_MEASUREMENT_OBJECTS Measure a vibration with an IEPE
% accelerometer and draw its spectrum to a PNG file: vibration_measurement
% with a qatodaqmx.Task.
%
% Five seconds at 25 kS/s from an accelerometer of 100 mV/g on the NI 9234
% with 4 mA of IEPE excitation; the spectrum's peak gives the frequency and
% the amplitude in g. The simulated sensor shakes at 1 g and 159.2 Hz.
%
%   vibration_measurement_objects()                          % SimChassis2Mod3/ai0
%   vibration_measurement_objects('cDAQ1Mod1/ai0', 'out.png')  % a sensor of yours

if nargin < 1
    channel = 'SimChassis2Mod3/ai0';
end
if nargin < 2
    picture = fullfile(tempdir(), 'vibration_spectrum_objects.png');
end
rate = 25000;       % samples per second: the clock divides its 100 MHz timebase exactly
samples = 125000;   % five seconds: bins of 0.2 Hz

t = qatodaqmx.Task('vibration');
t.addAccelerometer(channel, [-5 5], 'Sensitivity', 100, 'ExcitationCurrent', 0.004);
t.configureTiming(rate, 'Samples', samples);
t.start();
[g, count] = t.read(samples, 10);

n = double(count);
spectrum = abs(fft(g)) / n;
half = floor(n / 2);
spectrum = 2 * spectrum(1:half);
bins = (0:half - 1)' * rate / n;
[peak, at] = max(spectrum(2:end));
frequency = bins(at + 1);
amplitude = peak;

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

fprintf('Read %d samples at %g S/s: RMS %.3f g.\n', count, rate, sqrt(mean(g .^ 2)));
fprintf('Peak: %.3f g at %g Hz; spectrum drawn to %s\n', amplitude, frequency, picture);
end
