function rate = extension_reads(build_dir, count, reads, rounds)
  % Reads per second of QatoDAQmx's read of count x 8 samples from a
  % continuous task on the simulated driver, unpaced: the best of rounds
  % (default 15) of reads each, after one to warm up, the call log cleared
  % between rounds. Printed as "extension_reads_per_second RATE" for
  % bench/python_reads.py.
  if nargin < 4
    rounds = 15;
  end
  addpath(build_dir);
  simctl('reset');
  simctl('realtime', false);
  t = QatoDAQmx('create_task', 'bench');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0:7', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1e5, true, uint64(1000));
  QatoDAQmx('start_task', t);
  n = int32(count);
  best = inf;
  for round = 0:rounds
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
