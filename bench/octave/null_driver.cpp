// A null driver: the least a driver must do for the extension's commands.
// Every task has eight channels; a read copies its samples once from a
// buffer the driver keeps, as a driver copies from its acquisition buffer;
// every other call succeeds at once. Linked into QatoDAQmx_null.mex, it
// shows the extension's own cost apart from the simulation's. Only the
// functions whose outputs matter are here; null_stubs.cpp gives every other
// function of the import list a stub that succeeds.
#include <cstdint>
#include <cstring>

#include "bench_samples.h"
#include "sim_driver.h"

using namespace sim;

namespace {

// The analog and digital reads below size their copies with this, and DAQmxGetTaskNumChans reports
// it, so a caller that sizes its array from that query has room for what a read copies.
const uInt32 CHANNELS = 8;

// Samples per channel of the last timing configured: a read of every
// sample available takes that many.
uInt64 configured_samples = 1000;

// Shared answer of the text queries: an empty string and status 0. A null buffer or a size of 0 is
// left untouched and still gives 0, so a caller that passes no buffer to learn the size is told 0
// as well.
int32 no_text(char *text, uInt32 size) {
    if (text != nullptr && size > 0) {
        text[0] = '\0';
    }
    return 0;
}

}  // namespace

extern "C" {

int32 DAQMX_SIM_CALL DAQmxCreateTask(const char[], TaskHandle *taskHandle) {
    // The address of a static is non-null and stays valid for the whole process, so there is
    // nothing to free. Every call hands out the same handle, and tasks therefore share all state,
    // configured_samples included.
    static char task;
    *taskHandle = &task;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetNthTaskDevice(TaskHandle, uInt32, char buffer[], int32 bufferSize) {
    // This query takes a signed size, so a negative one becomes 0 here; cast directly, it would
    // turn into a huge unsigned size and pass the check in no_text.
    return no_text(buffer, bufferSize > 0 ? static_cast<uInt32>(bufferSize) : 0);
}
int32 DAQMX_SIM_CALL DAQmxGetTaskName(TaskHandle, char data[], uInt32 bufferSize) { return no_text(data, bufferSize); }
int32 DAQMX_SIM_CALL DAQmxGetTaskChannels(TaskHandle, char data[], uInt32 bufferSize) {
    return no_text(data, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetTaskNumChans(TaskHandle, uInt32 *data) {
    *data = CHANNELS;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxCfgSampClkTiming(TaskHandle, const char[], float64, int32, int32, uInt64 sampsPerChan) {
    // The only argument kept; rate, edge and mode are dropped. The value is global, so the latest
    // call decides what DAQmxGetReadAvailSampPerChan reports for any task.
    configured_samples = sampsPerChan;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxReadAnalogF64(TaskHandle, int32 numSampsPerChan, float64, bool32, float64 readArray[],
                                        uInt32 arraySizeInSamps, int32 *sampsPerChanRead, bool32 *) {
    // A negative count is taken as 0 before the cast, which would otherwise wrap to a huge size.
    // Widening before the multiplication keeps the product exact where size_t has 64 bits: 1000
    // samples per channel give 8000 values.
    std::size_t total = static_cast<std::size_t>(numSampsPerChan < 0 ? 0 : numSampsPerChan) * CHANNELS;
    // Checked before the copy, so a refused read leaves the array and the count untouched. An
    // array of exactly the needed size is accepted.
    if (total > arraySizeInSamps) {
        return -200229;
    }
    // The buffer grows only when a read asks for more than any earlier one, so that read also pays
    // for the fill; later reads of that size or less only copy.
    std::memcpy(readArray, bench_samples(total), total * sizeof(double));
    *sampsPerChanRead = numSampsPerChan;
    return 0;
}
// The data parameter is unnamed and never read: a write costs nothing per sample and reports the
// full count as written.
int32 DAQMX_SIM_CALL DAQmxWriteAnalogF64(TaskHandle, int32 numSampsPerChan, bool32, float64, bool32, const float64[],
                                         int32 *sampsPerChanWritten, bool32 *) {
    *sampsPerChanWritten = numSampsPerChan;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetDevProductNum(const char[], uInt32 *data) {
    *data = 0;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetDevProductType(const char[], char data[], uInt32 bufferSize) {
    return no_text(data, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetDevProductCategory(const char[], int32 *data) {
    *data = 0;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetDevSerialNum(const char[], uInt32 *data) {
    *data = 0;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetDevChassisModuleDevNames(const char[], char data[], uInt32 bufferSize) {
    return no_text(data, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetSysDevNames(char data[], uInt32 bufferSize) { return no_text(data, bufferSize); }
int32 DAQMX_SIM_CALL DAQmxReadDigitalLines(TaskHandle, int32 numSampsPerChan, float64, bool32, uInt8 readArray[],
                                           uInt32 arraySizeInBytes, int32 *sampsPerChanRead, int32 *numBytesPerSamp,
                                           bool32 *) {
    std::size_t total = static_cast<std::size_t>(numSampsPerChan < 0 ? 0 : numSampsPerChan) * CHANNELS;
    if (total > arraySizeInBytes) {
        return -200229;
    }
    // One byte a line, so the total is already the size in bytes: 1000 samples fill 8000 bytes.
    std::memcpy(readArray, bench_bytes(total), total);
    *sampsPerChanRead = numSampsPerChan;
    *numBytesPerSamp = 1;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxWriteDigitalLines(TaskHandle, int32 numSampsPerChan, bool32, float64, bool32, const uInt8[],
                                            int32 *sampsPerChanWritten, bool32 *) {
    *sampsPerChanWritten = numSampsPerChan;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxReadCounterF64(TaskHandle, int32 numSampsPerChan, float64, float64 readArray[],
                                         uInt32 arraySizeInSamps, int32 *sampsPerChanRead, bool32 *) {
    // One value per sample, without the channel factor: a count of 1000 needs room for 1000
    // values, not 8000.
    std::size_t total = static_cast<std::size_t>(numSampsPerChan < 0 ? 0 : numSampsPerChan);
    if (total > arraySizeInSamps) {
        return -200229;
    }
    std::memcpy(readArray, bench_samples(total), total * sizeof(double));
    *sampsPerChanRead = numSampsPerChan;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetErrorString(int32, char errorString[], uInt32 bufferSize) {
    return no_text(errorString, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetExtendedErrorInfo(char errorString[], uInt32 bufferSize) {
    return no_text(errorString, bufferSize);
}

// Reports done at the first query, so a caller that polls for the end does not wait.
int32 DAQMX_SIM_CALL DAQmxIsTaskDone(TaskHandle, bool32 *isTaskDone) {
    *isTaskDone = 1;
    return 0;
}
// Reads do not lower this number: after timing is configured with 5000 samples, each query answers
// 5000, and before any configuration 1000.
int32 DAQMX_SIM_CALL DAQmxGetReadAvailSampPerChan(TaskHandle, uInt32 *data) {
    *data = static_cast<uInt32>(configured_samples);
    return 0;
}
// A constant, whatever rate DAQmxCfgSampClkTiming was given.
int32 DAQMX_SIM_CALL DAQmxGetSampClkRate(TaskHandle, float64 *data) {
    *data = 1000.0;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetDevAIPhysicalChans(const char[], char *data, uInt32 bufferSize) {
    return no_text(data, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetDevAOPhysicalChans(const char[], char *data, uInt32 bufferSize) {
    return no_text(data, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetDevDILines(const char[], char *data, uInt32 bufferSize) {
    return no_text(data, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetDevDOLines(const char[], char *data, uInt32 bufferSize) {
    return no_text(data, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetDevCIPhysicalChans(const char[], char *data, uInt32 bufferSize) {
    return no_text(data, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetDevCOPhysicalChans(const char[], char *data, uInt32 bufferSize) {
    return no_text(data, bufferSize);
}
int32 DAQMX_SIM_CALL DAQmxGetDevAIMaxSingleChanRate(const char[], float64 *data) {
    *data = 0.0;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetDevAIMaxMultiChanRate(const char[], float64 *data) {
    *data = 0.0;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetDevAIMinRate(const char[], float64 *data) {
    *data = 0.0;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetDevAOMaxRate(const char[], float64 *data) {
    *data = 0.0;
    return 0;
}
int32 DAQMX_SIM_CALL DAQmxGetDevIsSimulated(const char[], bool32 *data) {
    *data = 0;
    return 0;
}

}  // extern "C"
