function record = chassis(varargin)
%CHASSIS The properties of a chassis and of the modules in its slots.
%   c = qatodaqmx.chassis(name) runs get_chassis_properties for a chassis
%   such as 'cDAQ1': a struct
%   with ChassisProperties (DeviceName, ProductNumber, ProductType,
%   ProductCategory, SerialNumber) and Modules, one element per module.
%
%   Example
%     c = qatodaqmx.chassis('SimChassis1');
%     fprintf('%s holds %d modules\n', c.ChassisProperties.ProductType, numel(c.Modules));
%
%   See also qatodaqmx.devices.
[~, name] = qatodaqmx.internal.given([], varargin, 'c = qatodaqmx.chassis(name)', {'text'}, 1);
record = QatoDAQmx('get_chassis_properties', name);
end
