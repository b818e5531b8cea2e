function tests = test_examples()
  tests = {@failing_examples_clear_their_tasks, @inventory_lists_chassis_modules, ...
           @objects_recover_the_device_from_lost_tasks_only, @examples_print_their_figures, ...
           @vibration_spectrum_is_a_png};
end

function use_examples()
  here = fileparts(mfilename('fullpath'));
  addpath(fullfile(here, '..', '..'), fullfile(here, '..', '..', 'examples'));
end

function failing_examples_clear_their_tasks()
  % Each example that takes a device fails on one the driver does not know;
  % every task it created is cleared all the same, by onCleanup in the raw
  % style and by the objects' delete in the other.
  use_examples();
  for example = {'finite_acquisition', 'continuous_acquisition', 'generate_waveform', 'loopback_demo', ...
                 'finite_acquisition_objects', 'continuous_acquisition_objects', 'generate_waveform_objects', ...
                 'loopback_demo_objects', 'finite_wait', 'triggered_acquisition', 'digital_io', ...
                 'counter_frequency', 'finite_wait_objects', 'triggered_acquisition_objects', ...
                 'digital_io_objects', 'counter_frequency_objects', 'recover_lost_task_objects', 'log_to_disk', ...
                 'log_to_disk_objects', 'temperature_logger', 'temperature_logger_objects', ...
                 'vibration_measurement', 'vibration_measurement_objects'}
    simctl('reset');
    expect_error(@() feval(example{1}, 'NoSuchDevice'), 'QatoDAQmx:DAQerror');
    calls = simctl('log');
    created = sum(strncmp(calls, 'DAQmxCreateTask(', 16));
    cleared = sum(strncmp(calls, 'DAQmxClearTask(', 15));
    assert(created > 0, '%s created no task', example{1});
    assert(cleared == created, '%s left %d of its %d tasks behind', example{1}, created - cleared, created);
  end
end

function inventory_lists_chassis_modules()
  use_examples();
  text = evalc('device_inventory()');
  assert(strcmp(evalc('device_inventory_objects()'), text));
  assert(~isempty(strfind(text, 'Chassis SimChassis1 (cDAQ-9174')));
  for slot = 1:4
    assert(~isempty(regexp(text, sprintf('slot %d: SimChassis1Mod%d ', slot, slot), 'once')));
  end
  assert(isempty(strfind(text, 'Chassis Dev1')));
end

function objects_recover_the_device_from_lost_tasks_only()
  % The object style's failed function needs no reset; the raw handle and
  % the lost object each need one, and then nothing is left behind: no
  % warning from the lost object's release, no task in the registry, and
  % the device free for the next start.
  use_examples();
  simctl('reset');
  qatodaqmx.Task.registry('take');
  lastwarn('', '');
  text = evalc('recover_lost_task_objects()');
  assert(~isempty(strfind(text, 'The next start succeeded: the failed function''s task was cleared')), '%s', text);
  calls = simctl('log');
  assert(sum(strcmp(calls, 'DAQmxResetDevice("Dev1")')) == 2, '%s', text);
  [message, id] = lastwarn();
  assert(isempty(id), 'warning %s: %s', id, message);
  assert(isempty(qatodaqmx.Task.registry('list')));
  t = QatoDAQmx('create_task', '');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-10 10], false);
  QatoDAQmx('configure_timing', t, 1000, false, uint64(10));
  QatoDAQmx('start_task', t);
  QatoDAQmx('clear_task', t);
end

function examples_print_their_figures()
  % What each example prints of the simulated rig, in both styles: whole
  % lines of its output, in order; a line given ending in '*' is the start
  % of one whose rest is a wall-clock time. The rig's sines are 1 V at 10 Hz
  % times (channel + 1), PFI8 carries 1 kHz, port0 is looped to port1 and
  % ao0/ao1 to ai0/ai1.
  use_examples();
  continuous = {'   0.50 s: mean  0.0000 V /  0.0000 V, RMS 0.7071 V / 0.7071 V', ...
                '   2.00 s: mean -0.0000 V /  0.0000 V, RMS 0.7071 V / 0.7071 V', ...
                'Stopped after 20 reads: 2000 samples per channel, 2.00 s of signal in *', ...
                '  Dev1/ai0: RMS 0.7071 V, peak 1.0010 V', '  Dev1/ai1: RMS 0.7071 V, peak 0.9990 V'};
  inventory = {'14 devices', '  Dev1               PCIe-6363    0x7435     0x1A2B3C4  15858', ...
               '  SimChassis1Mod1    NI 9215      0x8000742E 0x150A001  14659', ...
               '  SimNet1            NI 9185      0x9185     0x160B001  14829', ...
               'Chassis SimChassis1 (cDAQ-9174, serial 0x80C0FFEE): 4 modules', ...
               '  slot 1: SimChassis1Mod1    NI 9215    serial 0x150A001', ...
               '  slot 4: SimChassis1Mod4    NI 9264    serial 0x150A004'};
  lines = {'1           10000000  10000000', '9           10101010  10101010', '12          00000000  00000000', ...
           '12 of 12 patterns read back as written.'};
  finite = {'Task channels: Dev1/ai0, Dev1/ai1, Dev1/ai2', 'Read 1000 samples per channel at 1000 S/s from 3 channels.', ...
            '  Dev1/ai0     -0.0000    0.7071   -1.0010    1.0008        10.0', ...
            '  Dev1/ai1      0.0000    0.7071   -0.9990    0.9990        20.0', ...
            '  Dev1/ai2     -0.0000    0.7071   -1.0010    1.0010        30.0'};
  wait = {'Asked for 1234.5678 S/s; the device runs at 1234.5679 S/s.', 'Waited *', ...
          'Samples per channel available: 2000', 'Read 2000 samples per channel from 2 channels.', ...
          '  Dev1/ai0: mean   0.0065 V, min  -1.0010 V, max   1.0008 V', ...
          '  Dev1/ai1: mean   0.0088 V, min  -1.0009 V, max   1.0008 V'};
  waveform = {'Finite: wrote 500 samples to Dev1/ao0 (0.50 s, 4.0 V peak to peak).', ...
              'Continuous: a buffer of 200 samples (50 Hz triangle, 2.0 V peak to peak) ran on Dev1/ao1 for 0.5 s.'};
  loopback = {'samples written per channel: 1000', 'samples read per channel:    1000', ...
              'peak-to-peak written:        4.927176 V', 'peak-to-peak measured:       4.927176 V', ...
              'largest difference:          0 V'};
  counter = {'PFI8: 10 measurements, mean 1000.000 Hz, from 1000.000 to 1000.000 Hz', ...
             'ctr1 made a train of 100 pulses; ctr0 counted 100 rising edges.'};
  reservation = {'Reserved SimNet1 for this host.', 'SimNet1 is a NI 9185, serial 0x160B001.', 'Released SimNet1.'};
  triggered = {'Start trigger: rising through 0.50 V on Dev1/ai0; 200 samples read.', ...
               '  first samples: 0.5362 0.5869 0.6371 0.6847 0.7295  V', ...
               'Reference trigger: 100 pretrigger samples, 500 in all.', '     100     0.4824', ...
               '     101     0.5362  <- the event'};
  reserved = '  QatoDAQmx: DAQmx: -50103: The specified resource is reserved. The operation could not be completed as specified.';
  recovered = {'The start after the reset succeeded.', 'Read 100 samples from Dev1/ai1: mean 0.0001 V.'};
  logged = {'Logged 10 s of 4 channels at 10000 S/s to *', 'Read back group log_to_disk: 100000 samples per channel.', ...
            '  Dev1/ai0: RMS 0.7071 V, peak 1.0010 V', '  Dev1/ai3: RMS 0.7071 V, peak 1.0010 V', ...
            'Drew the first half second to *'};
  % SimChassis2's thermocouples and RTDs sit near 23.5 degrees C; its
  % accelerometer shakes at 1 g and 159.2 Hz.
  temperatures = {'Logged 10 readings a channel, one a second.', ...
                  '  SimChassis2Mod1/ai0        23.54     23.49     23.58', ...
                  '  SimChassis2Mod1/ai1        23.55     23.51     23.59', ...
                  '  SimChassis2Mod5/ai0        23.53     23.50     23.56', ...
                  '  SimChassis2Mod5/ai1        23.53     23.50     23.56'};
  vibration = {'Read 125000 samples at 25000 S/s: RMS 0.707 g.', 'Peak: 1.000 g at 159.2 Hz; spectrum drawn to *'};
  cases = {'continuous_acquisition', ...
           [{'Reading 100 samples per channel per read at 1000 S/s (10 reads/s), buffer of at least 2000 samples.'}, continuous];
           'continuous_acquisition_objects', ...
           [{'Reading 100 samples per channel per read at 1000 S/s (10 reads/s), buffer 2000 samples.'}, continuous];
           'device_inventory', inventory; 'device_inventory_objects', inventory;
           'digital_io', lines; 'digital_io_objects', lines;
           'finite_acquisition', finite; 'finite_acquisition_objects', finite;
           'finite_wait', wait; 'finite_wait_objects', wait;
           'generate_waveform', waveform; 'generate_waveform_objects', waveform;
           'loopback_demo', loopback; 'loopback_demo_objects', loopback;
           'counter_frequency', counter; 'counter_frequency_objects', counter;
           'network_reservation', reservation;
           'network_reservation_objects', [reservation(1:2), {'Task on_network_device made while SimNet1 is reserved.'}, ...
                                           reservation(3)];
           'triggered_acquisition', triggered; 'triggered_acquisition_objects', triggered;
           'log_to_disk', logged; 'log_to_disk_objects', logged;
           'temperature_logger', temperatures; 'temperature_logger_objects', temperatures;
           'vibration_measurement', vibration; 'vibration_measurement_objects', vibration;
           'recover_lost_task', [{reserved, 'reset_device(''Dev1'') aborted and cleared every task on the device.'}, ...
                                 recovered];
           'recover_lost_task_objects', [{'The next start succeeded: the failed function''s task was cleared as it stopped.', ...
                                          reserved}, recovered]};
  examples = dir(fullfile(fileparts(mfilename('fullpath')), '..', '..', 'examples', '*.m'));
  [~, names] = cellfun(@fileparts, {examples.name}, 'UniformOutput', false);
  unlisted = setdiff(names, cases(:, 1));
  assert(isempty(unlisted), 'examples with no figures to check: %s', strjoin(unlisted, ', '));
  for c = 1:rows(cases)
    [example, expected] = cases{c, :};
    simctl('reset');
    simctl('realtime', false);
    qatodaqmx.Task.registry('take');
    printed = strsplit(evalc(example), "\n");
    at = 0;
    for k = 1:numel(expected)
      line = expected{k};
      if line(end) == '*'
        found = find(strncmp(printed(at + 1:end), line(1:end - 1), numel(line) - 1), 1);
      else
        found = find(strcmp(printed(at + 1:end), line), 1);
      end
      assert(~isempty(found), '%s does not print, after its line %d, the line\n%s\nIt printed:\n%s', example, at, ...
             line, strjoin(printed, "\n"));
      at = at + found;
    end
  end
end

function vibration_spectrum_is_a_png()
  % Both styles draw the spectrum into the file they are given, a PNG, and
  % return the peak they found.
  use_examples();
  for example = {'vibration_measurement', 'vibration_measurement_objects'}
    file = [tempname() '.png'];
    cleanup = onCleanup(@() delete(file));
    [frequency, amplitude] = feval(example{1}, 'SimChassis2Mod3/ai1', file);
    assert(abs(frequency - 159.2) < 1e-9 && abs(amplitude - 1) < 2e-3, '%s: %g g at %g Hz', example{1}, ...
           amplitude, frequency);
    fid = fopen(file, 'r');
    signature = fread(fid, 8, 'uint8')';
    fclose(fid);
    assert(signature, [137 80 78 71 13 10 26 10]);
    clear cleanup
  end
end
