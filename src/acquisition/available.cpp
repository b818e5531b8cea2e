// How many samples per channel a read asks the driver for.
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

int32 samples_to_read(TaskHandle task, int32 count) {
    if (count != READ_ALL_AVAILABLE) {
        return count;
    }
    // Zero unless the driver stores a count, so that a warning without one
    // reads nothing.
    uInt32 available = 0;
    report(DAQmxGetReadAvailSampPerChan(task, &available));
    // A read takes at most 2^31 - 1 per channel; the rest wait for the next.
    return available > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32>(available);
}
