function recover_lost_task_objects(device)
% RECOVER_LOST_TASK_OBJECTS Why a failed function loses no task with a
% qatodaqmx.Task, and how qatodaqmx.resetDevice gets a device back from a
% task lost all the same.
%
% A function that fails after t.start() loses nothing: its workspace goes,
% t with it, and t's delete stops and clears the task, so the next start on
% the device succeeds. A task is lost only where no object clears it: one
% made with the raw commands, whose handle went with the failed function,
% or one whose object is kept out of reach, here in a global variable by a
% function that then failed. Either holds the device's analog-input timing
% engine, and the next start of an input task fails with the driver's
% -50103: the resource is reserved. qatodaqmx.resetDevice aborts and clears
% every task on the device and frees it. (qatodaqmx.clearAll frees a lost
% object's task without a reset; it knows no raw handles.)
%
%   recover_lost_task_objects()        % the simulated Dev1
%   recover_lost_task_objects('Dev2')  % a device of yours: every task on it is cleared

if nargin < 1
    device = 'Dev1';
end
% 1. The object style: the failed function's task is cleared as it stops.
try
    failing_measurement(device);
catch err
    fprintf('The function with a qatodaqmx.Task failed:\n  %s\n', first_line(err.message));
end
t = prepared_task(device);
t.start();
fprintf('The next start succeeded: the failed function''s task was cleared as it stopped.\n');
report(t, device);
clear t;

% 2. Raw handles: the failed function's task lives on in the driver.
try
    failing_script_raw(device);
catch err
    fprintf('The function with raw handles failed and lost its task:\n  %s\n', first_line(err.message));
end
t = started_task(device, 'the task lost by raw handles');
report(t, device);
clear t;

% 3. A lost object: its task runs on, out of reach.
try
    failing_keeper(device);
catch err
    fprintf('The function that kept its task in a global failed:\n  %s\n', first_line(err.message));
end
t = started_task(device, 'the lost object''s task');
report(t, device);
clear t;
% The reset took the kept object's task with it: its release finds nothing
% to stop or clear, and would only warn so.
state = warning('off', 'qatodaqmx:Task:release');
clear global recover_lost_task_objects_kept;
warning(state);
end

function failing_measurement(device)
% Starts an acquisition, then fails on a mistake: t goes with the function.
t = qatodaqmx.Task('');
t.addVoltageInput([device '/ai0'], [-10 10]);
t.configureTiming(1000, 'Continuous', true, 'Samples', 1000);
t.start();
data = t.read(100);
fprintf('The second channel''s mean is %.4f V.\n', mean(data(:, 2)));
end

function failing_script_raw(device)
% The same with raw handles, and no onCleanup to clear the task.
t = QatoDAQmx('create_task', '');
QatoDAQmx('create_input_channel', t, [device '/ai0'], [-10 10], false);
QatoDAQmx('configure_timing', t, 1000, true, uint64(1000));
QatoDAQmx('start_task', t);
[data, count] = QatoDAQmx('read', t, int32(100));
fprintf('Read %d samples; the second channel''s mean is %.4f V.\n', count, mean(data(:, 2)));
end

function failing_keeper(device)
% Keeps its running task where its caller cannot see it, then fails.
global recover_lost_task_objects_kept
recover_lost_task_objects_kept = qatodaqmx.Task('');
recover_lost_task_objects_kept.addVoltageInput([device '/ai0'], [-10 10]);
recover_lost_task_objects_kept.configureTiming(1000, 'Continuous', true, 'Samples', 1000);
recover_lost_task_objects_kept.start();
data = recover_lost_task_objects_kept.read(100);
fprintf('The second channel''s mean is %.4f V.\n', mean(data(:, 2)));
end

function t = started_task(device, lost)
% A started task of its own on the device; if the lost task holds the
% device, after qatodaqmx.resetDevice.
t = prepared_task(device);
try
    t.start();
    fprintf('The next start succeeded: %s holds nothing it needs.\n', lost);
catch err
    if isempty(strfind(err.message, '-50103'))
        rethrow(err);
    end
    fprintf('The next start failed, as %s holds the device:\n  %s\n', lost, first_line(err.message));
    clear t;  % clears this task now; the reset would clear it too
    qatodaqmx.resetDevice(device);
    fprintf('qatodaqmx.resetDevice(''%s'') aborted and cleared every task on the device.\n', device);
    t = prepared_task(device);
    t.start();
    fprintf('The start after the reset succeeded.\n');
end
end

function t = prepared_task(device)
t = qatodaqmx.Task('recover_lost_task');
t.addVoltageInput([device '/ai1'], [-10 10]);
t.configureTiming(1000, 'Samples', 100);
end

function report(t, device)
[data, count] = t.read(100);
t.stop();
fprintf('Read %d samples from %s/ai1: mean %.4f V.\n', count, device, mean(data));
end

function line = first_line(text)
line = strtok(text, char(10));
end
