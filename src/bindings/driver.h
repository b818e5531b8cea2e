// The NI-DAQmx functions and constants the extension uses, declared here with
// C linkage. The build links whichever driver library it is told to: the
// vendor's (nicaiu, libnidaqmx.so) or the simulated one.
#ifndef QATODAQMX_BINDINGS_DRIVER_H
#define QATODAQMX_BINDINGS_DRIVER_H

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
// A 64-bit Windows compiler defines _WIN32 as well, hence both tests. In a 32-bit process the
// driver's functions take their own arguments off the stack, and a declaration without __stdcall
// would disagree with them about who does so.
#define DAQMX_CALL __stdcall
#else
#define DAQMX_CALL
#endif

// Fixed-width types stand in for long, which has 32 bits on Windows but 64 on 64-bit Linux, while
// the driver's integers keep one width on both.
typedef std::int32_t int32;
typedef std::uint32_t uInt32;
typedef std::uint8_t uInt8;
typedef std::uint64_t uInt64;
typedef double float64;
// Four bytes wide, unlike C++ bool: an output such as isTaskDone needs a bool32 variable, because
// the driver writes four bytes through the pointer.
typedef uInt32 bool32;
// Opaque and as wide as a pointer, so whatever stores a handle must keep 64 bits in a 64-bit
// process. Being void *, it accepts a pointer to other non-const data without a compiler error.
typedef void *TaskHandle;

extern "C" {

// Driver functions return a status: zero for success, negative for an error, positive for a
// warning, with results delivered through pointers. C linkage leaves the parameter types unchecked
// when linking, so an edited signature can still build and then pass wrong arguments.
int32 DAQMX_CALL DAQmxCreateTask(const char taskName[], TaskHandle *taskHandle);
int32 DAQMX_CALL DAQmxStartTask(TaskHandle taskHandle);
int32 DAQMX_CALL DAQmxStopTask(TaskHandle taskHandle);
// Also stops a running task. The handle is invalid afterwards, and a further call with it would
// name a task that no longer exists.
int32 DAQMX_CALL DAQmxClearTask(TaskHandle taskHandle);
// Devices are numbered from 1, not 0. The buffer size is signed here, while the text getters below
// take it unsigned.
int32 DAQMX_CALL DAQmxGetNthTaskDevice(TaskHandle taskHandle, uInt32 index, char buffer[], int32 bufferSize);
int32 DAQMX_CALL DAQmxCfgDigEdgeStartTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerEdge);
// Text getters follow one convention: a null buffer with size 0 makes the call return the bytes
// needed, terminator included. A positive result of such a query is therefore a size and not a
// warning.
int32 DAQMX_CALL DAQmxGetTaskName(TaskHandle taskHandle, char data[], uInt32 bufferSize);
int32 DAQMX_CALL DAQmxGetTaskChannels(TaskHandle taskHandle, char data[], uInt32 bufferSize);
int32 DAQMX_CALL DAQmxGetTaskNumChans(TaskHandle taskHandle, uInt32 *data);
// The limits are given in the channel's units, and customScaleName matters when units is
// DAQmx_Val_FromCustomScale. One call can create several channels: 'Dev1/ai0:3' makes four.
int32 DAQMX_CALL DAQmxCreateAIVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], int32 terminalConfig, float64 minVal,
                                          float64 maxVal, int32 units, const char customScaleName[]);
int32 DAQMX_CALL DAQmxCreateAOVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                          int32 units, const char customScaleName[]);
// This and the excitation setters below change a channel that already exists, so they come after
// the call that creates it.
int32 DAQMX_CALL DAQmxSetAICoupling(TaskHandle taskHandle, const char channel[], int32 data);
int32 DAQMX_CALL DAQmxSetAIExcitVoltageOrCurrent(TaskHandle taskHandle, const char channel[], int32 data);
int32 DAQMX_CALL DAQmxSetAIExcitSrc(TaskHandle taskHandle, const char channel[], int32 data);
int32 DAQMX_CALL DAQmxSetAIExcitVal(TaskHandle taskHandle, const char channel[], float64 data);
// The rate is per channel and sampsPerChan is the length of a finite acquisition: 500 samples at
// 1000 Hz last 0.5 s, however many channels there are. In continuous mode the count only guides
// the size of the driver's buffer.
int32 DAQMX_CALL DAQmxCfgSampClkTiming(TaskHandle taskHandle, const char source[], float64 rate, int32 activeEdge,
                                       int32 sampleMode, uInt64 sampsPerChan);
// arraySizeInSamps counts elements over the whole task, not per channel: 4 channels of 100 samples
// need 400. Grouped by channel, sample s of channel c lands at c * 100 + s, which is a 100-by-4
// matrix in column-major storage. reserved must be null.
int32 DAQMX_CALL DAQmxReadAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                    float64 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                    bool32 *reserved);
// There is no array size to pass, so the driver relies on the caller's count: 50 samples for 2
// channels make it read 100 elements, and a shorter array would be read past its end.
int32 DAQMX_CALL DAQmxWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart, float64 timeout,
                                     bool32 dataLayout, const float64 writeArray[], int32 *sampsPerChanWritten,
                                     bool32 *reserved);
int32 DAQMX_CALL DAQmxGetDevProductNum(const char device[], uInt32 *data);
int32 DAQMX_CALL DAQmxGetDevProductType(const char device[], char data[], uInt32 bufferSize);
int32 DAQMX_CALL DAQmxGetDevProductCategory(const char device[], int32 *data);
int32 DAQMX_CALL DAQmxGetDevSerialNum(const char device[], uInt32 *data);
int32 DAQMX_CALL DAQmxGetDevChassisModuleDevNames(const char device[], char data[], uInt32 bufferSize);
// The names come back as one comma-separated text, such as 'Dev1, Dev2', which the caller has to
// split.
int32 DAQMX_CALL DAQmxGetSysDevNames(char data[], uInt32 bufferSize);
int32 DAQMX_CALL DAQmxReserveNetworkDevice(const char deviceName[], bool32 overrideReservation);
int32 DAQMX_CALL DAQmxUnreserveNetworkDevice(const char deviceName[]);
int32 DAQMX_CALL DAQmxGetErrorString(int32 errorCode, char errorString[], uInt32 bufferSize);
// Describes the last call that failed, and further driver calls may replace the text, so it has to
// be fetched right after the failure. DAQmxGetErrorString depends on the code alone.
int32 DAQMX_CALL DAQmxGetExtendedErrorInfo(char errorString[], uInt32 bufferSize);
// The time is in seconds. Running out of it is reported as an error status, though the task itself
// goes on.
int32 DAQMX_CALL DAQmxWaitUntilTaskDone(TaskHandle taskHandle, float64 timeToWait);
int32 DAQMX_CALL DAQmxIsTaskDone(TaskHandle taskHandle, bool32 *isTaskDone);
int32 DAQMX_CALL DAQmxGetReadAvailSampPerChan(TaskHandle taskHandle, uInt32 *data);
// Gives the rate in effect, which can differ from the one asked for because the hardware divides a
// fixed timebase.
int32 DAQMX_CALL DAQmxGetSampClkRate(TaskHandle taskHandle, float64 *data);
int32 DAQMX_CALL DAQmxGetSampTimingType(TaskHandle taskHandle, int32 *data);
int32 DAQMX_CALL DAQmxGetSampQuantSampMode(TaskHandle taskHandle, int32 *data);
int32 DAQMX_CALL DAQmxGetSampQuantSampPerChan(TaskHandle taskHandle, uInt64 *data);
// A position per channel, which outgrows 32 bits in long runs: at 1 MHz, 2^32 samples pass in
// about 4295 s, under 72 minutes.
int32 DAQMX_CALL DAQmxGetReadCurrReadPos(TaskHandle taskHandle, uInt64 *data);
// The bytes a line-based write takes for each channel and sample: one a
// line of the task's widest channel.
int32 DAQMX_CALL DAQmxGetWriteDigitalLinesBytesPerChan(TaskHandle taskHandle, uInt32 *data);
// Aborts the tasks that use the device and returns it to its initial state, so handles held
// elsewhere are affected too.
int32 DAQMX_CALL DAQmxResetDevice(const char deviceName[]);
int32 DAQMX_CALL DAQmxSelfTestDevice(const char deviceName[]);
int32 DAQMX_CALL DAQmxGetDevAIPhysicalChans(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_CALL DAQmxGetDevAOPhysicalChans(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_CALL DAQmxGetDevDILines(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_CALL DAQmxGetDevDOLines(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_CALL DAQmxGetDevCIPhysicalChans(const char device[], char *data, uInt32 bufferSize);
int32 DAQMX_CALL DAQmxGetDevCOPhysicalChans(const char device[], char *data, uInt32 bufferSize);
// Ranges come as pairs of a low and a high limit, and the size counts elements, not bytes: three
// ranges fill six.
int32 DAQMX_CALL DAQmxGetDevAIVoltageRngs(const char device[], float64 *data, uInt32 arraySizeInElements);
int32 DAQMX_CALL DAQmxGetDevAOVoltageRngs(const char device[], float64 *data, uInt32 arraySizeInElements);
int32 DAQMX_CALL DAQmxGetDevAISupportedMeasTypes(const char device[], int32 *data, uInt32 arraySizeInElements);
int32 DAQMX_CALL DAQmxGetDevAIMaxSingleChanRate(const char device[], float64 *data);
// A total shared among the channels: 250000 with 4 channels allows 62500 for each, further bounded
// by the single-channel maximum.
int32 DAQMX_CALL DAQmxGetDevAIMaxMultiChanRate(const char device[], float64 *data);
int32 DAQMX_CALL DAQmxGetDevAIMinRate(const char device[], float64 *data);
int32 DAQMX_CALL DAQmxGetDevAOMaxRate(const char device[], float64 *data);
int32 DAQMX_CALL DAQmxGetDevIsSimulated(const char device[], bool32 *data);

// The trigger code passes the same edge field here as to the digital form, which works because
// slope and edge constants share their numbers.
int32 DAQMX_CALL DAQmxCfgAnlgEdgeStartTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerSlope,
                                           float64 triggerLevel);
// Reached for the kind 'none'. Without a start trigger the task begins as soon as it is started.
int32 DAQMX_CALL DAQmxDisableStartTrig(TaskHandle taskHandle);
// The pretrigger samples are part of the finite count set by the timing: of 1000 samples with 100
// pretrigger, 900 follow the trigger.
int32 DAQMX_CALL DAQmxCfgDigEdgeRefTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerEdge,
                                        uInt32 pretriggerSamples);
// The level comes before the pretrigger count. Both are numbers that convert implicitly, so
// swapping them would still compile.
int32 DAQMX_CALL DAQmxCfgAnlgEdgeRefTrig(TaskHandle taskHandle, const char triggerSource[], int32 triggerSlope,
                                         float64 triggerLevel, uInt32 pretriggerSamples);
int32 DAQMX_CALL DAQmxDisableRefTrig(TaskHandle taskHandle);
// The grouping decides the channel count: 'Dev1/port0/line0:7' gives eight channels with
// DAQmx_Val_ChanPerLine and one with DAQmx_Val_ChanForAllLines.
int32 DAQMX_CALL DAQmxCreateDIChan(TaskHandle taskHandle, const char lines[], const char nameToAssignToLines[],
                                   int32 lineGrouping);
int32 DAQMX_CALL DAQmxCreateDOChan(TaskHandle taskHandle, const char lines[], const char nameToAssignToLines[],
                                   int32 lineGrouping);
// One byte holds one line, and the size is in bytes: 100 samples of a single 8-line channel need
// 800. numBytesPerSamp returns the bytes per channel and sample, here 8.
int32 DAQMX_CALL DAQmxReadDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                       uInt8 readArray[], uInt32 arraySizeInBytes, int32 *sampsPerChanRead,
                                       int32 *numBytesPerSamp, bool32 *reserved);
// The array must hold samples * channels * bytes per channel: 10 samples for 2 channels whose
// widest has 8 lines take 160 bytes.
int32 DAQMX_CALL DAQmxWriteDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart, float64 timeout,
                                        bool32 dataLayout, const uInt8 writeArray[], int32 *sampsPerChanWritten,
                                        bool32 *reserved);
int32 DAQMX_CALL DAQmxCreateCICountEdgesChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], int32 edge, uInt32 initialCount,
                                             int32 countDirection);
// measTime and divisor serve the two-counter methods; with DAQmx_Val_LowFreq1Ctr the driver
// ignores them.
int32 DAQMX_CALL DAQmxCreateCIFreqChan(TaskHandle taskHandle, const char counter[], const char nameToAssignToChannel[],
                                       float64 minVal, float64 maxVal, int32 units, int32 edge, int32 measMethod,
                                       float64 measTime, uInt32 divisor, const char customScaleName[]);
int32 DAQMX_CALL DAQmxCreateCIPeriodChan(TaskHandle taskHandle, const char counter[],
                                         const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                         int32 units, int32 edge, int32 measMethod, float64 measTime, uInt32 divisor,
                                         const char customScaleName[]);
// The starting edge selects the pulse: rising measures the high time, falling the low time.
int32 DAQMX_CALL DAQmxCreateCIPulseWidthChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                             int32 units, int32 startingEdge, const char customScaleName[]);
// The duty cycle is a fraction, not a percentage: 0.25 at 1000 Hz is high for 0.25 ms of each 1 ms
// period.
int32 DAQMX_CALL DAQmxCreateCOPulseChanFreq(TaskHandle taskHandle, const char counter[],
                                            const char nameToAssignToChannel[], int32 units, int32 idleState,
                                            float64 initialDelay, float64 freq, float64 dutyCycle);
// Whole ports, counter terminals and pulse channels by time and frequency.
int32 DAQMX_CALL DAQmxReadDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode,
                                     uInt32 readArray[], uInt32 arraySizeInSamps, int32 *sampsPerChanRead,
                                     bool32 *reserved);
int32 DAQMX_CALL DAQmxWriteDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan, bool32 autoStart, float64 timeout,
                                      bool32 dataLayout, const uInt32 writeArray[], int32 *sampsPerChanWritten,
                                      bool32 *reserved);
int32 DAQMX_CALL DAQmxSetCIFreqTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_CALL DAQmxSetCIPeriodTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_CALL DAQmxSetCIPulseWidthTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_CALL DAQmxSetCICountEdgesTerm(TaskHandle taskHandle, const char channel[], const char data[]);
int32 DAQMX_CALL DAQmxSetCOPulseTerm(TaskHandle taskHandle, const char channel[], const char data[]);
// Low time precedes high time: 0.00075 and 0.00025 s give the same 1000 Hz pulse as a duty cycle
// of 0.25.
int32 DAQMX_CALL DAQmxCreateCOPulseChanTime(TaskHandle taskHandle, const char counter[],
                                            const char nameToAssignToChannel[], int32 units, int32 idleState,
                                            float64 initialDelay, float64 lowTime, float64 highTime);
int32 DAQMX_CALL DAQmxCreateCIPulseChanFreq(TaskHandle taskHandle, const char counter[],
                                            const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                            int32 units);
// A sample is a pair, frequency and duty cycle, written to two arrays that must each hold
// arraySizeInSamps elements.
int32 DAQMX_CALL DAQmxReadCtrFreq(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 interleaved,
                                  float64 readArrayFrequency[], float64 readArrayDutyCycle[], uInt32 arraySizeInSamps,
                                  int32 *sampsPerChanRead, bool32 *reserved);
// Takes no rate, because the measured or generated pulses themselves pace the samples.
int32 DAQMX_CALL DAQmxCfgImplicitTiming(TaskHandle taskHandle, int32 sampleMode, uInt64 sampsPerChan);
int32 DAQMX_CALL DAQmxReadCounterF64(TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, float64 readArray[],
                                     uInt32 arraySizeInSamps, int32 *sampsPerChanRead, bool32 *reserved);
int32 DAQMX_CALL DAQmxConfigureLogging(TaskHandle taskHandle, const char filePath[], int32 loggingMode,
                                       const char groupName[], int32 operation);
int32 DAQMX_CALL DAQmxSetLoggingSampsPerFile(TaskHandle taskHandle, uInt64 data);
int32 DAQMX_CALL DAQmxStartNewFile(TaskHandle taskHandle, const char filePath[]);

// The external resistor value counts when the shunt location is DAQmx_Val_External.
int32 DAQMX_CALL DAQmxCreateAICurrentChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], int32 terminalConfig, float64 minVal,
                                          float64 maxVal, int32 units, int32 shuntResistorLoc,
                                          float64 extShuntResistorVal, const char customScaleName[]);
// cjcSource decides which later argument is used: cjcVal for DAQmx_Val_ConstVal, cjcChannel for
// DAQmx_Val_Chan, neither for DAQmx_Val_BuiltIn.
int32 DAQMX_CALL DAQmxCreateAIThrmcplChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                          int32 units, int32 thermocoupleType, int32 cjcSource, float64 cjcVal,
                                          const char cjcChannel[]);
// r0 is the sensor's resistance in ohms at 0 degrees Celsius, 100 for a Pt100.
int32 DAQMX_CALL DAQmxCreateAIRTDChan(TaskHandle taskHandle, const char physicalChannel[],
                                      const char nameToAssignToChannel[], float64 minVal, float64 maxVal, int32 units,
                                      int32 rtdType, int32 resistanceConfig, int32 currentExcitSource,
                                      float64 currentExcitVal, float64 r0);
int32 DAQMX_CALL DAQmxCreateAIStrainGageChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                             int32 units, int32 strainConfig, int32 voltageExcitSource,
                                             float64 voltageExcitVal, float64 gageFactor, float64 initialBridgeVoltage,
                                             float64 nominalGageResistance, float64 poissonRatio,
                                             float64 leadWireResistance, const char customScaleName[]);
int32 DAQMX_CALL DAQmxCreateAIBridgeChan(TaskHandle taskHandle, const char physicalChannel[],
                                         const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                         int32 units, int32 bridgeConfig, int32 voltageExcitSource,
                                         float64 voltageExcitVal, float64 nominalBridgeResistance,
                                         const char customScaleName[]);
int32 DAQMX_CALL DAQmxCreateAIAccelChan(TaskHandle taskHandle, const char physicalChannel[],
                                        const char nameToAssignToChannel[], int32 terminalConfig, float64 minVal,
                                        float64 maxVal, int32 units, float64 sensitivity, int32 sensitivityUnits,
                                        int32 currentExcitSource, float64 currentExcitVal,
                                        const char customScaleName[]);
int32 DAQMX_CALL DAQmxCreateAOCurrentChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                          int32 units, const char customScaleName[]);
// Maps x to slope * x + yIntercept: with 20 and -10, a reading of 0.5 becomes 0. The scale must
// exist before a channel names it.
int32 DAQMX_CALL DAQmxCreateLinScale(const char name[], float64 slope, float64 yIntercept, int32 preScaledUnits,
                                     const char scaledUnits[]);

}  // extern "C"

// Values passed to the driver; the numbers are the driver's.
enum : int32 {
    DAQmx_Val_Rising = 10280,
    DAQmx_Val_ContSamps = 10123,
    DAQmx_Val_FiniteSamps = 10178,
    DAQmx_Val_Volts = 10348,
    DAQmx_Val_Cfg_Default = -1,
    DAQmx_Val_OnDemand = 10390,
    DAQmx_Val_RSE = 10083,
    DAQmx_Val_NRSE = 10078,
    DAQmx_Val_Diff = 10106,
    DAQmx_Val_PseudoDiff = 12529,
    DAQmx_Val_AC = 10045,
    DAQmx_Val_Current = 10134,
    DAQmx_Val_Internal = 10200,
    DAQmx_Val_GroupByChannel = 0,
    DAQmx_Val_Falling = 10171,
    // Equal to DAQmx_Val_Rising, as the falling pair is equal too, so one reader of 'rising' and
    // 'falling' serves edges and slopes.
    DAQmx_Val_RisingSlope = 10280,
    DAQmx_Val_FallingSlope = 10171,
    DAQmx_Val_ChanPerLine = 0,
    DAQmx_Val_Hz = 10373,
    DAQmx_Val_Seconds = 10364,
    DAQmx_Val_Low = 10214,
    DAQmx_Val_CountUp = 10128,
    DAQmx_Val_LowFreq1Ctr = 10105,
    DAQmx_Val_ChanForAllLines = 1,
    DAQmx_Val_High = 10192,
    DAQmx_Val_Off = 10231,
    // Data goes to the file without being readable by the program; with DAQmx_Val_LogAndRead, the
    // program's reads are what move data to the file.
    DAQmx_Val_Log = 15844,
    DAQmx_Val_LogAndRead = 15842,
    // Needs an existing file. DAQmx_Val_Create is the opposite and fails if there is one, while
    // DAQmx_Val_CreateOrReplace discards the old contents.
    DAQmx_Val_Open = 10437,
    DAQmx_Val_OpenOrCreate = 15846,
    DAQmx_Val_CreateOrReplace = 15847,
    DAQmx_Val_Create = 15848,
    // Units of channels and of the quantities a scale starts from.
    DAQmx_Val_FromCustomScale = 10065,
    DAQmx_Val_Amps = 10342,
    DAQmx_Val_DegC = 10143,
    DAQmx_Val_DegF = 10144,
    DAQmx_Val_Kelvins = 10325,
    DAQmx_Val_Strain = 10299,
    DAQmx_Val_Ohms = 10384,
    DAQmx_Val_AccelUnit_g = 10186,
    DAQmx_Val_VoltsPerVolt = 15896,
    DAQmx_Val_mVoltsPerVolt = 15897,
    DAQmx_Val_mVoltsPerG = 12509,
    // Current shunts and excitation sources.
    DAQmx_Val_External = 10167,
    DAQmx_Val_None = 10230,
    // Thermocouple types and cold-junction sources.
    DAQmx_Val_J_Type_TC = 10072,
    DAQmx_Val_K_Type_TC = 10073,
    DAQmx_Val_N_Type_TC = 10077,
    DAQmx_Val_R_Type_TC = 10082,
    DAQmx_Val_S_Type_TC = 10085,
    DAQmx_Val_T_Type_TC = 10086,
    DAQmx_Val_B_Type_TC = 10047,
    DAQmx_Val_E_Type_TC = 10055,
    // The same number as DAQmx_Val_Internal, so a switch with a case for both would not compile;
    // the parameter it is passed to gives it its meaning.
    DAQmx_Val_BuiltIn = 10200,
    DAQmx_Val_ConstVal = 10116,
    DAQmx_Val_Chan = 10113,
    // RTD types and wiring.
    DAQmx_Val_Pt3750 = 12481,
    DAQmx_Val_Pt3851 = 10071,
    DAQmx_Val_Pt3911 = 12482,
    DAQmx_Val_Pt3916 = 10069,
    DAQmx_Val_Pt3920 = 10053,
    DAQmx_Val_Pt3928 = 12483,
    DAQmx_Val_2Wire = 2,
    DAQmx_Val_3Wire = 3,
    DAQmx_Val_4Wire = 4,
    // Strain gauge and bridge configurations.
    DAQmx_Val_FullBridgeI = 10183,
    DAQmx_Val_FullBridgeII = 10184,
    DAQmx_Val_FullBridgeIII = 10185,
    DAQmx_Val_HalfBridgeI = 10188,
    DAQmx_Val_HalfBridgeII = 10189,
    DAQmx_Val_QuarterBridgeI = 10271,
    DAQmx_Val_QuarterBridgeII = 10272,
    DAQmx_Val_FullBridge = 10182,
    DAQmx_Val_HalfBridge = 10187,
    DAQmx_Val_QuarterBridge = 10270,
};
// A negative timeout means no limit: a wait for an event that does not come will not return.
const float64 DAQmx_Val_WaitInfinitely = -1.0;

// Statuses the extension tells apart from the rest.
enum : int32 {
    // Negative, hence an error like others to a plain sign test; code that tolerates an absent
    // property has to compare with this value first.
    DAQmxErrorAttributeNotSupported = -200452,  // a property the device or task does not have
};

#endif
