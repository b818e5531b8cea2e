function logging_bench(build_dir, samples)
  % Prints what logging to TDMS and reading it back cost, each as a ratio
  % to a floor measured in the same run, on the simulated driver, unpaced:
  %   - logging: a finite task of 8 channels in 'log' mode, samples per
  %     channel (default 1e7), from start to cleared, against fwrite of the
  %     same bytes (the int16 codes) to a file in the same folder, and
  %     against a plain read of the same samples plus that fwrite;
  %   - reading it back: qatodaqmx.readTDMS of the file against fread of
  %     the same codes as doubles (what any reader must do to give them);
  %   - a read in 'log_and_read' mode, 1e6 samples per channel of 8, against
  %     a plain read of the same plus fwrite of its bytes.
  % Goals: logging at most 1.2 x its floor, readTDMS 1.5 x, the log and
  % read 1.2 x. Times are the best of three rounds of the long log runs
  % and five of the rest, whose times a passing stall of the machine's
  % memory moves the most.
  if nargin < 2
    samples = 1e7;
  end
  addpath(build_dir);
  addpath(fullfile(fileparts(mfilename('fullpath')), '..'));
  simctl('reset');
  simctl('realtime', false);
  folder = tempname();
  mkdir(folder);
  cleanup = onCleanup(@() remove_folder(folder));
  channels = 8;
  file = fullfile(folder, 'bench.tdms');
  raw = fullfile(folder, 'raw.bin');
  codes = int16(mod(reshape(1:channels * 1e6, channels, []), 65536) - 32768);

  % The read in log_and_read mode first, on files of its own, before the
  % long runs below leave the file system writing back their hundreds of
  % megabytes behind it.
  both_file = fullfile(folder, 'both.tdms');
  both_raw = fullfile(folder, 'both.bin');
  block_rounds = 5;
  block = 1e6;
  plain_time = inf;
  both_time = inf;
  block_write = inf;
  for r = 1:block_rounds
    t = task(block);
    tic;
    [~, ~] = QatoDAQmx('read', t, int32(block));
    plain_time = min(plain_time, toc);
    QatoDAQmx('clear_task', t);
    tic;
    fid = fopen(both_raw, 'w');
    fwrite(fid, codes(:, 1:block), 'int16');
    fclose(fid);
    block_write = min(block_write, toc);
    t = task(block);
    QatoDAQmx('configure_logging', t, both_file, 'log_and_read', 'create_or_replace');
    tic;
    [~, ~] = QatoDAQmx('read', t, int32(block));
    both_time = min(both_time, toc);
    QatoDAQmx('clear_task', t);
  end

  rounds = 3;
  log_time = inf;
  null_time = inf;
  write_time = inf;
  read_time = inf;
  for r = 1:rounds
    log_time = min(log_time, log_run(file, samples));
    null_time = min(null_time, log_run('/dev/null', samples));
    tic;
    fid = fopen(raw, 'w');
    for k = 1:ceil(samples / 1e6)
      fwrite(fid, codes(:, 1:min(1e6, samples - (k - 1) * 1e6)), 'int16');
    end
    fclose(fid);
    write_time = min(write_time, toc);
    t = task(samples);
    tic;
    for k = 1:ceil(samples / 1e6)
      [~, ~] = QatoDAQmx('read', t, int32(min(1e6, samples - (k - 1) * 1e6)));
    end
    read_time = min(read_time, toc);
    QatoDAQmx('clear_task', t);
  end
  bytes = dir(file).bytes;

  reader_time = inf;
  fread_time = inf;
  for r = 1:block_rounds
    clear s;  % as x below: no round reads while the last one's data is held
    tic;
    s = qatodaqmx.readTDMS(file);
    reader_time = min(reader_time, toc);
    tic;
    fid = fopen(raw, 'r');
    x = fread(fid, [channels, Inf], 'int16=>double') * (10 / 32767);
    fclose(fid);
    fread_time = min(fread_time, toc);
    clear x;
  end
  assert(numel(s.Groups(1).Channels) == channels && numel(s.Groups(1).Channels(1).Data) == samples);
  clear s x;

  fprintf('Logging to TDMS, %d channels, best of %d rounds (%d for readTDMS and the log and read; file %.0f MB)\n', ...
          channels, rounds, block_rounds, bytes / 1e6);
  fprintf('  %-58s %9s %9s %7s %5s\n', 'measure', 'time (s)', 'floor (s)', 'ratio', 'goal');
  row('log mode, %g samples per channel: its writing', samples, log_time - null_time, write_time, 1.2, ...
      'fwrite of its codes');
  row('log mode, %g samples per channel, start to cleared', samples, log_time, write_time, 0, ...
      'fwrite of its codes');
  row('log mode, %g samples per channel, start to cleared', samples, log_time, read_time + write_time, 0, ...
      'a plain read of them plus that fwrite');
  row('readTDMS of that file (%g samples per channel)', samples, reader_time, fread_time, 1.5, ...
      'fread of its codes as doubles, scaled');
  fprintf(['  (its writing: the run to the file less the same run to /dev/null, which makes and codes the ' ...
           'samples\n   as the simulated device does: %.3f s)\n'], null_time);
  row('a read in log_and_read mode, %g samples per channel', block, both_time, plain_time + block_write, 1.2, ...
      'a plain read plus fwrite of its codes');
end

function row(what, n, time, floor, goal, against)
  label = sprintf(what, n);
  goal_text = '';
  if goal > 0
    goal_text = sprintf('%.1f', goal);
  end
  fprintf('  %-58s %9.3f %9.3f %7.2f %5s  (floor: %s)\n', label, time, floor, time / floor, goal_text, against);
end

% A 'log' task from start to cleared: its time.
function time = log_run(file, samples)
  t = task(samples);
  QatoDAQmx('configure_logging', t, file, 'log', 'create_or_replace');
  tic;
  QatoDAQmx('start_task', t);
  QatoDAQmx('wait_until_done', t, -1);
  QatoDAQmx('clear_task', t);
  time = toc;
end

function t = task(samples)
  t = QatoDAQmx('create_task', '');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0:7', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1e5, false, uint64(samples));  % within the device's aggregate rate
end

function remove_folder(folder)
  confirm_recursive_rmdir(false);
  rmdir(folder, 's');
end
