// The simulated driver's rig files on its C interface, so that the sanitizer
// build runs the reading of every kind of bad file too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../sim/sim_driver.h"
#include "daqmx_sim.h"

namespace {

const sim::int32 RIG_INVALID = -200999;

class SimulatedRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char *name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A name of this run's own: the leak check runs the same tests in
        // another process at the same time.
        file_ = (std::filesystem::temp_directory_path() /
                 (std::string("qatodaqmx_") + name + "_" + std::to_string(std::random_device{}()) + ".json"))
                    .string();
        simctl_reset();
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
        simctl_reset();
    }
    sim::int32 load(const std::string &text) {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << text;
        return simctl_use_rig(file_.c_str());
    }
    // The device list's status, and the extended error text after it.
    static sim::int32 device_names(std::string *names, std::string *error) {
        char text[2048];
        sim::int32 status = sim::DAQmxGetSysDevNames(text, sizeof text);
        *names = status == 0 ? text : "";
        sim::DAQmxGetExtendedErrorInfo(text, sizeof text);
        *error = text;
        return status;
    }
    std::string file_;
};

// Every cut of the built-in rig file short of its last brace is bad JSON:
// each loads nothing and names its place.
TEST_F(SimulatedRigTest, CutRigFilesLoadNothing) {
    const std::string rig = simctl_builtin_rig();
    std::size_t end = rig.rfind('}');
    ASSERT_NE(end, std::string::npos);
    for (std::size_t length = 0; length <= end; length += 3) {
        SCOPED_TRACE(length);
        EXPECT_EQ(load(rig.substr(0, length)), RIG_INVALID);
        std::string names;
        std::string error;
        EXPECT_EQ(device_names(&names, &error), RIG_INVALID);
        EXPECT_EQ(names, "");
        EXPECT_NE(error.find("Rig File: " + file_ + "\nPlace: line "), std::string::npos) << error;
    }
    EXPECT_EQ(load(rig), 0);
    std::string names;
    std::string error;
    EXPECT_EQ(device_names(&names, &error), 0);
    EXPECT_EQ(names,
              "Dev1, SimChassis1, SimChassis1Mod1, SimChassis1Mod2, SimChassis1Mod3, SimChassis1Mod4, SimChassis2, "
              "SimChassis2Mod1, SimChassis2Mod2, SimChassis2Mod3, SimChassis2Mod4, SimChassis2Mod5, SimChassis2Mod6, "
              "SimNet1");
}

// Each field of a device given a value of a kind it never takes is named by
// its JSON path, and nothing of the rig is loaded.
TEST_F(SimulatedRigTest, FieldOfTheWrongKindIsNamed) {
    const char *required[][2] = {
        {"name", "\"A\""}, {"product_type", "\"T\""}, {"product_number", "1"}, {"category", "1"}, {"serial", "1"}};
    const char *fields[] = {"name", "kind", "product_type", "product_number", "category", "serial",
                            "ai",   "ao",   "ai_range",     "ao_range",       "max_rate", "modules"};
    const char *values[] = {"null", "{}", "[[]]", "-1", "true", "\"\""};
    for (const char *field : fields) {
        for (const char *value : values) {
            std::string device = std::string("{\"") + field + "\": " + value;
            for (const auto &pair : required) {
                if (std::string(pair[0]) != field) {
                    device += std::string(", \"") + pair[0] + "\": " + pair[1];
                }
            }
            std::string text = "{\"devices\": [" + device + "}]}";
            SCOPED_TRACE(text);
            EXPECT_EQ(load(text), RIG_INVALID);
            std::string names;
            std::string error;
            EXPECT_EQ(device_names(&names, &error), RIG_INVALID);
            EXPECT_NE(error.find(std::string("Place: /devices/0/") + field + "\n"), std::string::npos) << error;
        }
    }
}

TEST_F(SimulatedRigTest, AnUnknownCategoryNameListsTheAcceptedOnes) {
    EXPECT_EQ(load("{\"devices\": [{\"name\": \"A\", \"product_type\": \"T\", \"product_number\": 1, "
                   "\"category\": \"XSeries\", \"serial\": 1}]}"),
              RIG_INVALID);
    char text[2048];
    EXPECT_EQ(simctl_rig_error(text, sizeof text), RIG_INVALID);
    EXPECT_NE(std::string(text).find(
                  "Place: /devices/0/category\nProblem: unknown product category \"XSeries\"; give a number or one "
                  "of MSeriesDAQ, XSeriesDAQ, ESeriesDAQ, SSeriesDAQ, USBDAQ, AOSeries, CompactDAQChassis, "
                  "CSeriesModule, NetworkDAQ, FieldDAQ, Unknown\n"),
              std::string::npos)
        << text;
    // Each name listed is taken.
    for (const char *name : {"MSeriesDAQ", "CompactDAQChassis", "Unknown"}) {
        EXPECT_EQ(load(std::string("{\"devices\": [{\"name\": \"A\", \"product_type\": \"T\", \"product_number\": 1, "
                                   "\"category\": \"") +
                       name + "\", \"serial\": 1}]}"),
                  0)
            << name;
        EXPECT_EQ(simctl_rig_error(nullptr, 0), 0);
    }
}

// ---- What the simulation's own sources say ------------------------------------

std::string source(const char *relative) {
    std::ifstream in(std::string(QATODAQMX_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool identifier_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Each identifier of text that begins with prefix (at a word's start) and is
// followed by follow, with what comes after follow.
std::vector<std::pair<std::string, std::string>> identifiers(const std::string &text, const std::string &prefix,
                                                             const std::string &follow) {
    std::vector<std::pair<std::string, std::string>> found;
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        if (at > 0 && identifier_char(text[at - 1])) {
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && identifier_char(text[end])) {
            ++end;
        }
        if (text.compare(end, follow.size(), follow) == 0) {
            found.push_back({text.substr(at, end - at), text.substr(end + follow.size(), 64)});
        }
    }
    return found;
}

// Every status the simulation returns is one of its named statuses, and
// each has the driver's text: DAQmxGetErrorString knows it.
TEST(SimulatedStatuses, EveryStatusReturnedHasItsText) {
    const std::string names = source("sim/core/statuses.h");
    std::set<std::string> named;
    std::vector<sim::int32> statuses;
    for (const char *prefix : {"ERR_", "WARN_"}) {
        for (const auto &entry : identifiers(names, prefix, ", ")) {
            named.insert(entry.first);
            statuses.push_back(std::stoi(entry.second));
        }
    }
    ASSERT_GE(statuses.size(), 20u);
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), -50103), statuses.end());
    for (sim::int32 status : statuses) {
        char text[1024];
        ASSERT_EQ(sim::DAQmxGetErrorString(status, text, sizeof text), 0);
        EXPECT_STRNE(text, "Error code could not be found.") << status;
        EXPECT_STRNE(text, "Warning code could not be found.") << status;
        EXPECT_GT(std::strlen(text), 10u) << status;
    }
    // What the simulation fails with is always a named status, in every
    // source of every folder under sim/.
    int scanned = 0;
    for (const std::filesystem::directory_entry &file :
         std::filesystem::recursive_directory_iterator(std::string(QATODAQMX_SOURCE_DIR) + "/sim")) {
        if (file.path().extension() != ".cpp") {
            continue;
        }
        ++scanned;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (const auto &call : identifiers(code, "fail", "(")) {
            if (call.first != "fail") {
                continue;
            }
            // The status may stand on the next line, as the layout breaks a long call.
            std::size_t first = call.second.find_first_not_of(" \t\r\n");
            std::string status = first == std::string::npos ? "" : call.second.substr(first);
            status = status.substr(0, status.find_first_of(",)"));
            // The definition's own parameter is no status returned.
            if (status != "int32 status") {
                EXPECT_TRUE(named.count(status) == 1) << file.path() << ": fail(" << status << ", ...)";
            }
        }
    }
    EXPECT_GT(scanned, 0) << "no source found under " << QATODAQMX_SOURCE_DIR << "/sim";
}

// The built-in rig is a kept copy of its file (sim/rig/builtin_rig.cpp).
TEST(SimulatedRig, BuiltinRigIsItsFile) {
    const std::string file = source("sim/rig/builtin.json");
    ASSERT_FALSE(file.empty()) << "sim/rig/builtin.json was not read";
    EXPECT_TRUE(file == simctl_builtin_rig())
        << "sim/rig/builtin_rig.cpp is not sim/rig/builtin.json; refresh it: python3 scripts/refresh_builtin_rig.py";
}

// Faults go only into functions the simulation exports: exactly those that
// sim_driver.h declares.
TEST(SimulatedStatuses, InjectionTakesOnlyExportedFunctions) {
    simctl_reset();
    const std::string header = source("sim/sim_driver.h");
    std::set<std::string> declared;
    for (const auto &declaration : identifiers(header, "DAQmx", "(")) {
        declared.insert(declaration.first);
    }
    std::set<std::string> exported;
    for (int32_t i = 0; simctl_driver_function(i) != nullptr; ++i) {
        exported.insert(simctl_driver_function(i));
    }
    // The differences, by name: a function declared and not exported has no
    // line in nicaiu.def, nor in the simulation's own list of the others.
    std::vector<std::string> not_exported;
    std::set_difference(declared.begin(), declared.end(), exported.begin(), exported.end(),
                        std::back_inserter(not_exported));
    std::vector<std::string> not_declared;
    std::set_difference(exported.begin(), exported.end(), declared.begin(), declared.end(),
                        std::back_inserter(not_declared));
    EXPECT_THAT(not_exported, testing::IsEmpty()) << "declared in sim_driver.h, not exported";
    EXPECT_THAT(not_declared, testing::IsEmpty()) << "exported, not declared in sim_driver.h";
    for (const std::string &name : declared) {
        EXPECT_EQ(simctl_inject(name.c_str(), 1, 0, SIM_FAULT_AFTER), 0) << name;
    }
    for (const char *name : {"DAQmxStartTaks", "daqmxstarttask", "", "simctl_reset"}) {
        EXPECT_EQ(simctl_inject(name, 1, -200077, SIM_FAULT_INSTEAD), -1) << name;
    }
    EXPECT_EQ(simctl_inject(nullptr, 1, -200077, SIM_FAULT_INSTEAD), -1);
    simctl_reset();
}

}  // namespace

namespace {

// A write to a running continuous output waits for room at most its
// timeout, then fails as the driver does; within it, the write is taken.
TEST(SimulatedGeneration, RunningOutputWriteWaitsForRoomAtMostItsTimeout) {
    simctl_reset();
    simctl_set_realtime(1);
    simctl_manual_clock(1);
    sim::TaskHandle task = nullptr;
    ASSERT_EQ(sim::DAQmxCreateTask("out", &task), 0);
    ASSERT_EQ(sim::DAQmxCreateAOVoltageChan(task, "Dev1/ao0", nullptr, -10, 10, sim::val::Volts, nullptr), 0);
    ASSERT_EQ(sim::DAQmxCfgSampClkTiming(task, nullptr, 1000, sim::val::Rising, sim::val::ContSamps, 100), 0);
    std::vector<double> samples(100, 1.0);
    sim::int32 written = 0;
    ASSERT_EQ(sim::DAQmxWriteAnalogF64(task, 100, 0, -1, sim::val::GroupByChannel, samples.data(), &written, nullptr),
              0);
    ASSERT_EQ(sim::DAQmxStartTask(task), 0);
    // Room for 100 comes 0.1 s in: a timeout of 0.05 s is too short.
    EXPECT_EQ(sim::DAQmxWriteAnalogF64(task, 100, 0, 0.05, sim::val::GroupByChannel, samples.data(), &written, nullptr),
              -200292);
    EXPECT_NEAR(simctl_last_wait(), 0.05, 1e-9);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(sim::DAQmxWriteAnalogF64(task, 100, 0, 0.06, sim::val::GroupByChannel, samples.data(), &written, nullptr),
              0);
    EXPECT_NEAR(simctl_last_wait(), 0.05, 1e-9);
    EXPECT_EQ(written, 100);
    simctl_reset();
}

}  // namespace

namespace {

// An input channel's property asked of an output channel is the driver's
// AttributeNotSupportedInTaskContext, with its own text.
TEST(SimulatedChannelProperties, PropertyOfAnOutputChannelIsNotSupportedInTheTask) {
    simctl_reset();
    sim::TaskHandle task = nullptr;
    ASSERT_EQ(sim::DAQmxCreateTask("out", &task), 0);
    ASSERT_EQ(sim::DAQmxCreateAOVoltageChan(task, "Dev1/ao0", nullptr, -10, 10, sim::val::Volts, nullptr), 0);
    EXPECT_EQ(sim::DAQmxSetAICoupling(task, "Dev1/ao0", sim::val::AC), -200452);
    char text[2048];
    sim::DAQmxGetExtendedErrorInfo(text, sizeof text);
    EXPECT_EQ(std::string(text),
              "Specified property is not supported by the device or is not applicable to the task.\n"
              "Property: DAQmx_AI_Coupling\nChannel Name: Dev1/ao0\nStatus Code: -200452");
    sim::DAQmxGetErrorString(-200452, text, sizeof text);
    EXPECT_STREQ(text, "Specified property is not supported by the device or is not applicable to the task.");
    simctl_reset();
}

}  // namespace

namespace {

// The rig's sensor tables against the figures they come from, each written
// here from its source and not from the simulation's tables: a C client's
// create call at a table's limits is taken, just past them refused with the
// driver's -200079 (a range) or -200077 (a value).
const sim::int32 RANGE_INVALID = -200079;
const sim::int32 VALUE_INVALID = -200077;

class SensorTables : public ::testing::Test {
protected:
    void SetUp() override {
        simctl_reset();
        simctl_set_realtime(0);
    }
    void TearDown() override { simctl_reset(); }
    // The status of one create call on a task of its own, the task cleared after.
    static sim::int32 created(const std::function<sim::int32(sim::TaskHandle)> &create) {
        sim::TaskHandle task = nullptr;
        EXPECT_EQ(sim::DAQmxCreateTask("", &task), 0);
        sim::int32 status = create(task);
        sim::DAQmxClearTask(task);
        return status;
    }
    // The mean of a finite read of the channel that create makes.
    static double mean_read(const std::function<sim::int32(sim::TaskHandle)> &create, double rate) {
        sim::TaskHandle task = nullptr;
        EXPECT_EQ(sim::DAQmxCreateTask("", &task), 0);
        EXPECT_EQ(create(task), 0);
        EXPECT_EQ(sim::DAQmxCfgSampClkTiming(task, nullptr, rate, sim::val::Rising, sim::val::FiniteSamps, 10), 0);
        double samples[10] = {};
        sim::int32 read = 0;
        EXPECT_EQ(sim::DAQmxReadAnalogF64(task, 10, 1.0, sim::val::GroupByChannel, samples, 10, &read, nullptr), 0);
        EXPECT_EQ(read, 10);
        sim::DAQmxClearTask(task);
        double sum = 0.0;
        for (double sample : samples) {
            sum += sample;
        }
        return sum / 10.0;
    }
};

// Each thermocouple type's range in degrees C, as NIST's ITS-90 reference
// tables give it (IEC 60584-1's), the ranges the NI 9211 measures over.
TEST_F(SensorTables, EachThermocoupleTypeTakesTheStandardsRange) {
    struct Type {
        const char *name;
        sim::int32 value;  // the driver's DAQmx_Val_*_Type_TC
        double lowest;
        double highest;
    };
    const Type types[] = {
        {"J", 10072, -210.0, 1200.0}, {"K", 10073, -270.0, 1372.0}, {"N", 10077, -270.0, 1300.0},
        {"R", 10082, -50.0, 1768.1},  {"S", 10085, -50.0, 1768.1},  {"T", 10086, -270.0, 400.0},
        {"B", 10047, 0.0, 1820.0},    {"E", 10055, -270.0, 1000.0},
    };
    for (const Type &type : types) {
        SCOPED_TRACE(std::string("type ") + type.name);
        auto thermocouple = [&](double lowest, double highest) {
            return created([&](sim::TaskHandle task) {
                return sim::DAQmxCreateAIThrmcplChan(task, "SimChassis2Mod1/ai0", nullptr, lowest, highest,
                                                     sim::val::DegC, type.value, sim::val::BuiltIn, 25.0, nullptr);
            });
        };
        EXPECT_EQ(thermocouple(type.lowest, type.highest), 0);
        EXPECT_EQ(thermocouple(type.lowest - 1.0, type.highest), RANGE_INVALID);
        EXPECT_EQ(thermocouple(type.lowest, type.highest + 1.0), RANGE_INVALID);
    }
}

// The units each create call takes from a C client, at the modules' own
// figures: the NI 9234's +-5 V, the NI 9237's +-25 mV/V and its
// excitations of 2, 2.5, 3.3, 5 and 10 V, the NI 9203's +-20 mA, the NI
// 9265's 0 to 20 mA, the NI 9216's 1 mA of excitation and an RTD's -200 to
// 850 degrees C (IEC 60751). A range is taken up to the limit and refused
// 1 % past it.
TEST_F(SensorTables, EachCreateCallTakesItsUnits) {
    using sim::TaskHandle;
    namespace val = sim::val;
    // An accelerometer on the NI 9234 at a sensitivity: +-5 V over it.
    auto accelerometer = [](double g, double sensitivity, sim::int32 units, double excitation) {
        return [=](TaskHandle t) {
            return sim::DAQmxCreateAIAccelChan(t, "SimChassis2Mod3/ai0", nullptr, val::Cfg_Default, -g, g,
                                               val::AccelUnit_g, sensitivity, units, val::Internal, excitation,
                                               nullptr);
        };
    };
    // The same at 100 mV/g, in other units of acceleration.
    auto accelerometer_in = [](double limit, sim::int32 units) {
        return [=](TaskHandle t) {
            return sim::DAQmxCreateAIAccelChan(t, "SimChassis2Mod3/ai0", nullptr, val::Cfg_Default, -limit, limit,
                                               units, 100, val::mVoltsPerG, val::Internal, 0.004, nullptr);
        };
    };
    auto bridge = [](double limit, sim::int32 units, double excitation) {
        return [=](TaskHandle t) {
            return sim::DAQmxCreateAIBridgeChan(t, "SimChassis2Mod4/ai0", nullptr, -limit, limit, units,
                                                10182 /* full bridge */, val::Internal, excitation, 350.0, nullptr);
        };
    };
    // A quarter bridge (I) of a gage factor: strain = 4 Vr / gage factor.
    auto strain = [](double limit, double gage_factor, double excitation) {
        return [=](TaskHandle t) {
            return sim::DAQmxCreateAIStrainGageChan(t, "SimChassis2Mod4/ai0", nullptr, -limit, limit, val::Strain,
                                                    10271 /* quarter bridge I */, val::Internal, excitation,
                                                    gage_factor, 0.0, 350.0, 0.3, 0.0, nullptr);
        };
    };
    auto rtd = [](double lowest, double highest, double excitation, sim::int32 units = val::DegC) {
        return [=](TaskHandle t) {
            return sim::DAQmxCreateAIRTDChan(t, "SimChassis2Mod5/ai0", nullptr, lowest, highest, units,
                                             10071 /* Pt3851 */, 4, val::Internal, excitation, 100.0);
        };
    };
    // A type K thermocouple, -270 to 1372 degrees C, in units of temperature.
    auto type_k = [](double lowest, double highest, sim::int32 units, sim::int32 cold_junction = val::BuiltIn,
                     double cold_junction_value = 25.0) {
        return [=](TaskHandle t) {
            return sim::DAQmxCreateAIThrmcplChan(t, "SimChassis2Mod1/ai0", nullptr, lowest, highest, units, 10073,
                                                 cold_junction, cold_junction_value, nullptr);
        };
    };
    // The vendor's values of the units the simulation's header leaves out.
    const sim::int32 deg_r = 10145;
    const sim::int32 metres_per_s2 = 12470;
    const sim::int32 inches_per_s2 = 12471;
    const double g = 9.80665;  // m/s^2, and 0.0254 m to the inch
    auto current_in = [](double lowest, double highest) {
        return [=](TaskHandle t) {
            return sim::DAQmxCreateAICurrentChan(t, "SimChassis2Mod2/ai0", nullptr, val::Cfg_Default, lowest, highest,
                                                 val::Amps, val::Internal, 249.0, nullptr);
        };
    };
    auto current_out = [](double lowest, double highest) {
        return [=](TaskHandle t) {
            return sim::DAQmxCreateAOCurrentChan(t, "SimChassis2Mod6/ao0", nullptr, lowest, highest, val::Amps,
                                                 nullptr);
        };
    };
    struct Case {
        const char *what;
        std::function<sim::int32(TaskHandle)> create;
        sim::int32 status;
    };
    const Case cases[] = {
        {"accelerometer, 100 mV/g: +-50 g", accelerometer(50, 100, val::mVoltsPerG, 0.004), 0},
        {"accelerometer, 100 mV/g: +-50.5 g", accelerometer(50.5, 100, val::mVoltsPerG, 0.004), RANGE_INVALID},
        {"accelerometer, 0.1 V/g: +-50 g", accelerometer(50, 0.1, val::VoltsPerG, 0.004), 0},
        {"accelerometer, 0.1 V/g: +-50.5 g", accelerometer(50.5, 0.1, val::VoltsPerG, 0.004), RANGE_INVALID},
        {"accelerometer, 10 V/g: +-0.5 g", accelerometer(0.5, 10, val::VoltsPerG, 0.004), 0},
        {"accelerometer, 10 V/g: +-0.505 g", accelerometer(0.505, 10, val::VoltsPerG, 0.004), RANGE_INVALID},
        {"accelerometer, 1000 mV/g: +-5.05 g", accelerometer(5.05, 1000, val::mVoltsPerG, 0.004), RANGE_INVALID},
        {"accelerometer, 2 mA of excitation", accelerometer(5, 1000, val::mVoltsPerG, 0.002), 0},
        {"accelerometer, 4 mA as 4", accelerometer(5, 1000, val::mVoltsPerG, 4.0), VALUE_INVALID},
        {"accelerometer, sensitivity in V/V", accelerometer(5, 1000, val::VoltsPerVolt, 0.004), VALUE_INVALID},
        {"accelerometer in m/s^2: +-50 g", accelerometer_in(50 * g, metres_per_s2), 0},
        {"accelerometer in m/s^2: +-50.5 g", accelerometer_in(50.5 * g, metres_per_s2), RANGE_INVALID},
        {"accelerometer in in/s^2: +-50 g", accelerometer_in(50 * g / 0.0254, inches_per_s2), 0},
        {"accelerometer in in/s^2: +-50.5 g", accelerometer_in(50.5 * g / 0.0254, inches_per_s2), RANGE_INVALID},
        {"thermocouple K in degrees C", type_k(-270, 1372, val::DegC), 0},
        {"thermocouple K in degrees F", type_k(-454, 2501.6, val::DegF), 0},
        {"thermocouple K to 2502.6 degrees F", type_k(-454, 2502.6, val::DegF), RANGE_INVALID},
        {"thermocouple K in kelvins", type_k(3.15, 1645.15, val::Kelvins), 0},
        {"thermocouple K from 2.15 K", type_k(2.15, 1645.15, val::Kelvins), RANGE_INVALID},
        {"thermocouple K in degrees R", type_k(5.67, 2961.27, deg_r), 0},
        {"thermocouple K to 2962.27 degrees R", type_k(5.67, 2962.27, deg_r), RANGE_INVALID},
        {"thermocouple K in volts", type_k(0, 0.05, val::Volts), VALUE_INVALID},
        {"RTD in degrees F", rtd(-328, 1562, 0.001, val::DegF), 0},
        {"RTD to 1563 degrees F", rtd(-328, 1563, 0.001, val::DegF), RANGE_INVALID},
        {"RTD in kelvins", rtd(73.15, 1123.15, 0.001, val::Kelvins), 0},
        {"bridge, +-0.025 V/V", bridge(0.025, val::VoltsPerVolt, 2.5), 0},
        {"bridge, +-0.02525 V/V", bridge(0.02525, val::VoltsPerVolt, 2.5), RANGE_INVALID},
        {"bridge, +-25 mV/V", bridge(25, val::mVoltsPerVolt, 2.5), 0},
        {"bridge, +-25.25 mV/V", bridge(25.25, val::mVoltsPerVolt, 2.5), RANGE_INVALID},
        {"bridge, 10 V of excitation", bridge(0.02, val::VoltsPerVolt, 10.0), 0},
        {"bridge, 3.3 V of excitation", bridge(0.02, val::VoltsPerVolt, 3.3), 0},
        {"bridge, 4 V of excitation", bridge(0.02, val::VoltsPerVolt, 4.0), VALUE_INVALID},
        {"bridge, strain units", bridge(0.02, val::Strain, 2.5), VALUE_INVALID},
        {"strain, gage factor 2: +-0.05", strain(0.05, 2.0, 2.5), 0},
        {"strain, gage factor 2: +-0.0505", strain(0.0505, 2.0, 2.5), RANGE_INVALID},
        {"strain, gage factor 2.5: +-0.0404", strain(0.0404, 2.5, 5.0), RANGE_INVALID},
        {"RTD, -200 to 850 degrees C", rtd(-200, 850, 0.001), 0},
        {"RTD, to 858.5 degrees C", rtd(-200, 858.5, 0.001), RANGE_INVALID},
        {"RTD, from -202 degrees C", rtd(-202, 850, 0.001), RANGE_INVALID},
        {"RTD, 1 mA as 1", rtd(0, 100, 1.0), VALUE_INVALID},
        {"RTD, 2 mA", rtd(0, 100, 0.002), VALUE_INVALID},
        {"current input, +-0.02 A", current_in(-0.02, 0.02), 0},
        {"current input, to 0.0202 A", current_in(-0.02, 0.0202), RANGE_INVALID},
        {"current input, +-20 as mA", current_in(-20, 20), RANGE_INVALID},
        {"current output, 0 to 0.02 A", current_out(0, 0.02), 0},
        {"current output, to 0.0202 A", current_out(0, 0.0202), RANGE_INVALID},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(created(c.create), c.status) << c.what;
    }
    // What a channel reads is in its units: the rig's 12 mA transmitter in
    // amperes, its bridge's 0.5 mV/V in V/V or mV/V, its temperatures of
    // 23.5 degrees C in degrees C.
    EXPECT_NEAR(mean_read(current_in(-0.02, 0.02), 10), 0.012, 2e-6);
    EXPECT_NEAR(mean_read(bridge(0.025, val::VoltsPerVolt, 2.5), 1000), 0.0005, 2e-6);
    EXPECT_NEAR(mean_read(bridge(25, val::mVoltsPerVolt, 2.5), 1000), 0.5, 2e-3);
    EXPECT_NEAR(mean_read(rtd(0, 100, 0.001), 100), 23.5, 0.05);
    EXPECT_NEAR(mean_read(
                    [](TaskHandle t) {
                        return sim::DAQmxCreateAIThrmcplChan(t, "SimChassis2Mod1/ai0", nullptr, 0, 100, val::DegC,
                                                             10073, val::BuiltIn, 25.0, nullptr);
                    },
                    10),
                23.5, 0.05);
    // 23.5 degrees C in the other units, and a constant cold junction of
    // 25 degrees C given in them reading one degree C high.
    EXPECT_NEAR(mean_read(type_k(0, 212, val::DegF), 10), 74.3, 0.09);
    EXPECT_NEAR(mean_read(type_k(273.15, 373.15, val::Kelvins), 10), 296.65, 0.05);
    EXPECT_NEAR(mean_read(type_k(0, 212, val::DegF, val::ConstVal, 77.0), 10), 76.1, 0.09);
    EXPECT_NEAR(mean_read(type_k(491.67, 671.67, deg_r, val::ConstVal, 536.67), 10), 535.77, 0.09);
    EXPECT_NEAR(mean_read(rtd(32, 212, 0.001, val::DegF), 100), 74.3, 0.09);
}

// A custom scale on either end of a wire: the output's scale is taken back
// to the amperes it puts out, the input's applied to the amperes it reads.
TEST_F(SensorTables, AScaleOnEitherEndOfAWireGivesTheSameCurrent) {
    namespace val = sim::val;
    // 4 to 20 mA as 0 to 100 %.
    ASSERT_EQ(sim::DAQmxCreateLinScale("percent", 6250.0, -25.0, val::Amps, "%"), 0);
    struct Case {
        bool output_scaled;
        bool input_scaled;
        double written;
        double read;
    };
    const Case cases[] = {{true, false, 50.0, 0.012}, {true, true, 75.0, 75.0}, {false, true, 0.004, 0.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE("written " + std::to_string(c.written));
        sim::TaskHandle out = nullptr;
        sim::TaskHandle in = nullptr;
        ASSERT_EQ(sim::DAQmxCreateTask("out", &out), 0);
        ASSERT_EQ(sim::DAQmxCreateTask("in", &in), 0);
        ASSERT_EQ(sim::DAQmxCreateAOCurrentChan(
                      out, "SimChassis2Mod6/ao0", nullptr, 0.0, c.output_scaled ? 100.0 : 0.02,
                      c.output_scaled ? val::FromCustomScale : val::Amps, c.output_scaled ? "percent" : nullptr),
                  0);
        ASSERT_EQ(sim::DAQmxCreateAICurrentChan(in, "SimChassis2Mod2/ai0", nullptr, val::Cfg_Default,
                                                c.input_scaled ? 0.0 : -0.02, c.input_scaled ? 100.0 : 0.02,
                                                c.input_scaled ? val::FromCustomScale : val::Amps, val::Internal, 249.0,
                                                c.input_scaled ? "percent" : nullptr),
                  0);
        sim::int32 written = 0;
        ASSERT_EQ(sim::DAQmxWriteAnalogF64(out, 1, 1, 1.0, val::GroupByChannel, &c.written, &written, nullptr), 0);
        double read[2] = {};
        sim::int32 count = 0;
        ASSERT_EQ(sim::DAQmxReadAnalogF64(in, 2, 1.0, val::GroupByChannel, read, 2, &count, nullptr), 0);
        EXPECT_NEAR(read[0], c.read, 1e-9 * (1.0 + c.read));
        EXPECT_NEAR(read[1], c.read, 1e-9 * (1.0 + c.read));
        sim::DAQmxClearTask(out);
        sim::DAQmxClearTask(in);
    }
}

}  // namespace
