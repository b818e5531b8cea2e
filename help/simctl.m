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
%   address = simctl('data_address', ARRAY)
%       Where the data of ARRAY lies, as a uint64: sprintf('0x%x', address)
%       is the pointer the call log shows for a driver call that took it.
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
