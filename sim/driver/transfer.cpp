// Simulated sample transfer: reads of input tasks and writes to output tasks.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

// The most samples per channel an output task buffers.
const std::uint64_t MAX_BUFFER = std::uint64_t(1) << 24;
// What a read (output false) or a write asks of its task and arguments.
int32 check_transfer(const Task &task, bool output, int32 count, double timeout, bool32 layout,
                     const char *layout_name) {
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
    if (!output) {
        int32 status = check_logging_read(task);
        if (status != 0) {
            return status;
        }
    }
    if (count < 0) {
        return fail(ERR_VALUE_INVALID, "Property: numSampsPerChan\nRequested Value: %d", count);
    }
    if (!valid_timeout(timeout)) {
        return fail(ERR_VALUE_INVALID, "Property: timeout\nRequested Value: %.17g", timeout);
    }
    if (layout != val::GroupByChannel && layout != val::GroupByScanNumber) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %u", layout_name, layout);
    }
    return 0;
}

int32 overwritten(const Task &task, std::uint64_t made, std::uint64_t buffer) {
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

// The error of a read whose samples have not come within its timeout, once
// the timeout has passed.
int32 not_yet_available(const Task &task, int32 count, double timeout) {
    wait_until(deadline(timeout));
    return fail(ERR_SAMPLES_NOT_YET_AVAILABLE,
                "Samples Requested: %d\nSamples Available: %llu\nTimeout: %.17g s\nTask Name: %s", count,
                static_cast<unsigned long long>(available_samples(task)), timeout, task.name.c_str());
}

}  // namespace

// Whether the next count samples per channel of a running input task are
// there, or will come: 0 once they are, after a wait as long as they need
// when pacing is on; the driver's error for samples that can never come or
// that were overwritten, before the wait or during it. With pacing,
// samples that do not come within the timeout (-1: no limit) fail once it
// has passed.
int32 await_samples(Task &task, int32 count, double timeout) {
    if (realtime()) {
        wait_until(clock_now());  // no wait so far: an error below comes at once
    }
    if (count == 0) {
        return 0;  // nothing to wait for, whatever the task waits for
    }
    if (task.state == TaskState::Armed || task.reference_pending) {
        // Nothing fires the trigger while the read waits: with pacing the
        // read waits out its timeout, as the driver's does; unpaced, or with
        // no limit, it fails at once.
        if (realtime() && timeout != val::WaitInfinitely) {
            wait_until(deadline(timeout));
        }
        return fail(ERR_SAMPLES_NOT_YET_AVAILABLE,
                    "The task waits for its %s trigger, which has not come.\n"
                    "Samples Requested: %d\nSamples Available: 0\nTimeout: %.17g s\nTask Name: %s",
                    task.state == TaskState::Armed ? "start" : "reference", count, timeout, task.name.c_str());
    }
    if (!task.timed) {
        return 0;  // on demand: the samples are taken as the read asks for them
    }
    std::uint64_t wanted = task.read_position + static_cast<std::uint64_t>(count);
    if (task.sample_mode == val::FiniteSamps && wanted > task.samples_per_channel) {
        return fail(ERR_READ_PAST_END, "Samples Requested: %d\nSamples Remaining: %llu\nTask Name: %s", count,
                    static_cast<unsigned long long>(task.samples_per_channel - task.read_position), task.name.c_str());
    }
    if (!realtime()) {
        return 0;
    }
    std::uint64_t made = samples_by(task, clock_now());
    std::uint64_t buffer = input_buffer_size(task);
    if (task.sample_mode == val::ContSamps && made > task.read_position + buffer &&
        task.overwrite == val::OverwriteUnreadSamps) {
        task.read_position = made - buffer;  // the oldest sample the buffer still holds
        wanted = task.read_position + static_cast<std::uint64_t>(count);
    }
    if (task.sample_mode == val::ContSamps && made > task.read_position + buffer) {
        return overwritten(task, made, buffer);
    }
    if (task.sample_mode == val::ContSamps && wanted > task.read_position + buffer) {
        // More than the buffer can ever hold: while the read waits, the
        // clock overwrites the oldest sample it has not read, as on hardware,
        // and the read fails then.
        std::uint64_t first_lost = task.read_position + buffer + 1;
        std::int64_t lost_at = time_of_sample(task, first_lost);
        if (timeout != val::WaitInfinitely && lost_at > deadline(timeout)) {
            return not_yet_available(task, count, timeout);
        }
        wait_until(lost_at);
        return overwritten(task, first_lost, buffer);
    }
    std::int64_t ready = time_of_sample(task, wanted);
    if (timeout != val::WaitInfinitely && ready > deadline(timeout)) {
        return not_yet_available(task, count, timeout);
    }
    wait_until(ready);  // no wait when they are there
    return 0;
}

namespace {

// Where a read begins, as the read's position and offset say; the driver's
// error for a position before the first sample.
int32 read_start(Task &task) {
    if (task.read_relative_to == val::CurrReadPos && task.read_offset == 0) {
        return 0;
    }
    std::int64_t base = task.read_relative_to == val::FirstSample ? 0 : static_cast<std::int64_t>(task.read_position);
    std::int64_t start = base + task.read_offset;
    if (start < 0) {
        return fail(ERR_POSITION_INVALID, "Property: DAQmx_Read_Offset\nCorresponding Value: %d\nTask Name: %s",
                    task.read_offset, task.name.c_str());
    }
    task.read_position = static_cast<std::uint64_t>(start);
    return 0;
}

int32 read_samples(std::uint64_t id, Task &task, int32 count, double timeout, bool32 fill_mode, float64 *array,
                   uInt32 array_size, int32 *samples_read) {
    int32 status = check_transfer(task, false, count, timeout, fill_mode, "fillMode");
    if (status != 0) {
        return status;
    }
    // The channels the read attributes choose; none chosen, every channel
    // (the common case, which costs the read nothing).
    std::vector<Channel *> selected;
    if (!task.read_channels.empty()) {
        status = channels_to_read(task, &selected);
        if (status != 0) {
            return status;
        }
    }
    std::uint64_t channels = selected.empty() ? task.channels.size() : selected.size();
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
    if (starts) {
        status = start_task(id, task);
        if (status != 0) {
            return status;
        }
        task.auto_started = true;
    }
    status = read_start(task);
    if (status == 0) {
        status = await_samples(task, count, timeout);
    }
    if (status != 0) {
        if (starts) {
            task.state = TaskState::Stopped;  // back to where the read found it
        }
        return status;
    }
    bool by_channel = fill_mode == val::GroupByChannel;
    std::uint64_t first = task.read_position + task.sample_offset;
    std::uint64_t per_channel = static_cast<std::uint64_t>(count);
    // A file that could not take the samples is the read's error; the
    // samples are read all the same.
    status = make_read(id, task, first, per_channel, selected.empty(), [&](std::uint64_t row, std::uint64_t rows) {
        for (std::uint64_t c = 0; c < channels; ++c) {
            fill_input(id, task, selected.empty() ? task.channels[c] : *selected[c], first + row, rows,
                       array + (by_channel ? c * per_channel + row : row * channels + c), by_channel ? 1 : channels);
        }
        return Rows{array, per_channel, row, by_channel};
    });
    task.read_position += count;
    if (samples_read != nullptr) {
        *samples_read = count;
    }
    // A finite task that a read started stops once its last sample is read;
    // so does a task without sample clock, which reads on demand.
    bool finite_done =
        task.timed && task.sample_mode == val::FiniteSamps && task.read_position >= task.samples_per_channel;
    if (task.auto_started && (!task.timed || finite_done)) {
        task.state = TaskState::Stopped;
    }
    return status;
}

// Samples per channel an output task holds at most: a finite task its
// samples per channel; any other the simulation's limit. A running
// continuous one regenerates a buffer of the samples it was started with.
std::uint64_t buffer_capacity(const Task &task) {
    if (task.timed && task.sample_mode == val::FiniteSamps) {
        return task.samples_per_channel < MAX_BUFFER ? task.samples_per_channel : MAX_BUFFER;
    }
    return MAX_BUFFER;
}

bool regenerates(const Task &task) { return task.timed && task.sample_mode == val::ContSamps && is_running(task); }

// Where a write to a running continuous output may go, as the driver's
// default regeneration has it: a write of up to the buffer's size replaces
// samples the generation has already taken. With pacing on it waits for
// that room, at most timeout seconds (a negative timeout waits as long as it
// takes); a task still armed for its trigger makes no room. Unpaced, the
// generation keeps ahead of every write. 0, or the driver's error.
int32 make_room(Task &task, int32 count, float64 timeout) {
    std::uint64_t size = task.written.front().size();
    std::uint64_t end = task.write_position + static_cast<std::uint64_t>(count);
    if (static_cast<std::uint64_t>(count) > size) {
        return fail(ERR_WRITE_TOO_LONG, "Samples to Write: %d\nBuffer Size: %llu\nTask Name: %s", count,
                    static_cast<unsigned long long>(size), task.name.c_str());
    }
    if (!realtime() || end <= size) {
        return 0;
    }
    std::uint64_t generated = task.state == TaskState::Running ? samples_by(task, clock_now()) : 0;
    std::uint64_t needed = end - size;  // samples the generation must have taken first
    if (generated >= needed) {
        wait_until(clock_now());
        return 0;
    }
    std::int64_t ready = task.state == TaskState::Running ? time_of_sample(task, needed) : INT64_MAX;
    std::int64_t limit = timeout < 0.0 ? INT64_MAX : clock_now() + static_cast<std::int64_t>(timeout * 1.0e9);
    if (ready > limit) {
        if (limit != INT64_MAX) {
            wait_until(limit);
        }
        return fail(ERR_WRITE_TOO_LONG,
                    "Some or all of the samples to write could not be written to the buffer yet. More space will "
                    "free up as samples currently in the buffer are generated.\n"
                    "Samples to Write: %d\nBuffer Size: %llu\nTask Name: %s",
                    count, static_cast<unsigned long long>(size), task.name.c_str());
    }
    wait_until(ready);
    return 0;
}

int32 write_samples(std::uint64_t id, Task &task, int32 count, bool32 auto_start, float64 timeout, bool32 layout,
                    const float64 *array, int32 *samples_written) {
    if (realtime()) {
        wait_until(clock_now());  // no wait so far
    }
    int32 status = check_transfer(task, true, count, timeout, layout, "dataLayout");
    if (status != 0) {
        return status;
    }
    if (count > 0 && array == nullptr) {
        return fail(ERR_VALUE_INVALID, "Write Array: NULL\nTask Name: %s", task.name.c_str());
    }
    std::size_t channels = task.channels.size();
    task.written.resize(channels);
    std::uint64_t held = task.written.front().size();
    std::uint64_t capacity = buffer_capacity(task);
    bool ring = regenerates(task);
    if (!ring && held + static_cast<std::uint64_t>(count) > capacity) {
        // No room comes free in the simulation: with pacing the write waits
        // out its timeout for it; with no limit it would wait forever.
        if (realtime() && timeout != val::WaitInfinitely) {
            wait_until(deadline(timeout));
        }
        return fail(ERR_WRITE_TOO_LONG, "Samples to Write: %d\nSamples Held: %llu\nBuffer Size: %llu\nTask Name: %s",
                    count, static_cast<unsigned long long>(held), static_cast<unsigned long long>(capacity),
                    task.name.c_str());
    }
    std::size_t n = static_cast<std::size_t>(count);
    for (std::size_t c = 0; c < channels; ++c) {
        const Channel &channel = task.channels[c];
        for (std::size_t s = 0; s < n; ++s) {
            double value = array[layout == val::GroupByChannel ? c * n + s : s * channels + c];
            if (!(value >= channel.min && value <= channel.max)) {
                return fail(ERR_VALUE_INVALID,
                            "A sample lies outside the channel's range.\nChannel Name: %s\n"
                            "Sample Index: %zu\nValue: %.17g\nRange: %g to %g",
                            channel.name.c_str(), s, value, channel.min, channel.max);
            }
        }
    }
    if (ring) {
        status = make_room(task, count, timeout);
        if (status != 0) {
            return status;
        }
    }
    for (std::size_t c = 0; c < channels; ++c) {
        std::vector<double> &buffer = task.written[c];
        for (std::size_t s = 0; s < n; ++s) {
            double value = array[layout == val::GroupByChannel ? c * n + s : s * channels + c];
            if (ring) {
                // The generation takes sample k from place k modulo the size.
                buffer[static_cast<std::size_t>((task.write_position + s) % held)] = value;
            } else {
                buffer.push_back(value);
            }
        }
    }
    if (ring) {
        task.write_position += static_cast<std::uint64_t>(count);
    }
    if (samples_written != nullptr) {
        *samples_written = count;
    }
    // A write that starts its task starts it once its samples are in, as
    // the driver's do. A task without sample clock puts them out at once and
    // is back where it was, its outputs holding their last sample.
    if (auto_start != 0 && task.timed && !is_running(task)) {
        status = start_task(id, task);
        task.auto_started = status == 0;
    } else if (!task.timed && (auto_start != 0 || is_running(task))) {
        for (std::vector<double> &buffer : task.written) {
            if (buffer.size() > 1) {
                buffer.erase(buffer.begin(), buffer.end() - 1);
            }
        }
        hold_levels(task);
    }
    return status;
}
}  // namespace

int32 check_start(const Task &task) {
    // Channels added after the timing share a multiplexed device's rate too.
    if (task.timed && !task_type_is(task, val::CI) && !task_type_is(task, val::CO)) {
        int32 status = check_rate(task, task.rate);
        if (status != 0) {
            return status;
        }
    }
    // A buffered generation needs its samples before it starts.
    if (is_output(task) && !task_type_is(task, val::CO) && task.timed &&
        (task.written.empty() || task.written.front().empty())) {
        return fail(ERR_NO_SAMPLES_WRITTEN, "Task Name: %s", task.name.c_str());
    }
    return 0;
}

void on_task_running(std::uint64_t id, Task &task) {
    // A sample clock starts from its first sample; a task without one takes
    // fresh samples on demand, going on from its last.
    if (task.timed) {
        task.read_position = 0;
    }
    task.started_at = clock_now();
    task.looped_outputs.clear();
    task.clock_task = 0;
    if (task.clock_device >= 0 && task.started_by != 0) {
        Task *leader = task_by_id(task.started_by);
        if (leader != nullptr && has_input_on(*leader, task.clock_device)) {
            task.clock_task = task.started_by;
            leader->looped_outputs.push_back(id);
        }
    }
    // Where its samples begin, once its clock and loopbacks are known.
    settle_triggers(id, task);
    counter_started(id, task);
}

int32 transfer_task(TaskHandle handle, int32 *done, Task **task, std::uint64_t *id) {
    int32 status = lookup(handle, task, id);
    if (status == 0 && done != nullptr) {
        *done = 0;
    }
    return status;
}

}  // namespace sim

using namespace sim;

extern "C" {

int32 DAQMX_SIM_CALL DAQmxReadAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                        float64 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                        bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %.17g, %u, %s, %u, %s, %s", pointer(taskHandle).c_str(), numSampsPerChan,
                      timeout, fillMode, pointer(readArray).c_str(), arraySizeInSamps,
                      pointer(sampsPerChanRead).c_str(), pointer(reserved).c_str());
    return transfer(gate, taskHandle, sampsPerChanRead, [&](std::uint64_t id, Task &task) {
        return read_samples(id, task, numSampsPerChan, timeout, fillMode, readArray, arraySizeInSamps,
                            sampsPerChanRead);
    });
}

int32 DAQMX_SIM_CALL DAQmxWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                         float64 timeout, bool32 dataLayout, const float64 writeArray[],
                                         int32 *sampsPerChanWritten, bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %u, %.17g, %u, %s, %s, %s", pointer(taskHandle).c_str(), numSampsPerChan,
                      autoStart, timeout, dataLayout, pointer(writeArray).c_str(), pointer(sampsPerChanWritten).c_str(),
                      pointer(reserved).c_str());
    return transfer(gate, taskHandle, sampsPerChanWritten, [&](std::uint64_t id, Task &task) {
        return write_samples(id, task, numSampsPerChan, autoStart, timeout, dataLayout, writeArray,
                             sampsPerChanWritten);
    });
}

int32 DAQMX_SIM_CALL DAQmxReadAnalogScalarF64(TaskHandle taskHandle, float64 timeout, float64 *value,
                                              bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %.17g, %s, %s", pointer(taskHandle).c_str(), timeout, pointer(value).c_str(),
                      pointer(reserved).c_str());
    return transfer(gate, taskHandle, nullptr, [&](std::uint64_t id, Task &task) {
        std::vector<Channel *> selected;
        int32 status = channels_to_read(task, &selected);
        if (status == 0 && selected.size() > 1) {
            status = fail(ERR_VALUE_INVALID, "A scalar read takes one channel.\nChannels to Read: %zu\nTask Name: %s",
                          selected.size(), task.name.c_str());
        }
        if (status == 0 && value == nullptr) {
            status = fail(ERR_VALUE_INVALID, "Value address is NULL.\nTask Name: %s", task.name.c_str());
        }
        if (status == 0) {
            status = read_samples(id, task, 1, timeout, val::GroupByChannel, value, 1, nullptr);
        }
        return status;
    });
}

int32 DAQMX_SIM_CALL DAQmxWriteAnalogScalarF64(TaskHandle taskHandle, bool32 autoStart, float64 timeout, float64 value,
                                               bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %u, %.17g, %.17g, %s", pointer(taskHandle).c_str(), autoStart, timeout, value,
                      pointer(reserved).c_str());
    return transfer(gate, taskHandle, nullptr, [&](std::uint64_t id, Task &task) {
        if (task.channels.size() > 1) {
            return fail(ERR_VALUE_INVALID, "A scalar write takes one channel.\nChannels: %zu\nTask Name: %s",
                        task.channels.size(), task.name.c_str());
        }
        return write_samples(id, task, 1, autoStart, timeout, val::GroupByChannel, &value, nullptr);
    });
}

}  // extern "C"

namespace sim {

int32 read_analog(std::uint64_t id, Task &task, int32 count, double timeout, bool32 fill_mode, float64 *array,
                  uInt32 array_size, int32 *samples_read) {
    return read_samples(id, task, count, timeout, fill_mode, array, array_size, samples_read);
}

}  // namespace sim
