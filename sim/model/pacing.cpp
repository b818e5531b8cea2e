// Real-time pacing: with it on, a running task makes its samples at its
// clock's rate in wall-clock time, and a read waits as long as its samples
// need. On by default, as on hardware; off, every read is answered at once.
//
// The clock is the wall clock, or a manual one that tests move forward: on
// the manual clock a wait takes no time, it only moves the clock on, and
// the length of every wait is kept so that it can be checked exactly.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

#include "model.h"

namespace sim {
namespace {

struct Pacing {
    bool realtime = true;
    bool manual = false;
    std::int64_t manual_now = 0;
    std::int64_t last_wait = 0;
};

Pacing pacing;

std::int64_t wall_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void reset_pacing() { pacing = Pacing(); }

bool realtime() { return pacing.realtime; }

void set_realtime(bool on) { pacing.realtime = on; }

std::int64_t clock_now() { return pacing.manual ? pacing.manual_now : wall_now(); }

void wait_until(std::int64_t time) {
    std::int64_t now = clock_now();
    pacing.last_wait = time > now ? time - now : 0;
    if (pacing.manual) {
        if (time > pacing.manual_now) {
            pacing.manual_now = time;
        }
        return;
    }
    while (now < time) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(time - now));
        now = wall_now();
    }
}

// Waits, advances and sample times are kept below 1e18 ns, some thirty
// years, whatever the rate; so are sample counts.
const double LATEST = 1.0e18;

std::int64_t time_of_sample(const Task &task, std::uint64_t samples) {
    double after = std::ceil(static_cast<double>(samples) * 1.0e9 / task.rate);
    return task.started_at + static_cast<std::int64_t>(after < LATEST ? after : LATEST);
}

std::uint64_t samples_by(const Task &task, std::int64_t time) {
    if (time <= task.started_at) {
        return 0;
    }
    double estimate = std::floor(static_cast<double>(time - task.started_at) * task.rate / 1.0e9);
    if (!(estimate < LATEST)) {
        return static_cast<std::uint64_t>(LATEST);
    }
    std::uint64_t n = static_cast<std::uint64_t>(estimate);
    // The exact count agrees with time_of_sample whatever the rounding; the
    // estimate is off by a sample or so.
    for (int step = 0; step < 4 && n > 0 && time_of_sample(task, n) > time; ++step) {
        --n;
    }
    for (int step = 0; step < 4 && time_of_sample(task, n + 1) <= time; ++step) {
        ++n;
    }
    return n;
}

std::int64_t deadline(double seconds) {
    double step = seconds * 1.0e9 < LATEST ? seconds * 1.0e9 : LATEST;
    return clock_now() + static_cast<std::int64_t>(std::ceil(step));
}

bool valid_timeout(double seconds) { return seconds >= 0.0 || seconds == val::WaitInfinitely; }

std::uint64_t input_buffer_size(const Task &task) {
    if (task.sample_mode == val::FiniteSamps) {
        return task.samples_per_channel;
    }
    // The driver's default for a continuous task's rate, unless the task asks for more.
    std::uint64_t standard = task.rate < 100.0    ? 1000
                             : task.rate <= 1.0e4 ? 10000
                             : task.rate <= 1.0e6 ? 100000
                                                  : 1000000;
    return task.samples_per_channel > standard ? task.samples_per_channel : standard;
}

}  // namespace sim

using namespace sim;

extern "C" {

void simctl_set_realtime(int32_t on) {
    ready();
    set_realtime(on != 0);
}

int32_t simctl_realtime(void) {
    ready();
    return pacing.realtime ? 1 : 0;
}

void simctl_manual_clock(int32_t on) {
    ready();
    pacing.manual_now = clock_now();
    pacing.manual = on != 0;
}

void simctl_advance_clock(double seconds) {
    ready();
    if (pacing.manual && seconds > 0.0) {
        double step = seconds * 1.0e9 < LATEST ? seconds * 1.0e9 : LATEST;
        pacing.manual_now += static_cast<std::int64_t>(std::llround(step));
        if (pacing.manual_now > static_cast<std::int64_t>(4 * LATEST)) {
            pacing.manual_now = static_cast<std::int64_t>(4 * LATEST);
        }
    }
}

double simctl_last_wait(void) {
    ready();
    return static_cast<double>(pacing.last_wait) / 1.0e9;
}

uint64_t simctl_input_buffer_size(uint64_t handle) {
    ready();
    Task *task = find_task(reinterpret_cast<TaskHandle>(static_cast<std::uintptr_t>(handle)));
    return task == nullptr || !task->timed ? 0 : input_buffer_size(*task);
}

}  // extern "C"
