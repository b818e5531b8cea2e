// Sensor channels and scales through the test host: each argument reaches
// the driver with the driver's constant, the defaults fill what a call
// leaves out, and named values the commands do not know are refused before
// any driver call.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support.h"

namespace {

using ::testing::ElementsAre;

// A double as the driver's log writes it.
std::string g17(double value) {
    // Ample room: the longest result, such as -1.7976931348623157e+308, takes 24 characters and
    // the terminator.
    char text[40];
    // 17 significant digits identify a double exactly, and they can differ from the literal: 0.3
    // becomes 0.29999999999999999. Expected texts use this helper for such fractions and plain
    // digits for values like 2.5.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Fixture for the sensor channels and scales. Its helpers are public because the lambdas in the
// case table reach them through a SensorsTest reference, which protected access would not allow
// from the test's derived class.
class SensorsTest : public HostTest {
public:
    // Makes a task and empties the driver's log, so a later log check sees just the calls made
    // after it. Check the log of one command before asking for the next task, or its calls are
    // gone.
    std::uint64_t task() {
        mxArray *plhs[1] = {};
        // The running number keeps names apart when a test makes several tasks without a reset:
        // sensors1, sensors2 and so on.
        std::string name = "sensors" + std::to_string(++tasks_);
        // EXPECT and not ASSERT, since an ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_EQ(host_call("create_task", {host_text(name)}, 1, plhs).identifier, "");
        std::uint64_t handle = host_uint64_value(plhs[0]);
        simctl_log_clear();
        return handle;
    }
    // The 1 by 2 double array the commands take as their minimum and maximum.
    mxArray *range(double minimum, double maximum) { return host_doubles(1, 2, {minimum, maximum}); }

private:
    // Starts at zero for each test, as the test framework makes a new fixture object for it, and
    // is not set back by the resets inside the loops.
    int tasks_ = 0;
};

// One row of the table: a command, how to build its arguments, and the single driver call they
// must lead to. Both builders are functions because the task's handle differs and is known only
// while the case runs.
struct CallCase {
    const char *what;
    const char *command;
    // The arguments after the task, given the task's handle array.
    std::function<std::vector<const mxArray *>(SensorsTest &)> arguments;
    // The driver call, given the task as the log shows it.
    std::function<std::string(const std::string &)> expected;
};

// Pairs for most commands a call with the required arguments alone and one with everything given,
// so a default and a passed value are both seen at the same place in the driver's call.
TEST_F(SensorsTest, EachArgumentReachesTheDriverWithItsConstantAndDefaultsFillTheRest) {
    const CallCase cases[] = {
        {"current, defaults", "create_current_input_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod2/ai0"), t.range(-0.02, 0.02)};
         },
         [](const std::string &h) {
             // Left out, the terminal configuration and the shunt location both arrive as -1 and
             // the shunt resistance as 249. The closing NULL is the scale's name, as none is
             // given.
             return "DAQmxCreateAICurrentChan(" + h + ", \"SimChassis2Mod2/ai0\", NULL, -1, " + g17(-0.02) + ", " +
                    g17(0.02) + ", 10342, -1, 249, NULL)";
         }},
        {"current, every argument", "create_current_input_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod2/ai1"), t.range(0.004, 0.02), host_text("differential"),
                     host_text("external"), host_double(100.5)};
         },
         [](const std::string &h) {
             // The same places now carry 10106 for 'differential', 10167 for 'external' and the
             // resistance 100.5.
             return "DAQmxCreateAICurrentChan(" + h + ", \"SimChassis2Mod2/ai1\", NULL, 10106, " + g17(0.004) + ", " +
                    g17(0.02) + ", 10342, 10167, 100.5, NULL)";
         }},
        {"thermocouple, defaults", "create_thermocouple_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod1/ai0"), t.range(0, 100)};
         },
         [](const std::string &h) {
             // The defaults are 10073 for the type, 10200 for the cold junction and 25 for its
             // temperature, with NULL in place of a cold junction channel.
             return "DAQmxCreateAIThrmcplChan(" + h +
                    ", \"SimChassis2Mod1/ai0\", NULL, 0, 100, 10143, 10073, 10200, "
                    "25, NULL)";
         }},
        {"thermocouple, constant cold junction", "create_thermocouple_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             // The cold junction temperature is an int32 here and still arrives as 21, so its
             // class need not be double.
             return {host_text("SimChassis2Mod1/ai1"), t.range(-50, 300), host_text("T"), host_text("constant"),
                     host_int32(21)};
         },
         [](const std::string &h) {
             return "DAQmxCreateAIThrmcplChan(" + h +
                    ", \"SimChassis2Mod1/ai1\", NULL, -50, 300, 10143, 10086, "
                    "10116, 21, NULL)";
         }},
        {"thermocouple, cold junction channel", "create_thermocouple_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod1/ai2"), t.range(0, 100), host_text("J"), host_text("channel"),
                     host_text("SimChassis2Mod1/ai3")};
         },
         [](const std::string &h) {
             // With 'channel' the fifth argument is a name and moves to the last place of the
             // driver's call, while the temperature keeps its default of 25.
             return "DAQmxCreateAIThrmcplChan(" + h +
                    ", \"SimChassis2Mod1/ai2\", NULL, 0, 100, 10143, 10072, 10113, "
                    "25, \"SimChassis2Mod1/ai3\")";
         }},
        {"RTD, defaults", "create_rtd_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod5/ai0"), t.range(0, 100)};
         },
         [](const std::string &h) {
             // Four wires, 1 mA of excitation and 100 ohms at zero degrees are filled in when the
             // call stops after the range.
             return "DAQmxCreateAIRTDChan(" + h + ", \"SimChassis2Mod5/ai0\", NULL, 0, 100, 10143, 10071, 4, 10200, " +
                    g17(1e-3) + ", 100)";
         }},
        {"RTD, every argument", "create_rtd_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             // Each value differs from its default, so an argument that was dropped and replaced
             // by the default would show.
             return {host_text("SimChassis2Mod5/ai1"),
                     t.range(-20, 60),
                     host_text("Pt3916"),
                     host_text("3wire"),
                     host_text("external"),
                     host_double(2.5e-3),
                     host_double(1000)};
         },
         [](const std::string &h) {
             // The wiring name reaches the driver as its number of wires: '3wire' becomes 3.
             return "DAQmxCreateAIRTDChan(" + h + ", \"SimChassis2Mod5/ai1\", NULL, -20, 60, 10143, 10069, 3, 10167, " +
                    g17(2.5e-3) + ", 1000)";
         }},
        {"RTD, [] taking the defaults before the last", "create_rtd_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             // Optional arguments go by position, so reaching the last one needs something in the
             // places before it. An empty array does that, whether it is 0 by 0 or 1 by 0.
             return {
                 host_text("SimChassis2Mod5/ai2"), t.range(0, 100),        host_doubles(0, 0, {}), host_text("2wire"),
                 host_doubles(0, 0, {}),           host_doubles(1, 0, {}), host_double(500)};
         },
         [](const std::string &h) {
             // The type, the excitation source and its current match the all-defaults case, while
             // '2wire' and 500 come from the call.
             return "DAQmxCreateAIRTDChan(" + h + ", \"SimChassis2Mod5/ai2\", NULL, 0, 100, 10143, 10071, 2, 10200, " +
                    g17(1e-3) + ", 500)";
         }},
        {"strain gauge, defaults", "create_strain_gauge_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod4/ai0"), t.range(-0.001, 0.001)};
         },
         [](const std::string &h) {
             // After the excitation source, 10200, come the defaults in the driver's order: 2.5 V
             // excitation, gauge factor 2, initial bridge voltage 0, 350 ohms, Poisson ratio 0.3
             // and lead resistance 0.
             return "DAQmxCreateAIStrainGageChan(" + h + ", \"SimChassis2Mod4/ai0\", NULL, " + g17(-0.001) + ", " +
                    g17(0.001) + ", 10299, 10271, 10200, 2.5, 2, 0, 350, " + g17(0.3) + ", 0, NULL)";
         }},
        {"strain gauge, every argument", "create_strain_gauge_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             // Six numbers follow the configuration, all different from one another, so that two
             // of them swapped on the way to the driver would change the log.
             return {host_text("SimChassis2Mod4/ai1"),
                     t.range(-0.002, 0.002),
                     host_text("half_bridge_ii"),
                     host_double(5),
                     host_double(2.1),
                     host_double(0.25),
                     host_double(120),
                     host_double(0.285),
                     host_double(0.5)};
         },
         [](const std::string &h) {
             // The excitation source stays 10200 even here: the command has no argument for it,
             // and its numbers continue right after.
             return "DAQmxCreateAIStrainGageChan(" + h + ", \"SimChassis2Mod4/ai1\", NULL, " + g17(-0.002) + ", " +
                    g17(0.002) + ", 10299, 10189, 10200, 5, " + g17(2.1) + ", 0.25, 120, " + g17(0.285) +
                    ", 0.5, NULL)";
         }},
        {"bridge, defaults", "create_bridge_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod4/ai2"), t.range(-0.002, 0.002)};
         },
         [](const std::string &h) {
             // Unlike the strain gauge call this one ends after the excitation and the bridge
             // resistance, 2.5 and 350.
             return "DAQmxCreateAIBridgeChan(" + h + ", \"SimChassis2Mod4/ai2\", NULL, " + g17(-0.002) + ", " +
                    g17(0.002) + ", 15896, 10182, 10200, 2.5, 350, NULL)";
         }},
        {"bridge, every argument", "create_bridge_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod4/ai3"), t.range(-0.01, 0.01), host_text("half"), host_double(10),
                     host_double(1000)};
         },
         [](const std::string &h) {
             // 'half' arrives as 10187, where the default above is 10182; the two numbers keep the
             // order of the command.
             return "DAQmxCreateAIBridgeChan(" + h + ", \"SimChassis2Mod4/ai3\", NULL, " + g17(-0.01) + ", " +
                    g17(0.01) + ", 15896, 10187, 10200, 10, 1000, NULL)";
         }},
        {"accelerometer, defaults", "create_accelerometer_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod3/ai0"), t.range(-5, 5)};
         },
         [](const std::string &h) {
             // The sensitivity defaults to 100 and the excitation current to 4 mA, with -1 for a
             // terminal configuration that was not given.
             return "DAQmxCreateAIAccelChan(" + h +
                    ", \"SimChassis2Mod3/ai0\", NULL, -1, -5, 5, 10186, 100, 12509, "
                    "10200, " +
                    g17(0.004) + ", NULL)";
         }},
        {"accelerometer, every argument", "create_accelerometer_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             // The command takes the sensitivity before the terminal configuration, but the driver
             // wants the terminal ahead of the range and the sensitivity behind it, so the two
             // trade places.
             return {host_text("SimChassis2Mod3/ai1"), t.range(-2, 2), host_double(1000),
                     host_text("pseudodifferential"), host_double(0.002)};
         },
         [](const std::string &h) {
             return "DAQmxCreateAIAccelChan(" + h +
                    ", \"SimChassis2Mod3/ai1\", NULL, 12529, -2, 2, 10186, 1000, "
                    "12509, 10200, " +
                    g17(0.002) + ", NULL)";
         }},
        {"current output", "create_current_output_channel",
         [](SensorsTest &t) -> std::vector<const mxArray *> {
             return {host_text("SimChassis2Mod6/ao0"), t.range(0, 0.02)};
         },
         [](const std::string &h) {
             // The command has no options in this call: the range is passed on and the scale's
             // name is NULL.
             return "DAQmxCreateAOCurrentChan(" + h + ", \"SimChassis2Mod6/ao0\", NULL, 0, " + g17(0.02) +
                    ", 10342, NULL)";
         }},
    };
    for (const CallCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Host and simulator both start afresh for each case, so channels of an earlier case
        // cannot influence a later one.
        host_reset();
        simctl_reset();
        std::uint64_t handle = task();
        // Built after the resets, when the case's own task already exists.
        std::vector<const mxArray *> arguments = c.arguments(*this);
        // The table leaves the task out, though the commands expect it as their first argument.
        arguments.insert(arguments.begin(), host_uint64(handle));
        HostMessage error = host_call(c.command, arguments, 0, nullptr);
        EXPECT_EQ(error.identifier, "") << error.text;
        // A list of one element: the command must make this call and no other.
        EXPECT_THAT(driver_log(), ElementsAre(c.expected(logged_handle(handle))));
    }
}

// Follows scales from their creation to the channels that name them. 'psi' is 2.5 times the volts
// minus 1, so the device's -10 to 10 V become -26 to 24, the range of the first channel.
TEST_F(SensorsTest, ALinearScaleIsMadeAndNamedByTheChannelsThatUseIt) {
    ASSERT_EQ(host_call("create_linear_scale",
                        {host_text("psi"), host_double(2.5), host_int32(-1), host_text("volts"), host_text("psi")}, 0,
                        nullptr)
                  .identifier,
              "");
    // 1000 mA per ampere, so the range of -20 to 20 used below stands for -0.02 to 0.02 A.
    ASSERT_EQ(
        host_call("create_linear_scale",
                  {host_text("mA"), host_double(1000), host_double(0), host_text("amps"), host_text("mA")}, 0, nullptr)
            .identifier,
        "");
    std::uint64_t voltage = task();
    ASSERT_EQ(host_call("create_input_channel",
                        {host_uint64(voltage), host_text("Dev1/ai0"), range(-26, 24), host_logical(false),
                         host_text("rse"), host_text("psi")},
                        0, nullptr)
                  .identifier,
              "");
    // With a scale named, the units argument is 10065, against 10348 for a plain voltage channel,
    // and the scale's name takes the place of NULL.
    EXPECT_THAT(driver_log(), ElementsAre("DAQmxCreateAIVoltageChan(" + logged_handle(voltage) +
                                          ", \"Dev1/ai0\", NULL, 10083, -26, 24, 10065, \"psi\")"));
    std::uint64_t current = task();
    // The scale comes last, so the arguments before it are written out; 'default' still reaches
    // the driver as -1.
    ASSERT_EQ(host_call("create_current_input_channel",
                        {host_uint64(current), host_text("SimChassis2Mod2/ai4"), range(-20, 20), host_text("default"),
                         host_text("internal"), host_double(249), host_text("mA")},
                        0, nullptr)
                  .identifier,
              "");
    // A current channel gets the same 10065 for its units as the voltage channel, where 10342
    // stands without a scale.
    EXPECT_THAT(driver_log(), ElementsAre("DAQmxCreateAICurrentChan(" + logged_handle(current) +
                                          ", \"SimChassis2Mod2/ai4\", NULL, -1, -20, 20, 10065, 10200, 249, \"mA\")"));
    // The range is in the scaled units: 30 psi is past the device's 10 V.
    std::uint64_t past = task();
    // 30 psi is (30 + 1) / 2.5 = 12.4 V. The lower limit is still the -26 accepted above, so the
    // upper one causes the failure.
    HostMessage error = host_call("create_input_channel",
                                  {host_uint64(past), host_text("Dev1/ai0"), range(-26, 30), host_logical(false),
                                   host_text("default"), host_text("psi")},
                                  0, nullptr);
    // The driver reports this one, so the test looks for its status code inside a longer message
    // instead of comparing the whole text.
    EXPECT_NE(error.text.find("Status Code: -200079"), std::string::npos) << error.text;
    // A scale no call made.
    error = host_call("create_input_channel",
                      {host_uint64(past), host_text("Dev1/ai0"), range(-1, 1), host_logical(false),
                       host_text("default"), host_text("bar")},
                      0, nullptr);
    // A range of -1 to 1 would do for the device; what fails is the name 'bar', with a status code
    // of its own.
    EXPECT_NE(error.text.find("Status Code: -200378"), std::string::npos) << error.text;
}

// Checks the scale call by itself: slope, offset, the constant for the units before scaling and
// the free text for the units after it.
TEST_F(SensorsTest, TheScaleCallCarriesEachArgument) {
    ASSERT_EQ(host_call("create_linear_scale",
                        {host_text("strain_ue"), host_double(1e6), host_double(0.5), host_text("strain"),
                         host_text("microstrain")},
                        0, nullptr)
                  .identifier,
              "");
    // A scale belongs to no task, so no handle appears, and 1e6 is printed as 1000000. The check
    // has to come before task() below, which clears the log.
    EXPECT_THAT(driver_log(), ElementsAre("DAQmxCreateLinScale(\"strain_ue\", 1000000, 0.5, 10299, \"microstrain\")"));
    // An empty scale name names no scale: the channel keeps its own units.
    std::uint64_t handle = task();
    ASSERT_EQ(host_call("create_input_channel",
                        {host_uint64(handle), host_text("Dev1/ai1"), range(-1, 1), host_logical(false),
                         host_text("default"), host_text("")},
                        0, nullptr)
                  .identifier,
              "");
    // Looks at the last entry alone. The empty name becomes NULL and the units go back to 10348.
    EXPECT_EQ(driver_log().back(),
              "DAQmxCreateAIVoltageChan(" + logged_handle(handle) + ", \"Dev1/ai1\", NULL, -1, -1, 1, 10348, NULL)");
}

// A command with texts for its arguments and the message that must refuse them. The texts are
// turned into host arrays in the loop below.
struct RefusalCase {
    const char *command;
    std::vector<const char *> texts;  // the arguments after the task and the channel; "#" a range
    const char *refusal;
};

// Each row is valid up to its last text, so the message names the argument meant. Case counts as
// well: 'k' and 'Full' are refused.
TEST_F(SensorsTest, UnknownNamesAndBadNumbersAreRefusedBeforeAnyDriverCall) {
    const RefusalCase cases[] = {
        {"create_current_input_channel",
         {"#", "floating"},
         "Invalid terminal configuration: give 'default', 'rse', 'nrse', 'differential' or 'pseudodifferential'"},
        {"create_current_input_channel",
         {"#", "default", "outside"},
         "Invalid shunt location: give 'default', 'internal' or 'external'"},
        {"create_thermocouple_channel",
         {"#", "k"},
         "Invalid thermocouple type: give 'J', 'K', 'N', 'R', 'S', 'T', 'B' or 'E'"},
        {"create_thermocouple_channel",
         {"#", "K", "ice"},
         "Invalid cold junction: give 'builtin', 'constant' or 'channel'"},
        {"create_thermocouple_channel",
         {"#", "K", "channel"},
         "Invalid arguments: a 'channel' cold junction takes the channel that measures it"},
        {"create_thermocouple_channel",
         {"#", "K", "builtin", "x"},
         "Invalid arguments: a 'builtin' cold junction takes no value"},
        {"create_rtd_channel",
         {"#", "Pt100"},
         "Invalid RTD type: give 'Pt3750', 'Pt3851', 'Pt3911', 'Pt3916', 'Pt3920' or 'Pt3928'"},
        {"create_rtd_channel", {"#", "Pt3851", "5wire"}, "Invalid wiring: give '2wire', '3wire' or '4wire'"},
        {"create_rtd_channel",
         {"#", "Pt3851", "4wire", "battery"},
         "Invalid excitation source: give 'internal', 'external' or 'none'"},
        {"create_strain_gauge_channel",
         {"#", "quarter_bridge_iii"},
         "Invalid bridge configuration: give 'full_bridge_i', 'full_bridge_ii', 'full_bridge_iii', 'half_bridge_i', "
         "'half_bridge_ii', 'quarter_bridge_i' or 'quarter_bridge_ii'"},
        {"create_bridge_channel", {"#", "Full"}, "Invalid bridge configuration: give 'full', 'half' or 'quarter'"},
        {"create_accelerometer_channel",
         {"#", "100"},
         "Invalid sensitivity: give the millivolts per g above zero, such as 100"},
        {"create_current_input_channel",
         {"two"},
         "Invalid current range: give the minimum and maximum in amperes as a real double array of two elements, "
         "such as [-0.02 0.02]"},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.refusal);
        host_reset();
        simctl_reset();
        std::uint64_t handle = task();
        // The same channel serves every row, whatever the command measures: the arguments are
        // refused before the driver could judge the channel.
        std::vector<const mxArray *> arguments = {host_uint64(handle), host_text("SimChassis2Mod1/ai0")};
        for (const char *text : c.texts) {
            // '#' becomes the range 0 to 1. Any other text is passed as a text, which is how 'two'
            // stands in for a range and '100' for a sensitivity that is not a number.
            arguments.push_back(std::string(text) == "#" ? range(0, 1) : host_text(text));
        }
        HostMessage error = host_call(c.command, arguments, 0, nullptr);
        EXPECT_EQ(error.identifier, "QatoDAQmx:param");
        EXPECT_EQ(error.text, c.refusal);
        // task() emptied the log in this pass, so an entry here could come only from the refused
        // command.
        EXPECT_TRUE(driver_log().empty());
    }
    // Numbers that are not above zero, and a scale's units it does not know.
    std::uint64_t handle = task();
    // Zero is the boundary itself: the excitation has to be above it, not just non-negative.
    HostMessage error = host_call("create_bridge_channel",
                                  {host_uint64(handle), host_text("SimChassis2Mod4/ai0"), range(-0.002, 0.002),
                                   host_text("full"), host_double(0)},
                                  0, nullptr);
    EXPECT_EQ(error.text, "Invalid excitation: give the volts above zero, such as 2.5");
    // The scale commands take no task, so these calls start directly with the scale's name.
    error =
        host_call("create_linear_scale",
                  {host_text("s"), host_double(1), host_double(0), host_text("furlongs"), host_text("x")}, 0, nullptr);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    // rfind with position 0 matches at the start alone. The message goes on with further unit
    // names, which the test leaves open.
    EXPECT_EQ(error.text.rfind("Invalid pre-scaled units: give 'volts', 'amps',", 0), 0u) << error.text;
    // NaN is of class double but not finite, so it is refused as a slope before a scale is made.
    error =
        host_call("create_linear_scale",
                  {host_text("s"), host_double(NAN), host_double(0), host_text("volts"), host_text("x")}, 0, nullptr);
    EXPECT_EQ(error.text, "Invalid slope: give a finite real number, such as 2.5");
    // Covers the three refusals since the last task() call together.
    EXPECT_TRUE(driver_log().empty());
}

// These arguments pass the extension's own checks and are turned down by the driver, so the
// identifier is QatoDAQmx:DAQerror and not the QatoDAQmx:param of the refusals above.
TEST_F(SensorsTest, AChannelTypeTheDeviceCannotMeasureFailsAtCreation) {
    struct Failure {
        const char *command;
        const char *channel;
        double minimum;
        double maximum;
        int32_t status;
    };
    // Two kinds of failure: -200431 where the channel does not support the measurement or output,
    // and -200079 where it does but the range is too wide. The same current channel is accepted
    // from -0.02 to 0.02, and the same thermocouple channel from 0 to 100.
    const Failure failures[] = {
        {"create_thermocouple_channel", "Dev1/ai0", 0, 100, -200431},
        {"create_accelerometer_channel", "SimChassis2Mod2/ai0", -5, 5, -200431},
        {"create_current_output_channel", "Dev1/ao0", 0, 0.02, -200431},
        {"create_current_input_channel", "SimChassis2Mod2/ai0", -0.03, 0.02, -200079},
        {"create_thermocouple_channel", "SimChassis2Mod1/ai0", 0, 2000, -200079},
    };
    for (const Failure &f : failures) {
        SCOPED_TRACE(std::string(f.command) + " " + f.channel);
        // No reset between the rows; the numbered names keep the tasks apart.
        std::uint64_t handle = task();
        HostMessage error =
            host_call(f.command, {host_uint64(handle), host_text(f.channel), range(f.minimum, f.maximum)}, 0, nullptr);
        EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
        // The status is looked up inside the message, since the driver's wording around it is not
        // part of the check.
        EXPECT_NE(error.text.find("Status Code: " + std::to_string(f.status)), std::string::npos) << error.text;
    }
    // An excitation the module cannot give.
    std::uint64_t handle = task();
    // 7 V is above zero and so passes the extension's check; the refusal comes from the driver.
    HostMessage error = host_call("create_strain_gauge_channel",
                                  {host_uint64(handle), host_text("SimChassis2Mod4/ai0"), range(-0.001, 0.001),
                                   host_text("quarter_bridge_i"), host_double(7)},
                                  0, nullptr);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    // The message must name the property at fault, which tells this failure from one caused by the
    // range or the bridge configuration.
    EXPECT_NE(error.text.find("DAQmx_AI_Excit_Val"), std::string::npos) << error.text;
}

}  // namespace
