// Waiting for a task to end, and asking whether it has.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "tasks.h"

void cmd_wait_until_done(mxArray *[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    float64 timeout = read_timeout(prhs[1], TIMEOUT_REFUSAL);
    report(DAQmxWaitUntilTaskDone(task, timeout));
}

void cmd_is_task_done(mxArray *plhs[], const mxArray *prhs[]) {
    TaskHandle task = read_task_handle(prhs[0]);
    // False unless the driver stores an answer, so that a warning without
    // one does not say the task is done.
    bool32 done = 0;
    report(DAQmxIsTaskDone(task, &done));
    plhs[0] = mxCreateLogicalScalar(done != 0);
}
