// The timing attributes: the sample clock, the sample mode and the samples per channel.
#include <cstdint>
#include <string>
#include <vector>

#include "attribute_table.h"

namespace sim {
namespace attr {
namespace {

// Only the timing type can be asked of every task. The sample mode and count pass through
// timed_only, while rate, edge and source pass through sample_clock_only; a status other than 0
// from either is returned in place of a value.
const Attribute rows[] = {
    // Timing.
    {Scope::Timing, 0x1347, "DAQmx_SampTimingType", Type::Int32,
     [](const Subject &s, Value *v) {
         // The order matters: a task without timing is ON_DEMAND even if it is a counter task, a
         // timed counter task is IMPLICIT, and any other timed task is SAMPLE_CLOCK.
         return whole(!s.task->timed ? ON_DEMAND : counter_task(*s.task) ? IMPLICIT : SAMPLE_CLOCK, v);
     },
     nullptr, nullptr},
    {Scope::Timing, 0x1300, "DAQmx_SampQuant_SampMode", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = timed_only(s, "DAQmx_SampQuant_SampMode");
         return status != 0 ? status : whole(s.task->sample_mode, v);
     },
     nullptr, nullptr},
    {Scope::Timing, 0x1310, "DAQmx_SampQuant_SampPerChan", Type::UInt64,
     [](const Subject &s, Value *v) {
         int32 status = timed_only(s, "DAQmx_SampQuant_SampPerChan");
         return status != 0 ? status : whole(static_cast<std::int64_t>(s.task->samples_per_channel), v);
     },
     nullptr, nullptr},
    {Scope::Timing, 0x1344, "DAQmx_SampClk_Rate", Type::Float64,
     [](const Subject &s, Value *v) {
         // The rate is read from the task only when the check gives 0, so a caller gets the error
         // and not a leftover number.
         int32 status = sample_clock_only(s, "DAQmx_SampClk_Rate");
         return status != 0 ? status : real(s.task->rate, v);
     },
     nullptr, nullptr},
    {Scope::Timing, 0x1301, "DAQmx_SampClk_ActiveEdge", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = sample_clock_only(s, "DAQmx_SampClk_ActiveEdge");
         return status != 0 ? status : whole(s.task->active_edge, v);
     },
     nullptr, nullptr},
    // The task's own clock is the one the driver calls OnboardClock.
    {Scope::Timing, 0x1852, "DAQmx_SampClk_Src", Type::Text,
     [](const Subject &s, Value *v) {
         int32 status = sample_clock_only(s, "DAQmx_SampClk_Src");
         // An empty clock_source stands for the task's own clock, so a name is put in its place on
         // the way out; the stored field stays empty.
         return status != 0 ? status : text_of(s.task->clock_source.empty() ? "OnboardClock" : s.task->clock_source, v);
     },
     nullptr, nullptr},
};

}  // namespace

ScopeRows timing_rows() { return {rows, rows + sizeof rows / sizeof rows[0]}; }

}  // namespace attr
}  // namespace sim
