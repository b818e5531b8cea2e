function args = last_call(name)
  % The arguments of the call log's last call of the driver function name,
  % each as the log shows it.
  entries = logged_calls(['^' name '\(']);
  assert(~isempty(entries), 'no call of %s', name);
  args = call_arguments(entries{end});
end
