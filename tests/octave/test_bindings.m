function tests = test_bindings()
  % What sets the two Octave bindings, QatoDAQmx.oct and QatoDAQmx.mex,
  % apart; every other test file runs on both alike.
  tests = {@native_called_beside_mex, @help_of_both_alike, @driver_writes_into_the_returned_array, ...
           @failed_calls_release_their_outputs};
end

function folder = build_folder()
  % simctl lies in the build folder, beside both bindings.
  folder = fileparts(which('simctl'));
end

function native_called_beside_mex()
  % Where both stand in one folder Octave calls the .oct, so the two share
  % build and install folders and Octave users get the native binding. A
  % fresh Octave looks, from that folder: this one keeps the binding it has
  % loaded.
  folder = tempname();
  mkdir(folder);
  for name = {'QatoDAQmx.mex', 'QatoDAQmx.oct'}
    symlink(fullfile(build_folder(), name{1}), fullfile(folder, name{1}));
  end
  octave = fullfile(OCTAVE_HOME(), 'bin', 'octave-cli');
  [status, output] = system(sprintf(['"%s" --no-gui --norc --quiet --no-window-system --eval ' ...
                                     '"cd(''%s''); disp(which(''QatoDAQmx'')); ' ...
                                     'disp(QatoDAQmx(''get_device_names''))"'], octave, folder));
  confirm_recursive_rmdir(false, 'local');
  rmdir(folder, 's');
  assert(status, 0);
  lines = strsplit(strtrim(output), "\n");
  assert(lines{1}, fullfile(folder, 'QatoDAQmx.oct'));
  assert(strncmp(lines{2}, 'Dev1, SimChassis1', 17), output);
end

function help_of_both_alike()
  % The .oct carries the help text of the .m file beside it, made at build
  % time; Octave reads a .mex file's help from that file.
  [text, format] = get_help_text('QatoDAQmx');
  [from_file, file_format] = get_help_text(fullfile(build_folder(), 'QatoDAQmx.m'));
  assert(format, file_format);
  assert(strcmp(text, from_file), 'help QatoDAQmx differs from the text of QatoDAQmx.m');
end

% The pointer a logged call of this driver function took as argument k.
function p = logged_pointer(function_name, k)
  args = call_arguments(logged_calls(['^' function_name '\(']){1});
  p = args{k};
end

% Tasks for the in-place table below, each ready for its command.
function t = started_input()
  t = input_task('in', 'Dev1/ai0:7', 1000, 'continuous', true, 'start', true);
end

function t = analog_output()
  t = output_task('out', 'Dev1/ao0:1');
end

function t = edge_counter()
  t = started(input_counter('count', 'Dev1/ctr0', 'edges', 'rising'));
end

function driver_writes_into_the_returned_array()
  % The native binding hands Octave the arrays the driver wrote: each
  % output a command has the driver fill, of every class such outputs
  % take, lies where the driver's pointer pointed. Octave's MEX layer
  % copies a .mex file's outputs into arrays of its own, so there only the
  % outputs' classes and sizes are checked.
  %  command, task maker, arguments after the task, driver function, and per output: its argument, class, size
  cases = {'read', @started_input, {int32(5000)}, 'DAQmxReadAnalogF64', {5, 'double', [5000 8]; 7, 'int32', [1 1]};
           'read_digital', @() digital_task('input', 'input', 'Dev1/port0/line0:7'), {int32(1)}, 'DAQmxReadDigitalLines', ...
               {5, 'logical', [1 8]; 7, 'int32', [1 1]};
           'read_counter', @edge_counter, {int32(1)}, 'DAQmxReadCounterF64', {4, 'double', [1 1]; 6, 'int32', [1 1]};
           'write', @analog_output, {zeros(100, 2)}, 'DAQmxWriteAnalogF64', {7, 'int32', [1 1]};
           'write_digital', @() digital_task('output', 'output', 'Dev1/port0/line0:7'), {true(1, 8)}, 'DAQmxWriteDigitalLines', {7, 'int32', [1 1]}};
  for c = 1:rows(cases)
    [command, make, rest, driver_function, outputs] = cases{c, :};
    simctl('reset');
    t = make();
    simctl('clear_log');
    results = cell(1, rows(outputs));
    [results{:}] = QatoDAQmx(command, t, rest{:});
    for k = 1:rows(outputs)
      [position, class_name, dims] = outputs{k, :};
      assert(strcmp(class(results{k}), class_name) && isequal(size(results{k}), dims), ...
             '%s: output %d is a %s %s, not a %s %s', command, k, mat2str(size(results{k})), class(results{k}), ...
             mat2str(dims), class_name);
      if strcmp(binding_under_test(), 'oct')
        pointer = logged_pointer(driver_function, position);
        assert(strcmp(pointer, sprintf('0x%x', simctl('data_address', results{k}))), ...
               '%s: output %d (%s) is not the array %s wrote, at %s', command, k, class_name, driver_function, pointer);
      end
    end
  end
end

function failed_calls_release_their_outputs()
  % A read the driver fails has made its 12.8 MB output: the error unwinds
  % the call and releases it. Kept, 60 of them would add 768 MB.
  t = QatoDAQmx('create_task', 'in');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0:7', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, true, uint64(1000));
  QatoDAQmx('start_task', t);
  simctl('inject', 'DAQmxReadAnalogF64', 0, -200279);
  before = resident_bytes();
  for k = 1:60
    expect_error(@() read_some(t, 2e5), 'QatoDAQmx:DAQerror');
  end
  grown = resident_bytes() - before;
  % Half the would-be leak: room for an allocator's cache of freed blocks,
  % such as AddressSanitizer's quarantine of 256 MB.
  assert(grown < 384e6, '60 failed reads added %.0f MB', grown / 1e6);
end

function bytes = resident_bytes()
  text = fileread('/proc/self/status');
  bytes = 1024 * str2double(regexp(text, 'VmRSS:\s*(\d+)', 'tokens', 'once'){1});
end
