// Simulated sample transfer: reads of input tasks and writes to output tasks.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sim_internal.h"

namespace sim {
namespace {

// The most samples per channel an output task buffers.
const std::uint64_t MAX_BUFFER = std::uint64_t(1) << 24;
// What a read (output false) or a write asks of its task and arguments.
int32 check_transfer(const Task &task, bool output, int32 count, bool32 layout, const char *layout_name) {
    // Asked first, so that a task without channels gets this error and not one about its type.
    // write_samples also depends on it when it takes the front of task.written.
    if (task.channels.empty()) {
        return fail(ERR_NO_CHANNELS, "Task Name: %s", task.name.c_str());
    }
    if (!task_type_is(task, val::AI) && !task_type_is(task, val::AO)) {
        return fail(ERR_VALUE_INVALID, "Analog samples cannot be %s a task without analog channels.\nTask Name: %s",
                    output ? "written to" : "read from", task.name.c_str());
    }
    if (is_output(task) != output) {
        return fail(ERR_VALUE_INVALID, "Samples cannot be %s a task of analog %s channels.\nTask Name: %s",
                    output ? "written to" : "read from", output ? "input" : "output", task.name.c_str());
    }
    // Zero passes, but -1 does not. The callers cast the count to 64 bits unsigned, where -1 would
    // become 18446744073709551615.
    if (count < 0) {
        return fail(ERR_VALUE_INVALID, "Property: numSampsPerChan\nRequested Value: %d", count);
    }
    if (layout != val::GroupByChannel && layout != val::GroupByScanNumber) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %u", layout_name, layout);
    }
    return 0;
}

}  // namespace

// Makes sure that count more samples can be read, or fails where waiting would never end. It
// leaves the read position alone; moving it is up to the caller.
int32 await_samples(Task &task, int32 count) {
    if (realtime()) {
        wait_until(clock_now());  // no wait so far: an error below comes at once
    }
    if (task.state == TaskState::Armed) {
        return fail(ERR_NOT_SUPPORTED,
                    "The task waits for a start trigger that has not come: the read would "
                    "wait forever.\nTask Name: %s",
                    task.name.c_str());
    }
    if (task.reference_pending) {
        return fail(ERR_NOT_SUPPORTED,
                    "The task waits for a reference trigger that has not come: the read would "
                    "wait forever.\nTask Name: %s",
                    task.name.c_str());
    }
    if (!task.timed) {
        return 0;  // on demand: the samples are taken as the read asks for them
    }
    // The position just past the last sample asked for. At position 900 of 1000, a count of 200
    // gives 1100 and fails, with 100 samples remaining; a count of 100 gives exactly 1000 and
    // passes.
    std::uint64_t wanted = task.read_position + static_cast<std::uint64_t>(count);
    if (task.sample_mode == val::FiniteSamps && wanted > task.samples_per_channel) {
        return fail(ERR_READ_PAST_END, "Samples Requested: %d\nSamples Remaining: %llu\nTask Name: %s", count,
                    static_cast<unsigned long long>(task.samples_per_channel - task.read_position), task.name.c_str());
    }
    // Without real time nothing has to be waited for, and no unread samples can pile up, so the
    // overwrite check below does not apply either.
    if (!realtime()) {
        return 0;
    }
    std::uint64_t made = samples_by(task, clock_now());
    std::uint64_t buffer = input_buffer_size(task);
    // A full buffer is still readable. With position 5000 and a buffer of 10000, 15000 samples
    // made are fine; at 15001 the next one to read has been overwritten. A finite task is not
    // subject to this.
    if (task.sample_mode == val::ContSamps && made > task.read_position + buffer) {
        return fail(ERR_SAMPLES_OVERWRITTEN,
                    "The application is not able to keep up with the hardware acquisition.\n"
                    "Increasing the buffer size, reading the data more frequently, or specifying a fixed number of "
                    "samples to read instead of reading all available samples might correct the problem.\n"
                    "Property: DAQmx_Read_RelativeTo\nCorresponding Value: DAQmx_Val_CurrReadPos\n"
                    "Property: DAQmx_Read_Offset\nCorresponding Value: 0\n"
                    "Samples Acquired: %llu\nSamples Read: %llu\nBuffer Size: %llu\nTask Name: %s",
                    static_cast<unsigned long long>(made), static_cast<unsigned long long>(task.read_position),
                    static_cast<unsigned long long>(buffer), task.name.c_str());
    }
    wait_until(time_of_sample(task, wanted));  // no wait when they are there
    return 0;
}

namespace {

// Checks all arguments before it starts the task, so a refused call leaves the task as it was.
// Only a successful read moves the position or sets samples_read.
int32 read_samples(std::uint64_t id, Task &task, int32 count, bool32 fill_mode, float64 *array, uInt32 array_size,
                   int32 *samples_read) {
    int32 status = check_transfer(task, false, count, fill_mode, "fillMode");
    if (status != 0) {
        return status;
    }
    std::uint64_t channels = task.channels.size();
    // Multiplied in 64 bits: a count of 2147483647 on 2 channels would overflow an int32 and might
    // pass the size test.
    std::uint64_t needed = static_cast<std::uint64_t>(count) * channels;
    if (needed > array_size) {
        return fail(ERR_VALUE_INVALID,
                    "The read array is too small for the samples requested.\n"
                    "Array Size in Samples: %u\nSamples Requested: %llu\nTask Name: %s",
                    array_size, static_cast<unsigned long long>(needed), task.name.c_str());
    }
    if (needed > 0 && array == nullptr) {
        return fail(ERR_VALUE_INVALID, "Read Array: NULL\nTask Name: %s", task.name.c_str());
    }
    // A read starts a task that is not running, as the driver's reads do.
    bool starts = !is_running(task);
    // The start must come before await_samples, which refuses an armed task and counts from
    // read_position, a value on_task_running resets for a timed task.
    if (starts) {
        status = start_task(id, task);
        if (status != 0) {
            return status;
        }
        task.auto_started = true;
    }
    status = await_samples(task, count);
    if (status != 0) {
        // Only a start made by this call is undone. A task that was already running keeps running
        // after a failed read.
        if (starts) {
            task.state = TaskState::Stopped;  // back to where the read found it
        }
        return status;
    }
    for (std::uint64_t c = 0; c < channels; ++c) {
        bool by_channel = fill_mode == val::GroupByChannel;
        // The last two arguments are the first element and the step. For channel 1 of 2 and a
        // count of 3, by channel it starts at element 3 with step 1, by scan at element 1 with
        // step 2.
        fill_input(id, task, task.channels[c], task.read_position + task.sample_offset, static_cast<std::uint64_t>(count),
                   array + (by_channel ? c * static_cast<std::uint64_t>(count) : c), by_channel ? 1 : channels);
    }
    // Moved after the loop, since each channel must be filled from the same position.
    task.read_position += count;
    if (samples_read != nullptr) {
        *samples_read = count;
    }
    // A finite task that a read started stops once its last sample is read;
    // so does a task without sample clock, which reads on demand.
    bool finite_done =
        task.timed && task.sample_mode == val::FiniteSamps && task.read_position >= task.samples_per_channel;
    // A task the caller started keeps its state, even when its last sample has been read.
    if (task.auto_started && (!task.timed || finite_done)) {
        task.state = TaskState::Stopped;
    }
    return 0;
}

// Samples per channel an output task holds at most: a finite task its
// samples per channel; a running continuous one what it was started with,
// as it cannot wait for room; any other the simulation's limit.
std::uint64_t buffer_capacity(const Task &task) {
    if (task.timed && task.sample_mode == val::FiniteSamps) {
        return task.samples_per_channel < MAX_BUFFER ? task.samples_per_channel : MAX_BUFFER;
    }
    if (task.timed && is_running(task)) {
        // This is what the task already holds, so any write of one sample or more finds no room:
        // 1000 held plus 1 exceeds 1000.
        return task.written.empty() ? 0 : task.written.front().size();
    }
    return MAX_BUFFER;
}

// Appends count samples to each channel's buffer, or none at all: the first loop checks every
// value before the second stores any.
int32 write_samples(Task &task, int32 count, bool32 auto_start, bool32 layout, const float64 *array,
                    int32 *samples_written) {
    int32 status = check_transfer(task, true, count, layout, "dataLayout");
    if (status != 0) {
        return status;
    }
    if (auto_start != 0) {
        return fail(ERR_NOT_SUPPORTED, "Writes that start their task are not simulated.\nTask Name: %s",
                    task.name.c_str());
    }
    if (count > 0 && array == nullptr) {
        return fail(ERR_VALUE_INVALID, "Write Array: NULL\nTask Name: %s", task.name.c_str());
    }
    std::size_t channels = task.channels.size();
    // The first write makes one empty buffer for each channel; later ones find the size right and
    // keep what is held. All buffers grow together, so the front one's length stands for the rest.
    task.written.resize(channels);
    std::uint64_t held = task.written.front().size();
    std::uint64_t capacity = buffer_capacity(task);
    if (held + static_cast<std::uint64_t>(count) > capacity) {
        return fail(ERR_WRITE_TOO_LONG, "Samples to Write: %d\nSamples Held: %llu\nBuffer Size: %llu\nTask Name: %s",
                    count, static_cast<unsigned long long>(held), static_cast<unsigned long long>(capacity),
                    task.name.c_str());
    }
    std::size_t n = static_cast<std::size_t>(count);
    for (std::size_t c = 0; c < channels; ++c) {
        const Channel &channel = task.channels[c];
        for (std::size_t s = 0; s < n; ++s) {
            // Sample 1 of channel 1, with 2 channels of 3 samples, is element 4 by channel and
            // element 3 by scan. The storing loop must use the same formula.
            double value = array[layout == val::GroupByChannel ? c * n + s : s * channels + c];
            // Written as a negation so that NaN, which fails both comparisons, is refused too.
            if (!(value >= channel.min && value <= channel.max)) {
                return fail(ERR_VALUE_INVALID,
                            "A sample lies outside the channel's range.\nChannel Name: %s\n"
                            "Sample Index: %zu\nValue: %.17g\nRange: %g to %g",
                            channel.name.c_str(), s, value, channel.min, channel.max);
            }
        }
    }
    for (std::size_t c = 0; c < channels; ++c) {
        std::vector<double> &buffer = task.written[c];
        for (std::size_t s = 0; s < n; ++s) {
            buffer.push_back(array[layout == val::GroupByChannel ? c * n + s : s * channels + c]);
        }
    }
    if (samples_written != nullptr) {
        *samples_written = count;
    }
    return 0;
}
}  // namespace

int32 check_start(const Task &task) {
    // A buffered generation needs its samples before it starts.
    if (is_output(task) && !task_type_is(task, val::CO) && task.timed &&
        (task.written.empty() || task.written.front().empty())) {
        // Both tests are needed: a write that failed or had a count of 0 leaves buffers in
        // task.written that hold nothing. Counter outputs are exempt because they generate pulses
        // without written samples.
        return fail(ERR_NO_SAMPLES_WRITTEN, "Task Name: %s", task.name.c_str());
    }
    return 0;
}

// Sets up the state of a new run. The start time and the clock links must be in place before
// settle_triggers, which works out from them where the samples begin.
void on_task_running(std::uint64_t id, Task &task) {
    // A sample clock starts from its first sample; a task without one takes
    // fresh samples on demand, going on from its last.
    if (task.timed) {
        task.read_position = 0;
    }
    task.started_at = clock_now();
    // Forgets the outputs linked in an earlier run. A leader must pass here before its followers,
    // or this would drop the links they add below.
    task.looped_outputs.clear();
    task.clock_task = 0;
    if (task.clock_device >= 0 && task.started_by != 0) {
        Task *leader = task_by_id(task.started_by);
        // The link is made only if the starting task still exists and has inputs on this task's
        // clock device. It is kept on both sides: the id of the leader here, and this task's id in
        // the leader's list.
        if (leader != nullptr && has_input_on(*leader, task.clock_device)) {
            task.clock_task = task.started_by;
            leader->looped_outputs.push_back(id);
        }
    }
    // Where its samples begin, once its clock and loopbacks are known.
    settle_triggers(id, task);
    counter_started(id, task);
}

}  // namespace sim

using namespace sim;

extern "C" {

int32 DAQMX_SIM_CALL DAQmxReadAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                        float64 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                        bool32 *reserved) {
    // The strings from pointer() are temporaries that live until the end of this statement, so
    // their c_str() pointers are valid only during the call to enter.
    Gate gate = enter("DAQmxReadAnalogF64", "%s, %d, %.17g, %u, %s, %u, %s, %s", pointer(taskHandle).c_str(),
                      numSampsPerChan, timeout, fillMode, pointer(readArray).c_str(), arraySizeInSamps,
                      pointer(sampsPerChanRead).c_str(), pointer(reserved).c_str());
    // A skipped call returns 0 through leave before the task is looked up, and leaves the caller's
    // outputs untouched.
    if (skip(gate)) {
        return leave(gate, 0);
    }
    std::uint64_t id = 0;
    Task *task = find_task(taskHandle, &id);
    if (task == nullptr) {
        return leave(gate, invalid_task(taskHandle));
    }
    // Cleared before the read, so that a failed one reports 0 samples and not whatever the
    // variable held.
    if (sampsPerChanRead != nullptr) {
        *sampsPerChanRead = 0;
    }
    return leave(gate,
                 read_samples(id, *task, numSampsPerChan, fillMode, readArray, arraySizeInSamps, sampsPerChanRead));
}

int32 DAQMX_SIM_CALL DAQmxWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                         float64 timeout, bool32 dataLayout, const float64 writeArray[],
                                         int32 *sampsPerChanWritten, bool32 *reserved) {
    Gate gate = enter("DAQmxWriteAnalogF64", "%s, %d, %u, %.17g, %u, %s, %s, %s", pointer(taskHandle).c_str(),
                      numSampsPerChan, autoStart, timeout, dataLayout, pointer(writeArray).c_str(),
                      pointer(sampsPerChanWritten).c_str(), pointer(reserved).c_str());
    if (skip(gate)) {
        return leave(gate, 0);
    }
    // The id is not asked for, as write_samples neither starts the task nor fills inputs, the two
    // steps of a read that need it.
    Task *task = find_task(taskHandle);
    if (task == nullptr) {
        return leave(gate, invalid_task(taskHandle));
    }
    if (sampsPerChanWritten != nullptr) {
        *sampsPerChanWritten = 0;
    }
    return leave(gate, write_samples(*task, numSampsPerChan, autoStart, dataLayout, writeArray, sampsPerChanWritten));
}

}  // extern "C"
