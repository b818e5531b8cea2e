// A chassis and the modules in it: the chassis's own record, its module list
// cut into names, one record per module, and one nested struct for MATLAB.
#include <cstring>

#include "../gateway/arguments.h"
#include "../gateway/driver_texts.h"
#include "../gateway/status.h"
#include "device_records.h"
#include "devices.h"

namespace {

// The driver writes its module list as names joined by ", ".
const char SEPARATOR[] = ", ";

// Passes over the blanks at either end of an entry, in place.
char *trimmed(char *entry) {
    while (*entry == ' ') {
        ++entry;
    }
    char *end = entry + std::strlen(entry);
    while (end > entry && end[-1] == ' ') {
        --end;
    }
    *end = '\0';
    return entry;
}

// One module record per entry of the list, which is cut where the driver
// joined its names; a list of blanks alone names no module. Returns 0, or
// the first non-zero status.
int32 fill_module_records(char *list, ChassisRecord *record) {
    if (list[std::strspn(list, " ")] == '\0') {
        return 0;
    }
    char *entry = list;
    int32 filled = 0;
    for (;;) {
        if (filled == MODULE_SLOTS) {
            // The list names a module past the last slot: keep the first ones.
            record->module_count = filled;
            record->modules_left_out = 1;
            return 0;
        }
        char *rest = std::strstr(entry, SEPARATOR);
        if (rest != nullptr) {
            *rest = '\0';
            rest += sizeof SEPARATOR - 1;
        }
        int32 status = fill_device_record(trimmed(entry), &record->modules[filled]);
        if (status != 0) {
            return status;
        }
        ++filled;
        if (rest == nullptr) {
            record->module_count = filled;
            return 0;
        }
        entry = rest;
    }
}

}  // namespace

int32 fill_chassis_record(const char *chassis_name, ChassisRecord *record) {
    record->module_count = 0;
    record->modules_left_out = 0;

    int32 status = fill_device_record(chassis_name, &record->chassis);
    if (status != 0) {
        return status;
    }
    // A chassis of many modules with long names can list more than
    // TEXT_CAPACITY bytes: the list is read at the size the driver asks for.
    int32 answer = DAQmxGetDevChassisModuleDevNames(chassis_name, nullptr, 0);
    if (answer < 0) {
        return answer;
    }
    uInt32 size;
    char *list = text_buffer_for(answer, &size);
    status = DAQmxGetDevChassisModuleDevNames(chassis_name, list, size);
    // The walk never runs past the buffer, whatever the driver left.
    list[size - 1] = '\0';
    if (status == 0) {
        status = fill_module_records(list, record);
    }
    mxFree(list);
    return status;
}

mxArray *chassis_record_to_struct(const ChassisRecord *record) {
    const char *fields[] = {"ChassisProperties", "Modules"};
    mxArray *chassis = mxCreateStructMatrix_700(1, 1, 2, fields);
    mxSetField_700(chassis, 0, "ChassisProperties", device_records_to_struct(&record->chassis, 1));
    mxSetField_700(chassis, 0, "Modules", device_records_to_struct(record->modules, record->module_count));
    return chassis;
}

void cmd_get_chassis_properties(mxArray *plhs[], const mxArray *prhs[]) {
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
