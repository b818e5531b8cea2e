// The write attributes: what a write of digital lines takes and where writes stand.
#include <cstdint>
#include <string>
#include <vector>

#include "attribute_table.h"

namespace sim {
namespace attr {
namespace {

const Attribute rows[] = {
    // Writes and buffers.
    {Scope::Write, 0x217E, "DAQmx_Write_NumChans", Type::UInt32,
     [](const Subject &s, Value *v) {
         return whole(is_output(*s.task) ? static_cast<std::int64_t>(s.task->channels.size()) : 0, v);
     },
     nullptr, nullptr},
    {Scope::Write, 0x217F, "DAQmx_Write_DigitalLines_NumBooleansPerChan", Type::UInt32,
     [](const Subject &s, Value *v) {
         if (s.task->channels.empty() || !task_type_is(*s.task, val::DO)) {
             return not_applicable("DAQmx_Write_DigitalLines_NumBooleansPerChan", "Task Name: " + s.task->name);
         }
         return whole(widest_channel(*s.task), v);
     },
     nullptr, nullptr},
    // A generation loops its buffer: what the driver calls regeneration.
    {Scope::Write, 0x1453, "DAQmx_Write_RegenMode", Type::Int32,
     [](const Subject &s, Value *v) {
         if (!is_output(*s.task)) {
             return not_applicable("DAQmx_Write_RegenMode", "Task Name: " + s.task->name);
         }
         return whole(ALLOW_REGENERATION, v);
     },
     nullptr, nullptr},
};

}  // namespace

ScopeRows write_rows() { return {rows, rows + sizeof rows / sizeof rows[0]}; }

}  // namespace attr
}  // namespace sim
