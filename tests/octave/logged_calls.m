function entries = logged_calls(pattern)
  % The call log's entries since the last reset that match the regular
  % expression pattern, oldest first: every entry when no pattern is given.
  % logged_calls('^DAQmxStartTask\(') are the calls of one driver function.
  entries = simctl('log');
  if nargin > 0
    entries = entries(~cellfun(@isempty, regexp(entries, pattern, 'once')));
  end
end
