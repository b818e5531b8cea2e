function check_faults(setup, call, outputs, calls)
  % For each driver call k of a command in turn, on a fresh simulation made
  % by setup(): an error injected at call k ends the command with the
  % QatoDAQmx:DAQerror error, no output and no later driver call; a warning
  % injected at call k is issued and the command makes all its calls and
  % returns all its outputs. call(state) runs the command on what setup()
  % returned, with this many outputs; calls are its driver calls in order.
  report = {'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString'};
  for k = 1:numel(calls)
    nth = sum(strcmp(calls(1:k), calls{k}));
    for fault = {'error', 'warning'}
      simctl('reset');
      state = setup();
      simctl('clear_log');
      lastwarn('', '');
      results = repmat({'untouched'}, 1, outputs);
      try
        if strcmp(fault{1}, 'error')
          simctl('inject', calls{k}, nth, -200077, 'instead');
          try
            results = run(call, state, outputs);
            error('test:noError', 'the command returned');
          catch err
            assert(err.identifier, 'QatoDAQmx:DAQerror');
          end
          assert(all(strcmp(results, 'untouched')), 'an output was returned');
          expect_calls(calls{1:k}, report{:});
        else
          simctl('inject', calls{k}, nth, 200010, 'after');
          results = run(call, state, outputs);
          expect_warning('QatoDAQmx:DAQwarning');
          assert(~any(cellfun(@ischar, results)), 'an output is missing');
          expect_calls(calls{1:k}, report{:}, calls{k+1:end});
        end
      catch err
        error('test:faults', '%s at call %d (%s): %s', fault{1}, k, calls{k}, err.message);
      end
    end
  end
end

function results = run(call, state, outputs)
  results = cell(1, outputs);
  if outputs == 0
    call(state);
  else
    [results{:}] = call(state);
  end
end
