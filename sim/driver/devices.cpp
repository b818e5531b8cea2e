// The simulated inventory: the rig's devices, chassis with their modules and
// network devices, their identity properties, network reservations and
// which outputs are looped back to which inputs.
#include <cstring>
#include <string>
#include <vector>

#include "../model/model.h"
#include "../model/physical_channels.h"

namespace sim {
namespace {

std::vector<Device> inventory;
std::vector<Loopback> wiring;  // the rig's loopbacks

Device make_device(const char *name, int32 kind, const char *type, uInt32 product_number, int32 category, uInt32 serial,
                   int32 ai, int32 ao, const char *chassis) {
    Device device;
    device.name = name;
    device.kind = kind;
    device.product_type = type;
    device.product_number = product_number;
    device.product_category = category;
    device.serial_number = serial;
    device.ai_count = ai;
    device.ao_count = ao;
    device.chassis = chassis == nullptr ? "" : chassis;
    return device;
}

std::string module_names(const Device &chassis) {
    if (chassis.raw_modules) {
        return chassis.module_list;
    }
    std::string list;
    for (const Device &device : inventory) {
        if (device.kind == SIM_DEVICE_MODULE && same_name(chassis.name, device.chassis.c_str())) {
            list += (list.empty() ? "" : ", ") + device.name;
        }
    }
    return list;
}

// Finds the device a property query names, or sets the driver's error.
int32 lookup(const char *name, Device **device) {
    *device = find_device(name);
    return *device == nullptr ? unknown_device(name) : 0;
}

// The shape of the numeric property queries.
template <typename Value>
int32 number_property(const char *function, const char *device, Value *data, Value Device::*field) {
    Gate gate = enter(function, "%s, %s", quoted(device).c_str(), pointer(data).c_str());
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Device *found;
    int32 status = lookup(device, &found);
    if (status == 0) {
        *data = found->*field;
    }
    return leave(gate, status);
}

// Finds the network device a reservation call names, or sets the error.
int32 network_device(const char *name, Device **device) {
    int32 status = lookup(name, device);
    if (status == 0 && (*device)->kind != SIM_DEVICE_NETWORK) {
        status = fail(ERR_NOT_NETWORK_DEVICE, "Device Specified: %s", name);
    }
    return status;
}

std::string product_type(const Device &device) { return device.product_type; }

// The shape of the text queries: the name lists and the product type.
int32 list_property(const char *function, const char *device, char *data, uInt32 size,
                    std::string (*list)(const Device &)) {
    Gate gate = enter(function, "%s, %s, %u", quoted(device).c_str(), pointer(data).c_str(), size);
    if (skip(gate, data, size)) {
        return leave(gate, 0);
    }
    Device *found;
    int32 status = lookup(device, &found);
    return leave(gate, status != 0 ? status : put_text(list(*found), data, size));
}

// The range queries: called with no array, the element count they need.
int32 range_property(const char *function, const char *device, float64 *data, uInt32 size, bool output) {
    Gate gate = enter(function, "%s, %s, %u", quoted(device).c_str(), pointer(data).c_str(), size);
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Device *found;
    int32 status = lookup(device, &found);
    if (status != 0) {
        return leave(gate, status);
    }
    std::vector<double> ranges = voltage_ranges(*found, output);
    if (data == nullptr || size == 0) {
        return leave(gate, static_cast<int32>(ranges.size()));
    }
    if (size < ranges.size()) {
        return leave(gate, fail(ERR_BUFFER_TOO_SMALL, "Required Size: %zu\nSize Given: %u", ranges.size(), size));
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        data[i] = ranges[i];
    }
    return leave(gate, 0);
}

// The rate queries; a device without the channels has no such rate.
int32 rate_property(const char *function, const char *device, float64 *data, const char *property, bool output,
                    double (*rate)(const Device &)) {
    Gate gate = enter(function, "%s, %s", quoted(device).c_str(), pointer(data).c_str());
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Device *found;
    int32 status = lookup(device, &found);
    if (status == 0 && (output ? found->ao_count : found->ai_count) == 0) {
        status = fail(ERR_NOT_SUPPORTED, "Property: %s\nDevice: %s", property, device);
    }
    if (status == 0) {
        *data = rate(*found);
    }
    return leave(gate, status);
}

double ai_max_rate(const Device &device) { return device.ai_max_rate; }
double ao_max_rate(const Device &device) { return device.ao_max_rate; }

}  // namespace

namespace {

struct ConfigName {
    int32 value;
    const char *name;
};
const ConfigName CONFIG_NAMES[] = {{val::Diff, "DAQmx_Val_Diff"},
                                   {val::RSE, "DAQmx_Val_RSE"},
                                   {val::NRSE, "DAQmx_Val_NRSE"},
                                   {val::PseudoDiff, "DAQmx_Val_PseudoDiff"}};

}  // namespace

const char *terminal_config_name(int32 config) {
    for (const ConfigName &row : CONFIG_NAMES) {
        if (row.value == config) {
            return row.name;
        }
    }
    return nullptr;
}

int32 check_terminal_config(const Device &device, const std::string &channel, int32 config) {
    static const std::vector<int32> standard = {val::Diff, val::RSE, val::NRSE};
    const std::vector<int32> &taken = device.ai_terminal_configs.empty() ? standard : device.ai_terminal_configs;
    std::string choices;
    for (int32 value : taken) {
        if (value == config) {
            return 0;
        }
        choices += (choices.empty() ? "" : ", ") + std::string(terminal_config_name(value));
    }
    if (config == val::Cfg_Default) {
        return 0;
    }
    const char *name = terminal_config_name(config);
    std::string requested = name != nullptr ? name : std::to_string(config);
    return fail(ERR_VALUE_INVALID,
                "Property: DAQmx_AI_TermCfg\nRequested Value: %s\nYou Can Select: %s\nChannel Name: %s\n"
                "Device: %s",
                requested.c_str(), choices.c_str(), channel.c_str(), device.name.c_str());
}

double multi_channel_rate(const Device &device) {
    return device.ai_multi_rate > 0.0 ? device.ai_multi_rate : device.ai_max_rate;
}

// The slowest clock: the rig's, else the timebase divided by the largest
// 32-bit divisor.
double slowest_rate(const Device &device) {
    return device.min_rate > 0.0 ? device.min_rate : device.timebase / 4294967296.0;
}

std::string chassis_modules(const Device &chassis) { return module_names(chassis); }
std::vector<double> voltage_ranges(const Device &device, bool output) {
    if ((output ? device.ao_count : device.ai_count) == 0) {
        return {};
    }
    const std::vector<double> &listed = output ? device.ao_ranges : device.ai_ranges;
    if (!listed.empty()) {
        return listed;
    }
    double min = output ? device.ao_min_voltage : device.min_voltage;
    double max = output ? device.ao_max_voltage : device.max_voltage;
    static const double INPUT_RANGES[] = {10.0, 5.0, 2.0, 1.0, 0.5, 0.2, 0.1};
    static const double OUTPUT_RANGES[] = {10.0, 5.0};
    std::vector<double> ranges;
    if (device.kind == SIM_DEVICE_MULTIFUNCTION) {
        const double *standard = output ? OUTPUT_RANGES : INPUT_RANGES;
        std::size_t count = output ? sizeof OUTPUT_RANGES / sizeof(double) : sizeof INPUT_RANGES / sizeof(double);
        for (std::size_t i = 0; i < count; ++i) {
            if (-standard[i] >= min && standard[i] <= max) {
                ranges.push_back(-standard[i]);
                ranges.push_back(standard[i]);
            }
        }
    }
    if (ranges.empty()) {
        ranges = {min, max};
    }
    return ranges;
}

void install_rig(const std::vector<Device> &devices, const std::vector<Loopback> &loopbacks) {
    inventory = devices;
    wiring = loopbacks;
}

bool loops_back(const Channel &output, const Channel &input) {
    const Device *from = device_at(output.device);
    const Device *to = device_at(input.device);
    if (from == nullptr || to == nullptr) {
        return false;
    }
    for (const Loopback &loop : wiring) {
        if (loop.output == output.index && loop.input == input.index &&
            same_name(from->name, loop.output_device.c_str()) && same_name(to->name, loop.input_device.c_str())) {
            return true;
        }
    }
    return false;
}

Device *find_device(const char *name) {
    for (Device &device : inventory) {
        if (same_name(device.name, name)) {
            return &device;
        }
    }
    return nullptr;
}

Device *device_at(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= inventory.size()) {
        return nullptr;
    }
    return &inventory[index];
}

int device_index(const Device *device) { return static_cast<int>(device - inventory.data()); }

int32 unknown_device(const char *name) {
    return fail(ERR_DEVICE_INVALID, "Device Specified: %s\nSuggested Device(s): %s", name == nullptr ? "" : name,
                inventory.empty() ? "" : inventory.front().name.c_str());
}

}  // namespace sim

using namespace sim;

extern "C" {

void simctl_inventory_clear(void) {
    ready();
    inventory.clear();
}

void simctl_add_device(const char *name, int32_t kind, const char *product_type, uint32_t product_number,
                       int32_t product_category, uint32_t serial_number, int32_t ai_count, int32_t ao_count,
                       const char *chassis) {
    ready();
    inventory.push_back(make_device(name, kind, product_type == nullptr ? "" : product_type, product_number,
                                    product_category, serial_number, ai_count, ao_count, chassis));
}

void simctl_set_module_list(const char *chassis, const char *raw_list) {
    ready();
    Device *device = find_device(chassis);
    if (device != nullptr) {
        device->raw_modules = true;
        device->module_list = raw_list == nullptr ? "" : raw_list;
    }
}

void simctl_set_reservation(const char *device, int32_t holder) {
    ready();
    Device *found = find_device(device);
    if (found != nullptr && found->kind == SIM_DEVICE_NETWORK) {
        found->reservation = holder;
    }
}

int32_t simctl_get_reservation(const char *device) {
    ready();
    Device *found = find_device(device);
    return found != nullptr && found->kind == SIM_DEVICE_NETWORK ? found->reservation : -1;
}

int32 DAQMX_SIM_CALL DAQmxGetSysDevNames(char data[], uInt32 bufferSize) {
    SIM_ENTER_TEXT(data, bufferSize, "%s, %u", pointer(data).c_str(), bufferSize);
    std::string names;
    for (const Device &device : inventory) {
        names += (names.empty() ? "" : ", ") + device.name;
    }
    return leave(gate, put_text(names, data, bufferSize));
}

int32 DAQMX_SIM_CALL DAQmxReserveNetworkDevice(const char deviceName[], bool32 overrideReservation) {
    SIM_ENTER("%s, %u", quoted(deviceName).c_str(), overrideReservation);
    Device *device;
    int32 status = network_device(deviceName, &device);
    if (status != 0) {
        return leave(gate, status);
    }
    if (device->reservation == SIM_RESERVED_OTHER_HOST && overrideReservation == 0) {
        return leave(gate,
                     fail(ERR_RESERVED_ELSEWHERE, "Device Specified: %s\nReserved By: sim-other-host", deviceName));
    }
    device->reservation = SIM_RESERVED_THIS_HOST;
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxUnreserveNetworkDevice(const char deviceName[]) {
    SIM_ENTER("%s", quoted(deviceName).c_str());
    Device *device;
    int32 status = network_device(deviceName, &device);
    if (status != 0) {
        return leave(gate, status);
    }
    if (device->reservation == SIM_RESERVED_OTHER_HOST) {
        return leave(gate, fail(ERR_NOT_RESERVED, "Device Specified: %s\nReserved By: sim-other-host", deviceName));
    }
    device->reservation = SIM_RESERVED_NONE;
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxGetDevProductNum(const char device[], uInt32 *data) {
    return number_property("DAQmxGetDevProductNum", device, data, &Device::product_number);
}

int32 DAQMX_SIM_CALL DAQmxGetDevProductType(const char device[], char data[], uInt32 bufferSize) {
    return list_property("DAQmxGetDevProductType", device, data, bufferSize, product_type);
}

int32 DAQMX_SIM_CALL DAQmxGetDevProductCategory(const char device[], int32 *data) {
    return number_property("DAQmxGetDevProductCategory", device, data, &Device::product_category);
}

int32 DAQMX_SIM_CALL DAQmxGetDevSerialNum(const char device[], uInt32 *data) {
    return number_property("DAQmxGetDevSerialNum", device, data, &Device::serial_number);
}

int32 DAQMX_SIM_CALL DAQmxGetDevChassisModuleDevNames(const char device[], char data[], uInt32 bufferSize) {
    SIM_ENTER_TEXT(data, bufferSize, "%s, %s, %u", quoted(device).c_str(), pointer(data).c_str(), bufferSize);
    Device *found;
    int32 status = lookup(device, &found);
    if (status == 0 && found->kind != SIM_DEVICE_CHASSIS) {
        status = fail(ERR_NOT_A_CHASSIS, "Property: DAQmx_Dev_Chassis_ModuleDevNames\nDevice: %s", device);
    }
    if (status == 0) {
        status = put_text(module_names(*found), data, bufferSize);
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxResetDevice(const char deviceName[]) {
    SIM_ENTER("%s", quoted(deviceName).c_str());
    Device *found;
    int32 status = lookup(deviceName, &found);
    if (status == 0) {
        // Its tasks are aborted and cleared, which frees what they held and
        // leaves no output driving a line.
        clear_tasks_on(device_index(found));
        forget_levels(device_index(found));
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxSelfTestDevice(const char deviceName[]) {
    SIM_ENTER("%s", quoted(deviceName).c_str());
    Device *found;
    return leave(gate, lookup(deviceName, &found));
}

int32 DAQMX_SIM_CALL DAQmxGetDevAIPhysicalChans(const char device[], char *data, uInt32 bufferSize) {
    return list_property("DAQmxGetDevAIPhysicalChans", device, data, bufferSize, ai_channel_names);
}

int32 DAQMX_SIM_CALL DAQmxGetDevAOPhysicalChans(const char device[], char *data, uInt32 bufferSize) {
    return list_property("DAQmxGetDevAOPhysicalChans", device, data, bufferSize, ao_channel_names);
}

int32 DAQMX_SIM_CALL DAQmxGetDevDILines(const char device[], char *data, uInt32 bufferSize) {
    return list_property("DAQmxGetDevDILines", device, data, bufferSize, line_names);
}

int32 DAQMX_SIM_CALL DAQmxGetDevDOLines(const char device[], char *data, uInt32 bufferSize) {
    return list_property("DAQmxGetDevDOLines", device, data, bufferSize, line_names);
}

int32 DAQMX_SIM_CALL DAQmxGetDevCIPhysicalChans(const char device[], char *data, uInt32 bufferSize) {
    return list_property("DAQmxGetDevCIPhysicalChans", device, data, bufferSize, counter_names);
}

int32 DAQMX_SIM_CALL DAQmxGetDevCOPhysicalChans(const char device[], char *data, uInt32 bufferSize) {
    return list_property("DAQmxGetDevCOPhysicalChans", device, data, bufferSize, counter_names);
}

int32 DAQMX_SIM_CALL DAQmxGetDevAIVoltageRngs(const char device[], float64 *data, uInt32 arraySizeInElements) {
    return range_property("DAQmxGetDevAIVoltageRngs", device, data, arraySizeInElements, false);
}

int32 DAQMX_SIM_CALL DAQmxGetDevAOVoltageRngs(const char device[], float64 *data, uInt32 arraySizeInElements) {
    return range_property("DAQmxGetDevAOVoltageRngs", device, data, arraySizeInElements, true);
}

int32 DAQMX_SIM_CALL DAQmxGetDevAISupportedMeasTypes(const char device[], int32 *data, uInt32 arraySizeInElements) {
    SIM_ENTER("%s, %s, %u", quoted(device).c_str(), pointer(data).c_str(), arraySizeInElements);
    Device *found;
    int32 status = lookup(device, &found);
    if (status == 0 && found->ai_count == 0) {
        status = fail(ERR_NOT_SUPPORTED, "Property: DAQmx_Dev_AI_SupportedMeasTypes\nDevice: %s", device);
    }
    if (status != 0) {
        return leave(gate, status);
    }
    std::vector<int32> types = measurement_types(*found);
    if (data == nullptr || arraySizeInElements == 0) {
        return leave(gate, static_cast<int32>(types.size()));
    }
    if (arraySizeInElements < types.size()) {
        return leave(
            gate, fail(ERR_BUFFER_TOO_SMALL, "Required Size: %zu\nSize Given: %u", types.size(), arraySizeInElements));
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        data[i] = types[i];
    }
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxGetDevAIMaxSingleChanRate(const char device[], float64 *data) {
    return rate_property("DAQmxGetDevAIMaxSingleChanRate", device, data, "DAQmx_Dev_AI_MaxSingleChanRate", false,
                         ai_max_rate);
}

int32 DAQMX_SIM_CALL DAQmxGetDevAIMaxMultiChanRate(const char device[], float64 *data) {
    return rate_property("DAQmxGetDevAIMaxMultiChanRate", device, data, "DAQmx_Dev_AI_MaxMultiChanRate", false,
                         multi_channel_rate);
}

int32 DAQMX_SIM_CALL DAQmxGetDevAIMinRate(const char device[], float64 *data) {
    return rate_property("DAQmxGetDevAIMinRate", device, data, "DAQmx_Dev_AI_MinRate", false, slowest_rate);
}

int32 DAQMX_SIM_CALL DAQmxGetDevAOMaxRate(const char device[], float64 *data) {
    return rate_property("DAQmxGetDevAOMaxRate", device, data, "DAQmx_Dev_AO_MaxRate", true, ao_max_rate);
}

int32 DAQMX_SIM_CALL DAQmxGetDevIsSimulated(const char device[], bool32 *data) {
    SIM_ENTER("%s, %s", quoted(device).c_str(), pointer(data).c_str());
    Device *found;
    int32 status = lookup(device, &found);
    if (status == 0) {
        *data = 1;  // every device of the simulation is
    }
    return leave(gate, status);
}

}  // extern "C"
