function text = handle_text(handle)
  % A task handle as the driver's call log shows it.
  text = ['0x' lower(dec2hex(handle))];
end
