// Simulated digital lines and terminals: the lines of each port and the PFI
// terminals of a device as nodes, the levels written to output lines, the
// rig's wiring of output lines to input lines, its signals, and the reads
// and writes of digital channels, of one line each or of all the lines of
// a port. Every channel's lines are nodes, so that the lines and the ports
// of one port share its levels.
//
// A node is a line (portN/lineM, numbered across the ports in order) or a
// PFI terminal. As on an X Series device, PFIn is the nth line from port1 on
// where the ports have that many lines, so PFI0 is port1/line0 on the
// built-in Dev1; a PFI terminal past the lines is a node of its own.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

// One line or terminal of the whole rig: node numbers are unique just within their device, so both
// fields must match. On a device with ports of 32, 8 and 8 lines, port1/line2 is node 34.
struct Node {
    int device;
    int node;
};

// The last level written to an output line. A line gets an entry at its first write through
// set_level, which later updates that entry in place.
struct Level {
    Node at;
    bool high;
};

// One recorded change, stamped with clock_now when it happened. Edges of periodic waves are not
// stored here; edges_between works those out from the wave.
struct Edge {
    Node at;
    std::int64_t time;
    int32 edge;  // val::Rising, val::Falling, or 0 for an edge of either kind
};

// A one-way connection: the input follows the output and not the reverse. One output may appear in
// several loops and then feeds several inputs.
struct ResolvedLoop {
    Node output;
    Node input;
};

// A periodic wave present on a node from clock zero without end. wave_at turns it into a Wave on
// demand.
struct ResolvedSignal {
    Node at;
    double frequency;
    double duty_cycle;
};

std::vector<Level> levels;            // output lines written so far
std::vector<Edge> edges;              // edges on lines and terminals, oldest first
// This list, signals and joins change just in install_digital. reset_digital empties levels and
// edges and leaves the wiring as it is.
std::vector<ResolvedLoop> loops;      // the rig's digital loopbacks
std::vector<ResolvedSignal> signals;  // the rig's signals
// The terminal lies on the counter's own device: install_digital refuses other joins, and
// train_started depends on it when it pairs this device with the terminal's node.
struct ResolvedJoin {
    int device;
    int counter;
    Node terminal;
};
std::vector<ResolvedJoin> joins;  // counter outputs joined to terminals

// Edges kept for counting; older ones go.
const std::size_t EDGE_LIMIT = 100000;

bool same(const Node &a, int device, int node) { return a.device == device && a.node == node; }

// Also the first number past the last line, from which node_of numbers the PFI terminals that
// share no line.
int total_lines(const Device &device) {
    int total = 0;
    for (int lines : device.port_lines) {
        total += lines;
    }
    return total;
}

// A prefix test that ignores the case of text, so word must be given in lower case. What follows
// the word is not looked at: "Port12" matches "port", and the caller parses the rest.
bool lower_equal(const std::string &text, std::size_t at, const char *word) {
    for (std::size_t i = 0; word[i] != '\0'; ++i) {
        // Positions past the end read as a null character, which differs from each character of
        // word, so a short text or a start beyond its end fails without reading out of bounds.
        char c = at + i < text.size() ? text[at + i] : '\0';
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

// Digits of text from at to its end or to stop; -1 when there are none.
int number_at(const std::string &text, std::size_t at, std::size_t stop) {
    // The order matters: at >= stop is tested first because the unsigned difference would wrap
    // round. Six digits at most keep the value at or below 999999, well inside an int.
    if (at >= stop || stop - at > 6) {
        return -1;
    }
    int value = 0;
    for (std::size_t i = at; i < stop; ++i) {
        // A sign, a space or a trailing letter makes the whole number invalid, so "0x" after
        // "port" is refused and not read as port 0.
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool stored_level(int device, int node) {
    for (const Level &level : levels) {
        if (same(level.at, device, node)) {
            return level.high;
        }
    }
    // A line that was not written since the last reset counts as low.
    return false;
}

void record_edge(int device, int node, int32 edge) {
    // Half of the list goes at once, so that the costly shift of a vector's front comes once in
    // 50000 edges and not with each new one. The order by time is kept.
    if (edges.size() >= EDGE_LIMIT) {
        edges.erase(edges.begin(), edges.begin() + EDGE_LIMIT / 2);
    }
    edges.push_back({{device, node}, clock_now(), edge});
}

// An output line set to a level now: its node and every input line looped
// to it see the edge.
void set_level(int device, int node, bool high) {
    bool found = false;
    // Stays false for a line without an entry, so a first write of high is a rising edge and a
    // first write of low is no edge.
    bool was = false;
    for (Level &level : levels) {
        if (same(level.at, device, node)) {
            found = true;
            was = level.high;
            level.high = high;
        }
    }
    if (!found) {
        levels.push_back({{device, node}, high});
    }
    // Writing the level a line already has leaves no record and wakes nothing, so rewriting a port
    // reports just the lines that changed.
    if (was == high) {
        return;
    }
    int32 edge = high ? val::Rising : val::Falling;
    // The level is stored and the edge recorded before edge_came runs, so whatever that call sets
    // off already finds the new state.
    record_edge(device, node, edge);
    edge_came(device, node, edge);
    // The looped inputs get the edge but no entry in levels; level_at looks up their level at the
    // output. An edge travels one loop and is not passed on from the input.
    for (const ResolvedLoop &loop : loops) {
        if (same(loop.output, device, node)) {
            record_edge(loop.input.device, loop.input.node, edge);
            edge_came(loop.input.device, loop.input.node, edge);
        }
    }
}

bool wave_level(const Wave &wave, std::int64_t time) {
    // Outside its span from start up to, but without, end the wave is low, even an inverted one.
    if (time < wave.start || time >= wave.end) {
        return false;
    }
    double cycles = static_cast<double>(time - wave.start) * wave.frequency / 1.0e9;
    // The fraction of the current period is compared with the duty cycle. At 1000 Hz and duty
    // 0.25, 1100000 ns after the start is 1.1 cycles, fraction 0.1, so high; 1500000 ns gives 0.5,
    // so low. Inversion swaps the two.
    return (cycles - std::floor(cycles) < wave.duty_cycle) != wave.inverted;
}

// Edges of a wave at start + (k + phase) periods, k from 0, at or before time.
std::uint64_t wave_edges_by(const Wave &wave, double phase, std::int64_t time) {
    // The end is exclusive, so a time at or past it is cut back to the last nanosecond of the
    // wave, and a finished wave keeps a fixed count.
    std::int64_t last = time < wave.end ? time : wave.end - 1;
    if (last < wave.start) {
        return 0;
    }
    double periods = static_cast<double>(last - wave.start) * wave.frequency / 1.0e9 - phase;
    // The added one counts the edge of k = 0, and a negative value means that this edge is still
    // to come. At 1000 Hz with phase 0.25, 2500000 ns after the start gives 2.25, so three edges:
    // at 0.25, 1.25 and 2.25 periods.
    return periods < 0.0 ? 0 : static_cast<std::uint64_t>(std::floor(periods)) + 1;
}

std::uint64_t wave_edges(const Wave &wave, int32 edge, std::int64_t from, std::int64_t to) {
    // An inverted wave's pulses begin with a falling edge.
    double phase = (edge == val::Rising) != wave.inverted ? 0.0 : wave.duty_cycle;
    // The difference of two running counts gives the edges in the closed interval. Times are whole
    // nanoseconds, so from - 1 leaves out what came before and keeps an edge exactly at from.
    return wave_edges_by(wave, phase, to) - wave_edges_by(wave, phase, from - 1);
}

// The bit of a channel's stored sample that holds one of its lines: a
// channel of one line stores 0 or 1, a port channel its port sample.
int stored_bit(const Channel &channel, const PortLine &line) { return channel.digital.port.empty() ? 0 : line.bit; }

// The timed, running output task that drives a line, its channel, and the
// bit of the channel's samples that the line takes.
const Task *timed_output(int device, int node, std::size_t *channel, int *bit) {
    for (std::uint64_t id : task_ids()) {
        const Task *task = task_by_id(id);
        // Untimed tasks are passed over because their writes went straight into levels. The first
        // match in the order of task_ids wins when several tasks drive the line.
        if (task == nullptr || !task->timed || task->state != TaskState::Running || !task_type_is(*task, val::DO)) {
            continue;
        }
        // written can be shorter than channels: create_lines empties it whenever channels are
        // added, and the next timed write sizes it again. Both bounds are needed.
        for (std::size_t j = 0; j < task->channels.size() && j < task->written.size(); ++j) {
            // A channel without samples cannot generate a level. Skipping it also ensures that
            // generated_level does not take a remainder by zero.
            if (task->channels[j].device != device || task->written[j].empty()) {
                continue;
            }
            for (const PortLine &line : channel_lines(task->channels[j])) {
                if (line.node == node) {
                    *channel = j;
                    *bit = stored_bit(task->channels[j], line);
                    return task;
                }
            }
        }
    }
    return nullptr;
}

// What a timed output line generates at a time: its buffer at the task's
// clock, looped when continuous; a finite one holds its last sample.
bool generated_level(const Task &task, std::size_t channel, int bit, std::int64_t time) {
    const std::vector<double> &buffer = task.written[channel];
    std::uint64_t sample = time <= task.started_at ? 0 : samples_by(task, time);
    // A finite task of 100 samples asked for sample 250 gives sample 99, its last, before the
    // index is wrapped into the buffer.
    if (task.sample_mode == val::FiniteSamps && sample >= task.samples_per_channel) {
        sample = task.samples_per_channel - 1;
    }
    // The remainder repeats the buffer: with 10 samples stored, sample 23 reads index 3. Samples
    // are kept as doubles, which hold any 32-bit value exactly, so the cast back restores the
    // bits.
    return ((static_cast<std::uint32_t>(buffer[sample % buffer.size()]) >> bit) & 1u) != 0;
}

// The level of an output line: as its timed task generates it, or as last written.
bool output_level(int device, int node, std::int64_t time) {
    std::size_t channel = 0;
    int bit = 0;
    const Task *task = timed_output(device, node, &channel, &bit);
    return task != nullptr ? generated_level(*task, channel, bit, time) : stored_level(device, node);
}

// Parses a node name of a device of a list, for the rig's wiring.
bool wired_node(const std::string &text, Node *at) {
    // The text before the first slash names the device and the rest goes to node_of, so lines and
    // PFI terminals are both accepted. There must be no leading slash here.
    std::size_t slash = text.find('/');
    Device *device = slash == std::string::npos ? nullptr : find_device(text.substr(0, slash).c_str());
    if (device == nullptr) {
        return false;
    }
    at->device = device_index(device);
    at->node = node_of(*device, text.substr(slash + 1));
    return at->node >= 0;
}

// The lines one entry names: DEVICE/portN/lineM, DEVICE/portN/lineM:K, or
// DEVICE/portN for every line of the port; node numbers and names in order.
int32 parse_lines(const std::string &entry, std::vector<Channel> *channels, std::string *group) {
    std::size_t slash = entry.find('/');
    if (slash == std::string::npos || slash == 0) {
        // A leading slash is refused too: channel names begin with the device, unlike the full
        // terminal names that terminal_node takes.
        return fail(ERR_PHYS_CHAN_INVALID, "Physical Channel Name: %s", entry.c_str());
    }
    Device *device = find_device(entry.substr(0, slash).c_str());
    if (device == nullptr) {
        return unknown_device(entry.substr(0, slash).c_str());
    }
    std::size_t at = slash + 1;
    std::size_t line_slash = entry.find('/', at);
    std::size_t port_end = line_slash == std::string::npos ? entry.size() : line_slash;
    int port = lower_equal(entry, at, "port") ? number_at(entry, at + 4, port_end) : -1;
    int first = 0;
    // Stays -1 until a valid range is found. A whole-port entry for a port of no lines also gives
    // -1 and is refused below, so success means at least one line.
    int last = -1;
    // The test for a negative port comes first, as -1 cast to an unsigned size would be huge.
    // port_lines is indexed below just when ok still holds.
    bool ok = port >= 0 && static_cast<std::size_t>(port) < device->port_lines.size();
    if (ok && line_slash == std::string::npos) {
        last = device->port_lines[port] - 1;
    } else if (ok) {
        std::size_t line_at = line_slash + 1;
        ok = lower_equal(entry, line_at, "line");
        std::size_t colon = entry.find(':', line_at);
        std::size_t first_end = colon == std::string::npos ? entry.size() : colon;
        first = ok ? number_at(entry, line_at + 4, first_end) : -1;
        last = colon == std::string::npos ? first : number_at(entry, colon + 1, entry.size());
        // Each end is checked by itself, because the range may run downwards and last may be
        // smaller than first.
        ok = ok && first >= 0 && last >= 0 && first < device->port_lines[port] && last < device->port_lines[port];
    }
    if (!ok || last < 0) {
        return fail(ERR_PHYS_CHAN_INVALID, "Physical Channel Name: %s\nDevice: %s", entry.c_str(),
                    device->name.c_str());
    }
    // Lines of the earlier ports come first in the node numbers. With ports of 32, 8 and 8 lines,
    // port2 starts at 40, so port2/line3 is node 43.
    int base = 0;
    for (int p = 0; p < port; ++p) {
        base += device->port_lines[p];
    }
    *group = device->name + "/port" + std::to_string(port);
    if (line_slash != std::string::npos) {
        // As the driver names such a channel: Dev1/port0/line0...3, which no
        // list expands into lines.
        *group += "/line" + std::to_string(first) + (first == last ? "" : "..." + std::to_string(last));
    }
    int step = first <= last ? 1 : -1;
    // The end is tested after the push, so a single line is added once and both directions stop on
    // last itself.
    for (int line = first;; line += step) {
        Channel channel;
        channel.name = device->name + "/port" + std::to_string(port) + "/line" + std::to_string(line);
        channel.device = device_index(device);
        // The line's number within its port, used as its bit in a port sample; node is its number
        // within the device. The two agree just for port 0.
        channel.index = line;
        channel.node = base + line;
        channels->push_back(channel);
        if (line == last) {
            break;
        }
    }
    return 0;
}

// Strips spaces alone, not tabs. A blank entry, as after a trailing comma, becomes empty and is
// then refused by parse_lines for having no slash.
std::string trim(const std::string &text) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

int32 create_lines(TaskHandle handle, const char *lines, const char *name, int32 grouping, bool output) {
    Task *task;
    int32 status = task_taking_channels(handle, name, &task);
    if (status != 0) {
        return status;
    }
    if (grouping != val::ChanPerLine && grouping != val::ChanForAllLines) {
        return fail(ERR_VALUE_INVALID, "Property: lineGrouping\nRequested Value: %d", grouping);
    }
    int32 type = output ? val::DO : val::DI;
    // The test for an empty task repeats what task_type_is would answer, since that is true
    // without channels. The first channel sets the type of the task.
    if (!task->channels.empty() && !task_type_is(*task, type)) {
        return fail(ERR_VALUE_INVALID, "A task holds channels of one type only.\nTask Name: %s\nLines: %s",
                    task->name.c_str(), lines == nullptr ? "" : lines);
    }
    std::string text = lines == nullptr ? "" : lines;
    // New channels gather here and reach the task after the whole list has parsed and passed the
    // check for lines already held, so a bad third entry does not leave the first two behind.
    std::vector<Channel> channels;
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(',', start);
        std::vector<Channel> entry_lines;
        std::string group;
        status = parse_lines(trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)),
                             &entry_lines, &group);
        if (status != 0) {
            return status;
        }
        if (grouping == val::ChanPerLine) {
            channels.insert(channels.end(), entry_lines.begin(), entry_lines.end());
        } else {
            // One channel for the entry's lines, each carried by its line's
            // bit of the port's samples.
            Channel port = entry_lines.front();
            port.name = group;
            for (const Channel &line : entry_lines) {
                port.digital.port.push_back({line.node, line.index});
            }
            channels.push_back(port);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // Lines are compared by device and node, not by name, so port0/line3 is refused in a task that
    // already holds all of port0 as one channel.
    for (const Channel &channel : channels) {
        for (const Channel &existing : task->channels) {
            for (const PortLine &line : channel_lines(channel)) {
                for (const PortLine &held : channel_lines(existing)) {
                    if (existing.device == channel.device && held.node == line.node) {
                        return fail(ERR_VALUE_INVALID, "The line is already in the task.\nChannel Name: %s",
                                    channel.name.c_str());
                    }
                }
            }
        }
    }
    for (Channel &channel : channels) {
        channel.type = type;
        channel.output = output;
        channel.min = 0.0;
        channel.max = 1.0;
        task->channels.push_back(channel);
    }
    // Buffers match the channels by position, so samples written before are dropped when channels
    // are added. write_samples makes one buffer per channel again.
    task->written.assign(0, {});
    return 0;
}

int32 check_lines_transfer(const Task &task, int32 type, int32 count, bool32 layout, const char *layout_name) {
    // Has to come before the type test, which an empty task would pass.
    if (task.channels.empty()) {
        return fail(ERR_NO_CHANNELS, "Task Name: %s", task.name.c_str());
    }
    if (!task_type_is(task, type)) {
        return fail(ERR_VALUE_INVALID, "Samples cannot be %s a task without digital %s lines.\nTask Name: %s",
                    type == val::DO ? "written to" : "read from", type == val::DO ? "output" : "input",
                    task.name.c_str());
    }
    if (count < 0) {
        return fail(ERR_VALUE_INVALID, "Property: numSampsPerChan\nRequested Value: %d", count);
    }
    // Reads and writes share this check because fillMode and dataLayout take the same two values;
    // layout_name makes the message fit the caller's parameter.
    if (layout != val::GroupByChannel && layout != val::GroupByScanNumber) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %u", layout_name, layout);
    }
    return 0;
}

// Samples per channel an output task holds at most, as for analog outputs.
std::uint64_t line_capacity(const Task &task) {
    // 16777216 samples per channel, also the ceiling for a finite task that asks for more.
    const std::uint64_t most = std::uint64_t(1) << 24;
    if (task.timed && task.sample_mode == val::FiniteSamps) {
        return task.samples_per_channel < most ? task.samples_per_channel : most;
    }
    // A running task that is not finite has its buffer fixed at the present size, because
    // generated_level repeats it by that size. With 1000 samples held, writing one more makes 1001
    // and is refused, while a write of none passes.
    if (task.timed && is_running(task)) {
        return task.written.empty() ? 0 : task.written.front().size();
    }
    return most;
}

// The bytes a sample of one channel takes in a read or write of lines: as
// many as the task's widest channel has lines.
std::size_t bytes_per_sample(const Task &task) {
    // A task with a channel of 8 lines and one of 1 line takes 8 bytes for each channel's sample.
    // The narrower channel uses the first byte, and the other seven are padding.
    std::size_t width = 1;
    for (const Channel &channel : task.channels) {
        std::size_t lines = channel_lines(channel).size();
        width = lines > width ? lines : width;
    }
    return width;
}

// A port sample as a channel stores it: a channel of one line its line's
// bit of the sample as 0 or 1, a port channel the bits of its lines.
std::uint32_t stored_sample(const Channel &channel, std::uint32_t sample) {
    std::uint32_t stored = 0;
    for (const PortLine &line : channel_lines(channel)) {
        stored |= ((sample >> line.bit) & 1u) << stored_bit(channel, line);
    }
    return stored;
}

// The samples of a write, one port sample per channel and sample.
typedef std::uint32_t (*SampleAt)(const void *array, const Task &task, std::size_t channel, std::size_t sample,
                                  std::size_t count, bool32 layout);

// Gathers the bytes of one sample into a port sample, so that write_samples can treat both kinds
// of write alike. Byte k belongs to the channel's kth line but lands on the bit of that line's
// number.
std::uint32_t line_sample(const void *array, const Task &task, std::size_t channel, std::size_t sample,
                          std::size_t count, bool32 layout) {
    const uInt8 *bytes = static_cast<const uInt8 *>(array);
    std::size_t width = bytes_per_sample(task);
    // Counted in samples, not bytes. With 2 channels of 10 samples, sample 3 of channel 1 is at 13
    // when grouped by channel and at 3 * 2 + 1 = 7 when grouped by scan. The width is multiplied
    // in below.
    std::size_t at = layout == val::GroupByChannel ? channel * count + sample : sample * task.channels.size() + channel;
    std::uint32_t value = 0;
    std::vector<PortLine> lines = channel_lines(task.channels[channel]);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // A byte other than zero sets its line high, not just 1. Padding bytes past the channel's
        // lines are not read.
        value |= (bytes[at * width + k] != 0 ? 1u : 0u) << lines[k].bit;
    }
    return value;
}

// Returns the caller's word as it is, with bits of lines outside the channel too. write_samples
// takes out just the bits of the channel's lines.
std::uint32_t port_sample(const void *array, const Task &task, std::size_t channel, std::size_t sample,
                          std::size_t count, bool32 layout) {
    const uInt32 *words = static_cast<const uInt32 *>(array);
    return words[layout == val::GroupByChannel ? channel * count + sample : sample * task.channels.size() + channel];
}

int32 write_samples(std::uint64_t id, Task &task, int32 count, bool32 auto_start, bool32 layout, const void *array,
                    SampleAt sample_at, int32 *written) {
    int32 status = check_lines_transfer(task, val::DO, count, layout, "dataLayout");
    if (status != 0) {
        return status;
    }
    if (count > 0 && array == nullptr) {
        return fail(ERR_VALUE_INVALID, "Write Array: NULL\nTask Name: %s", task.name.c_str());
    }
    std::size_t channels = task.channels.size();
    std::size_t n = static_cast<std::size_t>(count);
    if (!task.timed) {
        // On demand: the lines take the last sample at once.
        if (n > 0) {
            for (std::size_t c = 0; c < channels; ++c) {
                const Channel &channel = task.channels[c];
                // Earlier samples of the same write have no effect: without a clock they would
                // hold for no time, so they cause no edges either.
                std::uint32_t sample = sample_at(array, task, c, n - 1, n, layout);
                for (const PortLine &line : channel_lines(channel)) {
                    // Lines change one after another in channel order, each with its own edge,
                    // rather than as one step of the port.
                    set_level(channel.device, line.node, ((sample >> line.bit) & 1u) != 0);
                }
            }
        }
    } else {
        // Gives each channel a buffer after create_lines emptied the list and leaves existing
        // samples alone. Each accepted write adds as many samples to one channel as to the next,
        // so the first buffer's size stands for them all.
        task.written.resize(channels);
        std::uint64_t held = task.written.front().size();
        std::uint64_t capacity = line_capacity(task);
        // Checked before the first sample is stored, so a write that does not fit adds nothing
        // instead of a part of itself.
        if (held + n > capacity) {
            return fail(
                ERR_WRITE_TOO_LONG, "Samples to Write: %d\nSamples Held: %llu\nBuffer Size: %llu\nTask Name: %s", count,
                static_cast<unsigned long long>(held), static_cast<unsigned long long>(capacity), task.name.c_str());
        }
        for (std::size_t c = 0; c < channels; ++c) {
            for (std::size_t s = 0; s < n; ++s) {
                std::uint32_t sample = sample_at(array, task, c, s, n, layout);
                task.written[c].push_back(static_cast<double>(stored_sample(task.channels[c], sample)));
            }
        }
    }
    if (written != nullptr) {
        *written = count;
    }
    // A write that starts its task starts it once its samples are in, as the
    // analog writes do; untimed lines have taken their levels already.
    if (auto_start != 0 && task.timed && !is_running(task)) {
        // Must follow the storing of the samples: timed_output ignores channels with empty
        // buffers, so a task started earlier would run without driving its lines.
        status = start_task(id, task);
        task.auto_started = status == 0;
    }
    return status;
}

// Where an input line's samples come from during one read.
enum class LineSource { Constant, Wave, Output };

// The levels of one input line for the read's n samples, 0 or 1 each.
void line_levels(const Task &task, int device, int node, std::size_t n, std::vector<uInt8> *out) {
    out->assign(n, 0);
    if (n == 0) {
        return;
    }
    // The source is chosen once, at the time of the first sample, and holds for the whole read.
    // This spares a search through tasks and wiring for each sample.
    std::int64_t first = sample_time(task, task.read_position);
    Wave wave;
    std::size_t output_channel = 0;
    int bit = 0;
    const Task *output = nullptr;
    LineSource source = LineSource::Constant;
    // A wave on the node takes precedence over a loop, as it does in level_at.
    if (wave_at(device, node, first, &wave)) {
        source = LineSource::Wave;
    } else {
        for (const ResolvedLoop &loop : loops) {
            if (same(loop.input, device, node)) {
                output = timed_output(loop.output.device, loop.output.node, &output_channel, &bit);
                source = output != nullptr ? LineSource::Output : LineSource::Constant;
            }
        }
    }
    // Levels written on demand are kept without their history, so such a line gets one level,
    // looked up at the first sample's time, for the whole read.
    if (source == LineSource::Constant) {
        std::memset(out->data(), level_at(device, node, first) ? 1 : 0, n);
        return;
    }
    for (std::size_t s = 0; s < n; ++s) {
        // Each sample has its own time. A pulse train that ends in the middle of the read gives
        // low from there on, since wave_level is low past the end.
        std::int64_t time = sample_time(task, task.read_position + s);
        bool high =
            source == LineSource::Wave ? wave_level(wave, time) : generated_level(*output, output_channel, bit, time);
        (*out)[s] = high ? 1 : 0;
    }
}

// A read of lines (one byte a line, as many a sample as the widest
// channel's lines) or of port samples (one 32-bit word a channel and sample).
int32 read_samples(std::uint64_t id, Task &task, int32 count, double timeout, bool32 fill_mode, void *array,
                   uInt32 array_size, bool ports, int32 *samples_read, int32 *bytes_per_sample_read) {
    int32 status = check_lines_transfer(task, val::DI, count, fill_mode, "fillMode");
    if (status != 0) {
        return status;
    }
    std::uint64_t channels = task.channels.size();
    // Sizes are counted in elements of the caller's array: words for port samples, where a
    // channel's sample is one element, and bytes for lines.
    std::size_t width = ports ? 1 : bytes_per_sample(task);
    // Widened to 64 bits before multiplying so the product does not wrap in 32. 1000 samples of 2
    // channels at 8 lines need 16000 bytes. count is known to be non-negative by now.
    std::uint64_t needed = static_cast<std::uint64_t>(count) * channels * width;
    if (needed > array_size) {
        return fail(ERR_VALUE_INVALID,
                    "The read array is too small for the samples requested.\n"
                    "Array Size: %u\nElements Requested: %llu\nTask Name: %s",
                    array_size, static_cast<unsigned long long>(needed), task.name.c_str());
    }
    if (needed > 0 && array == nullptr) {
        return fail(ERR_VALUE_INVALID, "Read Array: NULL\nTask Name: %s", task.name.c_str());
    }
    bool started = false;
    // The arguments are checked first because this call may start the task; a refused array must
    // not leave it started.
    status = begin_read(id, task, count, timeout, &started);
    if (status != 0) {
        return status;
    }
    std::size_t n = static_cast<std::size_t>(count);
    bool by_channel = fill_mode == val::GroupByChannel;
    std::vector<uInt8> line;
    // The test of n keeps a read of zero samples away from the array, which may then be null.
    for (std::size_t c = 0; c < channels && n > 0; ++c) {
        const Channel &channel = task.channels[c];
        std::vector<PortLine> lines = channel_lines(channel);
        if (ports) {
            uInt32 *out = static_cast<uInt32 *>(array);
            for (std::size_t s = 0; s < n; ++s) {
                // The words are built below by setting one line's bit at a time, so whatever the
                // caller's array held must be cleared first.
                out[by_channel ? c * n + s : s * channels + c] = 0;
            }
        }
        // For lines the loop also covers the padding bytes up to the widest channel, so these come
        // back as 0. Words have no padding to fill.
        std::size_t slots = ports ? lines.size() : width;
        for (std::size_t k = 0; k < slots; ++k) {
            if (k >= lines.size()) {
                line.assign(n, 0);  // past a narrower channel's lines
            } else {
                line_levels(task, channel.device, lines[k].node, n, &line);
            }
            for (std::size_t s = 0; s < n; ++s) {
                std::size_t at = by_channel ? c * n + s : s * channels + c;
                if (ports) {
                    static_cast<uInt32 *>(array)[at] |= static_cast<uInt32>(line[s]) << lines[k].bit;
                } else {
                    // With a width of 8, sample position 13 and the channel's third line, k = 2,
                    // the byte written is 13 * 8 + 2 = 106.
                    static_cast<uInt8 *>(array)[at * width + k] = line[s];
                }
            }
        }
    }
    if (samples_read != nullptr) {
        *samples_read = count;
    }
    if (bytes_per_sample_read != nullptr) {
        *bytes_per_sample_read = static_cast<int32>(width);
    }
    // Has to come last: line_levels takes its sample times from read_position, and moving that on
    // earlier would shift the samples by a whole read.
    end_read(task, count);
    return 0;
}

}  // namespace

// Output lines fall back to low without an edge being recorded or reported.
void reset_digital() {
    levels.clear();
    edges.clear();
}

int node_of(const Device &device, const std::string &text) {
    int total = total_lines(device);
    if (lower_equal(text, 0, "pfi")) {
        int n = number_at(text, 3, text.size());
        if (n < 0 || n >= device.pfi_count) {
            return -1;
        }
        // The lines from port1 on, which the first PFI terminals share. A device without ports has
        // none, and port_lines[0] must not be touched for it.
        int after_port0 = device.port_lines.empty() ? 0 : total - device.port_lines[0];
        // With ports of 32, 8 and 8 lines, PFI15 is node 32 + 15 = 47, the last line. PFI16
        // becomes 48 + 16 = 64; numbers 48 to 63 stay unused, which does no harm as nodes are just
        // compared.
        return n < after_port0 ? device.port_lines[0] + n : total + n;
    }
    std::size_t slash = text.find('/');
    // The missing slash is tested before slash + 1 is used, since adding one to npos would wrap to
    // the start of the text.
    if (!lower_equal(text, 0, "port") || slash == std::string::npos || !lower_equal(text, slash + 1, "line")) {
        return -1;
    }
    int port = number_at(text, 4, slash);
    int line = number_at(text, slash + 5, text.size());
    if (port < 0 || line < 0 || static_cast<std::size_t>(port) >= device.port_lines.size() ||
        line >= device.port_lines[port]) {
        return -1;
    }
    int base = 0;
    for (int p = 0; p < port; ++p) {
        base += device.port_lines[p];
    }
    return base + line;
}

// Takes a full name such as /Dev1/PFI0, or a bare PFI0, which is looked up on the device of the
// task's first channel. A bare name without a task or without channels cannot be resolved.
bool terminal_node(const Task *task, const char *terminal, int *device, int *node) {
    if (terminal == nullptr || terminal[0] == '\0') {
        return false;
    }
    std::string text = terminal;
    const Device *found = nullptr;
    std::string rest;
    if (text[0] == '/') {
        std::size_t slash = text.find('/', 1);
        if (slash == std::string::npos) {
            return false;
        }
        found = find_device(text.substr(1, slash - 1).c_str());
        rest = text.substr(slash + 1);
    } else {
        if (task == nullptr || task->channels.empty()) {
            return false;
        }
        found = device_at(task->channels.front().device);
        rest = text;
    }
    if (found == nullptr) {
        return false;
    }
    *device = device_index(found);
    *node = node_of(*found, rest);
    // The outputs count just when this is true: node is -1 for an unknown terminal, and the
    // earlier returns leave both untouched.
    return *node >= 0;
}

namespace {

// Whether a counter's output reaches a node: the terminal its output is
// routed to, and the terminals the rig joins the counter to.
bool drives(int device, int counter, int output, int node) {
    // output is a node of the same device as the counter; the callers compare the device before
    // they ask.
    bool joined = output == node;
    for (const ResolvedJoin &join : joins) {
        joined = joined || (join.device == device && join.counter == counter && same(join.terminal, device, node));
    }
    return joined;
}

}  // namespace

std::int64_t trains_end(int device, int node) {
    // The answer when no finite train reaches the node. Trains without an end, marked by
    // INT64_MAX, are left out, since they have no last moment to report.
    std::int64_t latest = INT64_MIN;
    for (std::uint64_t id : task_ids()) {
        const Task *task = task_by_id(id);
        int out_device = -1;
        int counter = -1;
        Wave train;
        if (task != nullptr && pulse_train(*task, &train, &out_device, &counter) && out_device == device &&
            train.end != INT64_MAX && train.end > latest &&
            drives(device, counter, task->channels.front().node, node)) {
            latest = train.end;
        }
    }
    return latest;
}

bool wave_at(int device, int node, std::int64_t time, Wave *wave) {
    for (std::uint64_t id : task_ids()) {
        const Task *task = task_by_id(id);
        int out_device = -1;
        int counter = -1;
        Wave train;
        // A train that has ended no longer holds the node, so a later train or a rig signal can
        // show through. One that is yet to start does count, and wave_level makes it low until
        // then.
        if (task == nullptr || !pulse_train(*task, &train, &out_device, &counter) || out_device != device ||
            time >= train.end) {
            continue;
        }
        if (drives(device, counter, task->channels.front().node, node)) {
            *wave = train;
            return true;
        }
    }
    // Signals come after the counters, so a live pulse train hides a rig signal on the same node.
    for (const ResolvedSignal &signal : signals) {
        if (same(signal.at, device, node)) {
            wave->frequency = signal.frequency;
            wave->duty_cycle = signal.duty_cycle;
            wave->start = 0;
            wave->end = INT64_MAX;
            return true;
        }
    }
    return false;
}

// Passes on the first edge of a train without recording it. edges_between computes a train's edges
// from its wave, so an entry in edges as well could count the same edge twice.
void train_started(int device, int counter, int own) {
    if (own >= 0) {
        edge_came(device, own, val::Rising);
    }
    for (const ResolvedJoin &join : joins) {
        // A terminal that is both the counter's own output and joined to it was served above and
        // must not see the edge a second time.
        if (join.device == device && join.counter == counter && join.terminal.node != own) {
            edge_came(device, join.terminal.node, val::Rising);
        }
    }
}

// The sources are tried in a fixed order: a wave on the node, then the output line looped to it,
// then the node's own output level, which is low if nothing drives or has written it.
bool level_at(int device, int node, std::int64_t time) {
    Wave wave;
    if (wave_at(device, node, time, &wave)) {
        return wave_level(wave, time);
    }
    for (const ResolvedLoop &loop : loops) {
        if (same(loop.input, device, node)) {
            return output_level(loop.output.device, loop.output.node, time);
        }
    }
    return output_level(device, node, time);
}

std::uint64_t edges_between(int device, int node, int32 edge, std::int64_t from, std::int64_t to) {
    std::uint64_t count = 0;
    Wave wave;
    if (wave_at(device, node, from, &wave) || wave_at(device, node, to, &wave)) {
        count += wave_edges(wave, edge, from, to);
    }
    for (const Edge &seen : edges) {
        // Both ends are included, so a caller that counts in consecutive stretches has to begin
        // the next one a nanosecond later, or an edge on the border counts twice. An edge of kind
        // 0 matches a count of either direction.
        if (same(seen.at, device, node) && seen.time >= from && seen.time <= to &&
            (seen.edge == edge || seen.edge == 0)) {
            ++count;
        }
    }
    return count;
}

int32 install_digital(const DigitalWiring &wiring, std::string *problem) {
    // The old wiring and the recorded levels go before the new names are looked at, so a refused
    // wiring does not leave the former one in force.
    loops.clear();
    signals.clear();
    joins.clear();
    reset_digital();
    for (const LineLoop &loop : wiring.loops) {
        ResolvedLoop resolved;
        if (!wired_node(loop.output, &resolved.output) || !wired_node(loop.input, &resolved.input)) {
            *problem = "\"" + loop.output + "\" or \"" + loop.input + "\" names no line of the rig";
            return -1;
        }
        loops.push_back(resolved);
    }
    for (const Signal &signal : wiring.signals) {
        ResolvedSignal resolved;
        if (!wired_node(signal.terminal, &resolved.at)) {
            *problem = "\"" + signal.terminal + "\" names no line or terminal of the rig";
            return -1;
        }
        resolved.frequency = signal.frequency;
        resolved.duty_cycle = signal.duty_cycle;
        signals.push_back(resolved);
    }
    for (const CounterJoin &join : wiring.joins) {
        ResolvedJoin resolved;
        std::size_t slash = join.counter.find('/');
        const Device *device =
            slash == std::string::npos ? nullptr : find_device(join.counter.substr(0, slash).c_str());
        // A missing device and a name that is not a counter both give -1 here. The test below
        // looks at that first and so does not follow a null device.
        resolved.counter = device == nullptr || !lower_equal(join.counter, slash + 1, "ctr")
                               ? -1
                               : number_at(join.counter, slash + 4, join.counter.size());
        if (resolved.counter < 0 || resolved.counter >= device->counter_count) {
            *problem = "\"" + join.counter + "\" names no counter of the rig";
            return -1;
        }
        resolved.device = device_index(device);
        // A join across devices is refused, because drives and train_started look for the terminal
        // on the counter's device.
        if (!wired_node(join.terminal, &resolved.terminal) || resolved.terminal.device != resolved.device) {
            *problem = "\"" + join.terminal + "\" names no terminal of " + device->name;
            return -1;
        }
        joins.push_back(resolved);
    }
    return 0;
}

}  // namespace sim

using namespace sim;

extern "C" {

int32_t simctl_fire(const char *terminal) {
    ready();
    int device = -1;
    int node = -1;
    // Without a task there is no device to fall back on, so the name must be in full, as
    // /Dev1/PFI0; a bare PFI0 gives -1.
    if (!terminal_node(nullptr, terminal, &device, &node)) {
        return -1;
    }
    // Kind 0 counts as rising and as falling. The edge is a momentary event on this node alone: it
    // changes no stored level and is not carried along loops.
    record_edge(device, node, 0);
    edge_came(device, node, 0);
    return 0;
}

int32_t simctl_line_level(const char *line) {
    ready();
    int device = -1;
    int node = -1;
    std::string text = line == nullptr ? "" : line;
    // The slash in front turns Dev1/port0/line0 into the full form that needs no task. A null or
    // empty name becomes a lone slash and is refused.
    if (!terminal_node(nullptr, ("/" + text).c_str(), &device, &node)) {
        return -1;
    }
    return level_at(device, node, clock_now()) ? 1 : 0;
}

int32 DAQMX_SIM_CALL DAQmxCreateDIChan(TaskHandle taskHandle, const char lines[], const char nameToAssignToLines[],
                                       int32 lineGrouping) {
    // The macro supplies the gate that leave needs below.
    SIM_ENTER("%s, %s, %s, %d", pointer(taskHandle).c_str(), quoted(lines).c_str(), quoted(nameToAssignToLines).c_str(),
              lineGrouping);
    return leave(gate, create_lines(taskHandle, lines, nameToAssignToLines, lineGrouping, false));
}

int32 DAQMX_SIM_CALL DAQmxCreateDOChan(TaskHandle taskHandle, const char lines[], const char nameToAssignToLines[],
                                       int32 lineGrouping) {
    SIM_ENTER("%s, %s, %s, %d", pointer(taskHandle).c_str(), quoted(lines).c_str(), quoted(nameToAssignToLines).c_str(),
              lineGrouping);
    return leave(gate, create_lines(taskHandle, lines, nameToAssignToLines, lineGrouping, true));
}

int32 DAQMX_SIM_CALL DAQmxReadDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                           bool32 fillMode, uInt8 readArray[], uInt32 arraySizeInBytes,
                                           int32 *sampsPerChanRead, int32 *numBytesPerSamp, bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %.17g, %u, %s, %u, %s, %s, %s", pointer(taskHandle).c_str(), numSampsPerChan,
                      timeout, fillMode, pointer(readArray).c_str(), arraySizeInBytes,
                      pointer(sampsPerChanRead).c_str(), pointer(numBytesPerSamp).c_str(), pointer(reserved).c_str());
    // arraySizeInBytes is compared with bytes here, since one line of a sample takes one element.
    // numBytesPerSamp receives the width of the widest channel, which the caller needs to step
    // through the array.
    return transfer(gate, taskHandle, sampsPerChanRead, [&](std::uint64_t id, Task &task) {
        return read_samples(id, task, numSampsPerChan, timeout, fillMode, readArray, arraySizeInBytes, false,
                            sampsPerChanRead, numBytesPerSamp);
    });
}

int32 DAQMX_SIM_CALL DAQmxWriteDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                            float64 timeout, bool32 dataLayout, const uInt8 writeArray[],
                                            int32 *sampsPerChanWritten, bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %u, %.17g, %u, %s, %s, %s", pointer(taskHandle).c_str(), numSampsPerChan,
                      autoStart, timeout, dataLayout, pointer(writeArray).c_str(), pointer(sampsPerChanWritten).c_str(),
                      pointer(reserved).c_str());
    // The timeout is not passed on, because a write does not wait: samples go into the buffer or
    // set their lines at once.
    return transfer(gate, taskHandle, sampsPerChanWritten, [&](std::uint64_t id, Task &task) {
        return write_samples(id, task, numSampsPerChan, autoStart, dataLayout, writeArray, line_sample,
                             sampsPerChanWritten);
    });
}

int32 DAQMX_SIM_CALL DAQmxReadDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                         uInt32 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                         bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %.17g, %u, %s, %u, %s, %s", pointer(taskHandle).c_str(), numSampsPerChan,
                      timeout, fillMode, pointer(readArray).c_str(), arraySizeInSamps,
                      pointer(sampsPerChanRead).c_str(), pointer(reserved).c_str());
    // The array size counts 32-bit words, one for each channel and sample, so it matches the
    // element count that read_samples works out for ports.
    return transfer(gate, taskHandle, sampsPerChanRead, [&](std::uint64_t id, Task &task) {
        return read_samples(id, task, numSampsPerChan, timeout, fillMode, readArray, arraySizeInSamps, true,
                            sampsPerChanRead, nullptr);
    });
}

int32 DAQMX_SIM_CALL DAQmxWriteDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                          float64 timeout, bool32 dataLayout, const uInt32 writeArray[],
                                          int32 *sampsPerChanWritten, bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %d, %u, %.17g, %u, %s, %s, %s", pointer(taskHandle).c_str(), numSampsPerChan,
                      autoStart, timeout, dataLayout, pointer(writeArray).c_str(), pointer(sampsPerChanWritten).c_str(),
                      pointer(reserved).c_str());
    return transfer(gate, taskHandle, sampsPerChanWritten, [&](std::uint64_t id, Task &task) {
        return write_samples(id, task, numSampsPerChan, autoStart, dataLayout, writeArray, port_sample,
                             sampsPerChanWritten);
    });
}

int32 DAQMX_SIM_CALL DAQmxReadDigitalScalarU32(TaskHandle taskHandle, float64 timeout, uInt32 *value,
                                               bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %.17g, %s, %s", pointer(taskHandle).c_str(), timeout, pointer(value).c_str(),
                      pointer(reserved).c_str());
    return transfer(gate, taskHandle, nullptr, [&](std::uint64_t id, Task &task) {
        // Checked here so that the message speaks of the value and not of a read array.
        if (value == nullptr) {
            return fail(ERR_VALUE_INVALID, "Value address is NULL.\nTask Name: %s", task.name.c_str());
        }
        // A task without channels passes this test and gets its own error from
        // check_lines_transfer.
        if (task.channels.size() > 1) {
            return fail(ERR_VALUE_INVALID, "A scalar read takes one channel.\nChannels: %zu\nTask Name: %s",
                        task.channels.size(), task.name.c_str());
        }
        // One sample of one channel needs exactly one element, so the size check passes with an
        // array of 1 and the layout makes no difference.
        return read_samples(id, task, 1, timeout, val::GroupByChannel, value, 1, true, nullptr, nullptr);
    });
}

int32 DAQMX_SIM_CALL DAQmxWriteDigitalScalarU32(TaskHandle taskHandle, bool32 autoStart, float64 timeout, uInt32 value,
                                                bool32 *reserved) {
    Gate gate = enter(__func__, "%s, %u, %.17g, %u, %s", pointer(taskHandle).c_str(), autoStart, timeout, value,
                      pointer(reserved).c_str());
    return transfer(gate, taskHandle, nullptr, [&](std::uint64_t id, Task &task) {
        if (task.channels.size() > 1) {
            return fail(ERR_VALUE_INVALID, "A scalar write takes one channel.\nChannels: %zu\nTask Name: %s",
                        task.channels.size(), task.name.c_str());
        }
        // The parameter itself serves as an array of one sample, and it is read before the call
        // returns. On a timed task this adds one sample to the buffer instead of setting the
        // lines.
        return write_samples(id, task, 1, autoStart, val::GroupByChannel, &value, port_sample, nullptr);
    });
}

}  // extern "C"

namespace sim {

int32 begin_read(std::uint64_t id, Task &task, int32 count, double timeout, bool *started) {
    *started = !is_running(task);
    // A read of a task that is not running starts it. auto_started then tells end_read that the
    // task may be stopped without being asked.
    if (*started) {
        int32 status = start_task(id, task);
        if (status != 0) {
            return status;
        }
        task.auto_started = true;
    }
    int32 status = await_samples(task, count, timeout);
    // Just a task that this call started is put back; one that was already running goes on after a
    // timeout and can be read again.
    if (status != 0 && *started) {
        task.state = TaskState::Stopped;  // back to where the read found it
    }
    return status;
}

void end_read(Task &task, int32 count) {
    task.read_position += static_cast<std::uint64_t>(count);
    // A finite task of 1000 samples read 500 at a time is done after the second read, when the
    // position reaches 1000.
    bool finite_done =
        task.timed && task.sample_mode == val::FiniteSamps && task.read_position >= task.samples_per_channel;
    // An untimed task started by a read stops after that read. A continuous one runs on, and so
    // does a task started explicitly, whatever was read.
    if (task.auto_started && (!task.timed || finite_done)) {
        task.state = TaskState::Stopped;
        task.stopped_at = clock_now();
    }
}

std::int64_t sample_time(const Task &task, std::uint64_t sample) {
    if (!task.timed) {
        return clock_now();
    }
    // Worked out from the start for each sample, not by adding up periods, so rounding does not
    // accumulate. At 1000 samples a second, sample 5 falls 5000000 ns after the start, and sample
    // 0 on the start itself.
    return task.started_at + static_cast<std::int64_t>(static_cast<double>(sample) * 1.0e9 / task.rate);
}

// Lets the rest of the code treat both kinds of channel as a list of lines. A channel of one line
// keeps its list empty and is described by node and index, so the result has at least one element.
std::vector<PortLine> channel_lines(const Channel &channel) {
    if (!channel.digital.port.empty()) {
        return channel.digital.port;
    }
    return {{channel.node, channel.index}};
}

// True for a task without channels, so callers for which an empty task matters must test for it
// themselves.
bool task_type_is(const Task &task, int32 type) {
    for (const Channel &channel : task.channels) {
        if (channel.type != type) {
            return false;
        }
    }
    return true;
}

}  // namespace sim
