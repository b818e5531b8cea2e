// Simulated counters: edge counting, frequency, period and pulse-width
// measurements of the signal at a counter's source, pulse trains, implicit
// timing, and the reads of counter samples.
//
// As on an X Series device, ctr0 to ctr3 count at PFI8, PFI3, PFI0 and PFI5
// and drive PFI12 to PFI15, unless a channel's terminal attribute routes it
// elsewhere; the rig may join a counter's output to other terminals too. A
// frequency, period, pulse-width or pulse channel measures its terminal's
// wave exactly: 1 / period, its period, its high time, or its frequency and
// duty cycle.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

// Indexed by counter number, so counter 1 counts at PFI3. counter_source tests for 0 to 3 before
// it reads here; a change in the number of entries needs that bound changed too.
const int SOURCE_PFI[] = {8, 3, 0, 5};
// The outputs are consecutive, so counter_output only adds the counter number: counter 2 drives
// PFI14.
const int FIRST_OUTPUT_PFI = 12;

// The caller hands in a channel with its measurement or pulse settings filled; this adds name,
// device, index, type and node and appends it. The append is the last step, so a refused counter
// leaves the task as it was.
int32 add_counter(TaskHandle handle, const char *counter, const char *name, bool output, Channel channel) {
    Task *task;
    int32 status = task_taking_channels(handle, name, &task);
    if (status != 0) {
        return status;
    }
    int32 type = output ? val::CO : val::CI;
    if (!task->channels.empty() && !task_type_is(*task, type)) {
        return fail(ERR_VALUE_INVALID, "A task holds channels of one type only.\nTask Name: %s\nCounter: %s",
                    task->name.c_str(), counter == nullptr ? "" : counter);
    }
    std::string text = counter == nullptr ? "" : counter;
    std::size_t slash = text.find('/');
    // Without a slash no device is looked up, and the null result leads to the branch below, which
    // tells a malformed name from an unknown device.
    Device *device = slash == std::string::npos ? nullptr : find_device(text.substr(0, slash).c_str());
    if (device == nullptr) {
        return slash == std::string::npos ? fail(ERR_PHYS_CHAN_INVALID, "Physical Channel Name: %s", text.c_str())
                                          : unknown_device(text.substr(0, slash).c_str());
    }
    std::string rest = text.substr(slash + 1);
    int number = -1;
    // One to five digits may follow the prefix, which keeps number at 99999 or less and clear of
    // overflow. The prefix must be all small or all capital letters, so Ctr0 is refused.
    if (rest.size() > 3 && rest.size() <= 8 && (rest.compare(0, 3, "ctr") == 0 || rest.compare(0, 3, "CTR") == 0)) {
        number = 0;
        for (std::size_t i = 3; i < rest.size() && number >= 0; ++i) {
            // A character that is no digit sets -1, which ends the loop by its condition and fails
            // the test below: 1x gives 1, then -1.
            number = rest[i] >= '0' && rest[i] <= '9' ? number * 10 + (rest[i] - '0') : -1;
        }
    }
    if (number < 0 || number >= device->counter_count) {
        return fail(ERR_PHYS_CHAN_INVALID, "Physical Channel Name: %s\nDevice: %s\nCounters: %d", text.c_str(),
                    device->name.c_str(), device->counter_count);
    }
    // Rebuilding the name from the number makes ctr01 and ctr1 the same text, so the comparison
    // below finds a counter that was added under another spelling.
    channel.name = device->name + "/ctr" + std::to_string(number);
    for (const Channel &existing : task->channels) {
        if (existing.name == channel.name) {
            return fail(ERR_VALUE_INVALID, "The counter is already in the task.\nChannel Name: %s",
                        channel.name.c_str());
        }
    }
    channel.device = device_index(device);
    channel.index = number;
    channel.type = type;
    channel.output = output;
    // This is the default terminal, which a terminal setter may replace later. For counters 4 and
    // above both functions give -1, meaning no terminal; read_counter tests for it before it looks
    // for a wave.
    channel.node = output ? counter_output(*device, number) : counter_source(*device, number);
    task->channels.push_back(channel);
    return 0;
}

int32 check_edge(int32 edge, const char *property) {
    if (edge != val::Rising && edge != val::Falling) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %d", property, edge);
    }
    return 0;
}

// The minimum must lie above zero and below the maximum, so equal limits are refused. The negated
// form refuses NaN too, for which both comparisons are false.
int32 check_range(double min, double max) {
    if (!(min > 0.0 && min < max)) {
        return fail(ERR_RANGE_INVALID, "Requested Minimum: %g\nRequested Maximum: %g", min, max);
    }
    return 0;
}

// The shared path of the frequency, period, pulse-width and pulse creators. All arguments are
// checked before add_counter looks at the task, so a bad argument is reported ahead of an unknown
// task. A creator without a scale or method argument passes null and LowFreq1Ctr, which pass the
// checks here.
int32 create_measurement(TaskHandle handle, const char *counter, const char *name, double min, double max, int32 units,
                         int32 wanted_units, int32 edge, int32 method, const char *scale, int32 measurement) {
    if (scale != nullptr && scale[0] != '\0') {
        return fail(ERR_NOT_SUPPORTED, "Custom scales are not simulated.\nScale: %s", scale);
    }
    // Each kind accepts a single unit, named by its creator: hertz for frequency and pulse,
    // seconds for period and pulse width. The limits min and max are in that unit.
    if (units != wanted_units) {
        return fail(ERR_VALUE_INVALID, "Property: units\nRequested Value: %d", units);
    }
    if (method != val::LowFreq1Ctr) {
        return fail(ERR_NOT_SUPPORTED, "Only the one-counter, low-frequency method is simulated.\nRequested Value: %d",
                    method);
    }
    int32 status = check_edge(edge, "edge");
    if (status == 0) {
        status = check_range(min, max);
    }
    if (status != 0) {
        return status;
    }
    Channel channel;
    channel.counter.measurement = measurement;
    channel.counter.edge = edge;
    channel.min = min;
    channel.max = max;
    return add_counter(handle, counter, name, false, channel);
}

// What a measurement channel reads of a wave.
double measured(const Channel &channel, const Wave &wave) {
    // A wave of 200 Hz reads as 200 for the two frequency kinds and as 0.005 for a period. A pulse
    // channel gets only its frequency from here; read_counter fills in the duty cycle beside it.
    switch (channel.counter.measurement) {
        case CI_FREQUENCY:
        case CI_PULSE_FREQ:
            return wave.frequency;
        case CI_PERIOD:
            return 1.0 / wave.frequency;
        default:
            return wave.duty_cycle / wave.frequency;
    }
}

// A read of a counter's samples into array; a pulse read (of a pulse
// channel only) reads frequencies into array and duty cycles into duty.
int32 read_counter(std::uint64_t id, Task &task, int32 count, double timeout, float64 *array, uInt32 array_size,
                   int32 *samples_read, bool pulse_read = false, float64 *duty = nullptr) {
    // Every check up to begin_read looks only at the task's channels and the arguments, so a call
    // that is refused here has neither started the task nor taken samples.
    if (task.channels.empty()) {
        return fail(ERR_NO_CHANNELS, "Task Name: %s", task.name.c_str());
    }
    if (!task_type_is(task, val::CI)) {
        return fail(ERR_VALUE_INVALID,
                    "Counter samples cannot be read from a task without counter inputs.\n"
                    "Task Name: %s",
                    task.name.c_str());
    }
    // With a single channel the samples lie one after another in the array, and the layout
    // arguments of the public reads make no difference.
    if (task.channels.size() != 1) {
        return fail(ERR_VALUE_INVALID, "A counter read reads one channel; the task holds %zu.\nTask Name: %s",
                    task.channels.size(), task.name.c_str());
    }
    bool pulse = task.channels.front().counter.measurement == CI_PULSE_FREQ;
    // The match is needed both ways. A pulse channel gives two values per sample and needs a
    // second array, which only DAQmxReadCtrFreq supplies; the other reads leave pulse_read false.
    if (pulse != pulse_read) {
        return fail(ERR_VALUE_INVALID,
                    pulse ? "A pulse channel is read as frequency and duty cycle pairs.\nTask Name: %s"
                          : "Only a pulse channel is read as frequency and duty cycle pairs.\n"
                            "Task Name: %s",
                    task.name.c_str());
    }
    // Negative counts must go first: the unsigned comparison below and the later cast to size_t
    // keep the value only of a count of 0 or more.
    if (count < 0) {
        return fail(ERR_VALUE_INVALID, "Property: numSampsPerChan\nRequested Value: %d", count);
    }
    if (static_cast<std::uint64_t>(count) > array_size) {
        return fail(ERR_VALUE_INVALID,
                    "The read array is too small for the samples requested.\n"
                    "Array Size in Samples: %u\nSamples Requested: %d\nTask Name: %s",
                    array_size, count, task.name.c_str());
    }
    // A read of 0 samples touches no array, so null is accepted then. duty is needed only for a
    // pulse channel.
    if (count > 0 && (array == nullptr || (pulse && duty == nullptr))) {
        return fail(ERR_VALUE_INVALID, "Read Array: NULL\nTask Name: %s", task.name.c_str());
    }
    bool started = false;
    // begin_read reports through started whether this read set the task going, which the failure
    // path below needs to know.
    int32 status = begin_read(id, task, count, timeout, &started);
    if (status != 0) {
        return status;
    }
    Channel &channel = task.channels.front();
    std::size_t n = static_cast<std::size_t>(count);
    // Sample s of a timed counter is taken at the end of its period; one on
    // demand, now.
    if (channel.counter.measurement == CI_EDGES) {
        for (std::size_t s = 0; s < n; ++s) {
            // The + 1 takes the sample at the end of its period: with read_position 0, sample 0 is
            // read at sample_time(task, 1). On demand, each pass asks the clock anew.
            std::int64_t time = task.timed ? sample_time(task, task.read_position + s + 1) : clock_now();
            if (!realtime() && !task.timed) {
                // Unpaced, what has finished has happened: every pulse of a
                // finished train has come.
                std::int64_t end = trains_end(channel.device, channel.node);
                // The time only ever moves forward. If the train ended before now, now stays; if
                // its end lies ahead, the count is taken there and includes its last pulse.
                time = end > time ? end : time;
            }
            // Each sample is the whole count since the task started, not the edges since the
            // sample before. If two edges come in every period, three samples from the start hold
            // 2, 4 and 6.
            array[s] = static_cast<double>(
                edges_between(channel.device, channel.node, channel.counter.edge, task.started_at, time));
        }
    } else if (n > 0) {
        Wave wave;
        // The wave is looked up once, at the end of the first sample's period, and every sample of
        // this read gets the value found there. Edge counting differs: it works out a time for
        // each sample.
        std::int64_t time = task.timed ? sample_time(task, task.read_position + 1) : clock_now();
        // A node of -1 is no terminal, so it is tested first and wave_at is not asked about it.
        // Reading 0 samples skips this branch and cannot time out.
        if (channel.node < 0 || !wave_at(channel.device, channel.node, time, &wave)) {
            // A read that set the task going puts it back to stopped when it fails, so the failed
            // call does not leave it running. A task that was already running keeps its state.
            if (started) {
                task.state = TaskState::Stopped;
            }
            // What the driver gives a measurement whose signal never comes.
            return fail(ERR_OPERATION_TIMED_OUT,
                        "No signal reaches the counter's input, so the measurement never ends.\n"
                        "Channel Name: %s\nTask Name: %s",
                        channel.name.c_str(), task.name.c_str());
        }
        double value = measured(channel, wave);
        for (std::size_t s = 0; s < n; ++s) {
            array[s] = value;
            if (pulse) {
                // For an inverted wave, one that rests high, duty_cycle is the low share of the
                // period. A stored 0.4 is therefore reported as 0.6, the high share.
                duty[s] = wave.inverted ? 1.0 - wave.duty_cycle : wave.duty_cycle;
            }
        }
    }
    if (samples_read != nullptr) {
        *samples_read = count;
    }
    // Reached only on success; a read that failed above has not reported any samples as taken.
    end_read(task, count);
    return 0;
}

// Checks the settings common to both pulse creators and packs them into a channel. Callers turn
// their arguments into a frequency and a duty cycle first, and by_time records that they came from
// low and high times.
int32 create_pulse_output(TaskHandle handle, const char *counter, const char *name, int32 idle_state,
                          double initial_delay, double frequency, double duty_cycle, bool by_time) {
    if (idle_state != val::Low && idle_state != val::High) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_CO_Pulse_IdleState\nRequested Value: %d", idle_state);
    }
    if (initial_delay != 0.0) {
        return fail(ERR_NOT_SUPPORTED, "Initial delays are not simulated.\nRequested Value: %.17g", initial_delay);
    }
    // Zero is refused, as pulse_train divides by the frequency to get its period. The negated form
    // catches NaN as well, and 1.0e8 itself is accepted.
    if (!(frequency > 0.0 && frequency <= 1.0e8)) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_CO_Pulse_Freq\nRequested Value: %.17g", frequency);
    }
    // Both ends are excluded: at 0 or 1 the output would stay at one level and have no pulses to
    // count or measure.
    if (!(duty_cycle > 0.0 && duty_cycle < 1.0)) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_CO_Pulse_DutyCyc\nRequested Value: %.17g", duty_cycle);
    }
    Channel channel;
    channel.counter.frequency = frequency;
    channel.counter.duty_cycle = duty_cycle;
    channel.counter.by_time = by_time;
    // pulse_train later passes this on as the wave's inverted flag, which tells a reader that the
    // duty cycle belongs to the low part.
    channel.counter.idle_high = idle_state == val::High;
    return add_counter(handle, counter, name, true, channel);
}

// The pulse output's kind, beside the input measurements, for set_term.
const int32 CO_PULSE = -1;

// The counter channels of a task a channel text names: every one for an
// empty text, else each name of the list; the driver's error for a name the
// task does not hold.
int32 counter_channels(Task &task, const char *names, std::vector<Channel *> *found) {
    std::string text = names == nullptr ? "" : names;
    // Only an empty text skips the loop and reaches the code that takes all channels. For any
    // other text the loop ends by a return, either after the last name or at the first one that is
    // not found.
    for (std::size_t start = 0; !text.empty();) {
        std::size_t comma = text.find(',', start);
        std::string entry = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::size_t first = entry.find_first_not_of(' ');
        std::size_t last = entry.find_last_not_of(' ');
        entry = first == std::string::npos ? "" : entry.substr(first, last - first + 1);
        Channel *match = nullptr;
        for (Channel &channel : task.channels) {
            // The whole entry is compared with each channel's name, so a range such as ctr0:1 is
            // not expanded here, unlike in parse_channels for analog names.
            match = same_name(channel.name, entry.c_str()) ? &channel : match;
        }
        // An entry left empty by a stray comma ends here too, as it names no channel of the task.
        // Channels found before it stay in found, so a caller must check the status first.
        if (match == nullptr) {
            return fail(ERR_CHANNEL_NOT_IN_TASK, "Channel Name: %s\nTask Name: %s", entry.c_str(), task.name.c_str());
        }
        found->push_back(match);
        if (comma == std::string::npos) {
            return 0;
        }
        start = comma + 1;
    }
    // On a task without channels this adds nothing and still returns 0; route_terminal tests for
    // the empty list itself.
    for (Channel &channel : task.channels) {
        found->push_back(&channel);
    }
    return 0;
}

// Routes the named counter channels of a measurement (or the pulse output)
// to a terminal: what the counter then measures or drives.
int32 route_terminal(TaskHandle handle, const char *names, const char *terminal, int32 kind, const char *property) {
    Task *task = find_task(handle);
    if (task == nullptr) {
        return invalid_task(handle);
    }
    // The node is read while the task runs, for waves and edge counts, so it may change only
    // between runs.
    if (is_running(*task)) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nThe task runs.\nTask Name: %s", property, task->name.c_str());
    }
    std::vector<Channel *> found;
    int32 status = counter_channels(*task, names, &found);
    // counter_channels accepts an empty task. Without this test the call to found.front() below
    // would read from an empty vector.
    if (status == 0 && found.empty()) {
        status = fail(ERR_NO_CHANNELS, "Task Name: %s", task->name.c_str());
    }
    if (status != 0) {
        return status;
    }
    int device = -1;
    int node = -1;
    if (!terminal_node(task, terminal, &device, &node) || device != found.front()->device) {
        return fail(ERR_TERMINAL_INVALID, "Property: %s\nTerminal: %s", property, terminal == nullptr ? "" : terminal);
    }
    for (Channel *channel : found) {
        // A terminal setter fits one kind of channel: the frequency setter, for example, refuses a
        // period channel in the same task. CO_PULSE is tested by channel type, because an output
        // has no input measurement to compare.
        bool fits = kind == CO_PULSE ? channel->type == val::CO
                                     : channel->type == val::CI && channel->counter.measurement == kind;
        if (!fits) {
            return fail(ERR_NOT_SUPPORTED, "Property: %s\nChannel Name: %s", property, channel->name.c_str());
        }
    }
    // Assigning in a second loop means that one unfit channel leaves the nodes of all the others
    // as they were.
    for (Channel *channel : found) {
        channel->node = node;
    }
    return 0;
}

int32 set_term(const char *function, TaskHandle handle, const char *channel, const char *data, int32 kind,
               const char *property) {
    // The public name comes in as an argument because __func__ here would log set_term for all six
    // setters.
    Gate gate = enter(function, "%s, %s, %s", pointer(handle).c_str(), quoted(channel).c_str(), quoted(data).c_str());
    if (skip(gate)) {
        return leave(gate, 0);
    }
    return leave(gate, route_terminal(handle, channel, data, kind, property));
}

}  // namespace

// Gives the node of the counter's default input, or -1 outside 0 to 3. That test also keeps the
// array index in bounds; counter 3 gives PFI5.
int counter_source(const Device &device, int counter) {
    if (counter < 0 || counter >= 4) {
        return -1;
    }
    return node_of(device, "PFI" + std::to_string(SOURCE_PFI[counter]));
}

// Tests the same bounds as counter_source, so counter 4 and above have no default output either.
int counter_output(const Device &device, int counter) {
    if (counter < 0 || counter >= 4) {
        return -1;
    }
    return node_of(device, "PFI" + std::to_string(FIRST_OUTPUT_PFI + counter));
}

// Describes the train of a pulse output task as a wave with a start and an end, in nanoseconds. It
// gives false, with the results untouched, for a task without channels, one of another type, or
// one that has not yet been started. Only the first channel is described.
bool pulse_train(const Task &task, Wave *wave, int *device, int *counter) {
    if (task.channels.empty() || task.channels.front().type != val::CO || !task.ran) {
        return false;
    }
    const Channel &channel = task.channels.front();
    wave->frequency = channel.counter.frequency;
    wave->duty_cycle = channel.counter.duty_cycle;
    wave->inverted = channel.counter.idle_high;
    wave->start = task.started_at;
    // Frequencies are in hertz and times in nanoseconds, so 200 Hz gives a period of 5,000,000.
    double period = 1.0e9 / channel.counter.frequency;
    // Untimed, one pulse; finite, its samples per channel of pulses; then the
    // stop ends it.
    double pulses = !task.timed                            ? 1.0
                    : task.sample_mode == val::FiniteSamps ? static_cast<double>(task.samples_per_channel)
                                                           : -1.0;
    // The largest time stands for a train with no end of its own. It stays for a continuous task,
    // where pulses is -1, and for a finite one too long to express.
    wave->end = INT64_MAX;
    // Testing the product as a double first keeps the cast in range, as 1.0e18 is well below the
    // int64 limit of about 9.2e18. A finite train of 100 pulses at 200 Hz ends 500,000,000 ns
    // after its start. Rounding up keeps the last period whole.
    if (pulses > 0.0 && pulses * period < 1.0e18) {
        wave->end = task.started_at + static_cast<std::int64_t>(std::ceil(pulses * period));
    }
    // A stop can only cut the train short. If the task was stopped after its last pulse, the end
    // worked out above stays.
    if (task.state == TaskState::Stopped && task.stopped_at < wave->end) {
        wave->end = task.stopped_at;
    }
    *device = channel.device;
    *counter = channel.index;
    return true;
}

// Does the counter side of a task's start. It expects started_at to belong to this run by the time
// the train is looked at, since pulse_train takes its start from there.
void counter_started(std::uint64_t, Task &task) {
    // pulse_train gives no wave until this is set, so it comes before any train is announced
    // below.
    task.ran = true;
    if (task.channels.empty()) {
        return;
    }
    const Channel &channel = task.channels.front();
    if (channel.type == val::CO) {
        // An output's rate is its pulse frequency, whatever rate the task had before, because each
        // pulse counts as one sample.
        task.rate = channel.counter.frequency;
        train_started(channel.device, channel.index, channel.node);
    } else if (channel.type == val::CI && task.timed && channel.counter.measurement != CI_EDGES) {
        // With implicit timing the measured signal paces the samples, one per period, so the rate
        // is the wave's frequency: a 200 Hz signal gives 200 samples a second. Without a wave at
        // the start the rate keeps its old value. Edge counting is left out because it does not
        // take its pace from the signal it counts.
        Wave wave;
        if (channel.node >= 0 && wave_at(channel.device, channel.node, clock_now(), &wave)) {
            task.rate = wave.frequency;
        }
    }
}

}  // namespace sim

using namespace sim;

extern "C" {

// Only counting up from 0 on a rising or falling edge is accepted. The checks are chained through
// status, so the first one that fails gives the error and the rest are passed over.
int32 DAQMX_SIM_CALL DAQmxCreateCICountEdgesChan(TaskHandle taskHandle, const char counter[],
                                                 const char nameToAssignToChannel[], int32 edge, uInt32 initialCount,
                                                 int32 countDirection) {
    SIM_ENTER("%s, %s, %s, %d, %u, %d", pointer(taskHandle).c_str(), quoted(counter).c_str(),
              quoted(nameToAssignToChannel).c_str(), edge, initialCount, countDirection);
    int32 status = check_edge(edge, "DAQmx_CI_CountEdges_ActiveEdge");
    if (status == 0 && countDirection != val::CountUp) {
        // A direction the driver knows but the simulation lacks is reported as not supported; any
        // other number is an invalid value.
        status =
            countDirection == val::CountDown
                ? fail(ERR_NOT_SUPPORTED, "Counting down is not simulated.\nRequested Value: %d", countDirection)
                : fail(ERR_VALUE_INVALID, "Property: DAQmx_CI_CountEdges_Dir\nRequested Value: %d", countDirection);
    }
    if (status == 0 && initialCount != 0) {
        status = fail(ERR_NOT_SUPPORTED, "Initial counts other than 0 are not simulated.\nRequested Value: %u",
                      initialCount);
    }
    if (status != 0) {
        return leave(gate, status);
    }
    Channel channel;
    channel.counter.measurement = CI_EDGES;
    channel.counter.edge = edge;
    return leave(gate, add_counter(taskHandle, counter, nameToAssignToChannel, false, channel));
}

// Everything after the logging is left to create_measurement; what makes this a frequency channel
// is the unit Hz and the kind CI_FREQUENCY. That kind later decides what measured returns and
// which terminal setter accepts the channel.
int32 DAQMX_SIM_CALL DAQmxCreateCIFreqChan(TaskHandle taskHandle, const char counter[],
                                           const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                           int32 units, int32 edge, int32 measMethod, float64 measTime, uInt32 divisor,
                                           const char customScaleName[]) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d, %d, %d, %.17g, %u, %s", pointer(taskHandle).c_str(),
              quoted(counter).c_str(), quoted(nameToAssignToChannel).c_str(), minVal, maxVal, units, edge, measMethod,
              measTime, divisor, quoted(customScaleName).c_str());
    return leave(gate, create_measurement(taskHandle, counter, nameToAssignToChannel, minVal, maxVal, units, val::Hz,
                                          edge, measMethod, customScaleName, CI_FREQUENCY));
}

// Differs from the frequency creator in its unit and kind, so minVal and maxVal are in seconds
// here.
int32 DAQMX_SIM_CALL DAQmxCreateCIPeriodChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                             int32 units, int32 edge, int32 measMethod, float64 measTime,
                                             uInt32 divisor, const char customScaleName[]) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d, %d, %d, %.17g, %u, %s", pointer(taskHandle).c_str(),
              quoted(counter).c_str(), quoted(nameToAssignToChannel).c_str(), minVal, maxVal, units, edge, measMethod,
              measTime, divisor, quoted(customScaleName).c_str());
    return leave(gate, create_measurement(taskHandle, counter, nameToAssignToChannel, minVal, maxVal, units,
                                          val::Seconds, edge, measMethod, customScaleName, CI_PERIOD));
}

int32 DAQMX_SIM_CALL DAQmxCreateCIPulseWidthChan(TaskHandle taskHandle, const char counter[],
                                                 const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                                 int32 units, int32 startingEdge, const char customScaleName[]) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d, %d, %s", pointer(taskHandle).c_str(), quoted(counter).c_str(),
              quoted(nameToAssignToChannel).c_str(), minVal, maxVal, units, startingEdge,
              quoted(customScaleName).c_str());
    // A falling start would ask for the low pulse and gets its own error. check_edge is called
    // only for values that are neither edge, so it always fails here and supplies the message for
    // an invalid value.
    if (startingEdge != val::Rising) {
        return leave(gate,
                     startingEdge == val::Falling
                         ? fail(ERR_NOT_SUPPORTED, "Low pulses are not simulated.\nRequested Value: %d", startingEdge)
                         : check_edge(startingEdge, "DAQmx_CI_PulseWidth_StartingEdge"));
    }
    // The call has no method argument, so the one method that create_measurement accepts is filled
    // in.
    return leave(gate,
                 create_measurement(taskHandle, counter, nameToAssignToChannel, minVal, maxVal, units, val::Seconds,
                                    startingEdge, val::LowFreq1Ctr, customScaleName, CI_PULSE_WIDTH));
}

int32 DAQMX_SIM_CALL DAQmxCreateCOPulseChanFreq(TaskHandle taskHandle, const char counter[],
                                                const char nameToAssignToChannel[], int32 units, int32 idleState,
                                                float64 initialDelay, float64 freq, float64 dutyCycle) {
    SIM_ENTER("%s, %s, %s, %d, %d, %.17g, %.17g, %.17g", pointer(taskHandle).c_str(), quoted(counter).c_str(),
              quoted(nameToAssignToChannel).c_str(), units, idleState, initialDelay, freq, dutyCycle);
    // The unit is checked here rather than in create_pulse_output, because each of the two pulse
    // creators has a unit of its own.
    if (units != val::Hz) {
        return leave(gate, fail(ERR_VALUE_INVALID, "Property: units\nRequested Value: %d", units));
    }
    return leave(gate, create_pulse_output(taskHandle, counter, nameToAssignToChannel, idleState, initialDelay, freq,
                                           dutyCycle, false));
}

int32 DAQMX_SIM_CALL DAQmxCreateCOPulseChanTime(TaskHandle taskHandle, const char counter[],
                                                const char nameToAssignToChannel[], int32 units, int32 idleState,
                                                float64 initialDelay, float64 lowTime, float64 highTime) {
    SIM_ENTER("%s, %s, %s, %d, %d, %.17g, %.17g, %.17g", pointer(taskHandle).c_str(), quoted(counter).c_str(),
              quoted(nameToAssignToChannel).c_str(), units, idleState, initialDelay, lowTime, highTime);
    if (units != val::Seconds) {
        return leave(gate, fail(ERR_VALUE_INVALID, "Property: units\nRequested Value: %d", units));
    }
    // Zero, negative and NaN times are refused, so the period below is above zero and can be
    // divided by. Both times are checked here since create_pulse_output sees only the frequency
    // and duty cycle made from them.
    if (!(lowTime > 0.0 && lowTime < 1.0e6)) {
        return leave(gate,
                     fail(ERR_VALUE_INVALID, "Property: DAQmx_CO_Pulse_LowTime\nRequested Value: %.17g", lowTime));
    }
    if (!(highTime > 0.0 && highTime < 1.0e6)) {
        return leave(gate,
                     fail(ERR_VALUE_INVALID, "Property: DAQmx_CO_Pulse_HighTime\nRequested Value: %.17g", highTime));
    }
    // The pulse is the part away from the idle state: the low time of an
    // output that rests high.
    double period = lowTime + highTime;
    // With a low time of 0.002 and a high time of 0.003 the period is 0.005 and the frequency 200.
    // An output that rests high gets duty cycle 0.002 / 0.005 = 0.4, one that rests low 0.6. An
    // idle state that is neither passes through as if low and is refused by create_pulse_output.
    double pulse = idleState == val::High ? lowTime : highTime;
    // The frequency limit applies to times as well: a low and a high time of 4e-9 each give 1.25e8
    // and are refused, with an error that names the frequency.
    return leave(gate, create_pulse_output(taskHandle, counter, nameToAssignToChannel, idleState, initialDelay,
                                           1.0 / period, pulse / period, true));
}

// Without edge, method or scale arguments, fixed values that pass create_measurement's checks are
// used. The kind CI_PULSE_FREQ ties the channel to DAQmxReadCtrFreq; the other counter reads
// refuse it.
int32 DAQMX_SIM_CALL DAQmxCreateCIPulseChanFreq(TaskHandle taskHandle, const char counter[],
                                                const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                                int32 units) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d", pointer(taskHandle).c_str(), quoted(counter).c_str(),
              quoted(nameToAssignToChannel).c_str(), minVal, maxVal, units);
    return leave(gate, create_measurement(taskHandle, counter, nameToAssignToChannel, minVal, maxVal, units, val::Hz,
                                          val::Rising, val::LowFreq1Ctr, nullptr, CI_PULSE_FREQ));
}

// Reroutes only channels made by DAQmxCreateCIFreqChan, because the kind must match. An empty
// channel name takes in every channel of the task, so one of another kind then refuses the call.
int32 DAQMX_SIM_CALL DAQmxSetCIFreqTerm(TaskHandle taskHandle, const char channel[], const char data[]) {
    return set_term("DAQmxSetCIFreqTerm", taskHandle, channel, data, CI_FREQUENCY, "DAQmx_CI_Freq_Term");
}

int32 DAQMX_SIM_CALL DAQmxSetCIPeriodTerm(TaskHandle taskHandle, const char channel[], const char data[]) {
    return set_term("DAQmxSetCIPeriodTerm", taskHandle, channel, data, CI_PERIOD, "DAQmx_CI_Period_Term");
}

int32 DAQMX_SIM_CALL DAQmxSetCIPulseWidthTerm(TaskHandle taskHandle, const char channel[], const char data[]) {
    return set_term("DAQmxSetCIPulseWidthTerm", taskHandle, channel, data, CI_PULSE_WIDTH, "DAQmx_CI_PulseWidth_Term");
}

// Moves the counted input away from the default terminal that add_counter set. The next count uses
// the new node from the start, as a running task is refused.
int32 DAQMX_SIM_CALL DAQmxSetCICountEdgesTerm(TaskHandle taskHandle, const char channel[], const char data[]) {
    return set_term("DAQmxSetCICountEdgesTerm", taskHandle, channel, data, CI_EDGES, "DAQmx_CI_CountEdges_Term");
}

int32 DAQMX_SIM_CALL DAQmxSetCIPulseFreqTerm(TaskHandle taskHandle, const char channel[], const char data[]) {
    return set_term("DAQmxSetCIPulseFreqTerm", taskHandle, channel, data, CI_PULSE_FREQ, "DAQmx_CI_Pulse_Freq_Term");
}

// Fits channels of both pulse creators, as CO_PULSE looks at the channel type and not at how the
// pulse was given.
int32 DAQMX_SIM_CALL DAQmxSetCOPulseTerm(TaskHandle taskHandle, const char channel[], const char data[]) {
    return set_term("DAQmxSetCOPulseTerm", taskHandle, channel, data, CO_PULSE, "DAQmx_CO_Pulse_Term");
}

// Makes a counter task timed without a sample clock: the measured signal or the pulse train sets
// the pace. The channels must exist first, since the task's type comes from them, and nothing is
// changed until all the checks have passed.
int32 DAQMX_SIM_CALL DAQmxCfgImplicitTiming(TaskHandle taskHandle, int32 sampleMode, uInt64 sampsPerChan) {
    SIM_ENTER("%s, %d, %llu", pointer(taskHandle).c_str(), sampleMode, static_cast<unsigned long long>(sampsPerChan));
    Task *task = find_task(taskHandle);
    if (task == nullptr) {
        return leave(gate, invalid_task(taskHandle));
    }
    if (is_running(*task)) {
        return leave(gate, fail(ERR_VALUE_INVALID, "Timing cannot change while the task runs.\nTask Name: %s",
                                task->name.c_str()));
    }
    if (task->channels.empty()) {
        return leave(gate, fail(ERR_NO_CHANNELS, "Task Name: %s", task->name.c_str()));
    }
    if (!task_type_is(*task, val::CI) && !task_type_is(*task, val::CO)) {
        return leave(
            gate, fail(ERR_VALUE_INVALID, "Implicit timing is for counter tasks.\nTask Name: %s", task->name.c_str()));
    }
    if (sampleMode != val::FiniteSamps && sampleMode != val::ContSamps) {
        return leave(gate,
                     fail(ERR_VALUE_INVALID, "Property: DAQmx_SampQuant_SampMode\nRequested Value: %d", sampleMode));
    }
    // A count of 0 is refused for finite sampling only, where it would mean a train or a read of
    // no samples. Continuous sampling accepts it.
    if (sampleMode == val::FiniteSamps && sampsPerChan == 0) {
        return leave(gate, fail(ERR_VALUE_INVALID, "Property: DAQmx_SampQuant_SampPerChan\nRequested Value: 0"));
    }
    // This switches pulse_train from a single pulse to a finite or endless train, and read_counter
    // from the present time to sample times. The rate is not set here; counter_started takes it
    // from the signal when the task starts.
    task->timed = true;
    // Removes any clock source set earlier, as implicit timing has none.
    task->clock_source.clear();
    task->clock_device = -1;
    task->sample_mode = sampleMode;
    task->samples_per_channel = sampsPerChan;
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxReadCounterF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                         float64 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                         bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %.17g, %s, %u, %s, %s", pointer(taskHandle).c_str(), numSampsPerChan, timeout,
                      pointer(readArray).c_str(), arraySizeInSamps, pointer(sampsPerChanRead).c_str(),
                      pointer(reserved).c_str());
    // The lambda holds the part that differs between the reads, and transfer supplies it with the
    // task and its id. It captures by reference, which is fine while transfer runs it before
    // returning.
    return transfer(gate, taskHandle, sampsPerChanRead, [&](std::uint64_t id, Task &task) {
        return read_counter(id, task, numSampsPerChan, timeout, readArray, arraySizeInSamps, sampsPerChanRead);
    });
}

int32 DAQMX_SIM_CALL DAQmxReadCounterF64Ex(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                           bool32 fillMode, float64 readArray[], uInt32 arraySizeInSamps,
                                           int32 *sampsPerChanRead, bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %.17g, %u, %s, %u, %s, %s", pointer(taskHandle).c_str(), numSampsPerChan,
                      timeout, fillMode, pointer(readArray).c_str(), arraySizeInSamps,
                      pointer(sampsPerChanRead).c_str(), pointer(reserved).c_str());
    return transfer(gate, taskHandle, sampsPerChanRead, [&](std::uint64_t id, Task &task) {
        // The layout must be one of the two known values but has no further effect, as
        // read_counter accepts a task with one channel only.
        if (fillMode != val::GroupByChannel && fillMode != val::GroupByScanNumber) {
            return fail(ERR_VALUE_INVALID, "Property: fillMode\nRequested Value: %u", fillMode);
        }
        return read_counter(id, task, numSampsPerChan, timeout, readArray, arraySizeInSamps, sampsPerChanRead);
    });
}

int32 DAQMX_SIM_CALL DAQmxReadCounterScalarF64(TaskHandle taskHandle, float64 timeout, float64 *value,
                                               bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %.17g, %s, %s", pointer(taskHandle).c_str(), timeout, pointer(value).c_str(),
                      pointer(reserved).c_str());
    return transfer(gate, taskHandle, nullptr, [&](std::uint64_t id, Task &task) {
        // Tested here so that the error speaks of the value address; read_counter would report a
        // null read array instead.
        if (value == nullptr) {
            return fail(ERR_VALUE_INVALID, "Value address is NULL.\nTask Name: %s", task.name.c_str());
        }
        // A scalar read is an array read of one sample into an array of one, with no place to
        // report the number read.
        return read_counter(id, task, 1, timeout, value, 1, nullptr);
    });
}

// The only read that accepts a pulse channel, and it accepts no other kind. Sample k has its
// frequency at index k of the first array and its duty cycle at index k of the second, so
// arraySizeInSamps must hold for both.
int32 DAQMX_SIM_CALL DAQmxReadCtrFreq(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 interleaved,
                                      float64 readArrayFrequency[], float64 readArrayDutyCycle[],
                                      uInt32 arraySizeInSamps, int32 *sampsPerChanRead, bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %.17g, %u, %s, %s, %u, %s, %s", pointer(taskHandle).c_str(), numSampsPerChan,
                      timeout, interleaved, pointer(readArrayFrequency).c_str(), pointer(readArrayDutyCycle).c_str(),
                      arraySizeInSamps, pointer(sampsPerChanRead).c_str(), pointer(reserved).c_str());
    return transfer(gate, taskHandle, sampsPerChanRead, [&](std::uint64_t id, Task &task) {
        if (interleaved != val::GroupByChannel && interleaved != val::GroupByScanNumber) {
            return fail(ERR_VALUE_INVALID, "Property: interleaved\nRequested Value: %u", interleaved);
        }
        // One channel: either layout gives the same two arrays.
        return read_counter(id, task, numSampsPerChan, timeout, readArrayFrequency, arraySizeInSamps, sampsPerChanRead,
                            true, readArrayDutyCycle);
    });
}

}  // extern "C"
