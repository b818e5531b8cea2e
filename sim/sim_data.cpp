// Simulated channel properties, sample clock timing and sample transfer.
// Not simulated yet: each answers the driver's "not supported" status.
#include "sim_internal.h"

namespace sim {

int32 check_start(const Task &) { return 0; }

void on_task_running(std::uint64_t, Task &task) { task.read_position = 0; }

}  // namespace sim

using namespace sim;

namespace {

int32 not_supported(const Gate &gate) {
    if (skip(gate)) {
        return leave(gate, 0);
    }
    return leave(gate, fail(ERR_NOT_SUPPORTED, "Function: %s", gate.function));
}

}  // namespace

extern "C" {

int32 DAQMX_CALL DAQmxSetAICoupling(TaskHandle taskHandle, const char channel[], int32 data) {
    return not_supported(enter("DAQmxSetAICoupling", "%s, %s, %d", pointer(taskHandle).c_str(),
                               quoted(channel).c_str(), data));
}

int32 DAQMX_CALL DAQmxSetAIExcitVoltageOrCurrent(TaskHandle taskHandle, const char channel[], int32 data) {
    return not_supported(enter("DAQmxSetAIExcitVoltageOrCurrent", "%s, %s, %d", pointer(taskHandle).c_str(),
                               quoted(channel).c_str(), data));
}

int32 DAQMX_CALL DAQmxSetAIExcitSrc(TaskHandle taskHandle, const char channel[], int32 data) {
    return not_supported(enter("DAQmxSetAIExcitSrc", "%s, %s, %d", pointer(taskHandle).c_str(),
                               quoted(channel).c_str(), data));
}

int32 DAQMX_CALL DAQmxSetAIExcitVal(TaskHandle taskHandle, const char channel[], float64 data) {
    return not_supported(enter("DAQmxSetAIExcitVal", "%s, %s, %.17g", pointer(taskHandle).c_str(),
                               quoted(channel).c_str(), data));
}

int32 DAQMX_CALL DAQmxCfgSampClkTiming(TaskHandle taskHandle, const char source[], float64 rate, int32 activeEdge,
                                       int32 sampleMode, uInt64 sampsPerChan) {
    return not_supported(enter("DAQmxCfgSampClkTiming", "%s, %s, %.17g, %d, %d, %llu", pointer(taskHandle).c_str(),
                               quoted(source).c_str(), rate, activeEdge, sampleMode,
                               static_cast<unsigned long long>(sampsPerChan)));
}

int32 DAQMX_CALL DAQmxReadAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                    float64 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                    bool32 *reserved) {
    return not_supported(enter("DAQmxReadAnalogF64", "%s, %d, %.17g, %u, %s, %u, %s, %s",
                               pointer(taskHandle).c_str(), numSampsPerChan, timeout, fillMode,
                               pointer(readArray).c_str(), arraySizeInSamps, pointer(sampsPerChanRead).c_str(),
                               pointer(reserved).c_str()));
}

int32 DAQMX_CALL DAQmxWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                     float64 timeout, bool32 dataLayout, const float64 writeArray[],
                                     int32 *sampsPerChanWritten, bool32 *reserved) {
    return not_supported(enter("DAQmxWriteAnalogF64", "%s, %d, %u, %.17g, %u, %s, %s, %s",
                               pointer(taskHandle).c_str(), numSampsPerChan, autoStart, timeout, dataLayout,
                               pointer(writeArray).c_str(), pointer(sampsPerChanWritten).c_str(),
                               pointer(reserved).c_str()));
}

}  // extern "C"
