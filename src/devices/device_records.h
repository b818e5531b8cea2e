// The records that device and chassis discovery fill from the driver, and the
// functions that fill them and turn them into MATLAB structs.
#ifndef QATODAQMX_DEVICES_DEVICE_RECORDS_H
#define QATODAQMX_DEVICES_DEVICE_RECORDS_H

#include "../bindings/driver.h"
#include "../gateway/gateway.h"

// Module records a ChassisRecord has room for.
enum { MODULE_SLOTS = 4 };

// One device's identity properties. Records of a run stand one after another.
struct DeviceRecord {
    char device_name[TEXT_CAPACITY];  // as it was asked for, written last
    uInt32 product_number;
    char product_type[TEXT_CAPACITY];
    int32 product_category;
    uInt32 serial_number;
};

// A chassis and the modules its driver list names, in list order.
struct ChassisRecord {
    DeviceRecord chassis;
    int32 module_count;  // filled records of modules; set once the list is done
    DeviceRecord modules[MODULE_SLOTS];
    int32 modules_left_out;  // 1 when the list names more modules than MODULE_SLOTS
};

// Clears the record, then asks the driver for the device's four properties in
// order and copies the name last. Returns 0, or the first non-zero status,
// which it leaves to the caller to report.
int32 fill_device_record(const char *device_name, DeviceRecord *record);

// The count-by-1 device property struct of a run of count records.
mxArray *device_records_to_struct(const DeviceRecord *records, int32 count);

// Fills the chassis's own record, then one module record per entry of the
// driver's module list, at most MODULE_SLOTS of them; an empty list, or one
// of blanks alone, names no module. The list is cut where the driver joins
// its names with ", ", and each name loses the blanks at its ends. Returns
// 0, or the first non-zero status, which it leaves to the caller to report.
int32 fill_chassis_record(const char *chassis_name, ChassisRecord *record);

// The 1-by-1 chassis struct: "ChassisProperties" and "Modules".
mxArray *chassis_record_to_struct(const ChassisRecord *record);

#endif
