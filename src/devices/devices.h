// Device discovery commands.
#ifndef QATODAQMX_DEVICES_DEVICES_H
#define QATODAQMX_DEVICES_DEVICES_H

#include "../gateway/gateway.h"

void get_device_names(mxArray *plhs[], const mxArray *prhs[]);
void reserve_network_device(mxArray *plhs[], const mxArray *prhs[]);
void unreserve_network_device(mxArray *plhs[], const mxArray *prhs[]);
void get_device_properties(mxArray *plhs[], const mxArray *prhs[]);
void get_chassis_properties(mxArray *plhs[], const mxArray *prhs[]);
void get_device_capabilities(mxArray *plhs[], const mxArray *prhs[]);
void reset_device(mxArray *plhs[], const mxArray *prhs[]);
void self_test_device(mxArray *plhs[], const mxArray *prhs[]);

#endif
