function assert_sine(column, k, first, rate)
  % Requires column to be the sine channel k of a device carries when
  % nothing is looped back to it (10 (k + 1) Hz), from sample first on at
  % rate samples a second (1000 unless given), to within the rig's noise.
  if nargin < 4
    rate = 1000;
  end
  s = (first:first + numel(column) - 1)';
  difference = abs(column - sin(2 * pi * 10 * (k + 1) * s / rate));
  assert(max(difference) <= 1e-3 && max(difference) > 0, 'channel %d is not its own sine', k);
end
