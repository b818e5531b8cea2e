// Simulated channel properties, sample clock timing and sample transfer.
//
// The simulation has no time of its own: a running task has produced every
// sample it will ever produce, so a read or a write is satisfied at once or
// fails; nothing ever waits. Input channels carry a known waveform, a 1 V
// sine of 10 Hz times (channel number + 1) with a little deterministic
// noise, unless an output task clocked by the input task's sample clock and
// started by its start trigger drives the output channel of the same device
// and number: then the input reads, sample for sample, what that output
// generates.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "sim_internal.h"

namespace sim {
namespace {

enum : int32 {
    VAL_DC = 10050,
    VAL_GND = 10066,
    VAL_VOLTAGE = 10322,
    VAL_EXTERNAL = 10167,
    VAL_NONE = 10230,
    // Selects interleaved order in reads and writes: one sample of each channel, then the next
    // sample of each.
    VAL_GROUP_BY_SCAN = 1,
};

// The most samples per channel an output task buffers.
const std::uint64_t MAX_BUFFER = std::uint64_t(1) << 24;

const double PI = 3.14159265358979323846;

// The first channel decides for the whole task, and a task without channels counts as not an
// output. Callers that must tell an input task from an empty one check for channels first, as
// check_transfer and configure_timing do.
bool is_output(const Task &task) { return !task.channels.empty() && task.channels.front().output; }

// Uniform in [-1 mV, 1 mV), the same for the same channel and sample.
double noise(const Channel &channel, std::uint64_t sample) {
    // The device and channel numbers sit above bit 39, so for sample numbers below 2^40 they do
    // not overlap the sample's bits and each channel gets its own sequence.
    std::uint64_t x =
        sample ^ (static_cast<std::uint64_t>(channel.device) << 48) ^ (static_cast<std::uint64_t>(channel.index) << 40);
    // The add, shift and multiply steps spread a change in any input bit over the whole word, so
    // neighbouring samples look unrelated. Unsigned overflow wraps by definition, which keeps the
    // result the same on every run.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    // The shift leaves 53 bits, as many as a double holds exactly. Dividing by 2^53 gives [0, 1),
    // doubling and subtracting 1 gives [-1, 1), and the last factor scales that to millivolts. A
    // shifted value of 2^52 gives 0.5, then 0.
    return (static_cast<double>(x >> 11) / 9007199254740992.0 * 2.0 - 1.0) * 1.0e-3;
}

// What an input channel sees at a sample when nothing is looped back to it.
double own_signal(const Channel &channel, std::uint64_t sample, double rate) {
    // The phase comes from the absolute sample number, so consecutive reads join without a jump.
    // Channel index 2 has 30 Hz; at 1000 samples per second, sample 25 is 0.75 of a period, where
    // the sine is -1.
    double frequency = 10.0 * (channel.index + 1);
    return std::sin(2.0 * PI * frequency * static_cast<double>(sample) / rate) + noise(channel, sample);
}

// What output channel j of a task generates at a sample: a continuous task
// loops its buffer, a finite one generates its samples per channel from the
// buffer, looped as needed, and then holds the last value.
double generated(const Task &output, std::size_t j, std::uint64_t sample) {
    const std::vector<double> &buffer = output.written[j];
    // An empty buffer yields 0 V, and returning here also keeps the modulo below from dividing by
    // zero.
    if (buffer.empty()) {
        return 0.0;
    }
    // Holds the final value after a finite generation ends. With 5 samples per channel and a
    // buffer of 3, sample 9 becomes sample 4 and reads buffer[1]. The subtraction does not wrap,
    // because configure_timing refuses a finite count of 0.
    if (output.sample_mode == DAQmx_Val_FiniteSamps && sample >= output.samples_per_channel) {
        sample = output.samples_per_channel - 1;
    }
    // A buffer shorter than the generation repeats: with 3 values, sample 7 reads buffer[1].
    return buffer[sample % buffer.size()];
}

// Where an input channel's samples come from.
struct Source {
    const Task *output = nullptr;  // nullptr: the channel's own signal
    std::size_t channel = 0;       // the output task's channel
};

Source source_of(std::uint64_t id, const Task &input, const Channel &channel) {
    Source source;
    // The list holds task ids rather than pointers, so each one is looked up again on every read.
    for (std::uint64_t output_id : input.looped_outputs) {
        const Task *output = task_by_id(output_id);
        // An id stays in the list until the input task next starts, so it may belong to an output
        // that is gone, stopped or since started on another clock. Such an output no longer drives
        // anything, and the search goes on.
        if (output == nullptr || output->state != TaskState::Running || output->clock_task != id) {
            continue;
        }
        // The second bound matters because written gets its entries only when samples are written
        // and may be shorter than the channel list.
        for (std::size_t j = 0; j < output->channels.size() && j < output->written.size(); ++j) {
            const Channel &candidate = output->channels[j];
            // Outputs pair with inputs by device and channel number alone. The first match in the
            // order of looped_outputs wins.
            if (candidate.device == channel.device && candidate.index == channel.index) {
                source.output = output;
                source.channel = j;
                return source;
            }
        }
    }
    // No running output matched, so output stays null and the channel reads its own signal.
    return source;
}

double sample_of(const Source &source, const Channel &channel, std::uint64_t sample, double rate) {
    double value = source.output != nullptr ? generated(*source.output, source.channel, sample)
                                            : own_signal(channel, sample, rate);
    // The converter saturates at the channel's range.
    if (value < channel.min) {
        // A looped-back or own value beyond the range reads as the limit itself: the 1 V sine on a
        // channel ranging from -0.5 to 0.5 flattens at those two values.
        value = channel.min;
    }
    if (value > channel.max) {
        value = channel.max;
    }
    return value;
}

// What a read (output false) or a write asks of its task and arguments.
int32 check_transfer(const Task &task, bool output, int32 count, bool32 layout, const char *layout_name) {
    // This has to come before the direction test, because is_output calls an empty task an input
    // and the error would then name the wrong problem.
    if (task.channels.empty()) {
        return fail(ERR_NO_CHANNELS, "Task Name: %s", task.name.c_str());
    }
    if (is_output(task) != output) {
        return fail(ERR_VALUE_INVALID, "Samples cannot be %s a task of analog %s channels.\nTask Name: %s",
                    output ? "written to" : "read from", output ? "input" : "output", task.name.c_str());
    }
    // Zero is allowed and transfers nothing. Refusing negative counts here is what lets the
    // callers convert count to unsigned types.
    if (count < 0) {
        return fail(ERR_VALUE_INVALID, "Property: numSampsPerChan\nRequested Value: %d", count);
    }
    if (layout != DAQmx_Val_GroupByChannel && layout != VAL_GROUP_BY_SCAN) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %u", layout_name, layout);
    }
    return 0;
}

int32 read_samples(std::uint64_t id, Task &task, int32 count, bool32 fill_mode, float64 *array, uInt32 array_size,
                   int32 *samples_read) {
    // Everything that can fail is checked before the first sample is stored, so a refused read
    // leaves the array and the read position as they were.
    int32 status = check_transfer(task, false, count, fill_mode, "fillMode");
    if (status != 0) {
        return status;
    }
    std::uint64_t channels = task.channels.size();
    // The product is formed in 64 bits, so a large count times the channels cannot wrap and slip
    // under array_size. The array size covers all channels together: 100 samples of 4 channels
    // need 400.
    std::uint64_t needed = static_cast<std::uint64_t>(count) * channels;
    if (needed > array_size) {
        return fail(ERR_VALUE_INVALID,
                    "The read array is too small for the samples requested.\n"
                    "Array Size in Samples: %u\nSamples Requested: %llu\nTask Name: %s",
                    array_size, static_cast<unsigned long long>(needed), task.name.c_str());
    }
    // A null array is accepted when no samples are asked for.
    if (needed > 0 && array == nullptr) {
        return fail(ERR_VALUE_INVALID, "Read Array: NULL\nTask Name: %s", task.name.c_str());
    }
    // An armed task is not running either, so this test must come first for the caller to learn
    // that the trigger is what is missing.
    if (task.state == TaskState::Armed) {
        return fail(ERR_NOT_SUPPORTED,
                    "The task waits for a start trigger that has not come: the read would "
                    "wait forever.\nTask Name: %s",
                    task.name.c_str());
    }
    if (task.state != TaskState::Running) {
        return fail(ERR_NOT_SUPPORTED,
                    "Reading a task that is not running is not simulated: start the task "
                    "first.\nTask Name: %s",
                    task.name.c_str());
    }
    // Only finite timed tasks run out of samples; the others can be read without end.
    if (task.timed && task.sample_mode == DAQmx_Val_FiniteSamps) {
        // The difference cannot wrap: on_task_running sets the position to 0, and each read
        // advances it by no more than what remains. After 300 of 1000 samples, 700 are left, and
        // asking for 701 fails without delivering a part.
        std::uint64_t remaining = task.samples_per_channel - task.read_position;
        if (static_cast<std::uint64_t>(count) > remaining) {
            return fail(ERR_READ_PAST_END, "Samples Requested: %d\nSamples Remaining: %llu\nTask Name: %s", count,
                        static_cast<unsigned long long>(remaining), task.name.c_str());
        }
    }
    for (std::uint64_t c = 0; c < channels; ++c) {
        const Channel &channel = task.channels[c];
        // The source is looked up once per channel and used for the whole read. No task changes
        // state inside the loop, so the pointer it holds stays usable.
        Source source = source_of(id, task, channel);
        for (std::uint64_t s = 0; s < static_cast<std::uint64_t>(count); ++s) {
            // For 2 channels and 3 samples each, sample 0 of channel 1 goes to index 3 when
            // grouped by channel and to index 1 when grouped by scan.
            std::uint64_t at = fill_mode == DAQmx_Val_GroupByChannel ? c * count + s : s * channels + c;
            array[at] = sample_of(source, channel, task.read_position + s, task.rate);
        }
    }
    // Advanced once, after all channels are filled, since every channel has to start from the same
    // position. The next read continues from here.
    task.read_position += count;
    if (samples_read != nullptr) {
        *samples_read = count;
    }
    return 0;
}

// Samples per channel an output task holds at most: a finite task its
// samples per channel; a running continuous one what it was started with,
// as it cannot wait for room; any other the simulation's limit.
std::uint64_t buffer_capacity(const Task &task) {
    // A finite task cannot be given more than it will generate. Fewer samples are allowed, as
    // generated loops them.
    if (task.timed && task.sample_mode == DAQmx_Val_FiniteSamps) {
        return task.samples_per_channel < MAX_BUFFER ? task.samples_per_channel : MAX_BUFFER;
    }
    // Capacity then equals what is already held, so any further write of one or more samples fails
    // in write_samples, while a write of zero still passes.
    if (task.timed && is_running(task)) {
        return task.written.empty() ? 0 : task.written.front().size();
    }
    return MAX_BUFFER;
}

int32 write_samples(Task &task, int32 count, bool32 auto_start, bool32 layout, const float64 *array,
                    int32 *samples_written) {
    // All checks come before the first append, so a refused write leaves the samples already held
    // unchanged.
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
    // Gives each channel a buffer, and ensures front() below exists. This happens before the
    // remaining checks, so even a refused write can leave empty buffers behind; check_start
    // therefore tests the buffer's length as well.
    task.written.resize(channels);
    std::uint64_t held = task.written.front().size();
    std::uint64_t capacity = buffer_capacity(task);
    // Successive writes add up. With 1000 samples per channel and 600 held, 400 more fit and 401
    // are refused. The first channel's length stands for all of them, since a write appends the
    // same count to each.
    if (held + static_cast<std::uint64_t>(count) > capacity) {
        return fail(ERR_WRITE_TOO_LONG, "Samples to Write: %d\nSamples Held: %llu\nBuffer Size: %llu\nTask Name: %s",
                    count, static_cast<unsigned long long>(held), static_cast<unsigned long long>(capacity),
                    task.name.c_str());
    }
    std::size_t n = static_cast<std::size_t>(count);
    // A separate pass checks every value before the next one appends any. In a single pass, a bad
    // sample in the second channel would leave the first channel longer than the second.
    for (std::size_t c = 0; c < channels; ++c) {
        const Channel &channel = task.channels[c];
        for (std::size_t s = 0; s < n; ++s) {
            double value = array[layout == DAQmx_Val_GroupByChannel ? c * n + s : s * channels + c];
            // Written as a negation so that NaN, for which both comparisons are false, is refused
            // too.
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
            // The index must match the one in the checking pass, or values other than those
            // checked would be stored.
            buffer.push_back(array[layout == DAQmx_Val_GroupByChannel ? c * n + s : s * channels + c]);
        }
    }
    if (samples_written != nullptr) {
        *samples_written = count;
    }
    return 0;
}

// The sample clock a source text names: -1 for the task's own clock, or the
// device of an ai/SampleClock terminal; a relative terminal is on the
// task's own (first) device.
int32 resolve_clock(const Task &task, const char *source, int *device, std::string *terminal) {
    *device = -1;
    // Both results start as the task's own clock: device -1 and an empty terminal. An early return
    // leaves exactly that.
    terminal->clear();
    if (source == nullptr || source[0] == '\0' || same_name("OnboardClock", source)) {
        return 0;
    }
    std::string text = source;
    std::string device_name;
    std::string rest;
    // An absolute name splits at its second slash: "/Dev1/ai/SampleClock" gives the device "Dev1"
    // and the rest "ai/SampleClock". Without a second slash, as in "/Dev1", the rest is empty and
    // the comparison below refuses it.
    if (text[0] == '/') {
        std::size_t slash = text.find('/', 1);
        device_name = text.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        rest = slash == std::string::npos ? "" : text.substr(slash + 1);
    } else {
        // Needs at least one channel to have a first device, which configure_timing checks before
        // it calls.
        device_name = device_at(task_devices(task).front())->name;
        rest = text;
    }
    Device *found = find_device(device_name.c_str());
    // Any other terminal is refused, and so is the sample clock of a device without analog inputs.
    // On success the stored terminal uses the inventory's spelling of the device name, not the
    // caller's.
    if (found == nullptr || found->ai_count == 0 || !same_name("ai/SampleClock", rest.c_str())) {
        return fail(ERR_TERMINAL_INVALID, "Source Terminal: /%s/%s\nTask Name: %s", device_name.c_str(), rest.c_str(),
                    task.name.c_str());
    }
    *device = device_index(found);
    *terminal = "/" + found->name + "/ai/SampleClock";
    return 0;
}

// Each check returns before the task is touched, so a failed call keeps the earlier timing whole.
int32 configure_timing(Task &task, const char *source, double rate, int32 edge, int32 mode, uInt64 samples) {
    if (is_running(task)) {
        return fail(ERR_VALUE_INVALID, "Timing cannot change while the task runs.\nTask Name: %s", task.name.c_str());
    }
    if (task.channels.empty()) {
        return fail(ERR_NO_CHANNELS, "Task Name: %s", task.name.c_str());
    }
    if (edge != DAQmx_Val_Rising && edge != SIM_FALLING) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_SampClk_ActiveEdge\nRequested Value: %d", edge);
    }
    if (mode != DAQmx_Val_FiniteSamps && mode != DAQmx_Val_ContSamps) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_SampQuant_SampMode\nRequested Value: %d", mode);
    }
    // A count of 0 is refused for finite tasks only; a continuous one stores whatever it was
    // given. generated depends on this when it subtracts 1 from the count.
    if (mode == DAQmx_Val_FiniteSamps && samples == 0) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_SampQuant_SampPerChan\nRequested Value: 0");
    }
    double maximum = 0.0;
    bool first = true;
    // The slowest device sets the limit: with maxima of 250000 and 100000, the task may run at
    // 100000. The first flag makes the first device's limit replace the initial 0, which would
    // otherwise stay the minimum.
    for (int device : task_devices(task)) {
        const Device *found = device_at(device);
        double limit = is_output(task) ? found->ao_max_rate : found->ai_max_rate;
        if (first || limit < maximum) {
            maximum = limit;
        }
        first = false;
    }
    // The negated form also refuses a NaN rate. The maximum itself is allowed.
    if (!(rate > 0.0 && rate <= maximum)) {
        return fail(ERR_RATE_INVALID,
                    "Property: DAQmx_SampClk_Rate\nRequested Value: %.17g\nMaximum: %.17g\n"
                    "Task Name: %s",
                    rate, maximum, task.name.c_str());
    }
    // The clock is resolved into locals, so an unknown terminal leaves the task's old clock in
    // place.
    int device;
    std::string terminal;
    int32 status = resolve_clock(task, source, &device, &terminal);
    if (status != 0) {
        return status;
    }
    // From here on the buffer limits, the finite read limit and check_start treat the task as
    // timed.
    task.timed = true;
    task.clock_source = terminal;
    task.clock_device = device;
    task.rate = rate;
    task.active_edge = edge;
    task.sample_mode = mode;
    task.samples_per_channel = samples;
    return 0;
}

// ---- Channel properties: AI channels only, found by their names.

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
    Task *task = find_task(handle);
    if (task == nullptr) {
        return invalid_task(handle);
    }
    // Fills found before the direction and value checks, so callers must ignore the list unless
    // the status is 0.
    int32 status = named_channels(*task, names, found);
    if (status != 0) {
        return status;
    }
    for (const Channel *channel : *found) {
        if (channel->output) {
            return fail(ERR_NOT_A_CHASSIS, "Property: %s\nChannel Name: %s", property, channel->name.c_str());
        }
    }
    // The value is judged last, so an unknown task or channel is reported in preference to a bad
    // value.
    if (!valid) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %s", property, value.c_str());
    }
    return 0;
}

}  // namespace

// Only timed output tasks can fail here. An input task, an untimed one or one without channels
// passes.
int32 check_start(const Task &task) {
    // A buffered generation needs its samples before it starts.
    if (is_output(task) && task.timed && (task.written.empty() || task.written.front().empty())) {
        return fail(ERR_NO_SAMPLES_WRITTEN, "Task Name: %s", task.name.c_str());
    }
    return 0;
}

// Must run for an input task before it runs for the outputs that task starts. Each output adds
// itself to the leader's list, and the leader's own call clears that list, so the reverse order
// would lose the loopback.
void on_task_running(std::uint64_t id, Task &task) {
    // Drops what an earlier run left behind: the next read starts at sample 0, and old links do
    // not carry over.
    task.read_position = 0;
    task.looped_outputs.clear();
    task.clock_task = 0;
    // A link needs both conditions: a clock terminal named in the timing, and another task that
    // started this one. An output with only one of them runs unlinked, with clock_task 0.
    if (task.clock_device >= 0 && task.started_by != 0) {
        Task *leader = task_by_id(task.started_by);
        // The starting task must also have inputs on the device whose clock is used, or its
        // samples would not be paced by the same clock.
        if (leader != nullptr && has_input_on(*leader, task.clock_device)) {
            task.clock_task = task.started_by;
            // The link is kept on both sides: the leader lists this task, and this task names the
            // leader. source_of requires both to agree before it uses the output.
            leader->looped_outputs.push_back(id);
        }
    }
}

}  // namespace sim

using namespace sim;

extern "C" {

// A query outside the DAQmx calls: it skips the gate and answers -1, leaving the state untouched,
// if anything is missing.
int32_t simctl_channel_state(uint64_t handle, const char *channel, SimChannelState *state) {
    ready();
    Task *task = find_task(reinterpret_cast<TaskHandle>(static_cast<std::uintptr_t>(handle)));
    if (task == nullptr || channel == nullptr || state == nullptr) {
        return -1;
    }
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
    // A terminal longer than the field is cut short, and the text is still terminated.
    std::snprintf(state->clock_source, sizeof state->clock_source, "%s", task->clock_source.c_str());
    // Counts samples per channel, taken from the first buffer, not the total over all channels.
    state->samples_held = task->written.empty() ? 0 : task->written.front().size();
    return 0;
}

int32 DAQMX_CALL DAQmxSetAICoupling(TaskHandle taskHandle, const char channel[], int32 data) {
    Gate gate = enter("DAQmxSetAICoupling", "%s, %s, %d", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    if (skip(gate)) {
        return leave(gate, 0);
    }
    std::vector<Channel *> found;
    // The status is 0 only when every named channel may take the value, so the loop below changes
    // all of them or none.
    int32 status = property_channels(taskHandle, channel, "DAQmx_AI_Coupling",
                                     one_of(data, {DAQmx_Val_AC, VAL_DC, VAL_GND}), std::to_string(data), &found);
    if (status == 0) {
        for (Channel *target : found) {
            target->coupling = data;
        }
    }
    return leave(gate, status);
}

int32 DAQMX_CALL DAQmxSetAIExcitVoltageOrCurrent(TaskHandle taskHandle, const char channel[], int32 data) {
    Gate gate = enter("DAQmxSetAIExcitVoltageOrCurrent", "%s, %s, %d", pointer(taskHandle).c_str(),
                      quoted(channel).c_str(), data);
    if (skip(gate)) {
        return leave(gate, 0);
    }
    std::vector<Channel *> found;
    int32 status = property_channels(taskHandle, channel, "DAQmx_AI_Excit_VoltageOrCurrent",
                                     one_of(data, {DAQmx_Val_Current, VAL_VOLTAGE}), std::to_string(data), &found);
    if (status == 0) {
        for (Channel *target : found) {
            target->excitation_kind = data;
        }
    }
    return leave(gate, status);
}

int32 DAQMX_CALL DAQmxSetAIExcitSrc(TaskHandle taskHandle, const char channel[], int32 data) {
    Gate gate = enter("DAQmxSetAIExcitSrc", "%s, %s, %d", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    if (skip(gate)) {
        return leave(gate, 0);
    }
    std::vector<Channel *> found;
    int32 status =
        property_channels(taskHandle, channel, "DAQmx_AI_Excit_Src",
                          one_of(data, {DAQmx_Val_Internal, VAL_EXTERNAL, VAL_NONE}), std::to_string(data), &found);
    if (status == 0) {
        for (Channel *target : found) {
            target->excitation_source = data;
        }
    }
    return leave(gate, status);
}

int32 DAQMX_CALL DAQmxSetAIExcitVal(TaskHandle taskHandle, const char channel[], float64 data) {
    Gate gate =
        enter("DAQmxSetAIExcitVal", "%s, %s, %.17g", pointer(taskHandle).c_str(), quoted(channel).c_str(), data);
    if (skip(gate)) {
        return leave(gate, 0);
    }
    std::vector<Channel *> found;
    char value[64];
    std::snprintf(value, sizeof value, "%.17g", data);
    // Both limits are inclusive, and NaN fails the range test. The text carries 17 digits so that
    // an error shows the exact value requested.
    int32 status =
        property_channels(taskHandle, channel, "DAQmx_AI_Excit_Val", data >= 0.0 && data <= 10.0, value, &found);
    if (status == 0) {
        for (Channel *target : found) {
            target->excitation_value = data;
        }
    }
    return leave(gate, status);
}

int32 DAQMX_CALL DAQmxCfgSampClkTiming(TaskHandle taskHandle, const char source[], float64 rate, int32 activeEdge,
                                       int32 sampleMode, uInt64 sampsPerChan) {
    Gate gate =
        enter("DAQmxCfgSampClkTiming", "%s, %s, %.17g, %d, %d, %llu", pointer(taskHandle).c_str(),
              quoted(source).c_str(), rate, activeEdge, sampleMode, static_cast<unsigned long long>(sampsPerChan));
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Task *task = find_task(taskHandle);
    if (task == nullptr) {
        return leave(gate, invalid_task(taskHandle));
    }
    // The gate is closed with whatever status the configuration returns, so success and failure
    // leave by the same path.
    return leave(gate, configure_timing(*task, source, rate, activeEdge, sampleMode, sampsPerChan));
}

int32 DAQMX_CALL DAQmxReadAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                    float64 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                    bool32 *reserved) {
    Gate gate = enter("DAQmxReadAnalogF64", "%s, %d, %.17g, %u, %s, %u, %s, %s", pointer(taskHandle).c_str(),
                      numSampsPerChan, timeout, fillMode, pointer(readArray).c_str(), arraySizeInSamps,
                      pointer(sampsPerChanRead).c_str(), pointer(reserved).c_str());
    if (skip(gate)) {
        return leave(gate, 0);
    }
    std::uint64_t id = 0;
    // The id is fetched along with the task because source_of compares it with each output's
    // clock_task.
    Task *task = find_task(taskHandle, &id);
    if (task == nullptr) {
        return leave(gate, invalid_task(taskHandle));
    }
    // Cleared before the read so that a failed one reports 0 samples. An unknown task returns
    // earlier and leaves the caller's value alone.
    if (sampsPerChanRead != nullptr) {
        *sampsPerChanRead = 0;
    }
    // The timeout is logged but not passed on, as a read either succeeds at once or fails.
    return leave(gate,
                 read_samples(id, *task, numSampsPerChan, fillMode, readArray, arraySizeInSamps, sampsPerChanRead));
}

int32 DAQMX_CALL DAQmxWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart, float64 timeout,
                                     bool32 dataLayout, const float64 writeArray[], int32 *sampsPerChanWritten,
                                     bool32 *reserved) {
    Gate gate = enter("DAQmxWriteAnalogF64", "%s, %d, %u, %.17g, %u, %s, %s, %s", pointer(taskHandle).c_str(),
                      numSampsPerChan, autoStart, timeout, dataLayout, pointer(writeArray).c_str(),
                      pointer(sampsPerChanWritten).c_str(), pointer(reserved).c_str());
    if (skip(gate)) {
        return leave(gate, 0);
    }
    Task *task = find_task(taskHandle);
    if (task == nullptr) {
        return leave(gate, invalid_task(taskHandle));
    }
    // Reports 0 for a write that is refused; write_samples replaces it only after all samples are
    // stored.
    if (sampsPerChanWritten != nullptr) {
        *sampsPerChanWritten = 0;
    }
    return leave(gate, write_samples(*task, numSampsPerChan, autoStart, dataLayout, writeArray, sampsPerChanWritten));
}

}  // extern "C"
