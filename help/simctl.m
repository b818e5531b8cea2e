function varargout = simctl(varargin)
%SIMCTL Control the simulated NI-DAQmx driver that QatoDAQmx runs on.
%   simctl talks to the same simulated driver library as QatoDAQmx, so a
%   script or a test can put the simulated rig in a known state, make driver
%   calls fail, pace tasks in real time, and see which driver calls
%   QatoDAQmx made. It exists only where QatoDAQmx was built against the
%   simulated driver, in Octave.
%
%   The built-in rig: Dev1 (8 analog inputs, 2 analog outputs; an output
%   task clocked and triggered by an input task is looped back to the
%   inputs of the same numbers), the chassis SimChassis1 with modules
%   SimChassis1Mod1 to SimChassis1Mod4, and the network device SimNet1.
%   The environment variable QATODAQMX_SIM_RIG may name a rig file to use
%   in its place. Pacing is on unless the rig file says "realtime": false;
%   QATODAQMX_SIM_REALTIME=1 (or 0) turns it on (or off) whatever the rig
%   file says.
%
%   Dev1 also has ports 0 to 2 of lines 0 to 7 (port1 and port2 are PFI0 to
%   PFI15), port0 line k looped to port1 line k, counters ctr0 to ctr3
%   (counting at PFI8, PFI3, PFI0, PFI5; driving PFI12 to PFI15), ctr1's
%   output joined to PFI8, and a 1 kHz, 50 % square wave on PFI8.
%
%   Resets and rigs
%   simctl('reset')
%       Back to the rig of QATODAQMX_SIM_RIG when that is set, otherwise to
%       the built-in rig: no tasks, no faults, an empty call log, the wall
%       clock, and pacing as that rig (and QATODAQMX_SIM_REALTIME) says.
%   status = simctl('rig', FILE)
%       Loads the rig file FILE (JSON) in place of that rig, and resets,
%       until the next reset. STATUS is 0. A file that is wrong is a
%       simctl error at once, which names the file, the place and what is
%       wrong; no device is there then, and every driver call fails with
%       -200999 and the same text until another rig is loaded. A wrong file
%       that QATODAQMX_SIM_RIG names is reported so by the first simctl
%       call, and by each reset.
%   status = simctl('rig')
%       Back to the rig of QATODAQMX_SIM_RIG, or the built-in one; resets.
%   text = simctl('builtin_rig')
%       The built-in rig file's text.
%   simctl('inventory_clear')
%   simctl('add_device', NAME, KIND, TYPE, PRODUCT_NUMBER, CATEGORY, SERIAL, AI, AO)
%   simctl('add_device', NAME, KIND, TYPE, PRODUCT_NUMBER, CATEGORY, SERIAL, AI, AO, CHASSIS)
%       Replaces the rig's devices, until the next reset; KIND is
%       'multifunction', 'chassis', 'module' or 'network'; a module names
%       its CHASSIS.
%   simctl('module_list', CHASSIS, TEXT)
%       The chassis' module list as the driver is to give it, word for
%       word (to try odd lists); otherwise it is made from the modules.
%
%   Driver faults
%   simctl('inject', FUNCTION, NTH, STATUS)
%   simctl('inject', FUNCTION, NTH, STATUS, MODE)
%       Makes call NTH (1 = the next one; 0 = every call) of the driver
%       function FUNCTION (such as 'DAQmxReadAnalogF64') return STATUS, a
%       driver status such as -200279. A FUNCTION the simulated driver does
%       not export is refused, and the error lists those it does. MODE is
%       'instead' (default: the call does nothing), 'after' (the call does
%       its work, then returns STATUS; use it for warnings) or 'garble'
%       (text outputs are filled without their terminating NUL).
%
%   Lines and terminals
%   simctl('fire', TERMINAL)
%       One edge at a line or terminal, such as '/Dev1/PFI0': a task armed
%       on it starts, a counter at it counts it.
%   level = simctl('level', LINE)
%       1 or 0: the level of a line or terminal now, such as
%       'Dev1/port1/line0'.
%
%   Driver calls
%   entries = simctl('log')
%       The driver calls since the last reset or clear_log, oldest first, as
%       a cell column of texts such as DAQmxStartTask(0x1000). The log keeps
%       the latest 10,000 calls, so a long run stays in bounded memory.
%   simctl('clear_log')
%       Empties the log.
%
%   Tasks, channels and reservations as the simulation holds them
%   simctl('handle_base', BASE)
%       Task handles from now on are BASE + 16 * n (BASE uint64), for
%       handles with their high bits set.
%   status = simctl('add_channel', TASK, CHANNEL, IS_OUTPUT)
%       Adds the physical channel CHANNEL (such as 'Dev1/ai0') to TASK as
%       channel creation would, range -10 to 10 V; IS_OUTPUT is 1 for an
%       output. STATUS is the driver's status.
%   state = simctl('channel', TASK, CHANNEL)
%       A struct of the channel's settings: output, min, max,
%       terminal_config, coupling (10045 AC, 10050 DC, 10066 GND),
%       excitation_kind, excitation_source, excitation_value.
%   state = simctl('timing', TASK)
%       A struct of the task's timing: timed, rate, active_edge,
%       sample_mode, samples_per_channel (uint64), clock_source (the
%       terminal it follows; empty for its own clock), samples_held.
%   simctl('set_reservation', DEVICE, HOLDER)
%   holder = simctl('reservation', DEVICE)
%       A network device's reservation: 'none', 'this' or 'other' (host).
%
%   Real-time pacing
%   simctl('realtime', ON)
%   on = simctl('realtime')
%       Pacing on (true) or off (false), until the next reset. Off, a
%       running task has every sample at once. On, it makes its samples at
%       its rate, a read waits for them, and a continuous task whose buffer
%       fills before it is read fails its next read with -200279.
%   simctl('clock', 'manual')
%   simctl('clock', 'wall')
%       The clock that pacing follows: the wall clock, or a manual one that
%       moves only by simctl('advance', ...) and by the waits of reads,
%       which then take no time.
%   simctl('advance', SECONDS)
%       Moves the manual clock on by SECONDS.
%   seconds = simctl('last_wait')
%       How long the last paced read waited for its samples, in seconds.
%   n = simctl('buffer_size', TASK)
%       The samples per channel that an input task's buffer holds (uint64;
%       0 for a task without timing). A finite task holds its samples per
%       channel; a continuous one the larger of its samples per channel and
%       the driver's default for its rate: 1000 below 100 S/s, 10,000 up to
%       10 kS/s, 100,000 up to 1 MS/s, 1,000,000 above.
%
%   Where data lies
%   address = simctl('data_address', ARRAY)
%       Where the data of ARRAY lies, as a uint64: sprintf('0x%x', address)
%       is the pointer the call log shows for a driver call that took it.
%
%   Example: make the second read fail as a slow reader would
%     simctl('reset');
%     simctl('inject', 'DAQmxReadAnalogF64', 2, -200279);
%     t = QatoDAQmx('create_task', 'slow_reader');
%     QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
%     QatoDAQmx('configure_timing', t, 1000, true, 10000);
%     [data, count] = QatoDAQmx('read', t, 100);      % this read works
%     try
%       [data, count] = QatoDAQmx('read', t, 100);    % this one fails
%     catch err
%       disp(err.message)   % QatoDAQmx: DAQmx: -200279: Attempted to read ...
%     end
%     QatoDAQmx('clear_task', t);
%
%   Example: a paced read on a clock that moves only when told
%     simctl('reset');
%     simctl('realtime', true);
%     simctl('clock', 'manual');
%     t = QatoDAQmx('create_task', 'paced');
%     QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
%     QatoDAQmx('configure_timing', t, 1000, true, 0);
%     buffer = simctl('buffer_size', t)    % 10000, the default at 1000 S/s
%     [data, count] = QatoDAQmx('read', t, 500);
%     fprintf('%d samples, waited %.1f s\n', count, simctl('last_wait'));
%     % prints: 500 samples, waited 0.5 s
%     QatoDAQmx('clear_task', t);
%     simctl('reset');
%
%   See also QatoDAQmx.

% This file carries the help text alone; beside simctl's MEX file that file
% runs, never this one.
error('simctl:build', 'simctl is not built here: build QatoDAQmx with the simulated driver first.');
end
