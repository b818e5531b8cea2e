// The NI-DAQmx functions, types and constants as the simulated driver
// exports them, declared here from the driver's C signatures. The simulation
// keeps its own declarations so that a wrong parameter in it, or in the
// extension's, shows: as a link error on 32-bit Windows, where the decorated
// names carry the argument bytes, and in the unit test that compiles both.
#ifndef DAQMX_SIM_DRIVER_H
#define DAQMX_SIM_DRIVER_H

#include <cstdint>

// The driver's calling convention: __stdcall on 32-bit Windows, the
// platform's own everywhere else.
#if defined(_WIN32) && !defined(_WIN64)
#define DAQMX_SIM_CALL __stdcall
#else
#define DAQMX_SIM_CALL
#endif

namespace sim {

// The widths are part of the interface. On 32-bit Windows an int32, uInt32, bool32 or pointer
// argument takes 4 bytes of stack and a uInt64 or float64 takes 8, and their sum goes into the
// decorated name. A type of another width changes that name or shifts the arguments after it.
typedef std::int32_t int32;
typedef std::uint32_t uInt32;
// One element for each line in the digital line functions, where the port functions pack the lines
// of a port into a uInt32.
typedef std::uint8_t uInt8;
typedef std::uint64_t uInt64;
typedef std::int64_t int64;
typedef double float64;
// An integer, not a C++ bool, because it carries fill modes and data layouts as well as flags.
// check_transfer in sim_transfer.cpp relies on this: it refuses a layout of 2 instead of taking it
// as true.
typedef uInt32 bool32;
// Opaque to callers. The transfers look it up with find_task and never dereference it. Any object
// pointer converts to void *, so the compiler does not notice when something other than a task is
// passed.
typedef void *TaskHandle;

extern "C" {

// C linkage leaves the namespace out of the symbol, so this declaration and one of the same name
// in another scope mean one function, and their types must agree. It also rules out overloads, so
// a variant needs a name of its own. The handle comes back through the pointer because the return
// value is the status, 0 for success.
int32 DAQMX_SIM_CALL DAQmxCreateTask(const char taskName[], TaskHandle *taskHandle);
int32 DAQMX_SIM_CALL DAQmxStartTask(TaskHandle taskHandle);
int32 DAQMX_SIM_CALL DAQmxStopTask(TaskHandle taskHandle);
int32 DAQMX_SIM_CALL DAQmxClearTask(TaskHandle taskHandle);
// The buffer size is signed here, while the other text getters take a uInt32. Both fill 4 bytes,
// so the decorated name does not show a mix-up; only comparing the declarations does.
int32 DAQMX_SIM_CALL DAQmxGetNthTaskDevice(TaskHandle taskHandle, uInt32 index, char buffer[], int32 bufferSize);
// The edge is val::Rising or val::Falling. Until a start trigger comes the task is Armed, and
// await_samples then fails a read at once, as nothing would end the wait.
int32 DAQMX_SIM_CALL DAQmxCfgDigEdgeStartTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerEdge);
int32 DAQMX_SIM_CALL DAQmxGetTaskName(TaskHandle taskHandle, char data[], uInt32 bufferSize);
int32 DAQMX_SIM_CALL DAQmxGetTaskChannels(TaskHandle taskHandle, char data[], uInt32 bufferSize);
int32 DAQMX_SIM_CALL DAQmxGetTaskNumChans(TaskHandle taskHandle, uInt32 *data);
// The terminal configuration stands before the range here and is absent from the output form
// below, so the two argument lists cannot be copied from one another. customScaleName matters only
// when units is val::FromCustomScale.
int32 DAQMX_SIM_CALL DAQmxCreateAIVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], int32 terminalConfig, float64 minVal,
                                              float64 maxVal, int32 units, const char customScaleName[]);
// The channel's range also bounds later writes: write_samples refuses a value below the minimum or
// above the maximum and accepts both end points.
int32 DAQMX_SIM_CALL DAQmxCreateAOVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                              int32 units, const char customScaleName[]);
int32 DAQMX_SIM_CALL DAQmxSetAICoupling(TaskHandle taskHandle, const char channel[], int32 data);
int32 DAQMX_SIM_CALL DAQmxSetAIExcitVoltageOrCurrent(TaskHandle taskHandle, const char channel[], int32 data);
int32 DAQMX_SIM_CALL DAQmxSetAIExcitSrc(TaskHandle taskHandle, const char channel[], int32 data);
int32 DAQMX_SIM_CALL DAQmxSetAIExcitVal(TaskHandle taskHandle, const char channel[], float64 data);
// With val::FiniteSamps, sampsPerChan is the whole length of the acquisition or generation:
// await_samples refuses a read past it and buffer_capacity keeps an output task's samples within
// it.
int32 DAQMX_SIM_CALL DAQmxCfgSampClkTiming(TaskHandle taskHandle, const char source[], float64 rate, int32 activeEdge,
                                           int32 sampleMode, uInt64 sampsPerChan);
// arraySizeInSamps counts the elements for all channels together: 100 samples from each of 3
// channels need 300, not 100. The arguments add up to 36 bytes on 32-bit Windows, 4 for each but
// the timeout, which takes 8.
int32 DAQMX_SIM_CALL DAQmxReadAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                        float64 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                        bool32 *reserved);
// There is no array size, so writeArray must hold numSampsPerChan elements for each channel: 200
// for 100 samples on 2 channels. The flag autoStart stands before the timeout. The bytes add up to
// 36, the same as for the read, so the sum alone does not tell the two lists apart.
int32 DAQMX_SIM_CALL DAQmxWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                         float64 timeout, bool32 dataLayout, const float64 writeArray[],
                                         int32 *sampsPerChanWritten, bool32 *reserved);
int32 DAQMX_SIM_CALL DAQmxGetDevProductNum(const char device[], uInt32 *data);
int32 DAQMX_SIM_CALL DAQmxGetDevProductType(const char device[], char data[], uInt32 bufferSize);
int32 DAQMX_SIM_CALL DAQmxGetDevProductCategory(const char device[], int32 *data);
int32 DAQMX_SIM_CALL DAQmxGetDevSerialNum(const char device[], uInt32 *data);
int32 DAQMX_SIM_CALL DAQmxGetDevChassisModuleDevNames(const char device[], char data[], uInt32 bufferSize);
// The one device getter without a device argument: it gives the names of the system's devices as a
// single comma-separated text.
int32 DAQMX_SIM_CALL DAQmxGetSysDevNames(char data[], uInt32 bufferSize);
int32 DAQMX_SIM_CALL DAQmxReserveNetworkDevice(const char deviceName[], bool32 overrideReservation);
int32 DAQMX_SIM_CALL DAQmxUnreserveNetworkDevice(const char deviceName[]);
int32 DAQMX_SIM_CALL DAQmxGetErrorString(int32 errorCode, char errorString[], uInt32 bufferSize);
// Unlike DAQmxGetErrorString it takes no error code, so its text depends on what an earlier
// failing call left behind. Ask for it before making further calls.
int32 DAQMX_SIM_CALL DAQmxGetExtendedErrorInfo(char errorString[], uInt32 bufferSize);
// One sample needs neither a count nor an array, so the result goes through a plain pointer. The
// write below takes its sample by value, which puts 8 bytes on the stack where this one has a
// 4-byte pointer on 32-bit Windows.
int32 DAQMX_SIM_CALL DAQmxReadAnalogScalarF64(TaskHandle taskHandle, float64 timeout, float64 *value, bool32 *reserved);
int32 DAQMX_SIM_CALL DAQmxWriteAnalogScalarF64(TaskHandle taskHandle, bool32 autoStart, float64 timeout, float64 value,
                                               bool32 *reserved);

// The generic attribute functions. Being variadic they are __cdecl on every
// Windows build: a text attribute's getter takes the buffer size after the
// value, a setter the value itself.
int32 DAQmxGetSystemInfoAttribute(int32 attribute, void *value, ...);
// The void pointer hides the type of the attribute: the caller must point at a variable of exactly
// that type. Pointing a float64 attribute at an int32 would have 8 bytes written into 4, and no
// compiler warning tells.
int32 DAQmxGetDeviceAttribute(const char deviceName[], int32 attribute, void *value, ...);
int32 DAQmxGetTaskAttribute(TaskHandle taskHandle, int32 attribute, void *value, ...);
int32 DAQmxGetChanAttribute(TaskHandle taskHandle, const char channel[], int32 attribute, void *value, ...);
// A variadic value is not converted to the type of the attribute. For a float64 attribute pass
// 10.0, since a plain 10 goes over as an int and is read back as something else; a uInt64
// attribute likewise needs a 64-bit argument.
int32 DAQmxSetChanAttribute(TaskHandle taskHandle, const char channel[], int32 attribute, ...);
int32 DAQmxGetReadAttribute(TaskHandle taskHandle, int32 attribute, void *value, ...);
int32 DAQmxSetReadAttribute(TaskHandle taskHandle, int32 attribute, ...);
// A reset carries no value, so this one is not variadic and keeps the driver's calling convention,
// unlike the getter and setter beside it.
int32 DAQMX_SIM_CALL DAQmxResetReadAttribute(TaskHandle taskHandle, int32 attribute);
int32 DAQmxGetTimingAttribute(TaskHandle taskHandle, int32 attribute, void *value, ...);
int32 DAQmxGetTrigAttribute(TaskHandle taskHandle, int32 attribute, void *value, ...);
int32 DAQmxGetWriteAttribute(TaskHandle taskHandle, int32 attribute, void *value, ...);
int32 DAQmxGetBufferAttribute(TaskHandle taskHandle, int32 attribute, void *value, ...);
// Newer than the C interface's header: the client names its runtime.
int32 DAQMX_SIM_CALL DAQmxSetRuntimeEnvironment(const char environment[], const char environmentVersion[],
                                                const char reserved1[], const char reserved2[]);
// The time is in seconds, and val::WaitInfinitely stands for no limit.
int32 DAQMX_SIM_CALL DAQmxWaitUntilTaskDone(TaskHandle taskHandle, float64 timeToWait);
// Two separate answers: the return value tells whether the question could be answered, and
// isTaskDone holds the answer. Test the status first.
int32 DAQMX_SIM_CALL DAQmxIsTaskDone(TaskHandle taskHandle, bool32 *isTaskDone);
int32 DAQMX_SIM_CALL DAQmxGetReadAvailSampPerChan(TaskHandle taskHandle, uInt32 *data);
int32 DAQMX_SIM_CALL DAQmxGetSampClkRate(TaskHandle taskHandle, float64 *data);
int32 DAQMX_SIM_CALL DAQmxGetSampTimingType(TaskHandle taskHandle, int32 *data);
int32 DAQMX_SIM_CALL DAQmxGetSampQuantSampMode(TaskHandle taskHandle, int32 *data);
int32 DAQMX_SIM_CALL DAQmxGetSampQuantSampPerChan(TaskHandle taskHandle, uInt64 *data);
// The position is 64 bits wide because it counts on through a continuous task: at 1,000,000
// samples a second a 32-bit count would wrap after about 4295 seconds. on_task_running sets it
// back to 0 for a task with a sample clock.
int32 DAQMX_SIM_CALL DAQmxGetReadCurrReadPos(TaskHandle taskHandle, uInt64 *data);
int32 DAQMX_SIM_CALL DAQmxGetWriteDigitalLinesBytesPerChan(TaskHandle taskHandle, uInt32 *data);
int32 DAQMX_SIM_CALL DAQmxResetDevice(const char deviceName[]);
int32 DAQMX_SIM_CALL DAQmxSelfTestDevice(const char deviceName[]);
// This and the five getters after it share one shape, a text of names with the buffer size in
// characters. In a parameter, char *data and char data[] are the same type, so the different
// spelling above has no effect.
int32 DAQMX_SIM_CALL DAQmxGetDevAIPhysicalChans(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_SIM_CALL DAQmxGetDevAOPhysicalChans(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_SIM_CALL DAQmxGetDevDILines(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_SIM_CALL DAQmxGetDevDOLines(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_SIM_CALL DAQmxGetDevCIPhysicalChans(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_SIM_CALL DAQmxGetDevCOPhysicalChans(const char device[], char *data, uInt32 bufferSize);
// Ranges come as pairs of lowest and highest value, and the size counts single float64 elements,
// not pairs or bytes: two ranges, -5 to 5 and -10 to 10, need 4 elements.
int32 DAQMX_SIM_CALL DAQmxGetDevAIVoltageRngs(const char device[], float64 *data, uInt32 arraySizeInElements);
int32 DAQMX_SIM_CALL DAQmxGetDevAOVoltageRngs(const char device[], float64 *data, uInt32 arraySizeInElements);
int32 DAQMX_SIM_CALL DAQmxGetDevAIMaxSingleChanRate(const char device[], float64 *data);
int32 DAQMX_SIM_CALL DAQmxGetDevAIMaxMultiChanRate(const char device[], float64 *data);
int32 DAQMX_SIM_CALL DAQmxGetDevAIMinRate(const char device[], float64 *data);
int32 DAQMX_SIM_CALL DAQmxGetDevAOMaxRate(const char device[], float64 *data);
int32 DAQMX_SIM_CALL DAQmxGetDevIsSimulated(const char device[], bool32 *data);

// The slope uses the same two numbers as a digital edge, val::Rising and val::Falling. The level
// is in the units of the trigger channel.
int32 DAQMX_SIM_CALL DAQmxCfgAnlgEdgeStartTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerSlope,
                                               float64 triggerLevel);
// Takes only the task, so the caller need not know whether the digital or the analog form set the
// trigger.
int32 DAQMX_SIM_CALL DAQmxDisableStartTrig(TaskHandle taskHandle);
// The pretrigger samples are part of the task's total: a finite task of 1000 samples with 100
// before the trigger has 900 left to come after it. While the trigger is outstanding,
// await_samples fails a read instead of blocking.
int32 DAQMX_SIM_CALL DAQmxCfgDigEdgeRefTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerEdge,
                                            uInt32 pretriggerSamples);
int32 DAQMX_SIM_CALL DAQmxCfgAnlgEdgeRefTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerSlope,
                                             float64 triggerLevel, uInt32 pretriggerSamples);
int32 DAQMX_SIM_CALL DAQmxDisableRefTrig(TaskHandle taskHandle);
// The grouping decides how many channels the lines make. Eight lines give 8 channels with
// val::ChanPerLine and a single channel with val::ChanForAllLines, which changes the layout of
// every later line read and write.
int32 DAQMX_SIM_CALL DAQmxCreateDIChan(TaskHandle taskHandle, const char lines[], const char nameToAssignToLines[],
                                       int32 lineGrouping);
int32 DAQMX_SIM_CALL DAQmxCreateDOChan(TaskHandle taskHandle, const char lines[], const char nameToAssignToLines[],
                                       int32 lineGrouping);
// The size is in bytes, and a sample of one channel takes numBytesPerSamp of them, one for each
// line of the widest channel. 2 samples of 8 one-line channels need 16 bytes; so do 2 samples of
// one 8-line channel.
int32 DAQMX_SIM_CALL DAQmxReadDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                           bool32 fillMode, uInt8 readArray[], uInt32 arraySizeInBytes,
                                           int32 *sampsPerChanRead, int32 *numBytesPerSamp, bool32 *reserved);
int32 DAQMX_SIM_CALL DAQmxWriteDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                            float64 timeout, bool32 dataLayout, const uInt8 writeArray[],
                                            int32 *sampsPerChanWritten, bool32 *reserved);
int32 DAQMX_SIM_CALL DAQmxCreateCICountEdgesChan(TaskHandle taskHandle, const char counter[],
                                                 const char nameToAssignToChannel[], int32 edge, uInt32 initialCount,
                                                 int32 countDirection);
// measTime and divisor serve the measurement methods that use two counters. With val::LowFreq1Ctr,
// the one method named below, they have no effect but still need a place in the call.
int32 DAQMX_SIM_CALL DAQmxCreateCIFreqChan(TaskHandle taskHandle, const char counter[],
                                           const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                           int32 units, int32 edge, int32 measMethod, float64 measTime, uInt32 divisor,
                                           const char customScaleName[]);
// The argument types match those of the frequency form exactly, so calling the wrong one compiles.
// The range turns over between them: 100 to 1000 Hz is 0.001 to 0.01 s, with the highest frequency
// giving the lowest period.
int32 DAQMX_SIM_CALL DAQmxCreateCIPeriodChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                             int32 units, int32 edge, int32 measMethod, float64 measTime,
                                             uInt32 divisor, const char customScaleName[]);
// The starting edge chooses what is measured: from val::Rising the time the signal stays high,
// from val::Falling the time it stays low.
int32 DAQMX_SIM_CALL DAQmxCreateCIPulseWidthChan(TaskHandle taskHandle, const char counter[],
                                                 const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                                 int32 units, int32 startingEdge, const char customScaleName[]);
int32 DAQMX_SIM_CALL DAQmxCreateCOPulseChanFreq(TaskHandle taskHandle, const char counter[],
                                                const char nameToAssignToChannel[], int32 units, int32 idleState,
                                                float64 initialDelay, float64 freq, float64 dutyCycle);
// There is no rate argument, as the counter's own signal paces the samples and not a sample clock.
int32 DAQMX_SIM_CALL DAQmxCfgImplicitTiming(TaskHandle taskHandle, int32 sampleMode, uInt64 sampsPerChan);
int32 DAQMX_SIM_CALL DAQmxReadCounterF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                         float64 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                         bool32 *reserved);
// The forms of the counter read that the vendor's Python package calls: with
// a fill mode (one channel: either mode gives the same array), and one
// sample.
int32 DAQMX_SIM_CALL DAQmxReadCounterF64Ex(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                           bool32 fillMode, float64 readArray[], uInt32 arraySizeInSamps,
                                           int32 *sampsPerChanRead, bool32 *reserved);
int32 DAQMX_SIM_CALL DAQmxReadCounterScalarF64(TaskHandle taskHandle, float64 timeout, float64 *value,
                                               bool32 *reserved);

// Whole ports, counter terminals, and pulse channels by time and by
// frequency.
int32 DAQMX_SIM_CALL DAQmxReadDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                         uInt32 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                         bool32 *reserved);
// Each element holds the lines of a port as bits, so writing to one port takes one uInt32 a
// sample, where DAQmxWriteDigitalLines takes a byte for each line.
int32 DAQMX_SIM_CALL DAQmxWriteDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart,
                                          float64 timeout, bool32 dataLayout, const uInt32 writeArray[],
                                          int32 *sampsPerChanWritten, bool32 *reserved);
int32 DAQMX_SIM_CALL DAQmxReadDigitalScalarU32(TaskHandle taskHandle, float64 timeout, uInt32 *value, bool32 *reserved);
int32 DAQMX_SIM_CALL DAQmxWriteDigitalScalarU32(TaskHandle taskHandle, bool32 autoStart, float64 timeout, uInt32 value,
                                                bool32 *reserved);
// Each kind of counter measurement has its own terminal setter, and the one called must match the
// function that created the channel. The signatures are alike, so the compiler does not catch a
// wrong choice.
int32 DAQMX_SIM_CALL DAQmxSetCIFreqTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_SIM_CALL DAQmxSetCIPeriodTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_SIM_CALL DAQmxSetCIPulseWidthTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_SIM_CALL DAQmxSetCICountEdgesTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_SIM_CALL DAQmxSetCIPulseFreqTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_SIM_CALL DAQmxSetCOPulseTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_SIM_CALL DAQmxCreateCOPulseChanTime(TaskHandle taskHandle, const char counter[],
                                                const char nameToAssignToChannel[], int32 units, int32 idleState,
                                                float64 initialDelay, float64 lowTime, float64 highTime);
int32 DAQMX_SIM_CALL DAQmxCreateCIPulseChanFreq(TaskHandle taskHandle, const char counter[],
                                                const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                                int32 units);
// A pulse sample has two parts, so they go to two arrays, and each must have room for
// arraySizeInSamps elements.
int32 DAQMX_SIM_CALL DAQmxReadCtrFreq(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 interleaved,
                                      float64 readArrayFrequency[], float64 readArrayDutyCycle[],
                                      uInt32 arraySizeInSamps, int32 *sampsPerChanRead, bool32 *reserved);

// The package's waveform read: the samples of DAQmxReadAnalogF64, with each
// channel's first sample time and sample interval in 100 ns ticks, and the
// channel's attributes handed to the callback (which the caller's own
// calling convention calls).
typedef int32 (*SetWfmAttrCallback)(uInt32 channelIndex, const char attributeName[], int32 attributeType,
                                    const void *value, uInt32 valueSizeInBytes, void *callbackData);
// Here fillMode is an int32, where DAQmxReadAnalogF64 has a bool32. The timing arrays hold one
// entry for each channel, not for each sample. At 1000 samples a second the interval is 1 ms,
// which is 10,000 ticks.
int32 DAQMX_SIM_CALL DAQmxInternalReadAnalogWaveformEx(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout,
                                                       int32 fillMode, int64 t0Array[], int64 dtArray[],
                                                       uInt32 timingArraySize, SetWfmAttrCallback callback,
                                                       void *callbackData, float64 readArray[], uInt32 arraySizeInSamps,
                                                       int32 *sampsPerChanRead, bool32 *reserved);
// Each channel has its own array, reached through a table of pointers, so no fill mode is needed
// and the channels' buffers need not lie next to each other.
int32 DAQMX_SIM_CALL DAQmxInternalReadAnalogWaveformPerChan(TaskHandle taskHandle, int32 numSampsPerChan,
                                                            float64 timeout, int64 t0Array[], int64 dtArray[],
                                                            uInt32 timingArraySize, SetWfmAttrCallback callback,
                                                            void *callbackData, float64 *readArrays[],
                                                            uInt32 readArrayCount, uInt32 arraySizeInSamps,
                                                            int32 *sampsPerChanRead, bool32 *reserved);
// Logging to TDMS files.
int32 DAQMX_SIM_CALL DAQmxConfigureLogging(TaskHandle taskHandle, const char filePath[], int32 loggingMode,
                                           const char groupName[], int32 operation);
// The setter takes the 64-bit count by value and the getter through a pointer, so on 32-bit
// Windows their arguments come to 12 and 8 bytes.
int32 DAQMX_SIM_CALL DAQmxSetLoggingSampsPerFile(TaskHandle taskHandle, uInt64 data);
int32 DAQMX_SIM_CALL DAQmxGetLoggingSampsPerFile(TaskHandle taskHandle, uInt64 *data);
int32 DAQMX_SIM_CALL DAQmxStartNewFile(TaskHandle taskHandle, const char filePath[]);
// The result is a list of numbers from val, such as Voltage or Temp_TC, and the size counts its
// int32 elements, not bytes.
int32 DAQMX_SIM_CALL DAQmxGetDevAISupportedMeasTypes(const char device[], int32 *data, uInt32 arraySizeInElements);
// A current is measured as the voltage over a shunt: 0.02 A through 250 ohms gives 5 V.
// extShuntResistorVal counts only when the location is val::External.
int32 DAQMX_SIM_CALL DAQmxCreateAICurrentChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], int32 terminalConfig, float64 minVal,
                                              float64 maxVal, int32 units, int32 shuntResistorLoc,
                                              float64 extShuntResistorVal, const char customScaleName[]);
// cjcSource decides which of the last two arguments counts: val::ConstVal uses the temperature in
// cjcVal, val::Chan the channel named in cjcChannel, and val::BuiltIn neither.
int32 DAQMX_SIM_CALL DAQmxCreateAIThrmcplChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                              int32 units, int32 thermocoupleType, int32 cjcSource, float64 cjcVal,
                                              const char cjcChannel[]);
// r0 is the sensor's resistance in ohms at 0 degrees C, 100 for a Pt100. The curve that turns
// resistance into temperature comes from rtdType.
int32 DAQMX_SIM_CALL DAQmxCreateAIRTDChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                          int32 units, int32 rtdType, int32 resistanceConfig, int32 currentExcitSource,
                                          float64 currentExcitVal, float64 r0);
// Five float64 arguments stand in a row after the excitation value's neighbours, from the gage
// factor to the lead wire resistance, and swapping two of them still compiles and links. Check
// their order by hand. With a gage factor of 2, a strain of 0.001 changes the gage's resistance by
// 0.2 percent.
int32 DAQMX_SIM_CALL DAQmxCreateAIStrainGageChan(TaskHandle taskHandle, const char physicalChannel[],
                                                 const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                                 int32 units, int32 strainConfig, int32 voltageExcitSource,
                                                 float64 voltageExcitVal, float64 gageFactor,
                                                 float64 initialBridgeVoltage, float64 nominalGageResistance,
                                                 float64 poissonRatio, float64 leadWireResistance,
                                                 const char customScaleName[]);
// A bridge reading is a ratio of output to excitation voltage, so the units must match the range:
// 2 mV/V is the same as 0.002 V/V.
int32 DAQMX_SIM_CALL DAQmxCreateAIBridgeChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                             int32 units, int32 bridgeConfig, int32 voltageExcitSource,
                                             float64 voltageExcitVal, float64 nominalBridgeResistance,
                                             const char customScaleName[]);
// The sensitivity only has meaning with its units: 100 in val::mVoltsPerG equals 0.1 in
// val::VoltsPerG, and either turns 0.5 V into 5 g.
int32 DAQMX_SIM_CALL DAQmxCreateAIAccelChan(TaskHandle taskHandle, const char physicalChannel[],
                                            const char nameToAssignToChannel[], int32 terminalConfig, float64 minVal,
                                            float64 maxVal, int32 units, float64 sensitivity, int32 sensitivityUnits,
                                            int32 currentExcitSource, float64 currentExcitVal,
                                            const char customScaleName[]);
int32 DAQMX_SIM_CALL DAQmxCreateAOCurrentChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                              int32 units, const char customScaleName[]);
// The scaled value is slope times the raw value plus yIntercept: slope 2 and intercept 1 turn 3 V
// into 7. A channel refers to the scale by its name, through customScaleName.
int32 DAQMX_SIM_CALL DAQmxCreateLinScale(const char name[], float64 slope, float64 yIntercept, int32 preScaledUnits,
                                         const char scaledUnits[]);

}  // extern "C"

// The driver's values the simulation takes and gives; the numbers are the
// driver's, the names its header's without the DAQmx_Val_ prefix.
namespace val {
// Unscoped with a fixed int32 type, so the values pass to int32 and bool32 parameters without a
// cast. The price is that a constant from the wrong group passes too, such as an edge given as
// units.
enum : int32 {
    Rising = 10280,
    Falling = 10171,
    ContSamps = 10123,
    FiniteSamps = 10178,
    Volts = 10348,
    // Negative, so it must stay in a signed type: as a uInt32 it would become 4294967295.
    Cfg_Default = -1,
    RSE = 10083,
    NRSE = 10078,
    Diff = 10106,
    PseudoDiff = 12529,
    AC = 10045,
    DC = 10050,
    GND = 10066,
    Current = 10134,
    Voltage = 10322,
    // BuiltIn below has this same number. The two may not both be cases of one switch, and the
    // number alone does not tell which was meant; the parameter it came in does.
    Internal = 10200,
    External = 10167,
    None = 10230,
    // For channels a and b with 3 samples each, GroupByChannel orders an array a0 a1 a2 b0 b1 b2
    // and GroupByScanNumber a0 b0 a1 b1 a2 b2.
    GroupByChannel = 0,
    GroupByScanNumber = 1,
    FirstSample = 10424,
    CurrReadPos = 10425,
    MostRecentSamp = 10428,
    OverwriteUnreadSamps = 10252,
    DoNotOverwriteUnreadSamps = 10159,
    // These two share 0 and 1 with the fill modes above, so exchanging the groups goes unnoticed
    // by the compiler and by range checks.
    ChanPerLine = 0,
    ChanForAllLines = 1,
    Hz = 10373,
    Seconds = 10364,
    Ticks = 10304,
    Low = 10214,
    High = 10192,
    CountUp = 10128,
    CountDown = 10124,
    LowFreq1Ctr = 10105,
    AI = 10100,
    AO = 10102,
    DI = 10151,
    DO = 10153,
    CI = 10131,
    CO = 10132,
    Off = 10231,
    Log = 15844,
    LogAndRead = 15842,
    Open = 10437,
    OpenOrCreate = 15846,
    CreateOrReplace = 15847,
    Create = 15848,
    // Units, and the measurement types a channel reports.
    FromCustomScale = 10065,
    Amps = 10342,
    DegC = 10143,
    Strain = 10299,
    AccelUnit_g = 10186,
    VoltsPerVolt = 15896,
    mVoltsPerG = 12509,
    VoltsPerG = 12510,
    mVoltsPerVolt = 15897,
    DegF = 10144,
    Kelvins = 10325,
    Ohms = 10384,
    Temp_TC = 10303,
    Temp_RTD = 10301,
    Strain_Gage = 10300,
    Bridge = 15908,
    Accelerometer = 10356,
    // Thermocouple types.
    J_Type_TC = 10072,
    K_Type_TC = 10073,
    N_Type_TC = 10077,
    R_Type_TC = 10082,
    S_Type_TC = 10085,
    T_Type_TC = 10086,
    B_Type_TC = 10047,
    E_Type_TC = 10055,
    // RTD types.
    Pt3750 = 12481,
    Pt3851 = 10071,
    Pt3911 = 12482,
    Pt3916 = 10069,
    Pt3920 = 10053,
    Pt3928 = 12483,
    // Strain gauge and bridge configurations.
    FullBridgeI = 10183,
    FullBridgeII = 10184,
    FullBridgeIII = 10185,
    HalfBridgeI = 10188,
    HalfBridgeII = 10189,
    QuarterBridgeI = 10271,
    QuarterBridgeII = 10272,
    // These three are for DAQmxCreateAIBridgeChan; the numbered ones above are strain
    // configurations for DAQmxCreateAIStrainGageChan, and the numbers differ.
    FullBridge = 10182,
    HalfBridge = 10187,
    QuarterBridge = 10270,
    // The other units of temperatures and accelerations.
    DegR = 10145,
    MetersPerSecondSquared = 12470,
    InchesPerSecondSquared = 12471,
    // Cold-junction sources.
    BuiltIn = 10200,
    ConstVal = 10116,
    Chan = 10113,
};
// A float64 cannot be an enumerator, so it stands alone. Being const at namespace scope it has
// internal linkage, and several source files can include it without a duplicate symbol.
const float64 WaitInfinitely = -1.0;
}  // namespace val

}  // namespace sim

#endif
