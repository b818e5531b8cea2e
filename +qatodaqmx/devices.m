function list = devices(varargin)
%DEVICES Every device the driver knows, with its identity and capabilities.
%   d = qatodaqmx.devices() returns a struct array, one element per device
%   of get_device_names, each with the fields of get_device_properties
%   (DeviceName, ProductNumber, ProductType, ProductCategory, SerialNumber)
%   followed by those of get_device_capabilities (AIPhysicalChans,
%   AIVoltageRanges, ..., ProductCategoryName), where the extension has
%   that command. A capability that a device does not have is empty.
%
%   Example
%     d = qatodaqmx.devices();
%     fprintf('%s: %s\n', d(1).DeviceName, d(1).ProductType);
%
%   See also qatodaqmx.chassis, QatoDAQmx.
qatodaqmx.internal.given([], varargin, 'd = qatodaqmx.devices()', {}, 0);
names = strtrim(strsplit(QatoDAQmx('get_device_names'), ','));
names = names(~cellfun(@isempty, names));
list = struct([]);
with_capabilities = true;
for k = 1:numel(names)
  record = QatoDAQmx('get_device_properties', names{k});
  if with_capabilities
    try
      capabilities = QatoDAQmx('get_device_capabilities', names{k});
    catch err
      if ~strcmp(err.identifier, 'QatoDAQmx:param') || isempty(strfind(err.message, 'Unknown option parameter'))
        rethrow(err);
      end
      with_capabilities = false;   % an extension without the command
    end
  end
  if with_capabilities
    fields = fieldnames(capabilities);
    for f = 1:numel(fields)
      record.(fields{f}) = capabilities.(fields{f});
    end
  end
  if isempty(list)
    list = record;
  else
    list(end + 1) = record;
  end
end
end
