// The driver's generic attribute functions, through which clients such as
// the vendor's Python package read and set properties in place of the named
// getters and setters: one table of attributes, each row answered from the
// state the named functions and the transfers use. An attribute without a
// row, or one that does not apply to its device or task, gets the driver's
// "attribute not supported" error, never a made-up value.
//
// The driver version reported is 23.8.0: older than 24.5, so a client asks
// for the sample mode and samples per channel of a read of everything
// available rather than for the newer default read size.
#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../model/model.h"
#include "../model/physical_channels.h"

namespace sim {
namespace {

const uInt32 VERSION_MAJOR = 23;
const uInt32 VERSION_MINOR = 8;
const uInt32 VERSION_UPDATE = 0;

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
bool sized(Type type) { return type == Type::Text || type == Type::Float64Array || type == Type::Int32Array; }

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
int32 not_applicable(const char *name, const std::string &where) {
    return fail(ERR_NOT_SUPPORTED, "Property: %s\n%s", name, where.c_str());
}

int32 text_of(const std::string &text, Value *value) {
    value->text = text;
    return 0;
}

int32 whole(std::int64_t number, Value *value) {
    value->whole = number;
    return 0;
}

int32 real(double number, Value *value) {
    value->real = number;
    return 0;
}

std::string channel_list(const std::vector<Channel *> &channels) {
    std::string names;
    for (const Channel *channel : channels) {
        names += (names.empty() ? "" : ", ") + channel->name;
    }
    return names;
}

std::string device_list(const Task &task) {
    std::string names;
    for (int device : task_devices(task)) {
        names += (names.empty() ? "" : ", ") + device_at(device)->name;
    }
    return names;
}

std::vector<Channel *> every_channel(Task &task) {
    std::vector<Channel *> all;
    for (Channel &channel : task.channels) {
        all.push_back(&channel);
    }
    return all;
}

int32 timed_only(const Subject &s, const char *name) {
    return s.task->timed ? 0 : not_applicable(name, "Task Name: " + s.task->name + "\nThe task has no sample clock.");
}

// A channel attribute of one channel type only: AI, AO, DI, DO, CI or CO.
int32 of_type(const Subject &s, int32 type, const char *name) {
    return s.channel->type == type ? 0 : not_applicable(name, "Channel Name: " + s.channel->name);
}

int32 input_only(const Subject &s, const char *name) { return of_type(s, val::AI, name); }

int32 output_only(const Subject &s, const char *name) { return of_type(s, val::AO, name); }

// A property of the input channels of one measurement type: 0, or the error
// for any other channel.
int32 measuring(const Subject &s, int32 measurement, const char *name) {
    int32 status = input_only(s, name);
    if (status == 0 && s.channel->analog.measurement != measurement) {
        status = not_applicable(name, "Channel Name: " + s.channel->name);
    }
    return status;
}

// A units property: the channel's units, for a channel of the measurement.
int32 units_of(const Subject &s, int32 measurement, const char *name, Value *v) {
    int32 status = measuring(s, measurement, name);
    return status != 0 ? status : whole(s.channel->analog.units, v);
}

bool counter_task(const Task &task) {
    return !task.channels.empty() && (task_type_is(task, val::CI) || task_type_is(task, val::CO));
}

// The sample clock's attributes: a task timed by a sample clock, not the
// implicit timing of a counter.
int32 sample_clock_only(const Subject &s, const char *name) {
    int32 status = timed_only(s, name);
    if (status == 0 && counter_task(*s.task)) {
        status = not_applicable(name, "Task Name: " + s.task->name + "\nThe task's timing is implicit.");
    }
    return status;
}

// ---- Devices -------------------------------------------------------------
// A rate of the device's analog inputs or outputs: none without such channels.
int32 device_rate(const Subject &s, bool output, double rate, const char *name, Value *v) {
    if ((output ? s.device->ao_count : s.device->ai_count) == 0) {
        return not_applicable(name, std::string("Device: ") + s.device_name);
    }
    return real(rate, v);
}

int32 ranges(const Subject &s, bool output, Value *v) {
    v->reals = voltage_ranges(*s.device, output);
    return 0;
}

// ---- Triggers --------------------------------------------------------------
// A terminal's name as the driver gives it: /DEVICE/PFIn where the node is a
// PFI terminal, else /DEVICE/portN/lineM.
std::string terminal_name(int device_index, int node) {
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

const Trigger &trigger_of(const Subject &s, bool reference) {
    return reference ? s.task->reference_trigger : s.task->start_trigger;
}

int32 trigger_type(const Subject &s, bool reference, Value *v) {
    const Trigger &trigger = trigger_of(s, reference);
    if (!reference && s.task->trigger_device >= 0) {
        return whole(DIG_EDGE, v);  // another task's start trigger
    }
    switch (trigger.kind) {
        case TriggerKind::Digital:
            return whole(DIG_EDGE, v);
        case TriggerKind::Analog:
            return whole(ANLG_EDGE, v);
        case TriggerKind::None:
            break;
    }
    return whole(val::None, v);
}

// A digital or analog trigger's attribute: only of a trigger of that kind.
int32 trigger_kind(const Subject &s, bool reference, TriggerKind kind, const char *name) {
    return trigger_of(s, reference).kind == kind
               ? 0
               : not_applicable(name, "Task Name: " + s.task->name + "\nThe task has no trigger of this kind.");
}

int32 digital_source(const Subject &s, bool reference, const char *name, Value *v) {
    if (!reference && s.task->trigger_device >= 0) {
        return text_of("/" + device_at(s.task->trigger_device)->name + "/ai/StartTrigger", v);
    }
    int32 status = trigger_kind(s, reference, TriggerKind::Digital, name);
    const Trigger &trigger = trigger_of(s, reference);
    return status != 0 ? status : text_of(terminal_name(trigger.device, trigger.node), v);
}

// The edge of a terminal's trigger; that of another task's start trigger is
// not kept.
int32 digital_edge(const Subject &s, bool reference, const char *name, Value *v) {
    int32 status = trigger_kind(s, reference, TriggerKind::Digital, name);
    return status != 0 ? status : whole(trigger_of(s, reference).edge, v);
}

int32 analog_source(const Subject &s, bool reference, const char *name, Value *v) {
    int32 status = trigger_kind(s, reference, TriggerKind::Analog, name);
    return status != 0 ? status : text_of(trigger_of(s, reference).channel, v);
}

int32 analog_slope(const Subject &s, bool reference, const char *name, Value *v) {
    int32 status = trigger_kind(s, reference, TriggerKind::Analog, name);
    return status != 0 ? status : whole(trigger_of(s, reference).edge, v);
}

int32 analog_level(const Subject &s, bool reference, const char *name, Value *v) {
    int32 status = trigger_kind(s, reference, TriggerKind::Analog, name);
    return status != 0 ? status : real(trigger_of(s, reference).level, v);
}

// Reads of input tasks only.
int32 input_task_only(const Subject &s, const char *name) {
    return !is_output(*s.task) ? 0 : not_applicable(name, "Task Name: " + s.task->name);
}

// ---- Read settings -----------------------------------------------------
int32 set_channels_to_read(const Subject &s, const Value &value) {
    std::vector<Channel *> found;
    int32 status = value.text.empty() ? 0 : named_channels(*s.task, value.text.c_str(), &found);
    if (status == 0) {
        s.task->read_channels = value.text;
    }
    return status;
}

int32 set_relative_to(const Subject &s, const Value &value) {
    int32 position = static_cast<int32>(value.whole);
    if (position != val::CurrReadPos && position != val::FirstSample) {
        return fail(ERR_NOT_SUPPORTED, "Property: DAQmx_Read_RelativeTo\nRequested Value: %d\nSimulated Values: %d, %d",
                    position, val::FirstSample, val::CurrReadPos);
    }
    s.task->read_relative_to = position;
    return 0;
}

int32 set_offset(const Subject &s, const Value &value) {
    s.task->read_offset = static_cast<int32>(value.whole);
    return 0;
}

int32 set_overwrite(const Subject &s, const Value &value) {
    int32 mode = static_cast<int32>(value.whole);
    if (mode != val::OverwriteUnreadSamps && mode != val::DoNotOverwriteUnreadSamps) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_Read_OverWrite\nRequested Value: %d", mode);
    }
    s.task->overwrite = mode;
    return 0;
}

// ---- Counters and digital channels ------------------------------------------
int32 attribute_channels(Task &task, const char *names, std::vector<Channel *> *found);

// The lines of a task's widest digital channel: the booleans a sample of a
// channel takes in a read or write of lines.
std::int64_t widest_channel(const Task &task) {
    std::size_t widest = 1;
    for (const Channel &channel : task.channels) {
        std::size_t lines = channel_lines(channel).size();
        widest = lines > widest ? lines : widest;
    }
    return static_cast<std::int64_t>(widest);
}

// A counter input of one measurement, or (CO_PULSE) a pulse output.
const int32 CO_PULSE = -1;

int32 counter_of(const Subject &s, int32 kind, const char *name) {
    bool fits = kind == CO_PULSE ? s.channel->type == val::CO
                                 : s.channel->type == val::CI && s.channel->counter.measurement == kind;
    return fits ? 0 : not_applicable(name, "Channel Name: " + s.channel->name);
}

// The terminal a counter measures or drives, as the driver names it.
int32 counter_terminal(const Subject &s, int32 kind, const char *name, Value *v) {
    int32 status = counter_of(s, kind, name);
    return status != 0 ? status : text_of(terminal_name(s.channel->device, s.channel->node), v);
}

// Applies a setting to each channel a setter names, once every one of them
// is of the kind and takes the value: 0, or the driver's error.
template <typename Check, typename Apply>
int32 each_counter(const Subject &s, int32 kind, const char *name, Check check, Apply apply) {
    if (is_running(*s.task)) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nThe task runs.\nTask Name: %s", name, s.task->name.c_str());
    }
    std::vector<Channel *> found;
    int32 status = attribute_channels(*s.task, s.channels, &found);
    if (status == 0 && found.empty()) {
        status = fail(ERR_NO_CHANNELS, "Task Name: %s", s.task->name.c_str());
    }
    for (Channel *channel : found) {
        Subject each = s;
        each.channel = channel;
        status = status != 0 ? status : counter_of(each, kind, name);
        status = status != 0 ? status : check(*channel);
    }
    if (status == 0) {
        for (Channel *channel : found) {
            apply(*channel);
        }
    }
    return status;
}

// A pulse output's times from its frequency and duty cycle, where the duty
// cycle is the share of the pulse: the part away from the idle state.
double high_time(const Channel &channel) {
    double period = 1.0 / channel.counter.frequency;
    return channel.counter.idle_high ? period * (1.0 - channel.counter.duty_cycle)
                                     : period * channel.counter.duty_cycle;
}

double low_time(const Channel &channel) { return 1.0 / channel.counter.frequency - high_time(channel); }

// Sets a pulse output by its high and low times.
void set_times(Channel &channel, double high, double low) {
    channel.counter.frequency = 1.0 / (high + low);
    channel.counter.duty_cycle = (channel.counter.idle_high ? low : high) / (high + low);
}

int32 positive(double value, double most, const char *name) {
    return value > 0.0 && value < most ? 0
                                       : fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %.17g", name, value);
}

// The table. To serve another attribute, add its row.
const Attribute attributes[] = {
    // The system.
    {Scope::System, 0x1272, "DAQmx_Sys_NIDAQMajorVersion", Type::UInt32,
     [](const Subject &, Value *v) { return whole(VERSION_MAJOR, v); }, nullptr, nullptr},
    {Scope::System, 0x1923, "DAQmx_Sys_NIDAQMinorVersion", Type::UInt32,
     [](const Subject &, Value *v) { return whole(VERSION_MINOR, v); }, nullptr, nullptr},
    {Scope::System, 0x2F22, "DAQmx_Sys_NIDAQUpdateVersion", Type::UInt32,
     [](const Subject &, Value *v) { return whole(VERSION_UPDATE, v); }, nullptr, nullptr},
    {Scope::System, 0x193B, "DAQmx_Sys_DevNames", Type::Text,
     [](const Subject &, Value *v) {
         std::string names;
         for (int i = 0; device_at(i) != nullptr; ++i) {
             names += (names.empty() ? "" : ", ") + device_at(i)->name;
         }
         return text_of(names, v);
     },
     nullptr, nullptr},

    // Devices: what DAQmxGetDevProductType and its kin give.
    {Scope::Device, 0x0631, "DAQmx_Dev_ProductType", Type::Text,
     [](const Subject &s, Value *v) { return text_of(s.device->product_type, v); }, nullptr, nullptr},
    {Scope::Device, 0x231D, "DAQmx_Dev_ProductNum", Type::UInt32,
     [](const Subject &s, Value *v) { return whole(s.device->product_number, v); }, nullptr, nullptr},
    {Scope::Device, 0x0632, "DAQmx_Dev_SerialNum", Type::UInt32,
     [](const Subject &s, Value *v) { return whole(s.device->serial_number, v); }, nullptr, nullptr},
    {Scope::Device, 0x29A9, "DAQmx_Dev_ProductCategory", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.device->product_category, v); }, nullptr, nullptr},
    {Scope::Device, 0x29B6, "DAQmx_Dev_Chassis_ModuleDevNames", Type::Text,
     [](const Subject &s, Value *v) {
         if (s.device->kind != SIM_DEVICE_CHASSIS) {
             return fail(ERR_NOT_A_CHASSIS, "Property: DAQmx_Dev_Chassis_ModuleDevNames\nDevice: %s",
                         s.device_name);
         }
         return text_of(chassis_modules(*s.device), v);
     },
     nullptr, nullptr},

    // Device capabilities: what DAQmxGetDevAIPhysicalChans and its kin give.
    {Scope::Device, 0x231E, "DAQmx_Dev_AI_PhysicalChans", Type::Text,
     [](const Subject &s, Value *v) { return text_of(ai_channel_names(*s.device), v); }, nullptr,
     nullptr},
    {Scope::Device, 0x231F, "DAQmx_Dev_AO_PhysicalChans", Type::Text,
     [](const Subject &s, Value *v) { return text_of(ao_channel_names(*s.device), v); }, nullptr,
     nullptr},
    {Scope::Device, 0x2320, "DAQmx_Dev_DI_Lines", Type::Text,
     [](const Subject &s, Value *v) { return text_of(line_names(*s.device), v); }, nullptr, nullptr},
    {Scope::Device, 0x2322, "DAQmx_Dev_DO_Lines", Type::Text,
     [](const Subject &s, Value *v) { return text_of(line_names(*s.device), v); }, nullptr, nullptr},
    {Scope::Device, 0x2324, "DAQmx_Dev_CI_PhysicalChans", Type::Text,
     [](const Subject &s, Value *v) { return text_of(counter_names(*s.device), v); },
     nullptr, nullptr},
    {Scope::Device, 0x2325, "DAQmx_Dev_CO_PhysicalChans", Type::Text,
     [](const Subject &s, Value *v) { return text_of(counter_names(*s.device), v); },
     nullptr, nullptr},
    {Scope::Device, 0x2FD2, "DAQmx_Dev_AI_SupportedMeasTypes", Type::Int32Array,
     [](const Subject &s, Value *v) {
         if (s.device->ai_count == 0) {
             return not_applicable("DAQmx_Dev_AI_SupportedMeasTypes", std::string("Device: ") + s.device_name);
         }
         for (int32 type : measurement_types(*s.device)) {
             v->reals.push_back(type);
         }
         return 0;
     },
     nullptr, nullptr},
    {Scope::Device, 0x2990, "DAQmx_Dev_AI_VoltageRngs", Type::Float64Array,
     [](const Subject &s, Value *v) { return ranges(s, false, v); }, nullptr, nullptr},
    {Scope::Device, 0x299B, "DAQmx_Dev_AO_VoltageRngs", Type::Float64Array,
     [](const Subject &s, Value *v) { return ranges(s, true, v); }, nullptr, nullptr},
    {Scope::Device, 0x298C, "DAQmx_Dev_AI_MaxSingleChanRate", Type::Float64,
     [](const Subject &s, Value *v) {
         return device_rate(s, false, s.device->ai_max_rate, "DAQmx_Dev_AI_MaxSingleChanRate", v);
     },
     nullptr, nullptr},
    {Scope::Device, 0x298D, "DAQmx_Dev_AI_MaxMultiChanRate", Type::Float64,
     [](const Subject &s, Value *v) {
         return device_rate(s, false, multi_channel_rate(*s.device), "DAQmx_Dev_AI_MaxMultiChanRate", v);
     },
     nullptr, nullptr},
    {Scope::Device, 0x298E, "DAQmx_Dev_AI_MinRate", Type::Float64,
     [](const Subject &s, Value *v) {
         return device_rate(s, false, slowest_rate(*s.device), "DAQmx_Dev_AI_MinRate", v);
     },
     nullptr, nullptr},
    {Scope::Device, 0x2997, "DAQmx_Dev_AO_MaxRate", Type::Float64,
     [](const Subject &s, Value *v) { return device_rate(s, true, s.device->ao_max_rate, "DAQmx_Dev_AO_MaxRate", v); },
     nullptr, nullptr},
    {Scope::Device, 0x22CA, "DAQmx_Dev_IsSimulated", Type::Bool32,
     [](const Subject &, Value *v) { return whole(1, v); }, nullptr, nullptr},

    // Tasks.
    {Scope::Task, 0x1276, "DAQmx_Task_Name", Type::Text,
     [](const Subject &s, Value *v) { return text_of(s.task->name, v); }, nullptr, nullptr},
    {Scope::Task, 0x1273, "DAQmx_Task_Channels", Type::Text,
     [](const Subject &s, Value *v) { return text_of(channel_list(every_channel(*s.task)), v); }, nullptr, nullptr},
    {Scope::Task, 0x2181, "DAQmx_Task_NumChans", Type::UInt32,
     [](const Subject &s, Value *v) { return whole(static_cast<std::int64_t>(s.task->channels.size()), v); },
     nullptr, nullptr},
    {Scope::Task, 0x230E, "DAQmx_Task_Devices", Type::Text,
     [](const Subject &s, Value *v) { return text_of(device_list(*s.task), v); }, nullptr, nullptr},
    {Scope::Task, 0x29BA, "DAQmx_Task_NumDevices", Type::UInt32,
     [](const Subject &s, Value *v) { return whole(static_cast<std::int64_t>(task_devices(*s.task).size()), v); },
     nullptr, nullptr},

    // Channels.
    {Scope::Channel, 0x187F, "DAQmx_ChanType", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.channel->type, v); }, nullptr, nullptr},
    {Scope::Channel, 0x18F5, "DAQmx_PhysicalChanName", Type::Text,
     [](const Subject &s, Value *v) { return text_of(s.channel->name, v); }, nullptr, nullptr},
    {Scope::Channel, 0x0695, "DAQmx_AI_MeasType", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_MeasType");
         return status != 0 ? status : whole(s.channel->analog.measurement, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1094, "DAQmx_AI_Voltage_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Voltage, "DAQmx_AI_Voltage_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x0701, "DAQmx_AI_Current_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Current, "DAQmx_AI_Current_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x1033, "DAQmx_AI_Temp_Units", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Temp_Units");
         int32 type = status == 0 ? s.channel->analog.measurement : 0;
         if (status == 0 && type != val::Temp_TC && type != val::Temp_RTD) {
             status = not_applicable("DAQmx_AI_Temp_Units", "Channel Name: " + s.channel->name);
         }
         return status != 0 ? status : whole(s.channel->analog.units, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x0981, "DAQmx_AI_Strain_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Strain_Gage, "DAQmx_AI_Strain_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x2F92, "DAQmx_AI_Bridge_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Bridge, "DAQmx_AI_Bridge_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x0673, "DAQmx_AI_Accel_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Accelerometer, "DAQmx_AI_Accel_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x1050, "DAQmx_AI_Thrmcpl_Type", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Temp_TC, "DAQmx_AI_Thrmcpl_Type");
         return status != 0 ? status : whole(s.channel->analog.sensor_type, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1035, "DAQmx_AI_Thrmcpl_CJCSrc", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Temp_TC, "DAQmx_AI_Thrmcpl_CJCSrc");
         return status != 0 ? status : whole(s.channel->analog.cold_junction, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1032, "DAQmx_AI_RTD_Type", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Temp_RTD, "DAQmx_AI_RTD_Type");
         return status != 0 ? status : whole(s.channel->analog.sensor_type, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x0982, "DAQmx_AI_StrainGage_Cfg", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Strain_Gage, "DAQmx_AI_StrainGage_Cfg");
         return status != 0 ? status : whole(s.channel->analog.sensor_type, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x0087, "DAQmx_AI_Bridge_Cfg", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Bridge, "DAQmx_AI_Bridge_Cfg");
         return status != 0 ? status : whole(s.channel->analog.sensor_type, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x0692, "DAQmx_AI_Accel_Sensitivity", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Accelerometer, "DAQmx_AI_Accel_Sensitivity");
         return status != 0 ? status : real(s.channel->analog.sensitivity, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x17E0, "DAQmx_AI_CustomScaleName", Type::Text,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_CustomScaleName");
         return status != 0 ? status : text_of(s.channel->analog.scale, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x17DD, "DAQmx_AI_Max", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Max");
         return status != 0 ? status : real(s.channel->max, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x17DE, "DAQmx_AI_Min", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Min");
         return status != 0 ? status : real(s.channel->min, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1097, "DAQmx_AI_TermCfg", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_TermCfg");
         // The device's default configuration is not simulated: only a chosen one is known.
         if (status == 0 && s.channel->analog.terminal_config == val::Cfg_Default) {
             status = not_applicable("DAQmx_AI_TermCfg",
                                     "Channel Name: " + s.channel->name + "\nThe device's default is not simulated.");
         }
         return status != 0 ? status : whole(s.channel->analog.terminal_config, v);
     },
     nullptr, nullptr},
    // Coupling and excitation are set through the named setters, which check
    // the value and log their own call after the generic one.
    {Scope::Channel, 0x0064, "DAQmx_AI_Coupling", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Coupling");
         return status != 0 ? status : whole(s.channel->analog.coupling, v);
     },
     [](const Subject &s, const Value &v) {
         return DAQmxSetAICoupling(s.handle, s.channels, static_cast<int32>(v.whole));
     },
     nullptr},
    {Scope::Channel, 0x17F6, "DAQmx_AI_Excit_VoltageOrCurrent", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Excit_VoltageOrCurrent");
         return status != 0 ? status : whole(s.channel->analog.excitation_kind, v);
     },
     [](const Subject &s, const Value &v) {
         return DAQmxSetAIExcitVoltageOrCurrent(s.handle, s.channels, static_cast<int32>(v.whole));
     },
     nullptr},
    {Scope::Channel, 0x17F4, "DAQmx_AI_Excit_Src", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Excit_Src");
         return status != 0 ? status : whole(s.channel->analog.excitation_source, v);
     },
     [](const Subject &s, const Value &v) {
         return DAQmxSetAIExcitSrc(s.handle, s.channels, static_cast<int32>(v.whole));
     },
     nullptr},
    {Scope::Channel, 0x17F5, "DAQmx_AI_Excit_Val", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Excit_Val");
         return status != 0 ? status : real(s.channel->analog.excitation_value, v);
     },
     [](const Subject &s, const Value &v) {
         return DAQmxSetAIExcitVal(s.handle, s.channels, v.real);
     },
     nullptr},
    {Scope::Channel, 0x1108, "DAQmx_AO_OutputType", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = output_only(s, "DAQmx_AO_OutputType");
         return status != 0 ? status : whole(s.channel->analog.measurement, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1109, "DAQmx_AO_Current_Units", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = output_only(s, "DAQmx_AO_Current_Units");
         if (status == 0 && s.channel->analog.measurement != val::Current) {
             status = not_applicable("DAQmx_AO_Current_Units", "Channel Name: " + s.channel->name);
         }
         return status != 0 ? status : whole(s.channel->analog.units, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x18A0, "DAQmx_CI_MeasType", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = of_type(s, val::CI, "DAQmx_CI_MeasType");
         if (status != 0) {
             return status;
         }
         switch (s.channel->counter.measurement) {
             case CI_EDGES:
                 return whole(COUNT_EDGES, v);
             case CI_FREQUENCY:
                 return whole(FREQUENCY, v);
             case CI_PERIOD:
                 return whole(PERIOD, v);
             case CI_PULSE_WIDTH:
                 return whole(PULSE_WIDTH, v);
             case CI_PULSE_FREQ:
                 return whole(PULSE_FREQ_MEASUREMENT, v);
         }
         return not_applicable("DAQmx_CI_MeasType", "Channel Name: " + s.channel->name);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x18B5, "DAQmx_CO_OutputType", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = of_type(s, val::CO, "DAQmx_CO_OutputType");
         return status != 0 ? status : whole(s.channel->counter.by_time ? PULSE_TIME : PULSE_FREQUENCY, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1186, "DAQmx_AO_Max", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = output_only(s, "DAQmx_AO_Max");
         return status != 0 ? status : real(s.channel->max, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1187, "DAQmx_AO_Min", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = output_only(s, "DAQmx_AO_Min");
         return status != 0 ? status : real(s.channel->min, v);
     },
     nullptr, nullptr},

    // Counters: the terminals they measure or drive, what they count, and
    // a pulse train's settings, each settable while the task does not run.
    {Scope::Channel, 0x18A2, "DAQmx_CI_Freq_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_FREQUENCY, "DAQmx_CI_Freq_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCIFreqTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x18A4, "DAQmx_CI_Period_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_PERIOD, "DAQmx_CI_Period_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCIPeriodTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x18AA, "DAQmx_CI_PulseWidth_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_PULSE_WIDTH, "DAQmx_CI_PulseWidth_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCIPulseWidthTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x18C7, "DAQmx_CI_CountEdges_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_EDGES, "DAQmx_CI_CountEdges_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCICountEdgesTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x2F04, "DAQmx_CI_Pulse_Freq_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_PULSE_FREQ, "DAQmx_CI_Pulse_Freq_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCIPulseFreqTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x18E1, "DAQmx_CO_Pulse_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CO_PULSE, "DAQmx_CO_Pulse_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCOPulseTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x0697, "DAQmx_CI_CountEdges_ActiveEdge", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CI_EDGES, "DAQmx_CI_CountEdges_ActiveEdge");
         return status != 0 ? status : whole(s.channel->counter.edge, v);
     },
     [](const Subject &s, const Value &v) {
         int32 edge = static_cast<int32>(v.whole);
         return each_counter(
             s, CI_EDGES, "DAQmx_CI_CountEdges_ActiveEdge",
             [&](const Channel &) {
                 return edge == val::Rising || edge == val::Falling
                            ? 0
                            : fail(ERR_VALUE_INVALID, "Property: DAQmx_CI_CountEdges_ActiveEdge\nRequested Value: %d",
                                   edge);
             },
             [&](Channel &channel) { channel.counter.edge = edge; });
     },
     nullptr},
    {Scope::Channel, 0x0696, "DAQmx_CI_CountEdges_Dir", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CI_EDGES, "DAQmx_CI_CountEdges_Dir");
         return status != 0 ? status : whole(val::CountUp, v);
     },
     [](const Subject &s, const Value &v) {
         int32 direction = static_cast<int32>(v.whole);
         return each_counter(
             s, CI_EDGES, "DAQmx_CI_CountEdges_Dir",
             [&](const Channel &) {
                 return direction == val::CountUp
                            ? 0
                            : direction == val::CountDown
                                  ? fail(ERR_NOT_SUPPORTED, "Counting down is not simulated.\nRequested Value: %d",
                                         direction)
                                  : fail(ERR_VALUE_INVALID, "Property: DAQmx_CI_CountEdges_Dir\nRequested Value: %d",
                                         direction);
             },
             [](Channel &) {});
     },
     nullptr},
    {Scope::Channel, 0x0698, "DAQmx_CI_CountEdges_InitialCnt", Type::UInt32,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CI_EDGES, "DAQmx_CI_CountEdges_InitialCnt");
         return status != 0 ? status : whole(0, v);
     },
     [](const Subject &s, const Value &v) {
         std::int64_t count = v.whole;
         return each_counter(
             s, CI_EDGES, "DAQmx_CI_CountEdges_InitialCnt",
             [&](const Channel &) {
                 return count == 0 ? 0
                                   : fail(ERR_NOT_SUPPORTED,
                                          "Initial counts other than 0 are not simulated.\nRequested Value: %lld",
                                          static_cast<long long>(count));
             },
             [](Channel &) {});
     },
     nullptr},
    {Scope::Channel, 0x189C, "DAQmx_CI_Max", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = of_type(s, val::CI, "DAQmx_CI_Max");
         return status != 0 ? status : real(s.channel->max, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x189D, "DAQmx_CI_Min", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = of_type(s, val::CI, "DAQmx_CI_Min");
         return status != 0 ? status : real(s.channel->min, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1178, "DAQmx_CO_Pulse_Freq", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_Freq");
         return status != 0 ? status : real(s.channel->counter.frequency, v);
     },
     [](const Subject &s, const Value &v) {
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_Freq",
             [&](const Channel &) { return positive(v.real, 1.0e8 + 1.0, "DAQmx_CO_Pulse_Freq"); },
             [&](Channel &channel) { channel.counter.frequency = v.real; });
     },
     nullptr},
    {Scope::Channel, 0x1176, "DAQmx_CO_Pulse_DutyCyc", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_DutyCyc");
         return status != 0 ? status : real(s.channel->counter.duty_cycle, v);
     },
     [](const Subject &s, const Value &v) {
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_DutyCyc",
             [&](const Channel &) { return positive(v.real, 1.0, "DAQmx_CO_Pulse_DutyCyc"); },
             [&](Channel &channel) { channel.counter.duty_cycle = v.real; });
     },
     nullptr},
    {Scope::Channel, 0x18BA, "DAQmx_CO_Pulse_HighTime", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_HighTime");
         return status != 0 ? status : real(high_time(*s.channel), v);
     },
     [](const Subject &s, const Value &v) {
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_HighTime",
             [&](const Channel &) { return positive(v.real, 1.0e6, "DAQmx_CO_Pulse_HighTime"); },
             [&](Channel &channel) { set_times(channel, v.real, low_time(channel)); });
     },
     nullptr},
    {Scope::Channel, 0x18BB, "DAQmx_CO_Pulse_LowTime", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_LowTime");
         return status != 0 ? status : real(low_time(*s.channel), v);
     },
     [](const Subject &s, const Value &v) {
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_LowTime",
             [&](const Channel &) { return positive(v.real, 1.0e6, "DAQmx_CO_Pulse_LowTime"); },
             [&](Channel &channel) { set_times(channel, high_time(channel), v.real); });
     },
     nullptr},
    {Scope::Channel, 0x1170, "DAQmx_CO_Pulse_IdleState", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_IdleState");
         return status != 0 ? status : whole(s.channel->counter.idle_high ? val::High : val::Low, v);
     },
     [](const Subject &s, const Value &v) {
         int32 state = static_cast<int32>(v.whole);
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_IdleState",
             [&](const Channel &) {
                 return state == val::Low || state == val::High
                            ? 0
                            : fail(ERR_VALUE_INVALID, "Property: DAQmx_CO_Pulse_IdleState\nRequested Value: %d", state);
             },
             [&](Channel &channel) {
                 // A train by time keeps its high and low times, one by
                 // frequency its duty cycle: the share of its pulses.
                 double high = high_time(channel);
                 double low = low_time(channel);
                 channel.counter.idle_high = state == val::High;
                 if (channel.counter.by_time) {
                     set_times(channel, high, low);
                 }
             });
     },
     nullptr},

    // Reads.
    {Scope::Read, 0x1823, "DAQmx_Read_ChannelsToRead", Type::Text,
     [](const Subject &s, Value *v) {
         std::vector<Channel *> found;
         int32 status = channels_to_read(*s.task, &found);
         return status != 0 ? status : text_of(channel_list(found), v);
     },
     set_channels_to_read, [](Task &task) { task.read_channels.clear(); }},
    {Scope::Read, 0x217B, "DAQmx_Read_NumChans", Type::UInt32,
     [](const Subject &s, Value *v) {
         std::vector<Channel *> found;
         int32 status = channels_to_read(*s.task, &found);
         return status != 0 ? status : whole(static_cast<std::int64_t>(found.size()), v);
     },
     nullptr, nullptr},
    {Scope::Read, 0x190A, "DAQmx_Read_RelativeTo", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.task->read_relative_to, v); }, set_relative_to,
     [](Task &task) { task.read_relative_to = val::CurrReadPos; }},
    {Scope::Read, 0x190B, "DAQmx_Read_Offset", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.task->read_offset, v); }, set_offset,
     [](Task &task) { task.read_offset = 0; }},
    {Scope::Read, 0x1211, "DAQmx_Read_OverWrite", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.task->overwrite, v); }, set_overwrite,
     [](Task &task) { task.overwrite = val::DoNotOverwriteUnreadSamps; }},
    {Scope::Read, 0x2FE4, "DAQmx_Logging_SampsPerFile", Type::UInt64,
     [](const Subject &s, Value *v) { return whole(static_cast<std::int64_t>(s.task->logging.samples_per_file), v); },
     [](const Subject &s, const Value &value) {
         s.task->logging.samples_per_file = static_cast<uInt64>(value.whole);
         return int32(0);
     },
     [](Task &task) { task.logging.samples_per_file = 0; }},
    {Scope::Read, 0x1221, "DAQmx_Read_CurrReadPos", Type::UInt64,
     [](const Subject &s, Value *v) { return whole(static_cast<std::int64_t>(s.task->read_position), v); }, nullptr,
     nullptr},
    {Scope::Read, 0x1223, "DAQmx_Read_AvailSampPerChan", Type::UInt32,
     [](const Subject &s, Value *v) {
         int32 status = input_task_only(s, "DAQmx_Read_AvailSampPerChan");
         std::uint64_t available = status == 0 ? available_samples(*s.task) : 0;
         return status != 0 ? status : whole(available < 0xFFFFFFFFu ? available : 0xFFFFFFFFu, v);
     },
     nullptr, nullptr},
    // What the read has taken and what waits to be read.
    {Scope::Read, 0x192A, "DAQmx_Read_TotalSampPerChanAcquired", Type::UInt64,
     [](const Subject &s, Value *v) {
         int32 status = input_task_only(s, "DAQmx_Read_TotalSampPerChanAcquired");
         return status != 0 ? status
                            : whole(static_cast<std::int64_t>(s.task->read_position + available_samples(*s.task)), v);
     },
     nullptr, nullptr},
    // A digital read's booleans per channel: one line each, as the
    // simulation makes every line a channel of its own.
    {Scope::Read, 0x217C, "DAQmx_Read_DigitalLines_NumBooleansPerChan", Type::UInt32,
     [](const Subject &s, Value *v) {
         if (s.task->channels.empty() || !task_type_is(*s.task, val::DI)) {
             return not_applicable("DAQmx_Read_DigitalLines_NumBooleansPerChan", "Task Name: " + s.task->name);
         }
         return whole(widest_channel(*s.task), v);
     },
     nullptr, nullptr},
    // A read of every available sample of a finite task reads what remains
    // of it: the simulation has no other mode.
    {Scope::Read, 0x1215, "DAQmx_Read_ReadAllAvailSamp", Type::Bool32,
     [](const Subject &, Value *v) { return whole(0, v); }, nullptr, nullptr},

    // Timing.
    {Scope::Timing, 0x1347, "DAQmx_SampTimingType", Type::Int32,
     [](const Subject &s, Value *v) {
         return whole(!s.task->timed ? ON_DEMAND : counter_task(*s.task) ? IMPLICIT : SAMPLE_CLOCK, v);
     },
     nullptr, nullptr},
    {Scope::Timing, 0x1300, "DAQmx_SampQuant_SampMode", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = timed_only(s, "DAQmx_SampQuant_SampMode");
         return status != 0 ? status : whole(s.task->sample_mode, v);
     },
     nullptr, nullptr},
    {Scope::Timing, 0x1310, "DAQmx_SampQuant_SampPerChan", Type::UInt64,
     [](const Subject &s, Value *v) {
         int32 status = timed_only(s, "DAQmx_SampQuant_SampPerChan");
         return status != 0 ? status : whole(static_cast<std::int64_t>(s.task->samples_per_channel), v);
     },
     nullptr, nullptr},
    {Scope::Timing, 0x1344, "DAQmx_SampClk_Rate", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = sample_clock_only(s, "DAQmx_SampClk_Rate");
         return status != 0 ? status : real(s.task->rate, v);
     },
     nullptr, nullptr},
    {Scope::Timing, 0x1301, "DAQmx_SampClk_ActiveEdge", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = sample_clock_only(s, "DAQmx_SampClk_ActiveEdge");
         return status != 0 ? status : whole(s.task->active_edge, v);
     },
     nullptr, nullptr},
    // The task's own clock is the one the driver calls OnboardClock.
    {Scope::Timing, 0x1852, "DAQmx_SampClk_Src", Type::Text,
     [](const Subject &s, Value *v) {
         int32 status = sample_clock_only(s, "DAQmx_SampClk_Src");
         return status != 0 ? status : text_of(s.task->clock_source.empty() ? "OnboardClock" : s.task->clock_source, v);
     },
     nullptr, nullptr},

    // Triggers: the start trigger, then the reference trigger.
    {Scope::Trigger, 0x1393, "DAQmx_StartTrig_Type", Type::Int32,
     [](const Subject &s, Value *v) { return trigger_type(s, false, v); }, nullptr, nullptr},
    {Scope::Trigger, 0x1407, "DAQmx_DigEdge_StartTrig_Src", Type::Text,
     [](const Subject &s, Value *v) { return digital_source(s, false, "DAQmx_DigEdge_StartTrig_Src", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1404, "DAQmx_DigEdge_StartTrig_Edge", Type::Int32,
     [](const Subject &s, Value *v) { return digital_edge(s, false, "DAQmx_DigEdge_StartTrig_Edge", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1398, "DAQmx_AnlgEdge_StartTrig_Src", Type::Text,
     [](const Subject &s, Value *v) { return analog_source(s, false, "DAQmx_AnlgEdge_StartTrig_Src", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1397, "DAQmx_AnlgEdge_StartTrig_Slope", Type::Int32,
     [](const Subject &s, Value *v) { return analog_slope(s, false, "DAQmx_AnlgEdge_StartTrig_Slope", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1396, "DAQmx_AnlgEdge_StartTrig_Lvl", Type::Float64,
     [](const Subject &s, Value *v) { return analog_level(s, false, "DAQmx_AnlgEdge_StartTrig_Lvl", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1419, "DAQmx_RefTrig_Type", Type::Int32,
     [](const Subject &s, Value *v) { return trigger_type(s, true, v); }, nullptr, nullptr},
    {Scope::Trigger, 0x1434, "DAQmx_DigEdge_RefTrig_Src", Type::Text,
     [](const Subject &s, Value *v) { return digital_source(s, true, "DAQmx_DigEdge_RefTrig_Src", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1430, "DAQmx_DigEdge_RefTrig_Edge", Type::Int32,
     [](const Subject &s, Value *v) { return digital_edge(s, true, "DAQmx_DigEdge_RefTrig_Edge", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1424, "DAQmx_AnlgEdge_RefTrig_Src", Type::Text,
     [](const Subject &s, Value *v) { return analog_source(s, true, "DAQmx_AnlgEdge_RefTrig_Src", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1423, "DAQmx_AnlgEdge_RefTrig_Slope", Type::Int32,
     [](const Subject &s, Value *v) { return analog_slope(s, true, "DAQmx_AnlgEdge_RefTrig_Slope", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1422, "DAQmx_AnlgEdge_RefTrig_Lvl", Type::Float64,
     [](const Subject &s, Value *v) { return analog_level(s, true, "DAQmx_AnlgEdge_RefTrig_Lvl", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1445, "DAQmx_RefTrig_PretrigSamples", Type::UInt32,
     [](const Subject &s, Value *v) {
         if (s.task->reference_trigger.kind == TriggerKind::None) {
             return not_applicable("DAQmx_RefTrig_PretrigSamples",
                                   "Task Name: " + s.task->name + "\nThe task has no reference trigger.");
         }
         return whole(s.task->reference_trigger.pretrigger, v);
     },
     nullptr, nullptr},

    // Writes and buffers.
    {Scope::Write, 0x217E, "DAQmx_Write_NumChans", Type::UInt32,
     [](const Subject &s, Value *v) {
         return whole(is_output(*s.task) ? static_cast<std::int64_t>(s.task->channels.size()) : 0, v);
     },
     nullptr, nullptr},
    {Scope::Write, 0x217F, "DAQmx_Write_DigitalLines_NumBooleansPerChan", Type::UInt32,
     [](const Subject &s, Value *v) {
         if (s.task->channels.empty() || !task_type_is(*s.task, val::DO)) {
             return not_applicable("DAQmx_Write_DigitalLines_NumBooleansPerChan", "Task Name: " + s.task->name);
         }
         return whole(widest_channel(*s.task), v);
     },
     nullptr, nullptr},
    // A generation loops its buffer: what the driver calls regeneration.
    {Scope::Write, 0x1453, "DAQmx_Write_RegenMode", Type::Int32,
     [](const Subject &s, Value *v) {
         if (!is_output(*s.task)) {
             return not_applicable("DAQmx_Write_RegenMode", "Task Name: " + s.task->name);
         }
         return whole(ALLOW_REGENERATION, v);
     },
     nullptr, nullptr},
    {Scope::Buffer, 0x186C, "DAQmx_Buf_Input_BufSize", Type::UInt32,
     [](const Subject &s, Value *v) {
         if (is_output(*s.task)) {
             return not_applicable("DAQmx_Buf_Input_BufSize", "Task Name: " + s.task->name);
         }
         return whole(s.task->timed ? static_cast<std::int64_t>(input_buffer_size(*s.task)) : 0, v);
     },
     nullptr, nullptr},
    // An output's buffer is what its first writes gave it: 0 before them,
    // and for an output without a sample clock.
    {Scope::Buffer, 0x186D, "DAQmx_Buf_Output_BufSize", Type::UInt32,
     [](const Subject &s, Value *v) {
         if (!is_output(*s.task)) {
             return not_applicable("DAQmx_Buf_Output_BufSize", "Task Name: " + s.task->name);
         }
         bool held = s.task->timed && !s.task->written.empty();
         return whole(held ? static_cast<std::int64_t>(s.task->written.front().size()) : 0, v);
     },
     nullptr, nullptr},
};

const Attribute *find_attribute(Scope scope, int32 number) {
    for (const Attribute &attribute : attributes) {
        if (attribute.scope == scope && attribute.number == number) {
            return &attribute;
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

int32 channels_to_read(Task &task, std::vector<Channel *> *found) {
    if (task.read_channels.empty()) {
        *found = every_channel(task);
        return 0;
    }
    return named_channels(task, task.read_channels.c_str(), found);
}

}  // namespace sim

using namespace sim;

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
    Gate gate = enter("DAQmxGetSystemInfoAttribute", "%s, %s%s", hex(attribute).c_str(), pointer(value).c_str(),
                      size_text(found, size).c_str());
    return get_attribute(gate, found, attribute, Scope::System, nullptr, nullptr, nullptr, value, size);
}

int32 DAQmxGetDeviceAttribute(const char deviceName[], int32 attribute, void *value, ...) {
    const Attribute *found = find_attribute(Scope::Device, attribute);
    uInt32 size = 0;
    SIZE_ARGUMENT(found, value, size);
    Gate gate = enter("DAQmxGetDeviceAttribute", "%s, %s, %s%s", quoted(deviceName).c_str(), hex(attribute).c_str(),
                      pointer(value).c_str(), size_text(found, size).c_str());
    return get_attribute(gate, found, attribute, Scope::Device, deviceName, nullptr, nullptr, value, size);
}

int32 DAQmxGetChanAttribute(TaskHandle taskHandle, const char channel[], int32 attribute, void *value, ...) {
    const Attribute *found = find_attribute(Scope::Channel, attribute);
    uInt32 size = 0;
    SIZE_ARGUMENT(found, value, size);
    Gate gate = enter("DAQmxGetChanAttribute", "%s, %s, %s, %s%s", pointer(taskHandle).c_str(), quoted(channel).c_str(),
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
    Gate gate = enter("DAQmxSetReadAttribute", "%s, %s, %s", pointer(taskHandle).c_str(), hex(attribute).c_str(),
                      shown.c_str());
    return set_attribute(gate, found, attribute, taskHandle, nullptr, value);
}

int32 DAQmxSetChanAttribute(TaskHandle taskHandle, const char channel[], int32 attribute, ...) {
    const Attribute *found = find_attribute(Scope::Channel, attribute);
    va_list rest;
    va_start(rest, attribute);
    Value value;
    std::string shown = take_value(found, rest, &value);
    va_end(rest);
    Gate gate = enter("DAQmxSetChanAttribute", "%s, %s, %s, %s", pointer(taskHandle).c_str(), quoted(channel).c_str(),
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
