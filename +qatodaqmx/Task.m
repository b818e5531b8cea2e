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
  %   are "qatodaqmx:Task:cleared", from every method once the task is
  %   cleared, "qatodaqmx:Task:options" for a name-value pair it does not
  %   know, and the warning "qatodaqmx:Task:release" when stopping or
  %   clearing fails in delete (never an error).
  %
  %   Channels (one call per channel; returns nothing)
  %     t.addVoltageInput(channel, range, 'Setup', setup)
  %         create_input_channel. channel such as 'Dev1/ai0'; range [min max]
  %         in volts (default [-10 10]); 'Setup', true also sets AC coupling
  %         with a 2 mA internal excitation (default false).
  %     t.addVoltageOutput(channel, range)      create_output_channel
  %     t.addDigitalInput(lines)                create_digital_input_channel
  %     t.addDigitalOutput(lines)               create_digital_output_channel
  %         lines such as 'Dev1/port0/line0:3': one channel (column) a line.
  %     t.addCounterInput(counter, kind, arg)   create_counter_input_channel
  %         kind 'edges' with arg 'rising' or 'falling'; 'frequency',
  %         'period' or 'pulse_width' with arg [min max].
  %     t.addPulseOutput(counter, frequency, dutyCycle)
  %         create_pulse_output_channel; dutyCycle defaults to 0.5.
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
  %   Running
  %     t.start()                 start_task
  %     t.stop()                  stop_task
  %     t.waitUntilDone(timeout)  wait_until_done; timeout in s, default -1
  %                               (without a limit)
  %     done = t.isDone()         is_task_done (logical)
  %     n = t.availableSamples()  get_available_samples
  %     t.clear()                 clear_task now; the object is cleared
  %
  %   Samples (rows are samples, columns are channels)
  %     x = t.read(n)             read: n samples per channel
  %     [x, n] = t.read(n)        ... and the samples per channel read
  %     x = t.read()              every sample available now (count -1)
  %     x = t.read(n, timeout)    a timeout in seconds (-1: without a limit)
  %     x = t.readDigital(n, timeout)   read_digital: logical, one column a
  %                               line; the count and timeout as for read
  %     x = t.readCounter(n, timeout)   read_counter: one double column
  %     t.write(x)                write, before t.start(); n = t.write(x)
  %                               gives the samples per channel written
  %     t.write(x, timeout)       a timeout in seconds
  %     t.writeDigital(x, timeout)  write_digital: logical or uint8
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
  %   See also qatodaqmx.startPair, qatodaqmx.configureTiming,
  %   qatodaqmx.clearAll, qatodaqmx.devices, QatoDAQmx.

  properties (SetAccess = private)
    Handle = zeros(1, 0, 'uint64');   % empty once the task is cleared
  end

  properties (Dependent, SetAccess = private)
    Name
    Channels
    NumChannels
    SampleClockRate
  end

  methods
    function obj = Task(name)
      if nargin < 1
        name = '';
      end
      obj.Handle = QatoDAQmx('create_task', name);
      qatodaqmx.Task.registry('add', obj.Handle);
    end

    function delete(obj)
      % Stops and clears the task. Runs when the last reference goes; a
      % driver failure here is a warning, so that no clean-up is cut short.
      try
        h = obj.Handle;
        obj.Handle = zeros(1, 0, 'uint64');
        if isempty(h) || ~qatodaqmx.Task.registry('has', h)
          return;   % never made, or cleared already (t.clear, clearAll)
        end
        qatodaqmx.Task.registry('remove', h);
        qatodaqmx.Task.release(h);
      catch err
        warning('qatodaqmx:Task:release', 'Releasing a task failed: %s', err.message);
      end
    end

    function clear(obj)
      % Stops and clears the task now; every method refuses afterwards.
      obj.live();
      delete(obj);
    end

    % ---- Channels
    function addVoltageInput(obj, channel, range, varargin)
      if nargin < 3 || isempty(range)
        range = [-10 10];
      end
      options = qatodaqmx.Task.options(varargin, {'Setup'}, {false});
      QatoDAQmx('create_input_channel', obj.live(), channel, range, ...
                qatodaqmx.Task.as(options.Setup, 'logical'));
    end

    function addVoltageOutput(obj, channel, range)
      if nargin < 3 || isempty(range)
        range = [-10 10];
      end
      QatoDAQmx('create_output_channel', obj.live(), channel, range);
    end

    function addDigitalInput(obj, lines)
      QatoDAQmx('create_digital_input_channel', obj.live(), lines);
    end

    function addDigitalOutput(obj, lines)
      QatoDAQmx('create_digital_output_channel', obj.live(), lines);
    end

    function addCounterInput(obj, counter, kind, arg)
      QatoDAQmx('create_counter_input_channel', obj.live(), counter, kind, arg);
    end

    function addPulseOutput(obj, counter, frequency, dutyCycle)
      if nargin < 4
        dutyCycle = 0.5;
      end
      QatoDAQmx('create_pulse_output_channel', obj.live(), counter, frequency, dutyCycle);
    end

    % ---- Timing and triggers
    function configureTiming(obj, rate, varargin)
      options = qatodaqmx.Task.options(varargin, {'Continuous', 'Samples'}, {false, round(rate)});
      QatoDAQmx('configure_timing', obj.live(), rate, qatodaqmx.Task.as(options.Continuous, 'logical'), ...
                qatodaqmx.Task.as(options.Samples, 'uint64'));
    end

    function configureImplicitTiming(obj, varargin)
      options = qatodaqmx.Task.options(varargin, {'Continuous', 'Samples'}, {false, 1000});
      QatoDAQmx('configure_implicit_timing', obj.live(), qatodaqmx.Task.as(options.Continuous, 'logical'), ...
                qatodaqmx.Task.as(options.Samples, 'uint64'));
    end

    function configureStartTrigger(obj, kind, varargin)
      QatoDAQmx('configure_start_trigger', obj.live(), kind, varargin{:});
    end

    function configureReferenceTrigger(obj, kind, varargin)
      QatoDAQmx('configure_reference_trigger', obj.live(), kind, varargin{:});
    end

    % ---- Running
    function start(obj)
      QatoDAQmx('start_task', obj.live());
    end

    function stop(obj)
      QatoDAQmx('stop_task', obj.live());
    end

    function waitUntilDone(obj, timeout)
      if nargin < 2
        timeout = -1;
      end
      QatoDAQmx('wait_until_done', obj.live(), timeout);
    end

    function done = isDone(obj)
      done = QatoDAQmx('is_task_done', obj.live());
    end

    function n = availableSamples(obj)
      n = QatoDAQmx('get_available_samples', obj.live());
    end

    % ---- Samples
    function [x, n] = read(obj, varargin)
      [x, n] = qatodaqmx.Task.transfer('read', obj.live(), varargin);
    end

    function [x, n] = readDigital(obj, varargin)
      [x, n] = qatodaqmx.Task.transfer('read_digital', obj.live(), varargin);
    end

    function [x, n] = readCounter(obj, varargin)
      [x, n] = qatodaqmx.Task.transfer('read_counter', obj.live(), varargin);
    end

    function n = write(obj, x, varargin)
      n = QatoDAQmx('write', obj.live(), x, varargin{:});
    end

    function n = writeDigital(obj, x, varargin)
      n = QatoDAQmx('write_digital', obj.live(), x, varargin{:});
    end

    % ---- Properties
    function name = get.Name(obj)
      name = QatoDAQmx('get_task_name', obj.live());
    end

    function channels = get.Channels(obj)
      list = QatoDAQmx('get_task_channels', obj.live());
      channels = strtrim(strsplit(list, ','));
      channels = channels(~cellfun(@isempty, channels));
    end

    function n = get.NumChannels(obj)
      n = double(QatoDAQmx('get_task_num_channels', obj.live()));
    end

    function rate = get.SampleClockRate(obj)
      rate = QatoDAQmx('get_sample_clock_rate', obj.live());
    end

    function disp(obj)
      if isempty(obj.Handle) || ~qatodaqmx.Task.registry('has', obj.Handle)
        fprintf('  qatodaqmx.Task (cleared)\n');
      else
        fprintf('  qatodaqmx.Task ''%s'': %s\n', obj.Name, strjoin(obj.Channels, ', '));
      end
    end
  end

  methods (Hidden)
    function h = live(obj)
      % The task's handle; refuses once the task is cleared.
      h = obj.Handle;
      if isempty(h) || ~qatodaqmx.Task.registry('has', h)
        error('qatodaqmx:Task:cleared', 'This qatodaqmx.Task has been cleared: create a new one');
      end
    end
  end

  methods (Static, Hidden)
    function out = registry(action, h)
      % The raw handles of every task a qatodaqmx.Task made in this session
      % and that is not cleared yet: the objects themselves are never held
      % here, so each still dies with its last reference. 'add', 'remove'
      % and 'has' take a handle; 'list' and 'take' (list and forget) none.
      persistent handles
      if isempty(handles)
        handles = zeros(1, 0, 'uint64');
      end
      out = [];
      switch action
        case 'add'
          handles(end + 1) = h;
        case 'remove'
          handles(handles == h) = [];
        case 'has'
          out = any(handles == h);
        case 'list'
          out = handles;
        case 'take'
          out = handles;
          handles = zeros(1, 0, 'uint64');
      end
    end

    function release(h)
      % stop_task, then clear_task, each failure shown as a warning.
      for command = {'stop_task', 'clear_task'}
        try
          QatoDAQmx(command{1}, h);
        catch err
          warning('qatodaqmx:Task:release', 'Releasing a task, %s failed: %s', command{1}, err.message);
        end
      end
    end
  end

  methods (Static, Hidden)
    function handles = handlesOf(tasks, usage)
      % The handles of a cell of live qatodaqmx.Task objects, in its order.
      handles = zeros(1, numel(tasks), 'uint64');
      for k = 1:numel(tasks)
        if ~isa(tasks{k}, 'qatodaqmx.Task')
          error('qatodaqmx:Task:objects', '%s', usage);
        end
        handles(k) = tasks{k}.live();
      end
    end

    function [x, n] = transfer(command, h, args)
      % read, read_digital or read_counter: no count reads what is there
      % (-1); x keeps only the rows the driver filled.
      if isempty(args)
        args = {-1};
      end
      args{1} = qatodaqmx.Task.as(args{1}, 'int32');
      [x, n] = QatoDAQmx(command, h, args{:});
      if n < size(x, 1)
        x = x(1:n, :);
      end
    end

    function value = as(value, kind)
      % A whole real scalar as the class the extension reads for a count
      % (int32), samples per channel (uint64) or a flag (logical); any
      % other value is passed on as it is, for the extension to refuse.
      if ~(isnumeric(value) || islogical(value)) || ~isscalar(value) || ~isreal(value) || issparse(value)
        return;
      end
      v = double(value);
      if strcmp(kind, 'logical')
        if ~isnan(v)
          value = v ~= 0;
        end
      elseif v == fix(v) && v >= double(intmin(kind)) && v <= double(intmax(kind))
        value = cast(value, kind);
      end
    end

    function options = options(args, names, defaults)
      % Name-value pairs among names (any letter case) over their defaults.
      options = cell2struct(defaults(:), names(:), 1);
      if mod(numel(args), 2) ~= 0
        error('qatodaqmx:Task:options', 'Options come in name-value pairs: %s', strjoin(names, ', '));
      end
      for k = 1:2:numel(args)
        match = [];
        if ischar(args{k})
          match = find(strcmpi(args{k}, names), 1);
        end
        if isempty(match)
          error('qatodaqmx:Task:options', 'Unknown option: give one of %s', strjoin(names, ', '));
        end
        options.(names{match}) = args{k + 1};
      end
    end
  end
end
