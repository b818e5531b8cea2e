function sites = check_faults(setup, call, outputs, calls, warning_ends_queries, walk)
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
  %  - a warning at k that stores nothing (no count, no text, no handle) is
  %    issued, and the command then returns or ends with an error of the
  %    extension's own; it never reads past what the driver left;
  %  - call k filling its text buffer with no NUL, and a warning, is never
  %    read past the buffer's end: no text output is longer than 1023 bytes;
  %  - an error at k whose report finds both driver texts so filled shows
  %    each cut at 1023 bytes.
  % With walk true, as for stop_task and clear_task, which give every element
  % its call, an error at k is reported after the calls of the elements
  % after it, its message extended by the count of elements that failed.
  % A query asked for its size (no buffer, size 0) answers with the size,
  % not a status: there, a "warning" is a size to read the text or array
  % at, and the command makes all its calls with no warning.
  % Returns the sites, so a new driver call is swept without a new test.
  report = {'DAQmxGetExtendedErrorInfo', 'DAQmxGetErrorString'};
  state = fresh(setup);
  run(call, state, outputs);
  sites = driver_calls();
  sizing = ~cellfun(@isempty, regexp(simctl('log'), '^DAQmxGet\w*\((.*, )?NULL, 0\)$', 'once'));
  if nargin < 5
    warning_ends_queries = false;
  end
  if nargin < 6
    walk = false;
  end
  % What an error's message ends with, and the calls after its report.
  tail = '';
  if walk
    tail = sprintf('\n1 of %d elements failed', numel(sites));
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
      if walk
        expect_calls(sites{1:k}, report{:}, sites{k+1:end});
        assert(strcmp(err.message(end-numel(tail)+1:end), tail), 'message "%s"', err.message);
      else
        expect_calls(sites{1:k}, report{:});
      end

      step = 'warning';
      state = fresh(setup);
      simctl('inject', site, nth, 200010, 'after');
      results = run(call, state, outputs);
      assert(~any(cellfun(@(r) ischar(r) && strcmp(r, 'untouched'), results)), 'an output is missing');
      if sizing(k)
        expect_warning('');
        expect_calls(sites{:});
      else
        expect_warning('QatoDAQmx:DAQwarning');
        later = sites(k+1:end);
        if warning_ends_queries
          later = {};
        end
        expect_calls(sites{1:k}, report{:}, later{:});

        step = 'warning without an answer';
        state = fresh(setup);
        simctl('inject', site, nth, 200010, 'instead');
        try
          run(call, state, outputs);
        catch err
          assert(strncmp(err.identifier, 'QatoDAQmx:', 10), 'identifier %s', err.identifier);
        end
        expect_warning('QatoDAQmx:DAQwarning');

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
      end

      step = 'garbled report';
      state = fresh(setup);
      simctl('inject', site, nth, -200077, 'instead');
      simctl('inject', 'DAQmxGetExtendedErrorInfo', 1, 0, 'garble');
      simctl('inject', 'DAQmxGetErrorString', 1, 0, 'garble');
      err = fails(call, state, outputs);
      % Octave drops the message's one trailing line feed, not the text's.
      assert(err.message, ['QatoDAQmx: DAQmx: -200077: ' garbled "\n" garbled tail]);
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
