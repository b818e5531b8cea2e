function soak(build_dir, cycles)
  % Runs cycles acquisitions with generation in Octave on the simulated
  % driver: create an input and an output task, their channels, one sample
  % clock, write, start the pair, read, stop and clear. Resident memory
  % (VmRSS) is sampled every interval; after the warm-up it must not grow by
  % more than the tolerance. Exits non-zero when it does.
  addpath(build_dir);
  interval = 1000;
  warm_up = min(5000, cycles);
  tolerance_kb = 2048;
  samples = [sin((1:100)' / 10), cos((1:100)' / 10)];
  simctl('reset');
  start_kb = NaN;
  peak_kb = 0;
  tic;
  for cycle = 1:cycles
    tasks = [QatoDAQmx('create_task', 'in'), QatoDAQmx('create_task', 'out')];
    QatoDAQmx('create_input_channel', tasks(1), 'Dev1/ai0:1', [-10 10], false);
    QatoDAQmx('create_output_channel', tasks(2), 'Dev1/ao0:1', [-10 10]);
    QatoDAQmx('configure_timing', tasks, 100000, false, uint64(100));
    written = QatoDAQmx('write', tasks(2), samples);
    QatoDAQmx('start_task', tasks);
    [data, read_count] = QatoDAQmx('read', tasks(1), int32(100));
    QatoDAQmx('stop_task', tasks);
    QatoDAQmx('clear_task', tasks);
    if written ~= 100 || read_count ~= 100 || ~isequal(size(data), [100 2])
      printf('soak: cycle %d transferred %d and %d samples\n', cycle, written, read_count);
      exit(1);
    end
    if mod(cycle, interval) == 0
      % Nothing is reset on the way: the simulated driver's call log and its
      % record of cleared handles must stay bounded too.
      kb = resident_kb();
      if cycle == warm_up
        start_kb = kb;
      end
      peak_kb = max(peak_kb, kb);
      if mod(cycle, 10 * interval) == 0 || cycle == warm_up
        printf('soak: cycle %d: VmRSS %d kB (%.0f s)\n', cycle, kb, toc);
      end
    end
  end
  end_kb = resident_kb();
  growth = end_kb - start_kb;
  printf('soak: %d cycles in %.0f s, VmRSS %d kB after %d warm-up cycles, %d kB at the end (peak %d kB), growth %d kB\n', ...
         cycles, toc, start_kb, warm_up, end_kb, peak_kb, growth);
  if ~(growth <= tolerance_kb)
    printf('soak: FAILED: memory grew by more than %d kB\n', tolerance_kb);
    exit(1);
  end
  printf('soak: passed\n');
  exit(0);
end

function kb = resident_kb()
  status = fileread('/proc/self/status');
  kb = str2double(regexp(status, 'VmRSS:\s*(\d+)', 'tokens', 'once'){1});
end
