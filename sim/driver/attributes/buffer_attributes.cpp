// The buffer attributes: the sizes of the input and output buffers.
#include <cstdint>
#include <string>
#include <vector>

#include "attribute_table.h"

namespace sim {
namespace attr {
namespace {

const Attribute rows[] = {
    {Scope::Buffer, 0x186C, "DAQmx_Buf_Input_BufSize", Type::UInt32,
     [](const Subject &s, Value *v) {
         if (is_output(*s.task)) {
             return not_applicable("DAQmx_Buf_Input_BufSize", "Task Name: " + s.task->name);
         }
         return whole(s.task->timed ? static_cast<std::int64_t>(input_buffer_size(*s.task)) : 0, v);
     },
     nullptr, nullptr},
    // An output's buffer is what its first writes gave it: 0 before them,
    // and for an output without a sample clock.
    {Scope::Buffer, 0x186D, "DAQmx_Buf_Output_BufSize", Type::UInt32,
     [](const Subject &s, Value *v) {
         if (!is_output(*s.task)) {
             return not_applicable("DAQmx_Buf_Output_BufSize", "Task Name: " + s.task->name);
         }
         bool held = s.task->timed && !s.task->written.empty();
         return whole(held ? static_cast<std::int64_t>(s.task->written.front().size()) : 0, v);
     },
     nullptr, nullptr},
};

}  // namespace

ScopeRows buffer_rows() { return {rows, rows + sizeof rows / sizeof rows[0]}; }

}  // namespace attr
}  // namespace sim
