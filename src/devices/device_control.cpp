// Resetting a device, the way back from a task a failed script left behind,
// and its self-test.
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "devices.h"

void cmd_reset_device(mxArray *[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid device name");
    report(DAQmxResetDevice(name));
}

void cmd_self_test_device(mxArray *[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid device name");
    report(DAQmxSelfTestDevice(name));
}
