function value = as(value, kind)
%AS A whole real scalar as the class the extension reads for it.
%   kind is 'int32' (a count), 'uint64' (samples per channel) or 'logical'
%   (a flag); any other value is passed on as it is, for the extension to
%   refuse. For the objects of qatodaqmx.
if ~(isnumeric(value) || islogical(value)) || ~isscalar(value) || ~isreal(value) || issparse(value)
  return;
end
v = double(value);
if strcmp(kind, 'logical')
  if ~isnan(v)
    value = v ~= 0;
  end
elseif v == fix(v) && v >= double(intmin(kind)) && v <= double(intmax(kind))
  value = cast(value, kind);
end
end
