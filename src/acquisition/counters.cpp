// Counter channels: edge counting, frequency, period and pulse width
// measurements on a counter's own or a given terminal, pulse measurements,
// pulse trains by frequency or by time on a counter's own or a given
// terminal, and reads of a counter's samples into double matrices the
// driver fills in place.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// The values stay in this file and are not driver constants. They decide how
// cmd_create_counter_input_channel reads prhs[3], as an edge for COUNT_EDGES and as a two-element
// range otherwise, and which create call is paired with which terminal setter.
enum Measurement { COUNT_EDGES, FREQUENCY, PERIOD, PULSE_WIDTH };

// The entry with a null name closes the table, so a new measurement goes before it and also needs
// its own case in cmd_create_counter_input_channel.
const NamedValue MEASUREMENTS[] = {
    {"edges", COUNT_EDGES}, {"frequency", FREQUENCY}, {"period", PERIOD}, {"pulse_width", PULSE_WIDTH}, {nullptr, 0},
};

const char COUNTER[] = "Invalid counter: give a counter name such as 'Dev1/ctr0'";
const char TERMINAL[] = "Invalid terminal: give a terminal name such as '/Dev1/PFI0', or '' for the counter's own";

const NamedValue IDLE_STATES[] = {
    {"low", DAQmx_Val_Low},
    {"high", DAQmx_Val_High},
    {nullptr, 0},
};

// The signature the driver's terminal setters share: task, channel, terminal. It lets set_terminal
// serve each kind of counter channel, and the caller must pass the setter that matches the channel
// it has just created.
typedef int32(DAQMX_CALL *SetTerminal)(TaskHandle, const char[], const char[]);

// Routes the counter's channel to the terminal of an optional argument; an
// absent argument or '' keeps the counter's own terminal.
void set_terminal(TaskHandle task, const char counter[], const mxArray *argument, SetTerminal set) {
    if (argument == nullptr) {
        return;
    }
    char terminal[TEXT_CAPACITY];
    read_text_argument(argument, terminal, TERMINAL);
    if (terminal[0] != '\0') {
        // The channel was created with a null name, so the driver knows it by the counter's text.
        // It must already exist in the task, which is why the commands call this after their
        // create call.
        report(set(task, counter, terminal));
    }
}

// The idle state of an optional argument: 'low' when it is absent.
int32 read_idle_state(const mxArray *argument) {
    return argument == nullptr ? DAQmx_Val_Low
                               : read_named_value(argument, IDLE_STATES, "Invalid idle state: give 'low' or 'high'");
}

// Reads a terminal argument before any driver call, so that a bad one is
// refused before the channel is made.
void check_terminal(const mxArray *argument) {
    if (argument != nullptr) {
        // The text is dropped here; set_terminal reads the same argument again once the channel
        // exists.
        char terminal[TEXT_CAPACITY];
        read_text_argument(argument, terminal, TERMINAL);
    }
}

// What a one-counter measurement passes for the arguments the low-frequency
// method does not use: the driver's defaults.
const float64 MEASUREMENT_TIME = 0.001;
const uInt32 DIVISOR = 4;

}  // namespace

// Adds one measurement channel in a fixed order: read and check the arguments, create the channel,
// then route its terminal. Keep new argument checks ahead of the create calls, so that a refused
// argument leaves the task unchanged.
void cmd_create_counter_input_channel(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    char counter[TEXT_CAPACITY];
    read_text_argument(prhs[1], counter, COUNTER);
    int32 measurement = read_named_value(prhs[2], MEASUREMENTS,
                                         "Invalid measurement: give 'edges', 'frequency', 'period' or 'pulse_width'");
    check_terminal(prhs[4]);
    // Edge counting leaves before the range is read, because here prhs[3] holds the edge's text.
    // The count starts at 0 and goes up.
    if (measurement == COUNT_EDGES) {
        int32 edge = read_edge(prhs[3], "Invalid edge: give 'rising' or 'falling'");
        report(DAQmxCreateCICountEdgesChan(task, counter, nullptr, edge, 0, DAQmx_Val_CountUp));
        set_terminal(task, counter, prhs[4], DAQmxSetCICountEdgesTerm);
        return;
    }
    // The same two numbers are Hz for a frequency and seconds for the other measurements, so the
    // refusal names the unit. Signals of 10 to 10000 Hz are [10 10000] as a frequency but [1e-4
    // 0.1] as a period.
    const double *range =
        read_doubles(prhs[3], 2,
                     measurement == FREQUENCY ? "Invalid range: give the lowest and highest frequency in Hz as a real "
                                                "double array of two elements, such as [10 10000]"
                                              : "Invalid range: give the shortest and longest time in seconds as a "
                                                "real double array of two elements, such as [1e-6 0.1]");
    float64 minimum = range[0];
    float64 maximum = range[1];
    switch (measurement) {
        case FREQUENCY:
            report(DAQmxCreateCIFreqChan(task, counter, nullptr, minimum, maximum, DAQmx_Val_Hz, DAQmx_Val_Rising,
                                         DAQmx_Val_LowFreq1Ctr, MEASUREMENT_TIME, DIVISOR, nullptr));
            set_terminal(task, counter, prhs[4], DAQmxSetCIFreqTerm);
            break;
        case PERIOD:
            report(DAQmxCreateCIPeriodChan(task, counter, nullptr, minimum, maximum, DAQmx_Val_Seconds,
                                           DAQmx_Val_Rising, DAQmx_Val_LowFreq1Ctr, MEASUREMENT_TIME, DIVISOR,
                                           nullptr));
            set_terminal(task, counter, prhs[4], DAQmxSetCIPeriodTerm);
            break;
        // Only PULSE_WIDTH gets here, since COUNT_EDGES has returned above. A width that starts at
        // the rising edge is the time the signal stays high.
        default:
            report(DAQmxCreateCIPulseWidthChan(task, counter, nullptr, minimum, maximum, DAQmx_Val_Seconds,
                                               DAQmx_Val_Rising, nullptr));
            set_terminal(task, counter, prhs[4], DAQmxSetCIPulseWidthTerm);
            break;
    }
}

// Describes the train by frequency and duty cycle, with no initial delay. For example, 1000 Hz at
// 0.25 gives a period of 1 ms, high for 0.25 ms; cmd_create_pulse_output_channel_time describes
// the same train with a high time of 0.00025 and a low time of 0.00075.
void cmd_create_pulse_output_channel(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    char counter[TEXT_CAPACITY];
    read_text_argument(prhs[1], counter, COUNTER);
    float64 frequency = read_real(prhs[2], "Invalid frequency: give the pulse frequency in Hz, a finite real number");
    float64 duty_cycle =
        read_real(prhs[3], "Invalid duty cycle: give the fraction of each period the output is high, such as 0.5");
    check_terminal(prhs[4]);
    int32 idle_state = read_idle_state(prhs[5]);
    report(DAQmxCreateCOPulseChanFreq(task, counter, nullptr, DAQmx_Val_Hz, idle_state, 0.0, frequency, duty_cycle));
    set_terminal(task, counter, prhs[4], DAQmxSetCOPulseTerm);
}

void cmd_create_pulse_output_channel_time(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    char counter[TEXT_CAPACITY];
    read_text_argument(prhs[1], counter, COUNTER);
    float64 high_time =
        read_real(prhs[2], "Invalid high time: give the time each pulse is high in seconds, a finite real number");
    float64 low_time =
        read_real(prhs[3], "Invalid low time: give the time between pulses in seconds, a finite real number");
    check_terminal(prhs[4]);
    int32 idle_state = read_idle_state(prhs[5]);
    // The driver takes the low time before the high time, the reverse of the command's arguments.
    // Both are float64, so the compiler would not notice a swap.
    report(DAQmxCreateCOPulseChanTime(task, counter, nullptr, DAQmx_Val_Seconds, idle_state, 0.0, low_time, high_time));
    set_terminal(task, counter, prhs[4], DAQmxSetCOPulseTerm);
}

// Each sample of this channel is a pair, frequency and duty cycle, which cmd_read_counter_pulse
// returns as two columns.
void cmd_create_pulse_input_channel(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    char counter[TEXT_CAPACITY];
    read_text_argument(prhs[1], counter, COUNTER);
    const double *range = read_doubles(prhs[2], 2,
                                       "Invalid range: give the lowest and highest pulse frequency in Hz as a real "
                                       "double array of two elements, such as [10 10000]");
    report(DAQmxCreateCIPulseChanFreq(task, counter, nullptr, range[0], range[1], DAQmx_Val_Hz));
}

void cmd_read_counter(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    int32 asked = read_sample_count(prhs[1], true, SAMPLE_COUNT_REFUSAL);
    float64 timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    // The count must be settled before the matrix is made, because the driver fills the matrix in
    // place and cannot enlarge it.
    int32 count = samples_to_read(task, asked);
    // One column of 8-byte doubles puts the limit at 2147483648 / 8 = 268435456 samples.
    check_read_size(count, 1, sizeof(float64));

    plhs[0] = mxCreateNumericMatrix_700(count, 1, MX_CLASS_DOUBLE, MX_REAL);
    // The driver stores the number of samples it read straight into the second output. When that
    // is less than count, the remaining rows keep the zeros the matrix was created with.
    int32 *samples_read = count_output(&plhs[1]);
    report(
        DAQmxReadCounterF64(task, count, timeout, mxGetPr(plhs[0]), static_cast<uInt32>(count), samples_read, nullptr));
}

void cmd_read_counter_pulse(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    int32 asked = read_sample_count(prhs[1], true, SAMPLE_COUNT_REFUSAL);
    float64 timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    int32 count = samples_to_read(task, asked);
    // Two doubles a sample halve the limit of cmd_read_counter to 134217728 samples.
    check_read_size(count, 2, sizeof(float64));

    // Frequencies in the first column, duty cycles in the second: two
    // arrays of count samples each, one after the other in the matrix.
    plhs[0] = mxCreateNumericMatrix_700(count, 2, MX_CLASS_DOUBLE, MX_REAL);
    int32 *samples_read = count_output(&plhs[1]);
    double *frequencies = mxGetPr(plhs[0]);
    // The array size is that of each array, not of both together, so it is count and not 2 *
    // count. With a count of 3, the frequencies take elements 0 to 2 of the matrix and the duty
    // cycles elements 3 to 5.
    report(DAQmxReadCtrFreq(task, count, timeout, DAQmx_Val_GroupByChannel, frequencies, frequencies + count,
                            static_cast<uInt32>(count), samples_read, nullptr));
}
