function configureTiming(varargin)
%CONFIGURETIMING Give several tasks one sample clock.
%   qatodaqmx.configureTiming({ai, ao}, rate, 'Continuous', c, 'Samples', n)
%   runs configure_timing on the handles of the qatodaqmx.Task objects of
%   the cell, in its order: every task gets the rate, mode and samples; the
%   first task runs on the device's own clock, every later one on the
%   terminal 'ai/SampleClock', so an output task follows the input task's
%   samples. 'Continuous' defaults to false, 'Samples' to one second's
%   worth, round(rate). A cell, because Octave cannot put objects of a
%   class in an array.
%
%   Example
%     qatodaqmx.configureTiming({ai, ao}, 1000, 'Samples', 1000);
%
%   See also qatodaqmx.startPair, qatodaqmx.Task.
usage = 'qatodaqmx.configureTiming({ai, ao}, rate, ''Continuous'', c, ''Samples'', n)';
[~, tasks, rate, options] = qatodaqmx.internal.given([], varargin, usage, {'any', 'number', 'options'}, 2);
objects = 'Give a cell of qatodaqmx.Task objects, such as {ai, ao}';
if ~iscell(tasks) || isempty(tasks)
  error('qatodaqmx:Task:objects', '%s', objects);
end
handles = qatodaqmx.internal.handlesOf(tasks, objects);
options = qatodaqmx.internal.options(options, {'Continuous', 'Samples'}, {false, round(rate)});
continuous = qatodaqmx.internal.as(options.Continuous, 'logical');
samples = qatodaqmx.internal.as(options.Samples, 'uint64');
QatoDAQmx('configure_timing', handles, rate, continuous, samples);
qatodaqmx.Task.registry('timing', handles, rate, samples, continuous);
end
