// Moving samples between a task and MATLAB matrices. The driver reads from
// and writes into the matrix's own storage: MATLAB's column order is the
// driver's group-by-channel layout, so nothing is copied or reordered.
#include <cstring>

#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// The largest array size, in samples, the driver's read takes.
const uInt64 MAX_ARRAY_SIZE = 0xFFFFFFFFu;

// The most rows a written matrix may have: the driver's count of samples per
// channel is 32-bit signed.
const std::size_t MAX_ROWS = 0x7FFFFFFFu;

}  // namespace

uInt32 write_channel_count(TaskHandle task) {
    // A channel count no task has: what is left when the driver stores none.
    const uInt32 none = 0xFFFFFFFFu;
    uInt32 channels = none;
    report(DAQmxGetTaskNumChans(task, &channels));
    if (channels == none) {
        refuse_argument("Invalid samples: the task's channel count is unknown, so the matrix cannot be checked");
    }
    return channels;
}

void cmd_read(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    int32 requested = read_sample_count(prhs[1], true, SAMPLE_COUNT_REFUSAL);
    float64 timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    // Zero unless the driver stores a count, so that a warning without one
    // reads no channel at all.
    uInt32 channels = 0;
    report(DAQmxGetTaskNumChans(task, &channels));
    // The driver is asked for a count it was told, never -1, so that the
    // matrix always holds what it writes.
    int32 count = samples_to_read(task, requested);
    uInt64 array_size = static_cast<uInt64>(count) * channels;
    if (array_size > MAX_ARRAY_SIZE) {
        refuse_argument("Invalid sample count: the samples of all channels exceed the driver's 32-bit array size");
    }
    check_read_size(count, channels, sizeof(float64));

    plhs[0] = mxCreateNumericMatrix_700(count, static_cast<int>(channels), MX_CLASS_DOUBLE, MX_REAL);
    int32 *samples_read = count_output(&plhs[1]);
    report(DAQmxReadAnalogF64(task, count, timeout, DAQmx_Val_GroupByChannel, mxGetPr(plhs[0]),
                              static_cast<uInt32>(array_size), samples_read, nullptr));
}

void cmd_write(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    const double *samples =
        read_doubles(prhs[1], 0, "Invalid samples: give a real double matrix, one column per channel");
    // The driver's count of samples per channel is 32-bit signed.
    if (mxGetM(prhs[1]) > MAX_ROWS) {
        refuse_argument("Invalid samples: the matrix has 2^31 or more rows");
    }
    float64 timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    int32 samples_per_channel = static_cast<int32>(mxGetM(prhs[1]));
    // The driver takes one column per channel of the task: a matrix with
    // fewer columns would have it read past the matrix's end. A warning that
    // comes without a count leaves nothing to check the matrix against.
    uInt32 channels = write_channel_count(task);
    if (mxGetN(prhs[1]) < channels) {
        refuse_argument("Invalid samples: the matrix has fewer columns than the task has channels");
    }
    if (channels > 0 && mxGetN(prhs[1]) > channels) {
        // Most often a row vector given for a one-channel task: only its
        // first sample would be written.
        mexWarnMsgIdAndTxt("QatoDAQmx:columns",
                           "The matrix has %.0f columns but the task has %u channels: samples go in rows and "
                           "channels in columns, so the columns past the task's channels are not written",
                           static_cast<double>(mxGetN(prhs[1])), static_cast<unsigned>(channels));
    }

    int32 *samples_written = count_output(&plhs[0]);
    report(DAQmxWriteAnalogF64(task, samples_per_channel, 0, timeout, DAQmx_Val_GroupByChannel, samples,
                               samples_written, nullptr));
}
