// The rig: which devices the simulation has and how they are wired, read
// from a JSON rig file named by QATODAQMX_SIM_RIG, or the built-in rig.
//
//   {
//     "realtime": true,                    real-time pacing, optional (default on)
//     "devices": [
//       {"name": "Dev1", "kind": "multifunction", "product_type": "PCIe-6363",
//        "product_number": "0x7435", "category": 15858, "serial": "0x01A2B3C4",
//        "ai": 8, "ao": 2, "ai_range": [-10, 10], "ao_range": [-10, 10],
//        "max_rate": 1000000, "ports": [8, 8, 8], "counters": 4, "pfi": 16},
//       {"name": "cDAQ1", "kind": "chassis", ..., "modules": [{"name": "cDAQ1Mod1", ...}]},
//       {"name": "Net1", "kind": "network", ...}
//     ],
//     "loopback": [{"output": "Dev1/ao0", "input": "Dev1/ai0"}],
//     "digital_loopback": [{"output": "Dev1/port0/line0:7", "input": "Dev1/port1/line0:7"}],
//     "counter_outputs": [{"counter": "Dev1/ctr1", "terminal": "Dev1/PFI8"}],
//     "signals": [{"terminal": "Dev1/PFI8", "frequency": 1000, "duty_cycle": 0.5}]
//   }
//
// kind is "multifunction" (the default), "chassis" or "network"; a chassis
// lists its modules, which take the same fields but kind. name,
// product_type, product_number, category and serial are required; numbers
// may be written in JSON or as "0x..." texts, a category also by the
// driver's name for it. ai and ao default to 0, the ranges to -10 to 10 V,
// max_rate to 1 MS/s. Optional too: "ports", the line count of each digital
// port ([8, 8, 8]: port0 to port2, lines 0 to 7); "counters" and "pfi",
// counts of counters (ctr0, ...) and PFI terminals; "timebase", in Hz
// (100e6 by default), which every sample clock rate is a whole divisor of;
// "max_multi_rate", a multiplexed device's input rate in all, shared by a
// task's channels on it (none: each channel samples at max_rate);
// "min_rate", the slowest sample clock (timebase / 2^32 by default);
// "ai_terminal_configs", the input terminal configurations its channels
// take, of "differential", "rse", "nrse" and "pseudodifferential" (by
// default the first three);
// "ai_ranges" and "ao_ranges", the ranges the device lists, as
// [[-10, 10], [-5, 5], ...]. Without them a multifunction device lists the
// standard ranges within its channel range (inputs +-10, 5, 2, 1, 0.5, 0.2
// and 0.1 V, outputs +-10 and 5 V), any other device its channel range.
// A loopback wires an output channel to an input channel:
// when an output task follows an input task's sample clock and start
// trigger, the input reads what the output generates; the input and the
// output may be on different devices, as configure_timing names the first
// task's device in the follower's clock ("/Dev1/ai/SampleClock").
//
// A device's "ports" lists the lines of each port, "counters" and "pfi" how
// many counters and PFI terminals it has (all default to none). A digital
// loopback wires output lines to input lines, one to one; a signal is a
// square wave on a line or terminal, its duty cycle 0.5 unless given; a
// counter output joins the counter's pulse train to a terminal, where it
// stands in for the terminal's signal while it runs.
//
// Sensors: a device's "measures" lists what its analog inputs measure
// ("voltage", "current", "thermocouple", "rtd", "strain_gauge", "bridge",
// "accelerometer"; voltage alone without it), its "ai_range" in the first
// one's units; "excitations" the internal excitations it gives, in volts or
// amperes; "current_output": true that its outputs give current. A list
// "sensors": [{"channel": "Mod1/ai0", "value": 80, "amplitude": 0,
// "frequency": 0, "noise": 0}] sets the sensor an input channel reads, each
// number in the channel's units and each optional (model/sensors.cpp).
//
// A rig file holds at most 1 MiB. It is loaded whole or not at all: at its
// first problem the inventory is left empty and every driver call fails with
// an error whose extended text names the file, the place (line and column,
// or the JSON path of the value) and what is wrong.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

using nlohmann::json;

// The most bytes a rig file may hold.
const std::size_t MAX_RIG_FILE_BYTES = std::size_t(1) << 20;

bool file_chosen = false;
std::string chosen_file;

// The first problem met, and where.
struct Problem {
    bool found = false;
    std::string place;
    std::string what;
};

bool problem(Problem *p, const std::string &place, const std::string &what) {
    if (!p->found) {
        p->found = true;
        p->place = place;
        p->what = what;
    }
    return false;
}

bool only_fields(Problem *p, const json &object, const std::string &path, const char *const *allowed) {
    if (!object.is_object()) {
        return problem(p, path.empty() ? "/" : path, "an object {...} is expected here");
    }
    for (auto item = object.begin(); item != object.end(); ++item) {
        bool known = false;
        for (const char *const *field = allowed; *field != nullptr; ++field) {
            known = known || item.key() == *field;
        }
        if (!known) {
            return problem(p, path + "/" + item.key(), "unknown field \"" + item.key() + "\"");
        }
    }
    return true;
}

bool text_field(Problem *p, const json &object, const std::string &path, const char *key, std::string *value) {
    auto item = object.find(key);
    if (item == object.end()) {
        return problem(p, path, std::string("the field \"") + key + "\" is missing");
    }
    if (!item->is_string() || item->get_ref<const std::string &>().empty()) {
        return problem(p, path + "/" + key, "a non-empty text is expected");
    }
    *value = item->get<std::string>();
    return true;
}

// An unsigned integer below limit: a JSON number, or a "0x..." text.
bool unsigned_value(Problem *p, const json &item, const std::string &place, std::uint64_t limit, std::uint64_t *value) {
    if (item.is_number_unsigned() || (item.is_number_integer() && item.get<std::int64_t>() >= 0)) {
        *value = item.get<std::uint64_t>();
    } else if (item.is_string()) {
        const std::string &text = item.get_ref<const std::string &>();
        bool hex = text.size() > 2 && text.size() <= 18 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        std::uint64_t result = 0;
        for (std::size_t i = 2; hex && i < text.size(); ++i) {
            char c = text[i];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            hex = digit >= 0;
            result = result * 16 + static_cast<std::uint64_t>(digit);
        }
        if (!hex) {
            return problem(p, place, "\"" + text + "\" is no number: write a number or a hexadecimal text \"0x...\"");
        }
        *value = result;
    } else {
        return problem(p, place, "a number is expected");
    }
    if (*value >= limit) {
        return problem(p, place, "the number is too large");
    }
    return true;
}

bool count_field(Problem *p, const json &object, const std::string &path, const char *key, int32 *value) {
    auto item = object.find(key);
    if (item == object.end()) {
        *value = 0;
        return true;
    }
    std::uint64_t count = 0;
    if (!unsigned_value(p, *item, path + "/" + key, std::uint64_t(1) << 32, &count)) {
        return false;
    }
    if (count > 4096) {
        return problem(p, path + "/" + key, "at most 4096 channels");
    }
    *value = static_cast<int32>(count);
    return true;
}

// A value [minimum, maximum] in volts, minimum below maximum.
bool range_value(Problem *p, const json &value, const std::string &place, double *min, double *max) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number() ||
        !(value[0].get<double>() < value[1].get<double>())) {
        return problem(p, place, "a range [minimum, maximum] in volts is expected, minimum below maximum");
    }
    *min = value[0].get<double>();
    *max = value[1].get<double>();
    return true;
}

bool range_field(Problem *p, const json &object, const std::string &path, const char *key, double *min, double *max) {
    auto item = object.find(key);
    if (item == object.end()) {
        return true;
    }
    return range_value(p, *item, path + "/" + key, min, max);
}

struct CategoryName {
    const char *name;
    int32 value;
};

const CategoryName CATEGORIES[] = {
    {"MSeriesDAQ", 14643}, {"XSeriesDAQ", 15858}, {"ESeriesDAQ", 14642},        {"SSeriesDAQ", 14644},
    {"USBDAQ", 14646},     {"AOSeries", 14647},   {"CompactDAQChassis", 14658}, {"CSeriesModule", 14659},
    {"NetworkDAQ", 14829}, {"FieldDAQ", 16151},   {"Unknown", 12588},           {nullptr, 0},
};

bool category_field(Problem *p, const json &object, const std::string &path, int32 *value) {
    auto item = object.find("category");
    if (item == object.end()) {
        return problem(p, path, "the field \"category\" is missing");
    }
    if (item->is_string()) {
        for (const CategoryName *entry = CATEGORIES; entry->name != nullptr; ++entry) {
            if (item->get_ref<const std::string &>() == entry->name) {
                *value = entry->value;
                return true;
            }
        }
        if (item->get_ref<const std::string &>().rfind("0x", 0) != 0) {
            std::string accepted;
            for (const CategoryName *entry = CATEGORIES; entry->name != nullptr; ++entry) {
                accepted += (accepted.empty() ? "" : ", ") + std::string(entry->name);
            }
            return problem(
                p, path + "/category",
                "unknown product category \"" + item->get<std::string>() + "\"; give a number or one of " + accepted);
        }
    }
    std::uint64_t number = 0;
    if (!unsigned_value(p, *item, path + "/category", 0x80000000u, &number)) {
        return false;
    }
    *value = static_cast<int32>(number);
    return true;
}

// A list of [minimum, maximum] ranges in volts, kept as flat pairs.
bool ranges_field(Problem *p, const json &object, const std::string &path, const char *key,
                  std::vector<double> *ranges) {
    auto item = object.find(key);
    if (item == object.end()) {
        return true;
    }
    if (!item->is_array() || item->empty()) {
        return problem(p, path + "/" + key, "a list [[minimum, maximum], ...] of ranges in volts is expected");
    }
    for (std::size_t i = 0; i < item->size(); ++i) {
        double min = 0.0;
        double max = 0.0;
        if (!range_value(p, (*item)[i], path + "/" + key + "/" + std::to_string(i), &min, &max)) {
            return false;
        }
        ranges->push_back(min);
        ranges->push_back(max);
    }
    return true;
}

struct MeasurementName {
    const char *name;
    int32 type;
};

// The measurement types a rig file names in "measures".
const MeasurementName MEASUREMENTS[] = {
    {"voltage", val::Voltage},
    {"current", val::Current},
    {"thermocouple", val::Temp_TC},
    {"rtd", val::Temp_RTD},
    {"strain_gauge", val::Strain_Gage},
    {"bridge", val::Bridge},
    {"accelerometer", val::Accelerometer},
    {nullptr, 0},
};

// What a device's analog channels measure, the excitations it gives, and
// whether its outputs give current.
bool sensor_capabilities(Problem *p, const json &entry, const std::string &path, Device *device) {
    auto field = entry.find("measures");
    if (field != entry.end()) {
        std::string accepted;
        for (const MeasurementName *m = MEASUREMENTS; m->name != nullptr; ++m) {
            accepted += (accepted.empty() ? "\"" : ", \"") + std::string(m->name) + "\"";
        }
        if (!field->is_array() || field->empty()) {
            return problem(p, path + "/measures", "a list [...] of measurement types is expected: " + accepted);
        }
        for (std::size_t i = 0; i < field->size(); ++i) {
            const json &item = (*field)[i];
            const MeasurementName *found = nullptr;
            for (const MeasurementName *m = MEASUREMENTS; item.is_string() && m->name != nullptr; ++m) {
                found = item.get_ref<const std::string &>() == m->name ? m : found;
            }
            if (found == nullptr) {
                return problem(p, path + "/measures/" + std::to_string(i),
                               "an unknown measurement type; give one of " + accepted);
            }
            device->measures.push_back(found->type);
        }
    }
    field = entry.find("excitations");
    if (field != entry.end()) {
        if (!field->is_array()) {
            return problem(p, path + "/excitations", "a list [...] of excitations in volts or amperes is expected");
        }
        for (std::size_t i = 0; i < field->size(); ++i) {
            if (!(*field)[i].is_number() || !((*field)[i].get<double>() > 0.0)) {
                return problem(p, path + "/excitations/" + std::to_string(i), "an excitation above 0 is expected");
            }
            device->excitations.push_back((*field)[i].get<double>());
        }
    }
    field = entry.find("current_output");
    if (field != entry.end()) {
        if (!field->is_boolean()) {
            return problem(p, path + "/current_output", "true or false is expected");
        }
        device->current_output = field->get<bool>();
    }
    return true;
}

// What a device has beyond its analog channels: digital ports, counters,
// PFI terminals, its timebase and the ranges it lists.
bool capabilities(Problem *p, const json &entry, const std::string &path, Device *device) {
    auto field = entry.find("ports");
    if (field != entry.end()) {
        if (!field->is_array() || field->size() > 16) {
            return problem(p, path + "/ports", "a list [...] of at most 16 ports' line counts is expected");
        }
        for (std::size_t i = 0; i < field->size(); ++i) {
            std::uint64_t lines = 0;
            std::string place = path + "/ports/" + std::to_string(i);
            if (!unsigned_value(p, (*field)[i], place, 33, &lines)) {
                return false;
            }
            device->port_lines.push_back(static_cast<int>(lines));
        }
    }
    if (!count_field(p, entry, path, "counters", &device->counter_count) ||
        !count_field(p, entry, path, "pfi", &device->pfi_count) ||
        !ranges_field(p, entry, path, "ai_ranges", &device->ai_ranges) ||
        !ranges_field(p, entry, path, "ao_ranges", &device->ao_ranges)) {
        return false;
    }
    if (!sensor_capabilities(p, entry, path, device)) {
        return false;
    }
    field = entry.find("timebase");
    if (field != entry.end()) {
        if (!field->is_number() || !(field->get<double>() > 0.0)) {
            return problem(p, path + "/timebase", "a timebase above 0, in hertz, is expected");
        }
        device->timebase = field->get<double>();
    }
    field = entry.find("ai_terminal_configs");
    const json *configs = field == entry.end() ? nullptr : &*field;
    if (configs != nullptr && (!configs->is_array() || configs->empty())) {
        return problem(p, path + "/ai_terminal_configs", "a list [...] of terminal configurations is expected");
    }
    static const char *const config_names[] = {"differential", "rse", "nrse", "pseudodifferential"};
    static const int32 config_values[] = {val::Diff, val::RSE, val::NRSE, val::PseudoDiff};
    for (std::size_t i = 0; configs != nullptr && i < configs->size(); ++i) {
        const json &name = (*configs)[i];
        int found = -1;
        for (int k = 0; k < 4 && name.is_string(); ++k) {
            found = name.get<std::string>() == config_names[k] ? k : found;
        }
        if (found < 0) {
            return problem(p, path + "/ai_terminal_configs/" + std::to_string(i),
                           "\"differential\", \"rse\", \"nrse\" or \"pseudodifferential\" is expected");
        }
        device->ai_terminal_configs.push_back(config_values[found]);
    }
    static const char *const rates[] = {"max_multi_rate", "min_rate"};
    double *limits[] = {&device->ai_multi_rate, &device->min_rate};
    for (int i = 0; i < 2; ++i) {
        field = entry.find(rates[i]);
        if (field != entry.end()) {
            if (!field->is_number() || !(field->get<double>() > 0.0)) {
                return problem(p, path + "/" + rates[i], "a rate above 0, in samples per second, is expected");
            }
            *limits[i] = field->get<double>();
        }
    }
    if (device->min_rate > device->ai_max_rate) {
        return problem(p, path + "/min_rate", "a rate no higher than max_rate is expected");
    }
    return true;
}

bool parse_device(Problem *p, const json &entry, const std::string &path, const std::string &chassis,
                  std::vector<Device> *devices) {
    static const char *const device_fields[] = {"name",
                                                "kind",
                                                "product_type",
                                                "product_number",
                                                "category",
                                                "serial",
                                                "ai",
                                                "ao",
                                                "ai_range",
                                                "ao_range",
                                                "max_rate",
                                                "modules",
                                                "ports",
                                                "counters",
                                                "pfi",
                                                "timebase",
                                                "ai_ranges",
                                                "ao_ranges",
                                                "max_multi_rate",
                                                "min_rate",
                                                "ai_terminal_configs",
                                                "measures",
                                                "excitations",
                                                "current_output",
                                                nullptr};
    static const char *const module_fields[] = {"name",
                                                "product_type",
                                                "product_number",
                                                "category",
                                                "serial",
                                                "ai",
                                                "ao",
                                                "ai_range",
                                                "ao_range",
                                                "max_rate",
                                                "ports",
                                                "counters",
                                                "pfi",
                                                "timebase",
                                                "ai_ranges",
                                                "ao_ranges",
                                                "max_multi_rate",
                                                "min_rate",
                                                "ai_terminal_configs",
                                                "measures",
                                                "excitations",
                                                "current_output",
                                                nullptr};
    if (!only_fields(p, entry, path, chassis.empty() ? device_fields : module_fields)) {
        return false;
    }
    Device device;
    device.kind = chassis.empty() ? SIM_DEVICE_MULTIFUNCTION : SIM_DEVICE_MODULE;
    device.chassis = chassis;
    std::uint64_t number = 0;
    if (!text_field(p, entry, path, "name", &device.name)) {
        return false;
    }
    if (device.name.find_first_of(",/ ") != std::string::npos) {
        return problem(p, path + "/name", "a device name holds no comma, slash or blank");
    }
    for (const Device &other : *devices) {
        if (same_name(other.name, device.name.c_str())) {
            return problem(p, path + "/name", "the name \"" + device.name + "\" is given twice");
        }
    }
    auto kind = entry.find("kind");
    if (kind != entry.end()) {
        std::string word = kind->is_string() ? kind->get<std::string>() : "";
        if (word == "multifunction" || word == "chassis" || word == "network") {
            device.kind = word == "chassis"   ? SIM_DEVICE_CHASSIS
                          : word == "network" ? SIM_DEVICE_NETWORK
                                              : SIM_DEVICE_MULTIFUNCTION;
        } else {
            return problem(p, path + "/kind", "the kind is \"multifunction\", \"chassis\" or \"network\"");
        }
    }
    if (!text_field(p, entry, path, "product_type", &device.product_type)) {
        return false;
    }
    auto field = entry.find("product_number");
    if (field == entry.end()) {
        return problem(p, path, "the field \"product_number\" is missing");
    }
    if (!unsigned_value(p, *field, path + "/product_number", std::uint64_t(1) << 32, &number)) {
        return false;
    }
    device.product_number = static_cast<uInt32>(number);
    if (!category_field(p, entry, path, &device.product_category)) {
        return false;
    }
    field = entry.find("serial");
    if (field == entry.end()) {
        return problem(p, path, "the field \"serial\" is missing");
    }
    if (!unsigned_value(p, *field, path + "/serial", std::uint64_t(1) << 32, &number)) {
        return false;
    }
    device.serial_number = static_cast<uInt32>(number);
    if (!count_field(p, entry, path, "ai", &device.ai_count) || !count_field(p, entry, path, "ao", &device.ao_count) ||
        !range_field(p, entry, path, "ai_range", &device.min_voltage, &device.max_voltage) ||
        !range_field(p, entry, path, "ao_range", &device.ao_min_voltage, &device.ao_max_voltage)) {
        return false;
    }
    field = entry.find("max_rate");
    if (field != entry.end()) {
        if (!field->is_number() || !(field->get<double>() > 0.0)) {
            return problem(p, path + "/max_rate", "a rate above 0, in samples per second, is expected");
        }
        device.ai_max_rate = field->get<double>();
        device.ao_max_rate = device.ai_max_rate;
    }
    if (!capabilities(p, entry, path, &device)) {
        return false;
    }
    field = entry.find("modules");
    if (field != entry.end() && device.kind != SIM_DEVICE_CHASSIS) {
        return problem(p, path + "/modules", "only a chassis holds modules");
    }
    devices->push_back(device);
    if (field == entry.end()) {
        return true;
    }
    if (!field->is_array()) {
        return problem(p, path + "/modules", "a list [...] of modules is expected");
    }
    for (std::size_t i = 0; i < field->size(); ++i) {
        if (!parse_device(p, (*field)[i], path + "/modules/" + std::to_string(i), device.name, devices)) {
            return false;
        }
    }
    return true;
}

// DEVICE/aoN or DEVICE/aiN of a device of the rig.
bool loop_channel(Problem *p, const json &loop, const std::string &path, const char *key,
                  const std::vector<Device> &devices, std::string *device, int *index) {
    std::string text;
    if (!text_field(p, loop, path, key, &text)) {
        return false;
    }
    bool output = std::strcmp(key, "output") == 0;
    std::string place = path + "/" + key;
    std::size_t slash = text.find('/');
    const Device *found = nullptr;
    for (const Device &candidate : devices) {
        if (slash != std::string::npos && same_name(candidate.name, text.substr(0, slash).c_str())) {
            found = &candidate;
        }
    }
    if (found == nullptr) {
        return problem(p, place, "\"" + text + "\" names no device of the rig");
    }
    std::string channel = text.substr(slash + 1);
    const char *prefix = output ? "ao" : "ai";
    int available = output ? found->ao_count : found->ai_count;
    bool digits = channel.size() > 2 && channel.size() <= 6 && channel.compare(0, 2, prefix) == 0;
    int number = 0;
    for (std::size_t i = 2; digits && i < channel.size(); ++i) {
        digits = channel[i] >= '0' && channel[i] <= '9';
        number = number * 10 + (channel[i] - '0');
    }
    if (!digits || number >= available) {
        return problem(p, place,
                       "\"" + text + "\" is no analog " + (output ? "output" : "input") + " channel of " + found->name);
    }
    *device = found->name;
    *index = number;
    return true;
}

// DEVICE/portN/lineA:B as its lines from A to B; any other name as itself.
std::vector<std::string> expand_lines(const std::string &text) {
    std::size_t colon = text.rfind(':');
    std::size_t line = text.rfind("line");
    std::vector<std::string> lines;
    if (colon == std::string::npos || line == std::string::npos || colon < line) {
        lines.push_back(text);
        return lines;
    }
    std::string head = text.substr(0, line + 4);
    int first = std::atoi(text.substr(line + 4, colon - line - 4).c_str());
    int last = std::atoi(text.substr(colon + 1).c_str());
    for (int k = first;; k += first <= last ? 1 : -1) {
        lines.push_back(head + std::to_string(k));
        if (k == last || lines.size() > 64) {
            break;
        }
    }
    return lines;
}

// An optional list of the rig: list is left null when the field is left
// out; false with the problem when the field is there but is no list.
bool optional_list(Problem *p, const json &rig, const char *name, const char *what, const json **list) {
    *list = nullptr;
    auto field = rig.find(name);
    if (field == rig.end()) {
        return true;
    }
    if (!field->is_array()) {
        return problem(p, std::string("/") + name, std::string("a list [...] of ") + what + " is expected");
    }
    *list = &*field;
    return true;
}

// The digital wiring: loopbacks of lines, signals, and counter outputs.
bool parse_digital(Problem *p, const json &rig, DigitalWiring *wiring) {
    static const char *const loop_fields[] = {"output", "input", nullptr};
    static const char *const signal_fields[] = {"terminal", "frequency", "duty_cycle", nullptr};
    static const char *const join_fields[] = {"counter", "terminal", nullptr};
    const json *list = nullptr;
    if (!optional_list(p, rig, "digital_loopback", "loopbacks of lines", &list)) {
        return false;
    }
    for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
        std::string path = "/digital_loopback/" + std::to_string(i);
        std::string output;
        std::string input;
        if (!only_fields(p, (*list)[i], path, loop_fields) || !text_field(p, (*list)[i], path, "output", &output) ||
            !text_field(p, (*list)[i], path, "input", &input)) {
            return false;
        }
        std::vector<std::string> outputs = expand_lines(output);
        std::vector<std::string> inputs = expand_lines(input);
        if (outputs.size() != inputs.size()) {
            return problem(p, path, "the output and the input name as many lines");
        }
        for (std::size_t k = 0; k < outputs.size(); ++k) {
            wiring->loops.push_back({outputs[k], inputs[k]});
        }
    }
    if (!optional_list(p, rig, "signals", "signals", &list)) {
        return false;
    }
    for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
        std::string path = "/signals/" + std::to_string(i);
        Signal signal;
        const json &entry = (*list)[i];
        if (!only_fields(p, entry, path, signal_fields) || !text_field(p, entry, path, "terminal", &signal.terminal)) {
            return false;
        }
        auto frequency = entry.find("frequency");
        if (frequency == entry.end() || !frequency->is_number() || !(frequency->get<double>() > 0.0)) {
            return problem(p, path + "/frequency", "a frequency above 0, in Hz, is expected");
        }
        signal.frequency = frequency->get<double>();
        auto duty = entry.find("duty_cycle");
        if (duty != entry.end()) {
            if (!duty->is_number() || !(duty->get<double>() > 0.0 && duty->get<double>() < 1.0)) {
                return problem(p, path + "/duty_cycle", "a duty cycle between 0 and 1 is expected");
            }
            signal.duty_cycle = duty->get<double>();
        }
        wiring->signals.push_back(signal);
    }
    if (!optional_list(p, rig, "counter_outputs", "counter outputs", &list)) {
        return false;
    }
    for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
        std::string path = "/counter_outputs/" + std::to_string(i);
        CounterJoin join;
        if (!only_fields(p, (*list)[i], path, join_fields) ||
            !text_field(p, (*list)[i], path, "counter", &join.counter) ||
            !text_field(p, (*list)[i], path, "terminal", &join.terminal)) {
            return false;
        }
        wiring->joins.push_back(join);
    }
    return true;
}

// The sensors wired to input channels: each field but the channel is
// optional, a number in the channel's units.
bool parse_sensors(Problem *p, const json &rig, std::vector<Device> *devices) {
    static const char *const sensor_fields[] = {"channel", "value", "amplitude", "frequency", "noise", nullptr};
    const json *list = nullptr;
    if (!optional_list(p, rig, "sensors", "sensors", &list)) {
        return false;
    }
    for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
        std::string path = "/sensors/" + std::to_string(i);
        const json &entry = (*list)[i];
        std::string device_name;
        int input = 0;
        if (!only_fields(p, entry, path, sensor_fields) ||
            !loop_channel(p, entry, path, "channel", *devices, &device_name, &input)) {
            return false;
        }
        SensorSetting setting;
        double *values[] = {&setting.value, &setting.amplitude, &setting.frequency, &setting.noise};
        for (int k = 0; k < 4; ++k) {
            auto field = entry.find(sensor_fields[k + 1]);
            if (field == entry.end()) {
                continue;
            }
            if (!field->is_number()) {
                return problem(p, path + "/" + sensor_fields[k + 1], "a number in the channel's units is expected");
            }
            *values[k] = field->get<double>();
        }
        for (Device &device : *devices) {
            if (same_name(device.name, device_name.c_str())) {
                device.sensors.resize(static_cast<std::size_t>(device.ai_count));
                device.sensors[static_cast<std::size_t>(input)] = setting;
            }
        }
    }
    return true;
}

bool parse_rig(Problem *p, const json &rig, std::vector<Device> *devices, std::vector<Loopback> *loops, bool *pacing,
               DigitalWiring *wiring) {
    static const char *const rig_fields[] = {"realtime",        "devices", "loopback", "digital_loopback",
                                             "counter_outputs", "signals", "sensors",  nullptr};
    static const char *const loop_fields[] = {"output", "input", nullptr};
    if (!only_fields(p, rig, "", rig_fields)) {
        return false;
    }
    auto field = rig.find("realtime");
    if (field != rig.end()) {
        if (!field->is_boolean()) {
            return problem(p, "/realtime", "true or false is expected");
        }
        *pacing = field->get<bool>();
    }
    field = rig.find("devices");
    if (field == rig.end() || !field->is_array()) {
        return problem(p, field == rig.end() ? "/" : "/devices", "a list \"devices\": [...] is expected");
    }
    for (std::size_t i = 0; i < field->size(); ++i) {
        if (!parse_device(p, (*field)[i], "/devices/" + std::to_string(i), "", devices)) {
            return false;
        }
    }
    if (!parse_digital(p, rig, wiring)) {
        return false;
    }
    const json *list = nullptr;
    if (!optional_list(p, rig, "loopback", "loopbacks", &list)) {
        return false;
    }
    for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
        std::string path = "/loopback/" + std::to_string(i);
        Loopback loop;
        if (!only_fields(p, (*list)[i], path, loop_fields) ||
            !loop_channel(p, (*list)[i], path, "output", *devices, &loop.output_device, &loop.output) ||
            !loop_channel(p, (*list)[i], path, "input", *devices, &loop.input_device, &loop.input)) {
            return false;
        }
        loops->push_back(loop);
    }
    return parse_sensors(p, rig, devices);
}

// The line and column of a byte of a text, both from 1.
std::string line_and_column(const std::string &text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// What a JSON syntax error says, without the library's prefix and place.
std::string syntax_problem(const char *what) {
    std::string text = what;
    std::size_t column = text.find("column ");
    std::size_t colon = column == std::string::npos ? std::string::npos : text.find(": ", column);
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

int32 rig_failed(const std::string &file, const Problem &problem_met) {
    std::string text = std::string(status_text(ERR_RIG_INVALID)) + "\nRig File: " + file +
                       "\nPlace: " + problem_met.place + "\nProblem: " + problem_met.what +
                       "\nStatus Code: " + std::to_string(ERR_RIG_INVALID);
    install_rig({}, {});
    set_rig_error(ERR_RIG_INVALID, text);
    return ERR_RIG_INVALID;
}

}  // namespace

void use_rig_file(const char *path) {
    file_chosen = path != nullptr && path[0] != '\0';
    chosen_file = file_chosen ? path : "";
}

int32 load_rig() {
    const char *named = std::getenv("QATODAQMX_SIM_RIG");
    std::string file = file_chosen ? chosen_file : named != nullptr ? named : "";
    std::string text;
    Problem met;
    if (file.empty()) {
        text = BUILTIN_RIG;
        file = "(built-in rig)";
    } else {
        std::ifstream in(file, std::ios::binary);
        // Read no more than one byte past the largest rig file: a file
        // named by mistake (a log, a device) is refused, not read whole.
        char chunk[65536];
        while (in && text.size() <= MAX_RIG_FILE_BYTES) {
            in.read(chunk, sizeof chunk);
            text.append(chunk, static_cast<std::size_t>(in.gcount()));
        }
        if (text.size() > MAX_RIG_FILE_BYTES) {
            problem(&met, "the file", "the file is larger than 1 MiB, the most a rig file may hold");
            return rig_failed(file, met);
        }
        if (!in && !in.eof()) {
            problem(&met, "the file", "the file cannot be read");
            return rig_failed(file, met);
        }
    }
    std::vector<Device> devices;
    std::vector<Loopback> loops;
    bool pacing = true;  // paced, as hardware is, unless the rig or the environment says otherwise
    DigitalWiring wiring;
    try {
        json rig = json::parse(text);
        parse_rig(&met, rig, &devices, &loops, &pacing, &wiring);
    } catch (const json::parse_error &error) {
        problem(&met, line_and_column(text, error.byte > 0 ? error.byte - 1 : 0), syntax_problem(error.what()));
    } catch (const std::exception &error) {
        problem(&met, "the file", error.what());
    }
    if (met.found) {
        return rig_failed(file, met);
    }
    install_rig(devices, loops);
    std::string wrong;
    if (install_digital(wiring, &wrong) != 0) {
        problem(&met, "the digital wiring", wrong);
        return rig_failed(file, met);
    }
    set_rig_error(0, "");
    // The environment's switch wins over the rig file's.
    const char *switched = std::getenv("QATODAQMX_SIM_REALTIME");
    if (switched != nullptr && (std::strcmp(switched, "1") == 0 || std::strcmp(switched, "0") == 0)) {
        pacing = switched[0] == '1';
    }
    set_realtime(pacing);
    return 0;
}

}  // namespace sim

using namespace sim;

extern "C" {

int32_t simctl_use_rig(const char *path) {
    ready();
    use_rig_file(path);
    return reset_all();
}

const char *simctl_builtin_rig(void) { return BUILTIN_RIG; }

}  // extern "C"
