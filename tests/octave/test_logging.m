function tests = test_logging()
  % qatodaqmx.readTDMS from the clone's root.
  addpath(fullfile(fileparts(mfilename('fullpath')), '..', '..'));
  tests = {@log_mode_writes_without_reads_what_a_read_would_return, @log_and_read_writes_what_each_read_returns, ...
           @split_files_hold_samples_per_file_each, @start_new_file_switches_at_the_next_write, ...
           @operations_on_existing_and_missing_files, @bad_paths_give_the_drivers_errors, ...
           @off_stops_logging_and_refusals, @continuous_log_task_writes_as_it_is_asked, ...
           @objects_pass_their_logging_options, @reader_agrees_with_nptdms, @reader_on_cut_and_garbled_files};
  tests = [tests, {@a_full_device_is_the_drivers_error_at_the_call_that_writes, @a_full_disk_keeps_what_it_took, ...
                   @symbolic_links_are_written_through, @a_log_task_cleared_without_a_wait_keeps_its_samples, ...
                   @a_second_configure_logging_keeps_samples_per_file}];
end

% What a read of a task like input_task's gives: the rig's signals.
function x = reference(channels, samples)
  t = input_task('reference', channels, samples, 'paced', false);
  [x, ~] = QatoDAQmx('read', t, int32(samples));
  QatoDAQmx('clear_task', t);
end

function p = property(properties, name)
  if isa(properties, 'containers.Map')
    p = properties(name);
  else
    p = properties.(name);
  end
end

% The file's channels as columns, and the data of its group g.
function x = logged(s, g)
  channels = s.Groups(g).Channels;
  x = zeros(numel(channels(1).Data), numel(channels));
  for c = 1:numel(channels)
    x(:, c) = channels(c).Data;
  end
end

% Every sample within one code (10 V / 32767) of what a read gives.
function within_a_code(x, expected, what)
  assert(isequal(size(x), size(expected)), '%s: %s samples, a read gives %s', what, mat2str(size(x)), ...
         mat2str(size(expected)));
  worst = max(abs(x(:) - expected(:)));
  assert(worst <= 10 / 32767, '%s: %g V from what a read gives', what, worst);
end

% npTDMS reads the file as readTDMS does; without npTDMS the case fails.
function agrees(file)
  nptdms_agrees(file, 1e-12);
end

function log_mode_writes_without_reads_what_a_read_would_return()
  [folder, gone] = scratch_folder();
  file = fullfile(folder, 'run.tdms');
  t = input_task('logger', 'Dev1/ai0:2', 750, 'paced', false);
  simctl('clear_log');
  QatoDAQmx('configure_logging', t, file, 'log');
  assert(isequal(simctl('log'), {sprintf('DAQmxConfigureLogging(%s, "%s", 15844, "", 15846)', handle_text(t), file)}));
  QatoDAQmx('start_task', t);
  QatoDAQmx('wait_until_done', t, 10);
  % A read of a task that logs alone is the driver's error.
  err = expect_error(@() read_some(t, 1), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, '-201301')), err.message);
  QatoDAQmx('clear_task', t);
  s = qatodaqmx.readTDMS(file);
  assert(numel(s.Groups) == 1 && strcmp(s.Groups(1).Name, 'logger'), 'the group is the task''s name');
  assert(isequal({s.Groups(1).Channels.Name}, {'Dev1/ai0', 'Dev1/ai1', 'Dev1/ai2'}));
  within_a_code(logged(s, 1), reference('Dev1/ai0:2', 750), 'log mode');
  p = s.Groups(1).Channels(2).Properties;
  assert(strcmp(property(p, 'unit_string'), 'Volts') && strcmp(property(p, 'NI_ChannelName'), 'Dev1/ai1'));
  assert(abs(property(p, 'wf_increment') - 1e-3) < 1e-15 && property(p, 'wf_samples') == 750);
  assert(abs(property(p, 'wf_start_time') - time()) < 60, 'wf_start_time is not now');
  agrees(file);
end

function log_and_read_writes_what_each_read_returns()
  [folder, gone] = scratch_folder();
  file = fullfile(folder, 'reads.tdms');
  t = input_task('reader', 'Dev1/ai0:1', 600, 'paced', false);
  QatoDAQmx('configure_logging', t, file, 'log_and_read', 'create', 'my group');
  [a, ~] = QatoDAQmx('read', t, int32(100));
  [b, ~] = QatoDAQmx('read', t, int32(0));
  [c, ~] = QatoDAQmx('read', t, int32(250));
  QatoDAQmx('clear_task', t);
  s = qatodaqmx.readTDMS(file);
  assert(strcmp(s.Groups(1).Name, 'my group'));
  % Only what was read: 350 of the task's 600 samples.
  within_a_code(logged(s, 1), [a; b; c], 'log and read');
  within_a_code([a; c], reference('Dev1/ai0:1', 350), 'the reads');
  agrees(file);
end

function split_files_hold_samples_per_file_each()
  [folder, gone] = scratch_folder();
  file = fullfile(folder, 'part.tdms');
  t = input_task('split', 'Dev1/ai0:1', 1000, 'paced', false);
  simctl('clear_log');
  QatoDAQmx('configure_logging', t, file, 'log', 'create_or_replace', '', uint64(300));
  calls = driver_calls();
  assert(isequal(calls, {'DAQmxConfigureLogging', 'DAQmxSetLoggingSampsPerFile'}), strjoin(calls, ', '));
  log = simctl('log');
  assert(strcmp(log{2}, sprintf('DAQmxSetLoggingSampsPerFile(%s, 300)', handle_text(t))), log{2});
  QatoDAQmx('start_task', t);
  QatoDAQmx('wait_until_done', t, 10);
  QatoDAQmx('clear_task', t);
  assert(~exist(file, 'file'), 'a split log writes no unnumbered file');
  expected = reference('Dev1/ai0:1', 1000);
  sizes = [300 300 300 100];
  for k = 1:4
    part = fullfile(folder, sprintf('part_%04d.tdms', k));
    s = qatodaqmx.readTDMS(part);
    within_a_code(logged(s, 1), expected(sum(sizes(1:k - 1)) + (1:sizes(k)), :), part);
    agrees(part);
  end
  assert(~exist(fullfile(folder, 'part_0005.tdms'), 'file'));
end

function start_new_file_switches_at_the_next_write()
  [folder, gone] = scratch_folder();
  first = fullfile(folder, 'first.tdms');
  second = fullfile(folder, 'second.tdms');
  t = input_task('switch', 'Dev1/ai0', 500, 'paced', false);
  QatoDAQmx('configure_logging', t, first, 'log_and_read');
  [a, ~] = QatoDAQmx('read', t, int32(200));
  simctl('clear_log');
  QatoDAQmx('start_new_file', t, second);
  assert(isequal(simctl('log'), {sprintf('DAQmxStartNewFile(%s, "%s")', handle_text(t), second)}));
  assert(~exist(second, 'file'), 'the new file opens at the next write');
  [b, ~] = QatoDAQmx('read', t, int32(300));
  QatoDAQmx('clear_task', t);
  within_a_code(logged(qatodaqmx.readTDMS(first), 1), a, 'the first file');
  within_a_code(logged(qatodaqmx.readTDMS(second), 1), b, 'the second file');
  % A task that does not log has no file to start.
  t = input_task('quiet', 'Dev1/ai0', 10, 'paced', false);
  err = expect_error(@() QatoDAQmx('start_new_file', t, second), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, 'does not log')), err.message);
end

function operations_on_existing_and_missing_files()
  [folder, gone] = scratch_folder();
  file = fullfile(folder, 'ops.tdms');
  missing = fullfile(folder, 'missing.tdms');
  % Each row: operation, whether the file exists, the error's status or 0.
  cases = {'open', false, -201304; 'create', false, 0; 'create', true, -201309; ...
           'open_or_create', false, 0; 'create_or_replace', true, 0; 'open', true, 0};
  for k = 1:rows(cases)
    [operation, present, status] = cases{k, :};
    target = missing;
    if present
      target = file;
    end
    if present && ~exist(file, 'file')
      t = input_task('seed', 'Dev1/ai0', 5, 'paced', false);
      QatoDAQmx('configure_logging', t, file, 'log_and_read', 'create');
      [~, ~] = QatoDAQmx('read', t, int32(5));
      QatoDAQmx('clear_task', t);
    end
    t = input_task('op', 'Dev1/ai0', 5, 'paced', false);
    call = @() QatoDAQmx('configure_logging', t, target, 'log', operation);
    if status ~= 0
      err = expect_error(call, 'QatoDAQmx:DAQerror');
      assert(~isempty(strfind(err.message, sprintf('%d', status))), '%s: %s', operation, err.message);
    else
      call();
    end
    QatoDAQmx('clear_task', t);
    if exist(missing, 'file')
      delete(missing);
    end
  end
  % 'open_or_create' on a file that holds the group adds "group #1", then
  % "group #2"; 'create_or_replace' starts the file afresh.
  for k = 1:3
    t = input_task('same', 'Dev1/ai0', 20, 'paced', false);
    QatoDAQmx('configure_logging', t, file, 'log_and_read', 'open_or_create', 'g');
    [~, ~] = QatoDAQmx('read', t, int32(20));
    QatoDAQmx('clear_task', t);
  end
  s = qatodaqmx.readTDMS(file);
  assert(isequal({s.Groups.Name}, {'seed', 'g', 'g #1', 'g #2'}), strjoin({s.Groups.Name}, ', '));
  agrees(file);
  t = input_task('fresh', 'Dev1/ai0', 20, 'paced', false);
  QatoDAQmx('configure_logging', t, file, 'log', 'create_or_replace');
  QatoDAQmx('start_task', t);
  QatoDAQmx('stop_task', t);
  QatoDAQmx('clear_task', t);
  s = qatodaqmx.readTDMS(file);
  assert(isequal({s.Groups.Name}, {'fresh'}) && numel(s.Groups(1).Channels(1).Data) == 20);
end

function bad_paths_give_the_drivers_errors()
  [folder, gone] = scratch_folder();
  text_file = fullfile(folder, 'notes.tdms');
  fid = fopen(text_file, 'w');
  fprintf(fid, 'no TDMS here\n');
  fclose(fid);
  % Each row: the path, the status, a part of the driver's text. Nothing,
  % root included, creates a file in /proc.
  cases = {fullfile(folder, 'no_such_folder', 'x.tdms'), -201304, 'folder of the file does not exist'; ...
           text_file, -201303, 'not a TDMS file'; ...
           folder, -201304, 'names a folder'; ...
           '/proc/qatodaqmx.tdms', -201302, 'cannot be written'; ...
           '', -201304, 'file path is empty'};
  for k = 1:rows(cases)
    [path, status, text] = cases{k, :};
    t = input_task('bad', 'Dev1/ai0', 10, 'paced', false);
    err = expect_error(@() QatoDAQmx('configure_logging', t, path, 'log'), 'QatoDAQmx:DAQerror');
    assert(~isempty(strfind(err.message, sprintf('DAQmx: %d: ', status))), '%s: %s', path, err.message);
    assert(~isempty(strfind(err.message, text)), '%s: %s', path, err.message);
    % The task does not log: its reads go on.
    [x, ~] = QatoDAQmx('read', t, int32(10));
    assert(numel(x) == 10);
    QatoDAQmx('clear_task', t);
  end
  % Output and digital tasks do not log.
  t = QatoDAQmx('create_task', 'out');
  QatoDAQmx('create_output_channel', t, 'Dev1/ao0', [-10 10]);
  err = expect_error(@() QatoDAQmx('configure_logging', t, fullfile(folder, 'o.tdms'), 'log'), 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, '-201332')), err.message);
end

function off_stops_logging_and_refusals()
  [folder, gone] = scratch_folder();
  file = fullfile(folder, 'off.tdms');
  t = input_task('off', 'Dev1/ai0', 100, 'paced', false);
  QatoDAQmx('configure_logging', t, file, 'log_and_read');
  [~, ~] = QatoDAQmx('read', t, int32(40));
  QatoDAQmx('configure_logging', t, '', 'off');
  [~, ~] = QatoDAQmx('read', t, int32(60));
  s = qatodaqmx.readTDMS(file);
  assert(numel(s.Groups(1).Channels(1).Data) == 40, 'samples read after off were logged');
  % Refusals, before any driver call.
  simctl('clear_log');
  cases = {{t, 5, 'log'}, 'Invalid file'; ...
           {t, file, 'logs'}, 'Invalid logging mode'; ...
           {t, file, 'log', 'append'}, 'Invalid logging operation'; ...
           {t, file, 'log', 'open', 7}, 'Invalid group'; ...
           {t, file, 'log', 'open', 'g', -1}, 'Invalid samples per file'; ...
           {t, file, 'log', 'open', 'g', 0.5}, 'Invalid samples per file'};
  for k = 1:rows(cases)
    [args, text] = cases{k, :};
    err = expect_error(@() QatoDAQmx('configure_logging', args{:}), 'QatoDAQmx:param');
    assert(strncmp(err.message, ['QatoDAQmx: ' text], numel(text) + 11), err.message);
  end
  expect_error(@() QatoDAQmx('start_new_file', t, {}), 'QatoDAQmx:param');
  assert(isempty(simctl('log')), 'a refused call reached the driver');
end

function continuous_log_task_writes_as_it_is_asked()
  % Unpaced, a continuous task makes a buffer's worth each time it is asked;
  % paced on the manual clock, what its clock has made by then.
  [folder, gone] = scratch_folder();
  file = fullfile(folder, 'cont.tdms');
  simctl('realtime', true);
  simctl('clock', 'manual');
  t = QatoDAQmx('create_task', 'cont');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0:1', [-5 5], false);
  QatoDAQmx('configure_timing', t, 1000, true, uint64(1000));
  QatoDAQmx('configure_logging', t, file, 'log');
  QatoDAQmx('start_task', t);
  simctl('advance', 0.25);
  assert(~QatoDAQmx('is_task_done', t));
  simctl('advance', 0.5);
  QatoDAQmx('stop_task', t);
  QatoDAQmx('clear_task', t);
  simctl('clock', 'wall');
  simctl('realtime', false);
  s = qatodaqmx.readTDMS(file);
  x = logged(s, 1);
  assert(rows(x) == 750, '%d samples logged, the clock made 750', rows(x));
  t = QatoDAQmx('create_task', 'same');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0:1', [-5 5], false);
  QatoDAQmx('configure_timing', t, 1000, false, uint64(750));
  [expected, ~] = QatoDAQmx('read', t, int32(750));
  assert(max(abs(x(:) - expected(:))) <= 5 / 32767, 'the continuous log differs from a read');
  agrees(file);
end

function objects_pass_their_logging_options()
  qatodaqmx.Task.registry('take');
  [folder, gone] = scratch_folder();
  file = fullfile(folder, 'objects.tdms');
  simctl('realtime', false);
  t = qatodaqmx.Task('objects');
  t.addVoltageInput('Dev1/ai0:1', [-10 10]);
  t.configureTiming(1000, 'Samples', 400);
  h = handle_text(t.Handle);
  % Each row: the options, then the driver calls they make.
  cases = {{}, {sprintf('DAQmxConfigureLogging(%s, "%s", 15842, "", 15846)', h, file)};
           {'mode', 'log', 'Operation', 'create_or_replace', 'Group', 'g', 'SamplesPerFile', 100}, ...
           {sprintf('DAQmxConfigureLogging(%s, "%s", 15844, "g", 15847)', h, file), ...
            sprintf('DAQmxSetLoggingSampsPerFile(%s, 100)', h)};
           {'SamplesPerFile', 0}, {sprintf('DAQmxConfigureLogging(%s, "%s", 15842, "", 15846)', h, file), ...
                                    sprintf('DAQmxSetLoggingSampsPerFile(%s, 0)', h)}};
  for k = 1:rows(cases)
    [options, calls] = cases{k, :};
    simctl('clear_log');
    t.configureLogging(file, options{:});
    assert(isequal(simctl('log')', calls), strjoin(simctl('log'), '\n'));
  end
  x = t.read(250);
  simctl('clear_log');
  next = fullfile(folder, 'next.tdms');
  t.startNewFile(next);
  assert(isequal(simctl('log'), {sprintf('DAQmxStartNewFile(%s, "%s")', h, next)}));
  y = t.read(150);
  within_a_code(logged(qatodaqmx.readTDMS(file), 1), x, 'the object''s first file');
  within_a_code(logged(qatodaqmx.readTDMS(next), 1), y, 'the object''s next file');
  expect_error(@() t.configureLogging(file, 'Append', true), 'qatodaqmx:Task:options');
  expect_error(@() t.configureLogging(file, 'Mode'), 'qatodaqmx:Task:options');
  expect_error(@() t.configureLogging(file, 'Mode', 'logs'), 'QatoDAQmx:param');
  t.clear();
end

function reader_agrees_with_nptdms()
  % The vendor's own files as npTDMS's tests hold them, and the files its
  % writer makes and the tool writes byte by byte: every type, segments that
  % add objects, many segments, DAQmx digital lines and scalers of every
  % layout. npTDMS is one of the tests' own dependencies: without it, or its
  % sample files, the case fails.
  if nptdms_absent('the vendor''s sample files and the DAQmx files')
    return;
  end
  here = fileparts(mfilename('fullpath'));
  nptdms = getenv('QATODAQMX_NPTDMS_DIR');
  if isempty(nptdms)
    nptdms = fullfile(here, '..', '..', '..', 'shared', 'vendor', 'npTDMS');
  end
  samples = glob(fullfile(nptdms, 'nptdms', 'test', 'data', '*.tdms'));
  [folder, gone] = scratch_folder();
  tool = fullfile(here, '..', 'tools', 'nptdms_view.py');
  [status, text] = system(sprintf('/usr/bin/python3 "%s" write "%s"', tool, folder));
  assert(status == 0 && ~isempty(samples), ['npTDMS, its writer and its sample files, is needed in %s ' ...
         '(../shared/vendor/npTDMS beside the clone, or the folder QATODAQMX_NPTDMS_DIR names): %s'], ...
         nptdms, strtrim(text));
  written = strsplit(strtrim(text), "\n");
  files = [samples(:)', written];
  nptdms_agrees(files, 1e-12);
  % The DAQmx files cut at every byte of their last segment: its lead-in,
  % its rows, the bytes of a row, and the short chunk it ends in.
  cuts = {};
  for name = {'daqmx_lines', 'daqmx_formats_little', 'daqmx_formats_big'}
    whole = fullfile(folder, [name{1} '.tdms']);
    fid = fopen(whole, 'r');
    bytes = fread(fid, Inf, 'uint8=>uint8');
    fclose(fid);
    last = max(strfind(char(bytes'), 'TDSm')) - 1;
    for n = last:numel(bytes) - 1
      cuts{end + 1} = fullfile(folder, sprintf('%s_cut_%d.tdms', name{1}, n));
      write_bytes(cuts{end}, bytes(1:n));
    end
  end
  nptdms_agrees(cuts, 1e-12);
  % Exact values the tool put in: each digital line a bit of its port's
  % byte, counted from the lowest; every row, the short chunks' too.
  s = qatodaqmx.readTDMS(fullfile(folder, 'daqmx_lines.tdms'));
  k = (0:18)';
  ports = [mod(k * 37 + 11, 256), mod(k * 91 + 5, 256)];
  lines = {'Dev1/port0/line0', 0; 'Dev1/port0/line3', 3; 'Dev1/port0/line6', 6; 'Dev1/port1/line1', 9; ...
           'Dev1/port1/line7', 15};
  assert(isequal({s.Groups(1).Channels.Name}, lines(:, 1)'));
  for c = 1:rows(lines)
    bit = lines{c, 2};
    expected = bitand(bitshift(ports(:, floor(bit / 8) + 1), -mod(bit, 8)), 1);
    assert(isequal(s.Groups(1).Channels(c).Data, expected), '%s: %s', lines{c, 1}, ...
           mat2str(s.Groups(1).Channels(c).Data'));
  end
  s = qatodaqmx.readTDMS(fullfile(folder, 'daqmx_formats_little.tdms'));
  formats = s.Groups(1).Channels;
  k = (0:15)';
  assert(isequal(formats(1).Data, 0.5 * (100 * k - 250) - 3) && isequal(formats(2).Data, mod(k * 53, 256)));
  assert(isequal(formats(3).Data, -70000 * k + 3));
  assert(isequal(formats(4).Data, -2 * (0.25 * [0; 1; 4; 5; 8; 9; 12] - 1)));
  % Exact values the writer put in, as readTDMS gives them.
  s = qatodaqmx.readTDMS(fullfile(folder, 'types.tdms'));
  kinds = s.Groups(1).Channels;
  texts = kinds(strcmp({kinds.Name}, 'text')).Data;
  assert(isequal(texts, {''; 'one'; native2unicode(uint8([116 119 195 182]), 'UTF-8')}), 'the texts read: %s', ...
         strjoin(texts', ' | '));
  assert(isequal(kinds(strcmp({kinds.Name}, 'int64')).Data, [-2^40; 0; 2^40]));
  assert(isequal(kinds(strcmp({kinds.Name}, 'complex64')).Data, [1 + 2i; -3.5i]));
  assert(abs(kinds(strcmp({kinds.Name}, 'time')).Data(2) - 1714979290.75) < 1e-6);
  assert(isstruct(s.Properties) && s.Properties.whole == -7 && s.Properties.flag == true);
  s = qatodaqmx.readTDMS(fullfile(folder, 'segments.tdms'));
  assert(isequal({s.Groups.Name}, {'a', 'b'}) && isequal({s.Groups(1).Channels.Name}, {'x', 'y', 'z'}));
  assert(isequal(s.Groups(1).Channels(1).Data, (0:19)') && isequal(s.Groups(1).Channels(2).Data, (0:8)'));
  printf('figures: readTDMS agrees with npTDMS on %d files\n', numel(files));
end

% Cut at every segment boundary, inside segments and at every byte of the
% last, or with garbled bytes, a file gives the format error or the
% truncation warning with what it holds up to its last whole sample, as
% npTDMS reads it: never another error or a crash.
function reader_on_cut_and_garbled_files()
  [folder, gone] = scratch_folder();
  file = fullfile(folder, 'whole.tdms');
  t = input_task('cut', 'Dev1/ai0:1', 300, 'paced', false);
  QatoDAQmx('configure_logging', t, file, 'log_and_read');
  for count = [100 100 20]
    [~, ~] = QatoDAQmx('read', t, int32(count));
  end
  QatoDAQmx('clear_task', t);
  fid = fopen(file, 'r');
  bytes = fread(fid, Inf, 'uint8=>uint8');
  fclose(fid);
  whole = qatodaqmx.readTDMS(file);
  full = logged(whole, 1);
  assert(rows(full) == 220);
  % The segment starts: where "TDSm" begins; where each one's rows begin,
  % after its lead-in and metadata; its rows of two 16-bit codes.
  starts = strfind(char(bytes'), 'TDSm') - 1;
  assert(numel(starts) == 3);
  lead = @(j, from) double(typecast(bytes(starts(j) + from + (1:8)), 'uint64'));
  data_at = arrayfun(@(j) starts(j) + 28 + lead(j, 20), 1:3);
  segment_rows = arrayfun(@(j) (lead(j, 12) - lead(j, 20)) / 4, 1:3);
  assert(isequal(segment_rows, [100 100 20]));
  lengths = unique([starts, starts + 1, starts + 27, starts + 28, starts + 100, starts(2:end) - 3, ...
                    starts(3):numel(bytes) - 1]);
  lengths = lengths(lengths > 0 & lengths < numel(bytes));
  cuts = arrayfun(@(n) fullfile(folder, sprintf('cut_%d.tdms', n)), lengths, 'UniformOutput', false);
  for k = 1:numel(lengths)
    write_bytes(cuts{k}, bytes(1:lengths(k)));
  end
  [~, ~, read] = nptdms_agrees(cuts, 1e-12);
  for k = 1:numel(lengths)
    n = lengths(k);
    s = read(k).tdms;
    [text, id] = deal(read(k).warning, read(k).warning_id);
    whole_segments = sum(starts < n) - 1;
    if any(starts == n)
      assert(isempty(id), 'a cut at the segment boundary %d warns', n);
    else
      assert(strcmp(id, 'qatodaqmx:readTDMS:truncated'), 'a cut at %d does not warn', n);
      assert(~isempty(strfind(text, sprintf('at byte %d', starts(whole_segments + 1)))), text);
    end
    % Exactly the rows of the segments before the cut, and the whole rows
    % of the cut one that lie before it; no group before the first
    % segment's metadata is whole.
    if n < data_at(1)
      assert(isempty(s.Groups), 'a cut at %d, in the first metadata, gives a group', n);
      continue;
    end
    j = find(starts < n, 1, 'last');
    expected = sum(segment_rows(1:j - 1)) + min(segment_rows(j), max(0, floor((n - data_at(j)) / 4)));
    assert(numel(s.Groups) == 1 && numel(s.Groups(1).Channels) == 2, 'a cut at %d: %d groups', n, numel(s.Groups));
    x = logged(s, 1);
    assert(isequal(x, full(1:expected, :)), 'a cut at %d holds %d rows, not the first %d', n, rows(x), expected);
  end
  cut = fullfile(folder, 'cut.tdms');
  % No file, no name, and an empty file, which holds no group.
  try
    qatodaqmx.readTDMS(fullfile(folder, 'none.tdms'));
    error('test:noError', 'readTDMS read a missing file');
  catch err
    assert(strcmp(err.identifier, 'qatodaqmx:readTDMS:file'), err.message);
  end
  try
    qatodaqmx.readTDMS(5);
    error('test:noError', 'readTDMS took a number for a file name');
  catch err
    assert(strcmp(err.identifier, 'qatodaqmx:readTDMS:file'), err.message);
  end
  write_bytes(cut, uint8([]));
  s = qatodaqmx.readTDMS(cut);
  assert(isempty(s.Groups) && isempty(fieldnames(s.Properties)));
  % Small files that once broke the reader: an object without a path, and
  % a scale that takes its input from itself.
  fixtures = {tdms_segment([u32(1), tdms_text(''), u32(4294967295), u32(0)], []); ...
              tdms_segment([u32(1), tdms_text('/''g''/''c'''), u32(20), u32(3), u32(1), u64(1), u32(2), ...
                            tdms_text('NI_Scale[0]_Scale_Type'), u32(32), tdms_text('Linear'), ...
                            tdms_text('NI_Scale[0]_Linear_Input_Source'), u32(7), u32(0)], u32(5))};
  for k = 1:numel(fixtures)
    write_bytes(cut, fixtures{k});
    expect_format_error(cut);
  end
  % Not TDMS at all, and a later segment that is not one.
  write_bytes(cut, uint8('TDSx plain text, no TDMS'));
  err = expect_format_error(cut);
  assert(~isempty(strfind(err.message, 'at byte 0')), err.message);
  garbled = bytes;
  garbled(starts(2) + 1) = uint8('X');
  write_bytes(cut, garbled);
  err = expect_format_error(cut);
  assert(~isempty(strfind(err.message, sprintf('at byte %d', starts(2)))), err.message);
  % A garbled byte anywhere in the first segment: readTDMS refuses the file
  % with its format error at a byte of it, or reads what npTDMS reads (what
  % fits the file, where npTDMS refuses it: see nptdms_agrees).
  rand('seed', 26);
  garbled_files = cell(1, 300);
  for trial = 1:300
    garbled = bytes;
    at = 1 + floor(rand() * (starts(2) - 1));
    garbled(at) = uint8(floor(rand() * 256));
    garbled_files{trial} = fullfile(folder, sprintf('garbled_%d_at_%d.tdms', trial, at - 1));
    write_bytes(garbled_files{trial}, garbled);
  end
  nptdms_agrees(garbled_files, 1e-12, true);
end

function err = expect_format_error(file)
  try
    qatodaqmx.readTDMS(file);
  catch err
    assert(strcmp(err.identifier, 'qatodaqmx:readTDMS:format'), err.message);
    return;
  end
  error('test:noError', 'readTDMS read %s', file);
end

% The bytes of a little-endian segment with metadata and raw data.
function bytes = tdms_segment(meta, data)
  bytes = [uint8('TDSm'), u32(2 + 8 * ~isempty(data)), u32(4713), u64(numel(meta) + numel(data)), ...
           u64(numel(meta)), meta, data];
end

function b = u32(v)
  b = typecast(uint32(v), 'uint8');
end

function b = u64(v)
  b = typecast(uint64(v), 'uint8');
end

function b = tdms_text(t)
  b = [u32(numel(t)), uint8(t)];
end

function write_bytes(file, bytes)
  fid = fopen(file, 'w');
  fwrite(fid, bytes, 'uint8');
  fclose(fid);
end

% ---- The file's edges: a device or a disk that is full, a symbolic link,
% a clear without a wait, and logging configured twice.

function expect_status(call, status, what)
  err = expect_error(call, 'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, sprintf('DAQmx: %d: ', status))), '%s: %s', what, err.message);
end

% A file system of kb kilobytes of memory of its own, on a scratch folder
% that goes with it; folder is '' where none can be mounted (not root).
function [folder, gone] = small_disk(kb)
  folder = tempname();
  mkdir(folder);
  [status, text] = system(sprintf('mount -t tmpfs -o size=%dk tmpfs "%s" 2>&1', kb, folder));
  gone = onCleanup(@() unmount(folder, status == 0));
  if status ~= 0
    printf('figures: the full disk check skipped: no file system can be mounted here: %s\n', strtrim(text));
    folder = '';
  end
end

function unmount(folder, mounted)
  if mounted
    system(sprintf('umount "%s"', folder));
  end
  rmdir(folder);
end

% /dev/full takes no byte. Each row: the mode, the operation, and the calls
% in turn, each with the status it gives: the call that writes gives the
% driver's DiskFull, and so does every later one with samples for the file;
% one that names a new file gives it for the old one.
function a_full_device_is_the_drivers_error_at_the_call_that_writes()
  full = -201305;
  start = @(t) QatoDAQmx('start_task', t);
  stop = @(t) QatoDAQmx('stop_task', t);
  clear = @(t) QatoDAQmx('clear_task', t);
  wait = @(t) QatoDAQmx('wait_until_done', t, 10);
  done = @(t) one_output('is_task_done', t);
  read = @(t) read_some(t, 10);
  [folder, gone] = scratch_folder();
  next = @(t) QatoDAQmx('start_new_file', t, fullfile(folder, 'next.tdms'));
  again = @(t) QatoDAQmx('configure_logging', t, fullfile(folder, 'again.tdms'), 'log');
  cases = {'log_and_read', 'create_or_replace', {read, full; read, full; clear, 0}; ...
           'log_and_read', 'open_or_create', {read, full; clear, 0}; ...
           'log', 'create_or_replace', {start, 0; wait, full; stop, 0; clear, 0}; ...
           'log', 'open_or_create', {start, 0; done, full; clear, 0}; ...
           'log', 'create_or_replace', {start, 0; stop, full; done, 0; start, 0; stop, full; clear, 0}; ...
           'log', 'create_or_replace', {start, 0; clear, full; clear, -200088}; ...
           'log', 'create_or_replace', {start, 0; next, full; stop, 0; clear, 0}; ...
           'log', 'create_or_replace', {start, 0; again, full; stop, 0; clear, 0}};
  for k = 1:rows(cases)
    [mode, operation, steps] = cases{k, :};
    t = input_task('full', 'Dev1/ai0:1', 100, 'paced', false);
    QatoDAQmx('configure_logging', t, '/dev/full', mode, operation);
    for n = 1:rows(steps)
      [step, status] = steps{n, :};
      what = sprintf('%s, %s, call %d', mode, operation, n);
      if status == 0
        step(t);
      else
        expect_status(@() step(t), status, what);
      end
    end
  end
end

% A file system that fills: the read that meets the full disk fails with
% DiskFull, so does the next, and the file keeps every sample of the reads
% that came back, as they came back. In 'log' mode the wait fails, and the
% file holds what its clock made up to the sample the disk took last.
function a_full_disk_keeps_what_it_took()
  [folder, gone] = small_disk(16);
  if isempty(folder)
    return;
  end
  file = fullfile(folder, 'reads.tdms');
  t = input_task('filling', 'Dev1/ai0:1', 100000, 'paced', false);
  QatoDAQmx('configure_logging', t, file, 'log_and_read');
  x = zeros(0, 2);
  failed = 0;
  for k = 1:20
    try
      x = [x; read_some(t, 1000)];
    catch err
      assert(~isempty(strfind(err.message, 'DAQmx: -201305: ')), err.message);
      failed = k;
      break;
    end
  end
  assert(failed > 1, 'reads of %d samples a disk of 16 KiB cannot hold: no error', rows(x));
  expect_status(@() read_some(t, 1000), -201305, 'the read after the full disk');
  QatoDAQmx('clear_task', t);
  warning('off', 'qatodaqmx:readTDMS:truncated', 'local');
  kept = logged(qatodaqmx.readTDMS(file), 1);
  assert(rows(kept) >= rows(x) && rows(kept) < rows(x) + 1000, '%d samples kept of %d read', rows(kept), rows(x));
  within_a_code(kept(1:rows(x), :), x, 'what the reads returned');
  delete(file);
  file = fullfile(folder, 'log.tdms');
  t = input_task('filling', 'Dev1/ai0:1', 100000, 'paced', false);
  QatoDAQmx('configure_logging', t, file, 'log');
  QatoDAQmx('start_task', t);
  expect_status(@() QatoDAQmx('wait_until_done', t, 10), -201305, 'the wait');
  QatoDAQmx('clear_task', t);
  kept = logged(qatodaqmx.readTDMS(file), 1);
  assert(rows(kept) > 1000, 'the file kept %d samples', rows(kept));
  within_a_code(kept, reference('Dev1/ai0:1', rows(kept)), 'what the clock made');
end

% Logging to a symbolic link writes the file the link names, as opening it
% by its name does: the link stays a link, and its target holds the group.
% Each row: the operation, and whether the target is a TDMS file already
% (else the link dangles).
function symbolic_links_are_written_through()
  [folder, gone] = scratch_folder();
  cases = {'open_or_create', false; 'create', false; 'create_or_replace', false; ...
           'open_or_create', true; 'open', true; 'create_or_replace', true};
  expected = reference('Dev1/ai0', 50);
  for k = 1:rows(cases)
    [operation, present] = cases{k, :};
    name = sprintf('target_%d.tdms', k);
    target = fullfile(folder, name);
    link = fullfile(folder, sprintf('link_%d.tdms', k));
    groups = {'linked'};
    if present
      t = input_task('seed', 'Dev1/ai0', 5, 'paced', false);
      QatoDAQmx('configure_logging', t, target, 'log_and_read', 'create');
      [~, ~] = QatoDAQmx('read', t, int32(5));
      QatoDAQmx('clear_task', t);
      if ~strcmp(operation, 'create_or_replace')
        groups = {'seed', 'linked'};
      end
    end
    symlink(name, link);  % relative to the link's folder
    what = sprintf('%s, target %d', operation, present);
    t = input_task('linked', 'Dev1/ai0', 50, 'paced', false);
    QatoDAQmx('configure_logging', t, link, 'log', operation);
    assert(present == logical(exist(target, 'file')), '%s: the configuration left a file behind the link', what);
    QatoDAQmx('start_task', t);
    QatoDAQmx('clear_task', t);
    [info, failed] = lstat(link);
    assert(failed == 0 && S_ISLNK(info.mode), '%s: the link is no link any more', what);
    assert(strcmp(readlink(link), name), '%s: the link names %s', what, readlink(link));
    s = qatodaqmx.readTDMS(target);
    assert(isequal({s.Groups.Name}, groups), '%s: the target holds %s', what, strjoin({s.Groups.Name}, ', '));
    within_a_code(logged(s, numel(groups)), expected, what);
  end
end

% A task that logs without reads, cleared while it runs, writes what its
% clock made first: unpaced a finite task's every sample, paced on the
% manual clock what 0.3 s of it made.
function a_log_task_cleared_without_a_wait_keeps_its_samples()
  [folder, gone] = scratch_folder();
  file = fullfile(folder, 'finite.tdms');
  t = input_task('cleared', 'Dev1/ai0:1', 400, 'paced', false);
  QatoDAQmx('configure_logging', t, file, 'log');
  QatoDAQmx('start_task', t);
  QatoDAQmx('clear_task', t);
  within_a_code(logged(qatodaqmx.readTDMS(file), 1), reference('Dev1/ai0:1', 400), 'the finite task');
  file = fullfile(folder, 'paced.tdms');
  simctl('realtime', true);
  simctl('clock', 'manual');
  restore = onCleanup(@() simctl('clock', 'wall'));
  t = QatoDAQmx('create_task', 'paced');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0:1', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, true, uint64(1000));
  QatoDAQmx('configure_logging', t, file, 'log');
  QatoDAQmx('start_task', t);
  simctl('advance', 0.3);
  QatoDAQmx('clear_task', t);
  simctl('clock', 'wall');
  within_a_code(logged(qatodaqmx.readTDMS(file), 1), reference('Dev1/ai0:1', 300), 'the paced task');
end

% Samples per file is a property of its own: a configure_logging that
% leaves it out (here changing the file, the mode and the operation) keeps
% what the first gave; one that gives 0 goes back to one file.
function a_second_configure_logging_keeps_samples_per_file()
  [folder, gone] = scratch_folder();
  second = fullfile(folder, 'second.tdms');
  t = input_task('again', 'Dev1/ai0', 700, 'paced', false);
  QatoDAQmx('configure_logging', t, fullfile(folder, 'first.tdms'), 'log_and_read', 'open_or_create', '', ...
            uint64(300));
  simctl('clear_log');
  QatoDAQmx('configure_logging', t, second, 'log', 'create_or_replace');
  assert(isequal(driver_calls(), {'DAQmxConfigureLogging'}), strjoin(driver_calls(), ', '));
  QatoDAQmx('start_task', t);
  QatoDAQmx('wait_until_done', t, 10);
  QatoDAQmx('clear_task', t);
  assert(~exist(second, 'file'), 'the second configuration logged to one file');
  expected = reference('Dev1/ai0', 700);
  sizes = [300 300 100];
  for k = 1:3
    part = fullfile(folder, sprintf('second_%04d.tdms', k));
    within_a_code(logged(qatodaqmx.readTDMS(part), 1), expected(sum(sizes(1:k - 1)) + (1:sizes(k)), :), part);
  end
  assert(~exist(fullfile(folder, 'second_0004.tdms'), 'file'));
  whole = fullfile(folder, 'whole.tdms');
  t = input_task('whole', 'Dev1/ai0', 700, 'paced', false);
  QatoDAQmx('configure_logging', t, whole, 'log', 'open_or_create', '', uint64(300));
  QatoDAQmx('configure_logging', t, whole, 'log', 'open_or_create', '', uint64(0));
  QatoDAQmx('start_task', t);
  QatoDAQmx('clear_task', t);
  within_a_code(logged(qatodaqmx.readTDMS(whole), 1), expected, 'samples per file 0 given again');
  assert(~exist(fullfile(folder, 'whole_0001.tdms'), 'file'));
end
