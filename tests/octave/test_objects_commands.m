function tests = test_objects_commands()
  % The object interface's methods over the commands of waiting, triggers,
  % digital lines and counters, and the simulated rig's resource rule (a
  % device's analog timing engines serve one running task; -50103
  % otherwise), end to end on the simulated rig.
  use_objects();
  tests = {@error_after_start_leaves_the_device_free, @raw_handles_leak_where_objects_do_not, ...
           @clear_all_frees_the_device_of_lost_objects, @reset_device_gives_the_device_back, ...
           @read_takes_what_is_available_and_a_timeout, @waiting_and_what_the_task_reports, ...
           @triggers_pass_their_arguments, @digital_lines_written_and_read_back, @digital_ports_written_and_read_back, ...
           @pulse_channels_by_time_and_by_frequency, ...
           @counters_measure_and_count, @devices_carry_their_capabilities};
end

% ---- Helpers ------------------------------------------------------------------

function measure_and_fail()
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'failing');
  t.start();
  error('test:failed', 'the measurement failed after start');
end

function measure_and_fail_raw()
  t = QatoDAQmx('create_task', 'failing_raw');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, false, uint64(100));
  QatoDAQmx('start_task', t);
  error('test:failed', 'the measurement failed after start');
end

function stash_task()
  global lost_qatodaqmx_pending_task
  lost_qatodaqmx_pending_task = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'lost');
  lost_qatodaqmx_pending_task.start();
end

% ---- The device after a failure -----------------------------------------------

function error_after_start_leaves_the_device_free()
  use_objects();
  expect_error(@() measure_and_fail(), 'test:failed');
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'next');
  t.start();   % -50103 if the failed function's task kept the timing engine
  x = t.read(100);
  assert(isequal(size(x), [100 1]));
end

function raw_handles_leak_where_objects_do_not()
  use_objects();
  % The old style: the handle dies with the function, the task lives on.
  expect_error(@() measure_and_fail_raw(), 'test:failed');
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'blocked');
  daq_error(@() t.start(), -50103);
  % qatodaqmx.clearAll knows only what objects made; reset_device frees it.
  assert(qatodaqmx.clearAll() == 1);   % t itself
  qatodaqmx.resetDevice('Dev1');
  u = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'after_reset');
  u.start();
end

function clear_all_frees_the_device_of_lost_objects()
  use_objects();
  global lost_qatodaqmx_pending_task
  stash_task();   % its object is out of reach, its task runs
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'second');
  daq_error(@() t.start(), -50103);
  qatodaqmx.clearAll();
  clear t;
  u = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'third');
  u.start();
  clear global lost_qatodaqmx_pending_task;
end

function reset_device_gives_the_device_back()
  use_objects();
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'running');
  t.start();
  elsewhere = qatodaqmx.Task('module');
  elsewhere.addVoltageInput('SimChassis1Mod1/ai0', [-10 10]);
  qatodaqmx.resetDevice('Dev1');
  assert(~isempty(logged_calls('^DAQmxResetDevice\("Dev1"\)$')));
  % The driver no longer knows t's task: t is cleared, and its release is
  % silent (no warning, no driver call).
  simctl('clear_log');
  expect_error(@() t.start(), 'qatodaqmx:Task:cleared');
  expect_error(@() t.read(1), 'qatodaqmx:Task:cleared');
  assert(~isempty(strfind(evalc('disp(t)'), '(cleared)')));
  lastwarn('', '');
  clear t;
  assert(isempty(lastwarn()) && isempty(simctl('log')));
  % A task on another device lives on.
  assert(strcmp(elsewhere.Name, 'module'));
  assert(isequal(qatodaqmx.Task.registry('list'), elsewhere.Handle));
  u = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'after_reset');
  u.start();
  assert(numel(u.read(100)) == 100);
end

% ---- Samples, waiting and properties ------------------------------------------

function read_takes_what_is_available_and_a_timeout()
  use_objects();
  t = object_task('voltage_in', 'Dev1/ai0', 300, 'Name', 'available');
  t.start();
  x = t.read();                  % everything there: unpaced, the whole task
  assert(isequal(size(x), [300 1]));
  [y, n] = t.read();             % nothing left
  assert(isequal(size(y), [0 1]) && n == 0);
  t.stop();                      % a finished task holds its engine until stopped
  s = object_task('voltage_in', 'Dev1/ai0', 50, 'Name', 'timed');
  s.start();
  [z, m] = s.read(50, 2.5);
  assert(isequal(size(z), [50 1]) && m == 50);
  assert(~isempty(logged_calls('DAQmxReadAnalogF64\(0x[0-9a-f]+, 50, 2\.5, 0, ')));
  g = qatodaqmx.Task('timed_write');
  g.addVoltageOutput('Dev1/ao0', [-10 10]);
  g.configureTiming(1000, 'Samples', 20);
  g.write(zeros(20, 1), 0.75);
  assert(~isempty(logged_calls('DAQmxWriteAnalogF64\(0x[0-9a-f]+, 20, 0, 0\.75, ')));
end

function waiting_and_what_the_task_reports()
  use_objects();
  t = object_task('voltage_in', 'Dev1/ai0', 100, 'Name', 'waits');
  t.configureTiming(1234.5678, 'Samples', 100);
  assert(abs(t.SampleClockRate - 100e6 / 81000) < 1e-9);   % the X Series divisor
  t.start();
  t.waitUntilDone(5);
  assert(t.isDone());
  assert(islogical(t.isDone()));
  assert(t.availableSamples() == 100);
  assert(~isempty(logged_calls('^DAQmxWaitUntilTaskDone\(0x[0-9a-f]+, 5\)$')));
  t.waitUntilDone(-1);
  assert(~isempty(logged_calls('^DAQmxWaitUntilTaskDone\(0x[0-9a-f]+, -1\)$')));
  % A continuous task never ends: the wait's timeout comes back as the
  % driver's error, unchanged.
  c = qatodaqmx.Task('endless');
  c.addVoltageInput('Dev1/ai1', [-10 10]);
  c.configureTiming(1000, 'Continuous', true, 'Samples', 1000);
  t.stop();
  c.start();
  err = expect_error(@() c.waitUntilDone(0.1), 'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200560: ', 27), '%s', err.message);
end

% ---- Triggers, digital lines and counters -------------------------------------

function triggers_pass_their_arguments()
  use_objects();
  t = object_task('voltage_in', 'Dev1/ai0', 200, 'Name', 'triggered');
  h = sprintf('0x%x', t.Handle);
  t.configureStartTrigger('digital', '/Dev1/PFI0', 'falling');
  t.configureStartTrigger('analog', 'Dev1/ai0', 'rising', 1.5);
  t.configureStartTrigger('none');
  t.configureReferenceTrigger('digital', '/Dev1/PFI1', 'rising', 20);
  t.configureReferenceTrigger('analog', 'Dev1/ai0', 'falling', -0.25, 50);
  t.configureReferenceTrigger('none');
  for call = {'DAQmxCfgDigEdgeStartTrig', 'DAQmxCfgAnlgEdgeStartTrig', 'DAQmxDisableStartTrig', ...
              'DAQmxCfgDigEdgeRefTrig', 'DAQmxCfgAnlgEdgeRefTrig', 'DAQmxDisableRefTrig'}
    assert(~isempty(logged_calls(['^' call{1} '\(' h])), 'no %s', call{1});
  end
  err = expect_error(@() t.configureStartTrigger('digital', '/Dev1/PFI0', 'sideways'), 'QatoDAQmx:param');
  assert(~isempty(strfind(err.message, 'rising')) && ~isempty(strfind(err.message, 'falling')));
  % A reference trigger: the crossing stands at row pretrigger + 1.
  t.configureReferenceTrigger('analog', 'Dev1/ai0', 'rising', 0.5, 50);
  t.start();
  x = t.read(200);
  assert(isequal(size(x), [200 1]));
  assert(x(50) < 0.5 && x(51) >= 0.5, 'rows 50 and 51: %g, %g', x(50), x(51));
end

function digital_lines_written_and_read_back()
  use_objects();
  out = qatodaqmx.Task('lines_out');
  out.addDigitalOutput('Dev1/port0/line0:3');
  in = qatodaqmx.Task('lines_in');
  in.addDigitalInput('Dev1/port1/line0:3');
  assert(in.NumChannels == 4);
  levels = logical([1 0 1 1]);
  out.writeDigital(levels);           % untimed: one sample, on demand
  n = out.writeDigital(uint8(levels), 1);
  assert(n == 1);
  [x, m] = in.readDigital(1);
  assert(islogical(x) && isequal(x, levels) && m == 1);
  assert(isequal(in.readDigital(1, 0.5), levels));
end

function digital_ports_written_and_read_back()
  use_objects();
  out = qatodaqmx.Task('port_out');
  out.addDigitalOutput('Dev1/port0', 'Grouping', 'port');
  in = qatodaqmx.Task('port_in');
  in.addDigitalInput('Dev1/port1', 'grouping', 'port');
  lines = qatodaqmx.Task('lines_in');
  lines.addDigitalInput('Dev1/port1/line0:7', 'Grouping', 'lines');
  assert(in.NumChannels == 1 && lines.NumChannels == 8);
  n = out.writeDigitalPort(uint8(165));
  assert(n == 1);
  [x, m] = in.readDigitalPort(2);
  assert(isa(x, 'uint32') && isequal(x, uint32([165; 165])) && m == 2);
  assert(isequal(lines.readDigital(1), logical([1 0 1 0 0 1 0 1])));
  out.writeDigitalPort(uint32(3), 0.5);
  assert(isequal(in.readDigitalPort(1, 0.5), uint32(3)));
  % What the extension refuses reaches the caller as its own error.
  try
    out.writeDigitalPort(3);
    error('test:noError', 'a double was written');
  catch err
    assert(strcmp(err.identifier, 'QatoDAQmx:param'), err.identifier);
  end
  try
    in.addDigitalInput('Dev1/port2', 'Grouping', 'bytes');
    error('test:noError', 'an unknown grouping was taken');
  catch err
    assert(strcmp(err.identifier, 'QatoDAQmx:param'), err.identifier);
  end
end

function pulse_channels_by_time_and_by_frequency()
  use_objects();
  % ctr1 drives PFI8, ctr0's input: 1 ms high, 3 ms low.
  train = qatodaqmx.Task('train');
  train.addPulseOutputTime('Dev1/ctr1', 1e-3, 3e-3);
  train.configureImplicitTiming('Continuous', true);
  train.start();
  pulses = qatodaqmx.Task('pulses');
  pulses.addPulseInput('Dev1/ctr0', [10 1e4]);
  [x, n] = pulses.readCounterPulse(3, 1);
  assert(isequal(size(x), [3 2]) && n == 3 && isa(n, 'double'));
  assert(max(max(abs(x - repmat([250 0.25], 3, 1)))) < 1e-9, 'read %g Hz, %g', x(1, 1), x(1, 2));
  assert(isequal(size(pulses.readCounterPulse(1)), [1 2]));
end

function counters_measure_and_count()
  use_objects();
  % ctr0's source is PFI8, where the rig puts a 1 kHz square wave.
  f = qatodaqmx.Task('frequency');
  f.addCounterInput('Dev1/ctr0', 'frequency', [10 1e5]);
  f.configureImplicitTiming('Samples', 10);
  f.start();
  [x, n] = f.readCounter(10);
  assert(isequal(x, repmat(1000, 10, 1)) && n == 10);
  clear f;
  % ctr1's train reaches ctr0's source: 100 pulses, 100 edges.
  simctl('clock', 'manual');
  e = qatodaqmx.Task('edges');
  e.addCounterInput('Dev1/ctr0', 'edges', 'rising');
  p = qatodaqmx.Task('pulses');
  p.addPulseOutput('Dev1/ctr1', 5000);
  assert(~isempty(logged_calls(['^DAQmxCreateCOPulseChanFreq\(0x[0-9a-f]+, "Dev1/ctr1", NULL, 10373, 10214, ' ...
                                 '0, 5000, 0\.5\)$'])));
  p.configureImplicitTiming('Samples', 100);
  e.start();
  p.start();
  simctl('advance', 1);
  assert(isequal(e.readCounter(2, 1), [100; 100]));
end

function devices_carry_their_capabilities()
  use_objects();
  d = qatodaqmx.devices();
  dev1 = d(strcmp({d.DeviceName}, 'Dev1'));
  caps = QatoDAQmx('get_device_capabilities', 'Dev1');
  for f = fieldnames(caps)'
    assert(isequal(dev1.(f{1}), caps.(f{1})), 'Dev1.%s', f{1});
  end
  fields = fieldnames(d);
  assert(strcmp(fields{6}, 'AIPhysicalChans'));
  assert(isequal(dev1.AOVoltageRanges, [-10 10; -5 5]));
end
