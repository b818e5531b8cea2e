function args = call_arguments(entry)
  % The arguments of one entry of the call log, each as the log shows it.
  args = strtrim(strsplit(regexp(entry, '\((.*)\)$', 'tokens', 'once'){1}, ','));
end
