// Channel, timing and sample transfer commands.
#ifndef QATODAQMX_ACQUISITION_ACQUISITION_H
#define QATODAQMX_ACQUISITION_ACQUISITION_H

#include "../gateway/gateway.h"

void create_input_channel(mxArray *plhs[], const mxArray *prhs[]);
void create_output_channel(mxArray *plhs[], const mxArray *prhs[]);
void configure_timing(mxArray *plhs[], const mxArray *prhs[]);
void read(mxArray *plhs[], const mxArray *prhs[]);
void write(mxArray *plhs[], const mxArray *prhs[]);

#endif
