// Simulated properties of analog input channels: coupling and excitation,
// set on the channels a name text addresses.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

// A linear scan over the listed constants. The setters below compute their valid flag with it
// before the task is looked up, and property_channels turns a false into an error once the other
// checks have passed.
bool one_of(int32 value, std::initializer_list<int32> choices) {
    for (int32 choice : choices) {
        if (value == choice) {
            return true;
        }
    }
    return false;
}

// The input channels a property call names, once the value is valid.
int32 property_channels(TaskHandle handle, const char *names, const char *property, bool valid,
                        const std::string &value, std::vector<Channel *> *found) {
    // The order of the checks decides which error a call with several mistakes reports: first the
    // task, then the names, then the direction, and the value last. found may already hold
    // channels when a later check fails, so it is meaningful only with status 0.
    Task *task = find_task(handle);
    if (task == nullptr) {
        return invalid_task(handle);
    }
    int32 status = named_channels(*task, names, found);
    if (status != 0) {
        return status;
    }
    // One output channel among those named refuses the whole call, so the property is not set on
    // just the inputs of a mixed list.
    for (const Channel *channel : *found) {
        if (channel->output) {
            return fail(ERR_NOT_SUPPORTED, "Property: %s\nChannel Name: %s", property, channel->name.c_str());
        }
    }
    if (!valid) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %s", property, value.c_str());
    }
    return 0;
}

// The rest of every property setter once its call is logged: the named
// input channels, when the value is valid, each take it through assign.
template <typename Assign>
int32 set_property(const Gate &gate, TaskHandle handle, const char *names, const char *property, bool valid,
                   const std::string &value, Assign assign) {
    // A call that skip passes over still ends through leave, with status 0, and no task is looked
    // up or changed.
    if (skip(gate)) {
        return leave(gate, 0);
    }
    std::vector<Channel *> found;
    int32 status = property_channels(handle, names, property, valid, value, &found);
    if (status == 0) {
        // This runs only after every named channel has passed, so assign needs no checks of its
        // own. An empty name on a task without channels gives an empty list, and the call then
        // succeeds and changes nothing.
        for (Channel *target : found) {
            assign(*target);
        }
    }
    return leave(gate, status);
}

// The fields simctl('channel') shows, in its order: a channel field added
// here is shown with no other change.
struct ChannelField {
    // Points at a string literal in the table, so simctl_channel_fields can hand it out without a
    // copy and it stays valid for the caller.
    const char *name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. Every
    // field travels as a double, which holds any int32 exactly, so one values array serves them
    // all.
    double (*get)(const Channel &);
};
const ChannelField CHANNEL_FIELDS[] = {
    {"output", [](const Channel &c) { return c.output ? 1.0 : 0.0; }},
    {"min", [](const Channel &c) { return c.min; }},
    {"max", [](const Channel &c) { return c.max; }},
    {"terminal_config", [](const Channel &c) { return static_cast<double>(c.analog.terminal_config); }},
    {"coupling", [](const Channel &c) { return static_cast<double>(c.analog.coupling); }},
    {"excitation_kind", [](const Channel &c) { return static_cast<double>(c.analog.excitation_kind); }},
    {"excitation_source", [](const Channel &c) { return static_cast<double>(c.analog.excitation_source); }},
    {"excitation_value", [](const Channel &c) { return c.analog.excitation_value; }},
    {"measurement", [](const Channel &c) { return static_cast<double>(c.analog.measurement); }},
    {"units", [](const Channel &c) { return static_cast<double>(c.analog.units); }},
    {"sensor_type", [](const Channel &c) { return static_cast<double>(c.analog.sensor_type); }},
    {"cold_junction", [](const Channel &c) { return static_cast<double>(c.analog.cold_junction); }},
    {"sensitivity", [](const Channel &c) { return c.analog.sensitivity; }},
    {"sensor_value", [](const Channel &c) { return c.analog.sensor.value; }},
    {"scale_slope", [](const Channel &c) { return c.analog.scale_slope; }},
    {"scale_intercept", [](const Channel &c) { return c.analog.scale_intercept; }},
};

}  // namespace
}  // namespace sim

using namespace sim;

extern "C" {

// Returns how many fields the table has, not how many were copied. With capacity 4 and the 16
// fields above it writes four pairs and returns 16, so a caller can ask for the size with capacity
// 0 first. A result of -1 stands for a bad argument, an unknown task or a channel the task does
// not hold.
int32_t simctl_channel_fields(uint64_t handle, const char *channel, const char **names, double *values,
                              int32_t capacity) {
    ready();
    Task *task = find_task(reinterpret_cast<TaskHandle>(static_cast<std::uintptr_t>(handle)));
    // Null arrays pass while capacity is 0 or less, because the copy loop then writes nothing.
    if (task == nullptr || channel == nullptr || (capacity > 0 && (names == nullptr || values == nullptr))) {
        return -1;
    }
    for (const Channel &candidate : task->channels) {
        if (same_name(candidate.name, channel)) {
            int32_t count = static_cast<int32_t>(sizeof CHANNEL_FIELDS / sizeof CHANNEL_FIELDS[0]);
            for (int32_t k = 0; k < count && k < capacity; k++) {
                names[k] = CHANNEL_FIELDS[k].name;
                values[k] = CHANNEL_FIELDS[k].get(candidate);
            }
            return count;
        }
    }
    return -1;
}

int32 DAQMX_SIM_CALL DAQmxSetAICoupling(TaskHandle taskHandle, const char channel[], int32 data) {
    Gate gate = enter(__func__, "%s, %s, %d", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    return set_property(gate, taskHandle, channel, "DAQmx_AI_Coupling", one_of(data, {val::AC, val::DC, val::GND}),
                        std::to_string(data), [data](Channel &target) { target.analog.coupling = data; });
}

int32 DAQMX_SIM_CALL DAQmxSetAIExcitVoltageOrCurrent(TaskHandle taskHandle, const char channel[], int32 data) {
    Gate gate = enter(__func__, "%s, %s, %d", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    return set_property(gate, taskHandle, channel, "DAQmx_AI_Excit_VoltageOrCurrent",
                        one_of(data, {val::Current, val::Voltage}), std::to_string(data),
                        [data](Channel &target) { target.analog.excitation_kind = data; });
}

int32 DAQMX_SIM_CALL DAQmxSetAIExcitSrc(TaskHandle taskHandle, const char channel[], int32 data) {
    Gate gate = enter(__func__, "%s, %s, %d", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    return set_property(gate, taskHandle, channel, "DAQmx_AI_Excit_Src",
                        one_of(data, {val::Internal, val::External, val::None}), std::to_string(data),
                        [data](Channel &target) { target.analog.excitation_source = data; });
}

// The limits 0 and 10 are themselves accepted. A NaN fails both comparisons and is refused like
// any value out of range.
int32 DAQMX_SIM_CALL DAQmxSetAIExcitVal(TaskHandle taskHandle, const char channel[], float64 data) {
    Gate gate = enter(__func__, "%s, %s, %.17g", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    char value[64];
    // Seventeen significant digits identify a double exactly, so the error shows the value that
    // was passed; std::to_string, used by the integer setters, would print 1e-7 as 0.000000.
    std::snprintf(value, sizeof value, "%.17g", data);
    return set_property(gate, taskHandle, channel, "DAQmx_AI_Excit_Val", data >= 0.0 && data <= 10.0, value,
                        [data](Channel &target) { target.analog.excitation_value = data; });
}
}  // extern "C"
