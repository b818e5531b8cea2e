// A chassis and the modules in it: the chassis's own record, its module list
// cut into names, one record per module, and one nested struct for MATLAB.
#include <cstring>

#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "device_records.h"
#include "devices.h"

namespace {

bool is_letter(char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

}  // namespace

int32 fill_chassis_record(const char *chassis_name, ChassisRecord *record) {
    record->module_count = 0;
    record->modules_left_out = 0;

    int32 status = fill_device_record(chassis_name, &record->chassis);
    if (status != 0) {
        return status;
    }
    char list[TEXT_CAPACITY];
    list[0] = '\0';
    status = DAQmxGetDevChassisModuleDevNames(chassis_name, list, TEXT_CAPACITY);
    // The walk below never runs past the buffer, whatever the driver left.
    list[TEXT_CAPACITY - 1] = '\0';
    if (status != 0) {
        return status;
    }

    // The first entry starts at the first byte; after a comma, every byte up
    // to the next letter is passed over. A blank before a comma stays.
    char *entry = list;
    int32 filled = 0;
    for (;;) {
        if (filled == MODULE_SLOTS) {
            // The list names a module past the last slot: keep the first ones.
            record->module_count = filled;
            record->modules_left_out = 1;
            return 0;
        }
        char *rest = std::strchr(entry, ',');
        if (rest != nullptr) {
            *rest = '\0';
            ++rest;
        }
        status = fill_device_record(entry, &record->modules[filled]);
        if (status != 0) {
            return status;
        }
        ++filled;
        if (rest == nullptr) {
            record->module_count = filled;
            return 0;
        }
        while (*rest != '\0' && !is_letter(*rest)) {
            ++rest;
        }
        entry = rest;
    }
}

mxArray *chassis_record_to_struct(const ChassisRecord *record) {
    const char *fields[] = {"ChassisProperties", "Modules"};
    mxArray *chassis = mxCreateStructMatrix_700(1, 1, 2, fields);
    mxSetField_700(chassis, 0, "ChassisProperties", device_records_to_struct(&record->chassis, 1));
    mxSetField_700(chassis, 0, "Modules", device_records_to_struct(record->modules, record->module_count));
    return chassis;
}

void get_chassis_properties(mxArray *plhs[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid device name");
    ChassisRecord record;
    report(fill_chassis_record(name, &record));
    if (record.modules_left_out != 0) {
        mexWarnMsgIdAndTxt("QatoDAQmx:modules",
                           "Chassis %s lists more than %d modules: \"Modules\" holds the first %d, the others "
                           "are left out",
                           name, static_cast<int>(MODULE_SLOTS), static_cast<int>(MODULE_SLOTS));
    }
    plhs[0] = chassis_record_to_struct(&record);
}
