// Channel, timing and sample transfer commands.
#ifndef QATODAQMX_ACQUISITION_ACQUISITION_H
#define QATODAQMX_ACQUISITION_ACQUISITION_H

#include "../bindings/driver.h"
#include "../gateway/gateway.h"

void cmd_create_input_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_output_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_configure_timing(mxArray *plhs[], const mxArray *prhs[]);
void cmd_read(mxArray *plhs[], const mxArray *prhs[]);
void cmd_write(mxArray *plhs[], const mxArray *prhs[]);
void cmd_configure_implicit_timing(mxArray *plhs[], const mxArray *prhs[]);
void cmd_configure_start_trigger(mxArray *plhs[], const mxArray *prhs[]);
void cmd_configure_reference_trigger(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_digital_input_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_digital_output_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_read_digital(mxArray *plhs[], const mxArray *prhs[]);
void cmd_write_digital(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_counter_input_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_pulse_output_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_read_counter(mxArray *plhs[], const mxArray *prhs[]);
void cmd_read_digital_port(mxArray *plhs[], const mxArray *prhs[]);
void cmd_write_digital_port(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_pulse_output_channel_time(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_pulse_input_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_read_counter_pulse(mxArray *plhs[], const mxArray *prhs[]);
void cmd_configure_logging(mxArray *plhs[], const mxArray *prhs[]);
void cmd_start_new_file(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_current_input_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_thermocouple_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_rtd_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_strain_gauge_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_bridge_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_accelerometer_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_current_output_channel(mxArray *plhs[], const mxArray *prhs[]);
void cmd_create_linear_scale(mxArray *plhs[], const mxArray *prhs[]);

// The custom scale a channel command names: the text of a char argument, or
// a null pointer for an empty one, which names none; anything else is
// refused.
const char *read_scale_name(const mxArray *argument, char buffer[TEXT_CAPACITY]);

// The samples per channel a read of count asks the driver for: count, or for
// READ_ALL_AVAILABLE, on a finite task every sample of the acquisition not
// yet read, on any other the number available now, which the driver is
// asked. A read of 0 still goes to the driver, which starts a task that is
// not running.
int32 samples_to_read(TaskHandle task, int32 count);

// The task's channel count for a write's matrix check. A warning that comes
// without a count leaves nothing to check the matrix against, so the write
// is refused with "QatoDAQmx:param".
uInt32 write_channel_count(TaskHandle task);

// The most bytes the matrix of one read may take: 2 GiB. A larger read,
// such as every sample of a finite task of 2^31 samples per channel, is
// refused so that the host is never asked for memory it cannot give.
const uInt64 READ_BYTES_LIMIT = 0x80000000u;

// Refuses, with a "QatoDAQmx:readSize" error, a read of count samples per
// channel into a matrix of values columns of element_bytes each,
// when it would take more than READ_BYTES_LIMIT bytes. Called before the
// matrix is made and before the driver's read.
void check_read_size(int32 count, uInt64 values, uInt64 element_bytes);

#endif
