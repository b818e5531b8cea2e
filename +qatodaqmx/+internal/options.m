function options = options(args, names, defaults)
%OPTIONS Name-value pairs among names (any letter case) over their defaults.
%   For the objects of qatodaqmx; a pair it does not know, or a name without
%   a value, is refused with "qatodaqmx:Task:options".
options = cell2struct(defaults(:), names(:), 1);
if mod(numel(args), 2) ~= 0
  error('qatodaqmx:Task:options', 'Options come in name-value pairs: %s', strjoin(names, ', '));
end
for k = 1:2:numel(args)
  match = [];
  if ischar(args{k})
    match = find(strcmpi(args{k}, names), 1);
  end
  if isempty(match)
    error('qatodaqmx:Task:options', 'Unknown option: give one of %s', strjoin(names, ', '));
  end
  options.(names{match}) = args{k + 1};
end
end
