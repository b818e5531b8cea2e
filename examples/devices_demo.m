% The devices the driver knows, and a network device reserved and released.
names = QatoDAQmx('get_device_names');
printf('Devices: %s\n', names);
QatoDAQmx('reserve_network_device', 'SimNet1');
printf('Reserved SimNet1 for this host.\n');
QatoDAQmx('unreserve_network_device', 'SimNet1');
printf('Released SimNet1.\n');
