// Adding analog voltage input and output channels to a task.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// The excitation current of the input set-up, in amperes.
const float64 EXCITATION_CURRENT = 0.002;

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

void cmd_create_input_channel(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task;
    char channel[TEXT_CAPACITY];
    float64 minimum;
    float64 maximum;
    read_channel_arguments(prhs, &task, channel, &minimum, &maximum);
    bool set_up = read_flag(prhs[3], "Invalid set-up flag: give true or false");
    // The default terminal configuration and no scale, unless the call names them.
    int32 terminal = DAQmx_Val_Cfg_Default;
    char scale_text[TEXT_CAPACITY];
    const char *scale = nullptr;
    // A terminal configuration is text whenever it is given ([] too is
    // refused); the scale may be [] for none.
    if (prhs[4] != nullptr) {
        terminal = read_terminal_configuration(prhs[4]);
    }
    if (is_given(prhs[5])) {
        scale = read_scale_name(prhs[5], scale_text);
    }

    report(DAQmxCreateAIVoltageChan(task, channel, nullptr, terminal, minimum, maximum,
                                    scale == nullptr ? DAQmx_Val_Volts : DAQmx_Val_FromCustomScale, scale));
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

void cmd_create_output_channel(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task;
    char channel[TEXT_CAPACITY];
    float64 minimum;
    float64 maximum;
    read_channel_arguments(prhs, &task, channel, &minimum, &maximum);

    report(DAQmxCreateAOVoltageChan(task, channel, nullptr, minimum, maximum, DAQmx_Val_Volts, nullptr));
}
