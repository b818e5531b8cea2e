// The cost of `read` of a large block through the test host, next to the
// simulated driver's own read into a buffer of the same size. The two stay
// close because the extension hands the driver the output matrix's storage:
// it adds one channel count query and two matrix creations, and no copy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "../src/bindings/driver.h"
#include "../src/gateway/gateway.h"
#include "daqmx_sim.h"
#include "host.h"

namespace {

const int CHANNELS = 4;

// A running continuous input task of four channels, whose buffer holds
// samples per channel (at least the driver's 100,000 for the rate), on the
// simulation unpaced: the reads' cost, not the device's clock.
std::uint64_t running_task(std::uint64_t samples = 1000) {
    simctl_reset();
    simctl_set_realtime(0);
    host_reset();
    mxArray *plhs[2] = {};
    host_call("create_task", {host_text("bench")}, 1, plhs);
    std::uint64_t handle = host_uint64_value(plhs[0]);
    simctl_add_channel(handle, "Dev1/ai0:3", 0);
    host_call("configure_timing", {host_uint64(handle), host_double(1.0e5), host_logical(true), host_uint64(samples)},
              0, nullptr);
    host_call("start_task", {host_uint64(handle)}, 0, nullptr);
    return handle;
}

void read_through_the_extension(benchmark::State &state) {
    std::uint64_t handle = running_task();
    std::int32_t count = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        host_reset();  // the host keeps every array until then
        simctl_log_clear();
        const mxArray *arguments[] = {host_text("read"), host_uint64(handle), host_int32(count)};
        mxArray *plhs[2] = {};
        state.ResumeTiming();
        mexFunction(2, plhs, 3, arguments);
        benchmark::DoNotOptimize(mxGetPr(plhs[0]));
    }
    state.SetBytesProcessed(state.iterations() * count * CHANNELS * static_cast<std::int64_t>(sizeof(double)));
}

void read_by_the_driver_alone(benchmark::State &state) {
    std::uint64_t handle = running_task();
    std::int32_t count = static_cast<std::int32_t>(state.range(0));
    std::vector<double> samples(static_cast<std::size_t>(count) * CHANNELS);
    TaskHandle task = reinterpret_cast<TaskHandle>(static_cast<std::uintptr_t>(handle));
    for (auto _ : state) {
        state.PauseTiming();
        simctl_log_clear();
        state.ResumeTiming();
        std::int32_t read = 0;
        DAQmxReadAnalogF64(task, count, -1.0, 0, samples.data(), static_cast<uInt32>(samples.size()), &read, nullptr);
        benchmark::DoNotOptimize(samples.data());
    }
    state.SetBytesProcessed(state.iterations() * count * CHANNELS * static_cast<std::int64_t>(sizeof(double)));
}

// count -1: the extension asks how many samples there are, then reads them
// all. Without pacing a continuous task has its whole buffer there.
void read_all_available_through_the_extension(benchmark::State &state) {
    std::uint64_t handle = running_task(static_cast<std::uint64_t>(state.range(0)));
    std::int32_t count = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        host_reset();
        simctl_log_clear();
        const mxArray *arguments[] = {host_text("read"), host_uint64(handle), host_int32(-1)};
        mxArray *plhs[2] = {};
        state.ResumeTiming();
        mexFunction(2, plhs, 3, arguments);
        benchmark::DoNotOptimize(mxGetPr(plhs[0]));
        if (static_cast<std::int32_t>(mxGetM(plhs[0])) != count) {
            state.SkipWithError("read -1 read another count");
        }
    }
    state.SetBytesProcessed(state.iterations() * count * CHANNELS * static_cast<std::int64_t>(sizeof(double)));
}

BENCHMARK(read_through_the_extension)->Arg(1 << 16)->Arg(1 << 17)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(read_by_the_driver_alone)->Arg(1 << 16)->Arg(1 << 17)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(read_all_available_through_the_extension)->Arg(1 << 17)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
