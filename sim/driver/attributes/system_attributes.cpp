// The system attributes: the driver's version and the devices it has.
#include <cstdint>
#include <string>
#include <vector>

#include "attribute_table.h"

namespace sim {
namespace attr {
namespace {

// The driver version reported is 23.8.0: older than 24.5, so a client asks
// for the sample mode and samples per channel of a read of everything
// available rather than for the newer default read size.
const uInt32 VERSION_MAJOR = 23;
const uInt32 VERSION_MINOR = 8;
const uInt32 VERSION_UPDATE = 0;

const Attribute rows[] = {
    // The system.
    {Scope::System, 0x1272, "DAQmx_Sys_NIDAQMajorVersion", Type::UInt32,
     [](const Subject &, Value *v) { return whole(VERSION_MAJOR, v); }, nullptr, nullptr},
    {Scope::System, 0x1923, "DAQmx_Sys_NIDAQMinorVersion", Type::UInt32,
     [](const Subject &, Value *v) { return whole(VERSION_MINOR, v); }, nullptr, nullptr},
    {Scope::System, 0x2F22, "DAQmx_Sys_NIDAQUpdateVersion", Type::UInt32,
     [](const Subject &, Value *v) { return whole(VERSION_UPDATE, v); }, nullptr, nullptr},
    {Scope::System, 0x193B, "DAQmx_Sys_DevNames", Type::Text,
     [](const Subject &, Value *v) {
         std::string names;
         for (int i = 0; device_at(i) != nullptr; ++i) {
             names += (names.empty() ? "" : ", ") + device_at(i)->name;
         }
         return text_of(names, v);
     },
     nullptr, nullptr},
};

}  // namespace

ScopeRows system_rows() { return {rows, rows + sizeof rows / sizeof rows[0]}; }

}  // namespace attr
}  // namespace sim
