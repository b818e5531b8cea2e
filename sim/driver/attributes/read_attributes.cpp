// The read attributes: where a read starts, which channels it reads and what it may overwrite.
#include <cstdint>
#include <string>
#include <vector>

#include "attribute_table.h"

namespace sim {
namespace attr {
namespace {

// Reads of input tasks only.
int32 input_task_only(const Subject &s, const char *name) {
    // Gives 0 for an input task, so a getter can carry on, and the not-applicable error for an
    // output task.
    return !is_output(*s.task) ? 0 : not_applicable(name, "Task Name: " + s.task->name);
}

// The lookup only checks the names: the channels found are dropped and the text itself is kept.
// Empty text skips the lookup and is stored as it is, which leaves the same state as the row's
// reset.
int32 set_channels_to_read(const Subject &s, const Value &value) {
    std::vector<Channel *> found;
    int32 status = value.text.empty() ? 0 : named_channels(*s.task, value.text.c_str(), &found);
    // The text is stored only after the names resolved, so a failed set leaves the earlier choice
    // of channels in force.
    if (status == 0) {
        s.task->read_channels = value.text;
    }
    return status;
}

// Takes the two positions the simulation knows and refuses the rest with ERR_NOT_SUPPORTED, whose
// text lists both accepted values. The task is changed only after the check.
int32 set_relative_to(const Subject &s, const Value &value) {
    int32 position = static_cast<int32>(value.whole);
    if (position != val::CurrReadPos && position != val::FirstSample) {
        return fail(ERR_NOT_SUPPORTED, "Property: DAQmx_Read_RelativeTo\nRequested Value: %d\nSimulated Values: %d, %d",
                    position, val::FirstSample, val::CurrReadPos);
    }
    s.task->read_relative_to = position;
    return 0;
}

// Takes any offset, negative ones included, and cannot fail. It does not look at read_relative_to,
// so the two attributes can be set in either order.
int32 set_offset(const Subject &s, const Value &value) {
    s.task->read_offset = static_cast<int32>(value.whole);
    return 0;
}

// Accepts the two overwrite modes; any other number gives ERR_VALUE_INVALID, not the
// ERR_NOT_SUPPORTED of set_relative_to, and leaves the mode as it was.
int32 set_overwrite(const Subject &s, const Value &value) {
    int32 mode = static_cast<int32>(value.whole);
    if (mode != val::OverwriteUnreadSamps && mode != val::DoNotOverwriteUnreadSamps) {
        return fail(ERR_VALUE_INVALID, "Property: DAQmx_Read_OverWrite\nRequested Value: %d", mode);
    }
    s.task->overwrite = mode;
    return 0;
}

// Rows that can be set carry a setter and a reset after the getter. The resets hold the defaults:
// no chosen channels, the current read position, offset 0, no overwriting of unread samples and 0
// samples per file. A default changed elsewhere has to be changed here too.
const Attribute rows[] = {
    // Reads.
    {Scope::Read, 0x1823, "DAQmx_Read_ChannelsToRead", Type::Text,
     [](const Subject &s, Value *v) {
         // The list is resolved afresh through channels_to_read instead of handing back the stored
         // text. The channel count below goes the same way, so the names and the number agree.
         std::vector<Channel *> found;
         int32 status = channels_to_read(*s.task, &found);
         return status != 0 ? status : text_of(channel_list(found), v);
     },
     set_channels_to_read, [](Task &task) { task.read_channels.clear(); }},
    {Scope::Read, 0x217B, "DAQmx_Read_NumChans", Type::UInt32,
     [](const Subject &s, Value *v) {
         std::vector<Channel *> found;
         int32 status = channels_to_read(*s.task, &found);
         return status != 0 ? status : whole(static_cast<std::int64_t>(found.size()), v);
     },
     nullptr, nullptr},
    {Scope::Read, 0x190A, "DAQmx_Read_RelativeTo", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.task->read_relative_to, v); }, set_relative_to,
     [](Task &task) { task.read_relative_to = val::CurrReadPos; }},
    {Scope::Read, 0x190B, "DAQmx_Read_Offset", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.task->read_offset, v); }, set_offset,
     [](Task &task) { task.read_offset = 0; }},
    {Scope::Read, 0x1211, "DAQmx_Read_OverWrite", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.task->overwrite, v); }, set_overwrite,
     [](Task &task) { task.overwrite = val::DoNotOverwriteUnreadSamps; }},
    {Scope::Read, 0x2FE4, "DAQmx_Logging_SampsPerFile", Type::UInt64,
     [](const Subject &s, Value *v) { return whole(static_cast<std::int64_t>(s.task->logging.samples_per_file), v); },
     [](const Subject &s, const Value &value) {
         // The cast to unsigned mirrors the getter's cast to a signed 64-bit integer, as both
         // directions pass through the value's whole number.
         s.task->logging.samples_per_file = static_cast<uInt64>(value.whole);
         // The cast fixes the lambda's deduced return type as int32, the type the named setters
         // return.
         return int32(0);
     },
     [](Task &task) { task.logging.samples_per_file = 0; }},
    {Scope::Read, 0x1221, "DAQmx_Read_CurrReadPos", Type::UInt64,
     [](const Subject &s, Value *v) { return whole(static_cast<std::int64_t>(s.task->read_position), v); }, nullptr,
     nullptr},
    {Scope::Read, 0x1223, "DAQmx_Read_AvailSampPerChan", Type::UInt32,
     [](const Subject &s, Value *v) {
         // The status comes first, so available_samples is not called for an output task.
         int32 status = input_task_only(s, "DAQmx_Read_AvailSampPerChan");
         std::uint64_t available = status == 0 ? available_samples(*s.task) : 0;
         // The attribute is 32 bits wide while the count has 64, so a larger count stops at the
         // top instead of wrapping: 5,000,000,000 waiting samples are reported as 4,294,967,295.
         return status != 0 ? status : whole(available < 0xFFFFFFFFu ? available : 0xFFFFFFFFu, v);
     },
     nullptr, nullptr},
    // What the read has taken and what waits to be read.
    {Scope::Read, 0x192A, "DAQmx_Read_TotalSampPerChanAcquired", Type::UInt64,
     [](const Subject &s, Value *v) {
         int32 status = input_task_only(s, "DAQmx_Read_TotalSampPerChanAcquired");
         // Samples acquired are those already read plus those still waiting: at read position 300
         // with 200 available the answer is 500. This one is a 64-bit attribute, so it needs no
         // ceiling.
         return status != 0 ? status
                            : whole(static_cast<std::int64_t>(s.task->read_position + available_samples(*s.task)), v);
     },
     nullptr, nullptr},
    // A digital read's booleans per channel: one line each, as the
    // simulation makes every line a channel of its own.
    {Scope::Read, 0x217C, "DAQmx_Read_DigitalLines_NumBooleansPerChan", Type::UInt32,
     [](const Subject &s, Value *v) {
         // The empty test stands first, so the task's type is not asked of a task that has no
         // channels yet.
         if (s.task->channels.empty() || !task_type_is(*s.task, val::DI)) {
             return not_applicable("DAQmx_Read_DigitalLines_NumBooleansPerChan", "Task Name: " + s.task->name);
         }
         return whole(widest_channel(*s.task), v);
     },
     nullptr, nullptr},
    // A read of every available sample of a finite task reads what remains
    // of it: the simulation has no other mode.
    {Scope::Read, 0x1215, "DAQmx_Read_ReadAllAvailSamp", Type::Bool32,
     [](const Subject &, Value *v) { return whole(0, v); }, nullptr, nullptr},
};

}  // namespace

// The name rows is local to each file's unnamed namespace, so this refers to the read table alone.
ScopeRows read_rows() { return {rows, rows + sizeof rows / sizeof rows[0]}; }

}  // namespace attr
}  // namespace sim
