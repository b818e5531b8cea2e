// Simulated properties of analog input channels: coupling and excitation,
// set on the channels a name text addresses.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "sim_internal.h"

namespace sim {
namespace {

// An empty list of choices accepts nothing, so the result is false.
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
    // The checks run in a fixed order: task, names, channel direction, then value. A call with
    // several mistakes therefore reports the first of these, even though the caller worked out
    // valid beforehand.
    Task *task = find_task(handle);
    if (task == nullptr) {
        return invalid_task(handle);
    }
    int32 status = named_channels(*task, names, found);
    if (status != 0) {
        return status;
    }
    // One output channel among the names refuses the whole call. No channel has been changed yet,
    // because assignment waits for status 0.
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
    // A skipped call still goes through leave, with status 0, and touches neither the task nor its
    // channels.
    if (skip(gate)) {
        return leave(gate, 0);
    }
    std::vector<Channel *> found;
    int32 status = property_channels(handle, names, property, valid, value, &found);
    // The list may already hold channels when a later check fails, so it is used only on status 0.
    // That makes a call apply to all the named channels or to none.
    if (status == 0) {
        for (Channel *target : found) {
            assign(*target);
        }
    }
    return leave(gate, status);
}

}  // namespace
}  // namespace sim

using namespace sim;

extern "C" {

// Returns 0 with the state filled in, or -1 with it untouched when the task, the channel or an
// argument is missing. It does not go through enter, skip and leave as the DAQmx calls do.
int32_t simctl_channel_state(uint64_t handle, const char *channel, SimChannelState *state) {
    ready();
    Task *task = find_task(reinterpret_cast<TaskHandle>(static_cast<std::uintptr_t>(handle)));
    if (task == nullptr || channel == nullptr || state == nullptr) {
        return -1;
    }
    // The first channel whose name matches supplies the state.
    for (const Channel &candidate : task->channels) {
        if (same_name(candidate.name, channel)) {
            state->output = candidate.output ? 1 : 0;
            state->min = candidate.min;
            state->max = candidate.max;
            state->terminal_config = candidate.terminal_config;
            state->coupling = candidate.coupling;
            state->excitation_kind = candidate.excitation_kind;
            state->excitation_source = candidate.excitation_source;
            state->excitation_value = candidate.excitation_value;
            return 0;
        }
    }
    return -1;
}

int32 DAQMX_SIM_CALL DAQmxSetAICoupling(TaskHandle taskHandle, const char channel[], int32 data) {
    Gate gate = enter("DAQmxSetAICoupling", "%s, %s, %d", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    // The value text is built on every call but used only in the error for a refused value. The
    // lambda copies data and stores it in one channel at a time.
    return set_property(gate, taskHandle, channel, "DAQmx_AI_Coupling", one_of(data, {val::AC, val::DC, val::GND}),
                        std::to_string(data), [data](Channel &target) { target.coupling = data; });
}

int32 DAQMX_SIM_CALL DAQmxSetAIExcitVoltageOrCurrent(TaskHandle taskHandle, const char channel[], int32 data) {
    Gate gate = enter("DAQmxSetAIExcitVoltageOrCurrent", "%s, %s, %d", pointer(taskHandle).c_str(),
                      quoted(channel).c_str(), data);
    return set_property(gate, taskHandle, channel, "DAQmx_AI_Excit_VoltageOrCurrent",
                        one_of(data, {val::Current, val::Voltage}), std::to_string(data),
                        [data](Channel &target) { target.excitation_kind = data; });
}

int32 DAQMX_SIM_CALL DAQmxSetAIExcitSrc(TaskHandle taskHandle, const char channel[], int32 data) {
    Gate gate = enter("DAQmxSetAIExcitSrc", "%s, %s, %d", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    return set_property(gate, taskHandle, channel, "DAQmx_AI_Excit_Src",
                        one_of(data, {val::Internal, val::External, val::None}), std::to_string(data),
                        [data](Channel &target) { target.excitation_source = data; });
}

int32 DAQMX_SIM_CALL DAQmxSetAIExcitVal(TaskHandle taskHandle, const char channel[], float64 data) {
    Gate gate =
        enter("DAQmxSetAIExcitVal", "%s, %s, %.17g", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    // The 17 significant digits identify a double exactly. With std::to_string, which prints six
    // decimals, a refused -1e-7 would appear as -0.000000.
    char value[64];
    std::snprintf(value, sizeof value, "%.17g", data);
    // Both ends of the range are accepted, so 0.0 and 10.0 pass. NaN fails both comparisons and is
    // refused like any value out of range.
    return set_property(gate, taskHandle, channel, "DAQmx_AI_Excit_Val", data >= 0.0 && data <= 10.0, value,
                        [data](Channel &target) { target.excitation_value = data; });
}
}  // extern "C"
