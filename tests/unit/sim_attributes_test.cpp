// The simulated driver's generic attribute functions on its C interface, as
// a client of the driver calls them: variadic, a text's buffer size after
// the value, a setter's value in the variadic part. Under the sanitizers and
// on 32-bit Windows too, where these functions alone are __cdecl.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "../../sim/sim_driver.h"
#include "daqmx_sim.h"

#if defined(_WIN32)
#include <windows.h>
// The driver's import library on Windows holds the functions the extension
// imports. The simulation's other __stdcall functions are looked up by name,
// as a client that loads the driver at run time finds them.
#define DRIVER(function)                        \
    reinterpret_cast<decltype(&sim::function)>( \
        reinterpret_cast<void (*)(void)>(GetProcAddress(GetModuleHandleA("nicaiu.dll"), #function)))
#else
#define DRIVER(function) (&sim::function)
#endif

namespace {

using sim::float64;
using sim::int32;
using sim::TaskHandle;
using sim::uInt32;
using sim::uInt64;

const int32 NOT_SUPPORTED = -200452;
const int32 BUFFER_TOO_SMALL = -200228;
const int32 VALUE_INVALID = -200077;

std::string last_entry() {
    char entry[4096] = "";
    simctl_log_entry(simctl_log_count() - 1, entry, sizeof entry);
    return entry;
}

class SimAttributesTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl_reset();
        ASSERT_EQ(sim::DAQmxCreateTask("attrs", &task_), 0);
        ASSERT_EQ(sim::DAQmxCreateAIVoltageChan(task_, "Dev1/ai0:3", "", -1, -5.0, 5.0, sim::val::Volts, nullptr), 0);
        ASSERT_EQ(sim::DAQmxCfgSampClkTiming(task_, "", 2500.0, sim::val::Rising, sim::val::FiniteSamps, 40), 0);
    }
    void TearDown() override { simctl_reset(); }
    TaskHandle task_ = nullptr;
};

// Numbers of every width and float64 reach the caller's variable as their type.
TEST_F(SimAttributesTest, NumbersOfEachType) {
    uInt32 version = 0;
    EXPECT_EQ(sim::DAQmxGetSystemInfoAttribute(0x1272, &version), 0);
    EXPECT_EQ(version, 23u);
    int32 category = 0;
    EXPECT_EQ(sim::DAQmxGetDeviceAttribute("Dev1", 0x29A9, &category), 0);
    EXPECT_EQ(category, 15858);
    uInt64 samples = 0;
    EXPECT_EQ(sim::DAQmxGetTimingAttribute(task_, 0x1310, &samples), 0);
    EXPECT_EQ(samples, 40u);
    // Past 32 bits, into a variable whose every bit is set: a narrower
    // store would leave its high half.
    const uInt64 wide = (uInt64{1} << 32) + 3;
    ASSERT_EQ(sim::DAQmxCfgSampClkTiming(task_, "", 2500.0, sim::val::Rising, sim::val::FiniteSamps, wide), 0);
    samples = ~uInt64{0};
    EXPECT_EQ(sim::DAQmxGetTimingAttribute(task_, 0x1310, &samples), 0);
    EXPECT_EQ(samples, wide);
    float64 rate = 0;
    EXPECT_EQ(sim::DAQmxGetTimingAttribute(task_, 0x1344, &rate), 0);
    EXPECT_EQ(rate, 2500.0);
    float64 minimum = 0;
    EXPECT_EQ(sim::DAQmxGetChanAttribute(task_, "Dev1/ai2", 0x17DE, &minimum), 0);
    EXPECT_EQ(minimum, -5.0);
    EXPECT_EQ(last_entry().rfind("DAQmxGetChanAttribute(", 0), 0u);
    EXPECT_NE(last_entry().find(", \"Dev1/ai2\", 0x17DE, "), std::string::npos);
}

// A text: its size for a buffer of 0, the driver's error for one too small,
// the text for one large enough; the size is logged after the value.
TEST_F(SimAttributesTest, TextsAsTheDriversTextQueries) {
    const std::string channels = "Dev1/ai0, Dev1/ai1, Dev1/ai2, Dev1/ai3";
    EXPECT_EQ(sim::DAQmxGetTaskAttribute(task_, 0x1273, nullptr, 0u), static_cast<int32>(channels.size() + 1));
    char small[8];
    EXPECT_EQ(sim::DAQmxGetTaskAttribute(task_, 0x1273, small, static_cast<uInt32>(sizeof small)), BUFFER_TOO_SMALL);
    char text[256];
    EXPECT_EQ(sim::DAQmxGetTaskAttribute(task_, 0x1273, text, static_cast<uInt32>(sizeof text)), 0);
    EXPECT_EQ(text, channels);
    EXPECT_NE(last_entry().find(", 0x1273, "), std::string::npos);
    EXPECT_EQ(last_entry().substr(last_entry().size() - 6), ", 256)");
    // A garbled text fills the whole buffer without a NUL.
    simctl_inject("DAQmxGetDeviceAttribute", 1, -200220, SIM_FAULT_GARBLE);
    std::memset(text, 0, sizeof text);
    EXPECT_EQ(sim::DAQmxGetDeviceAttribute("Dev1", 0x0631, text, 16u), -200220);
    EXPECT_EQ(std::string(text, 16), std::string(16, '#'));
    EXPECT_EQ(text[16], '\0');
}

// A float64 array: its element count for no array, the driver's error for
// one too small, the elements for one large enough; as the named getter.
TEST_F(SimAttributesTest, ArraysAsTheDriversArrayGetters) {
    EXPECT_EQ(sim::DAQmxGetDeviceAttribute("Dev1", 0x2990, nullptr, 0u), 14);
    EXPECT_EQ(last_entry(), "DAQmxGetDeviceAttribute(\"Dev1\", 0x2990, NULL, 0)");
    float64 small[4] = {};
    EXPECT_EQ(sim::DAQmxGetDeviceAttribute("Dev1", 0x2990, small, 4u), BUFFER_TOO_SMALL);
    float64 ranges[16] = {};
    float64 named[16] = {};
    EXPECT_EQ(sim::DAQmxGetDeviceAttribute("Dev1", 0x2990, ranges, 16u), 0);
    EXPECT_EQ(sim::DAQmxGetDevAIVoltageRngs("Dev1", named, 16u), 0);
    EXPECT_EQ(std::memcmp(ranges, named, sizeof ranges), 0);
    EXPECT_EQ(ranges[12], -0.1);
    EXPECT_EQ(ranges[14], 0.0);  // past the 14 elements: left alone
    EXPECT_EQ(sim::DAQmxGetDeviceAttribute("Dev1", 0x299B, nullptr, 0u), 4);
    // A chassis has no channels: no ranges, and no rates.
    EXPECT_EQ(sim::DAQmxGetDeviceAttribute("SimChassis1", 0x2990, nullptr, 0u), 0);
    float64 rate = 0;
    EXPECT_EQ(sim::DAQmxGetDeviceAttribute("SimChassis1", 0x298C, &rate), NOT_SUPPORTED);
    EXPECT_EQ(sim::DAQmxGetDeviceAttribute("Dev1", 0x298E, &rate), 0);
    EXPECT_EQ(rate, 100e6 / 4294967296.0);
}

// Channels of every type answer with their own type and measurement, and an
// attribute of another type is refused rather than answered.
TEST_F(SimAttributesTest, ChannelsOfEveryType) {
    TaskHandle lines = nullptr;
    TaskHandle counter = nullptr;
    TaskHandle pulses = nullptr;
    ASSERT_EQ(sim::DAQmxCreateTask("lines", &lines), 0);
    ASSERT_EQ(sim::DAQmxCreateDIChan(lines, "Dev1/port1/line0:3", "", sim::val::ChanPerLine), 0);
    ASSERT_EQ(sim::DAQmxCreateTask("counter", &counter), 0);
    ASSERT_EQ(sim::DAQmxCreateCIFreqChan(counter, "Dev1/ctr0", "", 10.0, 1e5, sim::val::Hz, sim::val::Rising,
                                         sim::val::LowFreq1Ctr, 0.001, 4, nullptr),
              0);
    ASSERT_EQ(sim::DAQmxCreateTask("pulses", &pulses), 0);
    ASSERT_EQ(sim::DAQmxCreateCOPulseChanFreq(pulses, "Dev1/ctr1", "", sim::val::Hz, sim::val::Low, 0.0, 100.0, 0.5),
              0);
    struct Case {
        TaskHandle task;
        const char *channel;
        int32 attribute;
        int32 status;
        int32 value;
    };
    const Case cases[] = {
        {lines, "Dev1/port1/line0:3", 0x187F, 0, sim::val::DI},  // a range of lines
        {lines, "Dev1/port1/line2", 0x187F, 0, sim::val::DI},
        {lines, "Dev1/port1/line2", 0x0695, NOT_SUPPORTED, 0},  // no analog input
        {lines, "Dev1/port1/line4", 0x187F, -200486, 0},        // not in the task
        {counter, "Dev1/ctr0", 0x187F, 0, sim::val::CI},
        {counter, "Dev1/ctr0", 0x18A0, 0, 10179},  // frequency
        {counter, "Dev1/ctr0", 0x18B5, NOT_SUPPORTED, 0},
        {pulses, "Dev1/ctr1", 0x187F, 0, sim::val::CO},
        {pulses, "Dev1/ctr1", 0x18B5, 0, 10119},  // pulses by frequency
        {task_, "Dev1/ai1:2", 0x187F, 0, sim::val::AI},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.attribute));
        int32 value = 0;
        EXPECT_EQ(sim::DAQmxGetChanAttribute(c.task, c.channel, c.attribute, &value), c.status);
        EXPECT_EQ(value, c.value);
    }
    uInt32 booleans = 0;
    EXPECT_EQ(sim::DAQmxGetReadAttribute(lines, 0x217C, &booleans), 0);
    EXPECT_EQ(booleans, 1u);
    EXPECT_EQ(sim::DAQmxGetReadAttribute(task_, 0x217C, &booleans), NOT_SUPPORTED);
}

// The triggers as they were configured: a line is named by its PFI
// terminal, and an attribute of the other kind of trigger is refused.
TEST_F(SimAttributesTest, TriggersAsConfigured) {
    int32 type = 0;
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1393, &type), 0);
    EXPECT_EQ(type, sim::val::None);
    ASSERT_EQ(sim::DAQmxCfgDigEdgeStartTrig(task_, "/Dev1/port1/line0", sim::val::Falling), 0);
    ASSERT_EQ(sim::DAQmxCfgAnlgEdgeRefTrig(task_, "Dev1/ai2", sim::val::Rising, 0.25, 10), 0);
    char text[64];
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1407, text, static_cast<uInt32>(sizeof text)), 0);
    EXPECT_STREQ(text, "/Dev1/PFI0");
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1404, &type), 0);
    EXPECT_EQ(type, sim::val::Falling);
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1398, text, static_cast<uInt32>(sizeof text)), NOT_SUPPORTED);
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1419, &type), 0);
    EXPECT_EQ(type, 10099);  // analog edge
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1424, text, static_cast<uInt32>(sizeof text)), 0);
    EXPECT_STREQ(text, "Dev1/ai2");
    float64 level = 0;
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1422, &level), 0);
    EXPECT_EQ(level, 0.25);
    uInt32 pretrigger = 0;
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1445, &pretrigger), 0);
    EXPECT_EQ(pretrigger, 10u);
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1430, &type), NOT_SUPPORTED);
    ASSERT_EQ(sim::DAQmxCfgDigEdgeRefTrig(task_, "/Dev1/PFI8", sim::val::Falling, 5), 0);
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1434, text, static_cast<uInt32>(sizeof text)), 0);
    EXPECT_STREQ(text, "/Dev1/PFI8");
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1430, &type), 0);
    EXPECT_EQ(type, sim::val::Falling);
    ASSERT_EQ(sim::DAQmxDisableRefTrig(task_), 0);
    EXPECT_EQ(sim::DAQmxGetTrigAttribute(task_, 0x1445, &pretrigger), NOT_SUPPORTED);
}

// The read attributes a client sets, each taken from the variadic part as its type.
TEST_F(SimAttributesTest, ReadSettersAndResets) {
    EXPECT_EQ(sim::DAQmxSetReadAttribute(task_, 0x1823, "Dev1/ai1:2"), 0);
    EXPECT_EQ(last_entry().rfind("DAQmxSetReadAttribute(", 0), 0u);
    EXPECT_NE(last_entry().find(", 0x1823, \"Dev1/ai1:2\")"), std::string::npos);
    uInt32 count = 0;
    EXPECT_EQ(sim::DAQmxGetReadAttribute(task_, 0x217B, &count), 0);
    EXPECT_EQ(count, 2u);
    float64 samples[4] = {};
    int32 read = 0;
    EXPECT_EQ(sim::DAQmxReadAnalogF64(task_, 2, -1.0, sim::val::GroupByChannel, samples, 4, &read, nullptr), 0);
    EXPECT_EQ(read, 2);
    EXPECT_EQ(sim::DAQmxSetReadAttribute(task_, 0x190A, static_cast<int32>(sim::val::FirstSample)), 0);
    EXPECT_EQ(sim::DAQmxSetReadAttribute(task_, 0x190B, static_cast<int32>(1)), 0);
    float64 again[4] = {};
    EXPECT_EQ(sim::DAQmxReadAnalogF64(task_, 1, -1.0, sim::val::GroupByScanNumber, again, 4, &read, nullptr), 0);
    EXPECT_EQ(again[0], samples[1]);  // ai1's second sample, read again
    EXPECT_EQ(again[1], samples[3]);  // ai2's
    EXPECT_EQ(DRIVER(DAQmxResetReadAttribute)(task_, 0x1823), 0);
    EXPECT_EQ(sim::DAQmxGetReadAttribute(task_, 0x217B, &count), 0);
    EXPECT_EQ(count, 4u);
    // Unknown, read-only, and a channel the task lacks.
    EXPECT_EQ(sim::DAQmxSetReadAttribute(task_, 0x2EC4, "file.tdms"), NOT_SUPPORTED);
    EXPECT_EQ(sim::DAQmxSetReadAttribute(task_, 0x217B, 1u), NOT_SUPPORTED);
    EXPECT_EQ(sim::DAQmxSetReadAttribute(task_, 0x1823, "Dev1/ai7"), -200486);
}

// Whatever the scope, an attribute without a row is the driver's "not
// supported", and the caller's value is left alone.
TEST_F(SimAttributesTest, UnknownAttributesAreRefused) {
    const std::function<int32(void *)> calls[] = {
        [](void *v) { return sim::DAQmxGetSystemInfoAttribute(0x7FFF, v); },
        [](void *v) { return sim::DAQmxGetDeviceAttribute("Dev1", 0x7FFF, v); },
        [this](void *v) { return sim::DAQmxGetTaskAttribute(task_, 0x7FFF, v); },
        [this](void *v) { return sim::DAQmxGetChanAttribute(task_, "Dev1/ai0", 0x7FFF, v); },
        [this](void *v) { return sim::DAQmxGetReadAttribute(task_, 0x7FFF, v); },
        [this](void *v) { return sim::DAQmxGetTimingAttribute(task_, 0x7FFF, v); },
        [this](void *v) { return sim::DAQmxGetTrigAttribute(task_, 0x7FFF, v); },
        [this](void *v) { return sim::DAQmxGetWriteAttribute(task_, 0x7FFF, v); },
        [this](void *v) { return sim::DAQmxGetBufferAttribute(task_, 0x7FFF, v); },
        // An attribute of another scope is no attribute of this one.
        [this](void *v) { return sim::DAQmxGetTimingAttribute(task_, 0x1276, v); },
    };
    for (const auto &call : calls) {
        uInt64 value = 0x5A5A5A5A5A5A5A5Aull;
        EXPECT_EQ(call(&value), NOT_SUPPORTED) << last_entry();
        EXPECT_EQ(value, 0x5A5A5A5A5A5A5A5Aull);
    }
}

// Each new function is logged and takes an injected status, as the named ones do.
TEST_F(SimAttributesTest, EveryNewFunctionTakesAnInjectedStatus) {
    TaskHandle output = nullptr;
    ASSERT_EQ(sim::DAQmxCreateTask("out", &output), 0);
    ASSERT_EQ(sim::DAQmxCreateAOVoltageChan(output, "Dev1/ao0", "", -10.0, 10.0, sim::val::Volts, nullptr), 0);
    struct Case {
        const char *function;
        std::function<int32()> call;
    };
    uInt32 number = 0;
    float64 value = 0;
    const Case cases[] = {
        {"DAQmxGetSystemInfoAttribute", [&] { return sim::DAQmxGetSystemInfoAttribute(0x1272, &number); }},
        {"DAQmxGetDeviceAttribute", [&] { return sim::DAQmxGetDeviceAttribute("Dev1", 0x0632, &number); }},
        {"DAQmxGetTaskAttribute", [&] { return sim::DAQmxGetTaskAttribute(task_, 0x2181, &number); }},
        {"DAQmxGetChanAttribute", [&] { return sim::DAQmxGetChanAttribute(task_, "", 0x187F, &number); }},
        {"DAQmxSetChanAttribute", [&] { return sim::DAQmxSetChanAttribute(task_, "Dev1/ai0", 0x0064, 10045); }},
        {"DAQmxGetReadAttribute", [&] { return sim::DAQmxGetReadAttribute(task_, 0x217B, &number); }},
        {"DAQmxSetReadAttribute", [&] { return sim::DAQmxSetReadAttribute(task_, 0x190B, 0); }},
        {"DAQmxResetReadAttribute", [&] { return DRIVER(DAQmxResetReadAttribute)(task_, 0x190B); }},
        {"DAQmxGetTimingAttribute", [&] { return sim::DAQmxGetTimingAttribute(task_, 0x1347, &number); }},
        {"DAQmxGetTrigAttribute", [&] { return sim::DAQmxGetTrigAttribute(task_, 0x1393, &number); }},
        {"DAQmxGetWriteAttribute", [&] { return sim::DAQmxGetWriteAttribute(output, 0x217E, &number); }},
        {"DAQmxGetBufferAttribute", [&] { return sim::DAQmxGetBufferAttribute(task_, 0x186C, &number); }},
        {"DAQmxSetRuntimeEnvironment", [&] { return DRIVER(DAQmxSetRuntimeEnvironment)("CPython", "3.11", "", ""); }},
        {"DAQmxReadAnalogScalarF64", [&] { return DRIVER(DAQmxReadAnalogScalarF64)(output, -1.0, &value, nullptr); }},
        {"DAQmxWriteAnalogScalarF64", [&] { return DRIVER(DAQmxWriteAnalogScalarF64)(output, 1, -1.0, 0.5, nullptr); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.function);
        simctl_inject(c.function, 1, -200170, SIM_FAULT_INSTEAD);
        EXPECT_EQ(c.call(), -200170);
        EXPECT_EQ(last_entry().rfind(std::string(c.function) + "(", 0), 0u);
        char text[512];
        sim::DAQmxGetExtendedErrorInfo(text, sizeof text);
        EXPECT_NE(std::string(text).find(std::string("Injected status in ") + c.function), std::string::npos);
    }
}

// Scalars: one channel's one sample; a write that starts an untimed task
// puts its sample out, leaving the task as it was and the output holding
// its last sample.
TEST_F(SimAttributesTest, ScalarsTakeOneChannel) {
    float64 value = 0;
    EXPECT_EQ(DRIVER(DAQmxReadAnalogScalarF64)(task_, -1.0, &value, nullptr), VALUE_INVALID);
    EXPECT_EQ(sim::DAQmxSetReadAttribute(task_, 0x1823, "Dev1/ai3"), 0);
    EXPECT_EQ(DRIVER(DAQmxReadAnalogScalarF64)(task_, -1.0, &value, nullptr), 0);
    EXPECT_NEAR(value, 0.0, 1e-3);  // ai3's sine at its first sample
    TaskHandle output = nullptr;
    ASSERT_EQ(sim::DAQmxCreateTask("out", &output), 0);
    ASSERT_EQ(sim::DAQmxCreateAOVoltageChan(output, "Dev1/ao1", "", -1.0, 1.0, sim::val::Volts, nullptr), 0);
    EXPECT_EQ(DRIVER(DAQmxWriteAnalogScalarF64)(output, 1, -1.0, 0.25, nullptr), 0);
    EXPECT_EQ(DRIVER(DAQmxWriteAnalogScalarF64)(output, 1, -1.0, 2.0, nullptr), VALUE_INVALID);  // out of range
    SimTimingState state{};
    ASSERT_EQ(simctl_timing_state(reinterpret_cast<std::uintptr_t>(output), &state), 0);
    EXPECT_EQ(state.samples_held, 1u);
    // However many: each is put out at once.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(DRIVER(DAQmxWriteAnalogScalarF64)(output, 1, -1.0, 0.125 * k, nullptr), 0);
    }
    ASSERT_EQ(simctl_timing_state(reinterpret_cast<std::uintptr_t>(output), &state), 0);
    EXPECT_EQ(state.samples_held, 1u);
}

}  // namespace
