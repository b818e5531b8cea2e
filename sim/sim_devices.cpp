// The simulated inventory: the rig's devices, chassis with their modules and
// network devices, their identity properties, network reservations and
// which outputs are looped back to which inputs.
#include <cstring>
#include <string>
#include <vector>

#include "sim_internal.h"

namespace sim {
namespace {

// A device's position here is its index, which channels store as their device number. Pointers
// from find_device and device_at point into this vector, so adding a device or replacing the
// inventory can invalidate them.
std::vector<Device> inventory;
// Entries name devices by text rather than by index, so they do not depend on the order of the
// inventory.
std::vector<Loopback> wiring;  // the rig's loopbacks

Device make_device(const char *name, int32 kind, const char *type, uInt32 product_number, int32 category, uInt32 serial,
                   int32 ai, int32 ao, const char *chassis) {
    // The reservation and the raw module list are not set here and keep the defaults of Device.
    Device device;
    device.name = name;
    device.kind = kind;
    device.product_type = type;
    device.product_number = product_number;
    device.product_category = category;
    device.serial_number = serial;
    device.ai_count = ai;
    device.ao_count = ao;
    // A null chassis is stored as empty text.
    device.chassis = chassis == nullptr ? "" : chassis;
    return device;
}

std::string module_names(const Device &chassis) {
    // A list set through simctl_set_module_list is returned exactly as given, even when it is
    // empty or names devices that do not exist.
    if (chassis.raw_modules) {
        return chassis.module_list;
    }
    std::string list;
    for (const Device &device : inventory) {
        if (device.kind == SIM_DEVICE_MODULE && same_name(chassis.name, device.chassis.c_str())) {
            // The separator goes in front of every name but the first, so two modules give "Mod1,
            // Mod2". The order is that of the inventory.
            list += (list.empty() ? "" : ", ") + device.name;
        }
    }
    return list;
}

// Finds the device a property query names, or sets the driver's error.
int32 lookup(const char *name, Device **device) {
    *device = find_device(name);
    // On failure the caller's pointer is null, so it must look at the status before using it.
    return *device == nullptr ? unknown_device(name) : 0;
}

// The shape of the numeric property queries.
template <typename Value>
int32 number_property(const Gate &gate, const char *device, Value *data, Value Device::*field) {
    // The gate is a temporary made in the caller's argument list. It lives until that full
    // expression ends, which covers every use here, including leave.
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Device *found;
    int32 status = lookup(device, &found);
    // The output is written only on success. The member pointer selects the field, and its type
    // must match that of data.
    if (status == 0) {
        *data = found->*field;
    }
    return leave(gate, status);
}

// Finds the network device a reservation call names, or sets the error.
int32 network_device(const char *name, Device **device) {
    int32 status = lookup(name, device);
    // A device of another kind is still left in the pointer, along with the error, so callers rely
    // on the status and not on a null test.
    if (status == 0 && (*device)->kind != SIM_DEVICE_NETWORK) {
        status = fail(ERR_NOT_NETWORK_DEVICE, "Device Specified: %s", name);
    }
    return status;
}

}  // namespace

std::string chassis_modules(const Device &chassis) { return module_names(chassis); }

// Replaces both lists together. Device pointers and indexes obtained before this call must not be
// used with the new inventory.
void install_rig(const std::vector<Device> &devices, const std::vector<Loopback> &loopbacks) {
    inventory = devices;
    wiring = loopbacks;
}

bool loops_back(const Channel &output, const Channel &input) {
    const Device *from = device_at(output.device);
    const Device *to = device_at(input.device);
    // An index outside the inventory has no name to compare, so it is never looped back.
    if (from == nullptr || to == nullptr) {
        return false;
    }
    for (const Loopback &loop : wiring) {
        // All four parts must match, and the direction counts: an entry leads from an output to an
        // input. Channel numbers are compared first, which avoids most of the name comparisons.
        if (loop.output == output.index && loop.input == input.index &&
            same_name(from->name, loop.output_device.c_str()) && same_name(to->name, loop.input_device.c_str())) {
            return true;
        }
    }
    return false;
}

// If two devices share a name, the one added first is found.
Device *find_device(const char *name) {
    for (Device &device : inventory) {
        if (same_name(device.name, name)) {
            return &device;
        }
    }
    return nullptr;
}

Device *device_at(int index) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    // Negative indexes do occur, as a clock device of -1 means the task's own clock.
    if (index < 0 || static_cast<std::size_t>(index) >= inventory.size()) {
        return nullptr;
    }
    return &inventory[index];
}

// Valid only for a pointer into the current inventory, since it measures the distance from the
// first element. The third device gives 2.
int device_index(const Device *device) { return static_cast<int>(device - inventory.data()); }

// Accepts a null name and prints it as empty text. The suggestion is simply the first device, or
// nothing when the inventory is empty.
int32 unknown_device(const char *name) {
    return fail(ERR_DEVICE_INVALID, "Device Specified: %s\nSuggested Device(s): %s", name == nullptr ? "" : name,
                inventory.empty() ? "" : inventory.front().name.c_str());
}

}  // namespace sim

using namespace sim;

extern "C" {

void simctl_inventory_clear(void) {
    ready();
    // The loopbacks stay. They match nothing while there are no devices, and apply again once
    // devices with those names are added.
    inventory.clear();
}

void simctl_add_device(const char *name, int32_t kind, const char *product_type, uint32_t product_number,
                       int32_t product_category, uint32_t serial_number, int32_t ai_count, int32_t ao_count,
                       const char *chassis) {
    ready();
    // The new device goes at the end, so the indexes of the existing ones do not change, though
    // the vector may move and leave older Device pointers invalid.
    inventory.push_back(make_device(name, kind, product_type == nullptr ? "" : product_type, product_number,
                                    product_category, serial_number, ai_count, ao_count, chassis));
}

void simctl_set_module_list(const char *chassis, const char *raw_list) {
    ready();
    Device *device = find_device(chassis);
    if (device != nullptr) {
        // The flag, not the text, marks the override, so a null list makes the chassis report no
        // modules instead of the computed ones. An unknown chassis is ignored.
        device->raw_modules = true;
        device->module_list = raw_list == nullptr ? "" : raw_list;
    }
}

void simctl_set_reservation(const char *device, int32_t holder) {
    ready();
    Device *found = find_device(device);
    // Only network devices hold a reservation; for any other device, or an unknown one, the call
    // does nothing.
    if (found != nullptr && found->kind == SIM_DEVICE_NETWORK) {
        found->reservation = holder;
    }
}

int32_t simctl_get_reservation(const char *device) {
    ready();
    Device *found = find_device(device);
    // The answer -1 covers both an unknown device and one that is not a network device.
    return found != nullptr && found->kind == SIM_DEVICE_NETWORK ? found->reservation : -1;
}

int32 DAQMX_SIM_CALL DAQmxGetSysDevNames(char data[], uInt32 bufferSize) {
    Gate gate = enter("DAQmxGetSysDevNames", "%s, %u", pointer(data).c_str(), bufferSize);
    // The buffer is handed to skip as well, because a skipped call that returns text still has an
    // output to account for.
    if (skip(gate, data, bufferSize)) {
        return leave(gate, 0);
    }
    std::string names;
    for (const Device &device : inventory) {
        names += (names.empty() ? "" : ", ") + device.name;
    }
    // The status comes from put_text, which receives the buffer size along with the whole list.
    return leave(gate, put_text(names, data, bufferSize));
}

int32 DAQMX_SIM_CALL DAQmxReserveNetworkDevice(const char deviceName[], bool32 overrideReservation) {
    Gate gate = enter("DAQmxReserveNetworkDevice", "%s, %u", quoted(deviceName).c_str(), overrideReservation);
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Device *device;
    int32 status = network_device(deviceName, &device);
    if (status != 0) {
        return leave(gate, status);
    }
    // Only a reservation by the other host can block, and a nonzero override takes it over.
    // Reserving a device this host already holds succeeds again.
    if (device->reservation == SIM_RESERVED_OTHER_HOST && overrideReservation == 0) {
        return leave(gate,
                     fail(ERR_RESERVED_ELSEWHERE, "Device Specified: %s\nReserved By: sim-other-host", deviceName));
    }
    device->reservation = SIM_RESERVED_THIS_HOST;
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxUnreserveNetworkDevice(const char deviceName[]) {
    Gate gate = enter("DAQmxUnreserveNetworkDevice", "%s", quoted(deviceName).c_str());
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Device *device;
    int32 status = network_device(deviceName, &device);
    if (status != 0) {
        return leave(gate, status);
    }
    // There is no override here: the other host's reservation stays. Releasing a device that
    // nobody holds succeeds and changes nothing.
    if (device->reservation == SIM_RESERVED_OTHER_HOST) {
        return leave(gate, fail(ERR_NOT_RESERVED, "Device Specified: %s\nReserved By: sim-other-host", deviceName));
    }
    device->reservation = SIM_RESERVED_NONE;
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxGetDevProductNum(const char device[], uInt32 *data) {
    return number_property(enter("DAQmxGetDevProductNum", "%s, %s", quoted(device).c_str(), pointer(data).c_str()),
                           device, data, &Device::product_number);
}

int32 DAQMX_SIM_CALL DAQmxGetDevProductType(const char device[], char data[], uInt32 bufferSize) {
    Gate gate =
        enter("DAQmxGetDevProductType", "%s, %s, %u", quoted(device).c_str(), pointer(data).c_str(), bufferSize);
    if (skip(gate, data, bufferSize)) {
        return leave(gate, 0);
    }
    Device *found;
    int32 status = lookup(device, &found);
    if (status == 0) {
        // The status of the copy replaces that of the lookup, so a problem with the buffer reaches
        // the caller.
        status = put_text(found->product_type, data, bufferSize);
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxGetDevProductCategory(const char device[], int32 *data) {
    return number_property(enter("DAQmxGetDevProductCategory", "%s, %s", quoted(device).c_str(), pointer(data).c_str()),
                           device, data, &Device::product_category);
}

int32 DAQMX_SIM_CALL DAQmxGetDevSerialNum(const char device[], uInt32 *data) {
    return number_property(enter("DAQmxGetDevSerialNum", "%s, %s", quoted(device).c_str(), pointer(data).c_str()),
                           device, data, &Device::serial_number);
}

int32 DAQMX_SIM_CALL DAQmxGetDevChassisModuleDevNames(const char device[], char data[], uInt32 bufferSize) {
    Gate gate = enter("DAQmxGetDevChassisModuleDevNames", "%s, %s, %u", quoted(device).c_str(), pointer(data).c_str(),
                      bufferSize);
    if (skip(gate, data, bufferSize)) {
        return leave(gate, 0);
    }
    Device *found;
    int32 status = lookup(device, &found);
    // The kind is looked at only after a successful lookup, as found is null otherwise. A module
    // or network device gets an error rather than an empty list.
    if (status == 0 && found->kind != SIM_DEVICE_CHASSIS) {
        status = fail(ERR_NOT_A_CHASSIS, "Property: DAQmx_Dev_Chassis_ModuleDevNames\nDevice: %s", device);
    }
    if (status == 0) {
        status = put_text(module_names(*found), data, bufferSize);
    }
    return leave(gate, status);
}

}  // extern "C"
