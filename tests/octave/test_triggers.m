function tests = test_triggers()
  tests = {@analog_start_at_or_past_the_crossing, @analog_reference_at_row_pretrigger_plus_one, ...
           @digital_reference_on_a_fired_edge, @start_and_reference_together, @fired_edge_starts_armed_tasks, ...
           @looped_line_edge_starts_on_its_edge_only, @signal_starts_on_its_next_edge, ...
           @wave_triggers_on_the_chosen_edge, ...
           @pulse_train_start_fires_its_terminal, @level_never_crossed_waits, @none_disables, @trigger_refusals};
end

% The clean sine of Dev1/ai<k> at sample s, and the first sample from `from`
% on at or past a level crossed with a slope (+1 rising, -1 falling).
function v = sine(k, s)
  v = sin(2 * pi * 10 * (k + 1) * s / 1000);
end

function s = first_crossing(k, level, slope, from)
  s = max(from, 1);
  while ~(slope * sine(k, s - 1) < slope * level && slope * sine(k, s) >= slope * level)
    s = s + 1;
  end
end

function analog_start_at_or_past_the_crossing()
  cases = {'rising', 1, 0.5; 'falling', -1, 0.5; 'rising', 1, -0.25; 'falling', -1, -0.9};
  positions = {};
  for c = 1:rows(cases)
    [slope, sign, level] = cases{c, :};
    simctl('reset');
    t = input_task('in', 'Dev1/ai0:1', 200);
    QatoDAQmx('configure_start_trigger', t, 'analog', 'Dev1/ai0', slope, level);
    QatoDAQmx('start_task', t);
    x = read_some(t, 200);
    k = first_crossing(0, level, sign, 1);
    % The first sample read is the first at or past the crossing; both
    % channels start on the same sample.
    assert(sign * x(1, 1) >= sign * level, 'sample 1 is %g, before the crossing of %g', x(1, 1), level);
    assert(max(abs(x(:, 1) - sine(0, k:k + 199)')) <= 1e-3, 'channel 0 does not start at sample %d', k);
    assert(max(abs(x(:, 2) - sine(1, k:k + 199)')) <= 1e-3, 'channel 1 does not start at sample %d', k);
    positions{end + 1} = sprintf('%s %g V at sample %d', slope, level, k);
  end
  printf('figures: analog start trigger: first sample read is the crossing sample: %s\n', strjoin(positions, ', '));
end

function analog_reference_at_row_pretrigger_plus_one()
  positions = {};
  for pretrigger = [0 1 100 250 999]
    simctl('reset');
    t = input_task('in', 'Dev1/ai0', 1000);
    QatoDAQmx('configure_reference_trigger', t, 'analog', 'Dev1/ai0', 'rising', 0.5, pretrigger);
    QatoDAQmx('start_task', t);
    x = read_some(t, 1000);
    event = first_crossing(0, 0.5, 1, pretrigger);
    row = pretrigger + 1;
    assert(x(row) >= 0.5, 'row %d is %g', row, x(row));
    if row > 1
      assert(x(row - 1) < 0.5, 'row %d is %g: the crossing comes earlier', row - 1, x(row - 1));
    end
    assert(max(abs(x - sine(0, event - pretrigger:event - pretrigger + 999)')) <= 1e-3);
    positions{end + 1} = sprintf('pretrigger %d: crossing at row %d (sample %d)', pretrigger, row, event);
  end
  printf('figures: analog reference trigger: %s\n', strjoin(positions, ', '));
end

function digital_reference_on_a_fired_edge()
  % The event is the sample the clock makes when the edge comes.
  simctl('clock', 'manual');
  t = input_task('in', 'Dev1/ai0', 500);
  QatoDAQmx('configure_reference_trigger', t, 'digital', '/Dev1/PFI1', 'falling', 100);
  QatoDAQmx('start_task', t);
  err = expect_error(@() read_some(t, 1), 'QatoDAQmx:DAQerror');  % no event yet: it would wait forever
  simctl('advance', 0.7005);
  simctl('fire', '/Dev1/PFI1');
  x = read_some(t, 500);
  assert(max(abs(x - sine(0, 601:1100)')) <= 1e-3, 'the event is not at row 101');
  printf('figures: digital reference trigger fired at 0.7005 s: event sample 701 at row 101\n');
end

function start_and_reference_together()
  % The reference event comes at least the pretrigger samples after the
  % start trigger's first sample.
  t = input_task('in', 'Dev1/ai0', 100);
  QatoDAQmx('configure_start_trigger', t, 'analog', 'Dev1/ai0', 'falling', 0);
  QatoDAQmx('configure_reference_trigger', t, 'analog', 'Dev1/ai0', 'rising', 0.5, 20);
  QatoDAQmx('start_task', t);
  first = first_crossing(0, 0, -1, 1);
  event = first_crossing(0, 0.5, 1, first + 20);
  x = read_some(t, 100);
  assert(max(abs(x - sine(0, event - 20:event + 79)')) <= 1e-3);
  assert(x(21) >= 0.5 && x(20) < 0.5);
end

function fired_edge_starts_armed_tasks()
  % One edge starts every task armed on it: an input task and an output
  % task of the same device, each on its own timing engine (ao1, whose
  % wire goes to ai1, not to the ai0 that a reads).
  a = input_task('a', 'Dev1/ai0', 10);
  b = QatoDAQmx('create_task', 'b');
  QatoDAQmx('create_output_channel', b, 'Dev1/ao1', [-10 10]);
  QatoDAQmx('configure_timing', b, 1000, false, uint64(10));
  one_output('write', b, zeros(10, 1));
  QatoDAQmx('configure_start_trigger', [a b], 'digital', '/Dev1/PFI3', 'rising');
  QatoDAQmx('start_task', a);
  QatoDAQmx('start_task', b);
  % Armed: without pacing a read fails at once instead of waiting.
  expect_error(@() read_some(a, 10), 'QatoDAQmx:DAQerror');
  assert(~one_output('is_task_done', b), 'the output ran before its trigger');
  simctl('fire', '/Dev1/PFI3');
  assert(max(abs(read_some(a, 10) - sine(0, 0:9)')) <= 1e-3);
  assert(one_output('is_task_done', b), 'the output did not run on the edge');
end

function looped_line_edge_starts_on_its_edge_only()
  % port0/line2 is looped to port1/line2, which is PFI2.
  out = QatoDAQmx('create_task', 'out');
  QatoDAQmx('create_digital_output_channel', out, 'Dev1/port0/line2');
  t = input_task('in', 'Dev1/ai0', 10);
  QatoDAQmx('configure_start_trigger', t, 'digital', 'PFI2', 'falling');  % relative: the task's own device
  QatoDAQmx('start_task', t);
  one_output('write_digital', out, true);  % rising: not the edge it waits for
  expect_error(@() read_some(t, 1), 'QatoDAQmx:DAQerror');
  one_output('write_digital', out, false);
  assert(size(read_some(t, 10)), [10 1]);
end

function signal_starts_on_its_next_edge()
  % PFI8 carries the rig's 1 kHz wave: the task starts on its next rising
  % edge, within a millisecond, and ten samples at 1 kS/s come 10 ms later.
  simctl('realtime', true);
  simctl('clock', 'manual');
  t = input_task('in', 'Dev1/ai0', 10);
  QatoDAQmx('configure_start_trigger', t, 'digital', '/Dev1/PFI8', 'rising');
  QatoDAQmx('start_task', t);
  read_some(t, 10);
  wait = simctl('last_wait');
  assert(wait >= 0.010 && wait <= 0.011, 'waited %g s', wait);
end

% ctr1's 275 Hz, 25 % train, joined to PFI8, from the manual clock's
% zero: rising edges at k / 275 s, falling ones a quarter period later.
% The input task starts 1.2 ms in, at 1000 S/s; its sample s (from 0) is
% taken s ms after its start.
function [edge_time, t] = wave_and_input(edge, samples, realtime)
  simctl('reset');
  simctl('realtime', realtime);
  simctl('clock', 'manual');
  train = QatoDAQmx('create_task', 'train');
  QatoDAQmx('create_pulse_output_channel', train, 'Dev1/ctr1', 275, 0.25);
  QatoDAQmx('configure_implicit_timing', train, true, uint64(1000));
  QatoDAQmx('start_task', train);
  simctl('advance', 0.0012);
  t = input_task('in', 'Dev1/ai0', samples);
  phase = struct('rising', 0, 'falling', 0.25).(edge);
  % The first chosen edge at or after a time, in ms from the input's start.
  edge_time = @(after) (ceil(((after + 1.2) / 1000 * 275) - phase) + phase) / 275 * 1000 - 1.2;
end

function wave_triggers_on_the_chosen_edge()
  % Rising and falling edges of the wave are apart by a whole sample and
  % more, so that the start and the reference event show which was taken.
  figures = {};
  for edge = {'rising', 'falling'}
    % The start trigger: the task starts on the first edge after its start,
    % and ten samples later the read ends.
    [edge_time, t] = wave_and_input(edge{1}, 10, true);
    QatoDAQmx('configure_start_trigger', t, 'digital', '/Dev1/PFI8', edge{1});
    QatoDAQmx('start_task', t);
    read_some(t, 10);
    expected = (edge_time(0) + 10) / 1000;
    assert(abs(simctl('last_wait') - expected) < 1e-6, '%s: waited %.7f s for %.7f s', edge{1}, ...
           simctl('last_wait'), expected);
    figures{end + 1} = sprintf('%s start %.4f ms', edge{1}, edge_time(0));
    % The reference trigger: the event is the first sample at or past the
    % first edge at or after the pretrigger samples.
    for pretrigger = [2 10 37]
      [edge_time, t] = wave_and_input(edge{1}, 100, false);
      QatoDAQmx('configure_reference_trigger', t, 'digital', '/Dev1/PFI8', edge{1}, pretrigger);
      QatoDAQmx('start_task', t);
      x = read_some(t, 100);
      event = ceil(edge_time(pretrigger));
      assert(max(abs(x - sine(0, event - pretrigger:event - pretrigger + 99)')) <= 1e-3, ...
             '%s, pretrigger %d: the event is not sample %d', edge{1}, pretrigger, event);
      figures{end + 1} = sprintf('%s pretrigger %d event sample %d', edge{1}, pretrigger, event);
    end
  end
  printf('figures: digital trigger on a 275 Hz, 25 %% wave: %s\n', strjoin(figures, ', '));
end

function pulse_train_start_fires_its_terminal()
  % ctr1 drives PFI13, its own output, and PFI8, where the rig joins it.
  for terminal = {'/Dev1/PFI13', '/Dev1/PFI8'}
    simctl('reset');
    t = input_task('in', 'Dev1/ai0', 10);
    QatoDAQmx('configure_start_trigger', t, 'digital', terminal{1}, 'rising');
    train = QatoDAQmx('create_task', 'train');
    QatoDAQmx('create_pulse_output_channel', train, 'Dev1/ctr1', 100, 0.5);
    QatoDAQmx('configure_implicit_timing', train, true, uint64(1000));
    if strcmp(terminal{1}, '/Dev1/PFI13')
      QatoDAQmx('start_task', t);
      expect_error(@() read_some(t, 1), 'QatoDAQmx:DAQerror');
      QatoDAQmx('start_task', train);
    else
      QatoDAQmx('start_task', train);
      QatoDAQmx('start_task', t);
    end
    assert(size(read_some(t, 10)), [10 1]);
  end
end

function level_never_crossed_waits()
  t = input_task('in', 'Dev1/ai0', 10);
  QatoDAQmx('configure_start_trigger', t, 'analog', 'Dev1/ai0', 'rising', 5);  % a 1 V sine
  QatoDAQmx('start_task', t);
  err = expect_error(@() read_some(t, 1), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, 'start trigger')), err.message);
  QatoDAQmx('clear_task', t);  % it holds the device's input engine
  r = input_task('r', 'Dev1/ai1', 10);
  QatoDAQmx('configure_reference_trigger', r, 'analog', 'Dev1/ai1', 'falling', -2, 5);
  QatoDAQmx('start_task', r);
  err = expect_error(@() read_some(r, 1), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, 'reference trigger')), err.message);
end

function none_disables()
  t = input_task('in', 'Dev1/ai0', 20);
  QatoDAQmx('configure_start_trigger', t, 'analog', 'Dev1/ai0', 'rising', 0.5);
  QatoDAQmx('configure_reference_trigger', t, 'analog', 'Dev1/ai0', 'rising', 0.5, 5);
  simctl('clear_log');
  QatoDAQmx('configure_start_trigger', t, 'none');
  QatoDAQmx('configure_reference_trigger', t, 'none');
  assert(simctl('log'), {['DAQmxDisableStartTrig(' handle_text(t) ')']; ['DAQmxDisableRefTrig(' handle_text(t) ')']});
  QatoDAQmx('start_task', t);
  assert(max(abs(read_some(t, 20) - sine(0, 0:19)')) <= 1e-3);
end

function trigger_refusals()
  t = input_task('in', 'Dev1/ai0', 100);
  expect_error(@() QatoDAQmx('configure_start_trigger', t, 'digital', '/Dev1/PFI0', 'high'), 'QatoDAQmx:param', ...
               'Invalid edge: give ''rising'' or ''falling''');
  expect_error(@() QatoDAQmx('configure_start_trigger', t, 'analog', 'Dev1/ai0', 'rising'), 'QatoDAQmx:param');
  expect_error(@() QatoDAQmx('configure_reference_trigger', t, 'analog', 'Dev1/ai0', 'rising', 1, -1), ...
               'QatoDAQmx:param');
  expect_error(@() QatoDAQmx('configure_start_trigger', t), 'QatoDAQmx:param', ...
               'Invalid number of rhs parameters: configure_start_trigger, 1, should be 2 to 5');
  % The driver's: a terminal or channel it does not know, a pretrigger the
  % task cannot hold, a trigger on a continuous task.
  expect_error(@() QatoDAQmx('configure_start_trigger', t, 'digital', '/Dev1/PFI16', 'rising'), 'QatoDAQmx:DAQerror');
  err = expect_error(@() QatoDAQmx('configure_start_trigger', t, 'analog', 'Dev1/ai3', 'rising', 0), ...
                     'QatoDAQmx:DAQerror');
  assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200265: ', 27), err.message);
  QatoDAQmx('configure_reference_trigger', t, 'analog', 'Dev1/ai0', 'rising', 0, 100);
  expect_error(@() QatoDAQmx('start_task', t), 'QatoDAQmx:DAQerror');
  QatoDAQmx('configure_timing', t, 1000, true, uint64(1000));
  QatoDAQmx('configure_reference_trigger', t, 'analog', 'Dev1/ai0', 'rising', 0, 10);
  expect_error(@() QatoDAQmx('start_task', t), 'QatoDAQmx:DAQerror');
end
