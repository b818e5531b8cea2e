// What a read's count of READ_ALL_AVAILABLE (-1) becomes: the samples per
// channel the task holds now, so that the output matrix fits what the
// driver writes.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

int32 samples_to_read(TaskHandle task, int32 count) {
    if (count != READ_ALL_AVAILABLE) {
        return count;
    }
    uInt32 available = 0;
    report(DAQmxGetReadAvailSampPerChan(task, &available));
    // The driver's reads count in int32.
    return available > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32>(available);
}
