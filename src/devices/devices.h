// Device discovery commands.
#ifndef QATODAQMX_DEVICES_DEVICES_H
#define QATODAQMX_DEVICES_DEVICES_H

#include "../gateway/gateway.h"

// Declares the device handlers that the command table in gateway.cpp points to, all with the
// CommandHandler signature. mexFunction checks the output and argument counts before it calls one,
// so prhs[0] is already the argument after the option string.
void cmd_get_device_names(mxArray *plhs[], const mxArray *prhs[]);
void cmd_reserve_network_device(mxArray *plhs[], const mxArray *prhs[]);
void cmd_unreserve_network_device(mxArray *plhs[], const mxArray *prhs[]);
void cmd_get_device_properties(mxArray *plhs[], const mxArray *prhs[]);
void cmd_get_chassis_properties(mxArray *plhs[], const mxArray *prhs[]);
void cmd_get_device_capabilities(mxArray *plhs[], const mxArray *prhs[]);
void cmd_reset_device(mxArray *plhs[], const mxArray *prhs[]);
void cmd_self_test_device(mxArray *plhs[], const mxArray *prhs[]);

#endif
