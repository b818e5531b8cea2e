// One device's identity properties, read into a DeviceRecord and handed to
// MATLAB as a struct. The chassis command uses the same two functions.
#include <cstdint>
#include <cstring>

#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "device_records.h"
#include "devices.h"

int32 fill_device_record(const char *device_name, DeviceRecord *record) {
    // A field the queries never reach reads as an empty text or zero.
    std::memset(record, 0, sizeof *record);

    int32 status = DAQmxGetDevProductNum(device_name, &record->product_number);
    if (status != 0) {
        return status;
    }
    status = DAQmxGetDevProductType(device_name, record->product_type, TEXT_CAPACITY);
    // Whatever the driver left in the field, its text ends inside it.
    record->product_type[TEXT_CAPACITY - 1] = '\0';
    if (status != 0) {
        return status;
    }
    status = DAQmxGetDevProductCategory(device_name, &record->product_category);
    if (status != 0) {
        return status;
    }
    status = DAQmxGetDevSerialNum(device_name, &record->serial_number);
    if (status != 0) {
        return status;
    }
    // The name comes from a buffer of the field's size; the cleared field
    // keeps its NUL.
    for (int i = 0; i < TEXT_CAPACITY - 1 && device_name[i] != '\0'; ++i) {
        record->device_name[i] = device_name[i];
    }
    return 0;
}

mxArray *device_records_to_struct(const DeviceRecord *records, int32 count) {
    const char *fields[] = {"DeviceName", "ProductNumber", "ProductType", "ProductCategory", "SerialNumber"};
    mxArray *devices = mxCreateStructMatrix_700(count, 1, 5, fields);
    for (int32 i = 0; i < count; ++i) {
        const DeviceRecord &record = records[i];
        mxSetField_700(devices, i, "DeviceName", mxCreateString(record.device_name));
        mxSetField_700(devices, i, "ProductNumber", uint64_scalar(record.product_number));
        mxSetField_700(devices, i, "ProductType", mxCreateString(record.product_type));
        // The category keeps its sign in all 64 bits.
        mxSetField_700(devices, i, "ProductCategory",
                       uint64_scalar(static_cast<uInt64>(static_cast<std::int64_t>(record.product_category))));
        mxSetField_700(devices, i, "SerialNumber", uint64_scalar(record.serial_number));
    }
    return devices;
}

void cmd_get_device_properties(mxArray *plhs[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid device name");
    DeviceRecord record;
    report(fill_device_record(name, &record));
    plhs[0] = device_records_to_struct(&record, 1);
}
