function expect_warning(identifier, message)
  % Requires the last warning to be this one; an empty identifier requires
  % that no warning was issued.
  [text, id] = lastwarn();
  assert(id, identifier);
  if nargin > 1
    if ~isempty(message) && message(end) == "\n"
      message = message(1:end-1);
    end
    assert(text, ['QatoDAQmx: ' message]);
  end
end
