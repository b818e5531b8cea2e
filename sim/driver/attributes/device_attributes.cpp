// The device attributes: what DAQmxGetDevProductType and its kin give, from the rig's devices.
#include <cstdint>
#include <string>
#include <vector>

#include "../../model/physical_channels.h"
#include "attribute_table.h"

namespace sim {
namespace attr {
namespace {

// A rate of the device's analog inputs or outputs: none without such channels.
int32 device_rate(const Subject &s, bool output, double rate, const char *name, Value *v) {
    // The output flag picks which count decides, so a device with two analog outputs and no inputs
    // gives its output rate but finds the input rates not applicable. The caller works out the
    // rate before this test, so multi_channel_rate and slowest_rate also run for a device without
    // inputs and their result is then dropped.
    if ((output ? s.device->ao_count : s.device->ai_count) == 0) {
        // The explicit std::string is needed because the device name is also passed to a %s format
        // elsewhere in this table, and two C strings cannot be joined with a plus.
        return not_applicable(name, std::string("Device: ") + s.device_name);
    }
    return real(rate, v);
}

// Replaces whatever the value's reals held with the ranges for one direction. Unlike device_rate
// it makes no test of the channel count and returns 0 whatever voltage_ranges gives, so a device
// without such channels gets no error from here.
int32 ranges(const Subject &s, bool output, Value *v) {
    v->reals = voltage_ranges(*s.device, output);
    return 0;
}

// Each row gives the scope, the attribute's number, its name, the type of its value and a getter;
// the last two places are for a setter and a reset, null throughout this table. The type has to
// agree with what the getter fills in: text_of for Text, whole for the integer types, real for
// Float64 and the reals vector for arrays.
const Attribute rows[] = {
    // Devices: what DAQmxGetDevProductType and its kin give.
    {Scope::Device, 0x0631, "DAQmx_Dev_ProductType", Type::Text,
     [](const Subject &s, Value *v) { return text_of(s.device->product_type, v); }, nullptr, nullptr},
    {Scope::Device, 0x231D, "DAQmx_Dev_ProductNum", Type::UInt32,
     [](const Subject &s, Value *v) { return whole(s.device->product_number, v); }, nullptr, nullptr},
    {Scope::Device, 0x0632, "DAQmx_Dev_SerialNum", Type::UInt32,
     [](const Subject &s, Value *v) { return whole(s.device->serial_number, v); }, nullptr, nullptr},
    {Scope::Device, 0x29A9, "DAQmx_Dev_ProductCategory", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.device->product_category, v); }, nullptr, nullptr},
    {Scope::Device, 0x29B6, "DAQmx_Dev_Chassis_ModuleDevNames", Type::Text,
     [](const Subject &s, Value *v) {
         // The kind is tested before the modules are listed, so a device that is no chassis gives
         // an error of its own instead of a list of names.
         if (s.device->kind != SIM_DEVICE_CHASSIS) {
             return fail(ERR_NOT_A_CHASSIS, "Property: DAQmx_Dev_Chassis_ModuleDevNames\nDevice: %s", s.device_name);
         }
         return text_of(chassis_modules(*s.device), v);
     },
     nullptr, nullptr},
    // Device capabilities: what DAQmxGetDevAIPhysicalChans and its kin give.
    {Scope::Device, 0x231E, "DAQmx_Dev_AI_PhysicalChans", Type::Text,
     [](const Subject &s, Value *v) { return text_of(ai_channel_names(*s.device), v); }, nullptr, nullptr},
    {Scope::Device, 0x231F, "DAQmx_Dev_AO_PhysicalChans", Type::Text,
     [](const Subject &s, Value *v) { return text_of(ao_channel_names(*s.device), v); }, nullptr, nullptr},
    {Scope::Device, 0x2320, "DAQmx_Dev_DI_Lines", Type::Text,
     [](const Subject &s, Value *v) { return text_of(line_names(*s.device), v); }, nullptr, nullptr},
    {Scope::Device, 0x2322, "DAQmx_Dev_DO_Lines", Type::Text,
     [](const Subject &s, Value *v) { return text_of(line_names(*s.device), v); }, nullptr, nullptr},
    {Scope::Device, 0x2324, "DAQmx_Dev_CI_PhysicalChans", Type::Text,
     [](const Subject &s, Value *v) { return text_of(counter_names(*s.device), v); }, nullptr, nullptr},
    {Scope::Device, 0x2325, "DAQmx_Dev_CO_PhysicalChans", Type::Text,
     [](const Subject &s, Value *v) { return text_of(counter_names(*s.device), v); }, nullptr, nullptr},
    {Scope::Device, 0x2FD2, "DAQmx_Dev_AI_SupportedMeasTypes", Type::Int32Array,
     [](const Subject &s, Value *v) {
         // Without this test a device with no analog inputs could fall through to the loop and
         // report success with whatever list came back.
         if (s.device->ai_count == 0) {
             return not_applicable("DAQmx_Dev_AI_SupportedMeasTypes", std::string("Device: ") + s.device_name);
         }
         // The types are appended, not assigned, so the value's reals must be empty on entry or
         // older entries would stay in front. An integer array travels in the same vector as the
         // voltage ranges.
         for (int32 type : measurement_types(*s.device)) {
             v->reals.push_back(type);
         }
         return 0;
     },
     nullptr, nullptr},
    {Scope::Device, 0x2990, "DAQmx_Dev_AI_VoltageRngs", Type::Float64Array,
     [](const Subject &s, Value *v) { return ranges(s, false, v); }, nullptr, nullptr},
    {Scope::Device, 0x299B, "DAQmx_Dev_AO_VoltageRngs", Type::Float64Array,
     [](const Subject &s, Value *v) { return ranges(s, true, v); }, nullptr, nullptr},
    {Scope::Device, 0x298C, "DAQmx_Dev_AI_MaxSingleChanRate", Type::Float64,
     [](const Subject &s, Value *v) {
         return device_rate(s, false, s.device->ai_max_rate, "DAQmx_Dev_AI_MaxSingleChanRate", v);
     },
     nullptr, nullptr},
    {Scope::Device, 0x298D, "DAQmx_Dev_AI_MaxMultiChanRate", Type::Float64,
     [](const Subject &s, Value *v) {
         // The name passed here only serves the error text, so it has to be kept equal to the
         // row's own name by hand.
         return device_rate(s, false, multi_channel_rate(*s.device), "DAQmx_Dev_AI_MaxMultiChanRate", v);
     },
     nullptr, nullptr},
    {Scope::Device, 0x298E, "DAQmx_Dev_AI_MinRate", Type::Float64,
     [](const Subject &s, Value *v) {
         return device_rate(s, false, slowest_rate(*s.device), "DAQmx_Dev_AI_MinRate", v);
     },
     nullptr, nullptr},
    {Scope::Device, 0x2997, "DAQmx_Dev_AO_MaxRate", Type::Float64,
     [](const Subject &s, Value *v) { return device_rate(s, true, s.device->ao_max_rate, "DAQmx_Dev_AO_MaxRate", v); },
     nullptr, nullptr},
    {Scope::Device, 0x22CA, "DAQmx_Dev_IsSimulated", Type::Bool32,
     [](const Subject &, Value *v) { return whole(1, v); }, nullptr, nullptr},
};

}  // namespace

// Gives the table as a first and a past-the-end pointer. The count comes from the array's size, so
// a new row needs no change here, and the pointers stay valid because the table has static
// storage.
ScopeRows device_rows() { return {rows, rows + sizeof rows / sizeof rows[0]}; }

}  // namespace attr
}  // namespace sim
