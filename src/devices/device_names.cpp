// The driver's device list, and reserving and releasing network devices.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "devices.h"

void get_device_names(mxArray *plhs[], const mxArray *[]) {
    char names[TEXT_CAPACITY];
    // An empty list unless the driver writes one; the last byte stays NUL
    // whatever it leaves, so the text never runs past the buffer.
    names[0] = '\0';
    int32 status = DAQmxGetSysDevNames(names, TEXT_CAPACITY);
    names[TEXT_CAPACITY - 1] = '\0';
    report(status);
    plhs[0] = mxCreateString(names);
}

void reserve_network_device(mxArray *[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid network device name");
    report(DAQmxReserveNetworkDevice(name, 1));
}

void unreserve_network_device(mxArray *[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid network device name");
    report(DAQmxUnreserveNetworkDevice(name));
}
