function startPair(varargin)
%STARTPAIR Start an input and an output task on the same sample.
%   qatodaqmx.startPair(ai, ao) runs start_task on [ai ao]: the output task
%   ao is set to start on the input task's analog-input start trigger and
%   started, then ai is started, so both begin on one sample. Give the pair
%   one sample clock first with qatodaqmx.configureTiming({ai, ao}, ...) and
%   write ao's samples before starting.
%
%   Example
%     ai = qatodaqmx.Task('in');
%     ai.addVoltageInput('Dev1/ai0', [-10 10]);
%     ao = qatodaqmx.Task('out');
%     ao.addVoltageOutput('Dev1/ao0', [-10 10]);
%     qatodaqmx.configureTiming({ai, ao}, 1000, 'Samples', 1000);
%     ao.write(sin(2 * pi * (0:999)' / 100));
%     qatodaqmx.startPair(ai, ao);
%     x = ai.read(1000);
%
%   See also qatodaqmx.configureTiming, qatodaqmx.Task.
[~, input, output] = qatodaqmx.internal.given([], varargin, 'qatodaqmx.startPair(ai, ao)', {'any', 'any'}, 2);
handles = qatodaqmx.internal.handlesOf({input, output}, ...
                                        'Give two qatodaqmx.Task objects: the input task, then the output task');
QatoDAQmx('start_task', handles);
qatodaqmx.Task.registry('started', handles);
end
