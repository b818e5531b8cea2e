"""The system, its devices, a chassis with its modules, and network reservation."""

import json
import os
import unittest

import simulation
from simulation import SimTestCase, sim

import nidaqmx
import nidaqmx.system
from nidaqmx.constants import ProductCategory


def builtin_rig():
    with open(os.path.join(simulation.RIGS, "builtin.json")) as file:
        rig = json.load(file)
    devices = []
    for device in rig["devices"]:
        devices.append(device)
        devices.extend(device.get("modules", []))
    return rig, devices


class SystemAndDevices(SimTestCase):
    def test_driver_version_is_the_one_the_simulation_reports(self):
        version = nidaqmx.system.System.local().driver_version
        self.assertEqual(
            (version.major_version, version.minor_version, version.update_version), (23, 8, 0))

    def test_every_device_of_the_rig_with_its_identity(self):
        _, expected = builtin_rig()
        system = nidaqmx.system.System.local()
        self.assertEqual(system.devices.device_names, [d["name"] for d in expected])
        for device, rig in zip(system.devices, expected):
            with self.subTest(device=rig["name"]):
                self.assertEqual(device.product_type, rig["product_type"])
                self.assertEqual(device.product_num, int(rig["product_number"], 16))
                self.assertEqual(device.serial_num, int(rig["serial"], 16))
                self.assertEqual(device.product_category, ProductCategory(rig["category"]))

    def test_chassis_lists_its_modules(self):
        rig, _ = builtin_rig()
        chassis = nidaqmx.system.Device("SimChassis1")
        modules = chassis.chassis_module_devices
        self.assertEqual([m.name for m in modules], [m["name"] for m in rig["devices"][1]["modules"]])
        self.assertEqual([m.product_category for m in modules], [ProductCategory.C_SERIES_MODULE] * 4)
        self.assertEqual(modules[1].product_type, "NI 9263")

    def test_device_errors_arrive_with_the_drivers_codes(self):
        # Not a chassis, as DAQmxGetDevChassisModuleDevNames says; no such device.
        error = self.assertDaqError(-200453, lambda: nidaqmx.system.Device("Dev1").chassis_module_devices)
        self.assertIn("DAQmx_Dev_Chassis_ModuleDevNames", str(error))
        error = self.assertDaqError(-200220, lambda: nidaqmx.system.Device("NoSuchDevice").product_type)
        self.assertIn("Device Specified: NoSuchDevice", str(error))

    def test_device_names_match_letter_case_as_the_driver_does(self):
        self.assertEqual(nidaqmx.system.Device("dev1").product_type, "PCIe-6363")


class Reservation(SimTestCase):
    # The package's own default for override_reservation, None, is no bool32
    # to ctypes whatever the driver: every call passes it.
    def test_reserve_and_unreserve(self):
        device = nidaqmx.system.Device("SimNet1")
        device.reserve_network_device(False)
        self.assertEqual(sim.simctl_get_reservation(b"SimNet1"), simulation.RESERVED_THIS_HOST)
        device.unreserve_network_device()
        self.assertEqual(sim.simctl_get_reservation(b"SimNet1"), simulation.RESERVED_NONE)

    def test_another_hosts_reservation(self):
        sim.simctl_set_reservation(b"SimNet1", simulation.RESERVED_OTHER_HOST)
        device = nidaqmx.system.Device("SimNet1")
        self.assertDaqError(-201420, device.reserve_network_device, False)
        self.assertDaqError(-201421, device.unreserve_network_device)
        device.reserve_network_device(override_reservation=True)
        self.assertEqual(sim.simctl_get_reservation(b"SimNet1"), simulation.RESERVED_THIS_HOST)

    def test_only_network_devices_are_reserved(self):
        self.assertDaqError(-201410, nidaqmx.system.Device("Dev1").reserve_network_device, False)


if __name__ == "__main__":
    unittest.main()
