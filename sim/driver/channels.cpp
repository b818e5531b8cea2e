// Simulated channels: physical channel names as the driver reads them, and
// the creation of analog voltage input and output channels.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

// Strips spaces only, so a tab stays and makes the entry fail later. Text of nothing but spaces
// becomes empty, which parse_entry refuses for want of a slash.
std::string trim(const std::string &text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Takes plain digits only: no sign, no space, no empty text. The limit of six characters keeps the
// result at 999999 or less, so the sum cannot overflow an int. value is written only on success.
bool parse_number(const std::string &text, int *value) {
    if (text.empty() || text.size() > 6) {
        return false;
    }
    int result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        result = result * 10 + (c - '0');
    }
    *value = result;
    return true;
}

// One entry: DEVICE/aiN, DEVICE/aiN:M (either direction), or aoN likewise.
int32 parse_entry(const std::string &entry, bool output, std::vector<Channel> *channels) {
    // A missing slash and an empty device name are refused together, before any device is looked
    // up.
    std::size_t slash = entry.find('/');
    if (slash == std::string::npos || slash == 0) {
        return fail(ERR_PHYS_CHAN_INVALID, "Physical Channel Name: %s", entry.c_str());
    }
    std::string device_name = entry.substr(0, slash);
    Device *device = find_device(device_name.c_str());
    if (device == nullptr) {
        return unknown_device(device_name.c_str());
    }
    std::string rest = entry.substr(slash + 1);
    const char *prefix = output ? "ao" : "ai";
    // The direction picks both the prefix and the count to check against, so an aiN entry parsed
    // as output fails on its prefix even if the device has such an input.
    int available = output ? device->ao_count : device->ai_count;
    int first = 0;
    int last = 0;
    // In ASCII a capital letter lies 32 below its small one, so AI, Ai and ai all match. The size
    // test comes first and keeps both index reads inside the text; it also demands something after
    // the prefix.
    bool ok = rest.size() > 2 && (rest[0] == prefix[0] || rest[0] == prefix[0] - 32) &&
              (rest[1] == prefix[1] || rest[1] == prefix[1] - 32);
    if (ok) {
        std::string numbers = rest.substr(2);
        std::size_t colon = numbers.find(':');
        if (colon == std::string::npos) {
            ok = parse_number(numbers, &first);
            last = first;
        } else {
            // In a text such as 0:1:2 the second part is 1:2, whose colon is not a digit, so the
            // entry fails. An empty side, as in 0:, fails as well.
            ok = parse_number(numbers.substr(0, colon), &first) && parse_number(numbers.substr(colon + 1), &last);
        }
    }
    // Checking both ends is enough, as the indexes between them lie inside the same limits. On a
    // device with no channels in this direction, available is 0 and every entry ends here.
    if (!ok || first >= available || last >= available) {
        return fail(ERR_PHYS_CHAN_INVALID, "Physical Channel Name: %s\nDevice: %s\nAvailable %s Channels: %d",
                    entry.c_str(), device->name.c_str(), output ? "Output" : "Input", available);
    }
    // A range may run downwards: ai3:1 gives step -1 and adds ai3, ai2 and ai1 in that order, and
    // the order of the channels follows it. The loop tests for last after adding, so both
    // directions include their end and a single channel runs once.
    int step = first <= last ? 1 : -1;
    for (int index = first;; index += step) {
        Channel channel;
        // The name is rebuilt from the device's own name, the small-letter prefix and the number,
        // so AI01 and ai1 become the same text. The == comparisons in add_analog_channels and
        // named_channels depend on this.
        channel.name = device->name + "/" + prefix + std::to_string(index);
        channel.device = device_index(device);
        channel.output = output;
        channel.type = output ? val::AO : val::AI;
        channel.index = index;
        channels->push_back(channel);
        if (index == last) {
            break;
        }
    }
    return 0;
}

}  // namespace

// Adds all the requested channels or none: every check works on a local list, and the task is
// changed only in the last loop. Both analog voltage creators and simctl_add_channel end here, so
// a new rule for adding analog channels belongs in this function.
int32 add_analog_channels(TaskHandle taskHandle, const char *physical, const char *name, const AnalogRequest &request) {
    Task *task;
    int32 status = task_taking_channels(taskHandle, name, &task);
    if (status != 0) {
        return status;
    }
    bool output = request.output;
    if (!task->channels.empty() && !task_type_is(*task, val::AI) && !task_type_is(*task, val::AO)) {
        // physical may be null here, as it is parsed only further down. The empty text replaces it
        // because passing a null pointer to %s is undefined.
        return fail(ERR_VALUE_INVALID,
                    "A task holds channels of one type only.\nTask Name: %s\nPhysical Channel Name: %s",
                    task->name.c_str(), physical == nullptr ? "" : physical);
    }
    // Looking at the first channel is enough, since this check keeps all analog channels of a task
    // in one direction.
    if (!task->channels.empty() && task->channels.front().output != output) {
        return fail(ERR_VALUE_INVALID,
                    "A task holds analog input or analog output channels, not both.\n"
                    "Task Name: %s\nPhysical Channel Name: %s",
                    task->name.c_str(), physical == nullptr ? "" : physical);
    }
    std::vector<Channel> channels;
    status = parse_channels(physical, output, &channels);
    if (status != 0) {
        return status;
    }
    for (const Channel &channel : channels) {
        const Device *device = device_at(channel.device);
        double lowest = 0.0;
        double highest = 0.0;
        if (!device_measures(*device, request, &lowest, &highest)) {
            return fail(ERR_MEASUREMENT_INVALID,
                        "Physical Channel Name: %s\nRequested Measurement Type: %d\nDevice: %s\n"
                        "The device cannot make this measurement.",
                        channel.name.c_str(), request.analog.measurement, device->product_type.c_str());
        }
        // A scaled range is checked in the units the device measures in.
        double min = (request.min - request.analog.scale_intercept) / request.analog.scale_slope;
        // Undoes value = slope * x + intercept. With slope 2 and intercept 1, a request of 1 to 11
        // becomes 0 to 5 on the device.
        double max = (request.max - request.analog.scale_intercept) / request.analog.scale_slope;
        // A negative slope turns the range round: with slope -2 and intercept 0, a request of 0 to
        // 10 gives 0 and -5, swapped here to -5 and 0 before the comparison with the device's
        // limits.
        if (min > max) {
            double lower = max;
            max = min;
            min = lower;
        }
        // The request itself must rise, which is tested on the unscaled numbers because the swap
        // above would hide a reversed range. Writing it as a negated comparison also refuses NaN.
        // The margin of 1e-12 of the span, 2e-11 for a range of -10 to 10, keeps rounding in the
        // division from refusing a request that sits exactly on a limit.
        if (!(request.min < request.max) || min < lowest - 1e-12 * (highest - lowest) ||
            max > highest + 1e-12 * (highest - lowest)) {
            return fail(ERR_RANGE_INVALID,
                        "Channel Name: %s\nRequested Minimum: %g\nRequested Maximum: %g\n"
                        "Device Range: %g to %g",
                        channel.name.c_str(), request.min, request.max, lowest, highest);
        }
        if (!output) {
            status = check_terminal_config(*device, channel.name, request.analog.terminal_config);
            if (status != 0) {
                return status;
            }
        }
        for (const Channel &existing : task->channels) {
            if (existing.name == channel.name) {
                return fail(ERR_VALUE_INVALID, "The channel is already in the task.\nChannel Name: %s",
                            channel.name.c_str());
            }
        }
    }
    // Nothing can fail from here on. The channel keeps the limits as requested, in scaled units,
    // not the device limits worked out above.
    for (Channel &channel : channels) {
        channel.min = request.min;
        channel.max = request.max;
        channel.analog = request.analog;
        if (!output) {
            wire_sensor(channel);
        }
        task->channels.push_back(channel);
    }
    task->written.assign(0, {});
    return 0;
}

// The common entry check for adding analog and counter channels. On status 0 the caller has a task
// that exists and is not running; on failure *task may be null or a running task, so it must not
// be used.
int32 task_taking_channels(TaskHandle handle, const char *name, Task **task) {
    *task = find_task(handle);
    if (*task == nullptr) {
        return invalid_task(handle);
    }
    if (is_running(**task)) {
        return fail(ERR_VALUE_INVALID, "Channels cannot be added while the task runs.\nTask Name: %s",
                    (*task)->name.c_str());
    }
    // Null and empty both mean that the channel goes by its physical name.
    if (name != nullptr && name[0] != '\0') {
        return fail(ERR_NOT_SUPPORTED, "Channel names of their own are not simulated.\nName: %s", name);
    }
    return 0;
}

// Splits at commas and hands each trimmed entry to parse_entry. Null or empty text still makes one
// empty entry, which fails, so success means at least one channel. Channels of earlier entries
// stay in the vector when a later one fails; callers therefore parse into a local vector.
int32 parse_channels(const char *list, bool output, std::vector<Channel> *channels) {
    std::string text = list == nullptr ? "" : list;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        std::string entry = trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        int32 status = parse_entry(entry, output, channels);
        if (status != 0) {
            return status;
        }
        if (comma == std::string::npos) {
            return 0;
        }
        start = comma + 1;
    }
}

// The pointers point into task.channels, so they hold only until a channel is added, which may
// move the vector's storage. With an empty name a task without channels gives status 0 and an
// empty list; callers that need a channel must test for that.
int32 named_channels(Task &task, const char *names, std::vector<Channel *> *found) {
    if (names == nullptr || names[0] == '\0') {
        for (Channel &channel : task.channels) {
            found->push_back(&channel);
        }
        return 0;
    }
    std::vector<Channel> parsed;
    // The list is read first as inputs and then as outputs, since the caller does not say which it
    // holds. A list that mixes the two fails both ways and is reported as not in the task.
    if (parse_channels(names, false, &parsed) != 0) {
        parsed.clear();
        if (parse_channels(names, true, &parsed) != 0) {
            return fail(ERR_CHANNEL_NOT_IN_TASK, "Channel Name: %s\nTask Name: %s", names, task.name.c_str());
        }
    }
    for (const Channel &wanted : parsed) {
        Channel *match = nullptr;
        for (Channel &channel : task.channels) {
            if (channel.name == wanted.name) {
                match = &channel;
            }
        }
        if (match == nullptr) {
            return fail(ERR_CHANNEL_NOT_IN_TASK, "Channel Name: %s\nTask Name: %s", wanted.name.c_str(),
                        task.name.c_str());
        }
        // Pointers follow the order of the names, not the order of the channels in the task.
        found->push_back(match);
    }
    return 0;
}

}  // namespace sim

using namespace sim;

extern "C" {

// Goes straight to add_analog_channels with a fixed range of -10 to 10 and the request's default
// settings, so a device that cannot cover that range refuses the channel.
int32_t simctl_add_channel(uint64_t handle, const char *physical_channel, int32_t output) {
    ready();
    TaskHandle task = reinterpret_cast<TaskHandle>(static_cast<std::uintptr_t>(handle));
    AnalogRequest request;
    request.output = output != 0;
    request.min = -10.0;
    request.max = 10.0;
    return add_analog_channels(task, physical_channel, nullptr, request);
}

int32 DAQMX_SIM_CALL DAQmxCreateAIVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], int32 terminalConfig, float64 minVal,
                                              float64 maxVal, int32 units, const char customScaleName[]) {
    SIM_ENTER("%s, %s, %s, %d, %.17g, %.17g, %d, %s", pointer(taskHandle).c_str(), quoted(physicalChannel).c_str(),
              quoted(nameToAssignToChannel).c_str(), terminalConfig, minVal, maxVal, units,
              quoted(customScaleName).c_str());
    AnalogRequest request;
    request.min = minVal;
    request.max = maxVal;
    request.analog.terminal_config = terminalConfig;
    int32 status = take_units(units, val::Volts, "DAQmx_AI_Voltage_Units", customScaleName, &request.analog);
    // A status from take_units goes out as it is, and the task is then not even looked up.
    // Otherwise the scale that take_units was given the chance to set in request.analog goes along
    // with the range.
    return leave(
        gate, status != 0 ? status : add_analog_channels(taskHandle, physicalChannel, nameToAssignToChannel, request));
}

int32 DAQMX_SIM_CALL DAQmxCreateAOVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                              int32 units, const char customScaleName[]) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d, %s", pointer(taskHandle).c_str(), quoted(physicalChannel).c_str(),
              quoted(nameToAssignToChannel).c_str(), minVal, maxVal, units, quoted(customScaleName).c_str());
    AnalogRequest request;
    // This flag alone makes the request an output: it selects the ao prefix, the output count and
    // the skipping of the terminal and sensor steps.
    request.output = true;
    request.min = minVal;
    request.max = maxVal;
    int32 status = take_units(units, val::Volts, "DAQmx_AO_Voltage_Units", customScaleName, &request.analog);
    return leave(
        gate, status != 0 ? status : add_analog_channels(taskHandle, physicalChannel, nameToAssignToChannel, request));
}

}  // extern "C"
