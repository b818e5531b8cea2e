function t = started(t)
  % The task, started: a handle array, or an object of the object interface.
  if isnumeric(t)
    QatoDAQmx('start_task', t);
  else
    t.start();
  end
end
