function tests = test_examples()
  tests = {@failing_examples_clear_their_tasks, @inventory_lists_chassis_modules, ...
           @objects_recover_the_device_from_lost_tasks_only};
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
                 'digital_io_objects', 'counter_frequency_objects', 'recover_lost_task_objects'}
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
