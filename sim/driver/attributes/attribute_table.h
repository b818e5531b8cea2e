// The rows of the generic attribute functions' table (attributes.cpp), a file
// per scope in this folder, and what the rows share: the types of a row and
// of a value, and the small helpers every scope uses. Each row answers from
// the state the named functions and the transfers use.
#ifndef DAQMX_SIM_ATTRIBUTE_TABLE_H
#define DAQMX_SIM_ATTRIBUTE_TABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "../../model/model.h"

namespace sim {
namespace attr {

// The driver's values the attributes give.
enum : int32 {
    SAMPLE_CLOCK = 10388,
    ON_DEMAND = 10390,
    IMPLICIT = 10451,
    DIG_EDGE = 10150,
    ANLG_EDGE = 10099,
    ALLOW_REGENERATION = 10097,
    COUNT_EDGES = 10125,
    FREQUENCY = 10179,
    PERIOD = 10256,
    PULSE_WIDTH = 10359,
    PULSE_FREQUENCY = 10119,
    PULSE_TIME = 10269,
    PULSE_FREQ_MEASUREMENT = 15864,
};

// Which generic function an attribute belongs to.
enum class Scope { System, Device, Task, Channel, Read, Timing, Trigger, Write, Buffer };

enum class Type { Int32, UInt32, UInt64, Float64, Bool32, Text, Float64Array, Int32Array };

// A value on its way to or from the caller: whole numbers of every width in
// whole, float64 in real, text in text, a float64 array in reals.
struct Value {
    std::int64_t whole = 0;
    double real = 0.0;
    std::string text;
    std::vector<double> reals;
};

// Whether a getter of the type takes the size of the caller's buffer after
// the value.
inline bool sized(Type type) { return type == Type::Text || type == Type::Float64Array || type == Type::Int32Array; }

// What a row answers from: the device, or the task and, for a channel
// attribute, one of its channels.
struct Subject {
    const char *device_name = nullptr;
    Device *device = nullptr;
    std::uint64_t id = 0;
    Task *task = nullptr;
    Channel *channel = nullptr;
    TaskHandle handle = nullptr;     // for a setter
    const char *channels = nullptr;  // the channel text a channel attribute's setter names
};

// 0 and the value; or the driver's error.
typedef int32 (*Getter)(const Subject &subject, Value *value);
typedef int32 (*Setter)(const Subject &subject, const Value &value);
typedef void (*Resetter)(Task &task);

struct Attribute {
    Scope scope;
    int32 number;
    const char *name;  // the driver's name, for the error texts
    Type type;
    Getter get;
    Setter set;      // nullptr: read-only
    Resetter reset;  // with set
};

// The error of an attribute that exists but does not apply here.
inline int32 not_applicable(const char *name, const std::string &where) {
    return fail(ERR_NOT_SUPPORTED, "Property: %s\n%s", name, where.c_str());
}

inline int32 text_of(const std::string &text, Value *value) {
    value->text = text;
    return 0;
}

inline int32 whole(std::int64_t number, Value *value) {
    value->whole = number;
    return 0;
}

inline int32 real(double number, Value *value) {
    value->real = number;
    return 0;
}

inline std::string channel_list(const std::vector<Channel *> &channels) {
    std::string names;
    for (const Channel *channel : channels) {
        names += (names.empty() ? "" : ", ") + channel->name;
    }
    return names;
}

inline std::string device_list(const Task &task) {
    std::string names;
    for (int device : task_devices(task)) {
        names += (names.empty() ? "" : ", ") + device_at(device)->name;
    }
    return names;
}

inline std::vector<Channel *> every_channel(Task &task) {
    std::vector<Channel *> all;
    for (Channel &channel : task.channels) {
        all.push_back(&channel);
    }
    return all;
}

inline int32 timed_only(const Subject &s, const char *name) {
    return s.task->timed ? 0 : not_applicable(name, "Task Name: " + s.task->name + "\nThe task has no sample clock.");
}

// A channel attribute of one channel type only: AI, AO, DI, DO, CI or CO.
inline int32 of_type(const Subject &s, int32 type, const char *name) {
    return s.channel->type == type ? 0 : not_applicable(name, "Channel Name: " + s.channel->name);
}

inline int32 input_only(const Subject &s, const char *name) { return of_type(s, val::AI, name); }

inline int32 output_only(const Subject &s, const char *name) { return of_type(s, val::AO, name); }

// A property of the input channels of one measurement type: 0, or the error
// for any other channel.
inline int32 measuring(const Subject &s, int32 measurement, const char *name) {
    int32 status = input_only(s, name);
    if (status == 0 && s.channel->analog.measurement != measurement) {
        status = not_applicable(name, "Channel Name: " + s.channel->name);
    }
    return status;
}

// A units property: the channel's units, for a channel of the measurement.
inline int32 units_of(const Subject &s, int32 measurement, const char *name, Value *v) {
    int32 status = measuring(s, measurement, name);
    return status != 0 ? status : whole(s.channel->analog.units, v);
}

inline bool counter_task(const Task &task) {
    return !task.channels.empty() && (task_type_is(task, val::CI) || task_type_is(task, val::CO));
}

// The sample clock's attributes: a task timed by a sample clock, not the
// implicit timing of a counter.
inline int32 sample_clock_only(const Subject &s, const char *name) {
    int32 status = timed_only(s, name);
    if (status == 0 && counter_task(*s.task)) {
        status = not_applicable(name, "Task Name: " + s.task->name + "\nThe task's timing is implicit.");
    }
    return status;
}

// The lines of a task's widest digital channel: the booleans a sample of a
// channel takes in a read or write of lines.
inline std::int64_t widest_channel(const Task &task) {
    std::size_t widest = 1;
    for (const Channel &channel : task.channels) {
        std::size_t lines = channel_lines(channel).size();
        widest = lines > widest ? lines : widest;
    }
    return static_cast<std::int64_t>(widest);
}

// A terminal's name as the driver gives it: /DEVICE/PFIn where the node is a
// PFI terminal, else /DEVICE/portN/lineM.
inline std::string terminal_name(int device_index, int node) {
    const Device *device = device_at(device_index);
    if (device == nullptr) {
        return "";
    }
    for (int32 pfi = 0; pfi < device->pfi_count; ++pfi) {
        if (node_of(*device, "PFI" + std::to_string(pfi)) == node) {
            return "/" + device->name + "/PFI" + std::to_string(pfi);
        }
    }
    for (std::size_t port = 0; port < device->port_lines.size(); ++port) {
        for (int line = 0; line < device->port_lines[port]; ++line) {
            std::string text = "port" + std::to_string(port) + "/line" + std::to_string(line);
            if (node_of(*device, text) == node) {
                return "/" + device->name + "/" + text;
            }
        }
    }
    return "";
}

// The channels of a task that a channel attribute's text names (attributes.cpp).
int32 attribute_channels(Task &task, const char *names, std::vector<Channel *> *found);

// A scope's rows, from first to last.
struct ScopeRows {
    const Attribute *first;
    const Attribute *last;
};

ScopeRows system_rows();
ScopeRows device_rows();
ScopeRows task_rows();
ScopeRows channel_rows();
ScopeRows timing_rows();
ScopeRows trigger_rows();
ScopeRows read_rows();
ScopeRows write_rows();
ScopeRows buffer_rows();

}  // namespace attr
}  // namespace sim

#endif
