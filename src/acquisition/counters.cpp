// Counter channels: edge counting, frequency, period and pulse width
// measurements, pulse trains, and reads of a counter's samples into a
// double column the driver fills in place.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

enum Measurement { COUNT_EDGES, FREQUENCY, PERIOD, PULSE_WIDTH };

const NamedValue MEASUREMENTS[] = {
    {"edges", COUNT_EDGES},
    {"frequency", FREQUENCY},
    {"period", PERIOD},
    {"pulse_width", PULSE_WIDTH},
    {nullptr, 0},
};

const char COUNTER[] = "Invalid counter: give a counter name such as 'Dev1/ctr0'";

// What a one-counter measurement passes for the arguments the low-frequency
// method does not use: the driver's defaults.
const float64 MEASUREMENT_TIME = 0.001;
const uInt32 DIVISOR = 4;

}  // namespace

void create_counter_input_channel(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    char counter[TEXT_CAPACITY];
    read_text_argument(prhs[1], counter, COUNTER);
    int32 measurement = read_named_value(
        prhs[2], MEASUREMENTS, "Invalid measurement: give 'edges', 'frequency', 'period' or 'pulse_width'");
    if (measurement == COUNT_EDGES) {
        int32 edge = read_edge(prhs[3], "Invalid edge: give 'rising' or 'falling'");
        report(DAQmxCreateCICountEdgesChan(task, counter, nullptr, edge, 0, DAQmx_Val_CountUp));
        return;
    }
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
            break;
        case PERIOD:
            report(DAQmxCreateCIPeriodChan(task, counter, nullptr, minimum, maximum, DAQmx_Val_Seconds,
                                           DAQmx_Val_Rising, DAQmx_Val_LowFreq1Ctr, MEASUREMENT_TIME, DIVISOR,
                                           nullptr));
            break;
        default:
            report(DAQmxCreateCIPulseWidthChan(task, counter, nullptr, minimum, maximum, DAQmx_Val_Seconds,
                                               DAQmx_Val_Rising, nullptr));
            break;
    }
}

void create_pulse_output_channel(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    char counter[TEXT_CAPACITY];
    read_text_argument(prhs[1], counter, COUNTER);
    float64 frequency = read_real(prhs[2], "Invalid frequency: give the pulse frequency in Hz, a finite real number");
    float64 duty_cycle =
        read_real(prhs[3], "Invalid duty cycle: give the fraction of each period the output is high, such as 0.5");
    report(DAQmxCreateCOPulseChanFreq(task, counter, nullptr, DAQmx_Val_Hz, DAQmx_Val_Low, 0.0, frequency, duty_cycle));
}

void read_counter(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    int32 asked = read_sample_count(prhs[1], true, SAMPLE_COUNT_REFUSAL);
    float64 timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    int32 count = samples_to_read(task, asked);

    plhs[0] = mxCreateNumericMatrix_700(count, 1, MX_CLASS_DOUBLE, MX_REAL);
    int32 *samples_read = count_output(&plhs[1]);
    report(DAQmxReadCounterF64(task, count, timeout, mxGetPr(plhs[0]), static_cast<uInt32>(count), samples_read,
                               nullptr));
}
