// The channel attributes: of analog, digital and counter channels, from each channel's settings.
#include <cstdint>
#include <string>
#include <vector>

#include "attribute_table.h"

namespace sim {
namespace attr {
namespace {

// A counter input of one measurement, or (CO_PULSE) a pulse output.
const int32 CO_PULSE = -1;

// Compares s.channel with the row's kind before a getter or setter touches counter fields.
// CO_PULSE shares the parameter with the CI_ measurement constants, so it has to stay different
// from each of them, or that measurement's rows would match outputs instead of inputs.
int32 counter_of(const Subject &s, int32 kind, const char *name) {
    // The conditional binds more loosely than &&, so an input must pass both the type and the
    // measurement test. For an output only the type counts: a train set by time fits as well as
    // one set by frequency. The measurement is compared for CI channels alone, so whatever that
    // field holds in another channel cannot match.
    bool fits = kind == CO_PULSE ? s.channel->type == val::CO
                                 : s.channel->type == val::CI && s.channel->counter.measurement == kind;
    return fits ? 0 : not_applicable(name, "Channel Name: " + s.channel->name);
}

// The terminal a counter measures or drives, as the driver names it.
int32 counter_terminal(const Subject &s, int32 kind, const char *name, Value *v) {
    // The kind is checked first, so a counter that measures something else gives an error rather
    // than a terminal that belongs to a different property.
    int32 status = counter_of(s, kind, name);
    // The name is worked out from the device index and node at each read, not stored as text.
    // terminal_name tries the PFI names before the port lines, so a node that answers to both is
    // reported as PFI. A node that matches neither gives an empty text with status 0.
    return status != 0 ? status : text_of(terminal_name(s.channel->device, s.channel->node), v);
}

// Applies a setting to each channel a setter names, once every one of them
// is of the kind and takes the value: 0, or the driver's error.
template <typename Check, typename Apply>
int32 each_counter(const Subject &s, int32 kind, const char *name, Check check, Apply apply) {
    // The running test comes before the names are looked up, so a running task gives this error
    // whatever channels or value the caller passed, and its settings stay as they were.
    if (is_running(*s.task)) {
        return fail(ERR_VALUE_INVALID, "Property: %s\nThe task runs.\nTask Name: %s", name, s.task->name.c_str());
    }
    // The lookup works from the text in s.channels, since one setter call can name several
    // channels; s.channel is not consulted here.
    std::vector<Channel *> found;
    int32 status = attribute_channels(*s.task, s.channels, &found);
    // A lookup that succeeds but finds nothing becomes an error. Otherwise both loops below would
    // be skipped and the setter would return 0 without having set anything.
    if (status == 0 && found.empty()) {
        status = fail(ERR_NO_CHANNELS, "Task Name: %s", s.task->name.c_str());
    }
    // The first pass only validates. Status is sticky: after an error, from the lookup or from an
    // earlier channel, neither counter_of nor check runs again, so the caller gets the first error
    // in channel order.
    for (Channel *channel : found) {
        // counter_of judges the channel held in its subject, so each found channel gets its own
        // copy of s, which is const and keeps its task and names.
        Subject each = s;
        each.channel = channel;
        status = status != 0 ? status : counter_of(each, kind, name);
        // The value is checked after the kind, so a wrong channel is reported ahead of a wrong
        // value.
        status = status != 0 ? status : check(*channel);
    }
    // Applying waits until the whole list has passed, which makes a setter all or nothing. With
    // two channels named and the second of the wrong kind, the first keeps its old setting too.
    if (status == 0) {
        for (Channel *channel : found) {
            apply(*channel);
        }
    }
    return status;
}

// A pulse output's times from its frequency and duty cycle, where the duty
// cycle is the share of the pulse: the part away from the idle state.
double high_time(const Channel &channel) {
    // The frequency must not be 0 here; the setters in this table accept only values above 0. For
    // 100 Hz and a duty cycle of 0.25 the period is 0.01 s: the high time is 0.0025 s when the
    // output idles low, and 0.0075 s when it idles high, because the pulse is then the low part.
    double period = 1.0 / channel.counter.frequency;
    return channel.counter.idle_high ? period * (1.0 - channel.counter.duty_cycle)
                                     : period * channel.counter.duty_cycle;
}

// Taken as the rest of the period, so the idle state needs no second case here and the two times
// add up to the period. For 100 Hz, a duty cycle of 0.25 and a low idle state this gives 0.0075 s.
double low_time(const Channel &channel) { return 1.0 / channel.counter.frequency - high_time(channel); }

// Sets a pulse output by its high and low times.
void set_times(Channel &channel, double high, double low) {
    // The inverse of high_time and low_time; the sum of the two times must be above 0. For 0.001 s
    // high and 0.003 s low the frequency becomes 250 Hz.
    channel.counter.frequency = 1.0 / (high + low);
    // Reads idle_high, so a caller that changes the idle state has to do so before this call. With
    // 0.001 s high and 0.003 s low the duty cycle is 0.25 when idle is low and 0.75 when idle is
    // high. Two times above 0 keep it strictly between 0 and 1.
    channel.counter.duty_cycle = (channel.counter.idle_high ? low : high) / (high + low);
}

// Both ends are excluded: 0 and most itself are refused. A NaN fails both comparisons and so is
// refused as well. The 17 digits in the error text are enough to show a double exactly, so a value
// just past a limit does not look like the limit.
int32 positive(double value, double most, const char *name) {
    return value > 0.0 && value < most ? 0
                                       : fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %.17g", name, value);
}

// Each getter checks that the channel fits before it reads a field, because channels of every type
// share one structure and the same field serves several properties. The lambdas capture nothing,
// which lets them convert to the plain function pointers of Attribute; they therefore cannot see
// their own row and repeat its name, and the two spellings must agree for the error texts to be
// right. The getter must fill the member of Value that the row's Type stands for. No row here has
// a resetter.
const Attribute rows[] = {
    // Channels.
    {Scope::Channel, 0x187F, "DAQmx_ChanType", Type::Int32,
     [](const Subject &s, Value *v) { return whole(s.channel->type, v); }, nullptr, nullptr},
    {Scope::Channel, 0x18F5, "DAQmx_PhysicalChanName", Type::Text,
     [](const Subject &s, Value *v) { return text_of(s.channel->name, v); }, nullptr, nullptr},
    {Scope::Channel, 0x0695, "DAQmx_AI_MeasType", Type::Int32,
     [](const Subject &s, Value *v) {
         // Restricted to inputs because analog.measurement is also filled for analog outputs,
         // where DAQmx_AO_OutputType reads it.
         int32 status = input_only(s, "DAQmx_AI_MeasType");
         return status != 0 ? status : whole(s.channel->analog.measurement, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1094, "DAQmx_AI_Voltage_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Voltage, "DAQmx_AI_Voltage_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x0701, "DAQmx_AI_Current_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Current, "DAQmx_AI_Current_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x1033, "DAQmx_AI_Temp_Units", Type::Int32,
     [](const Subject &s, Value *v) {
         // units_of accepts a single measurement, while this property covers both thermocouples
         // and RTDs, so the test is written out.
         int32 status = input_only(s, "DAQmx_AI_Temp_Units");
         // The 0 is only a filler for a channel that is not an analog input; the next test looks
         // at status first and never compares it.
         int32 type = status == 0 ? s.channel->analog.measurement : 0;
         if (status == 0 && type != val::Temp_TC && type != val::Temp_RTD) {
             status = not_applicable("DAQmx_AI_Temp_Units", "Channel Name: " + s.channel->name);
         }
         return status != 0 ? status : whole(s.channel->analog.units, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x0981, "DAQmx_AI_Strain_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Strain_Gage, "DAQmx_AI_Strain_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x2F92, "DAQmx_AI_Bridge_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Bridge, "DAQmx_AI_Bridge_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x0673, "DAQmx_AI_Accel_Units", Type::Int32,
     [](const Subject &s, Value *v) { return units_of(s, val::Accelerometer, "DAQmx_AI_Accel_Units", v); }, nullptr,
     nullptr},
    {Scope::Channel, 0x1050, "DAQmx_AI_Thrmcpl_Type", Type::Int32,
     [](const Subject &s, Value *v) {
         // analog.sensor_type is one field with four readings: thermocouple type, RTD type, strain
         // gage configuration and bridge configuration. The measurement check decides which
         // reading applies; without it an RTD's type would come back as a thermocouple type.
         int32 status = measuring(s, val::Temp_TC, "DAQmx_AI_Thrmcpl_Type");
         return status != 0 ? status : whole(s.channel->analog.sensor_type, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1035, "DAQmx_AI_Thrmcpl_CJCSrc", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Temp_TC, "DAQmx_AI_Thrmcpl_CJCSrc");
         return status != 0 ? status : whole(s.channel->analog.cold_junction, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1032, "DAQmx_AI_RTD_Type", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Temp_RTD, "DAQmx_AI_RTD_Type");
         return status != 0 ? status : whole(s.channel->analog.sensor_type, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x0982, "DAQmx_AI_StrainGage_Cfg", Type::Int32,
     [](const Subject &s, Value *v) {
         // Here sensor_type holds the gage configuration, not a type of sensor.
         int32 status = measuring(s, val::Strain_Gage, "DAQmx_AI_StrainGage_Cfg");
         return status != 0 ? status : whole(s.channel->analog.sensor_type, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x0087, "DAQmx_AI_Bridge_Cfg", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Bridge, "DAQmx_AI_Bridge_Cfg");
         return status != 0 ? status : whole(s.channel->analog.sensor_type, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x0692, "DAQmx_AI_Accel_Sensitivity", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = measuring(s, val::Accelerometer, "DAQmx_AI_Accel_Sensitivity");
         return status != 0 ? status : real(s.channel->analog.sensitivity, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x17E0, "DAQmx_AI_CustomScaleName", Type::Text,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_CustomScaleName");
         return status != 0 ? status : text_of(s.channel->analog.scale, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x17DD, "DAQmx_AI_Max", Type::Float64,
     [](const Subject &s, Value *v) {
         // The limits live in the channel itself and serve AI, AO and CI alike. The type check
         // keeps the properties apart: an output channel answers DAQmx_AO_Max and refuses this
         // one.
         int32 status = input_only(s, "DAQmx_AI_Max");
         return status != 0 ? status : real(s.channel->max, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x17DE, "DAQmx_AI_Min", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Min");
         return status != 0 ? status : real(s.channel->min, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1097, "DAQmx_AI_TermCfg", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_TermCfg");
         // The device's default configuration is not simulated: only a chosen one is known.
         if (status == 0 && s.channel->analog.terminal_config == val::Cfg_Default) {
             status = not_applicable("DAQmx_AI_TermCfg",
                                     "Channel Name: " + s.channel->name + "\nThe device's default is not simulated.");
         }
         // Because of the test above, Cfg_Default is never given as a value: the caller sees
         // either a chosen configuration or the error.
         return status != 0 ? status : whole(s.channel->analog.terminal_config, v);
     },
     nullptr, nullptr},
    // Coupling and excitation are set through the named setters, which check
    // the value and log their own call after the generic one.
    {Scope::Channel, 0x0064, "DAQmx_AI_Coupling", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Coupling");
         return status != 0 ? status : whole(s.channel->analog.coupling, v);
     },
     [](const Subject &s, const Value &v) {
         // The named setter gets the channel text, not a resolved channel, so it does its own
         // lookup. Value carries whole numbers as 64 bits, hence the narrowing to the int32 the
         // call takes.
         return DAQmxSetAICoupling(s.handle, s.channels, static_cast<int32>(v.whole));
     },
     nullptr},
    {Scope::Channel, 0x17F6, "DAQmx_AI_Excit_VoltageOrCurrent", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Excit_VoltageOrCurrent");
         return status != 0 ? status : whole(s.channel->analog.excitation_kind, v);
     },
     [](const Subject &s, const Value &v) {
         return DAQmxSetAIExcitVoltageOrCurrent(s.handle, s.channels, static_cast<int32>(v.whole));
     },
     nullptr},
    {Scope::Channel, 0x17F4, "DAQmx_AI_Excit_Src", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Excit_Src");
         return status != 0 ? status : whole(s.channel->analog.excitation_source, v);
     },
     [](const Subject &s, const Value &v) {
         return DAQmxSetAIExcitSrc(s.handle, s.channels, static_cast<int32>(v.whole));
     },
     nullptr},
    {Scope::Channel, 0x17F5, "DAQmx_AI_Excit_Val", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = input_only(s, "DAQmx_AI_Excit_Val");
         return status != 0 ? status : real(s.channel->analog.excitation_value, v);
     },
     [](const Subject &s, const Value &v) {
         // The one excitation setting that is a float64, so it comes from v.real; v.whole is not
         // the member for this type.
         return DAQmxSetAIExcitVal(s.handle, s.channels, v.real);
     },
     nullptr},
    {Scope::Channel, 0x1108, "DAQmx_AO_OutputType", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = output_only(s, "DAQmx_AO_OutputType");
         // For an output, analog.measurement holds the kind of signal it generates.
         return status != 0 ? status : whole(s.channel->analog.measurement, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1109, "DAQmx_AO_Current_Units", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = output_only(s, "DAQmx_AO_Current_Units");
         // measuring() cannot serve here, since it begins with input_only and would refuse every
         // output. The measurement is compared by hand after the output check.
         if (status == 0 && s.channel->analog.measurement != val::Current) {
             status = not_applicable("DAQmx_AO_Current_Units", "Channel Name: " + s.channel->name);
         }
         return status != 0 ? status : whole(s.channel->analog.units, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x18A0, "DAQmx_CI_MeasType", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = of_type(s, val::CI, "DAQmx_CI_MeasType");
         if (status != 0) {
             return status;
         }
         // Translates the model's own CI_ constants to the driver's numbers, for example CI_EDGES
         // to 10125. A new measurement needs a case here; until it has one it falls out of the
         // switch to the error below.
         switch (s.channel->counter.measurement) {
             case CI_EDGES:
                 return whole(COUNT_EDGES, v);
             case CI_FREQUENCY:
                 return whole(FREQUENCY, v);
             case CI_PERIOD:
                 return whole(PERIOD, v);
             case CI_PULSE_WIDTH:
                 return whole(PULSE_WIDTH, v);
             case CI_PULSE_FREQ:
                 // PULSE_FREQ_MEASUREMENT (15864) is the input measurement; PULSE_FREQUENCY
                 // (10119) is the output type that DAQmx_CO_OutputType gives. They are not
                 // interchangeable.
                 return whole(PULSE_FREQ_MEASUREMENT, v);
         }
         return not_applicable("DAQmx_CI_MeasType", "Channel Name: " + s.channel->name);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x18B5, "DAQmx_CO_OutputType", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = of_type(s, val::CO, "DAQmx_CO_OutputType");
         // by_time is not touched by the pulse setters below, so giving a high time to a train
         // made by frequency leaves its output type at PULSE_FREQUENCY.
         return status != 0 ? status : whole(s.channel->counter.by_time ? PULSE_TIME : PULSE_FREQUENCY, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1186, "DAQmx_AO_Max", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = output_only(s, "DAQmx_AO_Max");
         return status != 0 ? status : real(s.channel->max, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1187, "DAQmx_AO_Min", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = output_only(s, "DAQmx_AO_Min");
         return status != 0 ? status : real(s.channel->min, v);
     },
     nullptr, nullptr},
    // Counters: the terminals they measure or drive, what they count, and
    // a pulse train's settings, each settable while the task does not run.
    {Scope::Channel, 0x18A2, "DAQmx_CI_Freq_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_FREQUENCY, "DAQmx_CI_Freq_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCIFreqTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x18A4, "DAQmx_CI_Period_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_PERIOD, "DAQmx_CI_Period_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCIPeriodTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x18AA, "DAQmx_CI_PulseWidth_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_PULSE_WIDTH, "DAQmx_CI_PulseWidth_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCIPulseWidthTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x18C7, "DAQmx_CI_CountEdges_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_EDGES, "DAQmx_CI_CountEdges_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCICountEdgesTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x2F04, "DAQmx_CI_Pulse_Freq_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CI_PULSE_FREQ, "DAQmx_CI_Pulse_Freq_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCIPulseFreqTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x18E1, "DAQmx_CO_Pulse_Term", Type::Text,
     [](const Subject &s, Value *v) { return counter_terminal(s, CO_PULSE, "DAQmx_CO_Pulse_Term", v); },
     [](const Subject &s, const Value &v) { return DAQmxSetCOPulseTerm(s.handle, s.channels, v.text.c_str()); },
     nullptr},
    {Scope::Channel, 0x0697, "DAQmx_CI_CountEdges_ActiveEdge", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CI_EDGES, "DAQmx_CI_CountEdges_ActiveEdge");
         return status != 0 ? status : whole(s.channel->counter.edge, v);
     },
     [](const Subject &s, const Value &v) {
         int32 edge = static_cast<int32>(v.whole);
         // Both lambdas hold edge by reference. That works because each_counter calls them before
         // it returns and does not keep them.
         return each_counter(
             s, CI_EDGES, "DAQmx_CI_CountEdges_ActiveEdge",
             [&](const Channel &) {
                 return edge == val::Rising || edge == val::Falling
                            ? 0
                            : fail(ERR_VALUE_INVALID, "Property: DAQmx_CI_CountEdges_ActiveEdge\nRequested Value: %d",
                                   edge);
             },
             [&](Channel &channel) { channel.counter.edge = edge; });
     },
     nullptr},
    {Scope::Channel, 0x0696, "DAQmx_CI_CountEdges_Dir", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CI_EDGES, "DAQmx_CI_CountEdges_Dir");
         // A constant, since no direction is stored: the setter accepts CountUp alone, so the
         // answer cannot differ from what was set.
         return status != 0 ? status : whole(val::CountUp, v);
     },
     [](const Subject &s, const Value &v) {
         int32 direction = static_cast<int32>(v.whole);
         return each_counter(
             s, CI_EDGES, "DAQmx_CI_CountEdges_Dir",
             [&](const Channel &) {
                 // Two refusals are kept apart: CountDown is a value the driver knows but the
                 // simulation lacks, so it gives ERR_NOT_SUPPORTED, while any other number is
                 // ERR_VALUE_INVALID. Even CountUp, which changes nothing, goes through
                 // each_counter, so a running task or a wrong channel is still reported.
                 return direction == val::CountUp
                            ? 0
                            : direction == val::CountDown
                                  ? fail(ERR_NOT_SUPPORTED, "Counting down is not simulated.\nRequested Value: %d",
                                         direction)
                                  : fail(ERR_VALUE_INVALID, "Property: DAQmx_CI_CountEdges_Dir\nRequested Value: %d",
                                         direction);
             },
             [](Channel &) {});
     },
     nullptr},
    {Scope::Channel, 0x0698, "DAQmx_CI_CountEdges_InitialCnt", Type::UInt32,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CI_EDGES, "DAQmx_CI_CountEdges_InitialCnt");
         // Always 0, matching the setter, which takes no other count.
         return status != 0 ? status : whole(0, v);
     },
     [](const Subject &s, const Value &v) {
         std::int64_t count = v.whole;
         return each_counter(
             s, CI_EDGES, "DAQmx_CI_CountEdges_InitialCnt",
             [&](const Channel &) {
                 // The count is compared at its full 64 bits, without narrowing, so a large value
                 // cannot be cut down to 0 and pass.
                 return count == 0 ? 0
                                   : fail(ERR_NOT_SUPPORTED,
                                          "Initial counts other than 0 are not simulated.\nRequested Value: %lld",
                                          static_cast<long long>(count));
             },
             [](Channel &) {});
     },
     nullptr},
    {Scope::Channel, 0x189C, "DAQmx_CI_Max", Type::Float64,
     [](const Subject &s, Value *v) {
         // of_type rather than counter_of: the limits are given for a counter input of whichever
         // measurement.
         int32 status = of_type(s, val::CI, "DAQmx_CI_Max");
         return status != 0 ? status : real(s.channel->max, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x189D, "DAQmx_CI_Min", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = of_type(s, val::CI, "DAQmx_CI_Min");
         return status != 0 ? status : real(s.channel->min, v);
     },
     nullptr, nullptr},
    {Scope::Channel, 0x1178, "DAQmx_CO_Pulse_Freq", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_Freq");
         return status != 0 ? status : real(s.channel->counter.frequency, v);
     },
     [](const Subject &s, const Value &v) {
         // The limit is exclusive, so the added 1.0 lets 1.0e8 itself through. Only the frequency
         // changes and the duty cycle stays, so both times scale: going from 100 to 200 Hz at 0.25
         // with a low idle state halves the high time from 0.0025 to 0.00125 s.
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_Freq",
             [&](const Channel &) { return positive(v.real, 1.0e8 + 1.0, "DAQmx_CO_Pulse_Freq"); },
             [&](Channel &channel) { channel.counter.frequency = v.real; });
     },
     nullptr},
    {Scope::Channel, 0x1176, "DAQmx_CO_Pulse_DutyCyc", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_DutyCyc");
         return status != 0 ? status : real(s.channel->counter.duty_cycle, v);
     },
     [](const Subject &s, const Value &v) {
         // 0 and 1 are both refused, so neither the high nor the low time can become 0. The
         // frequency stays as it is.
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_DutyCyc",
             [&](const Channel &) { return positive(v.real, 1.0, "DAQmx_CO_Pulse_DutyCyc"); },
             [&](Channel &channel) { channel.counter.duty_cycle = v.real; });
     },
     nullptr},
    {Scope::Channel, 0x18BA, "DAQmx_CO_Pulse_HighTime", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_HighTime");
         return status != 0 ? status : real(high_time(*s.channel), v);
     },
     [](const Subject &s, const Value &v) {
         // The low time is kept and the period changes. From 0.001 s high and 0.003 s low, a new
         // high time of 0.005 s gives a period of 0.008 s: 125 Hz, and a duty cycle of 0.625 when
         // idle is low. low_time is evaluated as an argument, before set_times overwrites the
         // frequency it depends on.
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_HighTime",
             [&](const Channel &) { return positive(v.real, 1.0e6, "DAQmx_CO_Pulse_HighTime"); },
             [&](Channel &channel) { set_times(channel, v.real, low_time(channel)); });
     },
     nullptr},
    {Scope::Channel, 0x18BB, "DAQmx_CO_Pulse_LowTime", Type::Float64,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_LowTime");
         return status != 0 ? status : real(low_time(*s.channel), v);
     },
     [](const Subject &s, const Value &v) {
         // The mirror of the high time: the high part is kept and the frequency follows. From
         // 0.001 s high and 0.003 s low, a new low time of 0.001 s gives 500 Hz and a duty cycle
         // of 0.5.
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_LowTime",
             [&](const Channel &) { return positive(v.real, 1.0e6, "DAQmx_CO_Pulse_LowTime"); },
             [&](Channel &channel) { set_times(channel, high_time(channel), v.real); });
     },
     nullptr},
    {Scope::Channel, 0x1170, "DAQmx_CO_Pulse_IdleState", Type::Int32,
     [](const Subject &s, Value *v) {
         int32 status = counter_of(s, CO_PULSE, "DAQmx_CO_Pulse_IdleState");
         // The model keeps the idle state as a bool, so it is translated to the driver's High and
         // Low here and back again in the setter.
         return status != 0 ? status : whole(s.channel->counter.idle_high ? val::High : val::Low, v);
     },
     [](const Subject &s, const Value &v) {
         int32 state = static_cast<int32>(v.whole);
         return each_counter(
             s, CO_PULSE, "DAQmx_CO_Pulse_IdleState",
             [&](const Channel &) {
                 return state == val::Low || state == val::High
                            ? 0
                            : fail(ERR_VALUE_INVALID, "Property: DAQmx_CO_Pulse_IdleState\nRequested Value: %d", state);
             },
             [&](Channel &channel) {
                 // A train by time keeps its high and low times, one by
                 // frequency its duty cycle: the share of its pulses.
                 double high = high_time(channel);
                 double low = low_time(channel);
                 // Both times must be read before this line, because high_time and low_time depend
                 // on idle_high, and set_times must follow it for the same reason. Take 100 Hz at
                 // 0.25 going from idle low to idle high: by time, the high time stays 0.0025 s
                 // and the duty cycle becomes 0.75; by frequency, the duty cycle stays 0.25 and
                 // the high time becomes 0.0075 s.
                 channel.counter.idle_high = state == val::High;
                 if (channel.counter.by_time) {
                     set_times(channel, high, low);
                 }
             });
     },
     nullptr},
};

}  // namespace

// The second pointer is one past the last row, so a walk stops before it. The count comes from the
// array's size, so an added row is included without a change here. The table has static storage,
// so the pointers stay valid for as long as the program runs.
ScopeRows channel_rows() { return {rows, rows + sizeof rows / sizeof rows[0]}; }

}  // namespace attr
}  // namespace sim
