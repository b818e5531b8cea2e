function run_bench(build_dir, small)
  % Prints, side by side in one run, what QatoDAQmx costs in Octave through
  % each of its bindings: the MEX file (QatoDAQmx.mex, called here by the
  % name of its copy QatoDAQmx_mex) and the native function (QatoDAQmx.oct),
  % each against its floor:
  %   - a small command: both against a MEX file that does nothing;
  %   - a read of 1e6 x 8 samples: the .mex against a floor MEX file that
  %     only makes read's outputs and copies the samples once, the .oct
  %     against zeros(1e6, 8);
  %   - streaming reads of 100 x 8: both against the floor MEX file;
  %   - reads of 1e6 samples of eight digital lines and of a counter: the
  %     .mex against the floor MEX file for their outputs, the .oct against
  %     making the same output (false(1e6, 8), zeros(1e6, 1));
  %   - the memory the big read adds: the .mex's peak against the floor
  %     MEX file's, the .oct's against the output's own size;
  %   - a read of every sample available (count -1) of the big read's size
  %     against the big read's floors: one driver query more;
  %   - the small commands of waiting and rates against get_task_num_channels
  %     through the same binding;
  % each with the simulated driver and with a null driver, which does the
  % least a driver must, so that the extension's own cost shows apart from
  % the simulation's. Times are the best of several rounds. The goals are
  % checked with the simulated driver, unpaced: a paced read would measure
  % the device's clock, not the extension.
  %
  % run_bench(build_dir, true) runs each measure once at a small size (big
  % reads of 1e5, a few hundred calls), to show that the benchmark still
  % runs: its figures are printed but no goal is judged.
  if nargin < 2
    small = false;
  end
  big = 1e6;
  calls = 20000;
  reads = 5000;
  rounds = 9;
  stream_rounds = 15;
  if small
    big = 1e5;
    calls = 200;
    reads = 50;
    rounds = 1;
    stream_rounds = 1;
  end
  addpath(build_dir);
  simctl('reset');
  simctl('realtime', false);
  sim = QatoDAQmx('create_task', 'bench');
  QatoDAQmx('create_input_channel', sim, 'Dev1/ai0:7', [-10 10], false);
  % A buffer of the big read's samples per channel, so that a read of
  % everything available (-1) takes as many as the big read.
  QatoDAQmx('configure_timing', sim, 1e5, true, uint64(big));
  QatoDAQmx('start_task', sim);
  [x, n] = QatoDAQmx('read', sim, -1);
  assert(isequal(size(x), [big 8]), 'the read of everything available took %d samples', n);
  lines = QatoDAQmx('create_task', 'bench_lines');
  QatoDAQmx('create_digital_input_channel', lines, 'Dev1/port1/line0:7');
  QatoDAQmx('configure_timing', lines, 1e5, true, uint64(1000));
  QatoDAQmx('start_task', lines);
  counter = QatoDAQmx('create_task', 'bench_counter');
  QatoDAQmx('create_counter_input_channel', counter, 'Dev1/ctr0', 'frequency', [10 1e5]);
  QatoDAQmx('configure_implicit_timing', counter, true, uint64(1000));
  QatoDAQmx('start_task', counter);
  [~, ~, suffix] = fileparts(which('QatoDAQmx'));
  assert(strcmp(suffix, '.oct'), 'QatoDAQmx is not the native binding here');
  assert(QatoDAQmx_mex('get_task_num_channels', sim), int32(8));
  % The null driver lives in each null module: a task of each.
  null_mex = QatoDAQmx_null('create_task', 'bench');
  null_oct = QatoDAQmx_null_oct('create_task', 'bench');
  QatoDAQmx_null('configure_timing', null_mex, 1e5, true, uint64(big));
  QatoDAQmx_null_oct('configure_timing', null_oct, 1e5, true, uint64(big));
  % A task that does not run, for wait_until_done to return from at once.
  idle = QatoDAQmx('create_task', 'idle');
  QatoDAQmx('create_input_channel', idle, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', idle, 1e3, false, uint64(10));
  idle_mex = QatoDAQmx_null('create_task', 'idle');
  idle_oct = QatoDAQmx_null_oct('create_task', 'idle');
  assert(QatoDAQmx_null('get_task_num_channels', null_mex), int32(8));
  assert(QatoDAQmx_null_oct('get_task_num_channels', null_oct), int32(8));
  % driver, .mex, .oct, task of each, an idle task of each, a task of
  % digital lines and of a counter for each
  drivers = {'simulated', @QatoDAQmx_mex, @QatoDAQmx, sim, sim, idle, idle, lines, lines, counter, counter;
             'null', @QatoDAQmx_null, @QatoDAQmx_null_oct, null_mex, null_oct, idle_mex, idle_oct, ...
             null_mex, null_oct, null_mex, null_oct};

  % label, unit, scale, .mex goal, .oct goal, then per driver: MEX floor,
  % .mex, native floor, .oct
  rows = {};
  size_text = sprintf('%d', big);
  if big == 1e6 || big == 1e5
    size_text = sprintf('1e%d', round(log10(big)));
  end
  output_bytes = big * 8 * 8;
  big = int32(big);
  block = int32(100);
  for d = 1:rows_of(drivers)
    [driver, mex, oct, mex_task, oct_task, mex_idle, oct_idle, mex_lines, oct_lines, mex_counter, oct_counter] = ...
        drivers{d, :};
    t = best({@() repeat_noop(calls), @() repeat_small(mex, mex_task, calls), ...
              @() repeat_small(oct, oct_task, calls)}, rounds) / calls;
    rows(end + 1, :) = {'get_task_num_channels', driver, 'us', 1e6, NaN, NaN, t(1), t(2), t(1), t(3)};

    t = best({@() floor_read(big), @() ext_read(mex, mex_task, big), @() zeros_read(big), ...
              @() ext_read(oct, oct_task, big)}, rounds);
    rows(end + 1, :) = {['read ' size_text ' x 8'], driver, 'ms', 1e3, 1.3, 1.15, t(1), t(2), t(3), t(4)};

    t = best({@() floor_read_as('read_digital', big), @() ext_read_as(mex, 'read_digital', mex_lines, big), ...
              @() false(double(big), 8), @() ext_read_as(oct, 'read_digital', oct_lines, big)}, rounds);
    rows(end + 1, :) = {['read_digital ' size_text ' x 8'], driver, 'ms', 1e3, 1.2, NaN, t(1), t(2), t(3), t(4)};
    t = best({@() floor_read_as('read_counter', big), @() ext_read_as(mex, 'read_counter', mex_counter, big), ...
              @() zeros(double(big), 1), @() ext_read_as(oct, 'read_counter', oct_counter, big)}, rounds);
    rows(end + 1, :) = {['read_counter ' size_text], driver, 'ms', 1e3, 1.2, NaN, t(1), t(2), t(3), t(4)};

    t = best({@() repeat_floor(block, reads), @() repeat_read(mex, mex_task, block, reads), ...
              @() repeat_read(oct, oct_task, block, reads)}, stream_rounds) / reads;
    rows(end + 1, :) = {'read 100 x 8, streaming', driver, 'us', 1e6, 1.5, 1.0, t(1), t(2), t(1), t(3)};

    floor_peak = peak(@() floor_read(big));
    mex_peak = peak(@() ext_read(mex, mex_task, big));
    oct_peak = peak(@() ext_read(oct, oct_task, big));
    rows(end + 1, :) = {['read ' size_text ' x 8, memory added'], driver, 'MB', 1 / 2^20, NaN, 1.05, floor_peak, ...
                        mex_peak, output_bytes, oct_peak};

    t = best({@() floor_read(big), @() ext_read(mex, mex_task, -1), @() zeros_read(big), ...
              @() ext_read(oct, oct_task, -1)}, rounds);
    rows(end + 1, :) = {['read -1 (' size_text ' x 8 there)'], driver, 'ms', 1e3, 1.2, 1.2, t(1), t(2), t(3), t(4)};

    % Each small command against get_task_num_channels through the same
    % loop and binding, so that only the command differs.
    for name = {'is_task_done', 'get_available_samples', 'get_sample_clock_rate', 'wait_until_done'}
      mex_on = mex_task;
      oct_on = oct_task;
      if strcmp(name{1}, 'wait_until_done')
        mex_on = mex_idle;
        oct_on = oct_idle;
      end
      t = best({@() repeat_command(mex, 'get_task_num_channels', mex_task, calls), ...
                @() repeat_command(mex, name{1}, mex_on, calls), ...
                @() repeat_command(oct, 'get_task_num_channels', oct_task, calls), ...
                @() repeat_command(oct, name{1}, oct_on, calls)}, rounds) / calls;
      rows(end + 1, :) = {name{1}, driver, 'us', 1e6, 1.1, 1.1, t(1), t(2), t(3), t(4)};
    end
  end
  QatoDAQmx('clear_task', [sim idle lines counter]);

  printf('%-28s %-9s | %12s %12s %6s %-6s | %12s %12s %6s %-6s\n', 'measure', 'driver', 'MEX floor', ...
         '.mex', 'ratio', 'goal', 'native floor', '.oct', 'ratio', 'goal');
  met = true;
  for k = 1:rows_of(rows)
    [label, driver, unit, scale, mex_goal, oct_goal, mex_floor, with_mex, oct_floor, with_oct] = rows{k, :};
    checked = strcmp(driver, 'simulated') && ~small;
    [mex_text, mex_met] = goal_text(with_mex / mex_floor, mex_goal, checked);
    [oct_text, oct_met] = goal_text(with_oct / oct_floor, oct_goal, checked);
    met = met && mex_met && oct_met;
    printf('%-28s %-9s | %9.3f %-2s %9.3f %-2s %6.2f %-6s | %9.3f %-2s %9.3f %-2s %6.2f %s\n', label, driver, ...
           mex_floor * scale, unit, with_mex * scale, unit, with_mex / mex_floor, mex_text, ...
           oct_floor * scale, unit, with_oct * scale, unit, with_oct / oct_floor, oct_text);
  end
  printf(['floors: small command: a no-op MEX file (both); read %s x 8: the floor MEX file | zeros(%s, 8);\n' ...
          '        streaming: the floor MEX file (both); read_digital, read_counter: the floor MEX file | ' ...
          'false(%s, 8), zeros(%s, 1);\n        memory added: the floor MEX file''s peak | the output itself, ' ...
          '%.3f MB; read -1: as read %s x 8;\n        is_task_done and the other small commands: ' ...
          'get_task_num_channels through the same binding\n'], size_text, size_text, size_text, size_text, ...
         output_bytes / 2^20, size_text);
  if small
    printf('benchmark: each measure ran once at a small size; no goal judged\n');
  elseif met
    printf('benchmark: every speed goal met\n');
  else
    printf('benchmark: a speed goal was missed\n');
  end
end

function n = rows_of(table)
  n = size(table, 1);
end

function [text, met] = goal_text(ratio, goal, checked)
  % '<=goal', marked when a checked ratio misses it; '' without a goal.
  text = '';
  met = true;
  if ~isnan(goal)
    text = sprintf('<=%.2f', goal);
    if checked && ratio > goal
      text = [text ' MISSED'];
      met = false;
    end
  end
end

function t = best(runs, rounds)
  % The shortest time of each run over several rounds, after one round to
  % warm up. The runs take turns in every round, so that a spell of load
  % on the machine weighs on all of them alike. The simulated driver's call
  % log is cleared between rounds.
  t = inf(1, numel(runs));
  for round = 0:rounds
    for k = 1:numel(runs)
      simctl('clear_log');
      started = tic();
      runs{k}();
      if round > 0
        t(k) = min(t(k), toc(started));
      end
    end
  end
end

function repeat_noop(calls)
  for k = 1:calls
    bench_noop('get_task_num_channels', k);
  end
end

function repeat_small(ext, t, calls)
  for k = 1:calls
    n = ext('get_task_num_channels', t);
  end
end

function repeat_command(ext, name, t, calls)
  % A command of the task, with its one output when it has one.
  if strcmp(name, 'wait_until_done')
    for k = 1:calls
      ext(name, t, 1);
    end
  else
    for k = 1:calls
      out = ext(name, t);
    end
  end
end

function floor_read(count)
  [x, n] = bench_floor('read', uint64(0), count);
end

function zeros_read(count)
  x = zeros(double(count), 8);
end

function floor_read_as(command, count)
  [x, n] = bench_floor(command, uint64(0), double(count));
end

function ext_read_as(ext, command, t, count)
  [x, n] = ext(command, t, double(count));
end

function ext_read(ext, t, count)
  [x, n] = ext('read', t, count);
end

function repeat_floor(count, reads)
  for k = 1:reads
    [x, n] = bench_floor('read', uint64(0), count);
  end
end

function repeat_read(ext, t, count, reads)
  for k = 1:reads
    [x, n] = ext('read', t, count);
  end
end

function bytes = peak(run)
  % The rise of the process's peak resident memory over one run, from a
  % peak reset to the memory in use just before it (Linux).
  run();  % buffers a first run makes are not the run's own
  fid = fopen('/proc/self/clear_refs', 'w');
  fputs(fid, '5');
  fclose(fid);
  before = status_kb('VmRSS');
  run();
  bytes = (status_kb('VmHWM') - before) * 1024;
end

function kb = status_kb(field)
  text = fileread('/proc/self/status');
  kb = str2double(regexp(text, [field ':\s*(\d+)'], 'tokens', 'once'){1});
end
