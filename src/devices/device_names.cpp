// The driver's device list, and reserving and releasing network devices.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/driver_texts.h"
#include "../gateway/status.h"
#include "devices.h"

void cmd_get_device_names(mxArray *plhs[], const mxArray *[]) {
    // A large system's list outgrows TEXT_CAPACITY: it is read at the size
    // the driver asks for. Whatever a warning leaves, the text ends inside
    // the buffer.
    int32 answer = DAQmxGetSysDevNames(nullptr, 0);
    if (answer < 0) {
        report(answer);
    }
    uInt32 size;
    char *names = text_buffer_for(answer, &size);
    int32 status = DAQmxGetSysDevNames(names, size);
    names[size - 1] = '\0';
    report(status);
    plhs[0] = text_output(names, size);
}

void cmd_reserve_network_device(mxArray *[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid network device name");
    report(DAQmxReserveNetworkDevice(name, 1));
}

void cmd_unreserve_network_device(mxArray *[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid network device name");
    report(DAQmxUnreserveNetworkDevice(name));
}
