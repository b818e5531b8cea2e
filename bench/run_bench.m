function run_bench(build_dir)
  % Prints, side by side in one run, what QatoDAQmx costs in Octave:
  %   - a small command against a MEX file that does nothing;
  %   - a read of 1e6 x 8 samples, and streaming reads of 100 x 8, against a
  %     floor MEX file that only makes read's outputs and copies the samples
  %     once; reads of 1e6 samples of eight digital lines and of a counter
  %     against the same floor for their outputs;
  %   - the big read's peak memory against the floor's;
  % each with the simulated driver and with a null driver, which does the
  % least a driver must, so that the extension's own cost shows apart from
  % the simulation's. Times are the best of several rounds.
  addpath(build_dir);
  simctl('reset');
  sim = QatoDAQmx('create_task', 'bench');
  QatoDAQmx('create_input_channel', sim, 'Dev1/ai0:7', [-10 10], false);
  QatoDAQmx('configure_timing', sim, 1e5, true, uint64(1000));
  QatoDAQmx('start_task', sim);
  lines = QatoDAQmx('create_task', 'bench_lines');
  QatoDAQmx('create_digital_input_channel', lines, 'Dev1/port1/line0:7');
  QatoDAQmx('configure_timing', lines, 1e5, true, uint64(1000));
  QatoDAQmx('start_task', lines);
  counter = QatoDAQmx('create_task', 'bench_counter');
  QatoDAQmx('create_counter_input_channel', counter, 'Dev1/ctr0', 'frequency', [10 1e5]);
  QatoDAQmx('configure_implicit_timing', counter, true, uint64(1000));
  QatoDAQmx('start_task', counter);
  null = QatoDAQmx_null('create_task', 'bench');
  assert(QatoDAQmx('get_task_num_channels', sim), int32(8));
  assert(QatoDAQmx_null('get_task_num_channels', null), int32(8));

  rows = {};
  % A small command.
  calls = 20000;
  t = best({@() repeat_noop(calls), @() repeat_small(@QatoDAQmx, sim, calls), ...
            @() repeat_small(@QatoDAQmx_null, null, calls)}, 9) / calls;
  rows(end + 1, :) = {'get_task_num_channels vs no-op MEX', t(1), t(2), t(3), 'us', 1e6, NaN};

  % The big read.
  big = int32(1e6);
  t = best({@() floor_read(big), @() ext_read(@QatoDAQmx, sim, big), @() ext_read(@QatoDAQmx_null, null, big)}, 9);
  rows(end + 1, :) = {'read 1e6 x 8 vs floor MEX', t(1), t(2), t(3), 'ms', 1e3, 1.3};

  % The big digital and counter reads.
  t = best({@() floor_read_as('read_digital', big), @() ext_read_as(@QatoDAQmx, 'read_digital', lines, big), ...
            @() ext_read_as(@QatoDAQmx_null, 'read_digital', null, big)}, 9);
  rows(end + 1, :) = {'read_digital 1e6 x 8 vs floor MEX', t(1), t(2), t(3), 'ms', 1e3, 1.2};
  t = best({@() floor_read_as('read_counter', big), @() ext_read_as(@QatoDAQmx, 'read_counter', counter, big), ...
            @() ext_read_as(@QatoDAQmx_null, 'read_counter', null, big)}, 9);
  rows(end + 1, :) = {'read_counter 1e6 vs floor MEX', t(1), t(2), t(3), 'ms', 1e3, 1.2};

  % Streaming reads.
  reads = 5000;
  small = int32(100);
  t = best({@() repeat_floor(sim, small, reads), @() repeat_read(@QatoDAQmx, sim, small, reads), ...
            @() repeat_read(@QatoDAQmx_null, null, small, reads)}, 15) / reads;
  rows(end + 1, :) = {'read 100 x 8, streaming, vs floor MEX', t(1), t(2), t(3), 'us', 1e6, 1.5};

  % Peak memory of the big read.
  floor_peak = peak(@() floor_read(big));
  sim_peak = peak(@() ext_read(@QatoDAQmx, sim, big));
  null_peak = peak(@() ext_read(@QatoDAQmx_null, null, big));
  rows(end + 1, :) = {'read 1e6 x 8, peak memory, vs floor MEX', floor_peak, sim_peak, null_peak, 'MB', 1 / 2^20, NaN};

  QatoDAQmx('clear_task', [sim lines counter]);

  printf('%-42s %12s %12s %7s %12s %7s %6s\n', 'measure', 'floor', 'simulated', 'ratio', 'null driver', ...
         'ratio', 'goal');
  met = true;
  for k = 1:size(rows, 1)
    [label, base, with_sim, with_null, unit, scale, goal] = rows{k, :};
    goal_text = '';
    if ~isnan(goal)
      goal_text = sprintf('<=%.2g', goal);
      if with_sim / base > goal
        goal_text = [goal_text ' MISSED'];
        met = false;
      end
    end
    printf('%-42s %9.3f %-2s %9.3f %-2s %7.2f %9.3f %-2s %7.2f %s\n', label, base * scale, unit, ...
           with_sim * scale, unit, with_sim / base, with_null * scale, unit, with_null / base, goal_text);
  end
  if met
    printf('benchmark: every speed goal met\n');
  else
    printf('benchmark: a speed goal was missed\n');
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

function floor_read(count)
  [x, n] = bench_floor('read', uint64(0), count);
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

function repeat_floor(t, count, reads)
  for k = 1:reads
    [x, n] = bench_floor('read', t, count);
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
