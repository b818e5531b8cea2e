// The vendor's Python package reads analog waveforms through internal
// driver calls: the samples of the plain read (into one array, or into an
// array of each channel), the time of each channel's first sample and the
// interval between samples, in 100 ns ticks since 0001-01-01 UTC, and each
// channel's name and units through a callback the package gives.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

// Ticks of 100 ns from 0001-01-01 to 1970-01-01, both UTC.
const std::int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;

// The callback's types of value.
enum : int32 { WAVEFORM_STRING = 4 };

// The wall-clock time, in ticks, at a time of the pacing clock.
std::int64_t wall_ticks(std::int64_t at) {
    // The wall clock is read now and moved back by the time the pacing clock has run since `at`,
    // so the pacing clock needs no known relation to the calendar. An `at` 2,000,000 ns in the
    // past gives a result 20,000 ticks before now.
    std::int64_t now_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Both clocks are subtracted in nanoseconds before the division by 100, so only the final
    // result loses precision.
    return UNIX_EPOCH_TICKS + (now_ns - (clock_now() - at)) / 100;
}

// The size passed counts the terminating null, so "Volts" goes out with size 6. The text pointer
// belongs to `value`, and the callback's own return value becomes the status.
int32 set_text(SetWfmAttrCallback callback, void *data, uInt32 channel, const char *name, const std::string &value) {
    return callback(channel, name, WAVEFORM_STRING, value.c_str(), static_cast<uInt32>(value.size() + 1), data);
}

// One read into a single array, followed by the times and then the channel attributes. The times
// depend on how far the read moved the task's position, so that order must stay.
int32 read_waveform(std::uint64_t id, Task &task, int32 count, double timeout, int32 fill_mode, int64 t0[], int64 dt[],
                    uInt32 timing_size, SetWfmAttrCallback callback, void *callback_data, float64 *array,
                    uInt32 array_size, int32 *samples_read) {
    std::vector<Channel *> read;
    int32 status = channels_to_read(task, &read);
    if (status != 0) {
        return status;
    }
    // Both timing arrays are given or neither is, and they may be longer than the number of
    // channels read. The check comes before the read, so a refused call takes no samples from the
    // task.
    if ((t0 == nullptr) != (dt == nullptr) || (t0 != nullptr && timing_size < read.size())) {
        return fail(ERR_VALUE_INVALID,
                    "The timing arrays do not hold a time for each channel read.\nTiming Array Size: %u\n"
                    "Channels: %zu\nTask Name: %s",
                    timing_size, read.size(), task.name.c_str());
    }
    int32 got = 0;
    status = read_analog(id, task, count, timeout, static_cast<bool32>(fill_mode), array, array_size, &got);
    // The count is stored before the status is checked, so a caller also learns how many samples
    // came with a read that failed.
    if (samples_read != nullptr) {
        *samples_read = got;
    }
    if (status != 0) {
        return status;
    }
    if (t0 != nullptr) {
        // The read has already moved `read_position` past its samples, so going back by `got`
        // finds the first one: position 150 after 50 samples gives sample 100.
        std::int64_t first = wall_ticks(sample_time(task, task.read_position - static_cast<std::uint64_t>(got)));
        // Ticks per second over the rate, rounded to the nearest tick: 1000 Hz gives 10000 and
        // 44100 Hz gives 227. A task without a sample clock has no fixed interval and reports 0.
        std::int64_t interval = task.timed ? static_cast<std::int64_t>(1.0e7 / task.rate + 0.5) : 0;
        for (std::size_t c = 0; c < read.size(); ++c) {
            t0[c] = first;
            dt[c] = interval;
        }
    }
    if (callback != nullptr) {
        // The first nonzero status from the callback ends the loop and is returned, though the
        // samples and times are already in the caller's arrays. The index counts the channels
        // read, the same order as the timing arrays.
        for (std::size_t c = 0; c < read.size() && status == 0; ++c) {
            uInt32 index = static_cast<uInt32>(c);
            status = set_text(callback, callback_data, index, "NI_ChannelName", read[c]->name);
            if (status == 0) {
                status = set_text(callback, callback_data, index, "NI_UnitDescription", "Volts");
            }
        }
    }
    return status;
}

// The samples of each channel into an array of its own, through one read
// grouped by channel.
int32 read_waveforms(std::uint64_t id, Task &task, int32 count, double timeout, int64 t0[], int64 dt[],
                     uInt32 timing_size, SetWfmAttrCallback callback, void *callback_data, float64 *arrays[],
                     uInt32 array_count, uInt32 array_size, int32 *samples_read) {
    std::vector<Channel *> read;
    int32 status = channels_to_read(task, &read);
    if (status != 0) {
        return status;
    }
    // The count must match exactly, because the copy below runs over `array_count` and indexes the
    // grouped samples by it.
    if (array_count != read.size() || (array_count > 0 && arrays == nullptr)) {
        return fail(ERR_VALUE_INVALID,
                    "An array is needed for each channel read.\nArrays: %u\nChannels: %zu\n"
                    "Task Name: %s",
                    array_count, read.size(), task.name.c_str());
    }
    for (uInt32 c = 0; c < array_count; ++c) {
        if (arrays[c] == nullptr && count > 0) {
            return fail(ERR_VALUE_INVALID, "Read Array: NULL\nTask Name: %s", task.name.c_str());
        }
    }
    // `array_size` is the room in each channel's array, not the total. Testing for a positive
    // count first keeps a negative one from turning into a huge unsigned value.
    if (count > 0 && static_cast<uInt32>(count) > array_size) {
        return fail(ERR_VALUE_INVALID,
                    "The read arrays are too small for the samples requested.\n"
                    "Array Size in Samples: %u\nSamples Requested: %d\nTask Name: %s",
                    array_size, count, task.name.c_str());
    }
    // Room for the requested samples of all channels together: 100 samples of 3 channels take 300
    // values. A negative count is sized as 0.
    std::vector<float64> all(static_cast<std::size_t>(count < 0 ? 0 : count) * read.size());
    int32 got = 0;
    status = read_waveform(id, task, count, timeout, val::GroupByChannel, t0, dt, timing_size, callback, callback_data,
                           all.data(), static_cast<uInt32>(all.size()), &got);
    if (samples_read != nullptr) {
        *samples_read = got;
    }
    // Channel c starts at c * count even when fewer samples came: with 100 requested and 60 read,
    // channel 2 starts at 200 and 60 values are copied. The status is not tested here, so samples
    // that were read still reach the caller when a later step, such as the callback, fails.
    for (uInt32 c = 0; c < array_count && got > 0; ++c) {
        std::memcpy(arrays[c], all.data() + c * static_cast<std::size_t>(count),
                    static_cast<std::size_t>(got) * sizeof(float64));
    }
    return status;
}

}  // namespace
}  // namespace sim

using namespace sim;

extern "C" {

// Here `arraySizeInSamps` is the size of the one array shared by all channels. `reserved` is only
// logged.
int32 DAQMX_SIM_CALL DAQmxInternalReadAnalogWaveformEx(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                                       int32 fillMode, int64 t0Array[], int64 dtArray[],
                                                       uInt32 timingArraySize, SetWfmAttrCallback callback,
                                                       void *callbackData, float64 readArray[], uInt32 arraySizeInSamps,
                                                       int32 *sampsPerChanRead, bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %.17g, %d, %s, %s, %u, %s, %s, %s, %u, %s, %s", pointer(taskHandle).c_str(),
                      numSampsPerChan, timeout, fillMode, pointer(t0Array).c_str(), pointer(dtArray).c_str(),
                      timingArraySize, pointer(reinterpret_cast<const void *>(callback)).c_str(),
                      pointer(callbackData).c_str(), pointer(readArray).c_str(), arraySizeInSamps,
                      pointer(sampsPerChanRead).c_str(), pointer(reserved).c_str());
    return transfer(gate, taskHandle, sampsPerChanRead, [&](std::uint64_t id, Task &task) {
        return read_waveform(id, task, numSampsPerChan, timeout, fillMode, t0Array, dtArray, timingArraySize, callback,
                             callbackData, readArray, arraySizeInSamps, sampsPerChanRead);
    });
}

// There is no fill mode, since each channel has its own array, and `arraySizeInSamps` is the size
// of each of those arrays.
int32 DAQMX_SIM_CALL DAQmxInternalReadAnalogWaveformPerChan(TaskHandle taskHandle, int32 numSampsPerChan,
                                                            float64 timeout, int64 t0Array[], int64 dtArray[],
                                                            uInt32 timingArraySize, SetWfmAttrCallback callback,
                                                            void *callbackData, float64 *readArrays[],
                                                            uInt32 readArrayCount, uInt32 arraySizeInSamps,
                                                            int32 *sampsPerChanRead, bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %.17g, %s, %s, %u, %s, %s, %s, %u, %u, %s, %s", pointer(taskHandle).c_str(),
                      numSampsPerChan, timeout, pointer(t0Array).c_str(), pointer(dtArray).c_str(), timingArraySize,
                      pointer(reinterpret_cast<const void *>(callback)).c_str(), pointer(callbackData).c_str(),
                      pointer(readArrays).c_str(), readArrayCount, arraySizeInSamps, pointer(sampsPerChanRead).c_str(),
                      pointer(reserved).c_str());
    return transfer(gate, taskHandle, sampsPerChanRead, [&](std::uint64_t id, Task &task) {
        return read_waveforms(id, task, numSampsPerChan, timeout, t0Array, dtArray, timingArraySize, callback,
                              callbackData, readArrays, readArrayCount, arraySizeInSamps, sampsPerChanRead);
    });
}

}  // extern "C"
