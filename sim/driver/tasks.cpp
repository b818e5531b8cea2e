// Simulated tasks: creation with unique names, handles that stay invalid
// once cleared, start and stop, and the task queries.
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

// The live tasks, each with its id and the handle value given out for it.
// Ids and handle values are never reused, so a cleared handle stays invalid
// even after the handle base changes. A cleared task leaves nothing behind
// but its part of a run of given handle values, so a script that makes and
// clears tasks for hours keeps the same memory and speed.
struct Slot {
    std::uint64_t id;
    std::uint64_t handle;
    Task task;
};
std::vector<Slot> slots;
std::uint64_t last_id = 0;

// The handle values given out, as runs first, first + 16, ..., last: one
// for each handle base, and one more each time a value is moved past.
struct Run {
    std::uint64_t first;
    std::uint64_t last;
};
std::vector<Run> given;

std::uint64_t handle_base = 0x10000;
std::uint64_t unnamed_tasks = 0;

bool handle_given(std::uint64_t value) {
    for (const Run &run : given) {
        if (value >= run.first && value <= run.last && (value - run.first) % 16 == 0) {
            return true;
        }
    }
    return false;
}

// base + 16 * id as a handle-wide value, moved on past null and past any
// value given out before.
std::uint64_t new_handle(std::uint64_t id) {
    std::uint64_t value = static_cast<std::uintptr_t>(handle_base + 16 * id);
    while (value == 0 || handle_given(value)) {
        value = static_cast<std::uintptr_t>(value + 16);
    }
    if (!given.empty() && given.back().last + 16 == value) {
        given.back().last = value;
    } else {
        given.push_back({value, value});
    }
    return value;
}

bool name_taken(const std::string &name) {
    for (const Slot &slot : slots) {
        if (same_name(slot.task.name, name.c_str())) {
            return true;
        }
    }
    return false;
}

void run(std::uint64_t id, Task &task, std::uint64_t started_by) {
    task.state = TaskState::Running;
    task.started_by = started_by;
    on_task_running(id, task);
    if (!task.timed) {
        hold_levels(task);  // an untimed output puts its samples out at its start
    }
}

// A task that begins to run fires the start trigger of each device it reads
// from: the tasks armed on that trigger start with it, and fire their own in
// turn. Each armed task starts once, so the chain ends.
void fire_start_triggers(std::uint64_t id) {
    const Task *leader = task_by_id(id);
    if (leader == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Task &follower = slots[i].task;
        if (follower.state == TaskState::Armed && follower.trigger_device >= 0 &&
            has_input_on(*leader, follower.trigger_device)) {
            run(slots[i].id, follower, id);
            fire_start_triggers(slots[i].id);
        }
    }
}

// The running or armed task, other than the one of the given id, that holds
// the device's analog-input (type AI) or analog-output (type AO) timing
// engine: one that has channels of that type on the device. Taken from the
// tasks' own states, so whatever stops or clears a task frees its engines.
// A counter is such an engine of its own: the task that holds the counter
// (a CI or CO channel of that number) holds it, whichever its type.
bool is_counter(int32 type) { return type == val::CI || type == val::CO; }

const Task *engine_holder(std::uint64_t id, const Channel &wanted) {
    for (const Slot &slot : slots) {
        if (slot.id == id || !is_running(slot.task)) {
            continue;
        }
        for (const Channel &channel : slot.task.channels) {
            bool same = is_counter(wanted.type) ? is_counter(channel.type) && channel.index == wanted.index
                                                : channel.type == wanted.type;
            if (channel.device == wanted.device && same) {
                return &slot.task;
            }
        }
    }
    return nullptr;
}

// A device's analog-input engine, its analog-output one, and each of its
// counters serve one running task at a time: 0, or the reserved-resource
// error.
int32 check_engines(std::uint64_t id, const Task &task) {
    for (const Channel &channel : task.channels) {
        if (channel.type != val::AI && channel.type != val::AO && !is_counter(channel.type)) {
            continue;  // digital lines take no engine
        }
        const Task *holder = engine_holder(id, channel);
        if (holder == nullptr) {
            continue;
        }
        if (is_counter(channel.type)) {
            return fail(ERR_RESOURCE_RESERVED, "Device: %s\nResource: ctr%d\nReserved By Task: %s\nTask Name: %s",
                        device_at(channel.device)->name.c_str(), channel.index, holder->name.c_str(),
                        task.name.c_str());
        }
        return fail(ERR_RESOURCE_RESERVED,
                    "Device: %s\nResource: analog %s timing engine\nReserved By Task: %s\nTask Name: %s",
                    device_at(channel.device)->name.c_str(), channel.type == val::AO ? "output" : "input",
                    holder->name.c_str(), task.name.c_str());
    }
    return 0;
}

}  // namespace

void reset_tasks() {
    slots.clear();
    last_id = 0;
    given.clear();
    handle_base = 0x10000;
    unnamed_tasks = 0;
}

void clear_tasks_on(int device) {
    for (std::size_t i = slots.size(); i-- > 0;) {
        bool uses = false;
        for (const Channel &channel : slots[i].task.channels) {
            uses = uses || channel.device == device;
        }
        if (uses) {
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void set_handle_base(std::uint64_t base) { handle_base = base; }

Task *find_task(TaskHandle handle, std::uint64_t *id) {
    std::uint64_t value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
    for (Slot &slot : slots) {
        if (slot.handle == value) {
            if (id != nullptr) {
                *id = slot.id;
            }
            return &slot.task;
        }
    }
    return nullptr;
}

int32 lookup(TaskHandle handle, Task **task, std::uint64_t *id) {
    *task = find_task(handle, id);
    return *task == nullptr ? invalid_task(handle) : 0;
}

Task *task_by_id(std::uint64_t id) {
    for (Slot &slot : slots) {
        if (slot.id == id) {
            return &slot.task;
        }
    }
    return nullptr;
}

int32 invalid_task(TaskHandle handle) { return fail(ERR_TASK_INVALID, "Task Handle: %s", pointer(handle).c_str()); }

int32 start_task(std::uint64_t id, Task &task) {
    if (task.channels.empty()) {
        return fail(ERR_NO_CHANNELS, "Task Name: %s", task.name.c_str());
    }
    if (is_running(task)) {
        return 0;
    }
    int32 status = check_start(task);
    if (status == 0) {
        status = check_engines(id, task);
    }
    if (status != 0) {
        return status;
    }
    status = check_triggers(task);
    if (status != 0) {
        return status;
    }
    task.auto_started = false;
    task.write_position = task.written.empty() ? 0 : task.written.front().size();
    if (task.trigger_device >= 0 || !start_trigger_met(id, task)) {
        task.ran = false;
        task.state = TaskState::Armed;
        task.started_by = 0;
    } else {
        run(id, task, 0);
        fire_start_triggers(id);
    }
    return 0;
}

std::vector<std::uint64_t> task_ids() {
    std::vector<std::uint64_t> ids;
    ids.reserve(slots.size());
    for (const Slot &slot : slots) {
        ids.push_back(slot.id);
    }
    return ids;
}

void trigger_start(std::uint64_t id, Task &task) {
    run(id, task, 0);
    fire_start_triggers(id);
}

bool is_output(const Task &task) { return !task.channels.empty() && task.channels.front().output; }

bool is_running(const Task &task) { return task.state == TaskState::Running || task.state == TaskState::Armed; }

bool has_input_on(const Task &task, int device) {
    for (const Channel &channel : task.channels) {
        if (channel.type == val::AI && channel.device == device) {
            return true;
        }
    }
    return false;
}

std::vector<int> task_devices(const Task &task) {
    std::vector<int> devices;
    for (const Channel &channel : task.channels) {
        bool seen = false;
        for (int device : devices) {
            seen = seen || device == channel.device;
        }
        if (!seen) {
            devices.push_back(channel.device);
        }
    }
    return devices;
}

}  // namespace sim

using namespace sim;

extern "C" {

void simctl_set_handle_base(uint64_t base) {
    ready();
    set_handle_base(base);
}

int32 DAQMX_SIM_CALL DAQmxCreateTask(const char taskName[], TaskHandle *taskHandle) {
    SIM_ENTER("%s, %s", quoted(taskName).c_str(), pointer(taskHandle).c_str());
    if (taskHandle == nullptr) {
        return leave(gate, fail(ERR_VALUE_INVALID, "Task handle address is NULL."));
    }
    std::string name = taskName == nullptr ? "" : taskName;
    if (name.empty()) {
        do {
            name = "_unnamedTask<" + std::to_string(unnamed_tasks++) + ">";
        } while (name_taken(name));
    } else if (name_taken(name)) {
        return leave(gate, fail(ERR_TASK_NAME_CONFLICT, "Task Name: %s", name.c_str()));
    }
    ++last_id;
    slots.push_back({last_id, new_handle(last_id), Task()});
    slots.back().task.name = name;
    *taskHandle = reinterpret_cast<TaskHandle>(static_cast<std::uintptr_t>(slots.back().handle));
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxStartTask(TaskHandle taskHandle) {
    SIM_ENTER("%s", pointer(taskHandle).c_str());
    Task *task;
    std::uint64_t id = 0;
    int32 status = lookup(taskHandle, &task, &id);
    if (status != 0) {
        return leave(gate, status);
    }
    return leave(gate, start_task(id, *task));
}

int32 DAQMX_SIM_CALL DAQmxStopTask(TaskHandle taskHandle) {
    SIM_ENTER("%s", pointer(taskHandle).c_str());
    Task *task;
    std::uint64_t id = 0;
    int32 status = lookup(taskHandle, &task, &id);
    if (status != 0) {
        return leave(gate, status);
    }
    // A file that cannot take what the clock made is the stop's error; the
    // task stops all the same.
    status = log_made(id, *task);
    if (task->state != TaskState::Created) {
        hold_levels(*task);
        task->state = TaskState::Stopped;
        task->stopped_at = clock_now();
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxClearTask(TaskHandle taskHandle) {
    SIM_ENTER("%s", pointer(taskHandle).c_str());
    Task *task;
    std::uint64_t id = 0;
    int32 status = lookup(taskHandle, &task, &id);
    if (status == 0) {
        // A file that cannot take what the clock made is the clear's error;
        // the task goes all the same.
        status = log_made(id, *task);
        // Gone: every later call on the handle is an error.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].id == id) {
                hold_levels(slots[i].task);
                slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxGetNthTaskDevice(TaskHandle taskHandle, uInt32 index, char buffer[], int32 bufferSize) {
    SIM_ENTER_TEXT(buffer, bufferSize > 0 ? static_cast<uInt32>(bufferSize) : 0, "%s, %u, %s, %d",
                   pointer(taskHandle).c_str(), index, pointer(buffer).c_str(), bufferSize);
    Task *task;
    int32 status = lookup(taskHandle, &task);
    if (status != 0) {
        return leave(gate, status);
    }
    std::vector<int> devices = task_devices(*task);
    if (index < 1 || index > devices.size()) {
        return leave(gate, fail(ERR_VALUE_INVALID, "Property: DAQmx_Task_Devices\nIndex: %u\nDevices in Task: %zu",
                                index, devices.size()));
    }
    if (bufferSize < 0) {
        return leave(gate, fail(ERR_VALUE_INVALID, "Buffer Size: %d", bufferSize));
    }
    return leave(gate, put_text(device_at(devices[index - 1])->name, buffer, static_cast<uInt32>(bufferSize)));
}

int32 DAQMX_SIM_CALL DAQmxGetTaskName(TaskHandle taskHandle, char data[], uInt32 bufferSize) {
    SIM_ENTER_TEXT(data, bufferSize, "%s, %s, %u", pointer(taskHandle).c_str(), pointer(data).c_str(), bufferSize);
    Task *task;
    int32 status = lookup(taskHandle, &task);
    return leave(gate, status != 0 ? status : put_text(task->name, data, bufferSize));
}

int32 DAQMX_SIM_CALL DAQmxGetTaskChannels(TaskHandle taskHandle, char data[], uInt32 bufferSize) {
    SIM_ENTER_TEXT(data, bufferSize, "%s, %s, %u", pointer(taskHandle).c_str(), pointer(data).c_str(), bufferSize);
    Task *task;
    int32 status = lookup(taskHandle, &task);
    if (status != 0) {
        return leave(gate, status);
    }
    std::string names;
    for (const Channel &channel : task->channels) {
        names += (names.empty() ? "" : ", ") + channel.name;
    }
    return leave(gate, put_text(names, data, bufferSize));
}

int32 DAQMX_SIM_CALL DAQmxGetTaskNumChans(TaskHandle taskHandle, uInt32 *data) {
    SIM_ENTER("%s, %s", pointer(taskHandle).c_str(), pointer(data).c_str());
    Task *task;
    int32 status = lookup(taskHandle, &task);
    if (status == 0 && data == nullptr) {
        status = fail(ERR_VALUE_INVALID, "Channel count address is NULL.");
    }
    if (status == 0) {
        *data = static_cast<uInt32>(task->channels.size());
    }
    return leave(gate, status);
}

}  // extern "C"
