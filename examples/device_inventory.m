function device_inventory()
% DEVICE_INVENTORY List every device the driver knows, with its identity,
% and every chassis with the modules in its slots.
%
% get_device_names returns one text; strsplit cuts it into names. A device
% that is no chassis refuses get_chassis_properties with a driver error,
% which is how this function tells the two apart.

names = strtrim(strsplit(QatoDAQmx('get_device_names'), ','));
names = names(~cellfun(@isempty, names));
fprintf('%d devices\n', numel(names));
fprintf('  %-18s %-12s %-10s %-10s %s\n', 'Name', 'Type', 'Product', 'Serial', 'Category');
for k = 1:numel(names)
    p = QatoDAQmx('get_device_properties', names{k});
    fprintf('  %-18s %-12s 0x%-8X 0x%-8X %d\n', p.DeviceName, p.ProductType, ...
            double(p.ProductNumber), double(p.SerialNumber), double(p.ProductCategory));
end

for k = 1:numel(names)
    try
        chassis = QatoDAQmx('get_chassis_properties', names{k});
    catch err
        if strcmp(err.identifier, 'QatoDAQmx:DAQerror')
            continue;   % not a chassis
        end
        rethrow(err);
    end
    c = chassis.ChassisProperties;
    fprintf('Chassis %s (%s, serial 0x%X): %d modules\n', c.DeviceName, c.ProductType, ...
            double(c.SerialNumber), numel(chassis.Modules));
    for m = 1:numel(chassis.Modules)
        module = chassis.Modules(m);
        fprintf('  slot %d: %-18s %-10s serial 0x%X\n', m, module.DeviceName, module.ProductType, ...
                double(module.SerialNumber));
    end
end
end
