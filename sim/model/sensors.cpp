// The sensors of the simulated rig: what each measurement type reads, the
// ranges and excitations a device takes for it, custom linear scales, and
// the driver's functions that create sensor channels.
//
// A sensor's signal is value + amplitude * sin(2 pi frequency t) + noise, in
// the channel's units, t the sample's time at the task's rate; the noise is
// deterministic, uniform up to its peak either side. Without a setting of
// the rig, each measurement type reads:
//   current        a 4-20 mA transmitter: 12 mA with a 4 mA swing at 1 Hz
//   thermocouple   23.5 degrees C drifting 0.3 degrees at 5 mHz; the cold
//                  junction sits at 24 degrees, so a constant cold-junction
//                  value other than that shifts the reading by the difference
//   RTD            23.5 degrees C drifting 0.2 degrees at 5 mHz
//   strain gauge   a strain near zero
//   bridge         0.5 mV/V
//   accelerometer  1 g at 159.2 Hz
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "model.h"

namespace sim {
namespace {

const double PI = 3.14159265358979323846;

// The temperature of a module's terminals, where a thermocouple's cold
// junction is.
const double COLD_JUNCTION_TEMPERATURE = 24.0;

// Shared by the whole simulation rather than owned by a task. Adding a scale may move the elements
// and clearing destroys them, so a pointer from find_scale must not be kept across either;
// take_units copies the slope and intercept into the channel's part for that reason.
std::vector<Scale> scales;

bool one_of(int32 value, std::initializer_list<int32> choices) {
    for (int32 choice : choices) {
        if (value == choice) {
            return true;
        }
    }
    return false;
}

// Takes the value as text so that integer codes, through std::to_string, and measured quantities,
// through number, end in the same form of message. The result is the error status itself, ready to
// be handed to leave.
int32 invalid_value(const char *property, const std::string &value) {
    return fail(ERR_VALUE_INVALID, "Property: %s\nRequested Value: %s", property, value.c_str());
}

// For error texts only: %g keeps six significant digits, so 1234567 comes out as 1.23457e+06. Its
// longest results, such as -1.23457e-308, fit well within the 32 bytes.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// One row serves two purposes: DAQmxCreateAIThrmcplChan accepts just the types that have a row,
// and device_measures takes the row's limits as the channel's range. A new type therefore needs
// nothing but its row here.
struct TemperatureRange {
    int32 type;
    double lowest;
    double highest;
};

// Each thermocouple type's range in degrees C: the range of its ITS-90
// reference table (J, K, N, R, S, T, B, E), over which the NI 9211 measures.
const TemperatureRange THERMOCOUPLE_RANGES[] = {
    {val::J_Type_TC, -210.0, 1200.0}, {val::K_Type_TC, -270.0, 1372.0}, {val::N_Type_TC, -270.0, 1300.0},
    {val::R_Type_TC, -50.0, 1768.1},  {val::S_Type_TC, -50.0, 1768.1},  {val::T_Type_TC, -270.0, 400.0},
    {val::B_Type_TC, 0.0, 1820.0},    {val::E_Type_TC, -270.0, 1000.0},
};

// The RTD types a channel may ask for. The choice is checked and kept as the sensor type, but
// device_measures gives them all the same range.
const int32 RTD_TYPES[] = {val::Pt3750, val::Pt3851, val::Pt3911, val::Pt3916, val::Pt3920, val::Pt3928};
const int32 STRAIN_CONFIGURATIONS[] = {val::FullBridgeI,  val::FullBridgeII,   val::FullBridgeIII,  val::HalfBridgeI,
                                       val::HalfBridgeII, val::QuarterBridgeI, val::QuarterBridgeII};
const int32 BRIDGE_CONFIGURATIONS[] = {val::FullBridge, val::HalfBridge, val::QuarterBridge};

// The other units a temperature or an acceleration is read in: the line
// from the units the rig measures in (degrees C, g) to them.
struct UnitLine {
    // A reading in these units is slope * measured + intercept, the form fill_sensor applies and
    // wire_sensor inverts. A slope must not be 0, as the inverse divides by it.
    int32 units;
    double slope;
    double intercept;
};
// 23.5 degrees C reads as 1.8 * 23.5 + 32 = 74.3 in DegF, 296.65 in Kelvins and 533.97 in DegR.
const UnitLine TEMPERATURE_UNITS[] = {
    {val::DegC, 1.0, 0.0}, {val::DegF, 1.8, 32.0}, {val::Kelvins, 1.0, 273.15}, {val::DegR, 1.8, 491.67}};
// An inch is 0.0254 m, so 1 g is 9.80665 / 0.0254, about 386.09 inches per second squared.
const UnitLine ACCELERATION_UNITS[] = {{val::AccelUnit_g, 1.0, 0.0},
                                       {val::MetersPerSecondSquared, 9.80665, 0.0},
                                       {val::InchesPerSecondSquared, 9.80665 / 0.0254, 0.0}};

// A channel's units of a table: true with their line in *analog.
template <std::size_t N>
bool take_line(int32 units, const UnitLine (&lines)[N], AnalogPart *analog) {
    // The array's length is deduced from the argument, so a table can grow without a count to keep
    // in step. When no row matches, *analog is left as it was, which lets DAQmxCreateAIAccelChan
    // go on to take_units with the same request.
    for (const UnitLine &line : lines) {
        if (line.units == units) {
            analog->units = units;
            analog->scale_slope = line.slope;
            analog->scale_intercept = line.intercept;
            return true;
        }
    }
    return false;
}

// Like one_of, but for the named tables above: it takes the array by reference, so the length
// comes from the table itself.
template <std::size_t N>
bool listed(int32 value, const int32 (&values)[N]) {
    for (int32 v : values) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

// An internal excitation one device can give: 0, or the driver's error.
int32 check_device_excitation(const Device &device, const char *physical, const AnalogPart &analog) {
    // Only an internal excitation comes from the device. With an external source, or none, the
    // value is not compared with what the device can give.
    if (analog.excitation_source != val::Internal) {
        return 0;
    }
    for (double given : device.excitations) {
        // The tolerance is relative, to forgive rounding in a caller's arithmetic: for a listed
        // 2.5 it is 2.5e-9. A listed 0 matches only an exact 0, and a NaN request matches nothing
        // and so ends in the error below.
        if (std::fabs(given - analog.excitation_value) <= 1e-9 * std::fabs(given)) {
            return 0;
        }
    }
    std::string listed_values;
    // Lists the device's choices for the message. A device with no internal excitation has an
    // empty list, so every internal request to it fails and the message says "none".
    for (double given : device.excitations) {
        listed_values += (listed_values.empty() ? "" : ", ") + number(given);
    }
    return fail(ERR_VALUE_INVALID,
                "Property: DAQmx_AI_Excit_Val\nRequested Value: %g\nPossible Values: %s\nPhysical Channel Name: %s",
                analog.excitation_value, listed_values.empty() ? "none" : listed_values.c_str(),
                physical == nullptr ? "" : physical);
}

// The excitation the request asks of each device of the channel list: 0,
// or the driver's error for an internal excitation one cannot give. A
// device that cannot make the measurement at all is left to the channel
// creation's error for that.
int32 check_excitation(const char *physical, const AnalogRequest &request) {
    std::vector<Channel> channels;
    // A list that does not parse gives its own error: the status is then non-zero, so the loop
    // checks no device and the parse error is returned. In the same way the first device to refuse
    // the excitation decides the error, and later ones do not replace it.
    int32 status = parse_channels(physical, false, &channels);
    for (const Channel &channel : channels) {
        const Device &device = *device_at(channel.device);
        double lowest = 0.0;
        double highest = 0.0;
        // Only the yes or no matters here; the range is thrown away. For strain gauges and
        // accelerometers device_measures divides by the sensitivity, so the callers must have
        // checked and stored it before they come here.
        if (status == 0 && device_measures(device, request, &lowest, &highest)) {
            status = check_device_excitation(device, physical, request.analog);
        }
    }
    return status;
}

// The default signal of a measurement type.
SensorSetting default_sensor(int32 measurement) {
    // All zero to begin with, so each case below sets only what differs. A type without a case,
    // such as voltage, stays at a constant 0 without noise unless the rig sets it.
    SensorSetting s;
    s.value = 0.0;
    s.amplitude = 0.0;
    s.frequency = 0.0;
    s.noise = 0.0;
    // The values are in each type's own units, before any scale or unit line: amps, degrees C,
    // strain, V/V and g. The current signal, for instance, swings between 0.012 - 0.004 = 8 mA and
    // 0.012 + 0.004 = 16 mA.
    switch (measurement) {
        case val::Current:
            s.value = 0.012;
            s.amplitude = 0.004;
            s.frequency = 1.0;
            s.noise = 1.0e-6;
            break;
        case val::Temp_TC:
            s.value = 23.5;
            s.amplitude = 0.3;
            s.frequency = 0.005;
            s.noise = 0.02;
            break;
        case val::Temp_RTD:
            s.value = 23.5;
            s.amplitude = 0.2;
            s.frequency = 0.005;
            s.noise = 0.01;
            break;
        case val::Strain_Gage:
            s.noise = 2.0e-6;
            break;
        case val::Bridge:
            s.value = 0.0005;
            s.noise = 1.0e-6;
            break;
        case val::Accelerometer:
            s.amplitude = 1.0;
            s.frequency = 159.2;
            s.noise = 0.001;
            break;
        default:
            break;
    }
    return s;
}

// Uniform in [-1, 1), the same for the same channel and sample.
double jitter(std::uint64_t key, std::uint64_t sample) {
    // A hash of key and sample instead of a generator with state, so the noise does not depend on
    // how reads are split: samples 0 to 199 come out the same in one read or in two of 100. The
    // unsigned arithmetic is meant to wrap.
    std::uint64_t x = key * 0x9E3779B97F4A7C15ull + sample;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    // The shift leaves 53 bits, which a double holds exactly. Divided by 2^52 they span 0 up to
    // just under 2, and taking 1 away gives -1 up to just under 1.
    return static_cast<double>(x >> 11) / 4503599627370496.0 - 1.0;
}

}  // namespace

// Frees every scale name for use again and ends the life of any pointer find_scale gave out.
// Channels made earlier keep the slope and intercept they took.
void reset_scales() { scales.clear(); }

// The name must match exactly. A null or unknown name gives a null pointer, and so does an empty
// one, since DAQmxCreateLinScale refuses to make a scale without a name. The pointer holds only
// until the next scale is added or the scales are reset.
const Scale *find_scale(const char *name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const Scale &scale : scales) {
        if (scale.name == name) {
            return &scale;
        }
    }
    return nullptr;
}

// Settles a channel's units in one of two ways: its own units with no scale named, or
// val::FromCustomScale with a scale that starts from those units. Anything else is an error, and
// *analog is written only on success. With the own units the slope and intercept stay as the
// request already holds them, so a caller must not have set another line before.
int32 take_units(int32 units, int32 own, const char *property, const char *scale, AnalogPart *analog) {
    bool named = scale != nullptr && scale[0] != '\0';
    if (units == own && !named) {
        analog->units = own;
        return 0;
    }
    // A scale name together with any other units is a contradiction and is refused, even when the
    // units are the channel's own, rather than ignoring one of the two.
    if (units != val::FromCustomScale) {
        if (named) {
            return fail(ERR_UNITS_NOT_FROM_SCALE, "Property: %s\nRequested Value: %d\nCustom Scale Name: %s", property,
                        units, scale);
        }
        return invalid_value(property, std::to_string(units));
    }
    // val::FromCustomScale without a name looks up null, finds nothing and so reports an unknown
    // scale with an empty name.
    const Scale *found = find_scale(named ? scale : nullptr);
    if (found == nullptr) {
        return fail(ERR_SCALE_UNKNOWN, "Custom Scale Name: %s", named ? scale : "");
    }
    // The line is applied to values in the channel's own units, so a scale that starts from volts
    // would give meaningless readings on a current channel.
    if (found->pre_scaled_units != own) {
        return fail(ERR_VALUE_INVALID,
                    "The custom scale does not start from the channel's units.\nCustom Scale Name: %s\n"
                    "Pre-Scaled Units: %d\nChannel Units: %d",
                    scale, found->pre_scaled_units, own);
    }
    // A scale of slope 625 and intercept -2.5, made for amps, turns 4 mA into 0, 12 mA into 5 and
    // 20 mA into 10.
    analog->units = val::FromCustomScale;
    analog->scale = found->name;
    analog->scale_slope = found->slope;
    analog->scale_intercept = found->intercept;
    return 0;
}

// Tells whether the device can make the requested measurement and over what range, in the
// measurement's own units, before any unit line or custom scale. For an input that cannot be
// measured the two limits are left untouched, so they may be used only after a true result.
bool device_measures(const Device &device, const AnalogRequest &request, double *lowest, double *highest) {
    int32 measurement = request.analog.measurement;
    if (request.output) {
        *lowest = device.ao_min_voltage;
        *highest = device.ao_max_voltage;
        // An output device drives either current or voltage, not both: the two sides agree for a
        // current request on a current device and for any other request on a device that is not
        // one.
        return (measurement == val::Current) == device.current_output;
    }
    // A device without a list of measurements measures voltage only. One with a list measures just
    // what is on it, so voltage must then be named too.
    bool measures = device.measures.empty() ? measurement == val::Voltage : false;
    for (int32 type : device.measures) {
        measures = measures || type == measurement;
    }
    if (!measures) {
        return false;
    }
    *lowest = device.min_voltage;
    *highest = device.max_voltage;
    // Types without a case, such as voltage, current and bridge, keep the device's own limits as
    // they are.
    switch (measurement) {
        case val::Temp_TC:
            // A type without a row would keep the device's limits, but DAQmxCreateAIThrmcplChan
            // refuses such a type before it gets here.
            for (const TemperatureRange &range : THERMOCOUPLE_RANGES) {
                if (range.type == request.analog.sensor_type) {
                    *lowest = range.lowest;
                    *highest = range.highest;
                }
            }
            break;
        case val::Temp_RTD:
            *lowest = -200.0;
            *highest = 850.0;
            break;
        // With limits of -0.025 and 0.025 V/V and a gage factor of 2, the range is 4 * 0.025 / 2 =
        // 0.05 strain either side. The gage factor must not be 0, which
        // DAQmxCreateAIStrainGageChan sees to.
        case val::Strain_Gage:
            // The bridge's range in V/V, as strain of a quarter bridge of the
            // gage factor.
            *lowest = 4.0 * device.min_voltage / request.analog.sensitivity;
            *highest = 4.0 * device.max_voltage / request.analog.sensitivity;
            break;
        // With limits of -5 and 5 V and a sensitivity of 100 mV/g, the range is 5 * 1000 / 100 =
        // 50 g either side.
        case val::Accelerometer:
            // The device's range in volts, as g of the sensitivity in mV/g.
            *lowest = device.min_voltage * 1000.0 / request.analog.sensitivity;
            *highest = device.max_voltage * 1000.0 / request.analog.sensitivity;
            break;
        default:
            break;
    }
    return true;
}

// Follows the same rule as device_measures, where an empty list stands for voltage, and the two
// must stay in step. A device without analog inputs has no types at all, whatever its list says.
std::vector<int32> measurement_types(const Device &device) {
    if (device.ai_count == 0) {
        return {};
    }
    return device.measures.empty() ? std::vector<int32>{val::Voltage} : device.measures;
}

// Fixes the signal a channel will read: the defaults of its measurement type, overlaid with the
// rig's settings for that input, then shifted for the cold junction. The result is stored in the
// channel, and fill_sensor reads only that, so this has to run first. The rig may list fewer
// sensors than the device has inputs; the rest keep their defaults.
void wire_sensor(Channel &channel) {
    SensorSetting s = default_sensor(channel.analog.measurement);
    const Device *device = device_at(channel.device);
    if (device != nullptr && static_cast<std::size_t>(channel.index) < device->sensors.size()) {
        const SensorSetting &rig = device->sensors[static_cast<std::size_t>(channel.index)];
        // NaN marks a field the rig leaves unset. Zero cannot do so, as it is a real setting, for
        // example to switch off the noise.
        s.value = std::isnan(rig.value) ? s.value : rig.value;
        s.amplitude = std::isnan(rig.amplitude) ? s.amplitude : rig.amplitude;
        s.frequency = std::isnan(rig.frequency) ? s.frequency : rig.frequency;
        s.noise = std::isnan(rig.noise) ? s.noise : rig.noise;
    }
    // A thermocouple reads its junction against the cold junction's
    // temperature as the channel is told it, in the channel's units.
    const AnalogPart &analog = channel.analog;
    if (analog.measurement == val::Temp_TC && analog.cold_junction == val::ConstVal) {
        // Undoes the channel's unit line, as the signal is kept in degrees C until fill_sensor
        // scales it. A channel in DegF told 77 gives (77 - 32) / 1.8 = 25, one degree above the
        // terminals, so a junction at 23.5 reads as 24.5 degrees C, or 76.1 in DegF.
        double told = (analog.cold_junction_value - analog.scale_intercept) / analog.scale_slope;
        s.value += told - COLD_JUNCTION_TEMPERATURE;
    }
    channel.analog.sensor = s;
}

// Writes count samples to out[0], out[stride], out[2 * stride] and so on, so the channels of a
// task can be interleaved or laid one after another. Time comes from the absolute sample number,
// first + k, so successive reads join without a jump in phase. The rate must not be 0, and the
// caller provides room for the last index, (count - 1) * stride.
void fill_sensor(const Channel &channel, double rate, std::uint64_t first, std::uint64_t count, double *out,
                 std::size_t stride) {
    const SensorSetting &s = channel.analog.sensor;
    const AnalogPart &analog = channel.analog;
    // Gives the inputs of one device different noise, and different devices too as long as their
    // indexes stay below 131. A channel has the same noise in whichever task reads it.
    std::uint64_t key = static_cast<std::uint64_t>(channel.device) * 131 + static_cast<std::uint64_t>(channel.index);
    for (std::uint64_t k = 0; k < count; ++k) {
        std::uint64_t sample = first + k;
        // Counted in cycles so that the whole ones can be dropped before the sine, which keeps its
        // argument between 0 and 2 pi and its precision in long runs. At 159.2 Hz and 1000 samples
        // per second, sample 10 is at 1.592 cycles and uses 0.592.
        double cycles = s.frequency * static_cast<double>(sample) / rate;
        double value =
            s.value + s.amplitude * std::sin(2.0 * PI * (cycles - std::floor(cycles))) + s.noise * jitter(key, sample);
        // The line comes first because the channel's limits are in its scaled units. The clamp
        // then acts like a saturated input, noise included: a DegF channel with limits 32 and 70
        // reads 70 when the signal is 74.3.
        value = analog.scale_slope * value + analog.scale_intercept;
        value = value < channel.min ? channel.min : value;
        out[k * stride] = value > channel.max ? channel.max : value;
    }
}

}  // namespace sim

using namespace sim;

extern "C" {

// The shunt's place and resistance are checked as the driver would but not kept, so they have no
// effect on the reading, which is already in amps.
int32 DAQMX_SIM_CALL DAQmxCreateAICurrentChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], int32 terminalConfig, float64 minVal,
                                              float64 maxVal, int32 units, int32 shuntResistorLoc,
                                              float64 extShuntResistorVal, const char customScaleName[]) {
    // SIM_ENTER comes first in each of these functions, and every return after it goes through
    // leave with the gate, errors included. Keep to that when adding an early return.
    SIM_ENTER("%s, %s, %s, %d, %.17g, %.17g, %d, %d, %.17g, %s", pointer(taskHandle).c_str(),
              quoted(physicalChannel).c_str(), quoted(nameToAssignToChannel).c_str(), terminalConfig, minVal, maxVal,
              units, shuntResistorLoc, extShuntResistorVal, quoted(customScaleName).c_str());
    AnalogRequest request;
    request.min = minVal;
    request.max = maxVal;
    request.analog.measurement = val::Current;
    request.analog.terminal_config = terminalConfig;
    if (!one_of(shuntResistorLoc, {val::Cfg_Default, val::Internal, val::External})) {
        return leave(gate, invalid_value("DAQmx_AI_CurrentShunt_Loc", std::to_string(shuntResistorLoc)));
    }
    // Only an external shunt needs a resistance, so any value passes with the other places.
    // Written as a negated comparison so that NaN is refused as well; the checks on resistances
    // and sensitivities below do the same.
    if (shuntResistorLoc == val::External && !(extShuntResistorVal > 0.0)) {
        return leave(gate, invalid_value("DAQmx_AI_CurrentShunt_Resistance", number(extShuntResistorVal)));
    }
    int32 status = take_units(units, val::Amps, "DAQmx_AI_Current_Units", customScaleName, &request.analog);
    if (status != 0) {
        return leave(gate, status);
    }
    return leave(gate, add_analog_channels(taskHandle, physicalChannel, nameToAssignToChannel, request));
}

// Takes no custom scale, so the units can only be one of the temperature table. The first argument
// found wrong decides the error: units, then type, then cold-junction source.
int32 DAQMX_SIM_CALL DAQmxCreateAIThrmcplChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                              int32 units, int32 thermocoupleType, int32 cjcSource, float64 cjcVal,
                                              const char cjcChannel[]) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d, %d, %d, %.17g, %s", pointer(taskHandle).c_str(),
              quoted(physicalChannel).c_str(), quoted(nameToAssignToChannel).c_str(), minVal, maxVal, units,
              thermocoupleType, cjcSource, cjcVal, quoted(cjcChannel).c_str());
    AnalogRequest request;
    request.min = minVal;
    request.max = maxVal;
    request.analog.measurement = val::Temp_TC;
    request.analog.sensor_type = thermocoupleType;
    request.analog.cold_junction = cjcSource;
    bool known_type = false;
    for (const TemperatureRange &range : THERMOCOUPLE_RANGES) {
        known_type = known_type || range.type == thermocoupleType;
    }
    if (!take_line(units, TEMPERATURE_UNITS, &request.analog)) {
        return leave(gate, invalid_value("DAQmx_AI_Temp_Units", std::to_string(units)));
    }
    // Kept as given, in the channel's units; wire_sensor converts it back to degrees C and uses it
    // only when the source is val::ConstVal.
    request.analog.cold_junction_value = cjcVal;
    if (!known_type) {
        return leave(gate, invalid_value("DAQmx_AI_Thrmcpl_Type", std::to_string(thermocoupleType)));
    }
    if (!one_of(cjcSource, {val::BuiltIn, val::ConstVal, val::Chan})) {
        return leave(gate, invalid_value("DAQmx_AI_Thrmcpl_CJCSrc", std::to_string(cjcSource)));
    }
    // The named channel has to exist, but the parsed result is dropped: a cold junction read from
    // a channel does not shift the simulated reading.
    if (cjcSource == val::Chan) {
        std::vector<Channel> named;
        if (cjcChannel == nullptr || cjcChannel[0] == '\0' || parse_channels(cjcChannel, false, &named) != 0) {
            return leave(gate, fail(ERR_PHYS_CHAN_INVALID, "Property: DAQmx_AI_Thrmcpl_CJCChan\nRequested Value: %s",
                                    cjcChannel == nullptr ? "" : cjcChannel));
        }
    }
    return leave(gate, add_analog_channels(taskHandle, physicalChannel, nameToAssignToChannel, request));
}

// The wiring and r0 are checked and then dropped, since the signal is made directly as a
// temperature and no resistance is computed.
int32 DAQMX_SIM_CALL DAQmxCreateAIRTDChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                          int32 units, int32 rtdType, int32 resistanceConfig, int32 currentExcitSource,
                                          float64 currentExcitVal, float64 r0) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d, %d, %d, %d, %.17g, %.17g", pointer(taskHandle).c_str(),
              quoted(physicalChannel).c_str(), quoted(nameToAssignToChannel).c_str(), minVal, maxVal, units, rtdType,
              resistanceConfig, currentExcitSource, currentExcitVal, r0);
    AnalogRequest request;
    request.min = minVal;
    request.max = maxVal;
    request.analog.measurement = val::Temp_RTD;
    request.analog.sensor_type = rtdType;
    request.analog.excitation_kind = val::Current;
    request.analog.excitation_source = currentExcitSource;
    request.analog.excitation_value = currentExcitVal;
    if (!take_line(units, TEMPERATURE_UNITS, &request.analog)) {
        return leave(gate, invalid_value("DAQmx_AI_Temp_Units", std::to_string(units)));
    }
    if (!listed(rtdType, RTD_TYPES)) {
        return leave(gate, invalid_value("DAQmx_AI_RTD_Type", std::to_string(rtdType)));
    }
    if (!one_of(resistanceConfig, {2, 3, 4})) {
        return leave(gate, invalid_value("DAQmx_AI_ResistanceCfg", std::to_string(resistanceConfig)));
    }
    if (!one_of(currentExcitSource, {val::Internal, val::External, val::None})) {
        return leave(gate, invalid_value("DAQmx_AI_Excit_Src", std::to_string(currentExcitSource)));
    }
    if (!(r0 > 0.0)) {
        return leave(gate, invalid_value("DAQmx_AI_RTD_R0", number(r0)));
    }
    // Comes before the channels are added, so that an excitation a device cannot give leaves the
    // task without them.
    int32 status = check_excitation(physicalChannel, request);
    if (status != 0) {
        return leave(gate, status);
    }
    return leave(gate, add_analog_channels(taskHandle, physicalChannel, nameToAssignToChannel, request));
}

// The gage factor is the only bridge property that shapes the result, through the range in
// device_measures. The nominal resistance, lead resistance, Poisson ratio and initial voltage are
// checked but not kept.
int32 DAQMX_SIM_CALL DAQmxCreateAIStrainGageChan(TaskHandle taskHandle, const char physicalChannel[],
                                                 const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                                 int32 units, int32 strainConfig, int32 voltageExcitSource,
                                                 float64 voltageExcitVal, float64 gageFactor,
                                                 float64 initialBridgeVoltage, float64 nominalGageResistance,
                                                 float64 poissonRatio, float64 leadWireResistance,
                                                 const char customScaleName[]) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d, %d, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %s",
              pointer(taskHandle).c_str(), quoted(physicalChannel).c_str(), quoted(nameToAssignToChannel).c_str(),
              minVal, maxVal, units, strainConfig, voltageExcitSource, voltageExcitVal, gageFactor,
              initialBridgeVoltage, nominalGageResistance, poissonRatio, leadWireResistance,
              quoted(customScaleName).c_str());
    AnalogRequest request;
    request.min = minVal;
    request.max = maxVal;
    request.analog.measurement = val::Strain_Gage;
    request.analog.sensor_type = strainConfig;
    request.analog.sensitivity = gageFactor;
    request.analog.excitation_kind = val::Voltage;
    request.analog.excitation_source = voltageExcitSource;
    request.analog.excitation_value = voltageExcitVal;
    if (!listed(strainConfig, STRAIN_CONFIGURATIONS)) {
        return leave(gate, invalid_value("DAQmx_AI_StrainGage_Cfg", std::to_string(strainConfig)));
    }
    if (!one_of(voltageExcitSource, {val::Internal, val::External, val::None})) {
        return leave(gate, invalid_value("DAQmx_AI_Excit_Src", std::to_string(voltageExcitSource)));
    }
    if (!(gageFactor > 0.0)) {
        return leave(gate, invalid_value("DAQmx_AI_StrainGage_GageFactor", number(gageFactor)));
    }
    if (!(nominalGageResistance > 0.0)) {
        return leave(gate, invalid_value("DAQmx_AI_Bridge_NomResistance", number(nominalGageResistance)));
    }
    if (!(leadWireResistance >= 0.0) || !std::isfinite(poissonRatio) || !std::isfinite(initialBridgeVoltage)) {
        return leave(gate, invalid_value("DAQmx_AI_Lead_Wire_Resistance", number(leadWireResistance)));
    }
    int32 status = take_units(units, val::Strain, "DAQmx_AI_Strain_Units", customScaleName, &request.analog);
    // Keeps the first error: the excitation is looked at only when the units were accepted. The
    // gage factor is already known to be positive, as the range worked out on the way divides by
    // it.
    status = status != 0 ? status : check_excitation(physicalChannel, request);
    if (status != 0) {
        return leave(gate, status);
    }
    return leave(gate, add_analog_channels(taskHandle, physicalChannel, nameToAssignToChannel, request));
}

int32 DAQMX_SIM_CALL DAQmxCreateAIBridgeChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                             int32 units, int32 bridgeConfig, int32 voltageExcitSource,
                                             float64 voltageExcitVal, float64 nominalBridgeResistance,
                                             const char customScaleName[]) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d, %d, %d, %.17g, %.17g, %s", pointer(taskHandle).c_str(),
              quoted(physicalChannel).c_str(), quoted(nameToAssignToChannel).c_str(), minVal, maxVal, units,
              bridgeConfig, voltageExcitSource, voltageExcitVal, nominalBridgeResistance,
              quoted(customScaleName).c_str());
    AnalogRequest request;
    request.min = minVal;
    request.max = maxVal;
    request.analog.measurement = val::Bridge;
    request.analog.sensor_type = bridgeConfig;
    request.analog.excitation_kind = val::Voltage;
    request.analog.excitation_source = voltageExcitSource;
    request.analog.excitation_value = voltageExcitVal;
    if (!listed(bridgeConfig, BRIDGE_CONFIGURATIONS)) {
        return leave(gate, invalid_value("DAQmx_AI_Bridge_Cfg", std::to_string(bridgeConfig)));
    }
    if (!one_of(voltageExcitSource, {val::Internal, val::External, val::None})) {
        return leave(gate, invalid_value("DAQmx_AI_Excit_Src", std::to_string(voltageExcitSource)));
    }
    if (!(nominalBridgeResistance > 0.0)) {
        return leave(gate, invalid_value("DAQmx_AI_Bridge_NomResistance", number(nominalBridgeResistance)));
    }
    int32 status = 0;
    // take_units knows just one unit of a channel's own, here V/V, so mV/V is handled apart: the
    // default 0.0005 V/V reads as 0.5. With a scale named, this branch is passed over and
    // take_units refuses the mix of mV/V and a scale.
    if (units == val::mVoltsPerVolt && (customScaleName == nullptr || customScaleName[0] == '\0')) {
        // The same bridge in mV/V: a line of slope 1000 and no name.
        request.analog.units = val::mVoltsPerVolt;
        request.analog.scale_slope = 1000.0;
    } else {
        status = take_units(units, val::VoltsPerVolt, "DAQmx_AI_Bridge_Units", customScaleName, &request.analog);
    }
    status = status != 0 ? status : check_excitation(physicalChannel, request);
    if (status != 0) {
        return leave(gate, status);
    }
    return leave(gate, add_analog_channels(taskHandle, physicalChannel, nameToAssignToChannel, request));
}

int32 DAQMX_SIM_CALL DAQmxCreateAIAccelChan(TaskHandle taskHandle, const char physicalChannel[],
                                            const char nameToAssignToChannel[], int32 terminalConfig, float64 minVal,
                                            float64 maxVal, int32 units, float64 sensitivity, int32 sensitivityUnits,
                                            int32 currentExcitSource, float64 currentExcitVal,
                                            const char customScaleName[]) {
    SIM_ENTER("%s, %s, %s, %d, %.17g, %.17g, %d, %.17g, %d, %d, %.17g, %s", pointer(taskHandle).c_str(),
              quoted(physicalChannel).c_str(), quoted(nameToAssignToChannel).c_str(), terminalConfig, minVal, maxVal,
              units, sensitivity, sensitivityUnits, currentExcitSource, currentExcitVal,
              quoted(customScaleName).c_str());
    AnalogRequest request;
    request.min = minVal;
    request.max = maxVal;
    request.analog.measurement = val::Accelerometer;
    request.analog.terminal_config = terminalConfig;
    request.analog.excitation_kind = val::Current;
    request.analog.excitation_source = currentExcitSource;
    request.analog.excitation_value = currentExcitVal;
    if (!one_of(sensitivityUnits, {val::mVoltsPerG, val::VoltsPerG})) {
        return leave(gate, invalid_value("DAQmx_AI_Accel_SensitivityUnits", std::to_string(sensitivityUnits)));
    }
    if (!(sensitivity > 0.0)) {
        return leave(gate, invalid_value("DAQmx_AI_Accel_Sensitivity", number(sensitivity)));
    }
    // Kept in mV/g whatever the caller used, as device_measures expects: 0.1 V/g becomes 100.
    request.analog.sensitivity = sensitivityUnits == val::VoltsPerG ? sensitivity * 1000.0 : sensitivity;
    if (!one_of(currentExcitSource, {val::Internal, val::External, val::None})) {
        return leave(gate, invalid_value("DAQmx_AI_Excit_Src", std::to_string(currentExcitSource)));
    }
    int32 status = 0;
    bool named = customScaleName != nullptr && customScaleName[0] != '\0';
    // A named scale skips the table, so that take_units either applies it or refuses units that
    // contradict it. Without a name, units missing from the table reach take_units only to get its
    // error, since g itself is in the table.
    if (named || !take_line(units, ACCELERATION_UNITS, &request.analog)) {
        status = take_units(units, val::AccelUnit_g, "DAQmx_AI_Accel_Units", customScaleName, &request.analog);
    }
    status = status != 0 ? status : check_excitation(physicalChannel, request);
    if (status != 0) {
        return leave(gate, status);
    }
    return leave(gate, add_analog_channels(taskHandle, physicalChannel, nameToAssignToChannel, request));
}

// Marking the request as an output makes device_measures look at the device's output kind and
// output limits instead of its list of input measurements.
int32 DAQMX_SIM_CALL DAQmxCreateAOCurrentChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal, float64 maxVal,
                                              int32 units, const char customScaleName[]) {
    SIM_ENTER("%s, %s, %s, %.17g, %.17g, %d, %s", pointer(taskHandle).c_str(), quoted(physicalChannel).c_str(),
              quoted(nameToAssignToChannel).c_str(), minVal, maxVal, units, quoted(customScaleName).c_str());
    AnalogRequest request;
    request.output = true;
    request.min = minVal;
    request.max = maxVal;
    request.analog.measurement = val::Current;
    int32 status = take_units(units, val::Amps, "DAQmx_AO_Current_Units", customScaleName, &request.analog);
    if (status != 0) {
        return leave(gate, status);
    }
    return leave(gate, add_analog_channels(taskHandle, physicalChannel, nameToAssignToChannel, request));
}

// Registers the line scaled = slope * value + intercept under a name that channels created later
// can use. The scale belongs to no task and lasts until reset_scales. A name already taken is an
// error and the existing scale stays as it is.
int32 DAQMX_SIM_CALL DAQmxCreateLinScale(const char name[], float64 slope, float64 yIntercept, int32 preScaledUnits,
                                         const char scaledUnits[]) {
    SIM_ENTER("%s, %.17g, %.17g, %d, %s", quoted(name).c_str(), slope, yIntercept, preScaledUnits,
              quoted(scaledUnits).c_str());
    if (name == nullptr || name[0] == '\0') {
        return leave(gate, fail(ERR_SCALE_UNKNOWN, "Custom Scale Name: \nA scale needs a name."));
    }
    if (find_scale(name) != nullptr) {
        return leave(gate, fail(ERR_SCALE_NAME_USED, "Custom Scale Name: %s", name));
    }
    // A slope of 0 would turn every reading into the intercept. NaN passes the first test, since
    // it differs from 0, and is caught by the second, as infinity is.
    if (!(slope != 0.0) || !std::isfinite(slope)) {
        return leave(gate, invalid_value("DAQmx_Scale_Lin_Slope", number(slope)));
    }
    if (!std::isfinite(yIntercept)) {
        return leave(gate, invalid_value("DAQmx_Scale_Lin_YIntercept", number(yIntercept)));
    }
    // These are the units a scale may start from. Whether they suit a channel is decided only when
    // take_units compares them with the channel's own.
    if (!one_of(preScaledUnits, {val::Volts, val::Amps, val::DegC, val::DegF, val::Kelvins, val::Strain, val::Ohms,
                                 val::Hz, val::Seconds, val::AccelUnit_g, val::VoltsPerVolt, val::mVoltsPerVolt})) {
        return leave(gate, invalid_value("DAQmx_Scale_PreScaledUnits", std::to_string(preScaledUnits)));
    }
    Scale scale;
    scale.name = name;
    scale.slope = slope;
    scale.intercept = yIntercept;
    scale.pre_scaled_units = preScaledUnits;
    scale.scaled_units = scaledUnits == nullptr ? "" : scaledUnits;
    // Last, after every check, so a refused scale leaves nothing behind. This may move the stored
    // scales, so no pointer from find_scale may be in use across it.
    scales.push_back(scale);
    return leave(gate, 0);
}

}  // extern "C"
