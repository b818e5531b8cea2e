function rate = extension_reads(build_dir, count, reads)
  % Reads per second of QatoDAQmx's read of count x 8 samples from a
  % continuous task on the simulated driver: the best of several rounds of
  % reads each, the call log cleared between rounds. Printed as
  % "extension_reads_per_second RATE" for bench/python_reads.py.
  addpath(build_dir);
  simctl('reset');
  t = QatoDAQmx('create_task', 'bench');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0:7', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1e5, true, uint64(1000));
  QatoDAQmx('start_task', t);
  n = int32(count);
  best = inf;
  for round = 0:15
    simctl('clear_log');
    started = tic();
    for k = 1:reads
      [x, got] = QatoDAQmx('read', t, n);
    end
    if round > 0
      best = min(best, toc(started));
    end
  end
  assert(isequal(size(x), [count 8]));
  QatoDAQmx('clear_task', t);
  rate = reads / best;
  fprintf('extension_reads_per_second %.6g\n', rate);
end
