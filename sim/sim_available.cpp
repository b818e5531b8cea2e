// The samples per channel a read would get now without waiting: every
// sample a running task holds without pacing, what its clock has made with
// pacing, one on demand, none for a task that does not run.
#include <cstdint>

#include "sim_internal.h"

using namespace sim;

extern "C" {

int32 DAQMX_SIM_CALL DAQmxGetReadAvailSampPerChan(TaskHandle taskHandle, uInt32 *data) {
    Gate gate = enter("DAQmxGetReadAvailSampPerChan", "%s, %s", pointer(taskHandle).c_str(), pointer(data).c_str());
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Task *task = find_task(taskHandle);
    if (task == nullptr) {
        return leave(gate, invalid_task(taskHandle));
    }
    if (data == nullptr) {
        return leave(gate, fail(ERR_VALUE_INVALID, "Available samples address is NULL."));
    }
    std::uint64_t available = 0;
    if (task->state == TaskState::Running && !task->reference_pending) {
        if (!task->timed) {
            available = 1;
        } else {
            std::uint64_t made = realtime() ? samples_by(*task, clock_now()) : ~std::uint64_t(0);
            if (task->sample_mode == val::FiniteSamps && made > task->samples_per_channel) {
                made = task->samples_per_channel;
            }
            if (task->sample_mode == val::ContSamps && made > task->read_position + input_buffer_size(*task)) {
                made = task->read_position + input_buffer_size(*task);
            }
            available = made > task->read_position ? made - task->read_position : 0;
        }
    }
    *data = available > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uInt32>(available);
    return leave(gate, 0);
}

}  // extern "C"
