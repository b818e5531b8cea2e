// Task commands: lifecycle, queries and waiting.
#ifndef QATODAQMX_TASKS_TASKS_H
#define QATODAQMX_TASKS_TASKS_H

#include "../gateway/gateway.h"

// Commands with an output pass the driver's status to report before they set plhs[0]; an error
// does not return from there, so it leaves the output unset. The start, stop, clear and wait
// commands leave plhs alone.
void cmd_create_task(mxArray *plhs[], const mxArray *prhs[]);
void cmd_start_task(mxArray *plhs[], const mxArray *prhs[]);
void cmd_stop_task(mxArray *plhs[], const mxArray *prhs[]);
void cmd_clear_task(mxArray *plhs[], const mxArray *prhs[]);
void cmd_get_task_name(mxArray *plhs[], const mxArray *prhs[]);
void cmd_get_task_channels(mxArray *plhs[], const mxArray *prhs[]);
void cmd_get_task_num_channels(mxArray *plhs[], const mxArray *prhs[]);
void cmd_get_available_samples(mxArray *plhs[], const mxArray *prhs[]);
void cmd_get_sample_clock_rate(mxArray *plhs[], const mxArray *prhs[]);
void cmd_wait_until_done(mxArray *plhs[], const mxArray *prhs[]);
void cmd_is_task_done(mxArray *plhs[], const mxArray *prhs[]);

#endif
