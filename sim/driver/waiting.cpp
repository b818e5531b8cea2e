// Simulated waiting and the task queries that go with it: whether a task is
// done, waiting until it is, the samples a read would get now, and the rate
// its sample clock runs at.
//
// A task that does not run is done; so is a running task without a sample
// clock, which takes its samples on demand. A finite task is done once its
// clock has made its last sample: at once without pacing, after samples /
// rate with it. A continuous task, or one waiting for a start or reference
// trigger that has not come, never is: nothing can fire the trigger while a
// call waits.
#include <cstdint>
#include <limits>

#include "../model/model.h"

namespace sim {
namespace {

const std::int64_t ALREADY = std::numeric_limits<std::int64_t>::min();
const std::int64_t NEVER = std::numeric_limits<std::int64_t>::max();

// The clock's time at which the task is done.
std::int64_t done_at(const Task &task) {
    if (!is_running(task) || !task.timed) {
        return ALREADY;
    }
    if (task.state == TaskState::Armed || task.reference_pending || task.sample_mode != val::FiniteSamps) {
        return NEVER;
    }
    return realtime() ? time_of_sample(task, task.samples_per_channel) : ALREADY;
}

int32 wait_until_done(Task &task, double timeout) {
    if (!valid_timeout(timeout)) {
        return fail(ERR_VALUE_INVALID, "Property: timeToWait\nRequested Value: %.17g", timeout);
    }
    if (realtime()) {
        wait_until(clock_now());  // no wait so far
    }
    std::int64_t done = done_at(task);
    if (done == NEVER && timeout == val::WaitInfinitely) {
        return fail(ERR_WAIT_NOT_DONE,
                    "The task does not end by itself: it is continuous, or waits for a trigger that has not "
                    "come, and the wait has no time limit.\nTask Name: %s",
                    task.name.c_str());
    }
    if (done <= clock_now()) {
        return 0;
    }
    std::int64_t limit = timeout == val::WaitInfinitely ? done : deadline(timeout);
    if (done <= limit) {
        wait_until(done);
        return 0;
    }
    if (realtime()) {
        wait_until(limit);
    }
    return fail(ERR_WAIT_NOT_DONE, "Time Waited: %.17g s\nTask Name: %s", timeout, task.name.c_str());
}

// The same, for a call that asks about the samples a task has made: a task
// that logs without reads writes them first, and a file that cannot take
// them is the call's error.
int32 lookup_logging(TaskHandle handle, Task **task) {
    std::uint64_t id = 0;
    int32 status = lookup(handle, task, &id);
    if (status == 0) {
        status = log_made(id, **task);
    }
    return status;
}

}  // namespace

std::uint64_t available_samples(const Task &task) {
    if (task.state != TaskState::Running) {
        return 0;
    }
    if (!task.timed) {
        return 1;  // on demand: one sample per channel at a time
    }
    bool finite = task.sample_mode == val::FiniteSamps;
    if (!realtime()) {
        // Everything at once: the rest of a finite acquisition, a full buffer of a continuous one.
        return finite ? task.samples_per_channel - task.read_position : input_buffer_size(task);
    }
    std::uint64_t made = samples_by(task, clock_now());
    if (finite && made > task.samples_per_channel) {
        made = task.samples_per_channel;
    }
    std::uint64_t waiting = made > task.read_position ? made - task.read_position : 0;
    std::uint64_t buffer = input_buffer_size(task);
    return finite || waiting < buffer ? waiting : buffer;
}

}  // namespace sim

using namespace sim;

extern "C" {

int32 DAQMX_SIM_CALL DAQmxWaitUntilTaskDone(TaskHandle taskHandle, float64 timeToWait) {
    SIM_ENTER("%s, %.17g", pointer(taskHandle).c_str(), timeToWait);
    Task *task;
    int32 status = lookup(taskHandle, &task);
    if (status == 0) {
        status = wait_until_done(*task, timeToWait);
        // A file that cannot take what the clock made is the error, a
        // wait that ended before the task did or not.
        int32 logged = lookup_logging(taskHandle, &task);
        status = logged != 0 ? logged : status;
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxIsTaskDone(TaskHandle taskHandle, bool32 *isTaskDone) {
    SIM_ENTER("%s, %s", pointer(taskHandle).c_str(), pointer(isTaskDone).c_str());
    Task *task;
    int32 status = lookup_logging(taskHandle, &task);
    if (status == 0 && isTaskDone == nullptr) {
        status = fail(ERR_VALUE_INVALID, "Done address is NULL.");
    }
    if (status == 0) {
        *isTaskDone = done_at(*task) <= clock_now() ? 1 : 0;
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxGetReadAvailSampPerChan(TaskHandle taskHandle, uInt32 *data) {
    SIM_ENTER("%s, %s", pointer(taskHandle).c_str(), pointer(data).c_str());
    Task *task;
    int32 status = lookup_logging(taskHandle, &task);
    if (status == 0 && is_output(*task)) {
        status = fail(ERR_NOT_SUPPORTED, "Property: DAQmx_Read_AvailSampPerChan\nTask Name: %s", task->name.c_str());
    }
    if (status == 0 && data == nullptr) {
        status = fail(ERR_VALUE_INVALID, "Sample count address is NULL.");
    }
    if (status == 0) {
        std::uint64_t available = available_samples(*task);
        *data = available < 0xFFFFFFFFu ? static_cast<uInt32>(available) : 0xFFFFFFFFu;
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxGetSampClkRate(TaskHandle taskHandle, float64 *data) {
    SIM_ENTER("%s, %s", pointer(taskHandle).c_str(), pointer(data).c_str());
    Task *task;
    int32 status = lookup(taskHandle, &task);
    if (status == 0 && !task->timed) {
        status = fail(ERR_NOT_SUPPORTED,
                      "The task has no sample clock timing.\nProperty: DAQmx_SampClk_Rate\n"
                      "Task Name: %s",
                      task->name.c_str());
    }
    if (status == 0 && data == nullptr) {
        status = fail(ERR_VALUE_INVALID, "Rate address is NULL.");
    }
    if (status == 0) {
        *data = task->rate;
    }
    return leave(gate, status);
}

}  // extern "C"
