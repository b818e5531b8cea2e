classdef Task < handle
  %TASK One NI-DAQmx task that releases itself when it is no longer used.
  %   t = qatodaqmx.Task(name) creates a driver task called name ('' lets
  %   the driver choose one). The object owns the task: when its last
  %   reference goes (clear t, the function that holds it returns, or a
  %   script or function stops on an error), delete stops and clears the
  %   task, so the device is free for the next run.
  %
  %   A variable of a script run at the command line stays in the
  %   workspace after an error, and its task with it: clear it, or start
  %   the script with qatodaqmx.clearAll(), which releases every task a
  %   qatodaqmx.Task made that still lives.
  %
  %   Every method is one QatoDAQmx command on the task's handle. The
  %   extension's errors reach the caller unchanged ("QatoDAQmx:param",
  %   "QatoDAQmx:DAQerror"). The object adds none for the driver; its own
  %   are "qatodaqmx:Task:arguments" for a missing, extra or wrong-class
  %   argument (with the method's usage line), "qatodaqmx:Task:options"
  %   for a name-value pair it does not know, "qatodaqmx:Task:shape" for
  %   samples whose columns are not the task's channels, and
  %   "qatodaqmx:Task:cleared" from every method once the task is cleared
  %   (by t.clear(), qatodaqmx.clearAll(), or a qatodaqmx.resetDevice that
  %   removed it); and the warning "qatodaqmx:Task:release" when stopping
  %   or clearing fails in delete (never an error). help
  %   qatodaqmx.Task.read (or any method) shows that method's usage.
  %
  %   Counts are doubles: the n of reads and writes, availableSamples.
  %   Without a timeout, a read, a write and waitUntilDone wait up to 10 s
  %   past the time their samples take at the task's rate (a read of 20 s
  %   of samples up to 30 s); a timeout of -1 waits without a limit.
  %
  %   Channels (one call per channel; returns nothing)
  %     t.addVoltageInput(channel, range, 'Setup', setup, 'Terminal', terminal)
  %         create_input_channel. channel such as 'Dev1/ai0'; range [min max]
  %         in volts (default [-10 10]); 'Setup', true also sets AC coupling
  %         with a 2 mA internal excitation (default false); 'Terminal' the
  %         input terminal configuration: 'default' (the default), 'rse',
  %         'nrse', 'differential' or 'pseudodifferential'.
  %     t.addVoltageOutput(channel, range)      create_output_channel
  %     t.addDigitalInput(lines, 'Grouping', g) create_digital_input_channel
  %     t.addDigitalOutput(lines, 'Grouping', g) create_digital_output_channel
  %         lines such as 'Dev1/port0/line0:3': one channel (column) a line;
  %         'Grouping', 'port' makes one channel of all the lines of each
  %         entry, such as 'Dev1/port0' (default 'lines').
  %     t.addCounterInput(counter, kind, arg)   create_counter_input_channel
  %         kind 'edges' with arg 'rising' or 'falling'; 'frequency',
  %         'period' or 'pulse_width' with arg [min max].
  %     t.addPulseOutput(counter, frequency, dutyCycle)
  %         create_pulse_output_channel; dutyCycle defaults to 0.5.
  %     t.addPulseOutputTime(counter, highTime, lowTime)
  %         create_pulse_output_channel_time: seconds high and low.
  %     t.addPulseInput(counter, range)          create_pulse_input_channel
  %         frequency (range [min max] in Hz) and duty cycle of pulses.
  %     t.addVoltageInput(channel, range, 'Scale', name) reads through a
  %         linear scale (qatodaqmx.linearScale): range in its units.
  %
  %   Sensor channels (range [min max] in the channel's units; each option
  %   left out takes the command's default, shown in brackets)
  %     t.addCurrentInput(channel, range, 'Terminal', t, 'Shunt', s,
  %                       'ShuntOhms', r, 'Scale', name)
  %         create_current_input_channel: amperes; 'Terminal' ['default'],
  %         'rse', 'nrse', 'differential', 'pseudodifferential'; 'Shunt' ['default'],
  %         'internal', 'external'; 'ShuntOhms' [249]; 'Scale' [none].
  %     t.addThermocouple(channel, range, 'Type', type, 'ColdJunction', cj,
  %                       'ColdJunctionValue', v)
  %         create_thermocouple_channel: degrees C; 'Type' ['K'], 'J', 'N',
  %         'R', 'S', 'T', 'B', 'E'; 'ColdJunction' ['builtin'], 'constant'
  %         (v in degrees C [25]) or 'channel' (v the channel that
  %         measures it).
  %     t.addRTD(channel, range, 'Type', type, 'Wiring', w,
  %              'ExcitationSource', s, 'ExcitationCurrent', a, 'R0', r0)
  %         create_rtd_channel: degrees C; 'Type' ['Pt3851'], 'Pt3750',
  %         'Pt3911', 'Pt3916', 'Pt3920', 'Pt3928'; 'Wiring' '2wire',
  %         '3wire', ['4wire']; 'ExcitationSource' ['internal'],
  %         'external', 'none'; 'ExcitationCurrent' [1e-3] A; 'R0' [100].
  %     t.addStrainGauge(channel, range, 'Bridge', b, 'Excitation', v,
  %                      'GageFactor', f, 'InitialBridgeVoltage', v0,
  %                      'GageResistance', r, 'PoissonRatio', p,
  %                      'LeadWireResistance', rl)
  %         create_strain_gauge_channel: strain; 'Bridge'
  %         ['quarter_bridge_i'], 'quarter_bridge_ii', 'half_bridge_i',
  %         'half_bridge_ii', 'full_bridge_i', 'full_bridge_ii',
  %         'full_bridge_iii'; 'Excitation' [2.5] V; 'GageFactor' [2.0];
  %         'InitialBridgeVoltage' [0]; 'GageResistance' [350];
  %         'PoissonRatio' [0.3]; 'LeadWireResistance' [0].
  %     t.addBridge(channel, range, 'Bridge', b, 'Excitation', v,
  %                 'Resistance', r)
  %         create_bridge_channel: V/V; 'Bridge' ['full'], 'half',
  %         'quarter'; 'Excitation' [2.5] V; 'Resistance' [350].
  %     t.addAccelerometer(channel, range, 'Sensitivity', s, 'Terminal', t,
  %                        'ExcitationCurrent', a)
  %         create_accelerometer_channel: g; 'Sensitivity' [100] mV/g;
  %         'Terminal' as for a current input; 'ExcitationCurrent' [0.004] A.
  %     t.addCurrentOutput(channel, range)      create_current_output_channel
  %         amperes, such as [0 0.02].
  %
  %   Timing and triggers
  %     t.configureTiming(rate, 'Continuous', c, 'Samples', n)
  %         configure_timing. rate in S/s per channel; 'Continuous' default
  %         false; 'Samples' (finite: samples per channel taken; continuous:
  %         the driver's buffer) default one second's worth, round(rate).
  %     t.configureImplicitTiming('Continuous', c, 'Samples', n)
  %         configure_implicit_timing, for counter tasks; 'Samples' default
  %         1000.
  %     t.configureStartTrigger('digital', source, edge)
  %     t.configureStartTrigger('analog', source, slope, level)
  %     t.configureStartTrigger('none')          configure_start_trigger
  %     t.configureReferenceTrigger('digital', source, edge, pretrigger)
  %     t.configureReferenceTrigger('analog', source, slope, level, pretrigger)
  %     t.configureReferenceTrigger('none')      configure_reference_trigger
  %
  %   Logging to a TDMS file by the driver (read it back with
  %   qatodaqmx.readTDMS)
  %     t.configureLogging(file, 'Mode', m, 'Operation', o, 'Group', g, ...
  %                        'SamplesPerFile', n)
  %         configure_logging. 'Mode' 'log_and_read' (default: each read
  %         also goes to the file), 'log' (to the file alone, no reads) or
  %         'off'; 'Operation' 'open_or_create' (default), 'open', 'create'
  %         or 'create_or_replace'; 'Group' default '' (the task's name);
  %         'SamplesPerFile' splits the log into NAME_0001.tdms, ... of n
  %         samples per channel each (default: left as the driver has it,
  %         0, one file).
  %     t.startNewFile(file)     start_new_file: the next samples go to file
  %
  %   Running
  %     t.start()                 start_task
  %     t.stop()                  stop_task
  %     t.waitUntilDone(timeout)  wait_until_done; timeout in s, default
  %                               10 s past the task's remaining time
  %     done = t.isDone()         is_task_done (logical)
  %     n = t.availableSamples()  get_available_samples
  %     t.clear()                 clear_task now; the object is cleared
  %
  %   Samples (rows are samples, columns are channels)
  %     x = t.read(n)             read: n samples per channel
  %     [x, n] = t.read(n)        ... and the samples per channel read
  %     x = t.read()              every sample available now (count -1)
  %     x = t.read(n, timeout)    a timeout in seconds (-1: without a limit;
  %                               default 10 s past n samples' time)
  %     x = t.readDigital(n, timeout)   read_digital: logical, one column a
  %                               line; the count and timeout as for read
  %     x = t.readCounter(n, timeout)   read_counter: one double column
  %     x = t.readCounterPulse(n, timeout)  read_counter_pulse: frequency
  %                               and duty cycle, two double columns
  %     t.write(x)                write, before t.start(); n = t.write(x)
  %                               gives the samples per channel written;
  %                               a row vector is the samples of a task
  %                               of one channel
  %     t.write(x, timeout)       a timeout in seconds
  %     t.writeDigital(x, timeout)  write_digital: logical or uint8
  %     x = t.readDigitalPort(n, timeout)  read_digital_port: uint32, one
  %                               column a port channel, bit k for line k
  %     t.writeDigitalPort(x, timeout)  write_digital_port: uint8, uint16 or
  %                               uint32, one column a port channel
  %   A read returns only the rows the driver filled: x has n rows.
  %
  %   Properties (read from the driver each time)
  %     Name             get_task_name
  %     Channels         get_task_channels, as a cell row of names
  %     NumChannels      get_task_num_channels, as a double
  %     SampleClockRate  get_sample_clock_rate: the rate the device runs at
  %     Handle           the uint64 task handle, for the raw commands
  %
  %   Example: one second from two inputs
  %     t = qatodaqmx.Task('acquire');
  %     t.addVoltageInput('Dev1/ai0', [-10 10]);
  %     t.addVoltageInput('Dev1/ai1', [-5 5]);
  %     t.configureTiming(1000, 'Samples', 1000);
  %     t.start();
  %     x = t.read(1000);       % 1000-by-2
  %     clear t                 % stops and clears the task
  %
  %   Example: a finite generation
  %     g = qatodaqmx.Task('generate');
  %     g.addVoltageOutput('Dev1/ao0', [-10 10]);
  %     g.configureTiming(1000, 'Samples', 500);
  %     g.write(sin(2 * pi * (0:499)' / 100));
  %     g.start();
  %     g.waitUntilDone(5);
  %
  %   Example: a thermocouple, an RTD and an accelerometer
  %     s = qatodaqmx.Task('temperatures');
  %     s.addThermocouple('SimChassis2Mod1/ai0', [0 100], 'Type', 'T', ...
  %                       'ColdJunction', 'constant', 'ColdJunctionValue', 25);
  %     s.addRTD('SimChassis2Mod5/ai0', [0 100], 'Wiring', '3wire');
  %     s.configureTiming(10, 'Samples', 10);
  %     s.start();
  %     celsius = s.read(10);   % 10-by-2
  %     clear s
  %     a = qatodaqmx.Task('vibration');
  %     a.addAccelerometer('SimChassis2Mod3/ai0', [-5 5], 'Sensitivity', 100);
  %     a.configureTiming(25600, 'Samples', 2560);
  %     a.start();
  %     g = a.read(2560);       % 1 g at 159.2 Hz
  %     clear a
  %
  %   Example: strain, a bridge, a current loop and a current output
  %     b = qatodaqmx.Task('bridges');
  %     b.addStrainGauge('SimChassis2Mod4/ai0', [-0.001 0.001], 'GageFactor', 2.1);
  %     b.addBridge('SimChassis2Mod4/ai1', [-0.002 0.002], 'Bridge', 'half');
  %     clear b
  %     qatodaqmx.linearScale('percent', 6250, -25, 'From', 'amps', 'Units', '%');
  %     c = qatodaqmx.Task('loop');
  %     c.addCurrentInput('SimChassis2Mod2/ai0', [0 100], 'Shunt', 'internal', 'Scale', 'percent');
  %     clear c
  %     o = qatodaqmx.Task('drive');
  %     o.addCurrentOutput('SimChassis2Mod6/ao0', [0 0.02]);
  %     clear o
  %
  %   See also qatodaqmx.startPair, qatodaqmx.configureTiming,
  %   qatodaqmx.clearAll, qatodaqmx.devices, qatodaqmx.linearScale, QatoDAQmx.

  properties (SetAccess = private)
    Handle = zeros(1, 0, 'uint64');   % empty once the task is cleared
  end

  properties (Dependent, SetAccess = private)
    Name
    Channels
    NumChannels
    SampleClockRate
  end

  properties (Access = private)
    Columns = 0;   % the task's channels, read back after each add
  end

  % A public method takes (obj, varargin) and begins with its usage line
  % and one call of qatodaqmx.internal.given with the kinds of its
  % arguments, which gives the live handle and the arguments or refuses:
  %   usage = 't.addX(channel, range)';
  %   [h, channel, range] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'numbers'}, 1);
  % The usage line is also the second line of the method's help, which
  % follows its function line; no comment stands just before a function
  % line (Octave would take that for the help). Helpers stay functions of
  % this file or of +internal: Octave 7 lists hidden methods too.
  methods
    function obj = Task(varargin)
      %TASK A driver task that the object owns: create_task.
      %   t = qatodaqmx.Task(name) creates the task; '' or no name lets the
      %   driver choose one. A name that a qatodaqmx.Task still holds (say,
      %   the variable of an earlier run of a script) fails with the
      %   driver's -200089 and how to free it: clear that variable, or run
      %   qatodaqmx.clearAll().
      usage = 't = qatodaqmx.Task(name)';
      [~, name] = qatodaqmx.internal.given([], varargin, usage, {'text'}, 0);
      if isempty(name)
        name = '';
      end
      try
        obj.Handle = QatoDAQmx('create_task', name);
      catch err
        refuse_name_in_use(err, name);
      end
      qatodaqmx.Task.registry('add', obj.Handle, name);
    end

    function delete(obj)
      %DELETE Stop and clear the task: stop_task, then clear_task.
      %   delete(t) runs when the last reference goes; a driver failure here
      %   is the warning "qatodaqmx:Task:release", so no clean-up is cut
      %   short. A task cleared already (t.clear, qatodaqmx.clearAll, a
      %   qatodaqmx.resetDevice that removed it) makes no driver call.
      try
        h = obj.Handle;
        obj.Handle = zeros(1, 0, 'uint64');
        if isempty(h) || ~qatodaqmx.Task.registry('has', h)
          return;
        end
        qatodaqmx.Task.registry('remove', h);
        qatodaqmx.internal.release(h);
      catch err
        warning('qatodaqmx:Task:release', 'Releasing a task failed: %s', err.message);
      end
    end

    function clear(obj, varargin)
      %CLEAR Stop and clear the task now: stop_task, then clear_task.
      %   t.clear() releases the task; every method refuses afterwards with
      %   "qatodaqmx:Task:cleared".
      usage = 't.clear()';
      qatodaqmx.internal.given(obj, varargin, usage, {}, 0);
      delete(obj);
    end

    function addVoltageInput(obj, varargin)
      %ADDVOLTAGEINPUT Add a voltage input channel: create_input_channel.
      %   t.addVoltageInput(channel, range, 'Setup', setup, 'Terminal', terminal, 'Scale', name)
      %   adds channel, such as 'Dev1/ai0', measuring range [min max] in
      %   volts (default [-10 10]); 'Setup', true also sets AC coupling with
      %   a 2 mA internal excitation (default false); 'Terminal' the input
      %   terminal configuration: 'default' (the default), 'rse', 'nrse',
      %   'differential' or 'pseudodifferential'; 'Scale', name reads
      %   through a linear scale (qatodaqmx.linearScale), range then in its
      %   units.
      usage = 't.addVoltageInput(channel, range, ''Setup'', setup, ''Terminal'', terminal, ''Scale'', name)';
      [h, channel, range, options] = qatodaqmx.internal.given(obj, varargin, usage, ...
                                                              {'text', 'numbers', 'options'}, 1);
      if isempty(range)
        range = [-10 10];
      end
      options = qatodaqmx.internal.options(options, {'Setup', 'Terminal', 'Scale'}, {false, 'default', []});
      QatoDAQmx('create_input_channel', h, channel, range, qatodaqmx.internal.as(options.Setup, 'logical'), ...
                options.Terminal, options.Scale);
      obj.Columns = channels_of(h);
    end

    function addVoltageOutput(obj, varargin)
      %ADDVOLTAGEOUTPUT Add a voltage output channel: create_output_channel.
      %   t.addVoltageOutput(channel, range) adds channel, such as
      %   'Dev1/ao0', with range [min max] in volts (default [-10 10]).
      usage = 't.addVoltageOutput(channel, range)';
      [h, channel, range] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'numbers'}, 1);
      if isempty(range)
        range = [-10 10];
      end
      QatoDAQmx('create_output_channel', h, channel, range);
      obj.Columns = channels_of(h);
    end

    function addDigitalInput(obj, varargin)
      %ADDDIGITALINPUT Add digital input lines: create_digital_input_channel.
      %   t.addDigitalInput(lines) adds lines such as 'Dev1/port0/line0:3',
      %   one channel (one column of a read) a line.
      %   t.addDigitalInput(lines, 'Grouping', 'port') makes one channel of
      %   all the lines of each entry, such as 'Dev1/port0', read by t.readDigitalPort.
      usage = 't.addDigitalInput(lines), (lines, ''Grouping'', g)';
      [h, lines, options] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'options'}, 1);
      if ~isempty(options) && ~ischar(options{1})
        qatodaqmx.internal.given(obj, varargin, usage, {'text'}, 1);  % refuses the extra argument
      end
      options = qatodaqmx.internal.options(options, {'Grouping'}, {'lines'});
      QatoDAQmx('create_digital_input_channel', h, lines, options.Grouping);
      obj.Columns = channels_of(h);
    end

    function addDigitalOutput(obj, varargin)
      %ADDDIGITALOUTPUT Add digital output lines: create_digital_output_channel.
      %   t.addDigitalOutput(lines) adds lines such as 'Dev1/port0/line0:3',
      %   one channel (one column of a write) a line.
      %   t.addDigitalOutput(lines, 'Grouping', 'port') makes one channel of
      %   all the lines of each entry, such as 'Dev1/port0', written by t.writeDigitalPort.
      usage = 't.addDigitalOutput(lines), (lines, ''Grouping'', g)';
      [h, lines, options] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'options'}, 1);
      if ~isempty(options) && ~ischar(options{1})
        qatodaqmx.internal.given(obj, varargin, usage, {'text'}, 1);  % refuses the extra argument
      end
      options = qatodaqmx.internal.options(options, {'Grouping'}, {'lines'});
      QatoDAQmx('create_digital_output_channel', h, lines, options.Grouping);
      obj.Columns = channels_of(h);
    end

    function addCounterInput(obj, varargin)
      %ADDCOUNTERINPUT Add a counter input channel: create_counter_input_channel.
      %   t.addCounterInput(counter, kind, arg) adds counter, such as
      %   'Dev1/ctr0': kind 'edges' with arg 'rising' or 'falling';
      %   'frequency', 'period' or 'pulse_width' with arg [min max].
      usage = 't.addCounterInput(counter, kind, arg)';
      [h, counter, kind, arg] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'text', 'either'}, 3);
      QatoDAQmx('create_counter_input_channel', h, counter, kind, arg);
      obj.Columns = channels_of(h);
    end

    function addPulseOutput(obj, varargin)
      %ADDPULSEOUTPUT Add a pulse train output: create_pulse_output_channel.
      %   t.addPulseOutput(counter, frequency, dutyCycle) adds counter, such
      %   as 'Dev1/ctr1', putting out pulses at frequency in Hz; dutyCycle
      %   defaults to 0.5.
      usage = 't.addPulseOutput(counter, frequency, dutyCycle)';
      [h, counter, frequency, duty] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'number', 'number'}, 2);
      if isempty(duty)
        duty = 0.5;
      end
      QatoDAQmx('create_pulse_output_channel', h, counter, frequency, duty);
      obj.Columns = channels_of(h);
    end

    function addPulseOutputTime(obj, varargin)
      %ADDPULSEOUTPUTTIME Add a pulse train by its times: create_pulse_output_channel_time.
      %   t.addPulseOutputTime(counter, highTime, lowTime) adds counter, such
      %   as 'Dev1/ctr1', putting out pulses highTime seconds high and
      %   lowTime seconds low.
      usage = 't.addPulseOutputTime(counter, highTime, lowTime)';
      [h, counter, high, low] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'number', 'number'}, 3);
      QatoDAQmx('create_pulse_output_channel_time', h, counter, high, low);
      obj.Columns = channels_of(h);
    end

    function addPulseInput(obj, varargin)
      %ADDPULSEINPUT Add a pulse measurement: create_pulse_input_channel.
      %   t.addPulseInput(counter, range) adds counter, such as 'Dev1/ctr0',
      %   measuring the frequency, within range [min max] in Hz, and the
      %   duty cycle of the pulses at its input; t.readCounterPulse reads
      %   them.
      usage = 't.addPulseInput(counter, range)';
      [h, counter, range] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'numbers'}, 2);
      QatoDAQmx('create_pulse_input_channel', h, counter, range);
      obj.Columns = channels_of(h);
    end

    function addCurrentInput(obj, varargin)
      %ADDCURRENTINPUT Add a current input: create_current_input_channel.
      %   t.addCurrentInput(channel, range, 'Terminal', t, 'Shunt', s, 'ShuntOhms', r, 'Scale', name)
      %   Range [min max] in amperes (or the scale's units); 'Terminal'
      %   'default', 'rse', 'nrse', 'differential' or 'pseudodifferential'; 'Shunt' 'default',
      %   'internal' or 'external'; 'ShuntOhms' the external shunt's resistance
      %   (249).
      usage = 't.addCurrentInput(channel, range, ''Terminal'', t, ''Shunt'', s, ''ShuntOhms'', r, ''Scale'', name)';
      [h, channel, range, options] = qatodaqmx.internal.given(obj, varargin, usage, ...
                                                              {'text', 'numbers', 'options'}, 2);
      % Each option left out is passed as [], which the command takes as
      % its default, so that the defaults live in the command alone.
      o = qatodaqmx.internal.options(options, {'Terminal', 'Shunt', 'ShuntOhms', 'Scale'}, {[], [], [], []});
      QatoDAQmx('create_current_input_channel', h, channel, range, o.Terminal, o.Shunt, o.ShuntOhms, o.Scale);
      obj.Columns = channels_of(h);
    end

    function addThermocouple(obj, varargin)
      %ADDTHERMOCOUPLE Add a thermocouple: create_thermocouple_channel.
      %   t.addThermocouple(channel, range, 'Type', type, 'ColdJunction', cj, 'ColdJunctionValue', v)
      %   Range in degrees C; 'Type' 'J', 'K' (the default), 'N', 'R', 'S', 'T',
      %   'B' or 'E'; 'ColdJunction' 'builtin' (the default), 'constant' (v in
      %   degrees C, 25) or 'channel' (v the channel that measures it).
      usage = 't.addThermocouple(channel, range, ''Type'', type, ''ColdJunction'', cj, ''ColdJunctionValue'', v)';
      [h, channel, range, options] = qatodaqmx.internal.given(obj, varargin, usage, ...
                                                              {'text', 'numbers', 'options'}, 2);
      o = qatodaqmx.internal.options(options, {'Type', 'ColdJunction', 'ColdJunctionValue'}, {[], [], []});
      QatoDAQmx('create_thermocouple_channel', h, channel, range, o.Type, o.ColdJunction, o.ColdJunctionValue);
      obj.Columns = channels_of(h);
    end

    function addRTD(obj, varargin)
      %ADDRTD Add an RTD: create_rtd_channel.
      %   t.addRTD(channel, range, 'Type', type, 'Wiring', w, 'ExcitationSource', s, 'ExcitationCurrent', a, 'R0', r0)
      %   Range in degrees C; 'Type' 'Pt3851' (the default), 'Pt3750', 'Pt3911',
      %   'Pt3916', 'Pt3920' or 'Pt3928'; 'Wiring' '2wire', '3wire' or '4wire'
      %   (the default); 'ExcitationSource' 'internal' (the default), 'external'
      %   or 'none'; 'ExcitationCurrent' in amperes (1e-3); 'R0' the ohms at 0
      %   degrees C (100).
      usage = ['t.addRTD(channel, range, ''Type'', type, ''Wiring'', w, ''ExcitationSource'', s, ' ...
               '''ExcitationCurrent'', a, ''R0'', r0)'];
      [h, channel, range, options] = qatodaqmx.internal.given(obj, varargin, usage, ...
                                                              {'text', 'numbers', 'options'}, 2);
      o = qatodaqmx.internal.options(options, {'Type', 'Wiring', 'ExcitationSource', 'ExcitationCurrent', 'R0'}, ...
                                     {[], [], [], [], []});
      QatoDAQmx('create_rtd_channel', h, channel, range, o.Type, o.Wiring, o.ExcitationSource, ...
                o.ExcitationCurrent, o.R0);
      obj.Columns = channels_of(h);
    end

    function addStrainGauge(obj, varargin)
      %ADDSTRAINGAUGE Add a strain gauge: create_strain_gauge_channel.
      %   t.addStrainGauge(channel, range, 'Bridge', b, 'Excitation', v, 'GageFactor', f, 'InitialBridgeVoltage', v0, 'GageResistance', r, 'PoissonRatio', p, 'LeadWireResistance', rl)
      %   Range in strain; 'Bridge' 'quarter_bridge_i' (the default),
      %   'quarter_bridge_ii', 'half_bridge_i', 'half_bridge_ii',
      %   'full_bridge_i', 'full_bridge_ii' or 'full_bridge_iii'; 'Excitation'
      %   volts (2.5); 'GageFactor' (2.0); 'InitialBridgeVoltage' (0);
      %   'GageResistance' (350); 'PoissonRatio' (0.3); 'LeadWireResistance'
      %   (0).
      usage = ['t.addStrainGauge(channel, range, ''Bridge'', b, ''Excitation'', v, ''GageFactor'', f, ' ...
               '''InitialBridgeVoltage'', v0, ''GageResistance'', r, ''PoissonRatio'', p, ' ...
               '''LeadWireResistance'', rl)'];
      [h, channel, range, options] = qatodaqmx.internal.given(obj, varargin, usage, ...
                                                              {'text', 'numbers', 'options'}, 2);
      o = qatodaqmx.internal.options(options, {'Bridge', 'Excitation', 'GageFactor', 'InitialBridgeVoltage', ...
                                               'GageResistance', 'PoissonRatio', 'LeadWireResistance'}, ...
                                     {[], [], [], [], [], [], []});
      QatoDAQmx('create_strain_gauge_channel', h, channel, range, o.Bridge, o.Excitation, o.GageFactor, ...
                o.InitialBridgeVoltage, o.GageResistance, o.PoissonRatio, o.LeadWireResistance);
      obj.Columns = channels_of(h);
    end

    function addBridge(obj, varargin)
      %ADDBRIDGE Add a bridge sensor: create_bridge_channel.
      %   t.addBridge(channel, range, 'Bridge', b, 'Excitation', v, 'Resistance', r)
      %   Range in volts per volt; 'Bridge' 'full' (the default), 'half' or
      %   'quarter'; 'Excitation' volts (2.5); 'Resistance' the bridge's nominal
      %   ohms (350).
      usage = 't.addBridge(channel, range, ''Bridge'', b, ''Excitation'', v, ''Resistance'', r)';
      [h, channel, range, options] = qatodaqmx.internal.given(obj, varargin, usage, ...
                                                              {'text', 'numbers', 'options'}, 2);
      o = qatodaqmx.internal.options(options, {'Bridge', 'Excitation', 'Resistance'}, {[], [], []});
      QatoDAQmx('create_bridge_channel', h, channel, range, o.Bridge, o.Excitation, o.Resistance);
      obj.Columns = channels_of(h);
    end

    function addAccelerometer(obj, varargin)
      %ADDACCELEROMETER Add an IEPE accelerometer: create_accelerometer_channel.
      %   t.addAccelerometer(channel, range, 'Sensitivity', s, 'Terminal', t, 'ExcitationCurrent', a)
      %   Range in g; 'Sensitivity' mV/g (100); 'Terminal' as for
      %   addCurrentInput; 'ExcitationCurrent' the internal excitation in
      %   amperes (0.004).
      usage = 't.addAccelerometer(channel, range, ''Sensitivity'', s, ''Terminal'', t, ''ExcitationCurrent'', a)';
      [h, channel, range, options] = qatodaqmx.internal.given(obj, varargin, usage, ...
                                                              {'text', 'numbers', 'options'}, 2);
      o = qatodaqmx.internal.options(options, {'Sensitivity', 'Terminal', 'ExcitationCurrent'}, {[], [], []});
      QatoDAQmx('create_accelerometer_channel', h, channel, range, o.Sensitivity, o.Terminal, o.ExcitationCurrent);
      obj.Columns = channels_of(h);
    end

    function addCurrentOutput(obj, varargin)
      %ADDCURRENTOUTPUT Add a current output: create_current_output_channel.
      %   t.addCurrentOutput(channel, range) adds channel, such as
      %   'SimChassis2Mod6/ao0', with range [min max] in amperes.
      usage = 't.addCurrentOutput(channel, range)';
      [h, channel, range] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'numbers'}, 2);
      QatoDAQmx('create_current_output_channel', h, channel, range);
      obj.Columns = channels_of(h);
    end

    function configureTiming(obj, varargin)
      %CONFIGURETIMING Run the task on the device's sample clock: configure_timing.
      %   t.configureTiming(rate, 'Continuous', c, 'Samples', n) sets rate
      %   in S/s per channel; 'Continuous' defaults to false; 'Samples'
      %   (finite: samples per channel taken; continuous: the driver's
      %   buffer) defaults to one second's worth, round(rate).
      usage = 't.configureTiming(rate, ''Continuous'', c, ''Samples'', n)';
      [h, rate, options] = qatodaqmx.internal.given(obj, varargin, usage, {'number', 'options'}, 1);
      options = qatodaqmx.internal.options(options, {'Continuous', 'Samples'}, {false, round(rate)});
      continuous = qatodaqmx.internal.as(options.Continuous, 'logical');
      samples = qatodaqmx.internal.as(options.Samples, 'uint64');
      QatoDAQmx('configure_timing', h, rate, continuous, samples);
      qatodaqmx.Task.registry('timing', h, rate, samples, continuous);
    end

    function configureImplicitTiming(obj, varargin)
      %CONFIGUREIMPLICITTIMING Time a counter task by its signal: configure_implicit_timing.
      %   t.configureImplicitTiming('Continuous', c, 'Samples', n) for
      %   counter tasks; 'Continuous' defaults to false, 'Samples' to 1000.
      usage = 't.configureImplicitTiming(''Continuous'', c, ''Samples'', n)';
      [h, options] = qatodaqmx.internal.given(obj, varargin, usage, {'options'}, 0);
      options = qatodaqmx.internal.options(options, {'Continuous', 'Samples'}, {false, 1000});
      continuous = qatodaqmx.internal.as(options.Continuous, 'logical');
      samples = qatodaqmx.internal.as(options.Samples, 'uint64');
      QatoDAQmx('configure_implicit_timing', h, continuous, samples);
      qatodaqmx.Task.registry('timing', h, 0, samples, continuous);
    end

    function configureStartTrigger(obj, varargin)
      %CONFIGURESTARTTRIGGER Start on a trigger: configure_start_trigger.
      %   t.configureStartTrigger('digital', source, edge) starts on an edge
      %   ('rising' or 'falling') of source, such as '/Dev1/PFI0';
      %   t.configureStartTrigger('analog', source, slope, level) where the
      %   signal of source crosses level volts; 'none' starts at once.
      usage = ['t.configureStartTrigger(''digital'', source, edge), ' ...
               '(''analog'', source, slope, level) or (''none'')'];
      forms = struct('digital', {{'text', 'text'}}, 'analog', {{'text', 'text', 'number'}}, 'none', {{}});
      [h, args] = trigger_form(obj, varargin, usage, forms);
      QatoDAQmx('configure_start_trigger', h, args{:});
    end

    function configureReferenceTrigger(obj, varargin)
      %CONFIGUREREFERENCETRIGGER Stop around a trigger: configure_reference_trigger.
      %   t.configureReferenceTrigger('digital', source, edge, pretrigger)
      %   t.configureReferenceTrigger('analog', source, slope, level, pretrigger)
      %   keep pretrigger samples per channel from before the trigger and
      %   the rest of the finite acquisition after it; 'none' removes it.
      usage = ['t.configureReferenceTrigger(''digital'', source, edge, pretrigger), ' ...
               '(''analog'', source, slope, level, pretrigger) or (''none'')'];
      forms = struct('digital', {{'text', 'text', 'number'}}, 'analog', {{'text', 'text', 'number', 'number'}}, ...
                     'none', {{}});
      [h, args] = trigger_form(obj, varargin, usage, forms);
      QatoDAQmx('configure_reference_trigger', h, args{:});
    end

    function configureLogging(obj, varargin)
      %CONFIGURELOGGING Have the driver log the task's samples to a TDMS file: configure_logging.
      %   t.configureLogging(file, 'Mode', m, 'Operation', o, 'Group', g, 'SamplesPerFile', n)
      %   'Mode' 'log_and_read' (default: each read also goes to the file),
      %   'log' (to the file alone; reads fail) or 'off'; 'Operation'
      %   'open_or_create' (default), 'open', 'create' or 'create_or_replace';
      %   'Group' '' (default: the task's name); 'SamplesPerFile' n splits
      %   the log into NAME_0001.tdms, ... of n samples per channel each (0:
      %   one file; left out, the driver keeps what it has). Read the file
      %   with qatodaqmx.readTDMS.
      usage = 't.configureLogging(file, ''Mode'', m, ''Operation'', o, ''Group'', g, ''SamplesPerFile'', n)';
      [h, file, options] = qatodaqmx.internal.given(obj, varargin, usage, {'text', 'options'}, 1);
      options = qatodaqmx.internal.options(options, {'Mode', 'Operation', 'Group', 'SamplesPerFile'}, ...
                                           {'log_and_read', 'open_or_create', '', []});
      args = {h, file, options.Mode, options.Operation, options.Group};
      if ~isempty(options.SamplesPerFile)
        args{end + 1} = qatodaqmx.internal.as(options.SamplesPerFile, 'uint64');
      end
      QatoDAQmx('configure_logging', args{:});
    end

    function startNewFile(obj, varargin)
      %STARTNEWFILE Log the next samples to another file: start_new_file.
      %   t.startNewFile(file) switches at the next samples the driver logs.
      usage = 't.startNewFile(file)';
      [h, file] = qatodaqmx.internal.given(obj, varargin, usage, {'text'}, 1);
      QatoDAQmx('start_new_file', h, file);
    end

    function start(obj, varargin)
      %START Start the task: start_task.
      %   t.start() starts it; a generation's samples are written first.
      usage = 't.start()';
      h = qatodaqmx.internal.given(obj, varargin, usage, {}, 0);
      QatoDAQmx('start_task', h);
      qatodaqmx.Task.registry('started', h);
    end

    function stop(obj, varargin)
      %STOP Stop the task: stop_task.
      %   t.stop() stops it; it can be started again.
      usage = 't.stop()';
      h = qatodaqmx.internal.given(obj, varargin, usage, {}, 0);
      QatoDAQmx('stop_task', h);
      qatodaqmx.Task.registry('stopped', h);
    end

    function waitUntilDone(obj, varargin)
      %WAITUNTILDONE Wait for a finite task to end: wait_until_done.
      %   t.waitUntilDone(timeout) waits up to timeout seconds; -1 waits
      %   without a limit. Without one it waits up to 10 s past the time
      %   the task's samples still take at its rate.
      usage = 't.waitUntilDone(timeout)';
      [h, timeout] = qatodaqmx.internal.given(obj, varargin, usage, {'number'}, 0);
      if isempty(timeout)
        timeout = time_limit(h, -1);
      end
      QatoDAQmx('wait_until_done', h, timeout);
    end

    function done = isDone(obj, varargin)
      %ISDONE Whether the task has ended: is_task_done.
      %   done = t.isDone() is true once a finite task has taken or put
      %   out all its samples, or failed.
      usage = 'done = t.isDone()';
      h = qatodaqmx.internal.given(obj, varargin, usage, {}, 0);
      done = QatoDAQmx('is_task_done', h);
    end

    function n = availableSamples(obj, varargin)
      %AVAILABLESAMPLES Samples per channel ready to read: get_available_samples.
      %   n = t.availableSamples() gives the count as a double.
      usage = 'n = t.availableSamples()';
      h = qatodaqmx.internal.given(obj, varargin, usage, {}, 0);
      n = double(QatoDAQmx('get_available_samples', h));
    end

    function [x, n] = read(obj, varargin)
      %READ Read voltages: read.
      %   [x, n] = t.read(n, timeout) reads n samples per channel: x has a
      %   row a sample and a column a channel, n (a double) the rows read.
      %   Without n (or with -1) it reads what the driver reads for -1.
      %   timeout in seconds; -1 waits without a limit; the default is 10 s
      %   past the time the samples take at the task's rate.
      usage = '[x, n] = t.read(n, timeout)';
      [h, count, timeout] = qatodaqmx.internal.given(obj, varargin, usage, {'number', 'number'}, 0);
      [x, n] = transfer('read', h, count, timeout);
    end

    function [x, n] = readDigital(obj, varargin)
      %READDIGITAL Read digital lines: read_digital.
      %   [x, n] = t.readDigital(n, timeout) reads n samples per line as a
      %   logical matrix, one column a line; n and timeout as for t.read.
      usage = '[x, n] = t.readDigital(n, timeout)';
      [h, count, timeout] = qatodaqmx.internal.given(obj, varargin, usage, {'number', 'number'}, 0);
      [x, n] = transfer('read_digital', h, count, timeout);
    end

    function [x, n] = readDigitalPort(obj, varargin)
      %READDIGITALPORT Read digital ports: read_digital_port.
      %   [x, n] = t.readDigitalPort(n, timeout) reads n samples per channel
      %   as a uint32 matrix, one column a port channel, bit k for line k of
      %   its port; n and timeout as for t.read.
      usage = '[x, n] = t.readDigitalPort(n, timeout)';
      [h, count, timeout] = qatodaqmx.internal.given(obj, varargin, usage, {'number', 'number'}, 0);
      [x, n] = transfer('read_digital_port', h, count, timeout);
    end

    function [x, n] = readCounterPulse(obj, varargin)
      %READCOUNTERPULSE Read pulse measurements: read_counter_pulse.
      %   [x, n] = t.readCounterPulse(n, timeout) reads n pulses of a pulse
      %   channel as an n-by-2 double, the frequency in Hz and the duty
      %   cycle; n and timeout as for t.read.
      usage = '[x, n] = t.readCounterPulse(n, timeout)';
      [h, count, timeout] = qatodaqmx.internal.given(obj, varargin, usage, {'number', 'number'}, 0);
      [x, n] = transfer('read_counter_pulse', h, count, timeout);
    end

    function [x, n] = readCounter(obj, varargin)
      %READCOUNTER Read counter values: read_counter.
      %   [x, n] = t.readCounter(n, timeout) reads n values as one double
      %   column; n and timeout as for t.read.
      usage = '[x, n] = t.readCounter(n, timeout)';
      [h, count, timeout] = qatodaqmx.internal.given(obj, varargin, usage, {'number', 'number'}, 0);
      [x, n] = transfer('read_counter', h, count, timeout);
    end

    function n = write(obj, varargin)
      %WRITE Write voltages: write.
      %   n = t.write(x, timeout) writes x, a row a sample and a column a
      %   channel (for a task of one channel, a row vector is its samples);
      %   n (a double) is the samples per channel written. timeout in
      %   seconds; -1 waits without a limit; the default is 10 s past the
      %   time the samples take at the task's rate.
      usage = 'n = t.write(x, timeout)';
      [h, x, timeout] = qatodaqmx.internal.given(obj, varargin, usage, {'samples', 'number'}, 1);
      n = put('write', h, shaped(x, obj.Columns, h), timeout);
    end

    function n = writeDigital(obj, varargin)
      %WRITEDIGITAL Write digital lines: write_digital.
      %   n = t.writeDigital(x, timeout) writes x, logical or uint8, a row a
      %   sample and a column a line; shapes, n and timeout as for t.write.
      usage = 'n = t.writeDigital(x, timeout)';
      [h, x, timeout] = qatodaqmx.internal.given(obj, varargin, usage, {'samples', 'number'}, 1);
      n = put('write_digital', h, shaped(x, obj.Columns, h), timeout);
    end

    function n = writeDigitalPort(obj, varargin)
      %WRITEDIGITALPORT Write digital ports: write_digital_port.
      %   n = t.writeDigitalPort(x, timeout) writes x, uint8, uint16 or
      %   uint32, a row a sample and a column a port channel, bit k for line
      %   k of its port; shapes, n and timeout as for t.write.
      usage = 'n = t.writeDigitalPort(x, timeout)';
      [h, x, timeout] = qatodaqmx.internal.given(obj, varargin, usage, {'samples', 'number'}, 1);
      n = put('write_digital_port', h, shaped(x, obj.Columns, h), timeout);
    end

    function name = get.Name(obj)
      name = QatoDAQmx('get_task_name', qatodaqmx.internal.live(obj));
    end

    function channels = get.Channels(obj)
      list = QatoDAQmx('get_task_channels', qatodaqmx.internal.live(obj));
      channels = strtrim(strsplit(list, ','));
      channels = channels(~cellfun(@isempty, channels));
    end

    function n = get.NumChannels(obj)
      n = channels_of(qatodaqmx.internal.live(obj));
    end

    function rate = get.SampleClockRate(obj)
      rate = QatoDAQmx('get_sample_clock_rate', qatodaqmx.internal.live(obj));
    end

    function disp(obj)
      %DISP Show the task's name and channels, or that it is cleared.
      if isempty(obj.Handle) || ~qatodaqmx.Task.registry('has', obj.Handle)
        fprintf('  qatodaqmx.Task (cleared)\n');
      else
        fprintf('  qatodaqmx.Task ''%s'': %s\n', obj.Name, strjoin(obj.Channels, ', '));
      end
    end
  end

  methods (Static, Hidden)
    function out = registry(action, varargin)
      % The tasks that a qatodaqmx.Task made in this session and that are
      % not cleared yet, by their raw handles, with what the objects set:
      % the name, and the timing and start that the default timeouts count
      % from. The objects themselves are never held here, so each still
      % dies with its last reference.
      %   'add', h, name     'remove', handles     'has', h (logical)
      %   'holds', name      whether a task here has the name (any case)
      %   'list'             the handles; 'take' lists and forgets them all
      %   'timing', handles, rate, samples, continuous (rate 0: no clock)
      %   'started', handles   'stopped', handles    'entry', h (or [])
      persistent entries
      if isempty(entries)
        entries = struct('handle', {}, 'name', {}, 'rate', {}, 'samples', {}, 'continuous', {}, 'started', {});
      end
      handles = zeros(1, 0, 'uint64');
      if ~isempty(entries)
        handles = [entries.handle];
      end
      out = [];
      switch action
        case 'add'
          name = '';
          if numel(varargin) > 1
            name = varargin{2};
          end
          entries(end + 1) = struct('handle', varargin{1}, 'name', name, 'rate', 0, 'samples', 0, ...
                                    'continuous', false, 'started', []);
        case 'remove'
          entries(ismember(handles, varargin{1})) = [];
        case 'has'
          out = any(handles == varargin{1});
        case 'holds'
          out = ~isempty(varargin{1}) && any(strcmpi({entries.name}, varargin{1}));
        case 'list'
          out = handles;
        case 'take'
          out = handles;
          entries(1:end) = [];
        case 'timing'
          for k = find(ismember(handles, varargin{1}))
            entries(k).rate = double(varargin{2});
            entries(k).samples = double(varargin{3});
            entries(k).continuous = logical(varargin{4});
          end
        case 'started'
          begun = tic;
          for k = find(ismember(handles, varargin{1}))
            entries(k).started = begun;
          end
        case 'stopped'
          for k = find(ismember(handles, varargin{1}))
            entries(k).started = [];
          end
        case 'entry'
          k = find(handles == varargin{1}, 1);
          if ~isempty(k)
            out = entries(k);
          end
      end
    end
  end
end

% ---- Helpers of the methods (functions of this file alone) -------------------

function [h, args] = trigger_form(task, args, usage, forms)
  % A trigger's kind, first, chooses the arguments that follow it.
  kinds = {fieldnames(forms)'};
  if ~isempty(args) && ischar(args{1}) && isfield(forms, lower(args{1}))
    kinds = [kinds, forms.(lower(args{1}))];
  else
    args = args(1:min(1, end));   % the kind alone is refused
  end
  values = cell(1, numel(kinds) + 1);
  [values{:}] = qatodaqmx.internal.given(task, args, usage, kinds, numel(kinds));
  h = values{1};
  args = values(2:end);
end

function refuse_name_in_use(err, name)
  % create_task's error, with how to free the name when a qatodaqmx.Task
  % that still exists holds it.
  if isempty(strfind(err.message, ' -200089: ')) || ~qatodaqmx.Task.registry('holds', name)
    rethrow(err);
  end
  hint = sprintf(['The task name ''%s'' is in use by a qatodaqmx.Task that still exists, ' ...
                  'such as the variable of an earlier run: clear that variable (clear t), ' ...
                  'or release every such task with qatodaqmx.clearAll().'], name);
  error(struct('identifier', err.identifier, 'message', sprintf('%s\n%s', err.message, hint)));
end

function n = channels_of(h)
  n = double(QatoDAQmx('get_task_num_channels', h));
end

function timeout = time_limit(h, count)
  % 10 s past the time that count samples per channel take at the rate the
  % task was timed with through the objects; a count of -1 is the rest of
  % a finite acquisition (from its start, when the object started it), and
  % nothing for a continuous one. 10 s for a task without a sample clock.
  timeout = 10;
  entry = qatodaqmx.Task.registry('entry', h);
  if isempty(entry) || ~(entry.rate > 0)
    return;
  end
  if count >= 0
    seconds = double(count) / entry.rate;
  elseif entry.continuous
    seconds = 0;
  else
    seconds = entry.samples / entry.rate;
    if ~isempty(entry.started)
      seconds = max(0, seconds - toc(entry.started));
    end
  end
  timeout = timeout + seconds;
end

function [x, n] = transfer(command, h, count, timeout)
  % read, read_digital or read_counter: no count reads what -1 reads; x
  % keeps only the rows the driver filled, n is a double.
  if isempty(count)
    count = -1;
  end
  if isempty(timeout)
    timeout = time_limit(h, double(count));
  end
  [x, n] = QatoDAQmx(command, h, qatodaqmx.internal.as(count, 'int32'), timeout);
  n = double(n);
  if n < size(x, 1)
    x = x(1:n, :);
  end
end

function x = shaped(x, columns, h)
  % Samples as rows and channels as columns: a row vector is the samples
  % of a task of one channel; any other matrix must have a column a
  % channel. columns 0: not known to the object (read from the driver).
  if columns == 0
    columns = channels_of(h);
  end
  if columns == 1 && size(x, 1) == 1
    x = x(:);
  elseif columns > 0 && size(x, 2) ~= columns
    error('qatodaqmx:Task:shape', ['The samples are %d-by-%d but the task has %d channels: ' ...
                                   'rows are samples and columns are channels, so give a matrix of %d columns.'], ...
          size(x, 1), size(x, 2), columns, columns);
  end
end

function n = put(command, h, x, timeout)
  % write or write_digital; n is a double.
  if isempty(timeout)
    timeout = time_limit(h, size(x, 1));
  end
  n = double(QatoDAQmx(command, h, x, timeout));
end
