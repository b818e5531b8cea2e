// The TDMS bytes the simulated driver logs (tdms.cpp).
#ifndef DAQMX_SIM_TDMS_H
#define DAQMX_SIM_TDMS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// A logged channel: its name, unit and the linear scale from its raw codes
// to its units (value = intercept + slope * code).
struct TdmsChannel {
    std::string name;
    std::string unit;
    double slope = 1.0;
    double intercept = 0.0;
};

// The lead-in and metadata of a segment that holds `samples` interleaved
// int16 codes per channel of the group's channels, in the DAQmx raw data
// layout. A new group's segment starts a new object list with the file,
// the group and each channel with its properties (start time in seconds
// since 1970, the time between samples in seconds); later segments of the
// group give each channel's raw data index alone. The codes follow it:
// samples rows of one code per channel, little endian.
std::string tdms_segment_head(const std::string &group, const std::vector<TdmsChannel> &channels, bool new_group,
                              double start_time, double increment, std::uint64_t samples);

// The groups of a TDMS file's bytes, in file order, added to *groups: 0,
// or -1 when the bytes are not those of a TDMS file.
int tdms_groups(const unsigned char *data, std::size_t size, std::vector<std::string> *groups);

}  // namespace sim

#endif
