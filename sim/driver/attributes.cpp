// The driver's generic attribute functions, through which clients such as
// the vendor's Python package read and set properties in place of the named
// getters and setters: one table of attributes, its rows a file per scope
// in attributes/ (system, device, task, channel, timing, trigger, read,
// write, buffer), each row answered from the state the named functions and
// the transfers use. An attribute without a row, or one that does not apply
// to its device or task, gets the driver's "attribute not supported" error,
// never a made-up value. To serve another attribute, add its row to its
// scope's file.
#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../model/model.h"
#include "attributes/attribute_table.h"

namespace sim {
namespace attr {
namespace {

// The rows of each scope, a file each in attributes/.
ScopeRows rows_of(Scope scope) {
    switch (scope) {
        case Scope::System:
            return system_rows();
        case Scope::Device:
            return device_rows();
        case Scope::Task:
            return task_rows();
        case Scope::Channel:
            return channel_rows();
        case Scope::Timing:
            return timing_rows();
        case Scope::Trigger:
            return trigger_rows();
        case Scope::Read:
            return read_rows();
        case Scope::Write:
            return write_rows();
        case Scope::Buffer:
            return buffer_rows();
    }
    return {nullptr, nullptr};
}

const Attribute *find_attribute(Scope scope, int32 number) {
    ScopeRows rows = rows_of(scope);
    for (const Attribute *attribute = rows.first; attribute != rows.last; ++attribute) {
        if (attribute->scope == scope && attribute->number == number) {
            return attribute;
        }
    }
    return nullptr;
}

int32 unknown_attribute(int32 number) {
    return fail(ERR_NOT_SUPPORTED, "Property: 0x%04X\nThe property is not simulated.", static_cast<unsigned>(number));
}

std::string hex(int32 number) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(number));
    return text;
}

// Stores a value where the caller's pointer says, as the attribute's type.
int32 store(const Attribute &attribute, const Value &value, void *out, uInt32 size) {
    if (attribute.type == Type::Text) {
        return put_text(value.text, static_cast<char *>(out), size);
    }
    if (attribute.type == Type::Int32Array) {
        if (out == nullptr || size == 0) {
            return static_cast<int32>(value.reals.size());
        }
        if (size < value.reals.size()) {
            return fail(ERR_BUFFER_TOO_SMALL, "Property: %s\nRequired Size: %zu\nSize Given: %u", attribute.name,
                        value.reals.size(), size);
        }
        for (std::size_t i = 0; i < value.reals.size(); ++i) {
            static_cast<int32 *>(out)[i] = static_cast<int32>(value.reals[i]);
        }
        return 0;
    }
    if (attribute.type == Type::Float64Array) {
        // Called with no array, the element count it needs, as the driver's
        // array getters answer.
        if (out == nullptr || size == 0) {
            return static_cast<int32>(value.reals.size());
        }
        if (size < value.reals.size()) {
            return fail(ERR_BUFFER_TOO_SMALL, "Property: %s\nRequired Size: %zu\nSize Given: %u", attribute.name,
                        value.reals.size(), size);
        }
        std::copy(value.reals.begin(), value.reals.end(), static_cast<float64 *>(out));
        return 0;
    }
    if (out == nullptr) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nValue address is NULL.", attribute.name);
    }
    switch (attribute.type) {
        case Type::Int32:
            *static_cast<int32 *>(out) = static_cast<int32>(value.whole);
            break;
        case Type::UInt32:
        case Type::Bool32:
            *static_cast<uInt32 *>(out) = static_cast<uInt32>(value.whole);
            break;
        case Type::UInt64:
            *static_cast<uInt64 *>(out) = static_cast<uInt64>(value.whole);
            break;
        case Type::Float64:
            *static_cast<float64 *>(out) = value.real;
            break;
        case Type::Text:
        case Type::Float64Array:
        case Type::Int32Array:
            break;
    }
    return 0;
}

std::string trimmed(const std::string &text) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The names one entry of a channel list stands for: NAMEa:b for NAMEa to
// NAMEb, such as Dev1/port0/line0:7 or Dev1/ctr0:1, else the entry itself.
std::vector<std::string> expanded(const std::string &entry) {
    std::size_t colon = entry.rfind(':');
    std::size_t digits = colon;
    while (digits != std::string::npos && digits > 0 && std::isdigit(static_cast<unsigned char>(entry[digits - 1]))) {
        --digits;
    }
    std::string last = colon == std::string::npos ? "" : entry.substr(colon + 1);
    bool range = colon != std::string::npos && digits < colon && !last.empty() && last.size() < 6 &&
                 last.find_first_not_of("0123456789") == std::string::npos && colon - digits < 6;
    if (!range) {
        return {entry};
    }
    int from = std::stoi(entry.substr(digits, colon - digits));
    int to = std::stoi(last);
    std::vector<std::string> names;
    for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1) {
        names.push_back(entry.substr(0, digits) + std::to_string(k));
    }
    return names;
}

// The channels of the task a channel attribute names, lines and counters as
// well as analog channels: each by its name. Anything else is looked up as
// the property calls look channels up, with their error.
}  // namespace

int32 attribute_channels(Task &task, const char *names, std::vector<Channel *> *found) {
    std::string text = names == nullptr ? "" : names;
    std::size_t start = 0;
    while (!text.empty()) {
        std::size_t comma = text.find(',', start);
        std::string entry = trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // A channel named by the entry itself (a port channel of some of its
        // lines, Dev1/port0/line0:3), else each name the entry stands for.
        std::vector<std::string> each = {entry};
        bool whole_entry = false;
        for (const Channel &channel : task.channels) {
            whole_entry = whole_entry || same_name(channel.name, entry.c_str());
        }
        if (!whole_entry) {
            each = expanded(entry);
        }
        for (const std::string &name : each) {
            Channel *match = nullptr;
            for (Channel &channel : task.channels) {
                if (same_name(channel.name, name.c_str())) {
                    match = &channel;
                }
            }
            if (match == nullptr) {
                found->clear();
                return named_channels(task, names, found);
            }
            found->push_back(match);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return text.empty() ? named_channels(task, names, found) : 0;
}

namespace {

// A channel attribute's value: the channels named must agree on it.
int32 channel_value(const Attribute &attribute, Subject subject, const char *names, Value *value) {
    std::vector<Channel *> found;
    int32 status = attribute_channels(*subject.task, names, &found);
    if (status == 0 && found.empty()) {
        status = fail(ERR_NO_CHANNELS, "Task Name: %s", subject.task->name.c_str());
    }
    for (std::size_t i = 0; status == 0 && i < found.size(); ++i) {
        subject.channel = found[i];
        Value each;
        status = attribute.get(subject, &each);
        if (status == 0 && i > 0 &&
            (each.whole != value->whole || each.real != value->real || each.text != value->text)) {
            status =
                fail(ERR_VALUE_INVALID, "Property: %s\nThe channels named hold different values.\nChannel Names: %s",
                     attribute.name, names == nullptr ? "" : names);
        }
        if (status == 0 && i == 0) {
            *value = each;
        }
    }
    return status;
}

// The shape of every generic getter once its call is logged: find the
// attribute and the subject, get the value, store it.
int32 get_attribute(const Gate &gate, const Attribute *attribute, int32 number, Scope scope, const char *device,
                    TaskHandle handle, const char *channels, void *out, uInt32 size) {
    bool text = attribute != nullptr && attribute->type == Type::Text;
    if (skip(gate, text ? static_cast<char *>(out) : nullptr, text ? size : 0)) {
        return leave(gate, 0);
    }
    Subject subject;
    int32 status = 0;
    if (scope == Scope::Device) {
        subject.device_name = device;
        subject.device = find_device(device);
        if (subject.device == nullptr) {
            status = unknown_device(device);
        }
    } else if (scope != Scope::System) {
        subject.task = find_task(handle, &subject.id);
        if (subject.task == nullptr) {
            status = invalid_task(handle);
        }
    }
    if (status == 0 && attribute == nullptr) {
        status = unknown_attribute(number);
    }
    Value value;
    if (status == 0) {
        status = scope == Scope::Channel ? channel_value(*attribute, subject, channels, &value)
                                         : attribute->get(subject, &value);
    }
    if (status == 0) {
        status = store(*attribute, value, out, size);
    }
    return leave(gate, status);
}

// The size argument that follows the value of a text attribute's getter.
#define SIZE_ARGUMENT(attribute, last, size)                      \
    do {                                                          \
        if ((attribute) != nullptr && sized((attribute)->type)) { \
            va_list rest;                                         \
            va_start(rest, last);                                 \
            size = va_arg(rest, uInt32);                          \
            va_end(rest);                                         \
        }                                                         \
    } while (0)

std::string size_text(const Attribute *attribute, uInt32 size) {
    return attribute != nullptr && sized(attribute->type) ? ", " + std::to_string(size) : "";
}

// The generic getters of a task's attributes, one per scope.
int32 task_getter(const char *function, Scope scope, TaskHandle handle, int32 number, void *value, uInt32 size,
                  const Attribute *attribute) {
    Gate gate = enter(function, "%s, %s, %s%s", pointer(handle).c_str(), hex(number).c_str(), pointer(value).c_str(),
                      size_text(attribute, size).c_str());
    return get_attribute(gate, attribute, number, scope, nullptr, handle, nullptr, value, size);
}

// A setter's value, from the variadic part as the type of an attribute
// that can be set (nothing is read for any other); the value as logged.
std::string take_value(const Attribute *attribute, va_list rest, Value *value) {
    if (attribute == nullptr || attribute->set == nullptr) {
        return "?";
    }
    char text[32];
    switch (attribute->type) {
        case Type::Int32:
            value->whole = va_arg(rest, int32);
            return std::to_string(value->whole);
        case Type::UInt32:
        case Type::Bool32:
            value->whole = va_arg(rest, uInt32);
            return std::to_string(value->whole);
        case Type::UInt64:
            value->whole = static_cast<std::int64_t>(va_arg(rest, uInt64));
            return std::to_string(value->whole);
        case Type::Float64:
            value->real = va_arg(rest, float64);
            std::snprintf(text, sizeof text, "%.17g", value->real);
            return text;
        case Type::Text: {
            const char *given = va_arg(rest, const char *);
            value->text = given == nullptr ? "" : given;
            return quoted(given);
        }
        case Type::Float64Array:
        case Type::Int32Array:
            break;
    }
    return "?";
}

// The shape of every generic setter once its call is logged.
int32 set_attribute(const Gate &gate, const Attribute *attribute, int32 number, TaskHandle handle, const char *channels,
                    const Value &value) {
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Subject subject;
    subject.handle = handle;
    subject.channels = channels;
    subject.task = find_task(handle, &subject.id);
    if (subject.task == nullptr) {
        return leave(gate, invalid_task(handle));
    }
    if (attribute == nullptr) {
        return leave(gate, unknown_attribute(number));
    }
    if (attribute->set == nullptr) {
        return leave(gate, not_applicable(attribute->name, "The property is read-only."));
    }
    return leave(gate, attribute->set(subject, value));
}

}  // namespace
}  // namespace attr

int32 channels_to_read(Task &task, std::vector<Channel *> *found) {
    if (task.read_channels.empty()) {
        *found = attr::every_channel(task);
        return 0;
    }
    return named_channels(task, task.read_channels.c_str(), found);
}

}  // namespace sim

using namespace sim;
using namespace sim::attr;

// Each generic getter logs its arguments as the named getters do, the
// attribute in hexadecimal, and a text attribute's buffer size after the
// value.
#define TASK_GETTER(function, scope)                                                     \
    int32 function(TaskHandle taskHandle, int32 attribute, void *value, ...) {           \
        const Attribute *found = find_attribute(scope, attribute);                       \
        uInt32 size = 0;                                                                 \
        SIZE_ARGUMENT(found, value, size);                                               \
        return task_getter(#function, scope, taskHandle, attribute, value, size, found); \
    }

extern "C" {

int32 DAQmxGetSystemInfoAttribute(int32 attribute, void *value, ...) {
    const Attribute *found = find_attribute(Scope::System, attribute);
    uInt32 size = 0;
    SIZE_ARGUMENT(found, value, size);
    Gate gate =
        enter(__func__, "%s, %s%s", hex(attribute).c_str(), pointer(value).c_str(), size_text(found, size).c_str());
    return get_attribute(gate, found, attribute, Scope::System, nullptr, nullptr, nullptr, value, size);
}

int32 DAQmxGetDeviceAttribute(const char deviceName[], int32 attribute, void *value, ...) {
    const Attribute *found = find_attribute(Scope::Device, attribute);
    uInt32 size = 0;
    SIZE_ARGUMENT(found, value, size);
    Gate gate = enter(__func__, "%s, %s, %s%s", quoted(deviceName).c_str(), hex(attribute).c_str(),
                      pointer(value).c_str(), size_text(found, size).c_str());
    return get_attribute(gate, found, attribute, Scope::Device, deviceName, nullptr, nullptr, value, size);
}

int32 DAQmxGetChanAttribute(TaskHandle taskHandle, const char channel[], int32 attribute, void *value, ...) {
    const Attribute *found = find_attribute(Scope::Channel, attribute);
    uInt32 size = 0;
    SIZE_ARGUMENT(found, value, size);
    Gate gate = enter(__func__, "%s, %s, %s, %s%s", pointer(taskHandle).c_str(), quoted(channel).c_str(),
                      hex(attribute).c_str(), pointer(value).c_str(), size_text(found, size).c_str());
    return get_attribute(gate, found, attribute, Scope::Channel, nullptr, taskHandle, channel, value, size);
}

// The named getters of a task's timing and read position: the generic
// getter's work, logged as the named getters are.
static int32 named_task_getter(const char *function, Scope scope, int32 number, TaskHandle handle, void *data) {
    Gate gate = enter(function, "%s, %s", pointer(handle).c_str(), pointer(data).c_str());
    return get_attribute(gate, find_attribute(scope, number), number, scope, nullptr, handle, nullptr, data, 0);
}

int32 DAQMX_SIM_CALL DAQmxGetSampTimingType(TaskHandle taskHandle, int32 *data) {
    return named_task_getter("DAQmxGetSampTimingType", Scope::Timing, 0x1347, taskHandle, data);
}

int32 DAQMX_SIM_CALL DAQmxGetSampQuantSampMode(TaskHandle taskHandle, int32 *data) {
    return named_task_getter("DAQmxGetSampQuantSampMode", Scope::Timing, 0x1300, taskHandle, data);
}

int32 DAQMX_SIM_CALL DAQmxGetSampQuantSampPerChan(TaskHandle taskHandle, uInt64 *data) {
    return named_task_getter("DAQmxGetSampQuantSampPerChan", Scope::Timing, 0x1310, taskHandle, data);
}

int32 DAQMX_SIM_CALL DAQmxGetReadCurrReadPos(TaskHandle taskHandle, uInt64 *data) {
    return named_task_getter("DAQmxGetReadCurrReadPos", Scope::Read, 0x1221, taskHandle, data);
}

int32 DAQMX_SIM_CALL DAQmxGetWriteDigitalLinesBytesPerChan(TaskHandle taskHandle, uInt32 *data) {
    return named_task_getter("DAQmxGetWriteDigitalLinesBytesPerChan", Scope::Write, 0x217F, taskHandle, data);
}

TASK_GETTER(DAQmxGetTaskAttribute, Scope::Task)
TASK_GETTER(DAQmxGetReadAttribute, Scope::Read)
TASK_GETTER(DAQmxGetTimingAttribute, Scope::Timing)
TASK_GETTER(DAQmxGetTrigAttribute, Scope::Trigger)
TASK_GETTER(DAQmxGetWriteAttribute, Scope::Write)
TASK_GETTER(DAQmxGetBufferAttribute, Scope::Buffer)

int32 DAQmxSetReadAttribute(TaskHandle taskHandle, int32 attribute, ...) {
    const Attribute *found = find_attribute(Scope::Read, attribute);
    va_list rest;
    va_start(rest, attribute);
    Value value;
    std::string shown = take_value(found, rest, &value);
    va_end(rest);
    Gate gate = enter(__func__, "%s, %s, %s", pointer(taskHandle).c_str(), hex(attribute).c_str(), shown.c_str());
    return set_attribute(gate, found, attribute, taskHandle, nullptr, value);
}

int32 DAQmxSetChanAttribute(TaskHandle taskHandle, const char channel[], int32 attribute, ...) {
    const Attribute *found = find_attribute(Scope::Channel, attribute);
    va_list rest;
    va_start(rest, attribute);
    Value value;
    std::string shown = take_value(found, rest, &value);
    va_end(rest);
    Gate gate = enter(__func__, "%s, %s, %s, %s", pointer(taskHandle).c_str(), quoted(channel).c_str(),
                      hex(attribute).c_str(), shown.c_str());
    return set_attribute(gate, found, attribute, taskHandle, channel, value);
}

int32 DAQMX_SIM_CALL DAQmxResetReadAttribute(TaskHandle taskHandle, int32 attribute) {
    SIM_ENTER("%s, %s", pointer(taskHandle).c_str(), hex(attribute).c_str());
    Task *task = find_task(taskHandle);
    if (task == nullptr) {
        return leave(gate, invalid_task(taskHandle));
    }
    const Attribute *found = find_attribute(Scope::Read, attribute);
    if (found == nullptr) {
        return leave(gate, unknown_attribute(attribute));
    }
    if (found->reset == nullptr) {
        return leave(gate, not_applicable(found->name, "The property is read-only."));
    }
    found->reset(*task);
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxSetRuntimeEnvironment(const char environment[], const char environmentVersion[],
                                                const char reserved1[], const char reserved2[]) {
    // Accepted and ignored: the simulation behaves alike for every client.
    SIM_ENTER("%s, %s, %s, %s", quoted(environment).c_str(), quoted(environmentVersion).c_str(),
              quoted(reserved1).c_str(), quoted(reserved2).c_str());
    return leave(gate, 0);
}

}  // extern "C"
