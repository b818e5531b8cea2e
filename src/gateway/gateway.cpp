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
    {"get_device_names", get_device_names, 1, 0, 0},
    {"create_task", create_task, 1, 1, 0},
    {"start_task", start_task, 0, 1, 0},
    {"stop_task", stop_task, 0, 1, 0},
    {"clear_task", clear_task, 0, 1, 0},
    {"get_task_name", get_task_name, 1, 1, 0},
    {"get_task_channels", get_task_channels, 1, 1, 0},
    {"get_task_num_channels", get_task_num_channels, 1, 1, 0},
    {"reserve_network_device", reserve_network_device, 0, 1, 0},
    {"unreserve_network_device", unreserve_network_device, 0, 1, 0},
    {"get_device_properties", get_device_properties, 1, 1, 0},
    {"get_chassis_properties", get_chassis_properties, 1, 1, 0},
    {"create_input_channel", create_input_channel, 0, 4, 2},
    {"create_output_channel", create_output_channel, 0, 3, 0},
    {"configure_timing", configure_timing, 0, 4, 0},
    {"read", read, 2, 2, 1},
    {"write", write, 1, 2, 1},
    {"wait_until_done", wait_until_done, 0, 2, 0},
    {"is_task_done", is_task_done, 1, 1, 0},
    {"get_available_samples", get_available_samples, 1, 1, 0},
    {"get_sample_clock_rate", get_sample_clock_rate, 1, 1, 0},
    {"reset_device", reset_device, 0, 1, 0},
    {"self_test_device", self_test_device, 0, 1, 0},
    {"get_device_capabilities", get_device_capabilities, 1, 1, 0},
    {"configure_start_trigger", configure_start_trigger, 0, 2, 3},
    {"configure_reference_trigger", configure_reference_trigger, 0, 2, 4},
    {"create_digital_input_channel", create_digital_input_channel, 0, 2, 1},
    {"create_digital_output_channel", create_digital_output_channel, 0, 2, 1},
    {"read_digital", read_digital, 2, 2, 1},
    {"write_digital", write_digital, 1, 2, 1},
    {"create_counter_input_channel", create_counter_input_channel, 0, 4, 1},
    {"create_pulse_output_channel", create_pulse_output_channel, 0, 4, 2},
    {"configure_implicit_timing", configure_implicit_timing, 0, 3, 0},
    {"read_counter", read_counter, 2, 2, 1},
    {"read_digital_port", read_digital_port, 2, 2, 1},
    {"write_digital_port", write_digital_port, 1, 2, 1},
    {"create_pulse_output_channel_time", create_pulse_output_channel_time, 0, 4, 2},
    {"create_pulse_input_channel", create_pulse_input_channel, 0, 3, 0},
    {"read_counter_pulse", read_counter_pulse, 2, 2, 1},
    {"configure_logging", configure_logging, 0, 3, 3},
    {"start_new_file", start_new_file, 0, 2, 0},
    {"create_current_input_channel", create_current_input_channel, 0, 3, 4},
    {"create_thermocouple_channel", create_thermocouple_channel, 0, 3, 3},
    {"create_rtd_channel", create_rtd_channel, 0, 3, 5},
    {"create_strain_gauge_channel", create_strain_gauge_channel, 0, 3, 7},
    {"create_bridge_channel", create_bridge_channel, 0, 3, 3},
    {"create_accelerometer_channel", create_accelerometer_channel, 0, 3, 3},
    {"create_current_output_channel", create_current_output_channel, 0, 3, 0},
    {"create_linear_scale", create_linear_scale, 0, 5, 0},
    {"", nullptr, 0, 0, 0},
};

const CommandEntry *find_command(const char *option) {
    for (const CommandEntry *row = CommandTable; row->handler != nullptr; ++row) {
        if (std::strcmp(option, row->name) == 0) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

const CommandEntry *command_entry(int index) {
    int rows = static_cast<int>(sizeof CommandTable / sizeof CommandTable[0]) - 1;
    return index >= 0 && index < rows ? &CommandTable[index] : nullptr;
}

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
    char option[TEXT_CAPACITY];

    if (nrhs < 1 || !copy_text(prhs[0], option)) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Unable to read option string");
        return;
    }
    const CommandEntry *row = find_command(option);
    if (row == nullptr) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Unknown option parameter: %s", option);
        return;
    }
    if (nlhs != row->nlhs) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Invalid number of lhs parameters: %s, %d, should be %d", option, nlhs,
                          row->nlhs);
        return;
    }
    int given = nrhs - 1;
    if (row->optional == 0 && given != row->nrhs) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Invalid number of rhs parameters: %s, %d, should be %d", option, given,
                          row->nrhs);
        return;
    }
    if (given < row->nrhs || given > row->nrhs + row->optional) {
        mexErrMsgIdAndTxt("QatoDAQmx:param", "Invalid number of rhs parameters: %s, %d, should be %d to %d", option,
                          given, row->nrhs, row->nrhs + row->optional);
        return;
    }
    // The arguments given, then a null pointer for each optional one left out.
    const mxArray *arguments[MAX_ARGUMENTS] = {};
    for (int i = 0; i < given; ++i) {
        arguments[i] = prhs[i + 1];
    }
    row->handler(plhs, arguments);
}
