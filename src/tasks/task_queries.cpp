// Reading back a task's name, channel list and channel count, the samples a
// read would get now and the rate its sample clock runs at.
#include <cstring>

#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/driver_texts.h"
#include "../gateway/status.h"
#include "tasks.h"

namespace {

typedef int32(DAQMX_CALL *TextQuery)(TaskHandle, char[], uInt32);

// The shape of a short text query, such as the task's name: one query into a
// local buffer, whose text becomes output 1 even after a warning.
void text_query(mxArray *plhs[], const mxArray *prhs[], TextQuery query) {
    TaskHandle handle = read_task_handle(prhs[0]);
    char text[TEXT_CAPACITY];
    text[0] = '\0';
    int32 status = query(handle, text, TEXT_CAPACITY);
    text[TEXT_CAPACITY - 1] = '\0';
    report(status);
    plhs[0] = mxCreateString(text);
}

}  // namespace

void cmd_get_task_name(mxArray *plhs[], const mxArray *prhs[]) { text_query(plhs, prhs, DAQmxGetTaskName); }

void cmd_get_task_channels(mxArray *plhs[], const mxArray *prhs[]) {
    // Eighty channels already need more than TEXT_CAPACITY bytes: the list is
    // read at the size the driver asks for.
    TaskHandle handle = read_task_handle(prhs[0]);
    int32 answer = DAQmxGetTaskChannels(handle, nullptr, 0);
    if (answer < 0) {
        report(answer);
    }
    uInt32 size;
    char *text = text_buffer_for(answer, &size);
    int32 status = DAQmxGetTaskChannels(handle, text, size);
    text[size - 1] = '\0';
    report(status);
    plhs[0] = text_output(text, size);
}

void cmd_get_task_num_channels(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle handle = read_task_handle(prhs[0]);
    uInt32 count = 0;
    int32 status = DAQmxGetTaskNumChans(handle, &count);
    report(status);
    plhs[0] = mxCreateNumericMatrix_700(1, 1, MX_CLASS_INT32, MX_REAL);
    std::memcpy(mxGetData(plhs[0]), &count, sizeof count);
}

void cmd_get_available_samples(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle handle = read_task_handle(prhs[0]);
    uInt32 available = 0;
    report(DAQmxGetReadAvailSampPerChan(handle, &available));
    plhs[0] = double_scalar(available);
}

void cmd_get_sample_clock_rate(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle handle = read_task_handle(prhs[0]);
    float64 rate = 0.0;
    report(DAQmxGetSampClkRate(handle, &rate));
    plhs[0] = double_scalar(rate);
}
