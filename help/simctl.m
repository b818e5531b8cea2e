function varargout = simctl(varargin)
%SIMCTL Control the simulated NI-DAQmx driver that QatoDAQmx runs on.
%   simctl talks to the same simulated driver library as QatoDAQmx, so a
%   script or a test can put the simulated rig in a known state, make driver
%   calls fail, and see which driver calls QatoDAQmx made. It exists only
%   where QatoDAQmx was built against the simulated driver.
%
%   The simulated rig: Dev1 (8 analog inputs, 2 analog outputs; an output
%   task clocked and triggered by an input task is looped back to the
%   inputs of the same numbers), the chassis SimChassis1 with modules
%   SimChassis1Mod1 to SimChassis1Mod4, and the network device SimNet1.
%   Dev1 also has ports 0 to 2 of lines 0 to 7 (port1 and port2 are PFI0 to
%   PFI15), port0 line k looped to port1 line k, counters ctr0 to ctr3
%   (counting at PFI8, PFI3, PFI0, PFI5; driving PFI12 to PFI15), ctr1's
%   output joined to PFI8, and a 1 kHz, 50 % square wave on PFI8.
%
%   simctl('fire', TERMINAL)
%       One edge at a line or terminal, such as '/Dev1/PFI0': a task armed
%       on it starts, a counter at it counts it.
%   level = simctl('level', LINE)
%       1 or 0: the level of a line or terminal now, such as 'Dev1/port1/line0'.
%
%   simctl('reset')
%       Back to the built-in rig: no tasks, no faults, an empty call log.
%   simctl('inject', FUNCTION, NTH, STATUS)
%   simctl('inject', FUNCTION, NTH, STATUS, MODE)
%       Makes call NTH (1 = the next one; 0 = every call) of the driver
%       function FUNCTION (such as 'DAQmxReadAnalogF64') return STATUS, a
%       driver status such as -200279. MODE is 'instead' (default: the call
%       does nothing), 'after' (the call does its work, then returns STATUS;
%       use it for warnings) or 'garble' (text outputs are filled without
%       their terminating NUL).
%   entries = simctl('log')
%       The driver calls since the last reset or clear_log, oldest first, as
%       a cell column of texts such as DAQmxStartTask(0x1000). The log keeps
%       the latest 10,000 calls, so a long run stays in bounded memory.
%   simctl('clear_log')
%   simctl('set_reservation', DEVICE, HOLDER)
%   holder = simctl('reservation', DEVICE)
%       A network device's reservation: 'none', 'this' or 'other' (host).
%   simctl('inventory_clear')
%   simctl('add_device', NAME, KIND, TYPE, PRODUCT_NUMBER, CATEGORY, SERIAL, AI, AO)
%   simctl('add_device', NAME, KIND, TYPE, PRODUCT_NUMBER, CATEGORY, SERIAL, AI, AO, CHASSIS)
%       Replaces the rig; KIND is 'multifunction', 'chassis', 'module' or
%       'network'; a module names its CHASSIS.
%
%   Example: make the second read fail as a slow reader would
%     simctl('reset');
%     simctl('inject', 'DAQmxReadAnalogF64', 2, -200279);
%
%   See also QatoDAQmx.

% This file carries the help text alone; beside simctl's MEX file that file
% runs, never this one.
error('simctl:build', 'simctl is not built here: build QatoDAQmx with the simulated driver first.');
end
