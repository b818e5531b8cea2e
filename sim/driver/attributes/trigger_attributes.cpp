// The trigger attributes: the start and reference triggers as configured.
#include <cstdint>
#include <string>
#include <vector>

#include "attribute_table.h"

namespace sim {
namespace attr {
namespace {

// Returns a reference into the task, not a copy, so it holds only as long as the task does. The
// flag picks the reference trigger when true and the start trigger when false, as in the functions
// below.
const Trigger &trigger_of(const Subject &s, bool reference) {
    return reference ? s.task->reference_trigger : s.task->start_trigger;
}

// Unlike the other getters here this one has no error case: a task without a trigger gets the
// value None.
int32 trigger_type(const Subject &s, bool reference, Value *v) {
    const Trigger &trigger = trigger_of(s, reference);
    // A trigger_device of 0 or more means that the start follows another task's start. It is
    // tested before the trigger's kind and wins over it, and it has no bearing on the reference
    // trigger.
    if (!reference && s.task->trigger_device >= 0) {
        return whole(DIG_EDGE, v);  // another task's start trigger
    }
    switch (trigger.kind) {
        case TriggerKind::Digital:
            return whole(DIG_EDGE, v);
        case TriggerKind::Analog:
            return whole(ANLG_EDGE, v);
        // This case leaves the switch for the return below it. With no default, compilers that
        // check switches over enumerations can point out a kind added later.
        case TriggerKind::None:
            break;
    }
    return whole(val::None, v);
}

// A digital or analog trigger's attribute: only of a trigger of that kind.
int32 trigger_kind(const Subject &s, bool reference, TriggerKind kind, const char *name) {
    // Gives 0 when the kinds match. The getters below call it first, since the trigger's fields
    // are reported only for the kind they belong to.
    return trigger_of(s, reference).kind == kind
               ? 0
               : not_applicable(name, "Task Name: " + s.task->name + "\nThe task has no trigger of this kind.");
}

int32 digital_source(const Subject &s, bool reference, const char *name, Value *v) {
    // A start that follows another task is reported as that device's start trigger terminal, so a
    // device named Dev1 gives /Dev1/ai/StartTrigger. The index must be that of an existing device,
    // because device_at is used without a null test; the kind check is passed over here.
    if (!reference && s.task->trigger_device >= 0) {
        return text_of("/" + device_at(s.task->trigger_device)->name + "/ai/StartTrigger", v);
    }
    int32 status = trigger_kind(s, reference, TriggerKind::Digital, name);
    const Trigger &trigger = trigger_of(s, reference);
    // The terminal's name is built only once the trigger is known to be digital, as device and
    // node are what describe its source.
    return status != 0 ? status : text_of(terminal_name(trigger.device, trigger.node), v);
}

// The edge of a terminal's trigger; that of another task's start trigger is
// not kept.
int32 digital_edge(const Subject &s, bool reference, const char *name, Value *v) {
    // This looks only at the trigger's own kind and not at trigger_device, unlike trigger_type and
    // digital_source.
    int32 status = trigger_kind(s, reference, TriggerKind::Digital, name);
    return status != 0 ? status : whole(trigger_of(s, reference).edge, v);
}

// An analog trigger's source is kept as text in channel, so it is returned directly with no
// terminal name to build.
int32 analog_source(const Subject &s, bool reference, const char *name, Value *v) {
    int32 status = trigger_kind(s, reference, TriggerKind::Analog, name);
    return status != 0 ? status : text_of(trigger_of(s, reference).channel, v);
}

// The slope is kept in the same edge field that digital_edge reports. Only the kind check tells
// the two apart, so without it a digital trigger's edge would come out as a slope.
int32 analog_slope(const Subject &s, bool reference, const char *name, Value *v) {
    int32 status = trigger_kind(s, reference, TriggerKind::Analog, name);
    return status != 0 ? status : whole(trigger_of(s, reference).edge, v);
}

// The level is a floating-point number and goes through real, matching the Float64 type of its two
// rows.
int32 analog_level(const Subject &s, bool reference, const char *name, Value *v) {
    int32 status = trigger_kind(s, reference, TriggerKind::Analog, name);
    return status != 0 ? status : real(trigger_of(s, reference).level, v);
}

// The start and reference rows share their getters and differ in the flag and in the name passed
// for error texts. A row copied for a new attribute needs both changed, along with its number.
const Attribute rows[] = {
    // Triggers: the start trigger, then the reference trigger.
    {Scope::Trigger, 0x1393, "DAQmx_StartTrig_Type", Type::Int32,
     [](const Subject &s, Value *v) { return trigger_type(s, false, v); }, nullptr, nullptr},
    {Scope::Trigger, 0x1407, "DAQmx_DigEdge_StartTrig_Src", Type::Text,
     [](const Subject &s, Value *v) { return digital_source(s, false, "DAQmx_DigEdge_StartTrig_Src", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1404, "DAQmx_DigEdge_StartTrig_Edge", Type::Int32,
     [](const Subject &s, Value *v) { return digital_edge(s, false, "DAQmx_DigEdge_StartTrig_Edge", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1398, "DAQmx_AnlgEdge_StartTrig_Src", Type::Text,
     [](const Subject &s, Value *v) { return analog_source(s, false, "DAQmx_AnlgEdge_StartTrig_Src", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1397, "DAQmx_AnlgEdge_StartTrig_Slope", Type::Int32,
     [](const Subject &s, Value *v) { return analog_slope(s, false, "DAQmx_AnlgEdge_StartTrig_Slope", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1396, "DAQmx_AnlgEdge_StartTrig_Lvl", Type::Float64,
     [](const Subject &s, Value *v) { return analog_level(s, false, "DAQmx_AnlgEdge_StartTrig_Lvl", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1419, "DAQmx_RefTrig_Type", Type::Int32,
     [](const Subject &s, Value *v) { return trigger_type(s, true, v); }, nullptr, nullptr},
    {Scope::Trigger, 0x1434, "DAQmx_DigEdge_RefTrig_Src", Type::Text,
     [](const Subject &s, Value *v) { return digital_source(s, true, "DAQmx_DigEdge_RefTrig_Src", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1430, "DAQmx_DigEdge_RefTrig_Edge", Type::Int32,
     [](const Subject &s, Value *v) { return digital_edge(s, true, "DAQmx_DigEdge_RefTrig_Edge", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1424, "DAQmx_AnlgEdge_RefTrig_Src", Type::Text,
     [](const Subject &s, Value *v) { return analog_source(s, true, "DAQmx_AnlgEdge_RefTrig_Src", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1423, "DAQmx_AnlgEdge_RefTrig_Slope", Type::Int32,
     [](const Subject &s, Value *v) { return analog_slope(s, true, "DAQmx_AnlgEdge_RefTrig_Slope", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1422, "DAQmx_AnlgEdge_RefTrig_Lvl", Type::Float64,
     [](const Subject &s, Value *v) { return analog_level(s, true, "DAQmx_AnlgEdge_RefTrig_Lvl", v); }, nullptr,
     nullptr},
    {Scope::Trigger, 0x1445, "DAQmx_RefTrig_PretrigSamples", Type::UInt32,
     [](const Subject &s, Value *v) {
         // Both digital and analog reference triggers have pretrigger samples, so this tests for
         // no trigger at all instead of using trigger_kind, which would accept just one kind.
         if (s.task->reference_trigger.kind == TriggerKind::None) {
             return not_applicable("DAQmx_RefTrig_PretrigSamples",
                                   "Task Name: " + s.task->name + "\nThe task has no reference trigger.");
         }
         return whole(s.task->reference_trigger.pretrigger, v);
     },
     nullptr, nullptr},
};

}  // namespace

// Gives the rows from the first to one past the last, for start and reference triggers together.
ScopeRows trigger_rows() { return {rows, rows + sizeof rows / sizeof rows[0]}; }

}  // namespace attr
}  // namespace sim
