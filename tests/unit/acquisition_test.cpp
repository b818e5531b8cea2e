// Channels, timing and transfers through the test host: the exact arguments
// the driver receives, the matrix storage handed to it, and the refusals.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include "support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Runs the channel, timing, read and write commands through host_call and compares what the
// simulated driver logged with the exact calls expected. The fixture builds the tasks; a test then
// clears the log, runs a command, and checks the log, the outputs and the error text. Single tests
// cover the calls and their order, and parameter tables cover refused arguments and numbers given
// in many classes. Expected handles are written out as 0x10010 for a test's first task and 0x10020
// for its second, so the order in which tasks are created matters.
class AcquisitionTest : public CommandTest {
protected:
    // A task holding the channels, made through the extension.
    std::uint64_t task(const char *name, const char *channels, bool output) {
        // The qualified name is needed, because this class's three-argument task hides the base's.
        // Only the task comes from the base helper; the channels are put on it through
        // simctl_add_channel, without a channel command.
        std::uint64_t handle = CommandTest::task(name);
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function returns
        // the handle.
        EXPECT_EQ(simctl_add_channel(handle, channels, output ? 1 : 0), 0);
        return handle;
    }

    // A running finite input task of the channels.
    std::uint64_t running_input(const char *channels, std::uint64_t samples) {
        // Rate 1000 puts sample k at k / 1000 seconds, which the sine check in the first test
        // relies on. The false flag makes the task finite.
        std::uint64_t handle = task("in", channels, false);
        EXPECT_EQ(
            host_call("configure_timing",
                      {host_uint64(handle), host_double(1000.0), host_logical(false), host_uint64(samples)}, 0, nullptr)
                .identifier,
            "");
        EXPECT_EQ(host_call("start_task", {host_uint64(handle)}, 0, nullptr).identifier, "");
        // Clears the set-up calls away, so a test's log starts with the command it runs itself.
        simctl_log_clear();
        return handle;
    }
};

// The expected log contains the addresses of the two output arrays. It matches only if the driver
// was given their storage directly, with no buffer copied in between.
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
    // 300 is the array size the driver is told, 100 samples times 3 channels. The first call is
    // compared only up to the pointer, because the test cannot know that address.
    EXPECT_THAT(driver_log(), ElementsAre(StartsWith("DAQmxGetTaskNumChans(0x10010, 0x"),
                                          "DAQmxReadAnalogF64(0x10010, 100, -1, 0, " + logged(mxGetPr(plhs[0])) +
                                              ", 300, " + logged(mxGetData(plhs[1])) + ", NULL)"));
    // Group by channel is column order: column j holds channel j, here a
    // sine of 10 Hz times (j + 1).
    const double *data = mxGetPr(plhs[0]);
    for (int j = 0; j < 3; ++j) {
        // Every seventh sample is enough to catch a wrong layout. For j = 1 and k = 7 the element
        // is data[107], and the 20 Hz sine at 0.007 s is about 0.77.
        for (int k = 0; k < 100; k += 7) {
            EXPECT_NEAR(data[100 * j + k], std::sin(2 * 3.14159265358979 * 10 * (j + 1) * k / 1000.0), 1.001e-3);
        }
    }
}

// An error leaves the command by a jump, so nothing after the failing driver call runs. The
// outputs can be seen here only because they were stored in plhs before the transfer.
TEST_F(AcquisitionTest, ReadStoresItsOutputsBeforeTheTransfer) {
    std::uint64_t handle = running_input("Dev1/ai0:1", 1000);
    // The injected fault takes the place of the driver's read. Its negative code is an error,
    // unlike the positive codes used below, which are warnings.
    simctl_inject("DAQmxReadAnalogF64", 1, -200077, SIM_FAULT_INSTEAD);
    mxArray *plhs[2] = {};
    HostMessage error = host_call("read", {host_uint64(handle), host_int32(7)}, 2, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    ASSERT_NE(plhs[0], nullptr);
    // Seven rows for the samples asked for and two columns for ai0 and ai1, although no sample
    // arrived.
    EXPECT_EQ(mxGetM(plhs[0]), 7u);
    EXPECT_EQ(mxGetN(plhs[0]), 2u);
    EXPECT_NE(plhs[1], nullptr);
}

// The warning replaces the count query, so no channel count is ever written. The command must then
// go on with 0 channels and not with some leftover number.
TEST_F(AcquisitionTest, ChannelCountWarningWithoutACountReadsNoChannel) {
    std::uint64_t handle = running_input("Dev1/ai0:1", 1000);
    simctl_inject("DAQmxGetTaskNumChans", 1, 200010, SIM_FAULT_INSTEAD);
    // Code 0 in place of the read lets the command succeed without a transfer, so the arguments
    // alone are tested.
    simctl_inject("DAQmxReadAnalogF64", 1, 0, SIM_FAULT_INSTEAD);
    mxArray *plhs[2] = {};
    ASSERT_EQ(host_call("read", {host_uint64(handle), host_int32(5)}, 2, plhs).identifier, "");
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(mxGetM(plhs[0]), 5u);
    // Zero columns means an array with no elements. Its data pointer is null or a zero-length
    // allocation depending on the host's mode, and the expected text below takes it from the same
    // array, so both modes match.
    EXPECT_EQ(mxGetN(plhs[0]), 0u);
    std::vector<std::string> log = driver_log();
    // The count query, two lookups for the warning's text and the read, which is therefore entry
    // 3.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[3], "DAQmxReadAnalogF64(0x10010, 5, -1, 0, " + logged(mxGetPr(plhs[0])) + ", 0, " +
                          logged(mxGetData(plhs[1])) + ", NULL)");
}

// Differs from read, which goes on with no channels: write gets its matrix from the caller and
// must refuse when it cannot compare the columns with the task.
TEST_F(AcquisitionTest, WriteRefusesWhenTheChannelCountQueryGivesNoCount) {
    // Without a count the matrix cannot be checked against the task: a
    // 10-by-1 matrix for two channels would have the driver read past it.
    std::uint64_t handle = task("out", "Dev1/ao0:1", true);
    simctl_log_clear();
    simctl_inject("DAQmxGetTaskNumChans", 1, 200010, SIM_FAULT_INSTEAD);
    mxArray *plhs[1] = {};
    HostMessage error =
        host_call("write", {host_uint64(handle), host_doubles(10, 1, std::vector<double>(10))}, 1, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, "Invalid samples: the task's channel count is unknown, so the matrix cannot be checked");
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(host_warnings()[0].identifier, "QatoDAQmx:DAQwarning");
    // The two calls after the query fetch the warning's text. No write follows them.
    EXPECT_THAT(driver_calls(),
                ElementsAre("DAQmxGetTaskNumChans", "DAQmxGetExtendedErrorInfo", "DAQmxGetErrorString"));
    // A warning that comes with the count goes on to the write.
    simctl_inject("DAQmxGetTaskNumChans", 1, 200010, SIM_FAULT_AFTER);
    // With SIM_FAULT_AFTER the query really runs and then returns the warning, so the count of 2
    // is known and a 10-by-2 matrix passes.
    EXPECT_EQ(
        host_call("write", {host_uint64(handle), host_doubles(10, 2, std::vector<double>(20))}, 1, plhs).identifier,
        "");
    // The log was not cleared after the refusal, so only its last entry belongs to this call's
    // outcome.
    EXPECT_EQ(driver_calls().back(), "DAQmxWriteAnalogF64");
}

TEST_F(AcquisitionTest, FollowersOfAPairAcrossDevicesTakeTheFirstDevicesClock) {
    // The first task's first device, named absolutely, whatever device a
    // follower's channels are on.
    simctl_add_device("Dev2", SIM_DEVICE_MULTIFUNCTION, "USB-6002", 1, 14646, 2, 8, 2, "");
    // Created first, so it is 0x10010 and the first element of the handle array, whose device
    // supplies the clock.
    std::uint64_t input = task("in", "Dev2/ai0", false);
    std::uint64_t output = task("out", "Dev1/ao0", true);
    simctl_log_clear();
    ASSERT_EQ(host_call("configure_timing",
                        {host_uint64s(1, 2, {input, output}), host_double(1000), host_logical(false), host_uint64(10)},
                        0, nullptr)
                  .identifier,
              "");
    std::vector<std::string> log = driver_log();
    // The device query, then one timing call for each task. The query comes first, before either
    // task is timed.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_THAT(log[0], StartsWith("DAQmxGetNthTaskDevice(0x10010, 1, 0x"));
    // The follower's only channel is on Dev1, yet its clock is Dev2's, because Dev2 holds the
    // first task's first channel. 10178 is the mode sent for a finite task.
    EXPECT_EQ(log[2], "DAQmxCfgSampClkTiming(0x10020, \"/Dev2/ai/SampleClock\", 1000, 10280, 10178, 10)");
    SimTimingState state;
    // Reads the clock back from the simulated task, which shows that the driver took the setting
    // and not only that the call was made.
    ASSERT_EQ(simctl_timing_state(output, &state), 0);
    EXPECT_STREQ(state.clock_source, "/Dev2/ai/SampleClock");
}

// The matrix has one column more than the task has channels. The driver still gets the caller's
// own storage, and the row count tells it where each channel starts.
TEST_F(AcquisitionTest, WriteHandsTheDriverTheMatrixStorage) {
    std::uint64_t handle = task("out", "Dev1/ao0:1", true);
    simctl_log_clear();
    // In column order ao0 gets 0.5, 1, 2, 3 and ao1 gets -1, -2, -3, -4. The column of nines lies
    // past the two channels.
    mxArray *samples = host_doubles(4, 3, {0.5, 1, 2, 3, -1, -2, -3, -4, 9, 9, 9, 9});
    mxArray *plhs[1] = {};
    ASSERT_EQ(host_call("write", {host_uint64(handle), samples}, 1, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_INT32);
    // The output counts samples per channel, 4 here, not the 8 values written in total.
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
    // This task comes from create_task and has no channel yet, so create_output_channel below adds
    // its first one.
    ASSERT_EQ(host_call("create_task", {host_text("out")}, 1, plhs).identifier, "");
    std::uint64_t output = host_uint64_value(plhs[0]);
    simctl_log_clear();
    // The limits are logged with 17 significant digits, so a detour through single precision would
    // show: 0.1 has to arrive as 0.10000000000000001.
    ASSERT_EQ(
        host_call("create_input_channel",
                  {host_uint64(input), host_text("Dev1/ai1"), host_doubles(1, 2, {-0.1, 0.1}), host_logical(true)}, 0,
                  nullptr)
            .identifier,
        "");
    // This range is a column and the one above a row: two elements are required, not a shape. The
    // value -1.0 / 3 has no short decimal form, so any rounding on the way would be visible.
    ASSERT_EQ(host_call("create_output_channel",
                        {host_uint64(output), host_text("Dev1/ao1"), host_doubles(2, 1, {-1.0 / 3, 2.5})}, 0, nullptr)
                  .identifier,
              "");
    // 0x8000000000000001 is 2^63 + 1, or 9223372036854775809. A double cannot hold it and an int64
    // would turn negative, so it arrives intact only if it is read as uint64 throughout.
    ASSERT_EQ(host_call("configure_timing",
                        {host_uint64s(1, 2, {input, output}), host_double(0.1), host_logical(true),
                         host_uint64(0x8000000000000001ull)},
                        0, nullptr)
                  .identifier,
              "");
    std::vector<std::string> log = driver_log();
    // Five calls for the input channel and its set-up, one for the output channel, one device
    // query and two timing calls.
    ASSERT_EQ(log.size(), 9u);
    // The follower's clock names the first task's first device.
    EXPECT_EQ(log[6].substr(0, 34), "DAQmxGetNthTaskDevice(0x10010, 1, ");
    // The device query carries a buffer address that the test cannot predict. With it removed, the
    // other eight entries can be compared in full.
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
    // The base is set before the task exists, so the handle it gets already has the high bits.
    std::uint64_t handle = task("in", "Dev1/ai0", false);
    simctl_log_clear();
    // The result is not checked, because what matters is the handle that reached the driver.
    host_call("configure_timing", {host_uint64(handle), host_double(10.0), host_logical(false), host_uint64(5)}, 0,
              nullptr);
    EXPECT_EQ(logged_handle(handle), sizeof(void *) == 8 ? "0xffffffff00000010" : "0x10");
    EXPECT_EQ(driver_log().at(0), "DAQmxCfgSampClkTiming(" + logged_handle(handle) + ", NULL, 10, 10280, 10178, 5)");
}

// ---- Refusals: each before the driver call that would use the argument.

struct AcquisitionRefusalCase {
    // Becomes the end of the test's name, so it must be unique within its table and made of
    // characters GoogleTest accepts in names.
    const char *label;
    const char *command;
    int nlhs;
    // The arguments, given a task of three input and a task of two output channels.
    std::function<std::vector<const mxArray *>(std::uint64_t input, std::uint64_t output)> arguments;
    // Compared in full, so changing a message in the extension means changing it here too.
    std::string text;
    std::vector<std::string> calls;  // the driver calls made before the refusal
};

// The fixture supplies the task helpers and WithParamInterface the table row; each row runs as a
// test of its own with new tasks.
class AcquisitionRefusalTest : public AcquisitionTest, public ::testing::WithParamInterface<AcquisitionRefusalCase> {};

TEST_P(AcquisitionRefusalTest, RefusesBeforeTheDriverUsesTheArgument) {
    const AcquisitionRefusalCase &c = GetParam();
    // The channel counts matter to some rows: three inputs make readArrayPast32Bits overflow, and
    // two outputs make writeFewerColumns one column short.
    std::uint64_t input = task("in", "Dev1/ai0:2", false);
    std::uint64_t output = task("out", "Dev1/ao0:1", true);
    simctl_log_clear();
    mxArray *plhs[2] = {};
    // The row's function runs here, after the tasks exist. The table itself is built before any
    // test runs, when there are no handles to put in it, and arrays made that early would not
    // outlive a host_reset.
    HostMessage error = host_call(c.command, c.arguments(input, output), c.nlhs, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, c.text);
    // An empty list means that the refusal came before any driver call. The two rows that depend
    // on the number of channels list the count query.
    EXPECT_EQ(driver_calls(), c.calls);
    // plhs[0] started as null, so this shows that a refused command creates no output before it
    // raises its error.
    EXPECT_EQ(plhs[0], nullptr);
}

// These texts are shared because several commands refuse the same kind of argument with the same
// words.
const char EMPTY_HANDLES[] = "Invalid task handle: the task handle array is empty";
const char NARROW_HANDLES[] = "Invalid task handle: give the uint64 handle array that create_task returned";
const char RANGE[] = "Invalid voltage range: give the minimum and maximum as a real double array of two elements";
// -1 is a valid count, so the rows for negative counts use -5 and -2 instead.
const char COUNT[] =
    "Invalid sample count: give a whole number from 0 to 2147483647, or -1 for every sample available now, such as "
    "1000";
const char SET_UP[] = "Invalid set-up flag: give true or false";
const char MODE[] = "Invalid sample mode flag: give true for a continuous task or false for a finite one";
const char PER_CHANNEL[] =
    "Invalid samples per channel: give a whole number from 0 to 18446744073709551615, such as 1000";
const char SAMPLES[] = "Invalid samples: give a real double matrix, one column per channel";

// A range the commands accept, for rows in which some other argument is the bad one.
mxArray *range() { return host_doubles(1, 2, {-1, 1}); }
// Full zero-filled storage with only the flag set, so a refusal can come from nothing but the
// sparse check.
mxArray *sparse_doubles(std::size_t rows, std::size_t columns) {
    mxArray *array = host_numeric(MX_CLASS_DOUBLE, rows, columns);
    host_set_sparse(array);
    return array;
}
// The same idea for complex: the class and shape are acceptable, and the flag alone has to be
// noticed.
mxArray *complex_doubles(std::size_t rows, std::size_t columns) {
    mxArray *array = host_numeric(MX_CLASS_DOUBLE, rows, columns);
    host_set_complex(array);
    return array;
}

// Each row spoils one argument and keeps the others valid, so the text shows which check refused
// it. A new row should do the same, or the test may pass for another reason.
INSTANTIATE_TEST_SUITE_P(
    Acquisition, AcquisitionRefusalTest,
    ::testing::
        Values(
            AcquisitionRefusalCase{
                "inputEmptyHandle",
                "create_input_channel",
                0,
                [](std::uint64_t, std::uint64_t) -> std::vector<const mxArray *> {
                    // The right class with no elements, so the text must be the one for an empty
                    // array and not the one for a wrong class.
                    return {host_numeric(MX_CLASS_UINT64, 0, 1), host_text("Dev1/ai0"), range(), host_logical(true)};
                },
                EMPTY_HANDLES,
                {}},
            AcquisitionRefusalCase{"outputNarrowHandle",
                                   "create_output_channel",
                                   0,
                                   [](std::uint64_t, std::uint64_t) -> std::vector<const mxArray *> {
                                       // A plausible handle value in a 4-byte element: reading it
                                       // as uint64 would take in bytes that are not part of it.
                                       return {host_int32(16), host_text("Dev1/ao0"), range()};
                                   },
                                   NARROW_HANDLES,
                                   {}},
            AcquisitionRefusalCase{
                "rangeOfOneDouble",
                "create_input_channel",
                0,
                [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                    // Only one double is stored, so code that fetched a minimum and a maximum
                    // without counting would read past the element.
                    return {host_uint64(in), host_text("Dev1/ai3"), host_double(1), host_logical(true)};
                },
                RANGE,
                {}},
            AcquisitionRefusalCase{
                "rangeOfInt32",
                "create_output_channel",
                0,
                [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                    // Four int32 values take 16 bytes, exactly as many as two doubles. A check of
                    // the byte size alone would let them through; the class has to be tested.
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
                SET_UP,
                {}},
            AcquisitionRefusalCase{
                "rateEmpty",
                "configure_timing",
                0,
                [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                    // Real and double but without an element, so there is no first value to take
                    // as the rate.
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
                MODE,
                {}},
            AcquisitionRefusalCase{"samplesNegative",
                                   "configure_timing",
                                   0,
                                   [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                       // Converted straight to uint64, -1 would become
                                       // 18446744073709551615, which is a legal count. The sign
                                       // must be checked before the conversion.
                                       return {host_uint64(in), host_double(10), host_logical(true), host_int32(-1)};
                                   },
                                   PER_CHANNEL,
                                   {}},
            AcquisitionRefusalCase{
                "timingNarrowHandles",
                "configure_timing",
                0,
                [](std::uint64_t, std::uint64_t) -> std::vector<const mxArray *> {
                    // Two uint32 elements take the 8 bytes of one uint64 handle, so again only the
                    // class gives them away.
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
                                   COUNT,
                                   {}},
            AcquisitionRefusalCase{"readCountPast32Bits",
                                   "read",
                                   2,
                                   [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                       // The low 32 bits of 2^32 + 10 are 10. A narrowing
                                       // conversion before the range check would quietly read ten
                                       // samples.
                                       return {host_uint64(in), host_uint64((1ull << 32) + 10)};
                                   },
                                   COUNT,
                                   {}},
            AcquisitionRefusalCase{"writeRowsPast31Bits",
                                   "write",
                                   1,
                                   [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                                       mxArray *rows = host_numeric(MX_CLASS_DOUBLE, 0, 2);
                                       // 2^31 rows is one more than an int32 holds. As there is no
                                       // data behind the claim, the refusal must come from the
                                       // size, before any element is read.
                                       host_claim_size(rows, 0x80000000u, 2);  // no storage behind it
                                       return {host_uint64(out), rows};
                                   },
                                   "Invalid samples: the matrix has 2^31 or more rows",
                                   {}},
            AcquisitionRefusalCase{"writeDoubleHandle",
                                   "write",
                                   1,
                                   [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                                       // The number is the true handle, exact as a double, and is
                                       // still refused: handles are taken by class and never
                                       // converted. The matrix is a valid one of zeros.
                                       return {host_double(static_cast<double>(out)), host_doubles(4, 2, {})};
                                   },
                                   NARROW_HANDLES,
                                   {}},
            AcquisitionRefusalCase{"readDoubleHandle",
                                   "read",
                                   2,
                                   [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                       return {host_double(static_cast<double>(in)), host_int32(1)};
                                   },
                                   NARROW_HANDLES,
                                   {}},
            AcquisitionRefusalCase{"timingHugeHandleArray",
                                   "configure_timing",
                                   0,
                                   [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                       mxArray *handles = host_uint64(in);
                                       // 2^16 times 2^15 is 2^31, while storage holds a single
                                       // handle. The count must be checked before the handles are
                                       // walked, or the second would be read past the end.
                                       host_claim_size(handles, 0x10000, 0x8000);  // 2^31 elements
                                       return {handles, host_double(10), host_logical(true), host_uint64(1)};
                                   },
                                   "Invalid task handle: the task handle array has 2^31 or more elements",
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
                                          // The count fits in 31 bits and passes its own check, so
                                          // the channel query is made first. In 32 bits the
                                          // product would wrap to 2, a tiny size for a huge
                                          // request. The null plhs[0] shows that no matrix was
                                          // made for it.
                                          return {host_uint64(in), host_int32(0x55555556)};  // times 3 is 2^32 + 2
                                      },
                "Invalid sample count: the samples of all channels exceed the driver's 32-bit array size",
                {"DAQmxGetTaskNumChans"}},
            AcquisitionRefusalCase{"writeInt32",
                                   "write",
                                   1,
                                   [](std::uint64_t, std::uint64_t out) -> std::vector<const mxArray *> {
                                       // The shape suits the two channels, 4 by 2, so the class is
                                       // the only thing wrong.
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
                                       // Two channels of 4 samples need 8 doubles, and this matrix
                                       // has 4. The refusal needs the task's channel count, which
                                       // is why one driver call is expected.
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
                                   // The host keeps eight zero bytes behind this cell, so reading
                                   // them as a number would pass as false. The class has to be
                                   // refused.
                                   return {host_uint64(in), host_text("Dev1/ai3"), range(), host_cell()};
                               },
                               SET_UP,
                               {}},
        AcquisitionRefusalCase{
            "modeFlagStruct",
            "configure_timing",
            0,
            [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                return {host_uint64(in), host_double(10), mxCreateStructMatrix_700(1, 1, 0, nullptr), host_uint64(1)};
            },
            MODE,
            {}},
        AcquisitionRefusalCase{"samplesStructWithoutFields",
                               "configure_timing",
                               0,
                               [](std::uint64_t in, std::uint64_t) -> std::vector<const mxArray *> {
                                   // The array is 1 by 1, so a test for emptiness alone would let
                                   // it through.
                                   return {host_uint64(in), host_double(10), host_logical(true),
                                           mxCreateStructMatrix_700(1, 1, 0, nullptr)};
                               },
                               PER_CHANNEL,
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

// ---- Numbers by their value --------------------------------------------------
// Each reader takes the value of the argument's first element in any numeric
// or logical class; what reaches the driver shows it.

// A real array of the class whose first element holds value, and a second
// element that must not be read as part of it.
mxArray *pair_of(int class_id, double first) {
    // host_scalar does the conversion to the class; its bytes are then copied into the first
    // element of a 1-by-2 array.
    mxArray *array = host_scalar(class_id, first);
    mxArray *two = host_numeric(class_id, 1, 2);
    std::memcpy(mxGetData(two), mxGetData(array), host_element_size(class_id));
    // The second element is filled with 0x7F bytes, so that reading too many bytes changes the
    // result. A uint16 of 65535 read as 32 bits on a little-endian machine would give 0x7F7FFFFF,
    // or 2139095039.
    std::memset(static_cast<unsigned char *>(mxGetData(two)) + host_element_size(class_id), 0x7F,
                host_element_size(class_id));
    return two;
}

// Takes an integer, so large values do not pass through the double that pair_of uses. The 99 must
// not turn up in what the driver receives.
mxArray *uint64_pair(std::uint64_t first) { return host_uint64s(1, 2, {first, 99}); }

struct ValueCase {
    const char *label;
    // A function and not an array, so that the array is made while the test runs and belongs to
    // that test's host state.
    std::function<mxArray *()> argument;
    std::string reaches;  // the value the driver receives, as its log shows it
};

class SamplesPerChannelTest : public AcquisitionTest, public ::testing::WithParamInterface<ValueCase> {};

// Matches the whole log, so it also shows that reading the count causes no other driver call.
TEST_P(SamplesPerChannelTest, ReachDaqmxCfgSampClkTimingByValue) {
    std::uint64_t handle = task("in", "Dev1/ai0", false);
    simctl_log_clear();
    ASSERT_EQ(
        host_call("configure_timing",
                  {host_uint64(handle), host_double(1000), host_logical(false), GetParam().argument()}, 0, nullptr)
            .identifier,
        "");
    EXPECT_THAT(driver_log(),
                ElementsAre("DAQmxCfgSampClkTiming(0x10010, NULL, 1000, 10280, 10178, " + GetParam().reaches + ")"));
}

// The rows sit at the ends of each class's range, where a wrong width or sign shows. uint16 65535
// would be -1 if read as signed, and 0x100000003 would be 3 if only its low word were used. 2^53
// is the end of the range in which a double holds every whole number.
INSTANTIATE_TEST_SUITE_P(
    Acquisition, SamplesPerChannelTest,
    ::testing::Values(ValueCase{"double1000", [] { return host_double(1000); }, "1000"},
                      ValueCase{"doublePairFirst", [] { return pair_of(MX_CLASS_DOUBLE, 1000); }, "1000"},
                      ValueCase{"double2To53", [] { return host_double(9007199254740992.0); }, "9007199254740992"},
                      ValueCase{"single", [] { return host_scalar(MX_CLASS_SINGLE, 250); }, "250"},
                      ValueCase{"int8", [] { return pair_of(MX_CLASS_INT8, 127); }, "127"},
                      ValueCase{"uint16", [] { return pair_of(MX_CLASS_UINT16, 65535); }, "65535"},
                      ValueCase{"int32", [] { return host_int32(1000); }, "1000"},
                      ValueCase{"uint32", [] { return pair_of(MX_CLASS_UINT32, 4294967295.0); }, "4294967295"},
                      ValueCase{"int64Max", [] { return host_int64(INT64_MAX); }, "9223372036854775807"},
                      ValueCase{"uint64Max", [] { return uint64_pair(UINT64_MAX); }, "18446744073709551615"},
                      ValueCase{"uint64HighWord", [] { return host_uint64(0x0000000100000003ull); }, "4294967299"},
                      ValueCase{"logical", [] { return host_logical(true); }, "1"}),
    [](const ::testing::TestParamInfo<ValueCase> &param) { return param.param.label; });

class ReadCountTest : public AcquisitionTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ReadCountTest, ReachesDaqmxReadAnalogF64ByValue) {
    // The task is set up for 100000 samples, far more than the largest count in the table, so each
    // read can be filled.
    std::uint64_t handle = running_input("Dev1/ai0", 100000);
    mxArray *plhs[2] = {};
    ASSERT_EQ(host_call("read", {host_uint64(handle), GetParam().argument()}, 2, plhs).identifier, "");
    std::vector<std::string> log = driver_log();
    ASSERT_EQ(log.size(), 2u);
    const std::string &count = GetParam().reaches;
    // With one channel the array size equals the count, so the same number is expected twice in
    // the call.
    EXPECT_EQ(log[1], "DAQmxReadAnalogF64(0x10010, " + count + ", -1, 0, " + logged(mxGetPr(plhs[0])) + ", " + count +
                          ", " + logged(mxGetData(plhs[1])) + ", NULL)");
    // The count must also come back as the matrix's rows and as the samples read, not only reach
    // the driver.
    EXPECT_EQ(std::to_string(mxGetM(plhs[0])), count);
    EXPECT_EQ(std::to_string(*static_cast<std::int32_t *>(mxGetData(plhs[1]))), count);
}

// Negative zero equals 0 although its sign bit is set. It is a valid request for no samples and
// gives a matrix with 0 rows.
INSTANTIATE_TEST_SUITE_P(Acquisition, ReadCountTest,
                         ::testing::Values(ValueCase{"double1000", [] { return host_double(1000); }, "1000"},
                                           ValueCase{"doublePairFirst", [] { return pair_of(MX_CLASS_DOUBLE, 7); },
                                                     "7"},
                                           ValueCase{"doubleNegativeZero", [] { return host_double(-0.0); }, "0"},
                                           ValueCase{"single", [] { return host_scalar(MX_CLASS_SINGLE, 12); }, "12"},
                                           ValueCase{"int16", [] { return pair_of(MX_CLASS_INT16, 300); }, "300"},
                                           ValueCase{"int32", [] { return host_int32(1000); }, "1000"},
                                           ValueCase{"uint64", [] { return uint64_pair(5); }, "5"},
                                           ValueCase{"int64", [] { return host_int64(64); }, "64"},
                                           ValueCase{"logical", [] { return host_logical(true); }, "1"}),
                         [](const ::testing::TestParamInfo<ValueCase> &param) { return param.param.label; });

class SetUpFlagTest : public AcquisitionTest, public ::testing::WithParamInterface<ValueCase> {};

// reaches: "set up" when the coupling and excitation calls are made.
TEST_P(SetUpFlagTest, MakesTheCouplingAndExcitationCallsWhenNonZero) {
    std::uint64_t handle = task("in", "Dev1/ai0", false);
    simctl_log_clear();
    ASSERT_EQ(host_call("create_input_channel",
                        {host_uint64(handle), host_text("Dev1/ai1"), range(), GetParam().argument()}, 0, nullptr)
                  .identifier,
              "");
    if (GetParam().reaches == "set up") {
        // The four calls after the channel's creation are the set-up, in the order the driver must
        // receive them.
        EXPECT_THAT(driver_calls(),
                    ElementsAre("DAQmxCreateAIVoltageChan", "DAQmxSetAICoupling", "DAQmxSetAIExcitVoltageOrCurrent",
                                "DAQmxSetAIExcitSrc", "DAQmxSetAIExcitVal"));
    } else {
        // The channel is still created when the flag is zero; only the set-up calls are left out.
        EXPECT_THAT(driver_calls(), ElementsAre("DAQmxCreateAIVoltageChan"));
    }
}

// Several rows are non-zero only where a careless read would not look. An int16 of 256 has a zero
// low byte, 2^40 has a zero low word, and 0.25 becomes 0 if cut to an integer. The reverse holds
// for -0.0, which has a bit set but equals zero, and for a zero first element followed by a
// non-zero one.
INSTANTIATE_TEST_SUITE_P(
    Acquisition, SetUpFlagTest,
    ::testing::Values(ValueCase{"double1", [] { return host_double(1); }, "set up"},
                      ValueCase{"double0", [] { return host_double(0); }, "plain"},
                      ValueCase{"doubleNegative", [] { return host_double(-1); }, "set up"},
                      ValueCase{"doubleFraction", [] { return host_double(0.25); }, "set up"},
                      ValueCase{"doubleNegativeZero", [] { return host_double(-0.0); }, "plain"},
                      ValueCase{"doubleInfinity", [] { return host_double(INFINITY); }, "set up"},
                      ValueCase{"doublePairFirstZero", [] { return pair_of(MX_CLASS_DOUBLE, 0); }, "plain"},
                      ValueCase{"int16Of256", [] { return host_scalar(MX_CLASS_INT16, 256); }, "set up"},
                      ValueCase{"uint64HighBitsOnly", [] { return host_uint64(1ull << 40); }, "set up"},
                      ValueCase{"int32Zero", [] { return host_int32(0); }, "plain"},
                      ValueCase{"singleOne", [] { return host_scalar(MX_CLASS_SINGLE, 1); }, "set up"},
                      ValueCase{"logicalTrue", [] { return host_logical(true); }, "set up"},
                      ValueCase{"logicalFalse", [] { return host_logical(false); }, "plain"}),
    [](const ::testing::TestParamInfo<ValueCase> &param) { return param.param.label; });

TEST_F(AcquisitionTest, TheTerminalConfigurationReachesTheDriverByName) {
    // name (nullptr: left out), the driver's value; the set-up still follows.
    const std::pair<const char *, int> cases[] = {
        {nullptr, -1}, {"default", -1}, {"rse", 10083}, {"nrse", 10078}, {"differential", 10106}};
    std::uint64_t handle = task("in", "Dev1/ai0", false);
    for (const auto &c : cases) {
        simctl_log_clear();
        std::vector<const mxArray *> arguments = {host_uint64(handle), host_text("Dev1/ai1"), range(),
                                                  host_logical(true)};
        // For nullptr the argument is left out altogether, so the command is called with four
        // arguments and must choose the default itself.
        if (c.first != nullptr) {
            arguments.push_back(host_text(c.first));
        }
        ASSERT_EQ(host_call("create_input_channel", arguments, 0, nullptr).identifier, "")
            << (c.first != nullptr ? c.first : "left out");
        std::vector<std::string> log = driver_log();
        // The channel's creation, the coupling and three excitation calls, which must follow
        // whichever configuration was given.
        ASSERT_EQ(log.size(), 5u);
        EXPECT_EQ(log[0], "DAQmxCreateAIVoltageChan(" + logged_handle(handle) + ", \"Dev1/ai1\", NULL, " +
                              std::to_string(c.second) + ", -1, 1, 10348, NULL)");
        EXPECT_EQ(log[1], "DAQmxSetAICoupling(" + logged_handle(handle) + ", \"Dev1/ai1\", 10045)");
        // Each pass adds Dev1/ai1, so the next one needs a new task that does not hold the channel
        // yet. The handle may differ, which is why the expected text is built with logged_handle.
        ASSERT_EQ(host_call("clear_task", {host_uint64(handle)}, 0, nullptr).identifier, "");
        handle = task("in", "Dev1/ai0", false);
    }
    // The device takes no pseudodifferential inputs: the driver's -200077,
    // after the one call that carries the value.
    simctl_log_clear();
    HostMessage error = host_call(
        "create_input_channel",
        {host_uint64(handle), host_text("Dev1/ai1"), range(), host_logical(true), host_text("pseudodifferential")}, 0,
        nullptr);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    EXPECT_THAT(error.text, StartsWith("DAQmx: -200077: "));
    // Only the first entry is compared, because further driver calls may follow to fetch the
    // error's text.
    EXPECT_EQ(driver_log().at(0),
              "DAQmxCreateAIVoltageChan(" + logged_handle(handle) + ", \"Dev1/ai1\", NULL, 12529, -1, 1, 10348, NULL)");
    // The flag asks for the set-up, but the failed creation ends the command before any of it.
    EXPECT_THAT(driver_calls(), ::testing::Not(::testing::Contains("DAQmxSetAICoupling")));
    // A name it does not know, in any letter case or class: refused before any call.
    for (const std::function<mxArray *()> &bad : std::vector<std::function<mxArray *()>>{
             [] { return host_text("RSE"); }, [] { return host_text("diff"); }, [] { return host_double(10083); },
             [] { return host_text(""); }, [] { return host_logical(true); }}) {
        simctl_log_clear();
        // The set-up flag and the other arguments are valid, so the name alone is refused. The
        // list includes 10083, the driver's own number for 'rse': the command takes names, not
        // driver values.
        error =
            host_call("create_input_channel",
                      {host_uint64(handle), host_text("Dev1/ai1"), range(), host_logical(false), bad()}, 0, nullptr);
        EXPECT_EQ(error.identifier, "QatoDAQmx:param");
        EXPECT_EQ(error.text,
                  "Invalid terminal configuration: give 'default', 'rse', 'nrse', 'differential' or "
                  "'pseudodifferential'");
        EXPECT_EQ(simctl_log_count(), 0);
    }
}

// The same rule as for the set-up flag, seen in the mode the driver gets: 10123 for continuous and
// 10178 for finite. The int16 of 256 fails if only its low byte is read.
TEST_F(AcquisitionTest, TheModeFlagIsContinuousWhenNonZero) {
    // One task serves all rows, since its timing may be configured again and the log is cleared
    // before each.
    std::uint64_t handle = task("in", "Dev1/ai0", false);
    const std::pair<std::function<mxArray *()>, const char *> cases[] = {
        {[] { return host_double(1); }, "10123"},
        {[] { return host_double(0); }, "10178"},
        {[] { return host_scalar(MX_CLASS_INT16, 256); }, "10123"},
        {[] { return pair_of(MX_CLASS_SINGLE, 0); }, "10178"},
        {[] { return host_logical(true); }, "10123"},
    };
    for (const auto &c : cases) {
        simctl_log_clear();
        ASSERT_EQ(
            host_call("configure_timing", {host_uint64(handle), host_double(10), c.first(), host_uint64(5)}, 0, nullptr)
                .identifier,
            "");
        EXPECT_THAT(driver_log(),
                    ElementsAre(std::string("DAQmxCfgSampClkTiming(0x10010, NULL, 10, 10280, ") + c.second + ", 5)"));
    }
}

// Every value a reader does not take, for each of the four arguments read
// by value: refused with its own text before any driver call.
struct BadValue {
    const char *label;
    // Called once for each command, so every call gets a new array of its own.
    std::function<mxArray *()> make;
    bool flag_takes_it;  // a flag takes every real non-NaN value
};

// The value 1 suits all four arguments, so only the complex flag can cause the refusal.
mxArray *complex_scalar() {
    mxArray *array = host_double(1);
    host_set_complex(array);
    return array;
}
// Here too the value 1 would be accepted, which leaves the sparse flag as the only cause.
mxArray *sparse_scalar() {
    mxArray *array = host_double(1);
    host_set_sparse(array);
    return array;
}

// The negative rows use -2, because -1 is a valid count for read. Rows marked true hold real
// numbers that are simply out of place as a count, and a flag takes them as non-zero.
const BadValue BAD_VALUES[] = {
    {"nan", [] { return host_double(NAN); }, false},
    {"singleNan", [] { return host_scalar(MX_CLASS_SINGLE, NAN); }, false},
    {"infinity", [] { return host_double(INFINITY); }, true},
    {"minusInfinity", [] { return host_double(-INFINITY); }, true},
    {"fraction", [] { return host_double(2.5); }, true},
    {"negative", [] { return host_double(-2); }, true},
    {"negativeInt8", [] { return host_scalar(MX_CLASS_INT8, -2); }, true},
    {"mostNegativeInt64", [] { return host_int64(INT64_MIN); }, true},
    {"complex", complex_scalar, false},
    {"sparse", sparse_scalar, false},
    {"emptyDouble", [] { return host_numeric(MX_CLASS_DOUBLE, 0, 0); }, false},
    {"emptyLogical", [] { return host_numeric(HOST_CLASS_LOGICAL, 1, 0); }, false},
    {"char", [] { return host_text("1"); }, false},
    {"cell", [] { return host_cell(); }, false},
    {"struct", [] { return mxCreateStructMatrix_700(1, 1, 0, nullptr); }, false},
    {"functionHandle", [] { return host_numeric(MX_CLASS_FUNCTION, 1, 1); }, false},
};

TEST_F(AcquisitionTest, ValuesTheReadersDoNotTakeAreRefusedBeforeAnyDriverCall) {
    std::uint64_t input = task("in", "Dev1/ai0", false);
    for (const BadValue &bad : BAD_VALUES) {
        // Adds the row's label to any failure inside the loop, which would otherwise not say which
        // value it was.
        SCOPED_TRACE(bad.label);
        simctl_log_clear();
        mxArray *plhs[2] = {};
        // No row is a valid count, whatever flag_takes_it says, so this refusal is expected every
        // time.
        HostMessage error = host_call("read", {host_uint64(input), bad.make()}, 2, plhs);
        EXPECT_EQ(error.text, COUNT);
        EXPECT_EQ(plhs[0], nullptr);
        error = host_call("configure_timing", {host_uint64(input), host_double(10), host_logical(true), bad.make()}, 0,
                          nullptr);
        EXPECT_EQ(error.text, PER_CHANNEL);
        error = host_call("configure_timing", {host_uint64(input), host_double(10), bad.make(), host_uint64(1)}, 0,
                          nullptr);
        // An empty text means that the command succeeded, which is expected when the value can
        // serve as a flag.
        EXPECT_EQ(error.text, bad.flag_takes_it ? "" : MODE);
        error = host_call("create_input_channel", {host_uint64(input), host_text("Dev1/ai1"), range(), bad.make()}, 0,
                          nullptr);
        EXPECT_EQ(error.text, bad.flag_takes_it ? "" : SET_UP);
        if (!bad.flag_takes_it) {
            // The log was cleared at the top of the row, so a count of zero covers all four
            // commands together.
            EXPECT_EQ(simctl_log_count(), 0);
            EXPECT_EQ(error.identifier, "QatoDAQmx:param");
        } else {
            // In these rows the last command added Dev1/ai1 to the task. A new task keeps the next
            // row from adding the same channel twice.
            EXPECT_EQ(host_call("clear_task", {host_uint64(input)}, 0, nullptr).identifier, "");
            input = task("in", "Dev1/ai0", false);
        }
    }
    // Out of range for the count, not for the samples per channel.
    const std::function<mxArray *()> past_count[] = {[] { return host_double(2147483648.0); },
                                                     [] { return host_uint64((1ull << 32) + 10); },
                                                     [] { return host_scalar(MX_CLASS_UINT32, 4294967295.0); }};
    // 2^31 is the first count too large. 2^32 + 10 would be cut to 10, and 4294967295 would become
    // -1 as an int32, which asks for every sample available.
    for (const auto &make : past_count) {
        simctl_log_clear();
        mxArray *plhs[2] = {};
        EXPECT_EQ(host_call("read", {host_uint64(input), make()}, 2, plhs).text, COUNT);
        EXPECT_EQ(simctl_log_count(), 0);
    }
    // 2^64 as a double is the first value no uInt64 holds.
    EXPECT_EQ(host_call("configure_timing",
                        {host_uint64(input), host_double(10), host_logical(true), host_double(18446744073709551616.0)},
                        0, nullptr)
                  .text,
              PER_CHANNEL);
}

// ---- write's columns -------------------------------------------------------------

TEST_F(AcquisitionTest, MoreColumnsThanChannelsWarnsAndWritesTheTasksChannels) {
    std::uint64_t handle = task("out", "Dev1/ao0", true);
    simctl_log_clear();
    // A row vector where a column was meant: 1000 channels of one sample each for a task with one
    // channel.
    mxArray *row = host_doubles(1, 1000, std::vector<double>(1000, 0.5));
    mxArray *plhs[1] = {};
    ASSERT_EQ(host_call("write", {host_uint64(handle), row}, 1, plhs).identifier, "");
    // The warning is the command's own and not the driver's, as its identifier shows. That is why
    // the call list below has no lookups for an error text.
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(host_warnings()[0].identifier, "QatoDAQmx:columns");
    EXPECT_EQ(host_warnings()[0].text,
              "The matrix has 1000 columns but the task has 1 channels: samples go in rows and channels in "
              "columns, so the columns past the task's channels are not written");
    // One row means one sample per channel, so 1 is the right result although 1000 values were
    // given.
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(plhs[0])), 1);
    EXPECT_THAT(driver_calls(), ElementsAre("DAQmxGetTaskNumChans", "DAQmxWriteAnalogF64"));
    // The caller's storage goes to the driver as it is. In column order the first column comes
    // first, so leaving out the extra columns needs no copy.
    EXPECT_EQ(driver_log()[1], "DAQmxWriteAnalogF64(0x10010, 1, 0, -1, 0, " + logged(mxGetPr(row)) + ", " +
                                   logged(mxGetData(plhs[0])) + ", NULL)");
}

}  // namespace
