// The task attributes: its name, channels and devices, and whether it is done.
#include <cstdint>
#include <string>
#include <vector>

#include "attribute_table.h"

namespace sim {
namespace attr {
namespace {

// These getters test nothing beforehand, so a task without channels reports a count of 0 and no
// error. The counts come from the sizes of containers and are cast to a signed 64-bit integer for
// whole. No row has a setter or a reset.
const Attribute rows[] = {
    // Tasks.
    {Scope::Task, 0x1276, "DAQmx_Task_Name", Type::Text,
     [](const Subject &s, Value *v) { return text_of(s.task->name, v); }, nullptr, nullptr},
    {Scope::Task, 0x1273, "DAQmx_Task_Channels", Type::Text,
     [](const Subject &s, Value *v) { return text_of(channel_list(every_channel(*s.task)), v); }, nullptr, nullptr},
    {Scope::Task, 0x2181, "DAQmx_Task_NumChans", Type::UInt32,
     [](const Subject &s, Value *v) { return whole(static_cast<std::int64_t>(s.task->channels.size()), v); }, nullptr,
     nullptr},
    {Scope::Task, 0x230E, "DAQmx_Task_Devices", Type::Text,
     [](const Subject &s, Value *v) { return text_of(device_list(*s.task), v); }, nullptr, nullptr},
    {Scope::Task, 0x29BA, "DAQmx_Task_NumDevices", Type::UInt32,
     [](const Subject &s, Value *v) { return whole(static_cast<std::int64_t>(task_devices(*s.task).size()), v); },
     nullptr, nullptr},
};

}  // namespace

// The element count is right only because rows is seen here as an array; through a pointer the
// sizeof division would give a wrong number.
ScopeRows task_rows() { return {rows, rows + sizeof rows / sizeof rows[0]}; }

}  // namespace attr
}  // namespace sim
