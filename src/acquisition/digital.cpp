// Digital lines, one channel per line, so that a sample matrix has one
// column per line: channel creation, and reads and writes of logical or
// uint8 matrices whose own storage the driver fills or takes, one byte a
// line.
#include <cstring>

#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// The largest array size, in bytes, the driver's read takes.
const uInt64 MAX_ARRAY_SIZE = 0xFFFFFFFFu;

const char LINES[] = "Invalid lines: give a line name such as 'Dev1/port0/line0:3'";

typedef int32(DAQMX_CALL *CreateLines)(TaskHandle, const char[], const char[], int32);

void create_lines(const mxArray *prhs[], CreateLines create) {
    TaskHandle task = read_task_handle(prhs[0]);
    char lines[TEXT_CAPACITY];
    read_text_argument(prhs[1], lines, LINES);
    report(create(task, lines, nullptr, DAQmx_Val_ChanPerLine));
}

}  // namespace

void create_digital_input_channel(mxArray *[], const mxArray *prhs[]) { create_lines(prhs, DAQmxCreateDIChan); }

void create_digital_output_channel(mxArray *[], const mxArray *prhs[]) { create_lines(prhs, DAQmxCreateDOChan); }

void read_digital(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    int32 asked = read_sample_count(prhs[1], true, SAMPLE_COUNT_REFUSAL);
    float64 timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    int32 count = samples_to_read(task, asked);
    // Zero unless the driver stores a count, so that a warning without one
    // reads no line at all.
    uInt32 lines = 0;
    report(DAQmxGetTaskNumChans(task, &lines));
    uInt64 array_size = static_cast<uInt64>(count) * lines;
    if (array_size > MAX_ARRAY_SIZE) {
        refuse_argument("Invalid sample count: the samples of all lines exceed the driver's 32-bit array size");
    }

    plhs[0] = mxCreateLogicalMatrix_700(count, static_cast<int>(lines));
    int32 *samples_read = count_output(&plhs[1]);
    int32 bytes_per_sample = 0;
    report(DAQmxReadDigitalLines(task, count, timeout, DAQmx_Val_GroupByChannel,
                                 static_cast<uInt8 *>(mxGetData(plhs[0])), static_cast<uInt32>(array_size),
                                 samples_read, &bytes_per_sample, nullptr));
    // One channel per line holds one byte a sample; any other layout is not
    // the matrix the caller gets.
    if (bytes_per_sample != 1) {
        mexErrMsgIdAndTxt("QatoDAQmx:bytesPerSample",
                          "The driver read %d bytes per sample of a line, not 1: the samples do not fit the "
                          "logical matrix",
                          bytes_per_sample);
    }
}

void write_digital(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    const mxArray *samples = prhs[1];
    int class_id = mxGetClassID(samples);
    if ((class_id != MX_CLASS_LOGICAL && class_id != MX_CLASS_UINT8) || mxIsComplex(samples) || mxIsSparse(samples) ||
        mxGetElementSize(samples) != 1) {
        refuse_argument("Invalid samples: give a logical or uint8 matrix, one column per line");
    }
    const void *data = mxGetData(samples);
    if (data == nullptr && mxGetM(samples) * mxGetN(samples) > 0) {
        refuse_argument("Invalid samples: give a logical or uint8 matrix, one column per line");
    }
    if (mxGetM(samples) > 0x7FFFFFFFu) {
        refuse_argument("Invalid samples: more than 2147483647 rows");
    }
    int32 samples_per_channel = static_cast<int32>(mxGetM(samples));
    float64 timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    // The driver takes one column per line of the task: a matrix with fewer
    // columns would have it read past the matrix's end.
    uInt32 lines = 0;
    report(DAQmxGetTaskNumChans(task, &lines));
    if (mxGetN(samples) < lines) {
        refuse_argument("Invalid samples: the matrix has fewer columns than the task has lines");
    }

    int32 *samples_written = count_output(&plhs[0]);
    report(DAQmxWriteDigitalLines(task, samples_per_channel, 0, timeout, DAQmx_Val_GroupByChannel,
                                  static_cast<const uInt8 *>(data), samples_written, nullptr));
}
