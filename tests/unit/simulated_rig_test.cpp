// The simulated driver's rig files on its C interface, so that the sanitizer
// build runs the reading of every kind of bad file too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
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
    const std::string names = source("sim/sim_internal.h");
    std::set<std::string> named;
    std::vector<sim::int32> statuses;
    for (const char *prefix : {"ERR_", "WARN_"}) {
        for (const auto &entry : identifiers(names, prefix, " = ")) {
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
    // What the simulation fails with is always a named status.
    for (const std::filesystem::directory_entry &file :
         std::filesystem::directory_iterator(std::string(QATODAQMX_SOURCE_DIR) + "/sim")) {
        if (file.path().extension() != ".cpp") {
            continue;
        }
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
}

// The built-in rig is a kept copy of its file (sim/sim_builtin_rig.cpp).
TEST(SimulatedRig, BuiltinRigIsItsFile) {
    const std::string file = source("sim/rigs/builtin.json");
    ASSERT_FALSE(file.empty()) << "sim/rigs/builtin.json was not read";
    EXPECT_TRUE(file == simctl_builtin_rig())
        << "sim/sim_builtin_rig.cpp is not sim/rigs/builtin.json; refresh it: python3 scripts/refresh_builtin_rig.py";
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
