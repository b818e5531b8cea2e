// The physical channels of a simulated device as the driver lists them, one
// text of names separated by ", ": what the named getters
// (DAQmxGetDevAIPhysicalChans and its kin) and the device attributes answer.
#ifndef DAQMX_SIM_PHYSICAL_CHANNELS_H
#define DAQMX_SIM_PHYSICAL_CHANNELS_H

#include <string>

namespace sim {

struct Device;

// "Dev1/ai0, Dev1/ai1, ...": the analog inputs, outputs and counters.
std::string ai_channel_names(const Device &device);
std::string ao_channel_names(const Device &device);
std::string counter_names(const Device &device);

// "Dev1/port0/line0, ...": every line of every port, input or output alike.
std::string line_names(const Device &device);

}  // namespace sim

#endif
