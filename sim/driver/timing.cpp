// Simulated sample clock timing: the rate, mode and samples per channel of
// a task, and the sample clock terminal it follows.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

// The sample clock a source text names: -1 for the task's own clock, or the
// device of an ai/SampleClock terminal; a relative terminal is on the
// task's own (first) device.
int32 resolve_clock(const Task &task, const char *source, int *device, std::string *terminal) {
    *device = -1;
    // Both outputs are reset before the first return, so a task on its own clock gets -1 and an
    // empty terminal, and a failed lookup leaves no earlier values behind.
    terminal->clear();
    if (source == nullptr || source[0] == '\0' || same_name("OnboardClock", source)) {
        return 0;
    }
    std::string text = source;
    std::string device_name;
    std::string rest;
    // An absolute name is split at its second slash: "/Dev1/ai/SampleClock" gives "Dev1" and
    // "ai/SampleClock". With no second slash, all after the first is the device and the rest is
    // empty.
    if (text[0] == '/') {
        std::size_t slash = text.find('/', 1);
        device_name = text.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        rest = slash == std::string::npos ? "" : text.substr(slash + 1);
    } else {
        // front() needs a device to be there; configure_timing turns away a task without channels
        // before it calls this.
        device_name = device_at(task_devices(task).front())->name;
        rest = text;
    }
    Device *found = find_device(device_name.c_str());
    if (found == nullptr || found->ai_count == 0 || !same_name("ai/SampleClock", rest.c_str())) {
        return fail(ERR_TERMINAL_INVALID, "Source Terminal: /%s/%s\nTask Name: %s", device_name.c_str(), rest.c_str(),
                    task.name.c_str());
    }
    *device = device_index(found);
    *terminal = "/" + found->name + "/ai/SampleClock";
    return 0;
}

// The rate a device's sample clock runs at when asked for requested: its
// timebase divided by the nearest whole divisor, as an X Series device
// divides it, the next larger divisor when that rate would pass maximum.
// A rate below timebase / 2^32, past the divisor's 32 bits, runs as asked.
double clock_rate(const Device &device, double requested, double maximum) {
    // With a timebase of 100 MHz and 3 MHz requested, 33.33 rounds to 33 and the clock runs at
    // about 3.03 MHz; if the maximum is 3 MHz, the divisor becomes 34 and the rate about 2.94 MHz.
    double divisor = std::round(device.timebase / requested);
    // Written as a negation so that a NaN quotient takes this way out too.
    if (!(divisor <= 4294967296.0)) {
        return requested;
    }
    // A request above twice the timebase rounds to 0, which would divide by zero below.
    if (divisor < 1.0) {
        divisor = 1.0;
    }
    // One step is enough while requested is within maximum: rounding lowers the divisor by at most
    // a half, so one more brings the rate below the requested one.
    if (device.timebase / divisor > maximum) {
        divisor += 1.0;
    }
    return device.timebase / divisor;
}

// Every check runs before the first field of the task is set, so a refused call leaves the earlier
// timing in force.
int32 configure_timing(Task &task, const char *source, double rate, int32 edge, int32 mode, uInt64 samples) {
    // Reads and writes of a running task work out their limits and waits from these fields, so
    // they must hold still until it stops.
    if (is_running(task)) {
        return fail(ERR_VALUE_INVALID, "Timing cannot change while the task runs.\nTask Name: %s", task.name.c_str());
    }
    if (task.channels.empty()) {
        return fail(ERR_NO_CHANNELS, "Task Name: %s", task.name.c_str());
    }
    if (edge != val::Rising && edge != val::Falling) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_SampClk_ActiveEdge\nRequested Value: %d", edge);
    }
    if (mode != val::FiniteSamps && mode != val::ContSamps) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_SampQuant_SampMode\nRequested Value: %d", mode);
    }
    // Zero samples are refused for a finite task only; a continuous one stores the zero.
    if (mode == val::FiniteSamps && samples == 0) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_SampQuant_SampPerChan\nRequested Value: 0");
    }
    // Tests the rate as requested, ahead of clock_rate, which relies on it not passing any
    // device's maximum.
    int32 status = check_rate(task, rate);
    if (status != 0) {
        return status;
    }
    // The slowest device sets the limit for the whole task: 250 kHz and 100 kHz give 100 kHz.
    double maximum = 0.0;
    bool first = true;
    for (int device : task_devices(task)) {
        const Device *found = device_at(device);
        double limit = is_output(task) ? found->ao_max_rate : found->ai_max_rate;
        if (first || limit < maximum) {
            maximum = limit;
        }
        first = false;
    }
    int device;
    std::string terminal;
    status = resolve_clock(task, source, &device, &terminal);
    if (status != 0) {
        return status;
    }
    // The stored rate is the one the first device's divisor yields, which may differ from the rate
    // asked for.
    task.timed = true;
    task.clock_source = terminal;
    task.clock_device = device;
    task.rate = clock_rate(*device_at(task_devices(task).front()), rate, maximum);
    task.active_edge = edge;
    task.sample_mode = mode;
    task.samples_per_channel = samples;
    return 0;
}
}  // namespace

// Tests a rate against each device of the task and returns the first error. It runs on the
// requested rate here and again on the stored rate in check_start.
int32 check_rate(const Task &task, double rate) {
    for (int index : task_devices(task)) {
        const Device &device = *device_at(index);
        bool output = is_output(task);
        double maximum = output ? device.ao_max_rate : device.ai_max_rate;
        double minimum = slowest_rate(device);
        // The negated test makes a NaN rate fail as well.
        if (!(rate >= minimum && rate <= maximum)) {
            return fail(ERR_VALUE_INVALID,
                        "Property: DAQmx_SampClk_Rate\nRequested Value: %.17g\nMaximum Value: %.17g\n"
                        "Minimum Value: %.17g\nDevice: %s\nTask Name: %s",
                        rate, maximum, minimum, device.name.c_str(), task.name.c_str());
        }
        // Only this device's analog inputs share its converter: at 250 kHz in all, four channels
        // allow 62.5 kHz each. The tiny tolerance keeps a rate right at that limit from failing
        // through rounding.
        int channels = 0;
        for (const Channel &channel : task.channels) {
            channels += channel.device == index && channel.type == val::AI ? 1 : 0;
        }
        // A multiplexed device's converter takes each channel in turn.
        if (!output && channels > 1 && device.ai_multi_rate > 0.0 &&
            rate * channels > device.ai_multi_rate * (1.0 + 1.0e-12)) {
            return fail(ERR_RATE_INVALID,
                        "Property: DAQmx_SampClk_Rate\nRequested Value: %.17g\nNumber of Channels: %d\n"
                        "Maximum Rate for the Channels: %.17g\nDevice: %s\nTask Name: %s",
                        rate, channels, device.ai_multi_rate / channels, device.name.c_str(), task.name.c_str());
        }
    }
    return 0;
}

}  // namespace sim

using namespace sim;

extern "C" {

// Copies the task's timing into state; an unknown handle or a null state returns -1 with nothing
// written.
int32_t simctl_timing_state(uint64_t handle, SimTimingState *state) {
    ready();
    Task *task = find_task(reinterpret_cast<TaskHandle>(static_cast<std::uintptr_t>(handle)));
    if (task == nullptr || state == nullptr) {
        return -1;
    }
    state->timed = task->timed ? 1 : 0;
    state->rate = task->rate;
    state->active_edge = task->active_edge;
    state->sample_mode = task->sample_mode;
    state->samples_per_channel = task->samples_per_channel;
    // A terminal name longer than the field is cut short but still terminated.
    std::snprintf(state->clock_source, sizeof state->clock_source, "%s", task->clock_source.c_str());
    // The first channel's count serves for the task, since a write gives each channel the same
    // number of samples.
    state->samples_held = task->written.empty() ? 0 : task->written.front().size();
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxCfgSampClkTiming(TaskHandle taskHandle, const char source[], float64 rate, int32 activeEdge,
                                           int32 sampleMode, uInt64 sampsPerChan) {
    // Sets up the gate that both returns below hand to leave along with their status.
    SIM_ENTER("%s, %s, %.17g, %d, %d, %llu", pointer(taskHandle).c_str(), quoted(source).c_str(), rate, activeEdge,
              sampleMode, static_cast<unsigned long long>(sampsPerChan));
    Task *task = find_task(taskHandle);
    if (task == nullptr) {
        return leave(gate, invalid_task(taskHandle));
    }
    return leave(gate, configure_timing(*task, source, rate, activeEdge, sampleMode, sampsPerChan));
}

}  // extern "C"
