// Creating, starting, stopping and clearing driver tasks.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/driver_texts.h"
#include "../gateway/status.h"
#include "tasks.h"

namespace {

const char START_TRIGGER[] = "/ai/StartTrigger";

typedef int32(DAQMX_CALL *TaskOperation)(TaskHandle);

// Calls the operation on every element in storage order, after an error
// too, so that one stale handle leaves no live task behind it running or
// reserved. Warnings are shown as they come; the first error, with its own
// texts, ends the command once every element had its call.
void for_each_task(const mxArray *handles, TaskOperation operation) {
    int32 count = 0;
    const void *data = read_tasks(handles, &count);
    int32 failed = 0;
    int32 first_error = 0;
    StatusTexts first_texts;
    for (int32 i = 0; i < count; ++i) {
        int32 status = operation(handle_at(data, i));
        if (status >= 0) {
            report(status);
            continue;
        }
        if (failed == 0) {
            // The texts describe the call just made: fetch them before the next.
            first_error = status;
            fetch_status_texts(status, &first_texts);
        }
        ++failed;
    }
    if (failed > 0) {
        raise_walk_error(first_error, first_texts, failed, count);
    }
}

void start_pair(TaskHandle leading, TaskHandle following) {
    char source[TEXT_CAPACITY];
    leading_device_terminal(
        leading, START_TRIGGER, source,
        "Unable to start the pair: the leading task's device name is too long for its start trigger");
    report(DAQmxCfgDigEdgeStartTrig(following, source, DAQmx_Val_Rising));
    report(DAQmxStartTask(following));
    report(DAQmxStartTask(leading));
}

}  // namespace

void cmd_create_task(mxArray *plhs[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid task name");
    // Null until the driver stores a handle, so a warning without one gives a
    // null handle.
    TaskHandle handle = nullptr;
    report(DAQmxCreateTask(name, &handle));
    plhs[0] = uint64_scalar(widen_handle(handle));
}

void cmd_start_task(mxArray *[], const mxArray *prhs[]) {
    int32 count = handle_count(prhs[0]);
    // The data is taken only once the argument is known to hold handles: the
    // host may not give data for other arrays at all.
    require_handles(prhs[0], count <= 1 ? 1 : 2);
    const void *data = mxGetData(prhs[0]);
    if (count <= 1) {
        report(DAQmxStartTask(handle_at(data, 0)));
        return;
    }
    start_pair(handle_at(data, 0), handle_at(data, 1));
}

void cmd_stop_task(mxArray *[], const mxArray *prhs[]) { for_each_task(prhs[0], DAQmxStopTask); }

void cmd_clear_task(mxArray *[], const mxArray *prhs[]) { for_each_task(prhs[0], DAQmxClearTask); }
