function sites = check_faults(setup, call, outputs, calls, warning_ends_queries)
  % Sweeps the fault sites of one command. On a fresh simulation made by
  % setup(), call(state) runs the command on what setup() returned, with this
  % many outputs; the driver calls it makes, read from the call log, are its
  % sites (when calls is given and not empty, they must be exactly these, in
  % order). Then,
  % for each site k in turn, each time on a fresh simulation:
  %  - an error at k ends the command with the QatoDAQmx:DAQerror error and
  %    the driver's texts, no output and no driver call after the report;
  %  - a warning at k is issued and the command makes all its calls and
  %    returns all its outputs (with warning_ends_queries true, as for the
  %    device records, which stop at their first non-zero status, it makes
  %    no call after the report but still returns all its outputs);
  %  - call k filling its text buffer with no NUL, and a warning, is never
  %    read past the buffer's end: no text output is longer than 1023 bytes;
  %  - an error at k whose report finds both driver texts so filled shows
  %    each cut at 1023 bytes.
  % A call that asks how large an array it would fill (a NULL array of size
  % 0) answers with that size as a positive status, not a warning: it gets
  % the two error steps alone.
  % Returns the sites, so a new driver call is swept without a new test.
  report = {'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString'};
  state = fresh(setup);
  run(call, state, outputs);
  sites = driver_calls();
  asks_size = ~cellfun(@isempty, regexp(simctl('log'), 'NULL, 0\)$', 'once'));
  if nargin < 5
    warning_ends_queries = false;
  end
  if nargin > 3 && ~isempty(calls) && ~isequal(sites(:), calls(:))
    error('test:calls', 'driver calls were {%s}, expected {%s}', strjoin(sites, ', '), strjoin(calls, ', '));
  end
  garbled = repmat('#', 1, 1023);
  for k = 1:numel(sites)
    site = sites{k};
    nth = sum(strcmp(sites(1:k), site));
    step = '';
    try
      step = 'error';
      state = fresh(setup);
      simctl('inject', site, nth, -200077, 'instead');
      err = fails(call, state, outputs);
      assert(strncmp(err.message, 'QatoDAQmx: DAQmx: -200077: ', 27), 'message "%s"', err.message);
      assert(any(err.message == "\n") && ~isempty(strfind(err.message, site)), ...
             'the driver''s texts are missing: "%s"', err.message);
      expect_calls(sites{1:k}, report{:});

      if asks_size(k)
        step = 'garbled report';
        state = fresh(setup);
        simctl('inject', site, nth, -200077, 'instead');
        simctl('inject', 'DAQmxGetExtendedErrorInfo', 1, 0, 'garble');
        simctl('inject', 'DAQmxGetErrorString', 1, 0, 'garble');
        err = fails(call, state, outputs);
        assert(err.message, ['QatoDAQmx: DAQmx: -200077: ' garbled "\n" garbled]);
        continue;
      end

      step = 'warning';
      state = fresh(setup);
      simctl('inject', site, nth, 200010, 'after');
      results = run(call, state, outputs);
      expect_warning('QatoDAQmx:DAQwarning');
      assert(~any(cellfun(@(r) ischar(r) && strcmp(r, 'untouched'), results)), 'an output is missing');
      later = sites(k+1:end);
      if warning_ends_queries
        later = {};
      end
      expect_calls(sites{1:k}, report{:}, later{:});

      step = 'garbled buffer';
      state = fresh(setup);
      simctl('inject', site, nth, 200010, 'garble');
      try
        results = run(call, state, outputs);
        for r = results
          assert(~ischar(r{1}) || numel(r{1}) <= 1023, 'a text output of %d bytes', numel(r{1}));
        end
      catch err
        % What the driver does next with a call that did nothing is its own
        % affair; its errors are still the extension's reports.
        assert(strncmp(err.identifier, 'QatoDAQmx:', 10), 'identifier %s', err.identifier);
      end
      expect_warning('QatoDAQmx:DAQwarning');

      step = 'garbled report';
      state = fresh(setup);
      simctl('inject', site, nth, -200077, 'instead');
      simctl('inject', 'DAQmxGetExtendedErrorInfo', 1, 0, 'garble');
      simctl('inject', 'DAQmxGetErrorString', 1, 0, 'garble');
      err = fails(call, state, outputs);
      % Octave drops the message's one trailing line feed, not the text's.
      assert(err.message, ['QatoDAQmx: DAQmx: -200077: ' garbled "\n" garbled]);
    catch err
      error('test:faults', '%s at call %d (%s): %s', step, k, site, err.message);
    end
  end
end

function state = fresh(setup)
  simctl('reset');
  state = setup();
  simctl('clear_log');
  lastwarn('', '');
end

function err = fails(call, state, outputs)
  results = repmat({'untouched'}, 1, outputs);
  try
    results = run(call, state, outputs);
  catch err
    assert(err.identifier, 'QatoDAQmx:DAQerror');
    assert(all(strcmp(results, 'untouched')), 'an output was returned');
    return;
  end
  error('test:noError', 'the command returned');
end

function results = run(call, state, outputs)
  results = repmat({'untouched'}, 1, outputs);
  if outputs == 0
    call(state);
  else
    [results{:}] = call(state);
  end
end
