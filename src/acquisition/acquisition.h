// Channel, timing and sample transfer commands.
#ifndef QATODAQMX_ACQUISITION_ACQUISITION_H
#define QATODAQMX_ACQUISITION_ACQUISITION_H

#include "../bindings/driver.h"
#include "../gateway/gateway.h"

void create_input_channel(mxArray *plhs[], const mxArray *prhs[]);
void create_output_channel(mxArray *plhs[], const mxArray *prhs[]);
void configure_timing(mxArray *plhs[], const mxArray *prhs[]);
void read(mxArray *plhs[], const mxArray *prhs[]);
void write(mxArray *plhs[], const mxArray *prhs[]);

// The samples per channel a read of count asks the driver for: count, or for
// READ_ALL_AVAILABLE the number available now, which the driver is asked.
int32 samples_to_read(TaskHandle task, int32 count);

#endif
