function linearScale(varargin)
%LINEARSCALE Make a linear scale that channels can name.
%   qatodaqmx.linearScale(name, slope, intercept, 'From', from, 'Units', units)
%   runs create_linear_scale: a value x of the channel becomes
%   slope * x + intercept. 'From' is what the channel measures, 'volts' by
%   default ('amps', 'deg_c', 'deg_f', 'kelvins', 'strain', 'ohms',
%   'hertz', 'seconds', 'g', 'volts_per_volt', 'millivolts_per_volt');
%   'Units' names the scaled units, the scale's name by default. A channel
%   then takes it by name: t.addVoltageInput(channel, range, 'Scale', name)
%   or t.addCurrentInput(channel, range, 'Scale', name), with range in the
%   scaled units. The scale lasts as long as the driver's session.
%
%   Example: a pressure transducer of 0 to 10 V for 0 to 250 psi
%     qatodaqmx.linearScale('psi', 25, 0, 'Units', 'psi');
%     t = qatodaqmx.Task('pressure');
%     t.addVoltageInput('Dev1/ai0', [0 250], 'Scale', 'psi');
%     clear t
%
%   See also qatodaqmx.Task.
usage = 'qatodaqmx.linearScale(name, slope, intercept, ''From'', from, ''Units'', units)';
[~, name, slope, intercept, options] = qatodaqmx.internal.given([], varargin, usage, ...
                                                               {'text', 'number', 'number', 'options'}, 3);
options = qatodaqmx.internal.options(options, {'From', 'Units'}, {'volts', name});
QatoDAQmx('create_linear_scale', name, slope, intercept, options.From, options.Units);
end
