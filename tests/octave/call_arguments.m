function args = call_arguments(entry)
  % The arguments of one entry of the call log, NAME(arg, arg, ...), each
  % as the log shows it: split at ', ' outside double-quoted text.
  text = regexp(entry, '\((.*)\)$', 'tokens', 'once'){1};
  args = {};
  quoted = false;
  start = 1;
  for k = 1:numel(text)
    if text(k) == '"'
      quoted = ~quoted;
    elseif ~quoted && text(k) == ',' && k < numel(text) && text(k + 1) == ' '
      args{end + 1} = text(start:k - 1);
      start = k + 2;
    end
  end
  if ~isempty(text)
    args{end + 1} = text(start:end);
  end
end
