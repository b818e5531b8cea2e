// The physical channels of a simulated device, named from its counts and
// ports in the rig.
#include "physical_channels.h"

#include <string>

#include "model.h"

namespace sim {
namespace {

// count names prefix0 onwards, each after the device's name.
std::string numbered(const Device &device, const char *prefix, int32 count) {
    std::string list;
    for (int32 i = 0; i < count; ++i) {
        list += (list.empty() ? "" : ", ") + device.name + "/" + prefix + std::to_string(i);
    }
    return list;
}

}  // namespace

std::string ai_channel_names(const Device &device) { return numbered(device, "ai", device.ai_count); }

std::string ao_channel_names(const Device &device) { return numbered(device, "ao", device.ao_count); }

std::string counter_names(const Device &device) { return numbered(device, "ctr", device.counter_count); }

std::string line_names(const Device &device) {
    std::string list;
    for (std::size_t port = 0; port < device.port_lines.size(); ++port) {
        for (int line = 0; line < device.port_lines[port]; ++line) {
            list += (list.empty() ? "" : ", ") + device.name + "/port" + std::to_string(port) + "/line" +
                    std::to_string(line);
        }
    }
    return list;
}

}  // namespace sim
