// The signals of the simulated inputs.
//
// Each input channel carries its own known waveform, a 1 V sine of 10 Hz
// times (channel number + 1) at the task's rate, plus a little deterministic
// noise, unless an output is looped back to it. The loopback is a wire: an
// output of a task clocked by the input task's sample clock and started by
// its start trigger gives the input, sample for sample, what it generates;
// any other running generation what it puts out at each sample's time; and
// once an output holds a level (after an untimed write, or after its
// generation stopped or ended), the input reads that level until a device
// reset or a simulation reset. The wire carries volts or amperes: a custom
// scale of the output is taken back to them, one of the input applied to
// them, and the converter saturates at the channel's range.
//
// The sine is made block by block at memory speed: per channel, a table of
// sin and cos of the first BLOCK sample angles, and per block one sin and cos
// of the block's starting angle; sin(a + b) = sin a cos b + cos a sin b gives
// every sample of the block to the last bit or two. The noise comes from one
// table shared by every channel, read from a channel's own offset.
#include <cmath>
#include <cstdint>
#include <vector>

#include "model.h"

namespace sim {
namespace {

const double PI = 3.14159265358979323846;

// Samples per block of the sine, and entries of the noise table.
const std::size_t BLOCK = 256;
const std::size_t NOISE = 4096;

// Uniform in [-1 mV, 1 mV), twice over so that a block reads it without a wrap.
const double *noise_table() {
    static double table[2 * NOISE];
    static bool made = false;
    if (!made) {
        for (std::size_t i = 0; i < NOISE; ++i) {
            std::uint64_t x = i + 0x9E3779B97F4A7C15ull;
            x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
            x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
            x ^= x >> 31;
            table[i] = (static_cast<double>(x >> 11) / 9007199254740992.0 * 2.0 - 1.0) * 1.0e-3;
            table[i + NOISE] = table[i];
        }
        made = true;
    }
    return table;
}

double frequency_of(const Channel &channel) { return 10.0 * (channel.index + 1); }

// The channel's tables of sin and cos of 2 pi f j / rate, j below BLOCK.
void prepare(Channel &channel, double rate) {
    if (channel.analog.table_rate == rate && channel.analog.sine_table.size() == 2 * BLOCK) {
        return;
    }
    channel.analog.sine_table.resize(2 * BLOCK);
    double f = frequency_of(channel);
    for (std::size_t j = 0; j < BLOCK; ++j) {
        double angle = 2.0 * PI * std::fmod(f * static_cast<double>(j), rate) / rate;
        channel.analog.sine_table[j] = std::sin(angle);
        channel.analog.sine_table[BLOCK + j] = std::cos(angle);
    }
    channel.analog.table_rate = rate;
    channel.analog.block_start = ~std::uint64_t(0);
    std::uint64_t key = static_cast<std::uint64_t>(channel.device) * 131 + static_cast<std::uint64_t>(channel.index);
    channel.analog.noise_offset = static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 52) & (NOISE - 1);
}

double saturate(double value, double min, double max) {
    value = value < min ? min : value;
    return value > max ? max : value;
}

// The channel's own signal, samples first to first + count - 1. Its inner
// loops are plain enough for the compiler to vectorise; GCC does so below
// -O3 only when asked.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
void fill_own(Channel &channel, double rate, std::uint64_t first, std::uint64_t count, double *out, std::size_t stride,
              double min, double max) {
    prepare(channel, rate);
    const double *noise = noise_table();
    const double *sine = channel.analog.sine_table.data();
    const double *cosine = sine + BLOCK;
    const double f = frequency_of(channel);
    std::uint64_t done = 0;
    while (done < count) {
        // Blocks start at whole multiples of BLOCK, so that a sample's value
        // is the same whichever read takes it.
        std::uint64_t n = first + done;
        std::uint64_t base = n - n % BLOCK;
        std::size_t from = static_cast<std::size_t>(n - base);
        std::size_t to = count - done < BLOCK - from ? from + static_cast<std::size_t>(count - done) : BLOCK;
        if (channel.analog.block_start != base) {
            // The angle of the block's first sample, in whole turns taken
            // off before it is scaled; a block's angle depends on its start
            // alone, and the last block's is kept for the next read.
            double cycles = f * static_cast<double>(base);
            double angle = 2.0 * PI * (cycles - std::floor(cycles / rate) * rate) / rate;
            channel.analog.block_sin = std::sin(angle);
            channel.analog.block_cos = std::cos(angle);
            channel.analog.block_start = base;
        }
        const double s0 = channel.analog.block_sin;
        const double c0 = channel.analog.block_cos;
        const double *jitter = noise + ((base + channel.analog.noise_offset) & (NOISE - 1));
        double *at = out + done * stride;
        if (stride == 1) {
            for (std::size_t j = from; j < to; ++j) {
                at[j - from] = saturate(s0 * cosine[j] + c0 * sine[j] + jitter[j], min, max);
            }
        } else {
            for (std::size_t j = from; j < to; ++j) {
                at[(j - from) * stride] = saturate(s0 * cosine[j] + c0 * sine[j] + jitter[j], min, max);
            }
        }
        done += to - from;
    }
}

// What a wire carries for a sample written to an output channel: the volts
// or amperes it puts out, a custom scale's value taken back through its line.
double on_wire(const Channel &output, double written) {
    const AnalogPart &analog = output.analog;
    if (analog.scale_slope == 1.0 && analog.scale_intercept == 0.0) {
        return written;
    }
    return (written - analog.scale_intercept) / analog.scale_slope;
}

// What an input channel reads of a wire's volts or amperes: saturated at
// the channel's range, and with a custom scale the converter at the
// device's range first, then the scaled value at the channel's.
double off_wire(const Channel &input, double level) {
    const AnalogPart &analog = input.analog;
    if (analog.scale_slope == 1.0 && analog.scale_intercept == 0.0) {
        return saturate(level, input.min, input.max);
    }
    const Device *device = device_at(input.device);
    level = saturate(level, device->min_voltage, device->max_voltage);
    return saturate(analog.scale_slope * level + analog.scale_intercept, input.min, input.max);
}

// What output channel j of a task puts on its wire at a sample: a
// continuous task loops its buffer, a finite one generates its samples per
// channel from the buffer, looped as needed, and then holds the last value.
double generated(const Task &output, std::size_t j, std::uint64_t sample) {
    const std::vector<double> &buffer = output.written[j];
    if (buffer.empty()) {
        return 0.0;
    }
    if (output.sample_mode == val::FiniteSamps && sample >= output.samples_per_channel) {
        sample = output.samples_per_channel - 1;
    }
    return on_wire(output.channels[j], buffer[sample % buffer.size()]);
}

// The level an analog output channel holds: the last sample it put out, as
// its wire carries it.
struct Held {
    int device;
    int index;
    double level;
};
std::vector<Held> held;

const Held *held_at(const Channel &input) {
    for (const Held &entry : held) {
        Channel output;
        output.device = entry.device;
        output.index = entry.index;
        if (loops_back(output, input)) {
            return &entry;
        }
    }
    return nullptr;
}

// The last sample a running generation has put out by a time; false when
// it has put out none yet. Unpaced, a finite generation is over at once.
bool generated_by(const Task &output, std::size_t j, std::int64_t time, double *value) {
    if (output.written.size() <= j || output.written[j].empty()) {
        return false;
    }
    bool finite = output.sample_mode == val::FiniteSamps;
    std::uint64_t made = !realtime() && finite ? output.samples_per_channel : samples_by(output, time);
    if (made == 0) {
        return false;
    }
    *value = generated(output, j, made - 1);
    return true;
}

// Where an input channel's samples come from.
struct Source {
    const Task *output = nullptr;  // nullptr: the channel's own signal, or a held level
    std::size_t channel = 0;       // the output task's channel
    bool clocked = false;          // sample for sample, on the input's clock
};

bool is_generation(const Task &task) {
    return task.timed && task.state == TaskState::Running && is_output(task) && task_type_is(task, val::AO);
}

Source source_of(std::uint64_t id, const Task &input, const Channel &channel) {
    Source source;
    for (std::uint64_t output_id : input.looped_outputs) {
        const Task *output = task_by_id(output_id);
        if (output == nullptr || output->state != TaskState::Running || output->clock_task != id) {
            continue;
        }
        for (std::size_t j = 0; j < output->channels.size() && j < output->written.size(); ++j) {
            if (loops_back(output->channels[j], channel)) {
                source.output = output;
                source.channel = j;
                source.clocked = true;
                return source;
            }
        }
    }
    for (std::uint64_t output_id : task_ids()) {
        const Task *output = task_by_id(output_id);
        if (output_id == id || output == nullptr || !is_generation(*output)) {
            continue;
        }
        for (std::size_t j = 0; j < output->channels.size(); ++j) {
            if (loops_back(output->channels[j], channel)) {
                source.output = output;
                source.channel = j;
                return source;
            }
        }
    }
    return source;
}

}  // namespace

void hold_levels(const Task &task) {
    if (!is_output(task) || !task_type_is(task, val::AO)) {
        return;
    }
    if (task.timed && task.state != TaskState::Running) {
        return;  // it put nothing out since it last held its levels
    }
    for (std::size_t j = 0; j < task.channels.size() && j < task.written.size(); ++j) {
        double level = 0.0;
        if (task.timed ? !generated_by(task, j, clock_now(), &level) : task.written[j].empty()) {
            continue;
        }
        if (!task.timed) {
            level = on_wire(task.channels[j], task.written[j].back());
        }
        const Channel &channel = task.channels[j];
        bool found = false;
        for (Held &entry : held) {
            if (entry.device == channel.device && entry.index == channel.index) {
                entry.level = level;
                found = true;
            }
        }
        if (!found) {
            held.push_back({channel.device, channel.index, level});
        }
    }
}

void forget_levels(int device) {
    for (std::size_t i = held.size(); i-- > 0;) {
        if (device < 0 || held[i].device == device) {
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void fill_input(std::uint64_t id, const Task &task, Channel &channel, std::uint64_t first, std::uint64_t count,
                double *out, std::size_t stride) {
    Source source = source_of(id, task, channel);
    const Held *level = source.output == nullptr ? held_at(channel) : nullptr;
    if (source.output == nullptr && level == nullptr && channel.analog.measurement != val::Voltage) {
        fill_sensor(channel, task.rate, first, count, out, stride);
        return;
    }
    if (source.output == nullptr && level == nullptr && channel.analog.scale.empty()) {
        fill_own(channel, task.rate, first, count, out, stride, channel.min, channel.max);
        return;
    }
    if (source.output == nullptr && level == nullptr) {
        // A scaled voltage: the converter saturates at the device's range,
        // the scaled value at the channel's.
        const Device *device = device_at(channel.device);
        fill_own(channel, task.rate, first, count, out, stride, device->min_voltage, device->max_voltage);
        const AnalogPart &analog = channel.analog;
        for (std::uint64_t s = 0; s < count; ++s) {
            out[s * stride] =
                saturate(analog.scale_slope * out[s * stride] + analog.scale_intercept, channel.min, channel.max);
        }
        return;
    }
    if (source.output == nullptr) {
        double value = off_wire(channel, level->level);
        for (std::uint64_t s = 0; s < count; ++s) {
            out[s * stride] = value;
        }
        return;
    }
    if (source.clocked) {
        for (std::uint64_t s = 0; s < count; ++s) {
            out[s * stride] = off_wire(channel, generated(*source.output, source.channel, first + s));
        }
        return;
    }
    // A generation on a clock of its own: what it has put out at the time
    // of each sample, the level held before it when it has put out none.
    level = held_at(channel);
    for (std::uint64_t s = 0; s < count; ++s) {
        double value = 0.0;
        if (!generated_by(*source.output, source.channel, sample_time(task, first + s), &value)) {
            value = level != nullptr ? level->level : 0.0;
        }
        out[s * stride] = off_wire(channel, value);
    }
}

}  // namespace sim
