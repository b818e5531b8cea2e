// Every status the simulated driver returns, one line each:
//   SIM_STATUS(our name, number, the vendor's name for that number, text)
// The vendor's name is the one its list of error codes (nidaqmx-python's
// error_codes.py) gives the number; the text is what DAQmxGetErrorString
// answers. A line marked "borrowed number" uses a number whose vendor name
// means something other than what the simulation returns it for: each
// such status is to get a number of its own meaning.
//
// A plain header with no guard, included where the list is expanded:
//   #define SIM_STATUS(name, number, vendor, text) ...
//   #include "statuses.h"
//   #undef SIM_STATUS
// clang-format off
SIM_STATUS(ERR_NOT_SUPPORTED, -200452, ATTRIBUTE_NOT_SUPPORTED_IN_TASK_CONTEXT, "Specified property is not supported by the device or is not applicable to the task.")
SIM_STATUS(ERR_DEVICE_INVALID, -200220, INVALID_DEVICE_ID, "Device identifier is invalid.")
SIM_STATUS(ERR_TASK_INVALID, -200088, INVALID_TASK, "Task specified is invalid or does not exist.")
SIM_STATUS(ERR_TASK_NAME_CONFLICT, -200089, DUPLICATE_TASK, "Task cannot be created, because a task with this name already exists.")
SIM_STATUS(ERR_PHYS_CHAN_INVALID, -200170, PHYSICAL_CHAN_DOES_NOT_EXIST, "Physical channel specified does not exist on this device.")
SIM_STATUS(ERR_VALUE_INVALID, -200077, INVALID_ATTRIBUTE_VALUE, "Requested value is not a supported value for this property.")
SIM_STATUS(ERR_NO_CHANNELS, -200478, CAN_NOT_PERFORM_OP_WHEN_NO_CHANS_IN_TASK, "Task contains no channels.")
SIM_STATUS(ERR_READ_PAST_END, -200278, SAMPLES_WILL_NEVER_BE_AVAILABLE, "Attempted to read samples that are no longer available or past the end of a finite acquisition.")
SIM_STATUS(ERR_SAMPLES_OVERWRITTEN, -200279, SAMPLES_NO_LONGER_AVAILABLE, "Attempted to read samples that are no longer available. The requested sample was previously available, but has since been overwritten.")
SIM_STATUS(ERR_RIG_INVALID, -200999, CO_READY_FOR_NEW_VAL_NOT_SUPPORTED_WITH_ON_DEMAND, "The simulated rig could not be loaded from its rig file.") // borrowed number
SIM_STATUS(ERR_TERMINAL_INVALID, -89120, INVALID_ROUTING_SOURCE_TERMINAL_NAME_ROUTING, "Source terminal to be routed could not be found on the device.")
SIM_STATUS(ERR_BUFFER_TOO_SMALL, -200228, BUFFER_TOO_SMALL_FOR_STRING, "Buffer is too small to fit the string.")
SIM_STATUS(ERR_NOT_NETWORK_DEVICE, -201410, RATE_TOO_FAST_FOR_HWTSP, "Device is not a network device.") // borrowed number
SIM_STATUS(ERR_RESERVED_ELSEWHERE, -201420, NETWORK_DEVICE_RESERVED_BY_ANOTHER_HOST, "Device is reserved by another host.")
SIM_STATUS(ERR_NOT_RESERVED, -201421, ATTR_NOT_SUPPORTED_ON_ACCESSORY, "Device is not reserved by this host.") // borrowed number
SIM_STATUS(ERR_NOT_A_CHASSIS, -200453, INVALID_TIMEOUT_VAL, "Specified property is not supported by the device or is not applicable to the task.") // borrowed number
SIM_STATUS(ERR_RANGE_INVALID, -200079, AO_DURING_COUNTER_1_DMA_CONFLICT, "Minimum is greater than maximum, or the range is not supported by the device.") // borrowed number
SIM_STATUS(ERR_RATE_INVALID, -200081, SAMPLE_RATE_NUM_CHANS_CONVERT_PERIOD_COMBO, "Sample rate is too high for the number of channels specified.")
SIM_STATUS(ERR_WRITE_TOO_LONG, -200292, SAMPLES_CAN_NOT_YET_BE_WRITTEN, "Samples written exceed the buffer the task holds.")
SIM_STATUS(ERR_NO_SAMPLES_WRITTEN, -200462, OUTPUT_BUFFER_EMPTY, "No samples have been written to the output buffer before the start.")
SIM_STATUS(ERR_CHANNEL_NOT_IN_TASK, -200486, CHAN_NOT_IN_TASK, "Specified channel is not in the task.")
SIM_STATUS(ERR_RESOURCE_RESERVED, -50103, PAL_RESOURCE_RESERVED, "The specified resource is reserved. The operation could not be completed as specified.")
SIM_STATUS(ERR_POSITION_INVALID, -200277, NEGATIVE_READ_SAMPLE_NUMBER, "Attempted to read a sample beyond the final sample acquired. The acquisition has stopped, therefore the sample specified by the combination of position and offset will never be available.")
SIM_STATUS(ERR_SAMPLES_NOT_YET_AVAILABLE, -200284, SAMPLES_NOT_YET_AVAILABLE, "Some or all of the samples requested have not yet been acquired. To wait for the samples to become available use a longer read timeout or read later in your program.")
SIM_STATUS(ERR_WAIT_NOT_DONE, -200560, WAIT_UNTIL_DONE_DOES_NOT_INDICATE_DONE, "Wait Until Done did not indicate that the task was done within the specified timeout.")
SIM_STATUS(ERR_ANALOG_SOURCE_INVALID, -200265, INVALID_ANALOG_TRIG_SRC, "An analog trigger source must be an analog input channel of the task.")
SIM_STATUS(ERR_OPERATION_TIMED_OUT, -200474, OPERATION_TIMED_OUT, "Specified operation did not complete, because the specified timeout expired.")
SIM_STATUS(ERR_READ_LOG_ONLY, -201301, READ_NOT_SUPPORTED_FOR_LOGGING_MODE, "You cannot read data when the logging mode is set to Log. Set the logging mode to Log and Read to read data as it is logged.")
SIM_STATUS(ERR_FILE_PATH_INVALID, -201304, FILE_PATH_INVALID, "The file path specified is invalid: its folder or the file does not exist.")
SIM_STATUS(ERR_FILE_WRITE_PROTECTED, -201302, FILE_WRITE_PROTECTED, "The file specified is write-protected or cannot be opened for writing.")
SIM_STATUS(ERR_FILE_NOT_TDMS, -201303, FILE_VERSION_MISMATCH, "The file specified is not a TDMS file, or its version is not supported.") // borrowed number
SIM_STATUS(ERR_FILE_IO, -201309, GENERIC_FILE_IO, "A file input or output error occurred.")
SIM_STATUS(ERR_DISK_FULL, -201305, DISK_FULL, "The disk is full: the file cannot take the samples.")
SIM_STATUS(ERR_LOGGING_OUTPUT_TASK, -201332, LOGGING_NOT_SUPPORT_ON_OUTPUT_TASKS, "Logging is not supported on output tasks.")
SIM_STATUS(ERR_LOGGING_MEASUREMENT, -201307, MEASUREMENT_TYPE_NOT_SUPPORTED_FOR_LOGGING, "Logging is not supported for the measurement type of the task.")
SIM_STATUS(ERR_MEASUREMENT_INVALID, -200431, PHYS_CHAN_MEAS_TYPE, "Selected physical channel does not support the measurement type required by the virtual channel you are creating.")
SIM_STATUS(ERR_SCALE_UNKNOWN, -200378, CUSTOM_SCALE_DOES_NOT_EXIST, "Custom scale specified does not exist.")
SIM_STATUS(ERR_SCALE_NAME_USED, -200356, CUSTOM_SCALE_NAME_USED, "Custom scale name specified is already used.")
SIM_STATUS(ERR_UNITS_NOT_FROM_SCALE, -200447, UNITS_NOT_FROM_CUSTOM_SCALE, "A custom scale is named, but the units are not those of a custom scale.")
SIM_STATUS(WARN_SAMPLES_STOPPED, 200010, STOPPED_BEFORE_DONE, "Finite acquisition or generation has been stopped before the requested number of samples.")
// clang-format on
