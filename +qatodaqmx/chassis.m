function record = chassis(name)
%CHASSIS The properties of a chassis and of the modules in its slots.
%   c = qatodaqmx.chassis('cDAQ1') runs get_chassis_properties: a struct
%   with ChassisProperties (DeviceName, ProductNumber, ProductType,
%   ProductCategory, SerialNumber) and Modules, one element per module.
%
%   Example
%     c = qatodaqmx.chassis('SimChassis1');
%     fprintf('%s holds %d modules\n', c.ChassisProperties.ProductType, numel(c.Modules));
%
%   See also qatodaqmx.devices.
record = QatoDAQmx('get_chassis_properties', name);
end
