// Waiting, reading what is there, timeouts, the actual rate, device
// capabilities, reset and self-test through the test host: the exact driver
// calls, in order, with every timeout as the double given.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// Both helpers build a task through the extension and clear the driver log last, so a test that
// follows sees just the calls it makes itself. They check with EXPECT and not ASSERT, because a
// fatal assertion can't be used in a function that returns a value.
class WaitingTest : public HostTest {
protected:
    // A started task of the channels, made through the extension.
    std::uint64_t started(const char *channels, bool continuous, std::uint64_t samples) {
        mxArray *plhs[1] = {};
        EXPECT_EQ(host_call("create_task", {host_text("in")}, 1, plhs).identifier, "");
        std::uint64_t handle = host_uint64_value(plhs[0]);
        // Channels are added straight in the simulation, not by a host call. The last argument is
        // 0 for the input channels in these tests and 1 for the analog output in output().
        EXPECT_EQ(simctl_add_channel(handle, channels, 0), 0);
        EXPECT_EQ(host_call("configure_timing",
                            {host_uint64(handle), host_double(1000.0), host_logical(continuous), host_uint64(samples)},
                            0, nullptr)
                      .identifier,
                  "");
        EXPECT_EQ(host_call("start_task", {host_uint64(handle)}, 0, nullptr).identifier, "");
        // Without this, the setup calls would stand first in the log and break the tests that
        // match the whole of it.
        simctl_log_clear();
        return handle;
    }

    // A finite output task at 1000 samples per second, configured but never started. The timeout
    // test needs a handle apart from its input task for write and wait_until_done.
    std::uint64_t output(std::uint64_t samples) {
        mxArray *plhs[1] = {};
        EXPECT_EQ(host_call("create_task", {host_text("out")}, 1, plhs).identifier, "");
        std::uint64_t handle = host_uint64_value(plhs[0]);
        EXPECT_EQ(simctl_add_channel(handle, "Dev1/ao0", 1), 0);
        EXPECT_EQ(
            host_call("configure_timing",
                      {host_uint64(handle), host_double(1000.0), host_logical(false), host_uint64(samples)}, 0, nullptr)
                .identifier,
            "");
        simctl_log_clear();
        return handle;
    }
};

// The handle is spelled out as 0x10010, the one the first task of this test gets. Creating another
// task ahead of it would change the expected text.
TEST_F(WaitingTest, ReadOfEverySampleOfAFiniteTaskReadsWhatRemainsOfIt) {
    // Asked what the acquisition holds and how far the reads are, then read
    // that many (never -1) into a matrix of that size: the driver waits for
    // them within the timeout.
    std::uint64_t handle = started("Dev1/ai0:1", false, 100);
    mxArray *plhs[2] = {};
    // Reading 7 of the 100 samples first moves the read position, so that what remains differs
    // from the total: 100 - 7 = 93.
    ASSERT_EQ(host_call("read", {host_uint64(handle), host_int32(7)}, 2, plhs).identifier, "");
    simctl_log_clear();
    // The -1 is given as a double here and as an int32 further down; both classes are accepted as
    // a count.
    ASSERT_EQ(host_call("read", {host_uint64(handle), host_double(-1.0)}, 2, plhs).identifier, "");
    EXPECT_EQ(mxGetM(plhs[0]), 93u);
    EXPECT_EQ(mxGetN(plhs[0]), 2u);
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(plhs[1])), 93);
    // The order is part of the check: the channel count sizes the matrix, the timing type and mode
    // show that the task is finite, then total and position give 93. The array size is 93 x 2
    // channels = 186 values. No timeout was given, so -1 is passed. The logged pointers equal
    // those of the returned arrays, so the driver writes straight into them.
    EXPECT_THAT(driver_log(), ElementsAre(StartsWith("DAQmxGetTaskNumChans(0x10010, 0x"),
                                          StartsWith("DAQmxGetSampTimingType(0x10010, 0x"),
                                          StartsWith("DAQmxGetSampQuantSampMode(0x10010, 0x"),
                                          StartsWith("DAQmxGetSampQuantSampPerChan(0x10010, 0x"),
                                          StartsWith("DAQmxGetReadCurrReadPos(0x10010, 0x"),
                                          "DAQmxReadAnalogF64(0x10010, 93, -1, 0, " + logged(mxGetPr(plhs[0])) +
                                              ", 186, " + logged(mxGetData(plhs[1])) + ", NULL)"));
    // Nothing left: an empty matrix, from a read of none.
    simctl_log_clear();
    ASSERT_EQ(host_call("read", {host_uint64(handle), host_int32(-1), host_double(0.0)}, 2, plhs).identifier, "");
    EXPECT_EQ(mxGetM(plhs[0]), 0u);
    EXPECT_EQ(mxGetN(plhs[0]), 2u);
    ASSERT_EQ(host_class(plhs[1]), MX_CLASS_INT32);
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(plhs[1])), 0);
    // The three zeros are the sample count, the timeout given and the fill mode. The driver is
    // still called when nothing remains.
    EXPECT_THAT(driver_log().back(), StartsWith("DAQmxReadAnalogF64(0x10010, 0, 0, 0, "));
}

TEST_F(WaitingTest, ReadOfEverySampleOfAFiniteTaskNotRunningStartsIt) {
    mxArray *plhs[2] = {};
    // start_task is not called in this test. The read itself starts the task, and as nothing was
    // read before, all 250 samples remain.
    ASSERT_EQ(host_call("create_task", {host_text("idle")}, 1, plhs).identifier, "");
    std::uint64_t handle = host_uint64_value(plhs[0]);
    ASSERT_EQ(simctl_add_channel(handle, "Dev1/ai0", 0), 0);
    ASSERT_EQ(host_call("configure_timing",
                        {host_uint64(handle), host_double(1000.0), host_logical(false), host_uint64(250)}, 0, nullptr)
                  .identifier,
              "");
    simctl_log_clear();
    ASSERT_EQ(host_call("read", {host_uint64(handle), host_int32(-1)}, 2, plhs).identifier, "");
    EXPECT_EQ(mxGetM(plhs[0]), 250u);
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(plhs[1])), 250);
    EXPECT_THAT(driver_log().back(), StartsWith("DAQmxReadAnalogF64(" + logged(handle) + ", 250, -1, 0, "));
}

TEST_F(WaitingTest, ReadOfEverySampleOfAContinuousTaskReadsWhatIsThereNow) {
    std::uint64_t handle = started("Dev1/ai0:2", true, 10);
    mxArray *plhs[2] = {};
    // The 10 samples configured don't limit this read: for a continuous task the count comes from
    // what the driver says is available.
    ASSERT_EQ(host_call("read", {host_uint64(handle), host_int32(-1), host_double(0.0)}, 2, plhs).identifier, "");
    EXPECT_EQ(mxGetN(plhs[0]), 3u);
    EXPECT_EQ(mxGetM(plhs[0]), 10000u);  // unpaced, a full buffer: the default for 1 kS/s
    // The mode decides the path: a continuous task is asked for its available samples, where a
    // finite one is asked for its total and its read position.
    EXPECT_THAT(driver_calls(),
                ElementsAre("DAQmxGetTaskNumChans", "DAQmxGetSampTimingType", "DAQmxGetSampQuantSampMode",
                            "DAQmxGetReadAvailSampPerChan", "DAQmxReadAnalogF64"));
    // A warning that stores no count reads none.
    simctl_log_clear();
    // The 1 means the next call from here, although the read above has already made one. The
    // positive code is a warning, so the host call still succeeds and the missing count is taken
    // as 0.
    simctl_inject("DAQmxGetReadAvailSampPerChan", 1, 200010, SIM_FAULT_INSTEAD);
    ASSERT_EQ(host_call("read", {host_uint64(handle), host_int32(-1)}, 2, plhs).identifier, "");
    EXPECT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(mxGetM(plhs[0]), 0u);
    EXPECT_THAT(driver_log().back(), StartsWith("DAQmxReadAnalogF64(" + logged(handle) + ", 0, -1, 0, "));
}

// Timeouts are logged with 17 significant digits, enough to tell any two doubles apart. A detour
// through float or through milliseconds would change the text, as 1/3 must appear as
// 0.33333333333333331.
TEST_F(WaitingTest, TimeoutsReachTheDriverBitExact) {
    std::uint64_t input = started("Dev1/ai0", true, 1000);
    std::uint64_t out = output(1000);
    const double third = 1.0 / 3.0;
    const std::string h = logged(input);
    const std::string o = logged(out);
    mxArray *plhs[2] = {};
    ASSERT_EQ(host_call("read", {host_uint64(input), host_int32(4), host_double(third)}, 2, plhs).identifier, "");
    // Taken from the end of the log, since a read may ask the driver other things before the read
    // call itself.
    std::string read_call = driver_log().back();
    ASSERT_EQ(
        host_call("write", {host_uint64(out), host_doubles(2, 1, {0.5, 0.25}), host_double(0.1)}, 1, plhs).identifier,
        "");
    std::string write_call = driver_log().back();
    simctl_log_clear();
    ASSERT_EQ(host_call("wait_until_done", {host_uint64(out), host_double(2.5e-7)}, 0, nullptr).identifier, "");
    ASSERT_EQ(host_call("wait_until_done", {host_uint64(out), host_double(-1.0)}, 0, nullptr).identifier, "");
    // Infinity is accepted as a wait without a limit and reaches the driver as -1, its value for
    // that, so the last two logged calls are the same.
    ASSERT_EQ(host_call("wait_until_done", {host_uint64(out), host_double(INFINITY)}, 0, nullptr).identifier, "");
    EXPECT_THAT(read_call, StartsWith("DAQmxReadAnalogF64(" + h + ", 4, 0.33333333333333331, 0, "));
    EXPECT_THAT(write_call, StartsWith("DAQmxWriteAnalogF64(" + o + ", 2, 0, 0.10000000000000001, 0, "));
    EXPECT_THAT(driver_log(),
                ElementsAre("DAQmxWaitUntilTaskDone(" + o + ", 2.4999999999999999e-07)",
                            "DAQmxWaitUntilTaskDone(" + o + ", -1)", "DAQmxWaitUntilTaskDone(" + o + ", -1)"));
}

TEST_F(WaitingTest, TaskQueriesGiveTheirClasses) {
    std::uint64_t handle = started("Dev1/ai0", false, 100);
    mxArray *plhs[1] = {};
    ASSERT_EQ(host_call("is_task_done", {host_uint64(handle)}, 1, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_LOGICAL);
    EXPECT_EQ(mxGetM(plhs[0]) * mxGetN(plhs[0]), 1u);
    // The simulation is unpaced, so a finite task of 100 samples is done as soon as it is started,
    // with all 100 still unread.
    EXPECT_EQ(*static_cast<unsigned char *>(mxGetData(plhs[0])), 1);
    ASSERT_EQ(host_call("get_available_samples", {host_uint64(handle)}, 1, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_DOUBLE);
    EXPECT_EQ(*mxGetPr(plhs[0]), 100.0);
    ASSERT_EQ(host_call("get_sample_clock_rate", {host_uint64(handle)}, 1, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_DOUBLE);
    EXPECT_EQ(*mxGetPr(plhs[0]), 1000.0);
    EXPECT_THAT(driver_calls(), ElementsAre("DAQmxIsTaskDone", "DAQmxGetReadAvailSampPerChan", "DAQmxGetSampClkRate"));
    // A warning without an answer says not done, none available, rate 0.
    simctl_inject("DAQmxIsTaskDone", 1, 200010, SIM_FAULT_INSTEAD);
    ASSERT_EQ(host_call("is_task_done", {host_uint64(handle)}, 1, plhs).identifier, "");
    EXPECT_EQ(*static_cast<unsigned char *>(mxGetData(plhs[0])), 0);
}

TEST_F(WaitingTest, CapabilitiesAskEachListForItsSizeFirst) {
    mxArray *plhs[1] = {};
    ASSERT_EQ(host_call("get_device_capabilities", {host_text("Dev1")}, 1, plhs).identifier, "");
    std::vector<std::string> log = driver_log();
    // The checks below pick calls by position, so adding a capability query or moving one shifts
    // these indexes.
    ASSERT_EQ(log.size(), 24u);
    // "Dev1/ai0, ..., Dev1/ai7" and its NUL.
    EXPECT_EQ(log[0], "DAQmxGetDevAIPhysicalChans(\"Dev1\", NULL, 0)");
    EXPECT_THAT(log[1], StartsWith("DAQmxGetDevAIPhysicalChans(\"Dev1\", 0x"));
    // Eight names of 8 characters are 64, seven separators of 2 are 14, and the NUL makes 79.
    EXPECT_THAT(log[1], ::testing::EndsWith(", 79)"));
    EXPECT_EQ(log[12], "DAQmxGetDevAIVoltageRngs(\"Dev1\", NULL, 0)");
    EXPECT_THAT(log[13], StartsWith("DAQmxGetDevAIVoltageRngs(\"Dev1\", 0x"));
    // This size counts doubles, not bytes: 7 ranges x 2 limits = 14.
    EXPECT_THAT(log[13], ::testing::EndsWith(", 14)"));
    EXPECT_EQ(log[14], "DAQmxGetDevAOVoltageRngs(\"Dev1\", NULL, 0)");
    EXPECT_THAT(log[15], ::testing::EndsWith(", 4)"));
    // The flat pairs become rows: the minimums in column 1, the maximums in 2.
    const mxArray *ranges = host_field(plhs[0], 0, "AIVoltageRanges");
    ASSERT_EQ(mxGetM(ranges), 7u);
    ASSERT_EQ(mxGetN(ranges), 2u);
    const double *data = mxGetPr(ranges);
    // Matrices are stored by column, so row 0 is data[0] = -10 with data[7] = 10. The driver's
    // pairs -10, 10, -5, 5 can't be copied over as they lie.
    EXPECT_EQ(std::vector<double>(data, data + 14),
              std::vector<double>({-10, -5, -2, -1, -0.5, -0.2, -0.1, 10, 5, 2, 1, 0.5, 0.2, 0.1}));
    const mxArray *lines = host_field(plhs[0], 0, "DILines");
    ASSERT_EQ(host_class(lines), MX_CLASS_CELL);
    ASSERT_EQ(mxGetM(lines), 1u);
    ASSERT_EQ(mxGetN(lines), 24u);
    EXPECT_EQ(host_string(host_cell_at(lines, 0)), "Dev1/port0/line0");
    // Three ports of 8 lines give 24 cells, so index 23 is the last line of port 2.
    EXPECT_EQ(host_string(host_cell_at(lines, 23)), "Dev1/port2/line7");
    EXPECT_EQ(host_string(host_field(plhs[0], 0, "ProductCategoryName")), "XSeriesDAQ");
    EXPECT_EQ(host_class(host_field(plhs[0], 0, "IsSimulated")), MX_CLASS_LOGICAL);
    // The measurement types: their count first, then one int32 each.
    EXPECT_EQ(log[22], "DAQmxGetDevAISupportedMeasTypes(\"Dev1\", NULL, 0)");
    EXPECT_THAT(log[23], ::testing::EndsWith(", 1)"));
    const mxArray *types = host_field(plhs[0], 0, "AISupportedMeasTypes");
    ASSERT_EQ(host_class(types), MX_CLASS_CELL);
    ASSERT_EQ(mxGetN(types), 1u);
    EXPECT_EQ(host_string(host_cell_at(types, 0)), "voltage");
}

TEST_F(WaitingTest, ATextListWithoutItsEndIsCutAtTheBuffer) {
    // The second call fills the 79 bytes the first asked for, with no NUL.
    simctl_inject("DAQmxGetDevAIPhysicalChans", 2, 200010, SIM_FAULT_GARBLE);
    mxArray *plhs[1] = {};
    ASSERT_EQ(host_call("get_device_capabilities", {host_text("Dev1")}, 1, plhs).identifier, "");
    const mxArray *names = host_field(plhs[0], 0, "AIPhysicalChans");
    ASSERT_EQ(mxGetN(names), 1u);
    // Of the 79 bytes 78 are kept, leaving room for the end of the string. With no separator among
    // them they form a single name.
    EXPECT_EQ(host_string(host_cell_at(names, 0)), std::string(78, '#'));
    EXPECT_EQ(host_warnings().size(), 1u);
}

TEST_F(WaitingTest, AListLongerThanATextBufferIsReadWhole) {
    // 96 digital lines name more than 1024 bytes.
    const char *rig_text =
        R"({"devices": [{"name": "Wide1", "product_type": "PXIe-6509", "product_number": 1, "category": 14648,
            "serial": 1, "ports": [8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8]}]})";
    std::string file = ::testing::TempDir() + "wide_rig.json";
    std::FILE *out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs(rig_text, out);
    std::fclose(out);
    ASSERT_EQ(simctl_use_rig(file.c_str()), 0);
    mxArray *plhs[1] = {};
    ASSERT_EQ(host_call("get_device_capabilities", {host_text("Wide1")}, 1, plhs).identifier, "");
    // The rig and its file go before the fields are checked, so a failed assertion below can't
    // leave them to later tests. The result doesn't depend on the rig any more.
    simctl_use_rig(nullptr);
    std::remove(file.c_str());
    const mxArray *lines = host_field(plhs[0], 0, "DOLines");
    ASSERT_EQ(mxGetN(lines), 96u);
    EXPECT_EQ(host_string(host_cell_at(lines, 95)), "Wide1/port11/line7");
    EXPECT_EQ(host_string(host_field(plhs[0], 0, "ProductCategoryName")), "DigitalIO");
}

TEST_F(WaitingTest, ResetAndSelfTestNameTheDevice) {
    std::uint64_t handle = started("Dev1/ai0", true, 100);
    ASSERT_EQ(host_call("self_test_device", {host_text("Dev1")}, 0, nullptr).identifier, "");
    ASSERT_EQ(host_call("reset_device", {host_text("Dev1")}, 0, nullptr).identifier, "");
    EXPECT_THAT(driver_log(), ElementsAre("DAQmxSelfTestDevice(\"Dev1\")", "DAQmxResetDevice(\"Dev1\")"));
    mxArray *plhs[1] = {};
    // Resetting the device makes its tasks invalid, so the handle that worked before now gives the
    // driver's error for an unknown task.
    HostMessage error = host_call("get_task_name", {host_uint64(handle)}, 1, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    EXPECT_THAT(error.text, StartsWith("DAQmx: -200088: "));
}

// One refused call: which option gets which wrong value, and the exact message expected.
struct Refusal {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    const char *option;
    int nlhs;
    int bad;  // which argument is replaced: 1 or 2
    // A function and not an array, so that the value is made while the test runs and not when the
    // table is built at program start.
    mxArray *(*value)();
    const char *text;
};

const char TIMEOUT_TEXT[] =
    "Invalid timeout: give the seconds to wait, 0 or more, or -1 to wait without a limit, such as 10";

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the one WaitingTest already has.
class WaitingRefusalTest : public WaitingTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(WaitingRefusalTest, RefusedBeforeAnyDriverCall) {
    const Refusal &c = GetParam();
    // The task is real and started, so the refusal can come only from the replaced argument. The
    // log is empty from here on.
    std::uint64_t handle = started("Dev1/ai0", false, 10);
    std::vector<const mxArray *> arguments;
    if (std::strcmp(c.option, "reset_device") == 0 || std::strcmp(c.option, "get_device_capabilities") == 0) {
        arguments = {c.value()};
    } else if (std::strcmp(c.option, "wait_until_done") == 0) {
        arguments = {host_uint64(handle), c.value()};
    } else if (std::strcmp(c.option, "write") == 0) {
        arguments = {host_uint64(handle), host_doubles(1, 1, {0.0}), c.value()};
    } else {
        // For a read, either the count is wrong and the timeout left out, or the count is a valid
        // 1 and the wrong timeout follows it.
        arguments = {host_uint64(handle), c.bad == 1 ? c.value() : host_int32(1)};
        if (c.bad == 2) {
            arguments.push_back(c.value());
        }
    }
    mxArray *plhs[2] = {};
    HostMessage error = host_call(c.option, arguments, c.nlhs, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, c.text);
    // Zero calls shows that the arguments are checked before the driver is touched, even for a
    // valid task.
    EXPECT_EQ(simctl_log_count(), 0);
}

mxArray *minus_two() { return host_double(-2.0); }
// NaN compares false with everything, so a check that only looks for values below 0 would let it
// through.
mxArray *not_a_number() { return host_double(NAN); }
// Unlike plus infinity, which means no limit, this is refused.
mxArray *minus_infinity() { return host_double(-INFINITY); }
mxArray *empty_double() { return host_doubles(0, 0, {}); }
mxArray *text_value() { return host_text("10"); }
mxArray *cell_value() { return host_cell(); }
// Cut to a whole number this would become -1 and read every sample, so it must be refused before
// any conversion.
mxArray *fraction_of_minus_one() { return host_double(-1.5); }
mxArray *number_value() { return host_double(1.0); }

// The last argument names each test after its row, such as waitNaN, in place of an index.
INSTANTIATE_TEST_SUITE_P(
    Waiting, WaitingRefusalTest,
    ::testing::Values(
        Refusal{"waitNegative", "wait_until_done", 0, 1, minus_two, TIMEOUT_TEXT},
        Refusal{"waitNaN", "wait_until_done", 0, 1, not_a_number, TIMEOUT_TEXT},
        Refusal{"waitMinusInf", "wait_until_done", 0, 1, minus_infinity, TIMEOUT_TEXT},
        Refusal{"waitEmpty", "wait_until_done", 0, 1, empty_double, TIMEOUT_TEXT},
        Refusal{"readTimeoutText", "read", 2, 2, text_value, TIMEOUT_TEXT},
        Refusal{"readTimeoutNegative", "read", 2, 2, minus_two, TIMEOUT_TEXT},
        Refusal{"writeTimeoutCell", "write", 1, 2, cell_value, TIMEOUT_TEXT},
        Refusal{"readCountMinusOneAndAHalf", "read", 2, 1, fraction_of_minus_one,
                "Invalid sample count: give a whole number from 0 to 2147483647, or -1 for every sample available "
                "now, such as 1000"},
        Refusal{"resetNumber", "reset_device", 0, 1, number_value, "Invalid device name"},
        Refusal{"capabilitiesCell", "get_device_capabilities", 1, 1, cell_value, "Invalid device name"}),
    [](const ::testing::TestParamInfo<Refusal> &param) { return param.param.name; });

}  // namespace
