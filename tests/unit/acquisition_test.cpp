// Channels, timing and transfers through the test host: the exact arguments
// the driver receives, the matrix storage handed to it, and the refusals.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class AcquisitionTest : public HostTest {
protected:
    // A task holding the channels, made through the extension.
    std::uint64_t task(const char *name, const char *channels, bool output) {
        mxArray *plhs[1] = {};
        EXPECT_EQ(host_call("create_task", {host_text(name)}, 1, plhs).identifier, "");
        std::uint64_t handle = host_uint64_value(plhs[0]);
        EXPECT_EQ(simctl_add_channel(handle, channels, output ? 1 : 0), 0);
        return handle;
    }

    // A running finite input task of the channels.
    std::uint64_t running_input(const char *channels, std::uint64_t samples) {
        std::uint64_t handle = task("in", channels, false);
        EXPECT_EQ(
            host_call("configure_timing",
                      {host_uint64(handle), host_double(1000.0), host_logical(false), host_uint64(samples)}, 0, nullptr)
                .identifier,
            "");
        EXPECT_EQ(host_call("start_task", {host_uint64(handle)}, 0, nullptr).identifier, "");
        simctl_log_clear();
        return handle;
    }
};

TEST_F(AcquisitionTest, ReadHasTheDriverFillTheOutputMatrixItself) {
    std::uint64_t handle = running_input("Dev1/ai0:2", 1000);
    mxArray *plhs[2] = {};
    ASSERT_EQ(host_call("read", {host_uint64(handle), host_int32(100)}, 2, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_DOUBLE);
    EXPECT_EQ(mxGetM(plhs[0]), 100u);
    EXPECT_EQ(mxGetN(plhs[0]), 3u);
    ASSERT_EQ(host_class(plhs[1]), MX_CLASS_INT32);
    EXPECT_EQ(mxGetM(plhs[1]) * mxGetN(plhs[1]), 1u);
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(plhs[1])), 100);
    EXPECT_THAT(driver_log(), ElementsAre(StartsWith("DAQmxGetTaskNumChans(0x10010, 0x"),
                                          "DAQmxReadAnalogF64(0x10010, 100, -1, 0, " + logged(mxGetPr(plhs[0])) +
                                              ", 300, " + logged(mxGetData(plhs[1])) + ", NULL)"));
    // Group by channel is column order: column j holds channel j, here a
    // sine of 10 Hz times (j + 1).
    const double *data = mxGetPr(plhs[0]);
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 100; k += 7) {
            EXPECT_NEAR(data[100 * j + k], std::sin(2 * 3.14159265358979 * 10 * (j + 1) * k / 1000.0), 1.001e-3);
        }
    }
}

TEST_F(AcquisitionTest, ReadStoresItsOutputsBeforeTheTransfer) {
    std::uint64_t handle = running_input("Dev1/ai0:1", 1000);
    simctl_inject("DAQmxReadAnalogF64", 1, -200077, SIM_FAULT_INSTEAD);
    mxArray *plhs[2] = {};
    HostMessage error = host_call("read", {host_uint64(handle), host_int32(7)}, 2, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    ASSERT_NE(plhs[0], nullptr);
    EXPECT_EQ(mxGetM(plhs[0]), 7u);
    EXPECT_EQ(mxGetN(plhs[0]), 2u);
    EXPECT_NE(plhs[1], nullptr);
}

TEST_F(AcquisitionTest, ChannelCountWarningWithoutACountReadsNoChannel) {
    std::uint64_t handle = running_input("Dev1/ai0:1", 1000);
    simctl_inject("DAQmxGetTaskNumChans", 1, 200010, SIM_FAULT_INSTEAD);
    simctl_inject("DAQmxReadAnalogF64", 1, 0, SIM_FAULT_INSTEAD);
    mxArray *plhs[2] = {};
    ASSERT_EQ(host_call("read", {host_uint64(handle), host_int32(5)}, 2, plhs).identifier, "");
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(mxGetM(plhs[0]), 5u);
    EXPECT_EQ(mxGetN(plhs[0]), 0u);
    std::vector<std::string> log = driver_log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[3], "DAQmxReadAnalogF64(0x10010, 5, -1, 0, " + logged(mxGetPr(plhs[0])) + ", 0, " +
                          logged(mxGetData(plhs[1])) + ", NULL)");
}

TEST_F(AcquisitionTest, WriteRefusesWhenTheChannelCountQueryGivesNoCount) {
    // Without a count the matrix cannot be checked against the task: a
    // 10-by-1 matrix for two channels would have the driver read past it.
    std::uint64_t handle = task("out", "Dev1/ao0:1", true);
    simctl_log_clear();
    simctl_inject("DAQmxGetTaskNumChans", 1, 200010, SIM_FAULT_INSTEAD);
    mxArray *plhs[1] = {};
    HostMessage error = host_call("write", {host_uint64(handle), host_doubles(10, 1, std::vector<double>(10))}, 1, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, "Invalid samples: the task's channel count is unknown, so the matrix cannot be checked");
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(host_warnings()[0].identifier, "QatoDAQmx:DAQwarning");
    EXPECT_THAT(driver_calls(), ElementsAre("DAQmxGetTaskNumChans", "DAQmxGetExtendedErrorInfo", "DAQmxGetErrorString"));
    // A warning that comes with the count goes on to the write.
    simctl_inject("DAQmxGetTaskNumChans", 1, 200010, SIM_FAULT_AFTER);
    EXPECT_EQ(host_call("write", {host_uint64(handle), host_doubles(10, 2, std::vector<double>(20))}, 1, plhs).identifier,
              "");
    EXPECT_EQ(driver_calls().back(), "DAQmxWriteAnalogF64");
}

TEST_F(AcquisitionTest, FollowersOfAPairAcrossDevicesTakeTheFirstDevicesClock) {
    // The first task's first device, named absolutely, whatever device a
    // follower's channels are on.
    simctl_add_device("Dev2", SIM_DEVICE_MULTIFUNCTION, "USB-6002", 1, 14646, 2, 8, 2, "");
    std::uint64_t input = task("in", "Dev2/ai0", false);
    std::uint64_t output = task("out", "Dev1/ao0", true);
    simctl_log_clear();
    ASSERT_EQ(host_call("configure_timing",
                        {host_uint64s(1, 2, {input, output}), host_double(1000), host_logical(false), host_uint64(10)},
                        0, nullptr)
                  .identifier,
              "");
    std::vector<std::string> log = driver_log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_THAT(log[0], StartsWith("DAQmxGetNthTaskDevice(0x10010, 1, 0x"));
    EXPECT_EQ(log[2], "DAQmxCfgSampClkTiming(0x10020, \"/Dev2/ai/SampleClock\", 1000, 10280, 10178, 10)");
    SimTimingState state;
    ASSERT_EQ(simctl_timing_state(output, &state), 0);
    EXPECT_STREQ(state.clock_source, "/Dev2/ai/SampleClock");
}

TEST_F(AcquisitionTest, WriteHandsTheDriverTheMatrixStorage) {
    std::uint64_t handle = task("out", "Dev1/ao0:1", true);
    simctl_log_clear();
    mxArray *samples = host_doubles(4, 3, {0.5, 1, 2, 3, -1, -2, -3, -4, 9, 9, 9, 9});
    mxArray *plhs[1] = {};
    ASSERT_EQ(host_call("write", {host_uint64(handle), samples}, 1, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_INT32);
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(plhs[0])), 4);
    std::vector<std::string> log = driver_log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].substr(0, 40), "DAQmxWriteAnalogF64(0x10010, 4, 0, -1, 0");
    EXPECT_EQ(log[1], "DAQmxWriteAnalogF64(0x10010, 4, 0, -1, 0, " + logged(mxGetPr(samples)) + ", " +
                          logged(mxGetData(plhs[0])) + ", NULL)");
}

TEST_F(AcquisitionTest, ChannelAndTimingArgumentsReachTheDriverUnchanged) {
    std::uint64_t input = task("in", "Dev1/ai0", false);
    mxArray *plhs[1] = {};
    ASSERT_EQ(host_call("create_task", {host_text("out")}, 1, plhs).identifier, "");
    std::uint64_t output = host_uint64_value(plhs[0]);
    simctl_log_clear();
    ASSERT_EQ(
        host_call("create_input_channel",
                  {host_uint64(input), host_text("Dev1/ai1"), host_doubles(1, 2, {-0.1, 0.1}), host_logical(true)}, 0,
                  nullptr)
            .identifier,
        "");
    ASSERT_EQ(host_call("create_output_channel",
                        {host_uint64(output), host_text("Dev1/ao1"), host_doubles(2, 1, {-1.0 / 3, 2.5})}, 0, nullptr)
                  .identifier,
              "");
    ASSERT_EQ(host_call("configure_timing",
                        {host_uint64s(1, 2, {input, output}), host_double(0.1), host_logical(true),
                         host_uint64(0x8000000000000001ull)},
                        0, nullptr)
                  .identifier,
              "");
    std::vector<std::string> log = driver_log();
    ASSERT_EQ(log.size(), 9u);
    // The follower's clock names the first task's first device.
    EXPECT_EQ(log[6].substr(0, 34), "DAQmxGetNthTaskDevice(0x10010, 1, ");
    log.erase(log.begin() + 6);
    EXPECT_THAT(log,
                ElementsAre("DAQmxCreateAIVoltageChan(0x10010, \"Dev1/ai1\", NULL, -1, -0.10000000000000001, "
                            "0.10000000000000001, 10348, NULL)",
                            "DAQmxSetAICoupling(0x10010, \"Dev1/ai1\", 10045)",
                            "DAQmxSetAIExcitVoltageOrCurrent(0x10010, \"Dev1/ai1\", 10134)",
                            "DAQmxSetAIExcitSrc(0x10010, \"Dev1/ai1\", 10200)",
                            "DAQmxSetAIExcitVal(0x10010, \"Dev1/ai1\", 0.002)",
                            "DAQmxCreateAOVoltageChan(0x10020, \"Dev1/ao1\", NULL, -0.33333333333333331, 2.5, 10348, "
                            "NULL)",
                            "DAQmxCfgSampClkTiming(0x10010, NULL, 0.10000000000000001, 10280, 10123, "
                            "9223372036854775809)",
                            "DAQmxCfgSampClkTiming(0x10020, \"/Dev1/ai/SampleClock\", 0.10000000000000001, 10280, "
                            "10123, "
                            "9223372036854775809)"));
}

TEST_F(AcquisitionTest, HandlesOfAnotherWidthAreReadFromTheirLowBits) {
    // A handle value above 32 bits reaches every command whole in a 64-bit
    // build; a 32-bit build's driver made, and gets back, its low 32 bits.
    simctl_set_handle_base(0xFFFFFFFF00000000ull);
    std::uint64_t handle = task("in", "Dev1/ai0", false);
    simctl_log_clear();
    host_call("configure_timing", {host_uint64(handle), host_double(10.0), host_logical(false), host_uint64(5)}, 0,
              nullptr);
    EXPECT_EQ(logged_handle(handle), sizeof(void *) == 8 ? "0xffffffff00000010" : "0x10");
    EXPECT_EQ(driver_log().at(0), "DAQmxCfgSampClkTiming(" + logged_handle(handle) + ", NULL, 10, 10280, 10178, 5)");
}

// ---- Refusals: each before the driver call that would use the argument.

struct AcquisitionRefusalCase {
    const char *label;
    const char *command;
    int nlhs;
    // The arguments, given a task of three input and a task of two output channels.
    std::function<std::vector<const mxArray *>(std::uint64_t input, std::uint64_t output)> arguments;
    std::string text;
    std::vector<std::string> calls;  // the driver calls made before the refusal
};

class AcquisitionRefusalTest : public AcquisitionTest, public ::testing::WithParamInterface<AcquisitionRefusalCase> {};

TEST_P(AcquisitionRefusalTest, RefusesBeforeTheDriverUsesTheArgument) {
    const AcquisitionRefusalCase &c = GetParam();
    std::uint64_t input = task("in", "Dev1/ai0:2", false);
    std::uint64_t output = task("out", "Dev1/ao0:1", true);
    simctl_log_clear();
    mxArray *plhs[2] = {};
    HostMessage error = host_call(c.command, c.arguments(input, output), c.nlhs, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, c.text);
    EXPECT_EQ(driver_calls(), c.calls);
    EXPECT_EQ(plhs[0], nullptr);
}

const char EMPTY_HANDLES[] = "Invalid task handle: the task handle array is empty";
const char NARROW_HANDLES[] = "Invalid task handle: a task handle array is uint64";
const char RANGE[] = "Invalid voltage range: give the minimum and maximum as a real double array of two elements";
const char COUNT[] = "Invalid sample count: give an int32 scalar";
const char SAMPLES[] = "Invalid samples: give a real double matrix, one column per channel";

mxArray *range() { return host_doubles(1, 2, {-1, 1}); }
mxArray *sparse_doubles(std::size_t rows, std::size_t columns) {
    mxArray *array = host_numeric(MX_CLASS_DOUBLE, rows, columns);
    host_set_sparse(array);
    return array;
}
mxArray *complex_doubles(std::size_t rows, std::size_t columns) {
    mxArray *array = host_numeric(MX_CLASS_DOUBLE, rows, columns);
    host_set_complex(array);
    return array;
}

INSTANTIATE_TEST_SUITE_P(
    Acquisition, AcquisitionRefusalTest,
    ::testing::
        Values(
            AcquisitionRefusalCase{
                "inputEmptyHandle",
                "create_input_channel",
                0,
                [](std::uint64_t, std::uint64_t) -> std::vector<const mxArray *> {
                    return {host_numeric(MX_CLASS_UINT64, 0, 1), host_text("Dev1/ai0"), range(), host_logical(true)};
                },
                EMPTY_HANDLES,
                {}},
            AcquisitionRefusalCase{"outputNarrowHandle",
                                   "create_output_channel",
                                   0,
                                   [](std::uint64_t, std::uint64_t) -> std::vector<const mxArray *> {
                                       return {host_int32(16), host_text("Dev1/ao0"), range()};
                                   },
                                   NARROW_HANDLES,
                                   {}},
            AcquisitionRefusalCase{
                "rangeOfOneDouble",
                "create_input_channel",
                0,
                [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                    return {host_uint64(in), host_text("Dev1/ai3"), host_double(1), host_logical(true)};
                },
                RANGE,
                {}},
            AcquisitionRefusalCase{
                "rangeOfInt32",
                "create_output_channel",
                0,
                [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                    return {host_uint64(out), host_text("Dev1/ao0"), host_numeric(MX_CLASS_INT32, 1, 4)};
                },
                RANGE,
                {}},
            AcquisitionRefusalCase{"rangeSparse",
                                   "create_output_channel",
                                   0,
                                   [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                                       return {host_uint64(out), host_text("Dev1/ao0"), sparse_doubles(1, 2)};
                                   },
                                   RANGE,
                                   {}},
            AcquisitionRefusalCase{
                "setUpFlagEmpty",
                "create_input_channel",
                0,
                [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                    return {host_uint64(in), host_text("Dev1/ai3"), range(), host_numeric(HOST_CLASS_LOGICAL, 0, 0)};
                },
                "Invalid set-up flag: give a logical scalar",
                {}},
            AcquisitionRefusalCase{
                "rateEmpty",
                "configure_timing",
                0,
                [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                    return {host_uint64(in), host_numeric(MX_CLASS_DOUBLE, 1, 0), host_logical(true), host_uint64(1)};
                },
                "Invalid sample rate: give a real double scalar",
                {}},
            AcquisitionRefusalCase{
                "modeFlagEmpty",
                "configure_timing",
                0,
                [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                    return {host_uint64(in), host_double(10), host_numeric(HOST_CLASS_LOGICAL, 1, 0), host_uint64(1)};
                },
                "Invalid sample mode flag: give a logical scalar",
                {}},
            AcquisitionRefusalCase{"samplesOf4Bytes",
                                   "configure_timing",
                                   0,
                                   [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                       return {host_uint64(in), host_double(10), host_logical(true), host_int32(1000)};
                                   },
                                   "Invalid samples per channel: give a uint64 scalar",
                                   {}},
            AcquisitionRefusalCase{
                "timingNarrowHandles",
                "configure_timing",
                0,
                [](std::uint64_t, std::uint64_t) -> std::vector<const mxArray *> {
                    return {host_numeric(HOST_CLASS_UINT32, 1, 2), host_double(10), host_logical(true), host_uint64(1)};
                },
                NARROW_HANDLES,
                {}},
            AcquisitionRefusalCase{"readEmptyHandle",
                                   "read",
                                   2,
                                   [](std::uint64_t, std::uint64_t) -> std::vector<const mxArray *> {
                                       return {host_numeric(MX_CLASS_UINT64, 1, 0), host_int32(1)};
                                   },
                                   EMPTY_HANDLES,
                                   {}},
            AcquisitionRefusalCase{"readCountNegative",
                                   "read",
                                   2,
                                   [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                       return {host_uint64(in), host_int32(-5)};
                                   },
                                   "Invalid sample count: the count is negative",
                                   {}},
            AcquisitionRefusalCase{"readCountOf2Bytes",
                                   "read",
                                   2,
                                   [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                       return {host_uint64(in), host_numeric(11, 1, 2)};
                                   },
                                   COUNT,
                                   {}},
            AcquisitionRefusalCase{"readCountEmpty",
                                   "read",
                                   2,
                                   [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                       return {host_uint64(in), host_numeric(MX_CLASS_INT32, 0, 1)};
                                   },
                                   COUNT,
                                   {}},
            AcquisitionRefusalCase{
                "readArrayPast32Bits",
                "read",
                2,
                [](std::uint64_t in,
                   std::uint64_t) -> std::
                                      vector<const mxArray *> {
                                          return {host_uint64(in), host_int32(0x55555556)};  // times 3 is 2^32 + 2
                                      },
                "Invalid sample count: the samples of all channels exceed the driver's 32-bit array size",
                {"DAQmxGetTaskNumChans"}},
            AcquisitionRefusalCase{"writeInt32",
                                   "write",
                                   1,
                                   [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                                       return {host_uint64(out), host_numeric(MX_CLASS_INT32, 4, 2)};
                                   },
                                   SAMPLES,
                                   {}},
            AcquisitionRefusalCase{"writeComplex",
                                   "write",
                                   1,
                                   [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                                       return {host_uint64(out), complex_doubles(4, 2)};
                                   },
                                   SAMPLES,
                                   {}},
            AcquisitionRefusalCase{"writeSparse",
                                   "write",
                                   1,
                                   [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                                       return {host_uint64(out), sparse_doubles(4, 2)};
                                   },
                                   SAMPLES,
                                   {}},
            AcquisitionRefusalCase{"writeFewerColumns",
                                   "write",
                                   1,
                                   [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                                       return {host_uint64(out), host_doubles(4, 1, {1, 2, 3, 4})};
                                   },
                                   "Invalid samples: the matrix has fewer columns than the task has channels",
                                   {"DAQmxGetTaskNumChans"}}),
    [](const ::testing::TestParamInfo<AcquisitionRefusalCase> &param) { return param.param.label; });

// The elements of a struct or cell array are pointers, never values, and a
// struct without fields has no data at all: no scalar is read from either.
INSTANTIATE_TEST_SUITE_P(
    PointerElements, AcquisitionRefusalTest,
    ::testing::Values(
        AcquisitionRefusalCase{"setUpFlagCell",
                               "create_input_channel",
                               0,
                               [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                   return {host_uint64(in), host_text("Dev1/ai3"), range(), host_cell()};
                               },
                               "Invalid set-up flag: give a logical scalar",
                               {}},
        AcquisitionRefusalCase{
            "modeFlagStruct",
            "configure_timing",
            0,
            [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                return {host_uint64(in), host_double(10), mxCreateStructMatrix_700(1, 1, 0, nullptr), host_uint64(1)};
            },
            "Invalid sample mode flag: give a logical scalar",
            {}},
        AcquisitionRefusalCase{"samplesStructWithoutFields",
                               "configure_timing",
                               0,
                               [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                   return {host_uint64(in), host_double(10), host_logical(true),
                                           mxCreateStructMatrix_700(1, 1, 0, nullptr)};
                               },
                               "Invalid samples per channel: give a uint64 scalar",
                               {}},
        AcquisitionRefusalCase{"readCountCell",
                               "read",
                               2,
                               [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                   return {host_uint64(in), host_cell()};
                               },
                               COUNT,
                               {}}),
    [](const ::testing::TestParamInfo<AcquisitionRefusalCase> &param) { return param.param.label; });

}  // namespace
