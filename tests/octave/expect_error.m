function err = expect_error(call, identifier, message)
  % Runs call and requires it to raise the error with this identifier and,
  % when given, this text. Octave shows an extension's error text behind the
  % extension's name and drops one trailing line feed.
  try
    call();
  catch err
    assert(err.identifier, identifier);
    if nargin > 2
      if ~isempty(message) && message(end) == "\n"
        message = message(1:end-1);
      end
      assert(err.message, ['QatoDAQmx: ' message]);
    end
    return;
  end
  error('test:noError', 'expected the error %s, but the call returned', identifier);
end
