// Channels of the sensors a lab wires up: current inputs, thermocouples,
// RTDs, strain gauges, bridges, accelerometers, and current outputs. Each
// command takes the task, the physical channel and the range in the
// channel's units, then optional arguments whose defaults each handler
// fills in one place before it reads what the call gives.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// Where the shunt resistor of a current input sits. The nullptr row closes this table and those
// below, so a new entry goes above it.
const NamedValue SHUNT_LOCATIONS[] = {
    {"default", DAQmx_Val_Cfg_Default},
    {"internal", DAQmx_Val_Internal},
    {"external", DAQmx_Val_External},
    {nullptr, 0},
};

const NamedValue THERMOCOUPLE_TYPES[] = {
    {"J", DAQmx_Val_J_Type_TC}, {"K", DAQmx_Val_K_Type_TC}, {"N", DAQmx_Val_N_Type_TC},
    {"R", DAQmx_Val_R_Type_TC}, {"S", DAQmx_Val_S_Type_TC}, {"T", DAQmx_Val_T_Type_TC},
    {"B", DAQmx_Val_B_Type_TC}, {"E", DAQmx_Val_E_Type_TC}, {nullptr, 0},
};

// The choice made here also decides what the argument after it means: a temperature for
// 'constant', a channel name for 'channel', and nothing at all for 'builtin'.
const NamedValue COLD_JUNCTIONS[] = {
    {"builtin", DAQmx_Val_BuiltIn},
    {"constant", DAQmx_Val_ConstVal},
    {"channel", DAQmx_Val_Chan},
    {nullptr, 0},
};

const NamedValue RTD_TYPES[] = {
    {"Pt3750", DAQmx_Val_Pt3750},
    {"Pt3851", DAQmx_Val_Pt3851},
    {"Pt3911", DAQmx_Val_Pt3911},
    {"Pt3916", DAQmx_Val_Pt3916},
    {"Pt3920", DAQmx_Val_Pt3920},
    {"Pt3928", DAQmx_Val_Pt3928},
    {nullptr, 0},
};

const NamedValue WIRINGS[] = {
    {"2wire", DAQmx_Val_2Wire},
    {"3wire", DAQmx_Val_3Wire},
    {"4wire", DAQmx_Val_4Wire},
    {nullptr, 0},
};

// Used for RTD channels; the strain gauge, bridge and accelerometer commands pass the internal
// source to the driver without asking.
const NamedValue EXCITATION_SOURCES[] = {
    {"internal", DAQmx_Val_Internal},
    {"external", DAQmx_Val_External},
    {"none", DAQmx_Val_None},
    {nullptr, 0},
};

// Strain gauge layouts, with constants of their own: DAQmxCreateAIStrainGageChan takes these,
// while the plain bridge command uses the shorter table below. The two sets can't be exchanged.
const NamedValue STRAIN_CONFIGURATIONS[] = {
    {"full_bridge_i", DAQmx_Val_FullBridgeI},         {"full_bridge_ii", DAQmx_Val_FullBridgeII},
    {"full_bridge_iii", DAQmx_Val_FullBridgeIII},     {"half_bridge_i", DAQmx_Val_HalfBridgeI},
    {"half_bridge_ii", DAQmx_Val_HalfBridgeII},       {"quarter_bridge_i", DAQmx_Val_QuarterBridgeI},
    {"quarter_bridge_ii", DAQmx_Val_QuarterBridgeII}, {nullptr, 0},
};

const NamedValue BRIDGE_CONFIGURATIONS[] = {
    {"full", DAQmx_Val_FullBridge},
    {"half", DAQmx_Val_HalfBridge},
    {"quarter", DAQmx_Val_QuarterBridge},
    {nullptr, 0},
};

// The task, the physical channel and the range every command takes first.
struct SensorChannel {
    TaskHandle task;
    // The name is held in the struct itself, so it lives as long as the command's local
    // SensorChannel and can be passed straight to the driver.
    char physical[TEXT_CAPACITY];
    // Both limits are in the unit the command passes to the driver, such as amperes, degrees
    // Celsius or g; nothing converts them on the way.
    float64 minimum;
    float64 maximum;
};

// Fills the struct from the first three arguments, which is why the commands' optional ones start
// at prhs[3]. The caller supplies the range message because the unit differs from command to
// command.
void read_sensor_channel(const mxArray *prhs[], const char *range_refusal, SensorChannel *channel) {
    channel->task = read_task_handle(prhs[0]);
    read_text_argument(prhs[1], channel->physical, "Invalid channel name");
    // Exactly two elements are asked for, minimum first: [-0.02 0.02] gives a minimum of -0.02 and
    // a maximum of 0.02.
    const double *range = read_doubles(prhs[2], 2, range_refusal);
    channel->minimum = range[0];
    channel->maximum = range[1];
}

// A number of the channel's set-up, by value.
float64 read_setting(const mxArray *argument, const char *refusal) { return read_real(argument, refusal); }

// A resistance, an excitation, a sensitivity or a gage factor: above zero.
float64 read_positive(const mxArray *argument, const char *refusal) {
    float64 value = read_real(argument, refusal);
    // Written as a negated comparison so that NaN fails it too; value <= 0.0 would be false for
    // NaN and let it through.
    if (!(value > 0.0)) {
        refuse_argument(refusal);
    }
    return value;
}

}  // namespace

// Optional arguments are the terminal configuration, the shunt location, the shunt's ohms and a
// custom scale. Each variable starts at its default and is overwritten only when its argument is
// given.
void cmd_create_current_input_channel(mxArray *[], const mxArray *prhs[]) {
    SensorChannel channel;
    read_sensor_channel(prhs,
                        "Invalid current range: give the minimum and maximum in amperes as a real double array of "
                        "two elements, such as [-0.02 0.02]",
                        &channel);
    int32 terminal = DAQmx_Val_Cfg_Default;
    int32 shunt = DAQmx_Val_Cfg_Default;
    // Sent to the driver whatever the shunt location is; a current of 0.02 A through 249 ohms
    // drops 4.98 V.
    float64 shunt_ohms = 249.0;
    // Declared at function level because scale may point into it until the driver call below.
    char scale_text[TEXT_CAPACITY];
    const char *scale = nullptr;
    if (is_given(prhs[3])) {
        terminal = read_terminal_configuration(prhs[3]);
    }
    if (is_given(prhs[4])) {
        shunt = read_named_value(prhs[4], SHUNT_LOCATIONS,
                                 "Invalid shunt location: give 'default', 'internal' or 'external'");
    }
    if (is_given(prhs[5])) {
        shunt_ohms = read_positive(prhs[5], "Invalid shunt resistance: give the external shunt's ohms, such as 249");
    }
    if (is_given(prhs[6])) {
        // An empty text gives nullptr here, which leaves the channel in amperes just as an omitted
        // argument does.
        scale = read_scale_name(prhs[6], scale_text);
    }
    // The units and the scale name must change together: amperes go with a null scale, and
    // DAQmx_Val_FromCustomScale needs the scale's name. The nullptr after the physical channel
    // sets no name of its own, so the driver uses the physical one.
    report(DAQmxCreateAICurrentChan(channel.task, channel.physical, nullptr, terminal, channel.minimum, channel.maximum,
                                    scale == nullptr ? DAQmx_Val_Amps : DAQmx_Val_FromCustomScale, shunt, shunt_ohms,
                                    scale));
}

// Optional arguments are the thermocouple type, the kind of cold junction and the value that goes
// with that kind. The kind has to be read before the value, since it decides how the value is
// read.
void cmd_create_thermocouple_channel(mxArray *[], const mxArray *prhs[]) {
    SensorChannel channel;
    read_sensor_channel(prhs,
                        "Invalid temperature range: give the minimum and maximum in degrees Celsius as a real double "
                        "array of two elements, such as [0 100]",
                        &channel);
    int32 type = DAQmx_Val_K_Type_TC;
    int32 cold_junction = DAQmx_Val_BuiltIn;
    // Used for a 'constant' cold junction given without a temperature: 25 degrees Celsius.
    float64 cold_junction_value = 25.0;
    char cold_junction_text[TEXT_CAPACITY];
    const char *cold_junction_channel = nullptr;
    if (is_given(prhs[3])) {
        type = read_named_value(prhs[3], THERMOCOUPLE_TYPES,
                                "Invalid thermocouple type: give 'J', 'K', 'N', 'R', 'S', 'T', 'B' or 'E'");
    }
    if (is_given(prhs[4])) {
        cold_junction =
            read_named_value(prhs[4], COLD_JUNCTIONS, "Invalid cold junction: give 'builtin', 'constant' or 'channel'");
    }
    // Reads prhs[5] by the kind chosen above: 'constant' with 20 sets the value to 20, and
    // 'channel' with a name sets the channel. With the kind left out it is still 'builtin', so a
    // value given alone is refused.
    if (is_given(prhs[5])) {
        if (cold_junction == DAQmx_Val_Chan) {
            read_text_argument(prhs[5], cold_junction_text,
                               "Invalid cold-junction channel: give the channel that measures the cold junction, "
                               "such as 'SimChassis2Mod1/ai3'");
            cold_junction_channel = cold_junction_text;
        } else if (cold_junction == DAQmx_Val_ConstVal) {
            cold_junction_value = read_setting(
                prhs[5], "Invalid cold-junction temperature: give the cold junction's degrees Celsius, such as 25");
        } else {
            refuse_argument("Invalid arguments: a 'builtin' cold junction takes no value");
        }
    } else if (cold_junction == DAQmx_Val_Chan) {
        refuse_argument("Invalid arguments: a 'channel' cold junction takes the channel that measures it");
    }
    report(DAQmxCreateAIThrmcplChan(channel.task, channel.physical, nullptr, channel.minimum, channel.maximum,
                                    DAQmx_Val_DegC, type, cold_junction, cold_junction_value, cold_junction_channel));
}

// Optional arguments are the RTD type, the wiring, the excitation source, the excitation current
// and R0, in that order.
void cmd_create_rtd_channel(mxArray *[], const mxArray *prhs[]) {
    SensorChannel channel;
    read_sensor_channel(prhs,
                        "Invalid temperature range: give the minimum and maximum in degrees Celsius as a real double "
                        "array of two elements, such as [0 100]",
                        &channel);
    int32 type = DAQmx_Val_Pt3851;
    int32 wiring = DAQmx_Val_4Wire;
    int32 excitation_source = DAQmx_Val_Internal;
    // In amperes: 1 mA through the default 100 ohms gives 0.1 V at 0 degrees Celsius.
    float64 excitation_current = 1.0e-3;
    float64 r0 = 100.0;
    if (is_given(prhs[3])) {
        type = read_named_value(prhs[3], RTD_TYPES,
                                "Invalid RTD type: give 'Pt3750', 'Pt3851', 'Pt3911', 'Pt3916', 'Pt3920' or 'Pt3928'");
    }
    if (is_given(prhs[4])) {
        wiring = read_named_value(prhs[4], WIRINGS, "Invalid wiring: give '2wire', '3wire' or '4wire'");
    }
    // Choosing 'none' changes only the source; the driver call still receives the current held in
    // excitation_current.
    if (is_given(prhs[5])) {
        excitation_source = read_named_value(prhs[5], EXCITATION_SOURCES,
                                             "Invalid excitation source: give 'internal', 'external' or 'none'");
    }
    if (is_given(prhs[6])) {
        excitation_current =
            read_positive(prhs[6], "Invalid excitation current: give the amperes above zero, such as 1e-3");
    }
    if (is_given(prhs[7])) {
        r0 = read_positive(prhs[7], "Invalid R0: give the RTD's resistance at 0 degrees Celsius in ohms, such as 100");
    }
    report(DAQmxCreateAIRTDChan(channel.task, channel.physical, nullptr, channel.minimum, channel.maximum,
                                DAQmx_Val_DegC, type, wiring, excitation_source, excitation_current, r0));
}

// Takes up to seven optional arguments, prhs[3] to prhs[9]. Excitation, gage factor and gage
// resistance must be above zero, while the bridge voltage, Poisson ratio and lead resistance go
// through read_setting, which adds no such test because zero is a normal value for some of them.
void cmd_create_strain_gauge_channel(mxArray *[], const mxArray *prhs[]) {
    SensorChannel channel;
    read_sensor_channel(prhs,
                        "Invalid strain range: give the minimum and maximum strain as a real double array of two "
                        "elements, such as [-0.001 0.001]",
                        &channel);
    // The defaults describe one active gage. For a quarter bridge the output is about gage factor
    // * strain / 4, so a strain of 0.001 with factor 2.0 gives 0.0005 volts per volt, or 1.25 mV
    // at 2.5 V.
    int32 configuration = DAQmx_Val_QuarterBridgeI;
    float64 excitation = 2.5;
    float64 gage_factor = 2.0;
    // Zero stands for a bridge that is balanced when unstrained; a measured offset may have either
    // sign.
    float64 initial_bridge_voltage = 0.0;
    float64 gage_resistance = 350.0;
    float64 poisson_ratio = 0.3;
    float64 lead_resistance = 0.0;
    if (is_given(prhs[3])) {
        configuration = read_named_value(prhs[3], STRAIN_CONFIGURATIONS,
                                         "Invalid bridge configuration: give 'full_bridge_i', 'full_bridge_ii', "
                                         "'full_bridge_iii', 'half_bridge_i', 'half_bridge_ii', 'quarter_bridge_i' "
                                         "or 'quarter_bridge_ii'");
    }
    if (is_given(prhs[4])) {
        excitation = read_positive(prhs[4], "Invalid excitation: give the volts above zero, such as 2.5");
    }
    if (is_given(prhs[5])) {
        gage_factor = read_positive(prhs[5], "Invalid gage factor: give a number above zero, such as 2.0");
    }
    if (is_given(prhs[6])) {
        initial_bridge_voltage =
            read_setting(prhs[6], "Invalid initial bridge voltage: give the volts of the unstrained bridge, such as 0");
    }
    if (is_given(prhs[7])) {
        gage_resistance =
            read_positive(prhs[7], "Invalid gage resistance: give the gage's nominal ohms above zero, such as 350");
    }
    if (is_given(prhs[8])) {
        poisson_ratio = read_setting(prhs[8], "Invalid Poisson ratio: give a finite real number, such as 0.3");
    }
    if (is_given(prhs[9])) {
        lead_resistance =
            read_setting(prhs[9], "Invalid lead wire resistance: give the ohms of the lead wires, such as 0");
    }
    // The excitation source is fixed as internal here, so the excitation argument is the voltage
    // asked of the device. The last nullptr means no custom scale, in keeping with the strain
    // units.
    report(DAQmxCreateAIStrainGageChan(channel.task, channel.physical, nullptr, channel.minimum, channel.maximum,
                                       DAQmx_Val_Strain, configuration, DAQmx_Val_Internal, excitation, gage_factor,
                                       initial_bridge_voltage, gage_resistance, poisson_ratio, lead_resistance,
                                       nullptr));
}

// Measures the bridge's plain ratio, without turning it into strain. The range is in volts per
// volt, so 0.002 at the default 2.5 V excitation is a signal of 5 mV.
void cmd_create_bridge_channel(mxArray *[], const mxArray *prhs[]) {
    SensorChannel channel;
    read_sensor_channel(prhs,
                        "Invalid bridge range: give the minimum and maximum in volts per volt as a real double array "
                        "of two elements, such as [-0.002 0.002]",
                        &channel);
    int32 configuration = DAQmx_Val_FullBridge;
    float64 excitation = 2.5;
    float64 bridge_resistance = 350.0;
    if (is_given(prhs[3])) {
        configuration = read_named_value(prhs[3], BRIDGE_CONFIGURATIONS,
                                         "Invalid bridge configuration: give 'full', 'half' or 'quarter'");
    }
    if (is_given(prhs[4])) {
        excitation = read_positive(prhs[4], "Invalid excitation: give the volts above zero, such as 2.5");
    }
    if (is_given(prhs[5])) {
        bridge_resistance =
            read_positive(prhs[5], "Invalid bridge resistance: give the bridge's nominal ohms above zero, such as 350");
    }
    report(DAQmxCreateAIBridgeChan(channel.task, channel.physical, nullptr, channel.minimum, channel.maximum,
                                   DAQmx_Val_VoltsPerVolt, configuration, DAQmx_Val_Internal, excitation,
                                   bridge_resistance, nullptr));
}

// Optional arguments are the sensitivity, the terminal configuration and the excitation current;
// the terminal comes second here, not first as for current inputs.
void cmd_create_accelerometer_channel(mxArray *[], const mxArray *prhs[]) {
    SensorChannel channel;
    read_sensor_channel(prhs,
                        "Invalid acceleration range: give the minimum and maximum in g as a real double array of two "
                        "elements, such as [-5 5]",
                        &channel);
    // Millivolts per g, matching DAQmx_Val_mVoltsPerG in the driver call; the two must change
    // together. At 100, a range of [-5 5] g corresponds to -0.5 to 0.5 V.
    float64 sensitivity = 100.0;
    int32 terminal = DAQmx_Val_Cfg_Default;
    float64 excitation_current = 0.004;
    if (is_given(prhs[3])) {
        sensitivity = read_positive(prhs[3], "Invalid sensitivity: give the millivolts per g above zero, such as 100");
    }
    if (is_given(prhs[4])) {
        terminal = read_terminal_configuration(prhs[4]);
    }
    if (is_given(prhs[5])) {
        excitation_current =
            read_positive(prhs[5], "Invalid excitation current: give the amperes above zero, such as 0.004");
    }
    report(DAQmxCreateAIAccelChan(channel.task, channel.physical, nullptr, terminal, channel.minimum, channel.maximum,
                                  DAQmx_Val_AccelUnit_g, sensitivity, DAQmx_Val_mVoltsPerG, DAQmx_Val_Internal,
                                  excitation_current, nullptr));
}

// The one output channel among these commands, and the one with no optional arguments: the range
// is all it reads beyond the task and channel. Units stay in amperes with no custom scale, so [0
// 0.02] means 0 to 20 mA.
void cmd_create_current_output_channel(mxArray *[], const mxArray *prhs[]) {
    SensorChannel channel;
    read_sensor_channel(prhs,
                        "Invalid current range: give the minimum and maximum in amperes as a real double array of "
                        "two elements, such as [0 0.02]",
                        &channel);
    report(DAQmxCreateAOCurrentChan(channel.task, channel.physical, nullptr, channel.minimum, channel.maximum,
                                    DAQmx_Val_Amps, nullptr));
}
