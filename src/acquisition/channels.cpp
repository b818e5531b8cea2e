// Adding analog voltage input and output channels to a task.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// The excitation current of the input set-up, in amperes.
const float64 EXCITATION_CURRENT = 0.002;

// The input terminal configurations by name.
const NamedValue TERMINAL_NAMES[] = {
    {"default", DAQmx_Val_Cfg_Default},
    {"rse", DAQmx_Val_RSE},
    {"nrse", DAQmx_Val_NRSE},
    {"differential", DAQmx_Val_Diff},
    {"pseudodifferential", DAQmx_Val_PseudoDiff},
    {nullptr, 0},
};

// The arguments both commands share: the task of element 0 of argument 1,
// the channel text of argument 2, and the minimum and maximum from elements
// 0 and 1 of argument 3.
void read_channel_arguments(const mxArray *prhs[], TaskHandle *task, char channel[TEXT_CAPACITY], float64 *minimum,
                            float64 *maximum) {
    *task = read_task_handle(prhs[0]);
    read_text_argument(prhs[1], channel, "Invalid channel name");
    const double *range = read_doubles(prhs[2], 2,
                                       "Invalid voltage range: give the minimum and maximum as a "
                                       "real double array of two elements");
    *minimum = range[0];
    *maximum = range[1];
}

}  // namespace

void create_input_channel(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task;
    char channel[TEXT_CAPACITY];
    float64 minimum;
    float64 maximum;
    read_channel_arguments(prhs, &task, channel, &minimum, &maximum);
    bool set_up = read_flag(prhs[3], "Invalid set-up flag: give true or false");
    // The fifth argument, when given, names the terminal configuration.
    int32 terminal = prhs[4] == nullptr ? DAQmx_Val_Cfg_Default
                                        : read_named_value(prhs[4], TERMINAL_NAMES,
                                                           "Invalid terminal configuration: give 'default', 'rse', "
                                                           "'nrse', 'differential' or 'pseudodifferential'");

    report(DAQmxCreateAIVoltageChan(task, channel, nullptr, terminal, minimum, maximum, DAQmx_Val_Volts, nullptr));
    if (!set_up) {
        return;
    }
    // AC coupling with an internal current excitation, addressed by the
    // channel text that created the channel.
    report(DAQmxSetAICoupling(task, channel, DAQmx_Val_AC));
    report(DAQmxSetAIExcitVoltageOrCurrent(task, channel, DAQmx_Val_Current));
    report(DAQmxSetAIExcitSrc(task, channel, DAQmx_Val_Internal));
    report(DAQmxSetAIExcitVal(task, channel, EXCITATION_CURRENT));
}

void create_output_channel(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task;
    char channel[TEXT_CAPACITY];
    float64 minimum;
    float64 maximum;
    read_channel_arguments(prhs, &task, channel, &minimum, &maximum);

    report(DAQmxCreateAOVoltageChan(task, channel, nullptr, minimum, maximum, DAQmx_Val_Volts, nullptr));
}
