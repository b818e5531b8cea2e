function device_inventory_objects()
% DEVICE_INVENTORY_OBJECTS List every device the driver knows, with its
% identity, and every chassis with the modules in its slots:
% device_inventory with qatodaqmx.devices and qatodaqmx.chassis.
%
% qatodaqmx.devices returns one struct element per device. A device that is
% no chassis refuses qatodaqmx.chassis with a driver error, which is how
% this function tells the two apart.

d = qatodaqmx.devices();
fprintf('%d devices\n', numel(d));
fprintf('  %-18s %-12s %-10s %-10s %s\n', 'Name', 'Type', 'Product', 'Serial', 'Category');
for k = 1:numel(d)
    fprintf('  %-18s %-12s 0x%-8X 0x%-8X %d\n', d(k).DeviceName, d(k).ProductType, ...
            double(d(k).ProductNumber), double(d(k).SerialNumber), double(d(k).ProductCategory));
end

for k = 1:numel(d)
    try
        c = qatodaqmx.chassis(d(k).DeviceName);
    catch err
        if strcmp(err.identifier, 'QatoDAQmx:DAQerror')
            continue;   % not a chassis
        end
        rethrow(err);
    end
    p = c.ChassisProperties;
    fprintf('Chassis %s (%s, serial 0x%X): %d modules\n', p.DeviceName, p.ProductType, ...
            double(p.SerialNumber), numel(c.Modules));
    for m = 1:numel(c.Modules)
        module = c.Modules(m);
        fprintf('  slot %d: %-18s %-10s serial 0x%X\n', m, module.DeviceName, module.ProductType, ...
                double(module.SerialNumber));
    end
end
end
