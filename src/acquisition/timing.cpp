// One sample clock timing for every task of a TaskHandleArray, or the
// implicit timing of counter tasks, whose samples come at their signal's pace.
#include <cstdint>
#include <cstring>

#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/driver_texts.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// The clock of every task after the first: the analog-input sample clock of
// the first task's first device, named absolutely, so that a task on another
// device follows it too.
const char SAMPLE_CLOCK[] = "/ai/SampleClock";

}  // namespace

void cmd_configure_timing(mxArray *[], const mxArray *prhs[]) {
    // An empty array configures nothing, whatever its class.
    int32 count = 0;
    const void *handles = read_tasks(prhs[0], &count);
    float64 rate = read_doubles(prhs[1], 1, "Invalid sample rate: give a real double scalar")[0];
    bool continuous =
        read_flag(prhs[2], "Invalid sample mode flag: give true for a continuous task or false for a finite one");
    uInt64 samples_per_channel = read_whole_number(
        prhs[3], UINT64_MAX,
        "Invalid samples per channel: give a whole number from 0 to 18446744073709551615, such as 1000");
    if (count <= 0) {
        return;
    }

    int32 mode = continuous ? DAQmx_Val_ContSamps : DAQmx_Val_FiniteSamps;
    // The followers' clock is known before any task is configured, so a
    // failing device query leaves every task as it was.
    char clock[TEXT_CAPACITY];
    if (count > 1) {
        leading_device_terminal(
            handle_at(handles, 0), SAMPLE_CLOCK, clock,
            "Unable to configure the timing: the first task's device name is too long for its sample clock");
    }
    for (int32 i = 0; i < count; ++i) {
        report(DAQmxCfgSampClkTiming(handle_at(handles, i), i == 0 ? nullptr : clock, rate, DAQmx_Val_Rising, mode,
                                     samples_per_channel));
    }
}

void cmd_configure_implicit_timing(mxArray *[], const mxArray *prhs[]) {
    int32 count = 0;
    const void *handles = read_tasks(prhs[0], &count);
    bool continuous =
        read_flag(prhs[1], "Invalid sample mode flag: give true for a continuous task or false for a finite one");
    uInt64 samples_per_channel = read_whole_number(
        prhs[2], UINT64_MAX,
        "Invalid samples per channel: give a whole number from 0 to 18446744073709551615, such as 1000");

    int32 mode = continuous ? DAQmx_Val_ContSamps : DAQmx_Val_FiniteSamps;
    for (int32 i = 0; i < count; ++i) {
        report(DAQmxCfgImplicitTiming(handle_at(handles, i), mode, samples_per_channel));
    }
}
