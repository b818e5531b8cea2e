// The simulated driver's model: its devices, tasks, channels, signals,
// digital lines, counters, triggers and reads, shared by its source files.
// The core (core/core.h), the rig (rig/rig.h), the clock (pacing.h) and a
// device's physical channels (physical_channels.h) have headers of their own.
#ifndef DAQMX_SIM_MODEL_H
#define DAQMX_SIM_MODEL_H

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../control/daqmx_sim.h"
#include "../core/core.h"
#include "../rig/rig.h"
#include "../sim_driver.h"
#include "pacing.h"

namespace sim {

// ---- Devices ----------------------------------------------------------
// The signal of a sensor wired to an input channel, in the channel's units:
// a value, a sine of an amplitude and a frequency about it, and noise of up
// to a peak either side. NaN: the default of the channel's measurement type
// (sensors.cpp).
struct SensorSetting {
    double value = NAN;
    double amplitude = NAN;
    double frequency = NAN;
    double noise = NAN;
};

struct Device {
    std::string name;
    int32 kind = SIM_DEVICE_MULTIFUNCTION;
    std::string product_type;
    uInt32 product_number = 0;
    int32 product_category = 0;
    uInt32 serial_number = 0;
    int32 ai_count = 0;
    int32 ao_count = 0;
    double ai_max_rate = 1.0e6;  // samples per second per channel, one channel alone
    double ao_max_rate = 1.0e6;
    // A multiplexed device's analog input rate in all, which a task's
    // channels on it share; 0 for a device that samples its channels at once.
    double ai_multi_rate = 0.0;
    double min_rate = 0.0;       // the slowest sample clock; 0: timebase / 2^32
    double min_voltage = -10.0;  // the analog input range
    double max_voltage = 10.0;
    double ao_min_voltage = -10.0;  // the analog output range
    double ao_max_voltage = 10.0;
    double timebase = 100.0e6;  // Hz; a sample clock runs at timebase / a whole divisor
    // The voltage ranges the device lists, as [min, max] pairs; empty: those
    // of its kind (see voltage_ranges).
    std::vector<double> ai_ranges;
    std::vector<double> ao_ranges;
    // The input terminal configurations its channels take (val::RSE, ...);
    // empty: differential, RSE and NRSE.
    std::vector<int32> ai_terminal_configs;
    std::string chassis;       // for a module: the chassis it sits in
    bool raw_modules = false;  // for a chassis: module_list is used as given
    std::string module_list;
    int32 reservation = SIM_RESERVED_NONE;
    std::vector<int> port_lines;  // digital lines per port: portN has port_lines[N] lines
    int32 counter_count = 0;      // ctr0 to ctr<counter_count - 1>
    int32 pfi_count = 0;          // PFI0 to PFI<pfi_count - 1>
    // What its analog inputs measure (DAQmx_AI_MeasType values); empty:
    // voltage alone. Its range (min_voltage, max_voltage) is in the units of
    // its first measurement type.
    std::vector<int32> measures;
    bool current_output = false;  // its analog outputs give current (amperes), not voltage
    // The excitation values it can give, in volts or amperes; empty: none.
    std::vector<double> excitations;
    // The sensor the rig wires to each input channel, by channel number.
    std::vector<SensorSetting> sensors;
};

// A device's analog input rate for a task of many channels: its rate in all
// when multiplexed, else its one-channel rate; and its slowest sample clock.
double multi_channel_rate(const Device &device);
double slowest_rate(const Device &device);

// The driver's name of an input terminal configuration (DAQmx_Val_RSE, ...),
// or nullptr for a value that names none.
const char *terminal_config_name(int32 config);
// Whether a device's input channels take a terminal configuration: 0, or
// the driver's error naming those they take.
int32 check_terminal_config(const Device &device, const std::string &channel, int32 config);

// The [min, max] pairs of a device's input or output ranges: the rig's, or
// those of its kind. A multifunction device lists the standard ranges that
// lie within its channel range; any other device its channel range alone;
// a device without such channels none.
std::vector<double> voltage_ranges(const Device &device, bool output);

// An output channel wired back to an input channel: DEVICE/aoN to DEVICE/aiM.
struct Loopback {
    std::string output_device;
    int output = 0;
    std::string input_device;
    int input = 0;
};

// Replaces the inventory and its wiring with a rig's.
void install_rig(const std::vector<Device> &devices, const std::vector<Loopback> &loopbacks);

// The digital wiring of a rig: output lines looped to input lines, counter
// outputs joined to terminals, and signals on lines or terminals. Names as
// the rig file gives them, resolved against the inventory.
struct LineLoop {
    std::string output;  // DEVICE/portN/lineM
    std::string input;
};
struct CounterJoin {
    std::string counter;   // DEVICE/ctrN
    std::string terminal;  // DEVICE/PFIn or DEVICE/portN/lineM
};
struct Signal {
    std::string terminal;
    double frequency = 0.0;
    double duty_cycle = 0.5;
};
struct DigitalWiring {
    std::vector<LineLoop> loops;
    std::vector<CounterJoin> joins;
    std::vector<Signal> signals;
};
// Installs the wiring on the current inventory: 0, or the rig's problem text
// in *problem and -1.
int install_digital(const DigitalWiring &wiring, std::string *problem);
Device *find_device(const char *name);  // nullptr when unknown
Device *device_at(int index);           // nullptr past the end
int device_index(const Device *device);
int32 unknown_device(const char *name);  // the error for a name the driver does not know
// A chassis's modules, as the driver lists them.
std::string chassis_modules(const Device &chassis);

// ---- Tasks ------------------------------------------------------------
// What a channel holds by its kind. Each kind's fields stay in its own part,
// so that a field of one kind never takes a name that another kind needs.
struct AnalogPart {
    // What it measures or generates (DAQmx_AI_MeasType, DAQmx_AO_OutputType
    // values), and in which units its range and samples are.
    int32 measurement = val::Voltage;
    int32 units = val::Volts;
    // The set-up of a sensor channel: a thermocouple's or an RTD's type, or a
    // bridge's configuration; a thermocouple's cold-junction source and
    // value; an accelerometer's sensitivity in mV/g.
    int32 sensor_type = 0;
    int32 cold_junction = 0;
    double cold_junction_value = 0.0;
    double sensitivity = 0.0;
    SensorSetting sensor;  // the signal, every field given (sensors.cpp)
    // A custom scale's name and its line: samples are slope * x + intercept.
    std::string scale;
    double scale_slope = 1.0;
    double scale_intercept = 0.0;
    int32 terminal_config = -1;
    int32 coupling = val::DC;
    int32 excitation_kind = val::None;
    int32 excitation_source = val::None;
    double excitation_value = 0.0;
    // The signal's tables for the rate they were made at (signals.cpp).
    double table_rate = 0.0;
    std::vector<double> sine_table;
    std::uint32_t noise_offset = 0;
    std::uint64_t block_start = ~std::uint64_t(0);  // the block whose first angle's sin and cos are kept
    double block_sin = 0.0;
    double block_cos = 1.0;
};

struct CounterPart {
    int32 measurement = 0;     // an input's: CI_EDGES, CI_FREQUENCY, CI_PERIOD, CI_PULSE_WIDTH or CI_PULSE_FREQ
    int32 edge = val::Rising;  // the edge an input counts or starts on
    double frequency = 0.0;    // an output's pulse train
    double duty_cycle = 0.0;
    bool by_time = false;    // an output made by its high and low time, not its frequency
    bool idle_high = false;  // an output that rests high and pulses low
};

// One line of a digital channel: its node, and the bit of a port sample
// that carries it.
struct PortLine {
    int node;
    int bit;
};

struct DigitalPart {
    // A channel for all its lines: each line, in order. Empty for a channel
    // of one line, whose line is the channel's node and its index.
    std::vector<PortLine> port;
};

// A channel of a task: what every kind has, and the part of its kind.
struct Channel {
    std::string name;  // the physical channel, such as Dev1/ai0
    int device = -1;   // index into the inventory
    bool output = false;
    int index = 0;         // ai<index>, ao<index> or ctr<index>
    int32 type = val::AI;  // the channel type: AI, AO, DI, DO, CI or CO
    // The terminal's node on its device (driver/digital.cpp): a digital line's,
    // or a counter's source or output.
    int node = -1;
    double min = 0.0;  // the range, in the channel's units
    double max = 0.0;
    AnalogPart analog;    // AI and AO
    CounterPart counter;  // CI and CO
    DigitalPart digital;  // DI and DO
};

enum class TaskState { Created, Armed, Running, Stopped };

// A start or reference trigger as the task holds it.
enum class TriggerKind { None, Digital, Analog };
struct Trigger {
    TriggerKind kind = TriggerKind::None;
    int device = -1;  // a digital trigger's terminal: device and node (driver/digital.cpp)
    int node = -1;
    std::string channel;  // an analog trigger's source: a channel of the task
    int32 edge = val::Rising;
    double level = 0.0;
    uInt32 pretrigger = 0;
};

// Logging to a TDMS file, as DAQmxConfigureLogging sets it
// (driver/logging.cpp).
struct Logging {
    int32 mode = val::Off;
    int32 operation = val::OpenOrCreate;
    std::string path;             // the file asked for, or the one start_new_file gave
    std::string group;            // the group asked for: the task's name when none was
    uInt64 samples_per_file = 0;  // 0: one file
    // The file being written: its path (empty until the next write opens
    // one), the group in it, its number when split, its samples per channel.
    std::string file;
    std::string file_group;
    int file_number = 0;
    std::uint64_t in_file = 0;
    std::uint64_t logged = 0;  // samples per channel logged since the configuration
    double start_time = 0.0;   // the wall clock's seconds since 1970 at its first sample
    // The system's error number of a write to the file that failed (0:
    // none): its error is given again by every later call that has samples
    // for the file, which takes no more after a segment it holds in part.
    int failed = 0;
};

// Measurements of a counter input channel.
enum : int32 { CI_EDGES = 1, CI_FREQUENCY = 2, CI_PERIOD = 3, CI_PULSE_WIDTH = 4, CI_PULSE_FREQ = 5 };

struct Task {
    std::string name;
    std::vector<Channel> channels;
    TaskState state = TaskState::Created;

    bool auto_started = false;    // started by a read, not by DAQmxStartTask
    std::int64_t started_at = 0;  // the pacing clock's time, in ns, when it began to run

    // Start trigger: the device whose ai/StartTrigger starts this task, -1 for none.
    int trigger_device = -1;
    // A start trigger on a terminal or on an analog level, and a reference
    // trigger (driver/triggers.cpp).
    Trigger start_trigger;
    Trigger reference_trigger;
    // The first sample a read returns, counted from the start of the clock:
    // past the analog start trigger's crossing, or the reference trigger's
    // pretrigger samples before its event.
    std::uint64_t sample_offset = 0;
    bool reference_pending = false;  // running, with the reference event still to come
    std::int64_t stopped_at = 0;     // the pacing clock's time when it last stopped
    std::int64_t clock_start = 0;    // when its sample clock began, before the offset
    bool ran = false;                // it has run since its last start or stop
    std::uint64_t started_by = 0;    // id of the task whose start trigger started it, 0 when started itself

    // Sample clock.
    bool timed = false;
    std::string clock_source;      // empty: the task's own clock
    std::uint64_t clock_task = 0;  // id of the task whose sample clock drives this one, 0 for none
    double rate = 1000.0;
    int32 sample_mode = val::FiniteSamps;
    uInt64 samples_per_channel = 1000;
    int32 active_edge = val::Rising;
    int clock_device = -1;  // the device whose ai/SampleClock clocks this task, -1 for the task's own clock

    // Samples.
    std::uint64_t read_position = 0;           // samples per channel already read
    std::vector<std::vector<double>> written;  // per output channel, the samples written
    // Samples per channel a regenerating output has been given since its
    // start, those it started with included: where its next write goes.
    std::uint64_t write_position = 0;
    // Ids of the output tasks clocked by this input task's sample clock and
    // started by its start trigger, since its last start: their channels are
    // looped back to this task's channels of the same device and number.
    std::vector<std::uint64_t> looped_outputs;

    // How reads take their samples, as the read attributes set it
    // (driver/attributes.cpp): the channels they read (empty: every channel),
    // where they begin, and whether a full buffer overwrites unread samples.
    std::string read_channels;
    int32 read_relative_to = val::CurrReadPos;
    int32 read_offset = 0;
    int32 overwrite = val::DoNotOverwriteUnreadSamps;

    Logging logging;
};

void reset_tasks();
// Aborts and clears every task with a channel on the device: their handles
// become invalid.
void clear_tasks_on(int device);
// The live task behind a handle, or nullptr; id receives its number.
Task *find_task(TaskHandle handle, std::uint64_t *id = nullptr);
// The same, for an entry point: 0 and the live task, or the invalid-task
// error when the handle names none.
int32 lookup(TaskHandle handle, Task **task, std::uint64_t *id = nullptr);
Task *task_by_id(std::uint64_t id);
int32 invalid_task(TaskHandle handle);  // the error for a handle that names no live task
void set_handle_base(std::uint64_t base);

// Whether a task runs, or waits armed for its start trigger.
bool is_running(const Task &task);

// Whether the task acquires analog input on the device.
bool has_input_on(const Task &task, int device);

// The distinct devices of a task's channels, in channel order.
std::vector<int> task_devices(const Task &task);

// Whether the task holds analog output channels.
bool is_output(const Task &task);

// Starts a task as DAQmxStartTask does: it runs, or waits armed for its
// start trigger. 0, or the driver's error.
int32 start_task(std::uint64_t id, Task &task);

// Whether a task that holds channels may start: 0, or the driver's error.
int32 check_start(const Task &task);

// Called when a task begins to run, by its own start or by its trigger.
void on_task_running(std::uint64_t id, Task &task);

// Parses a physical channel list (Dev1/ai0, Dev1/ai0:3, lists joined by
// commas) into channels of the given direction; 0 or the driver's error.
int32 parse_channels(const char *list, bool output, std::vector<Channel> *channels);
// The task a channel creation adds to: a live task that is not running, with
// no channel name of the caller's own asked for; otherwise the driver's error.
int32 task_taking_channels(TaskHandle handle, const char *name, Task **task);

// The channels of a task that a channel text names (Dev1/ai0, Dev1/ai0:3,
// lists), as the property calls address them; an empty text names every
// channel. 0, or the driver's error for a name the task does not hold.
int32 named_channels(Task &task, const char *names, std::vector<Channel *> *found);

// Fills samples first to first + count - 1 of an input channel of a task,
// one every stride elements of out.
void fill_input(std::uint64_t id, const Task &task, Channel &channel, std::uint64_t first, std::uint64_t count,
                double *out, std::size_t stride);

// The channels a read of the task takes: those its read attributes name, or
// every channel; 0, or the driver's error.
int32 channels_to_read(Task &task, std::vector<Channel *> *found);

// An analog output task stops, ends or puts out untimed samples: each of
// its channels holds the last sample it put out, which a looped input reads
// from then on. forget_levels takes the levels of a device away (-1: of
// every device), as a reset does.
void hold_levels(const Task &task);
void forget_levels(int device);

// What a channel creation asks for, beyond the channel list: the analog
// part of the new channels, their range in their units, and the output
// direction.
struct AnalogRequest {
    bool output = false;
    double min = 0.0;
    double max = 0.0;
    AnalogPart analog;
};

// Adds the analog channels of a physical channel list to the task: 0 or the
// driver's error, after which the task is unchanged. The device must
// measure (or generate) the request's measurement type, and hold its range
// (sensors.cpp says the range of each type).
int32 add_analog_channels(TaskHandle handle, const char *physical, const char *name, const AnalogRequest &request);

// The units of a channel creation: its own (*analog's units become them), or
// the custom scale it names with DAQmx_Val_FromCustomScale, whose line goes
// into *analog; 0, or the driver's error for other units or an unknown scale.
int32 take_units(int32 units, int32 own, const char *property, const char *scale, AnalogPart *analog);

// The range of a measurement type a device's channels take, in the type's
// units, for a channel of the request; false when the device cannot measure
// the type.
bool device_measures(const Device &device, const AnalogRequest &request, double *lowest, double *highest);

// Fills in the sensor of a new input channel: the rig's setting for it,
// else the default of its measurement type.
void wire_sensor(Channel &channel);

// What a device's analog inputs measure, as DAQmx_Dev_AI_SupportedMeasTypes
// lists it: none for a device without them.
std::vector<int32> measurement_types(const Device &device);

// A sensor channel's samples first to first + count - 1 at the rate, one
// every stride elements of out, saturated at its range.
void fill_sensor(const Channel &channel, double rate, std::uint64_t first, std::uint64_t count, double *out,
                 std::size_t stride);

// Custom scales made by DAQmxCreateLinScale, until the next reset.
struct Scale {
    std::string name;
    double slope = 1.0;
    double intercept = 0.0;
    int32 pre_scaled_units = val::Volts;
    std::string scaled_units;
};
void reset_scales();
const Scale *find_scale(const char *name);  // nullptr when no scale has the name

// Whether the rig loops the output channel back to the input channel.
bool loops_back(const Channel &output, const Channel &input);

// Whether samples of a running input task can be read now: 0 once they
// are, after a wait as long as they need when pacing is on; the driver's
// error for samples that can never come or that were overwritten, before
// the wait or during it. With pacing, samples that do not come within the
// timeout (-1: no limit) fail once it has passed.
int32 await_samples(Task &task, int32 count, double timeout);

// The ids of the live tasks, oldest first.
std::vector<std::uint64_t> task_ids();

// Starts an armed task whose start trigger came, and the tasks armed on its
// own start trigger.
void trigger_start(std::uint64_t id, Task &task);

// ---- Digital lines, terminals and counters (driver/digital.cpp, driver/counters.cpp)
// A square wave at a terminal: a signal of the rig, or a running pulse
// train. Times in the pacing clock's nanoseconds.
struct Wave {
    double frequency = 0.0;  // Hz
    double duty_cycle = 0.5;
    bool inverted = false;         // low during its pulses, high between them
    std::int64_t start = 0;        // its first rising edge
    std::int64_t end = INT64_MAX;  // no edge at or after it
};

// Back to no levels and no edges on any line.
void reset_digital();

// The node of a digital line (DEVICE/portN/lineM) or a terminal (PFIn,
// which is a line where the device's ports name it) of a device; -1 when
// the device has none of that name. text is the part after DEVICE/.
int node_of(const Device &device, const std::string &text);

// The wave at a node at a time, when there is one: a running pulse train
// joined to it first, else a signal the rig puts on it.
bool wave_at(int device, int node, std::int64_t time, Wave *wave);

// The level of a node at a time: a looped output line as written, a wave
// as it runs, otherwise low.
bool level_at(int device, int node, std::int64_t time);

// Chosen edges (val::Rising or val::Falling) at a node from `from` to `to`,
// both included: of its waves and of the changes of a looped output line.
std::uint64_t edges_between(int device, int node, int32 edge, std::int64_t from, std::int64_t to);

// The latest end of the pulse trains of a known length (finite, or untimed:
// one pulse) that drive a node; INT64_MIN when none does. Unpaced, such a
// train has put out all its pulses as soon as it started.
std::int64_t trains_end(int device, int node);

// The wave of a pulse output task that runs or ran, and its device and
// counter; false for any other task.
bool pulse_train(const Task &task, Wave *wave, int *device, int *counter);

// The nodes of a counter's input (its source terminal) and of its output,
// as an X Series device routes them; -1 where the device has no such
// terminal.
int counter_source(const Device &device, int counter);
int counter_output(const Device &device, int counter);

// The lines of a digital channel, with the bit of a port sample each one
// carries: a channel of one line carries its line's bit of its port.
std::vector<PortLine> channel_lines(const Channel &channel);

// An edge came at a node now, rising or falling, or either for an edge
// fired by the control interface (0): tasks armed on it start, tasks
// waiting for their reference event take it.
void edge_came(int device, int node, int32 edge);

// A pulse train began now on a counter: its first rising edge comes at
// every terminal it drives.
void train_started(int device, int counter, int node);

// The device and node a terminal name gives: /DEVICE/NAME, or NAME on the
// task's first device; false when it names no line or terminal.
bool terminal_node(const Task *task, const char *terminal, int *device, int *node);

// Starting a read of an input task of any type: the task is started when it
// is not running, as the driver's reads do (*started is then true), and the
// samples are awaited; 0 or the driver's error, after which a task the read
// started is stopped again.
int32 begin_read(std::uint64_t id, Task &task, int32 count, double timeout, bool *started);
// After a read of count samples per channel: a task the read started stops
// once it has nothing more to give.
void end_read(Task &task, int32 count);
// The live task a read or write of many samples names, with its id; the
// count of samples done is set to 0 before the work. 0 or the error for a
// handle that names no live task.
int32 transfer_task(TaskHandle handle, int32 *done, Task **task, std::uint64_t *id);

// The part of a read or write entry point after its call is logged: a
// skipped call returns at once; otherwise body(id, task) does the work on the
// live task handle names (done, when given, set to 0 first) and its status is
// the call's. A handle that names no live task fails before the body runs.
template <typename Body>
int32 transfer(const Gate &gate, TaskHandle handle, int32 *done, Body body) {
    if (skip(gate)) {
        return leave(gate, 0);
    }
    std::uint64_t id = 0;
    Task *task = nullptr;
    int32 status = transfer_task(handle, done, &task, &id);
    if (status != 0) {
        return leave(gate, status);
    }
    return leave(gate, body(id, *task));
}

// The pacing clock's time of sample `sample` (counted from the first one a
// read returns) of a running task: on demand, now.
std::int64_t sample_time(const Task &task, std::uint64_t sample);

// Called when a task begins to run: where its samples begin, after its
// start trigger and before its reference event.
void settle_triggers(std::uint64_t id, Task &task);

// Whether a started task's start trigger is already met: an analog crossing
// in its signal, or a wave at its terminal. Tasks whose trigger waits for
// an edge still to come stay armed.
bool start_trigger_met(std::uint64_t id, Task &task);

// What a task's triggers ask of it at its start: 0, or the driver's error.
int32 check_triggers(const Task &task);

// Whether a sample clock rate suits every device of a task, for its channels
// on each: 0, or the driver's error (-200077 past a device's limits,
// -200081 past a multiplexed device's rate in all).
int32 check_rate(const Task &task, double rate);

// Sets the rate of a counter task's implicit timing at its start: its
// signal's frequency, or its pulse train's.
void counter_started(std::uint64_t id, Task &task);

// A read of an analog input task's samples, as DAQmxReadAnalogF64 makes it
// once it has found the task: 0 or the driver's error.
int32 read_analog(std::uint64_t id, Task &task, int32 count, double timeout, bool32 fill_mode, float64 *array,
                  uInt32 array_size, int32 *samples_read);

// Whether a task's channels are of a type: val::AI, AO, DI, DO, CI or CO.
bool task_type_is(const Task &task, int32 type);

// ---- Logging (driver/logging.cpp) ----------------------------------------
// The error of a read of a task that logs without reads; 0 for any other.
int32 check_logging_read(const Task &task);
// Where rows made for a read or a log are: in values, which holds count
// samples per channel, by channel or by scan, from row first.
struct Rows {
    const double *values;
    std::uint64_t count;
    std::uint64_t first;
    bool by_channel;
};
// Makes rows row to row + rows - 1 of every channel, and says where they are.
using MakeRows = std::function<Rows(std::uint64_t row, std::uint64_t rows)>;
// A read's count samples per channel, first the first of them, made by make.
// A task that logs as it reads has them made a block at a time and each
// block coded to its file while it is fresh in the cache; when the read
// takes only some channels (all false), the file gets every channel's
// samples made afresh. Any other task has them made at once. 0, or the
// driver's error when the file could not take them; the read gets them
// all the same.
int32 make_read(std::uint64_t id, Task &task, std::uint64_t first, std::uint64_t count, bool all, const MakeRows &make);
// A task that logs without reads: the samples its clock has made so far go
// to the file. 0, or the driver's error when the file could not take them.
int32 log_made(std::uint64_t id, Task &task);

}  // namespace sim

#endif
