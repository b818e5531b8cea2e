// Logging a task's samples to a TDMS file by the driver itself, with or
// without reads, and starting a new file while it logs.
#include <cstdint>

#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

const NamedValue LOGGING_MODES[] = {
    {"log", DAQmx_Val_Log},
    {"log_and_read", DAQmx_Val_LogAndRead},
    {"off", DAQmx_Val_Off},
    {nullptr, 0},
};

const NamedValue LOGGING_OPERATIONS[] = {
    {"open", DAQmx_Val_Open},
    {"open_or_create", DAQmx_Val_OpenOrCreate},
    {"create_or_replace", DAQmx_Val_CreateOrReplace},
    {"create", DAQmx_Val_Create},
    {nullptr, 0},
};

const char FILE_REFUSAL[] = "Invalid file: give the path of a TDMS file, such as 'run.tdms'";

}  // namespace

// configure_logging(t, file, mode[, operation[, group[, samples_per_file]]]):
// the operation defaults to 'open_or_create', the group to the task's name
// (the driver's empty group name) and the samples per file to the driver's
// own 0, one file; the samples per file are set only when given.
void cmd_configure_logging(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    char file[TEXT_CAPACITY];
    read_text_argument(prhs[1], file, FILE_REFUSAL);
    int32 mode = read_named_value(prhs[2], LOGGING_MODES, "Invalid logging mode: give 'log', 'log_and_read' or 'off'");
    int32 operation = DAQmx_Val_OpenOrCreate;
    if (prhs[3] != nullptr) {
        operation = read_named_value(
            prhs[3], LOGGING_OPERATIONS,
            "Invalid logging operation: give 'open', 'open_or_create', 'create_or_replace' or 'create'");
    }
    char group[TEXT_CAPACITY];
    group[0] = '\0';
    if (prhs[4] != nullptr) {
        read_text_argument(prhs[4], group, "Invalid group: give a text such as 'run1', or '' for the task's name");
    }
    bool split = prhs[5] != nullptr;
    uInt64 samples_per_file = 0;
    if (split) {
        samples_per_file = read_whole_number(
            prhs[5], UINT64_MAX, "Invalid samples per file: give a whole number, 0 for one file, such as 100000");
    }
    report(DAQmxConfigureLogging(task, file, mode, group, operation));
    if (split) {
        report(DAQmxSetLoggingSampsPerFile(task, samples_per_file));
    }
}

// start_new_file(t, file): the next samples go to the new file.
void cmd_start_new_file(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    char file[TEXT_CAPACITY];
    read_text_argument(prhs[1], file, FILE_REFUSAL);
    report(DAQmxStartNewFile(task, file));
}
