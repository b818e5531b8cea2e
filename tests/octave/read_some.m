function data = read_some(t, count)
  % The samples of a read of count samples per channel, without the count read.
  [data, ~] = QatoDAQmx('read', t, int32(count));
end
