// Digital lines and ports: channels of one line each, so that a sample
// matrix has one column per line, or of a whole port each, whose samples are
// one unsigned integer a port. Reads fill, and writes of logical, uint8 or
// uint32 matrices hand over, the matrix's own storage; narrower port samples
// are widened, and the lines of channels of several lines put in the
// driver's order, through a fixed buffer on the stack.
#include <cstdint>
#include <cstring>

#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// The largest array size, in bytes, the driver's read takes.
const uInt64 MAX_ARRAY_SIZE = 0xFFFFFFFFu;

const char LINES[] = "Invalid lines: give a line name such as 'Dev1/port0/line0:3'";

const NamedValue GROUPINGS[] = {
    {"lines", DAQmx_Val_ChanPerLine},
    {"port", DAQmx_Val_ChanForAllLines},
    {nullptr, 0},
};

typedef int32(DAQMX_CALL *CreateLines)(TaskHandle, const char[], const char[], int32);

void create_lines(const mxArray *prhs[], CreateLines create) {
    TaskHandle task = read_task_handle(prhs[0]);
    char lines[TEXT_CAPACITY];
    read_text_argument(prhs[1], lines, LINES);
    int32 grouping = prhs[2] == nullptr ? DAQmx_Val_ChanPerLine
                                        : read_named_value(prhs[2], GROUPINGS,
                                                           "Invalid grouping: give 'lines' for a channel per line or "
                                                           "'port' for one channel of all the lines");
    report(create(task, lines, nullptr, grouping));
}

// The samples per channel a read of the command's count (prhs[1]) asks the
// driver for, with the timeout (prhs[2]), the task's channels and the array
// size the samples of all of them take; refusal refuses a size past the
// driver's 32-bit array size, and check_read_size a matrix of elements of
// element_bytes each larger than a read may take.
int32 read_request(TaskHandle task, const mxArray *prhs[], const char *refusal, uInt64 element_bytes, float64 *timeout,
                   uInt32 *channels, uInt32 *array_size) {
    int32 asked = read_sample_count(prhs[1], true, SAMPLE_COUNT_REFUSAL);
    *timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    int32 count = samples_to_read(task, asked);
    // Zero unless the driver stores a count, so that a warning without one
    // reads no channel at all.
    *channels = 0;
    report(DAQmxGetTaskNumChans(task, channels));
    uInt64 size = static_cast<uInt64>(count) * *channels;
    if (size > MAX_ARRAY_SIZE) {
        refuse_argument(refusal);
    }
    check_read_size(count, *channels, element_bytes);
    *array_size = static_cast<uInt32>(size);
    return count;
}

// The port samples a write converts per driver call: 16 KiB of the stack.
const std::size_t PORT_CHUNK = 4096;

const char PORT_SAMPLES[] = "Invalid samples: give a uint8, uint16 or uint32 matrix, one column per port channel";

// Writes narrower port samples through a local buffer, as many rows a call
// as fit, each call's samples grouped by channel; the samples per channel
// written by all the calls.
template <typename Narrow>
int32 write_widened(TaskHandle task, const Narrow *data, std::size_t rows, std::size_t channels, float64 timeout) {
    uInt32 buffer[PORT_CHUNK];
    std::size_t chunk_rows = PORT_CHUNK / channels;
    int32 total = 0;
    for (std::size_t first = 0; first < rows; first += chunk_rows) {
        std::size_t n = rows - first < chunk_rows ? rows - first : chunk_rows;
        for (std::size_t c = 0; c < channels; ++c) {
            for (std::size_t r = 0; r < n; ++r) {
                buffer[c * n + r] = data[c * rows + first + r];
            }
        }
        int32 written = 0;
        report(DAQmxWriteDigitalU32(task, static_cast<int32>(n), 0, timeout, DAQmx_Val_GroupByChannel, buffer, &written,
                                    nullptr));
        total += written;
        if (static_cast<std::size_t>(written) < n) {
            break;  // the driver took no more: what it took is the count
        }
    }
    return total;
}

// The line bytes a write of channels of several lines reorders per driver
// call: 16 KiB of the stack.
const std::size_t LINE_CHUNK = 16384;

// Writes a samples-by-lines matrix (columns c * width to c * width + width - 1
// for channel c) in the driver's layout of lines: by channel, then sample,
// then line, as many rows a call as fit a local buffer; the samples per
// channel written by all the calls.
int32 write_line_groups(TaskHandle task, const uInt8 *data, std::size_t rows, std::size_t columns, std::size_t width,
                        float64 timeout) {
    uInt8 buffer[LINE_CHUNK];
    std::size_t chunk_rows = LINE_CHUNK / columns;
    int32 total = 0;
    for (std::size_t first = 0; first < rows; first += chunk_rows) {
        std::size_t n = rows - first < chunk_rows ? rows - first : chunk_rows;
        for (std::size_t column = 0; column < columns; ++column) {
            std::size_t channel = column / width;
            std::size_t line = column % width;
            for (std::size_t r = 0; r < n; ++r) {
                buffer[(channel * n + r) * width + line] = data[column * rows + first + r];
            }
        }
        int32 written = 0;
        report(DAQmxWriteDigitalLines(task, static_cast<int32>(n), 0, timeout, DAQmx_Val_GroupByChannel, buffer,
                                      &written, nullptr));
        total += written;
        if (static_cast<std::size_t>(written) < n) {
            break;  // the driver took no more: what it took is the count
        }
    }
    return total;
}

}  // namespace

void cmd_create_digital_input_channel(mxArray *[], const mxArray *prhs[]) { create_lines(prhs, DAQmxCreateDIChan); }

void cmd_create_digital_output_channel(mxArray *[], const mxArray *prhs[]) { create_lines(prhs, DAQmxCreateDOChan); }

void cmd_read_digital(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    float64 timeout = 0;
    uInt32 lines = 0;
    uInt32 array_size = 0;
    int32 count =
        read_request(task, prhs, "Invalid sample count: the samples of all lines exceed the driver's 32-bit array size",
                     sizeof(uInt8), &timeout, &lines, &array_size);

    plhs[0] = mxCreateLogicalMatrix_700(count, static_cast<int>(lines));
    int32 *samples_read = count_output(&plhs[1]);
    int32 bytes_per_sample = 0;
    report(DAQmxReadDigitalLines(task, count, timeout, DAQmx_Val_GroupByChannel,
                                 static_cast<uInt8 *>(mxGetData(plhs[0])), array_size, samples_read, &bytes_per_sample,
                                 nullptr));
    // One channel per line holds one byte a sample; any other layout is not
    // the matrix the caller gets.
    if (bytes_per_sample != 1) {
        mexErrMsgIdAndTxt("QatoDAQmx:bytesPerSample",
                          "The driver read %d bytes per sample of a line, not 1: the samples do not fit the "
                          "logical matrix",
                          bytes_per_sample);
    }
}

void cmd_write_digital(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    const mxArray *samples = prhs[1];
    int class_id = mxGetClassID(samples);
    if ((class_id != MX_CLASS_LOGICAL && class_id != MX_CLASS_UINT8) || mxIsComplex(samples) || mxIsSparse(samples) ||
        mxGetElementSize(samples) != 1) {
        refuse_argument("Invalid samples: give a logical or uint8 matrix, one column per line");
    }
    const void *data = mxGetData(samples);
    std::size_t rows = mxGetM(samples);
    if (data == nullptr && rows * mxGetN(samples) > 0) {
        refuse_argument("Invalid samples: give a logical or uint8 matrix, one column per line");
    }
    if (rows > 0x7FFFFFFFu) {
        refuse_argument("Invalid samples: more than 2147483647 rows");
    }
    float64 timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    // The driver reads, for every channel and sample, one byte a line of the
    // task's widest channel: a matrix with fewer columns than channels times
    // that would have it read past the matrix's end. A warning that comes
    // without a count leaves nothing to check the matrix against.
    uInt32 channels = write_channel_count(task);
    // A task without channels takes no byte of any matrix: the driver says
    // what such a write gives.
    uInt32 width = channels == 0 ? 1 : 0;
    if (channels > 0) {
        report(DAQmxGetWriteDigitalLinesBytesPerChan(task, &width));
    }
    if (width == 0) {
        refuse_argument("Invalid samples: the task's lines per channel are unknown, so the matrix cannot be checked");
    }
    uInt64 columns = static_cast<uInt64>(channels) * width;
    if (width == 1 && mxGetN(samples) < columns) {
        refuse_argument("Invalid samples: the matrix has fewer columns than the task has lines");
    }
    if (mxGetN(samples) < columns) {
        mexErrMsgIdAndTxt("QatoDAQmx:param",
                          "Invalid samples: the matrix has %.0f columns but the driver reads %.0f, one per line of "
                          "each channel side by side (channels: %u, lines a channel: %u)",
                          static_cast<double>(mxGetN(samples)), static_cast<double>(columns),
                          static_cast<unsigned>(channels), static_cast<unsigned>(width));
    }

    int32 *samples_written = count_output(&plhs[0]);
    if (width == 1 || rows == 0) {
        // One byte a channel and sample: the matrix's columns are the
        // driver's layout already.
        report(DAQmxWriteDigitalLines(task, static_cast<int32>(rows), 0, timeout, DAQmx_Val_GroupByChannel,
                                      static_cast<const uInt8 *>(data), samples_written, nullptr));
        return;
    }
    if (columns > LINE_CHUNK) {
        refuse_argument("Invalid samples: a write of channels of several lines takes at most 16384 lines a sample");
    }
    *samples_written = write_line_groups(task, static_cast<const uInt8 *>(data), rows,
                                         static_cast<std::size_t>(columns), width, timeout);
}

void cmd_read_digital_port(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    float64 timeout = 0;
    uInt32 channels = 0;
    uInt32 array_size = 0;
    int32 count = read_request(
        task, prhs, "Invalid sample count: the samples of all channels exceed the driver's 32-bit array size",
        sizeof(uInt32), &timeout, &channels, &array_size);

    plhs[0] = mxCreateNumericMatrix_700(count, static_cast<int>(channels), MX_CLASS_UINT32, MX_REAL);
    int32 *samples_read = count_output(&plhs[1]);
    report(DAQmxReadDigitalU32(task, count, timeout, DAQmx_Val_GroupByChannel,
                               static_cast<uInt32 *>(mxGetData(plhs[0])), array_size, samples_read, nullptr));
}

void cmd_write_digital_port(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    const mxArray *samples = prhs[1];
    int class_id = mxGetClassID(samples);
    std::size_t width = class_id == MX_CLASS_UINT8    ? 1
                        : class_id == MX_CLASS_UINT16 ? 2
                        : class_id == MX_CLASS_UINT32 ? 4
                                                      : 0;
    if (width == 0 || mxIsComplex(samples) || mxIsSparse(samples) || mxGetElementSize(samples) != width) {
        refuse_argument(PORT_SAMPLES);
    }
    const void *data = mxGetData(samples);
    std::size_t rows = mxGetM(samples);
    if (data == nullptr && rows * mxGetN(samples) > 0) {
        refuse_argument(PORT_SAMPLES);
    }
    if (rows > 0x7FFFFFFFu) {
        refuse_argument("Invalid samples: more than 2147483647 rows");
    }
    float64 timeout = read_timeout(prhs[2], TIMEOUT_REFUSAL);
    // The driver takes one column per channel of the task: a matrix with
    // fewer columns would have it read past the matrix's end. A warning that
    // comes without a count leaves nothing to check the matrix against.
    uInt32 channels = write_channel_count(task);
    if (mxGetN(samples) < channels) {
        refuse_argument("Invalid samples: the matrix has fewer columns than the task has channels");
    }

    int32 *samples_written = count_output(&plhs[0]);
    if (width == 4) {
        report(DAQmxWriteDigitalU32(task, static_cast<int32>(rows), 0, timeout, DAQmx_Val_GroupByChannel,
                                    static_cast<const uInt32 *>(data), samples_written, nullptr));
        return;
    }
    if (channels == 0 || rows == 0) {
        // Nothing to widen: the driver says what a write of no samples, or
        // to a task without channels, gives.
        const uInt32 none = 0;
        report(DAQmxWriteDigitalU32(task, static_cast<int32>(rows), 0, timeout, DAQmx_Val_GroupByChannel, &none,
                                    samples_written, nullptr));
        return;
    }
    if (channels > PORT_CHUNK) {
        refuse_argument("Invalid samples: a uint8 or uint16 write takes at most 4096 channels; give uint32");
    }
    *samples_written = width == 1
                           ? write_widened(task, static_cast<const uInt8 *>(data), rows, channels, timeout)
                           : write_widened(task, static_cast<const std::uint16_t *>(data), rows, channels, timeout);
}
