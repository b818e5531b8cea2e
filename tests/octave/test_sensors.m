function tests = test_sensors()
  tests = {@each_type_reads_in_its_units, @defaults_reach_the_driver, @current_output_drives_its_input, ...
           @cold_junction_is_applied, @types_a_device_cannot_measure, @scales_give_their_units, ...
           @scaled_inputs_read_their_wire_through_the_scale, ...
           @rig_file_sets_a_sensor, @modules_list_their_measurement_types, @named_values_refused, ...
           @attributes_report_type_and_units, @object_methods_pass_their_options, @object_options_refused};
end

function data = read_timed(t, rate, n)
  QatoDAQmx('configure_timing', t, rate, false, n);
  QatoDAQmx('start_task', t);
  [data, count] = QatoDAQmx('read', t, n);
  assert(count, int32(n));
end

function each_type_reads_in_its_units()
  % command, channel, range, more arguments, rate and samples, lowest and
  % highest sample, lowest and highest mean. The temperatures drift slowly:
  % ten seconds of them stay near 23.5 degrees C.
  cases = {
    'create_current_input_channel', 'SimChassis2Mod2/ai5', [-0.02 0.02], {}, [100 1000], 0.0079, 0.0161, ...
      0.0119, 0.0121;
    'create_thermocouple_channel', 'SimChassis2Mod1/ai0', [0 100], {'K'}, [10 100], 23.45, 23.65, 23.5, 23.6;
    'create_rtd_channel', 'SimChassis2Mod5/ai0', [0 100], {}, [100 1000], 23.45, 23.6, 23.48, 23.56;
    'create_strain_gauge_channel', 'SimChassis2Mod4/ai0', [-0.001 0.001], {}, [1000 1000], -3e-6, 3e-6, -1e-6, 1e-6;
    'create_bridge_channel', 'SimChassis2Mod4/ai1', [-0.002 0.002], {}, [1000 1000], 0.000498, 0.000502, ...
      0.000499, 0.000501;
    'create_accelerometer_channel', 'SimChassis2Mod3/ai0', [-5 5], {}, [25600 1000], -1.002, 1.002, -0.05, 0.05;
  };
  for k = 1:rows(cases)
    t = QatoDAQmx('create_task', sprintf('type%d', k));
    QatoDAQmx(cases{k, 1}, t, cases{k, 2}, cases{k, 3}, cases{k, 4}{:});
    data = read_timed(t, cases{k, 5}(1), cases{k, 5}(2));
    assert(min(data) >= cases{k, 6} && max(data) <= cases{k, 7}, '%s: samples %g to %g', cases{k, 1}, ...
           min(data), max(data));
    assert(mean(data) >= cases{k, 8} && mean(data) <= cases{k, 9}, '%s: mean %g', cases{k, 1}, mean(data));
    QatoDAQmx('clear_task', t);
  end
  % The accelerometer's 1 g is at 159.2 Hz: the spectrum's peak.
  t = QatoDAQmx('create_task', 'spectrum');
  QatoDAQmx('create_accelerometer_channel', t, 'SimChassis2Mod3/ai1', [-5 5]);
  data = read_timed(t, 25600, 25600);
  spectrum = abs(fft(data));
  [~, bin] = max(spectrum(1:12800));
  assert(abs((bin - 1) - 159.2) <= 1, 'peak at %g Hz', bin - 1);
end

function defaults_reach_the_driver()
  % Each command with the range alone: the defaults the help gives.
  cases = {
    'create_current_input_channel', 'SimChassis2Mod2/ai0', [-0.02 0.02], ...
      'DAQmxCreateAICurrentChan(%s, "SimChassis2Mod2/ai0", NULL, -1, -0.02, 0.02, 10342, -1, 249, NULL)';
    'create_thermocouple_channel', 'SimChassis2Mod1/ai0', [0 100], ...
      'DAQmxCreateAIThrmcplChan(%s, "SimChassis2Mod1/ai0", NULL, 0, 100, 10143, 10073, 10200, 25, NULL)';
    'create_rtd_channel', 'SimChassis2Mod5/ai0', [0 100], ...
      'DAQmxCreateAIRTDChan(%s, "SimChassis2Mod5/ai0", NULL, 0, 100, 10143, 10071, 4, 10200, 0.001, 100)';
    'create_strain_gauge_channel', 'SimChassis2Mod4/ai0', [-0.001 0.001], ...
      ['DAQmxCreateAIStrainGageChan(%s, "SimChassis2Mod4/ai0", NULL, -0.001, 0.001, 10299, 10271, 10200, 2.5, 2, ' ...
       '0, 350, 0.29999999999999999, 0, NULL)'];
    'create_bridge_channel', 'SimChassis2Mod4/ai1', [-0.002 0.002], ...
      'DAQmxCreateAIBridgeChan(%s, "SimChassis2Mod4/ai1", NULL, -0.002, 0.002, 15896, 10182, 10200, 2.5, 350, NULL)';
    'create_accelerometer_channel', 'SimChassis2Mod3/ai0', [-5 5], ...
      ['DAQmxCreateAIAccelChan(%s, "SimChassis2Mod3/ai0", NULL, -1, -5, 5, 10186, 100, 12509, 10200, ' ...
       '0.0040000000000000001, NULL)'];
    'create_current_output_channel', 'SimChassis2Mod6/ao0', [0 0.02], ...
      'DAQmxCreateAOCurrentChan(%s, "SimChassis2Mod6/ao0", NULL, 0, 0.02, 10342, NULL)';
  };
  for k = 1:rows(cases)
    t = QatoDAQmx('create_task', sprintf('defaults%d', k));
    simctl('clear_log');
    QatoDAQmx(cases{k, 1}, t, cases{k, 2}, cases{k, 3});
    assert(simctl('log'), {sprintf(cases{k, 4}, handle_text(t))});
  end
end

function current_output_drives_its_input()
  % SimChassis2Mod6/ao1 is wired to SimChassis2Mod2/ai1: the input reads
  % what the output generates on the input's clock.
  ai = QatoDAQmx('create_task', 'loop_in');
  ao = QatoDAQmx('create_task', 'loop_out');
  QatoDAQmx('create_current_input_channel', ai, 'SimChassis2Mod2/ai1', [0 0.02]);
  QatoDAQmx('create_current_output_channel', ao, 'SimChassis2Mod6/ao1', [0 0.02]);
  QatoDAQmx('configure_timing', [ai ao], 1000, false, 100);
  wave = 0.012 + 0.008 * sin(2 * pi * (0:99)' / 25);
  assert(QatoDAQmx('write', ao, wave), int32(100));
  QatoDAQmx('start_task', [ai ao]);
  [measured, count] = QatoDAQmx('read', ai, 100);
  assert(count, int32(100));
  assert(measured, wave);
  QatoDAQmx('clear_task', [ai ao]);
  % Its neighbour, not wired to this output, reads its own transmitter.
  other = QatoDAQmx('create_task', 'other');
  QatoDAQmx('create_current_input_channel', other, 'SimChassis2Mod2/ai2', [0 0.02]);
  assert(abs(mean(read_timed(other, 100, 100)) - 0.012) < 1e-4);
end

function cold_junction_is_applied()
  % The module's terminals are at 24 degrees C: a constant of 25 reads one
  % degree high, the built-in sensor and a channel read the junction itself.
  means = zeros(1, 3);
  settings = {{'K', 'builtin'}, {'K', 'constant', 25}, {'K', 'channel', 'SimChassis2Mod1/ai3'}};
  for k = 1:3
    t = QatoDAQmx('create_task', sprintf('cj%d', k));
    QatoDAQmx('create_thermocouple_channel', t, 'SimChassis2Mod1/ai1', [0 100], settings{k}{:});
    means(k) = mean(read_timed(t, 10, 100));
    QatoDAQmx('clear_task', t);
  end
  assert(abs(means(2) - means(1) - 1) < 1e-9);
  assert(abs(means(3) - means(1)) < 1e-12);
end

function types_a_device_cannot_measure()
  % The driver's error at creation: the type, the range, the excitation.
  cases = {
    'create_thermocouple_channel', 'Dev1/ai0', [0 100], {}, -200431;
    'create_current_input_channel', 'SimChassis1Mod1/ai0', [-0.02 0.02], {}, -200431;
    'create_accelerometer_channel', 'SimChassis2Mod5/ai0', [-5 5], {}, -200431;
    'create_current_output_channel', 'Dev1/ao0', [0 0.02], {}, -200431;
    'create_current_input_channel', 'SimChassis2Mod2/ai0', [0 0.03], {}, -200079;
    'create_bridge_channel', 'SimChassis2Mod4/ai0', [-0.03 0.03], {}, -200079;
    'create_rtd_channel', 'SimChassis2Mod5/ai0', [0 900], {}, -200079;
    'create_accelerometer_channel', 'SimChassis2Mod3/ai0', [-5 5], {100, 'default', 0.01}, -200077;
    'create_bridge_channel', 'SimChassis2Mod4/ai0', [-0.002 0.002], {'full', 4}, -200077;
  };
  for k = 1:rows(cases)
    t = QatoDAQmx('create_task', sprintf('cannot%d', k));
    try
      QatoDAQmx(cases{k, 1}, t, cases{k, 2}, cases{k, 3}, cases{k, 4}{:});
      error('test:noError', '%s on %s was taken', cases{k, 1}, cases{k, 2});
    catch err
      assert(err.identifier, 'QatoDAQmx:DAQerror');
      assert(~isempty(strfind(err.message, sprintf('DAQmx: %d: ', cases{k, 5}))), err.message);
    end
    assert(QatoDAQmx('get_task_num_channels', t), int32(0));
  end
  % The thermocouple on Dev1/ai0, with the driver's text, then the details.
  t = QatoDAQmx('create_task', 'tc_on_dev1');
  text = ['Selected physical channel does not support the measurement type required by the virtual channel ' ...
          'you are creating.'];
  expect_error(@() QatoDAQmx('create_thermocouple_channel', t, 'Dev1/ai0', [0 100]), 'QatoDAQmx:DAQerror', ...
               sprintf(['DAQmx: -200431: %s\n%s\nPhysical Channel Name: Dev1/ai0\nRequested ' ...
                        'Measurement Type: 10303\nDevice: PCIe-6363\nThe device cannot make this measurement.\n' ...
                        'Status Code: -200431\n'], text, text));
end

function scales_give_their_units()
  QatoDAQmx('create_linear_scale', 'doubled', 2, 5, 'volts', 'units');
  % Dev1/ai0 carries a 1 V sine: scaled, 5 +- 2.
  t = QatoDAQmx('create_task', 'scaled');
  simctl('clear_log');
  QatoDAQmx('create_input_channel', t, 'Dev1/ai0', [-15 25], false, 'default', 'doubled');
  assert(simctl('log'), {['DAQmxCreateAIVoltageChan(' handle_text(t) ', "Dev1/ai0", NULL, -1, -15, 25, 10065, ' ...
                          '"doubled")']});
  data = read_timed(t, 1000, 1000);
  assert(max(abs(data - 5 - 2 * sin(2 * pi * 10 * (0:999)' / 1000))) <= 2.001e-3);
  % 4 to 20 mA as 0 to 100 %.
  QatoDAQmx('create_linear_scale', 'percent', 6250, -25, 'amps', '%');
  c = QatoDAQmx('create_task', 'percent');
  QatoDAQmx('create_current_input_channel', c, 'SimChassis2Mod2/ai6', [0 100], 'default', 'default', 249, ...
            'percent');
  data = read_timed(c, 100, 100);
  assert(min(data) >= 24.9 && max(data) <= 75.1 && abs(mean(data) - 50) < 0.1);
  % A name used twice, and units that are not the channel's.
  expect_error(@() QatoDAQmx('create_linear_scale', 'percent', 1, 0, 'amps', '%'), 'QatoDAQmx:DAQerror');
  v = QatoDAQmx('create_task', 'wrong_units');
  err = expect_error(@() QatoDAQmx('create_input_channel', v, 'Dev1/ai1', [0 100], false, 'default', 'percent'), ...
                     'QatoDAQmx:DAQerror');
  assert(~isempty(strfind(err.message, 'DAQmx: -200077: ')));
end

function scaled_inputs_read_their_wire_through_the_scale()
  % A wire carries volts or amperes; an input with a custom scale reads them
  % through its scale on each path a wire's value takes: sample for sample
  % in a clocked pair, a generation on its own clock, the level it holds
  % once cleared, and an untimed write's last sample.
  simctl('realtime', false);
  QatoDAQmx('create_linear_scale', 'percent', 6250, -25, 'amps', '%');     % 4 to 20 mA as 0 to 100 %
  QatoDAQmx('create_linear_scale', 'millivolts', 1000, 0, 'volts', 'mV');
  % output, input, the output's channel, the input's, samples written, what the input reads
  loops = {
    'SimChassis2Mod6/ao0', 'SimChassis2Mod2/ai0', @(t, c) QatoDAQmx('create_current_output_channel', t, c, [0 0.02]), ...
      @(t, c) QatoDAQmx('create_current_input_channel', t, c, [0 100], 'default', 'default', 249, 'percent'), ...
      [0.004; 0.02; 0.012], [0; 100; 50];
    'Dev1/ao1', 'Dev1/ai1', @(t, c) QatoDAQmx('create_output_channel', t, c, [-10 10]), ...
      @(t, c) QatoDAQmx('create_input_channel', t, c, [-5000 5000], false, 'default', 'millivolts'), ...
      [1; -2; 2.5], [1000; -2000; 2500];
  };
  near = @(got, want) all(abs(got - want) <= 1e-9 * max(1, abs(want)));
  for k = 1:rows(loops)
    [output, input, make_output, make_input, wave, expected] = loops{k, :};
    ai = QatoDAQmx('create_task', 'scaled_in');
    make_input(ai, input);
    % Clocked by the input's sample clock.
    ao = QatoDAQmx('create_task', 'clocked_out');
    make_output(ao, output);
    QatoDAQmx('configure_timing', [ai ao], 1000, false, uint64(3));
    assert(QatoDAQmx('write', ao, wave), int32(3));
    QatoDAQmx('start_task', [ai ao]);
    [got, ~] = QatoDAQmx('read', ai, int32(3));
    assert(near(got, expected), '%s to %s, clocked: read %s', output, input, mat2str(got'));
    QatoDAQmx('clear_task', [ai ao]);
    ai = QatoDAQmx('create_task', 'scaled_in');
    make_input(ai, input);
    % A finite generation on a clock of its own, over at once unpaced: its
    % last sample while it runs, and once cleared.
    ao = QatoDAQmx('create_task', 'own_clock_out');
    make_output(ao, output);
    QatoDAQmx('configure_timing', ao, 1000, false, uint64(3));
    assert(QatoDAQmx('write', ao, wave), int32(3));
    QatoDAQmx('start_task', ao);
    [got, ~] = QatoDAQmx('read', ai, int32(2));
    assert(near(got, expected([3 3])), '%s to %s, own clock: read %s', output, input, mat2str(got'));
    QatoDAQmx('clear_task', ao);
    [got, ~] = QatoDAQmx('read', ai, int32(2));
    assert(near(got, expected([3 3])), '%s to %s, held: read %s', output, input, mat2str(got'));
    % Untimed: the last sample of a write, at the start and while it runs.
    ao = QatoDAQmx('create_task', 'untimed_out');
    make_output(ao, output);
    assert(QatoDAQmx('write', ao, wave([2 1])), int32(2));
    QatoDAQmx('start_task', ao);
    [got, ~] = QatoDAQmx('read', ai, int32(2));
    assert(near(got, expected([1 1])), '%s to %s, untimed start: read %s', output, input, mat2str(got'));
    assert(QatoDAQmx('write', ao, wave), int32(3));
    [got, ~] = QatoDAQmx('read', ai, int32(2));
    assert(near(got, expected([3 3])), '%s to %s, untimed: read %s', output, input, mat2str(got'));
    QatoDAQmx('clear_task', [ai ao]);
  end
end

function rig_file_sets_a_sensor()
  rig = fileread(fullfile(fileparts(fileparts(fileparts(mfilename('fullpath')))), 'sim', 'rig', 'builtin.json'));
  rig = strrep(rig, '"signals": [', ['"sensors": [{"channel": "SimChassis2Mod1/ai2", "value": 80, ' ...
                                      '"amplitude": 0, "noise": 0}, {"channel": "SimChassis2Mod3/ai2", ' ...
                                      '"amplitude": 2, "frequency": 50, "noise": 0}],' "\n" '  "signals": [']);
  file = [tempname() '.json'];
  fid = fopen(file, 'w');
  fputs(fid, rig);
  fclose(fid);
  cleanup = onCleanup(@() delete(file));
  assert(simctl('rig', file), 0);
  t = QatoDAQmx('create_task', 'hot');
  QatoDAQmx('create_thermocouple_channel', t, 'SimChassis2Mod1/ai2', [0 200]);
  assert(read_timed(t, 10, 5), 80 * ones(5, 1));
  QatoDAQmx('clear_task', t);
  a = QatoDAQmx('create_task', 'shaker');
  QatoDAQmx('create_accelerometer_channel', a, 'SimChassis2Mod3/ai2', [-5 5]);
  data = read_timed(a, 1000, 1000);
  assert(max(abs(data - 2 * sin(2 * pi * 50 * (0:999)' / 1000))) < 1e-9);
  % Saturated at the channel's range, as the converter is.
  b = QatoDAQmx('create_task', 'clipped');
  QatoDAQmx('create_thermocouple_channel', b, 'SimChassis2Mod1/ai2', [0 50]);
  assert(read_timed(b, 10, 3), 50 * ones(3, 1));
end

function modules_list_their_measurement_types()
  cases = {'SimChassis2Mod1', {'thermocouple', 'voltage'}; 'SimChassis2Mod2', {'current'};
           'SimChassis2Mod3', {'accelerometer', 'voltage'}; 'SimChassis2Mod4', {'bridge', 'strain_gauge'};
           'SimChassis2Mod5', {'rtd'}; 'SimChassis2Mod6', cell(1, 0); 'Dev1', {'voltage'}};
  for k = 1:rows(cases)
    caps = QatoDAQmx('get_device_capabilities', cases{k, 1});
    assert(caps.AISupportedMeasTypes, cases{k, 2});
  end
end

function named_values_refused()
  t = QatoDAQmx('create_task', 'names');
  simctl('clear_log');
  expect_error(@() QatoDAQmx('create_thermocouple_channel', t, 'SimChassis2Mod1/ai0', [0 100], 'X'), ...
               'QatoDAQmx:param', "Invalid thermocouple type: give 'J', 'K', 'N', 'R', 'S', 'T', 'B' or 'E'");
  expect_error(@() QatoDAQmx('create_bridge_channel', t, 'SimChassis2Mod4/ai0', [-1 1] * 1e-3, 'eighth'), ...
               'QatoDAQmx:param', "Invalid bridge configuration: give 'full', 'half' or 'quarter'");
  expect_error(@() QatoDAQmx('create_rtd_channel', t, 'SimChassis2Mod5/ai0', [0 100], 'Pt3851', 4), ...
               'QatoDAQmx:param', "Invalid wiring: give '2wire', '3wire' or '4wire'");
  expect_error(@() QatoDAQmx('create_current_output_channel', t, 'SimChassis2Mod6/ao0', [0 0.02], 'x'), ...
               'QatoDAQmx:param', 'Invalid number of rhs parameters: create_current_output_channel, 4, should be 3');
  assert(simctl('log'), cell(0, 1));
end

function attributes_report_type_and_units()
  % What the generic channel attributes give, as the vendor's package asks.
  t = QatoDAQmx('create_task', 'state');
  QatoDAQmx('create_thermocouple_channel', t, 'SimChassis2Mod1/ai0', [0 100], 'J', 'constant', 20);
  s = simctl('channel', t, 'SimChassis2Mod1/ai0');
  assert([s.measurement s.units s.sensor_type s.cold_junction], [10303 10143 10072 10116]);
  a = QatoDAQmx('create_task', 'accel');
  QatoDAQmx('create_accelerometer_channel', a, 'SimChassis2Mod3/ai0', [-5 5], 1000);
  s = simctl('channel', a, 'SimChassis2Mod3/ai0');
  assert([s.measurement s.units s.sensitivity s.excitation_kind s.excitation_source s.excitation_value], ...
         [10356 10186 1000 10134 10200 0.004]);
end

function object_methods_pass_their_options()
  % Each method's options reach the command in their places, [] (the
  % command's default) for every one left out.
  qatodaqmx.linearScale('percent', 6250, -25, 'From', 'amps', 'Units', '%');
  qatodaqmx.linearScale('psi', 25, 0);
  cases = {
    @(t) t.addCurrentInput('SimChassis2Mod2/ai0', [0 100], 'Scale', 'percent', 'shunt', 'internal'), ...
      'DAQmxCreateAICurrentChan(%s, "SimChassis2Mod2/ai0", NULL, -1, 0, 100, 10065, 10200, 249, "percent")';
    @(t) t.addCurrentInput('SimChassis2Mod2/ai1', [-0.02 0.02], 'Terminal', 'differential', 'ShuntOhms', 100), ...
      'DAQmxCreateAICurrentChan(%s, "SimChassis2Mod2/ai1", NULL, 10106, -0.02, 0.02, 10342, -1, 100, NULL)';
    @(t) t.addThermocouple('SimChassis2Mod1/ai0', [0 100], 'Type', 'T', 'ColdJunction', 'constant', ...
                           'ColdJunctionValue', 21), ...
      'DAQmxCreateAIThrmcplChan(%s, "SimChassis2Mod1/ai0", NULL, 0, 100, 10143, 10086, 10116, 21, NULL)';
    @(t) t.addThermocouple('SimChassis2Mod1/ai1', [0 100]), ...
      'DAQmxCreateAIThrmcplChan(%s, "SimChassis2Mod1/ai1", NULL, 0, 100, 10143, 10073, 10200, 25, NULL)';
    @(t) t.addRTD('SimChassis2Mod5/ai0', [0 100], 'R0', 1000, 'Wiring', '3wire'), ...
      'DAQmxCreateAIRTDChan(%s, "SimChassis2Mod5/ai0", NULL, 0, 100, 10143, 10071, 3, 10200, 0.001, 1000)';
    @(t) t.addStrainGauge('SimChassis2Mod4/ai0', [-0.001 0.001], 'GageFactor', 2.5, 'LeadWireResistance', 1), ...
      ['DAQmxCreateAIStrainGageChan(%s, "SimChassis2Mod4/ai0", NULL, -0.001, 0.001, 10299, 10271, 10200, 2.5, ' ...
       '2.5, 0, 350, 0.29999999999999999, 1, NULL)'];
    @(t) t.addBridge('SimChassis2Mod4/ai1', [-0.002 0.002], 'Bridge', 'quarter', 'Excitation', 5), ...
      'DAQmxCreateAIBridgeChan(%s, "SimChassis2Mod4/ai1", NULL, -0.002, 0.002, 15896, 10270, 10200, 5, 350, NULL)';
    @(t) t.addAccelerometer('SimChassis2Mod3/ai0', [-5 5], 'Sensitivity', 1000), ...
      ['DAQmxCreateAIAccelChan(%s, "SimChassis2Mod3/ai0", NULL, -1, -5, 5, 10186, 1000, 12509, 10200, ' ...
       '0.0040000000000000001, NULL)'];
    @(t) t.addCurrentOutput('SimChassis2Mod6/ao0', [0 0.02]), ...
      'DAQmxCreateAOCurrentChan(%s, "SimChassis2Mod6/ao0", NULL, 0, 0.02, 10342, NULL)';
    @(t) t.addVoltageInput('Dev1/ai0', [0 250], 'Scale', 'psi'), ...
      'DAQmxCreateAIVoltageChan(%s, "Dev1/ai0", NULL, -1, 0, 250, 10065, "psi")';
    @(t) t.addVoltageInput('Dev1/ai1', [-1 1]), ...
      'DAQmxCreateAIVoltageChan(%s, "Dev1/ai1", NULL, -1, -1, 1, 10348, NULL)';
  };
  for k = 1:rows(cases)
    t = qatodaqmx.Task(sprintf('object%d', k));
    simctl('clear_log');
    cases{k, 1}(t);
    log = simctl('log');
    assert(log{1}, sprintf(cases{k, 2}, handle_text(t.Handle)));
    clear t
  end
  simctl('clear_log');
  qatodaqmx.linearScale('ue', 1e6, 0, 'From', 'strain', 'Units', 'microstrain');
  assert(simctl('log'), {'DAQmxCreateLinScale("ue", 1000000, 0, 10299, "microstrain")'});
end

function object_options_refused()
  t = qatodaqmx.Task('options');
  expect_error(@() t.addThermocouple('SimChassis2Mod1/ai0', [0 100], 'Kind', 'T'), 'qatodaqmx:Task:options');
  expect_error(@() t.addBridge('SimChassis2Mod4/ai0', [-1 1] * 1e-3, 'Bridge'), 'qatodaqmx:Task:options');
  expect_error(@() t.addRTD('SimChassis2Mod5/ai0', [0 100], 'Type', 'Pt1000'), 'QatoDAQmx:param', ...
               "Invalid RTD type: give 'Pt3750', 'Pt3851', 'Pt3911', 'Pt3916', 'Pt3920' or 'Pt3928'");
  assert(t.NumChannels, 0);
end
