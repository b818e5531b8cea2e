// Task commands: lifecycle, queries and waiting.
#ifndef QATODAQMX_TASKS_TASKS_H
#define QATODAQMX_TASKS_TASKS_H

#include "../gateway/gateway.h"

void create_task(mxArray *plhs[], const mxArray *prhs[]);
void start_task(mxArray *plhs[], const mxArray *prhs[]);
void stop_task(mxArray *plhs[], const mxArray *prhs[]);
void clear_task(mxArray *plhs[], const mxArray *prhs[]);
void get_task_name(mxArray *plhs[], const mxArray *prhs[]);
void get_task_channels(mxArray *plhs[], const mxArray *prhs[]);
void get_task_num_channels(mxArray *plhs[], const mxArray *prhs[]);
void get_available_samples(mxArray *plhs[], const mxArray *prhs[]);
void get_sample_clock_rate(mxArray *plhs[], const mxArray *prhs[]);
void wait_until_done(mxArray *plhs[], const mxArray *prhs[]);
void is_task_done(mxArray *plhs[], const mxArray *prhs[]);

#endif
