// Simulated start and reference triggers on a terminal's edge or an analog
// input's level.
//
// A digital start trigger starts its task on the first chosen edge at its
// terminal after the start: at once when a wave (a rig signal, a pulse
// train) is there, otherwise when an edge comes (a looped output line, a
// pulse train that starts, simctl_fire). An analog start trigger fires at
// the first sample at or past the level crossed with the slope in the
// task's own signal on its source channel. A reference trigger of a finite
// task puts its event, the first sample at or past the crossing or edge
// after the pretrigger samples, at row pretrigger + 1 of what the task
// returns. The task's clock runs from the start; the samples before its
// first returned one are acquired and dropped, as the driver's buffer does.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

// How far the signal is searched for a crossing, in samples: two seconds
// at 1 MS/s, many periods of the slowest simulated sine at any rate.
const std::uint64_t SEARCH_LIMIT = 2000000;
const std::size_t SEARCH_BLOCK = 4096;

int32 check_idle(const Task &task) {
    if (is_running(task)) {
        return fail(ERR_VALUE_INVALID, "Triggers cannot change while the task runs.\nTask Name: %s", task.name.c_str());
    }
    return 0;
}

int32 digital_trigger(Task &task, const char *source, int32 edge, const char *property, Trigger *trigger) {
    int32 status = check_idle(task);
    if (status != 0) {
        return status;
    }
    if (edge != val::Rising && edge != val::Falling) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %d", property, edge);
    }
    int device = -1;
    int node = -1;
    if (!terminal_node(&task, source, &device, &node)) {
        return fail(ERR_TERMINAL_INVALID, "Source Terminal: %s\nTask Name: %s", source == nullptr ? "" : source,
                    task.name.c_str());
    }
    trigger->kind = TriggerKind::Digital;
    trigger->device = device;
    trigger->node = node;
    trigger->edge = edge;
    return 0;
}

int32 analog_trigger(Task &task, const char *source, int32 slope, double level, const char *property,
                     Trigger *trigger) {
    int32 status = check_idle(task);
    if (status != 0) {
        return status;
    }
    if (slope != val::Rising && slope != val::Falling) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %d", property, slope);
    }
    if (!std::isfinite(level)) {
        return fail(ERR_VALUE_INVALID, "Property: trigger level\nRequested Value: %g", level);
    }
    std::string name = source == nullptr ? "" : source;
    if (!name.empty() && name[0] == '/') {
        name = name.substr(1);
    }
    const Channel *found = nullptr;
    for (const Channel &channel : task.channels) {
        if (channel.type == val::AI && same_name(channel.name, name.c_str())) {
            found = &channel;
        }
    }
    if (found == nullptr) {
        return fail(ERR_ANALOG_SOURCE_INVALID,
                    "The analog trigger source must be an analog input channel of the task.\n"
                    "Source: %s\nTask Name: %s",
                    source == nullptr ? "" : source, task.name.c_str());
    }
    trigger->kind = TriggerKind::Analog;
    trigger->channel = found->name;
    trigger->edge = slope;
    trigger->level = level;
    return 0;
}

// Puts a configured trigger in the task's start or reference place once
// its configuration (status) succeeded; a start trigger of the task's own
// replaces one that followed another task's start.
int32 put_trigger(Task *task, int32 status, Trigger Task::*which, const Trigger &trigger) {
    if (status == 0) {
        task->*which = trigger;
        if (which == &Task::start_trigger) {
            task->trigger_device = -1;
        }
    }
    return status;
}

// Takes the task's start or reference trigger away while the task is idle.
int32 disable_trigger(TaskHandle handle, Trigger Task::*which) {
    Task *task = nullptr;
    int32 status = lookup(handle, &task);
    if (status == 0) {
        status = check_idle(*task);
    }
    return put_trigger(task, status, which, Trigger());
}

// The first sample from `from` on (at least 1) at or past the level crossed
// with the trigger's slope, in the task's signal on the trigger's channel;
// false when there is none within the search.
bool crossing(std::uint64_t id, Task &task, const Trigger &trigger, std::uint64_t from, std::uint64_t *found) {
    Channel *channel = nullptr;
    for (Channel &candidate : task.channels) {
        if (candidate.name == trigger.channel) {
            channel = &candidate;
        }
    }
    if (channel == nullptr) {
        return false;
    }
    if (from < 1) {
        from = 1;
    }
    std::vector<double> block(SEARCH_BLOCK + 1);
    bool rising = trigger.edge == val::Rising;
    for (std::uint64_t first = from - 1; first < from - 1 + SEARCH_LIMIT; first += SEARCH_BLOCK) {
        fill_input(id, task, *channel, first, block.size(), block.data(), 1);
        for (std::size_t k = 1; k < block.size(); ++k) {
            double before = block[k - 1];
            double now = block[k];
            if (rising ? before < trigger.level && now >= trigger.level
                       : before > trigger.level && now <= trigger.level) {
                *found = first + k;
                return true;
            }
        }
    }
    return false;
}

// The first chosen edge of a wave at or after a time.
std::int64_t first_edge(const Wave &wave, int32 edge, std::int64_t after) {
    double period = 1.0e9 / wave.frequency;
    double phase = edge == val::Rising ? 0.0 : wave.duty_cycle;
    double periods = after <= wave.start ? 0.0 : static_cast<double>(after - wave.start) / period - phase;
    double k = periods <= 0.0 ? 0.0 : std::ceil(periods);
    std::int64_t at = wave.start + static_cast<std::int64_t>(std::ceil((k + phase) * period));
    return at < after ? after : at;
}

// Samples of the clock from its start to a time, the sample at the time included.
std::uint64_t samples_until(const Task &task, std::int64_t time) {
    if (time <= task.clock_start) {
        return 0;
    }
    return static_cast<std::uint64_t>(std::ceil(static_cast<double>(time - task.clock_start) * task.rate / 1.0e9));
}

// The first returned sample is `offset` samples after the clock's start.
void place(Task &task, std::uint64_t offset) {
    task.sample_offset = offset;
    task.started_at = task.clock_start + static_cast<std::int64_t>(std::llround(offset * 1.0e9 / task.rate));
}

// The reference event at sample `event` (at least the pretrigger samples
// after the first sample the start trigger lets through).
void take_reference(Task &task, std::uint64_t start, std::uint64_t event) {
    std::uint64_t pretrigger = task.reference_trigger.pretrigger;
    if (event < start + pretrigger) {
        event = start + pretrigger;
    }
    place(task, event - pretrigger);
    task.reference_pending = false;
}

const char *const START_TRIGGER = "/ai/StartTrigger";

// Parses "/DEVICE/ai/StartTrigger"; the device index, or -1.
int trigger_device_of(const char *source) {
    if (source == nullptr || source[0] != '/') {
        return -1;
    }
    const char *end = std::strchr(source + 1, '/');
    if (end == nullptr || !same_name(START_TRIGGER, end)) {
        return -1;
    }
    std::string device(source + 1, end);
    Device *found = find_device(device.c_str());
    return found == nullptr ? -1 : device_index(found);
}

}  // namespace

int32 check_triggers(const Task &task) {
    bool triggered = task.start_trigger.kind != TriggerKind::None || task.reference_trigger.kind != TriggerKind::None;
    if (triggered && !task.timed) {
        return fail(ERR_VALUE_INVALID, "A triggered task needs sample clock timing.\nTask Name: %s", task.name.c_str());
    }
    if (task.reference_trigger.kind == TriggerKind::None) {
        return 0;
    }
    if (task.sample_mode != val::FiniteSamps || !task_type_is(task, val::AI)) {
        return fail(ERR_VALUE_INVALID, "A reference trigger is for finite analog input tasks.\nTask Name: %s",
                    task.name.c_str());
    }
    if (task.reference_trigger.pretrigger >= task.samples_per_channel) {
        return fail(ERR_VALUE_INVALID,
                    "Property: DAQmx_RefTrig_PretrigSamples\nRequested Value: %u\nSamples per Channel: %llu",
                    task.reference_trigger.pretrigger, static_cast<unsigned long long>(task.samples_per_channel));
    }
    return 0;
}

bool start_trigger_met(std::uint64_t id, Task &task) {
    const Trigger &trigger = task.start_trigger;
    if (trigger.kind == TriggerKind::Digital) {
        Wave wave;
        return wave_at(trigger.device, trigger.node, clock_now(), &wave);
    }
    if (trigger.kind == TriggerKind::Analog) {
        std::uint64_t at = 0;
        return crossing(id, task, trigger, 1, &at);
    }
    return true;
}

void settle_triggers(std::uint64_t id, Task &task) {
    task.clock_start = task.started_at;
    task.sample_offset = 0;
    task.reference_pending = false;
    const Trigger &start = task.start_trigger;
    if (start.kind == TriggerKind::Digital) {
        Wave wave;
        if (wave_at(start.device, start.node, task.started_at, &wave)) {
            task.clock_start = first_edge(wave, start.edge, task.started_at);
            task.started_at = task.clock_start;
        }
    } else if (start.kind == TriggerKind::Analog) {
        std::uint64_t at = 0;
        if (crossing(id, task, start, 1, &at)) {
            place(task, at);
        }
    }
    const Trigger &reference = task.reference_trigger;
    std::uint64_t first = task.sample_offset;
    if (reference.kind == TriggerKind::Analog) {
        std::uint64_t at = 0;
        task.reference_pending = true;
        if (crossing(id, task, reference, first + reference.pretrigger, &at)) {
            take_reference(task, first, at);
        }
    } else if (reference.kind == TriggerKind::Digital) {
        task.reference_pending = true;
        Wave wave;
        std::int64_t after = task.clock_start + static_cast<std::int64_t>(
                                                    std::llround((first + reference.pretrigger) * 1.0e9 / task.rate));
        if (wave_at(reference.device, reference.node, after, &wave)) {
            take_reference(task, first, samples_until(task, first_edge(wave, reference.edge, after)));
        }
    }
}

void edge_came(int device, int node, int32 edge) {
    for (std::uint64_t id : task_ids()) {
        Task *task = task_by_id(id);
        if (task == nullptr) {
            continue;
        }
        const Trigger &start = task->start_trigger;
        if (task->state == TaskState::Armed && start.kind == TriggerKind::Digital && start.device == device &&
            start.node == node && (edge == 0 || edge == start.edge)) {
            trigger_start(id, *task);
            continue;
        }
        const Trigger &reference = task->reference_trigger;
        if (task->state == TaskState::Running && task->reference_pending && reference.kind == TriggerKind::Digital &&
            reference.device == device && reference.node == node && (edge == 0 || edge == reference.edge)) {
            take_reference(*task, task->sample_offset, samples_until(*task, clock_now()));
        }
    }
}

}  // namespace sim

using namespace sim;

extern "C" {

int32 DAQMX_SIM_CALL DAQmxCfgDigEdgeStartTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerEdge) {
    SIM_ENTER("%s, %s, %d", pointer(taskHandle).c_str(), quoted(triggerSource).c_str(), triggerEdge);
    Task *task;
    int32 status = lookup(taskHandle, &task);
    if (status != 0) {
        return leave(gate, status);
    }
    if (triggerEdge != val::Rising && triggerEdge != val::Falling) {
        return leave(
            gate, fail(ERR_VALUE_INVALID, "Property: DAQmx_DigEdge_StartTrig_Edge\nRequested Value: %d", triggerEdge));
    }
    if (is_running(*task)) {
        return leave(gate, fail(ERR_VALUE_INVALID, "Triggers cannot change while the task runs.\nTask Name: %s",
                                task->name.c_str()));
    }
    // Another task's start trigger, or an edge at a line or PFI terminal.
    int device = trigger_device_of(triggerSource);
    Trigger trigger;
    if (device < 0 && !terminal_node(task, triggerSource, &trigger.device, &trigger.node)) {
        return leave(gate, fail(ERR_TERMINAL_INVALID, "Source Terminal: %s\nTask Name: %s",
                                triggerSource == nullptr ? "" : triggerSource, task->name.c_str()));
    }
    if (device < 0) {
        trigger.kind = TriggerKind::Digital;
        trigger.edge = triggerEdge;
    }
    task->trigger_device = device;
    task->start_trigger = trigger;
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxCfgAnlgEdgeStartTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerSlope,
                                               float64 triggerLevel) {
    SIM_ENTER("%s, %s, %d, %.17g", pointer(taskHandle).c_str(), quoted(triggerSource).c_str(), triggerSlope,
              triggerLevel);
    Task *task = nullptr;
    Trigger trigger;
    int32 status = lookup(taskHandle, &task);
    if (status == 0) {
        status = analog_trigger(*task, triggerSource, triggerSlope, triggerLevel, "DAQmx_AnlgEdge_StartTrig_Slope",
                                &trigger);
    }
    return leave(gate, put_trigger(task, status, &Task::start_trigger, trigger));
}

int32 DAQMX_SIM_CALL DAQmxDisableStartTrig(TaskHandle taskHandle) {
    SIM_ENTER("%s", pointer(taskHandle).c_str());
    return leave(gate, disable_trigger(taskHandle, &Task::start_trigger));
}

int32 DAQMX_SIM_CALL DAQmxCfgDigEdgeRefTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerEdge,
                                            uInt32 pretriggerSamples) {
    SIM_ENTER("%s, %s, %d, %u", pointer(taskHandle).c_str(), quoted(triggerSource).c_str(), triggerEdge,
              pretriggerSamples);
    Task *task = nullptr;
    Trigger trigger;
    int32 status = lookup(taskHandle, &task);
    if (status == 0) {
        status = digital_trigger(*task, triggerSource, triggerEdge, "DAQmx_DigEdge_RefTrig_Edge", &trigger);
    }
    trigger.pretrigger = pretriggerSamples;
    return leave(gate, put_trigger(task, status, &Task::reference_trigger, trigger));
}

int32 DAQMX_SIM_CALL DAQmxCfgAnlgEdgeRefTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerSlope,
                                             float64 triggerLevel, uInt32 pretriggerSamples) {
    SIM_ENTER("%s, %s, %d, %.17g, %u", pointer(taskHandle).c_str(), quoted(triggerSource).c_str(), triggerSlope,
              triggerLevel, pretriggerSamples);
    Task *task = nullptr;
    Trigger trigger;
    int32 status = lookup(taskHandle, &task);
    if (status == 0) {
        status =
            analog_trigger(*task, triggerSource, triggerSlope, triggerLevel, "DAQmx_AnlgEdge_RefTrig_Slope", &trigger);
    }
    trigger.pretrigger = pretriggerSamples;
    return leave(gate, put_trigger(task, status, &Task::reference_trigger, trigger));
}

int32 DAQMX_SIM_CALL DAQmxDisableRefTrig(TaskHandle taskHandle) {
    SIM_ENTER("%s", pointer(taskHandle).c_str());
    return leave(gate, disable_trigger(taskHandle, &Task::reference_trigger));
}

}  // extern "C"
