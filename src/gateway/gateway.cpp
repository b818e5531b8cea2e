// The extension's one entry point: reads the option string, finds the
// command's row, checks the counts and hands the call to the row's handler.
#include "gateway.h"

#include <cstring>

#include "../acquisition/acquisition.h"
#include "../devices/devices.h"
#include "../tasks/tasks.h"
#include "arguments.h"

namespace {

// The commands, then the row whose null handler ends the table.
const CommandEntry CommandTable[] = {
    {"get_device_names", cmd_get_device_names, 1, 0, 0},
    {"create_task", cmd_create_task, 1, 1, 0},
    {"start_task", cmd_start_task, 0, 1, 0},
    {"stop_task", cmd_stop_task, 0, 1, 0},
    {"clear_task", cmd_clear_task, 0, 1, 0},
    {"get_task_name", cmd_get_task_name, 1, 1, 0},
    {"get_task_channels", cmd_get_task_channels, 1, 1, 0},
    {"get_task_num_channels", cmd_get_task_num_channels, 1, 1, 0},
    {"reserve_network_device", cmd_reserve_network_device, 0, 1, 0},
    {"unreserve_network_device", cmd_unreserve_network_device, 0, 1, 0},
    {"get_device_properties", cmd_get_device_properties, 1, 1, 0},
    {"get_chassis_properties", cmd_get_chassis_properties, 1, 1, 0},
    {"create_input_channel", cmd_create_input_channel, 0, 4, 2},
    {"create_output_channel", cmd_create_output_channel, 0, 3, 0},
    {"configure_timing", cmd_configure_timing, 0, 4, 0},
    {"read", cmd_read, 2, 2, 1},
    {"write", cmd_write, 1, 2, 1},
    {"wait_until_done", cmd_wait_until_done, 0, 2, 0},
    {"is_task_done", cmd_is_task_done, 1, 1, 0},
    {"get_available_samples", cmd_get_available_samples, 1, 1, 0},
    {"get_sample_clock_rate", cmd_get_sample_clock_rate, 1, 1, 0},
    {"reset_device", cmd_reset_device, 0, 1, 0},
    {"self_test_device", cmd_self_test_device, 0, 1, 0},
    {"get_device_capabilities", cmd_get_device_capabilities, 1, 1, 0},
    {"configure_start_trigger", cmd_configure_start_trigger, 0, 2, 3},
    {"configure_reference_trigger", cmd_configure_reference_trigger, 0, 2, 4},
    {"create_digital_input_channel", cmd_create_digital_input_channel, 0, 2, 1},
    {"create_digital_output_channel", cmd_create_digital_output_channel, 0, 2, 1},
    {"read_digital", cmd_read_digital, 2, 2, 1},
    {"write_digital", cmd_write_digital, 1, 2, 1},
    {"create_counter_input_channel", cmd_create_counter_input_channel, 0, 4, 1},
    {"create_pulse_output_channel", cmd_create_pulse_output_channel, 0, 4, 2},
    {"configure_implicit_timing", cmd_configure_implicit_timing, 0, 3, 0},
    {"read_counter", cmd_read_counter, 2, 2, 1},
    {"read_digital_port", cmd_read_digital_port, 2, 2, 1},
    {"write_digital_port", cmd_write_digital_port, 1, 2, 1},
    {"create_pulse_output_channel_time", cmd_create_pulse_output_channel_time, 0, 4, 2},
    {"create_pulse_input_channel", cmd_create_pulse_input_channel, 0, 3, 0},
    {"read_counter_pulse", cmd_read_counter_pulse, 2, 2, 1},
    {"configure_logging", cmd_configure_logging, 0, 3, 3},
    {"start_new_file", cmd_start_new_file, 0, 2, 0},
    {"create_current_input_channel", cmd_create_current_input_channel, 0, 3, 4},
    {"create_thermocouple_channel", cmd_create_thermocouple_channel, 0, 3, 3},
    {"create_rtd_channel", cmd_create_rtd_channel, 0, 3, 5},
    {"create_strain_gauge_channel", cmd_create_strain_gauge_channel, 0, 3, 7},
    {"create_bridge_channel", cmd_create_bridge_channel, 0, 3, 3},
    {"create_accelerometer_channel", cmd_create_accelerometer_channel, 0, 3, 3},
    {"create_current_output_channel", cmd_create_current_output_channel, 0, 3, 0},
    {"create_linear_scale", cmd_create_linear_scale, 0, 5, 0},
    {"", nullptr, 0, 0, 0},
};

// Scans the table from the top until the row with the null handler, so that row's empty name is
// never compared and an empty option finds nothing. The pointer returned leads into the constant
// table and stays valid between calls.
const CommandEntry *find_command(const char *option) {
    for (const CommandEntry *row = CommandTable; row->handler != nullptr; ++row) {
        // The whole name must match, letter case included: "read" does not stop at "read_digital",
        // and "Read" finds no row.
        if (std::strcmp(option, row->name) == 0) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

// Lets a caller walk the commands by counting up from 0 until it gets a null pointer. The 1 taken
// off the row count leaves out the ending row, so no caller receives an entry with a null handler.
const CommandEntry *command_entry(int index) {
    int rows = static_cast<int>(sizeof CommandTable / sizeof CommandTable[0]) - 1;
    return index >= 0 && index < rows ? &CommandTable[index] : nullptr;
}

// Checks run from the option string to the row, then the outputs, then the arguments, since each
// needs what the one before it found. A handler receives no counts, so these checks are what it
// relies on.
void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
    char option[TEXT_CAPACITY];

    // The count is tested first, so prhs[0] is not read when the call has no arguments. copy_text
    // also fails on text of TEXT_CAPACITY bytes or more.
    if (nrhs < 1 || !copy_text(prhs[0], option)) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Unable to read option string");
        return;
    }
    const CommandEntry *row = find_command(option);
    // Must come before the count checks, which read through row.
    if (row == nullptr) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Unknown option parameter: %s", option);
        return;
    }
    // The match is exact. MATLAB passes 0 for a call that assigns no output, so "create_task"
    // called that way is refused before a task is made.
    if (nlhs != row->nlhs) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Invalid number of lhs parameters: %s, %d, should be %d", option, nlhs,
                          row->nlhs);
        return;
    }
    // The option string is not counted: "read" with a task and a sample count has nrhs 3 and given
    // 2.
    int given = nrhs - 1;
    // A row without optional arguments takes one exact count, and its message names a single
    // number.
    if (row->optional == 0 && given != row->nrhs) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Invalid number of rhs parameters: %s, %d, should be %d", option, given,
                          row->nrhs);
        return;
    }
    // Only rows with optional arguments can fail here. "read" has nrhs 2 and optional 1, so 2 or 3
    // pass and 4 is refused with "should be 2 to 3".
    if (given < row->nrhs || given > row->nrhs + row->optional) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Invalid number of rhs parameters: %s, %d, should be %d to %d", option,
                          given, row->nrhs, row->nrhs + row->optional);
        return;
    }
    // The arguments given, then a null pointer for each optional one left out.
    const mxArray *arguments[MAX_ARGUMENTS] = {};
    // Nothing here compares given with MAX_ARGUMENTS; the table keeps it in bounds. The largest
    // row, "create_strain_gauge_channel", takes 3 + 7 = 10 and fills the array exactly, so a
    // longer row needs a larger MAX_ARGUMENTS.
    for (int i = 0; i < given; ++i) {
        arguments[i] = prhs[i + 1];
    }
    // The handler stores its results straight into MATLAB's plhs, and tells an optional argument
    // left out by its null pointer.
    row->handler(plhs, arguments);
}
