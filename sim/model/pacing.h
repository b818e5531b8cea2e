// The simulation's clock, in nanoseconds: the wall clock, or a manual one
// that tests move forward, and the samples a task's clock has made by a time
// (pacing.cpp).
#ifndef DAQMX_SIM_PACING_H
#define DAQMX_SIM_PACING_H

#include <cstdint>

namespace sim {

struct Task;

void reset_pacing();
bool realtime();
void set_realtime(bool on);
std::int64_t clock_now();
// Waits until the clock reads at least the given time and records the wait.
void wait_until(std::int64_t time);
// Samples per channel a task's clock has made by a time, and the time at
// which it has made a number of them.
std::uint64_t samples_by(const Task &task, std::int64_t time);
std::int64_t time_of_sample(const Task &task, std::uint64_t samples);
// The clock's time a timeout of so many seconds from now ends at.
std::int64_t deadline(double seconds);
// Samples per channel a read of an input task would get now, without waiting.
std::uint64_t available_samples(const Task &task);
// Whether a timeout is one the driver takes: 0 or more seconds, or -1.
bool valid_timeout(double seconds);
// Samples per channel the buffer of an input task holds.
std::uint64_t input_buffer_size(const Task &task);

}  // namespace sim

#endif
