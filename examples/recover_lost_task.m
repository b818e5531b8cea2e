function recover_lost_task(device)
% RECOVER_LOST_TASK Get a device back from a task that a failed script
% left behind.
%
% A script that fails after start_task, with no onCleanup to clear its
% task, leaves the task in the driver, still holding the device's
% analog-input timing engine. Its handle went with the script's workspace,
% so nothing can stop or clear it, and the next start of an input task on
% that device fails with the driver's -50103: the resource is reserved.
% reset_device aborts and clears every task on the device and frees it.
%
%   recover_lost_task()        % the simulated Dev1
%   recover_lost_task('Dev2')  % a device of yours: every task on it is cleared

if nargin < 1
    device = 'Dev1';
end
try
    failing_script(device);
catch err
    fprintf('The script failed and lost its task:\n  %s\n', first_line(err.message));
end

task = prepared_task(device);
cleanup = onCleanup(@() QatoDAQmx('clear_task', task));
try
    QatoDAQmx('start_task', task);
    fprintf('The next start succeeded: the lost task held nothing it needs.\n');
catch err
    if isempty(strfind(err.message, '-50103'))
        rethrow(err);
    end
    fprintf('The next start failed, as the lost task holds the device:\n  %s\n', first_line(err.message));
    clear cleanup;  % clears this task now; reset_device would clear it too
    QatoDAQmx('reset_device', device);
    fprintf('reset_device(''%s'') aborted and cleared every task on the device.\n', device);
    task = prepared_task(device);
    cleanup = onCleanup(@() QatoDAQmx('clear_task', task));
    QatoDAQmx('start_task', task);
    fprintf('The start after the reset succeeded.\n');
end
[data, count] = QatoDAQmx('read', task, int32(100));
QatoDAQmx('stop_task', task);
fprintf('Read %d samples from %s/ai1: mean %.4f V.\n', count, device, mean(data));
end

function failing_script(device)
% Starts an acquisition, then fails on a mistake before it clears its task.
t = QatoDAQmx('create_task', '');
QatoDAQmx('create_input_channel', t, [device '/ai0'], [-10 10], false);
QatoDAQmx('configure_timing', t, 1000, true, uint64(1000));
QatoDAQmx('start_task', t);
[data, count] = QatoDAQmx('read', t, int32(100));
fprintf('Read %d samples; the second channel''s mean is %.4f V.\n', count, mean(data(:, 2)));
end

function task = prepared_task(device)
task = QatoDAQmx('create_task', 'recover_lost_task');
QatoDAQmx('create_input_channel', task, [device '/ai1'], [-10 10], false);
QatoDAQmx('configure_timing', task, 1000, false, uint64(100));
end

function line = first_line(text)
line = strtok(text, char(10));
end
