% QATODAQMX Objects over the QatoDAQmx extension: tasks that clean up after themselves.
%   The package calls QatoDAQmx for every driver operation and keeps
%   nothing of the driver's beyond the task handles. A qatodaqmx.Task stops
%   and clears its driver task when its last reference goes: at clear, when
%   the function holding it returns, and when a script or function stops on
%   an error. The extension's errors ("QatoDAQmx:param", "QatoDAQmx:DAQerror")
%   reach the caller unchanged.
%
%   Tasks
%     t = qatodaqmx.Task(name)  one driver task; see help qatodaqmx.Task for
%                               its methods: addVoltageInput, addVoltageOutput,
%                               addDigitalInput, addDigitalOutput,
%                               addCounterInput, addPulseOutput,
%                               addPulseOutputTime, addPulseInput,
%                               addCurrentInput, addThermocouple, addRTD,
%                               addStrainGauge, addBridge, addAccelerometer,
%                               addCurrentOutput, configureTiming, configureImplicitTiming,
%                               configureStartTrigger,
%                               configureReferenceTrigger, configureLogging,
%                               startNewFile, start, stop, read,
%                               readDigital, readDigitalPort, readCounter,
%                               readCounterPulse, write, writeDigital,
%                               writeDigitalPort,
%                               waitUntilDone, isDone, availableSamples, clear;
%                               properties Name, Channels, NumChannels,
%                               SampleClockRate, Handle. help
%                               qatodaqmx.Task.read (any method) gives its
%                               usage.
%     qatodaqmx.configureTiming({ai, ao}, rate, 'Continuous', c, 'Samples', n)
%                               one sample clock for the tasks of a cell
%     qatodaqmx.startPair(ai, ao)   start an input and an output task on one
%                               sample (ao on ai's start trigger)
%     qatodaqmx.linearScale(name, slope, intercept, 'From', from, 'Units', units)
%                               a linear scale that channels name ('Scale')
%     qatodaqmx.clearAll()      release every task a qatodaqmx.Task made that
%                               still lives, even one whose object was lost
%
%   Files
%     s = qatodaqmx.readTDMS(file)  a TDMS file, such as the driver logs:
%                               groups, channels, properties and data
%
%   Devices
%     d = qatodaqmx.devices()   struct array: identity (and capabilities) of
%                               every device
%     c = qatodaqmx.chassis(name)   a chassis and its modules
%     qatodaqmx.resetDevice(name)   abort every task on a device and return
%                               it to its initial state
%
%   Example: one second from ai0, cleared however the function ends
%     function x = measure()
%       t = qatodaqmx.Task('measure');
%       t.addVoltageInput('Dev1/ai0', [-10 10]);
%       t.configureTiming(1000, 'Samples', 1000);
%       t.start();
%       x = t.read(1000);
%     end
%
%   Example: a loopback pair, ao0 played and ai0 measured on one clock
%     ai = qatodaqmx.Task('in');
%     ai.addVoltageInput('Dev1/ai0', [-10 10]);
%     ao = qatodaqmx.Task('out');
%     ao.addVoltageOutput('Dev1/ao0', [-10 10]);
%     qatodaqmx.configureTiming({ai, ao}, 1000, 'Samples', 1000);
%     ao.write(2 * sin(2 * pi * (0:999)' / 200));
%     qatodaqmx.startPair(ai, ao);
%     x = ai.read(1000);
%     clear ai ao
%
%   In Octave 7, which shows no help for a package name, type
%   help qatodaqmx.Contents for this text.
%
%   See also qatodaqmx.Task, QatoDAQmx.
