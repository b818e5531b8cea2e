// How many samples per channel a read asks the driver for.
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// A read takes at most 2^31 - 1 per channel; the rest wait for the next.
int32 whole_count(uInt64 samples) { return samples > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32>(samples); }

}  // namespace

void check_read_size(int32 count, uInt64 values, uInt64 element_bytes) {
    uInt64 row_bytes = values * element_bytes;
    if (row_bytes == 0 || count <= 0 || static_cast<uInt64>(count) <= READ_BYTES_LIMIT / row_bytes) {
        return;
    }
    // Doubles hold every figure here exactly, and print through every host's
    // formatter.
    mexErrMsgIdAndTxt("QatoDAQmx:readSize",
                      "The read of %.0f samples per channel needs %.0f bytes, more than the %.0f bytes one read may "
                      "take: read in blocks, at most %.0f samples a call",
                      static_cast<double>(count), static_cast<double>(count) * static_cast<double>(row_bytes),
                      static_cast<double>(READ_BYTES_LIMIT), static_cast<double>(READ_BYTES_LIMIT / row_bytes));
}

int32 samples_to_read(TaskHandle task, int32 count) {
    if (count != READ_ALL_AVAILABLE) {
        return count;
    }
    // A finite acquisition: every sample not yet read, which the read waits
    // for within its timeout (and starts the task for, when it is not
    // running), as the driver's own -1 does. The defaults, unless the driver
    // stores a value, lead to the count available now.
    int32 timing = DAQmx_Val_OnDemand;
    report(DAQmxGetSampTimingType(task, &timing));
    if (timing != DAQmx_Val_OnDemand) {
        int32 mode = DAQmx_Val_ContSamps;
        report(DAQmxGetSampQuantSampMode(task, &mode));
        if (mode == DAQmx_Val_FiniteSamps) {
            uInt64 samples = 0;
            uInt64 position = 0;
            report(DAQmxGetSampQuantSampPerChan(task, &samples));
            report(DAQmxGetReadCurrReadPos(task, &position));
            return whole_count(samples > position ? samples - position : 0);
        }
    }
    // Anything else: what is there now. Zero unless the driver stores a
    // count, so that a warning without one reads nothing.
    uInt32 available = 0;
    report(DAQmxGetReadAvailSampPerChan(task, &available));
    return whole_count(available);
}
