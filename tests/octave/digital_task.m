function t = digital_task(name, kind, lines, grouping)
  % A task of digital channels: kind 'input' or 'output', the lines, and the
  % grouping ('lines', the default, or 'port') when given.
  t = QatoDAQmx('create_task', name);
  if nargin < 4
    QatoDAQmx(['create_digital_' kind '_channel'], t, lines);
  else
    QatoDAQmx(['create_digital_' kind '_channel'], t, lines, grouping);
  end
end
