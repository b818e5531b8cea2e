// Digital lines, counters and triggers through the test host: the exact
// calls and constants the driver receives, the matrix storage handed to it,
// and the refusals before any driver call uses an argument.
#include <cstdint>
#include <cstring>
#include <functional>

#include "support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

// Checks what the extension's digital, counter and trigger commands send to the simulated driver.
// The tests follow one path: task() makes a handle, simctl_log_clear() drops the setup calls,
// call() runs a command on host-built arrays, and the log is compared entry by entry. Clearing
// after setup and before the command under test matters, because the comparisons take the log from
// its first entry. Some expected strings hold literal handles, 0x10010 for the first task a test
// makes and 0x10020 for the second, so the order of the task() calls must stay as it is.
class LinesAndCountersTest : public CommandTest {
protected:
    // Builds a matrix of a one-byte class from its elements in column order. The copy length comes
    // from values and is not checked against the shape, so values must hold exactly rows * columns
    // bytes: more would run past the array, fewer would leave its tail unset by this copy.
    mxArray *bytes(int class_id, std::size_t rows, std::size_t columns, const std::vector<std::uint8_t> &values) {
        mxArray *array = host_numeric(class_id, rows, columns);
        std::memcpy(mxGetData(array), values.data(), values.size());
        return array;
    }
};

TEST_F(LinesAndCountersTest, LineChannelsAreOneChannelPerLine) {
    std::uint64_t in = task("in");
    std::uint64_t out = task("out");
    simctl_log_clear();
    ASSERT_EQ(call("create_digital_input_channel", {host_uint64(in), host_text("Dev1/port1/line0:3")}).identifier, "");
    ASSERT_EQ(call("create_digital_output_channel", {host_uint64(out), host_text("Dev1/port0/line0:3")}).identifier,
              "");
    // Each range of four lines stays one string in one create call; the extension does not split
    // it. The last argument, 0, is the line grouping that gives every line a channel of its own,
    // which the four-column read in the next test relies on.
    EXPECT_THAT(driver_log(), ElementsAre("DAQmxCreateDIChan(0x10010, \"Dev1/port1/line0:3\", NULL, 0)",
                                          "DAQmxCreateDOChan(0x10020, \"Dev1/port0/line0:3\", NULL, 0)"));
}

TEST_F(LinesAndCountersTest, DigitalSamplesTravelInTheMatricesOwnStorage) {
    std::uint64_t in = task("in");
    std::uint64_t out = task("out");
    call("create_digital_input_channel", {host_uint64(in), host_text("Dev1/port1/line0:3")});
    call("create_digital_output_channel", {host_uint64(out), host_text("Dev1/port0/line0:3")});
    simctl_log_clear();
    // uint8 and logical alike, one byte a line; port0 is looped to port1.
    mxArray *written = bytes(MX_CLASS_UINT8, 1, 4, {1, 0, 7, 0});
    mxArray *plhs[2] = {};
    ASSERT_EQ(call("write_digital", {host_uint64(out), written, host_double(0.25)}, 1, plhs).identifier, "");
    // The address is kept here because the read below puts its own arrays in plhs, and the log
    // check at the end still needs to know where the write's count went.
    const void *write_count = mxGetData(plhs[0]);
    // One row of four columns is one sample on each of four lines, so the count is 1 and not 4.
    EXPECT_EQ(*static_cast<const std::int32_t *>(write_count), 1);
    ASSERT_EQ(call("read_digital", {host_uint64(in), host_int32(3)}, 2, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_LOGICAL);
    ASSERT_EQ(mxGetM(plhs[0]), 3u);
    ASSERT_EQ(mxGetN(plhs[0]), 4u);
    const std::uint8_t *levels = static_cast<const std::uint8_t *>(mxGetData(plhs[0]));
    EXPECT_EQ(std::vector<std::uint8_t>(levels, levels + 12),
              std::vector<std::uint8_t>({1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(plhs[1])), 3);
    std::vector<std::string> log = driver_log();
    // Two queries and the write, then one query and the read. An added driver call in either
    // command shifts the indexes used below.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_THAT(log[0], StartsWith("DAQmxGetTaskNumChans(0x10020, "));
    EXPECT_THAT(log[1], StartsWith("DAQmxGetWriteDigitalLinesBytesPerChan(0x10020, "));
    // The logged pointers equal the mxArrays' own data addresses, which shows that the samples are
    // not copied on the way. The numbers are 1 sample per channel, no automatic start, the 0.25 s
    // timeout and grouping by channel, the layout that matches storage by column.
    EXPECT_EQ(log[2], "DAQmxWriteDigitalLines(0x10020, 1, 0, 0.25, 0, " + logged(mxGetData(written)) + ", " +
                          logged(write_count) + ", NULL)");
    EXPECT_THAT(log[3], StartsWith("DAQmxGetTaskNumChans(0x10010, "));
    // The bytes-per-sample count lives on the extension's stack.
    EXPECT_THAT(log[4], StartsWith("DAQmxReadDigitalLines(0x10010, 3, -1, 0, " + logged(levels) + ", 12, " +
                                   logged(mxGetData(plhs[1])) + ", 0x"));
    // The text between the two matched ends is a stack address that can differ from run to run, so
    // only the start and the end of the entry are compared. In the start, -1 is the timeout used
    // when none is given, and 12 is the buffer size in bytes, 3 samples * 4 lines * 1 byte.
    EXPECT_THAT(log[4], EndsWith(", NULL)"));
}

TEST_F(LinesAndCountersTest, ReadsOfWhatIsAvailableAskTheDriverFirst) {
    std::uint64_t in = task("in");
    call("create_digital_input_channel", {host_uint64(in), host_text("Dev1/port1/line0:1")});
    std::uint64_t counter = task("counter");
    call("create_counter_input_channel",
         {host_uint64(counter), host_text("Dev1/ctr0"), host_text("frequency"), host_doubles(1, 2, {10, 1e4})});
    simctl_log_clear();
    // Neither task runs, nor has a clock: nothing is available, and a read
    // of none starts each, as the driver's reads do.
    mxArray *plhs[2] = {};
    ASSERT_EQ(call("read_digital", {host_uint64(in), host_double(-1)}, 2, plhs).identifier, "");
    EXPECT_EQ(host_class(plhs[0]), MX_CLASS_LOGICAL);
    // An empty result still has one column per line, so a caller can append it to earlier samples
    // without a special case.
    EXPECT_EQ(mxGetM(plhs[0]), 0u);
    EXPECT_EQ(mxGetN(plhs[0]), 2u);
    ASSERT_EQ(call("read_counter", {host_uint64(counter), host_int32(-1), host_double(0)}, 2, plhs).identifier, "");
    EXPECT_EQ(mxGetM(plhs[0]), 0u);
    EXPECT_EQ(mxGetN(plhs[0]), 1u);
    // A count of -1 is not passed on: the extension asks how many samples are available and then
    // reads that number. The digital read also asks for the channel count, which it needs for its
    // columns; the counter read has one column and skips that query.
    EXPECT_THAT(driver_calls(), ElementsAre("DAQmxGetSampTimingType", "DAQmxGetReadAvailSampPerChan",
                                            "DAQmxGetTaskNumChans", "DAQmxReadDigitalLines", "DAQmxGetSampTimingType",
                                            "DAQmxGetReadAvailSampPerChan", "DAQmxReadCounterF64"));
    // Entry 3 is the digital read in the order checked above and entry 6 the counter read. Both
    // ask for 0 samples, the first with the default timeout of -1, the second with the 0 it was
    // given.
    EXPECT_THAT(driver_log()[3], StartsWith("DAQmxReadDigitalLines(" + logged_handle(in) + ", 0, -1, 0, "));
    EXPECT_THAT(driver_log()[6], StartsWith("DAQmxReadCounterF64(" + logged_handle(counter) + ", 0, 0, "));
}

TEST_F(LinesAndCountersTest, ABytesPerSampleOtherThanOneIsAnError) {
    std::uint64_t in = task("in");
    call("create_digital_input_channel", {host_uint64(in), host_text("Dev1/port1/line0")});
    // A read that succeeds without saying how many bytes it wrote a sample.
    simctl_inject("DAQmxReadDigitalLines", 1, 0, SIM_FAULT_INSTEAD);
    mxArray *plhs[2] = {};
    HostMessage error = call("read_digital", {host_uint64(in), host_int32(4)}, 2, plhs);
    // A success status alone is not enough, because the logical matrix has room for exactly one
    // byte per sample. The 0 in the message is what the count held when the replaced call left it
    // unset, so the variable has to be zeroed before the driver is called.
    EXPECT_EQ(error.identifier, "QatoDAQmx:bytesPerSample");
    EXPECT_EQ(error.text,
              "The driver read 0 bytes per sample of a line, not 1: the samples do not fit the logical matrix");
}

TEST_F(LinesAndCountersTest, CounterChannelsPassTheirMethodsAndUnits) {
    std::uint64_t in = task("in");
    std::uint64_t out = task("out");
    simctl_log_clear();
    // One handle array serves all four input channels, so the command must leave its arguments
    // unchanged.
    const mxArray *t = host_uint64(in);
    // Counting edges takes an edge name where the other measurements take a range. Here 'falling'
    // becomes 10171, and the initial count of 0 and the count direction are filled in by the
    // extension.
    ASSERT_EQ(
        call("create_counter_input_channel", {t, host_text("Dev1/ctr0"), host_text("edges"), host_text("falling")})
            .identifier,
        "");
    // The two range elements become the minimum and maximum; the units, edge, method, measurement
    // time and divisor after them are the extension's own choices, as the command has no arguments
    // for them.
    ASSERT_EQ(call("create_counter_input_channel",
                   {t, host_text("Dev1/ctr1"), host_text("frequency"), host_doubles(1, 2, {10, 1e4})})
                  .identifier,
              "");
    ASSERT_EQ(call("create_counter_input_channel",
                   {t, host_text("Dev1/ctr2"), host_text("period"), host_doubles(1, 2, {1e-6, 0.1})})
                  .identifier,
              "");
    // The range is a column here and a row in the calls above: two elements are wanted, in either
    // orientation.
    ASSERT_EQ(call("create_counter_input_channel",
                   {t, host_text("Dev1/ctr3"), host_text("pulse_width"), host_doubles(2, 1, {1e-6, 0.5})})
                  .identifier,
              "");
    ASSERT_EQ(call("create_pulse_output_channel",
                   {host_uint64(out), host_text("Dev1/ctr1"), host_double(1234.5), host_double(0.25)})
                  .identifier,
              "");
    // One command configures both tasks, giving one driver call per handle in the order of the
    // array. The count 0x100000003 is 4294967299, which needs more than 32 bits: cut to 32 it
    // would arrive as 3.
    ASSERT_EQ(call("configure_implicit_timing",
                   {host_uint64s(1, 2, {in, out}), host_logical(true), host_uint64(0x100000003ull)})
                  .identifier,
              "");
    // Doubles are logged with enough digits to tell neighbouring values apart, so 1e-6 appears as
    // 9.9999999999999995e-07, while 0.5, which is exact in binary, stays short.
    EXPECT_THAT(
        driver_log(),
        ElementsAre("DAQmxCreateCICountEdgesChan(0x10010, \"Dev1/ctr0\", NULL, 10171, 0, 10128)",
                    "DAQmxCreateCIFreqChan(0x10010, \"Dev1/ctr1\", NULL, 10, 10000, 10373, 10280, 10105, 0.001, 4, "
                    "NULL)",
                    "DAQmxCreateCIPeriodChan(0x10010, \"Dev1/ctr2\", NULL, 9.9999999999999995e-07, "
                    "0.10000000000000001, 10364, 10280, 10105, 0.001, 4, NULL)",
                    "DAQmxCreateCIPulseWidthChan(0x10010, \"Dev1/ctr3\", NULL, 9.9999999999999995e-07, 0.5, 10364, "
                    "10280, NULL)",
                    "DAQmxCreateCOPulseChanFreq(0x10020, \"Dev1/ctr1\", NULL, 10373, 10214, 0, 1234.5, 0.25)",
                    "DAQmxCfgImplicitTiming(0x10010, 10123, 4294967299)",
                    "DAQmxCfgImplicitTiming(0x10020, 10123, 4294967299)"));
}

TEST_F(LinesAndCountersTest, ReadCounterHasTheDriverFillAColumn) {
    std::uint64_t in = task("in");
    call("create_counter_input_channel",
         {host_uint64(in), host_text("Dev1/ctr0"), host_text("period"), host_doubles(1, 2, {1e-6, 1})});
    simctl_log_clear();
    mxArray *plhs[2] = {};
    ASSERT_EQ(call("read_counter", {host_uint64(in), host_uint64(5), host_double(1.5)}, 2, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_DOUBLE);
    ASSERT_EQ(mxGetM(plhs[0]), 5u);
    ASSERT_EQ(mxGetN(plhs[0]), 1u);
    // Index 4 is the last of the five elements, so this also shows that the column was filled to
    // its end.
    EXPECT_EQ(mxGetPr(plhs[0])[4], 0.001);  // the 1 kHz square wave at PFI8, ctr0's source
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(plhs[1])), 5);
    // The second 5 is the buffer size, counted in samples, whereas the digital read gives its size
    // in bytes. The output pointers are again those of the returned arrays.
    EXPECT_THAT(driver_log(), ElementsAre("DAQmxReadCounterF64(0x10010, 5, 1.5, " + logged(mxGetPr(plhs[0])) + ", 5, " +
                                          logged(mxGetData(plhs[1])) + ", NULL)"));
}

TEST_F(LinesAndCountersTest, TriggersOfEveryKindReachEveryTask) {
    std::uint64_t a = task("a");
    std::uint64_t b = task("b");
    // A column of handles, where the implicit timing test passes a row.
    const mxArray *both = host_uint64s(2, 1, {a, b});
    simctl_log_clear();
    struct Form {
        const char *option;
        std::vector<const mxArray *> arguments;
        // A printf format for the expected log entry, with exactly one %s, which takes the handle;
        // a literal percent sign would have to be doubled.
        const char *call;
    };
    // Both reference forms end with the pretrigger samples; the analog one has the level before
    // them, so its 2 is the level and its 100 the samples. 4294967295 is the largest count an
    // unsigned 32-bit argument can hold.
    const Form forms[] = {
        {"configure_start_trigger",
         {both, host_text("digital"), host_text("/Dev1/PFI0"), host_text("falling")},
         "DAQmxCfgDigEdgeStartTrig(%s, \"/Dev1/PFI0\", 10171)"},
        {"configure_start_trigger",
         {both, host_text("analog"), host_text("Dev1/ai0"), host_text("rising"), host_double(-0.1)},
         "DAQmxCfgAnlgEdgeStartTrig(%s, \"Dev1/ai0\", 10280, -0.10000000000000001)"},
        {"configure_start_trigger", {both, host_text("none")}, "DAQmxDisableStartTrig(%s)"},
        {"configure_reference_trigger",
         {both, host_text("digital"), host_text("/Dev1/PFI1"), host_text("rising"), host_uint64(4294967295ull)},
         "DAQmxCfgDigEdgeRefTrig(%s, \"/Dev1/PFI1\", 10280, 4294967295)"},
        {"configure_reference_trigger",
         {both, host_text("analog"), host_text("Dev1/ai1"), host_text("falling"), host_int32(2), host_double(100)},
         "DAQmxCfgAnlgEdgeRefTrig(%s, \"Dev1/ai1\", 10171, 2, 100)"},
        {"configure_reference_trigger", {both, host_text("none")}, "DAQmxDisableRefTrig(%s)"},
    };
    for (const Form &form : forms) {
        simctl_log_clear();
        // The tasks hold no channel: the driver refuses what needs one, the
        // arguments reach it all the same.
        call(form.option, form.arguments);
        std::vector<std::string> calls;
        for (const std::string &entry : driver_log()) {
            // rfind with position 0 matches only at the start of the entry. This drops the
            // driver's queries, including the error text lookups that follow a refused call, and
            // leaves the calls that configure.
            if (entry.rfind("DAQmxGet", 0) != 0) {
                calls.push_back(entry);
            }
        }
        char first[256];
        char second[256];
        std::snprintf(first, sizeof first, form.call, logged(a).c_str());
        std::snprintf(second, sizeof second, form.call, logged(b).c_str());
        // This must be an ASSERT: calls.front() on an empty vector is undefined, so the test has
        // to stop here.
        ASSERT_FALSE(calls.empty()) << form.call;
        // Only the first task's call is required of every form, because a refusal by the driver
        // for a may end the command before it gets to b. The Disable forms need no channel, so
        // they must show a call for a and then one for b.
        EXPECT_EQ(calls.front(), first);
        if (std::strstr(form.call, "Disable") != nullptr) {
            EXPECT_THAT(calls, ElementsAre(first, second));  // both succeed
        }
    }
}

// ---- Refusals, each before any driver call.

struct LineRefusalCase {
    // Used as the suffix of the generated test's name, so it must be unique in the table and made
    // of letters, digits or underscores.
    const char *label;
    const char *command;
    // The number of outputs asked for; the test provides two slots, so it must not exceed 2.
    int nlhs;
    // A function rather than a ready list, because the table is built when tests are registered,
    // before the fixture has a task whose handle could go into the arguments.
    std::function<std::vector<const mxArray *>(std::uint64_t task)> arguments;
    // Compared whole, so a change in the wording of a message must be made here as well.
    std::string text;
};

// The fixture already derives from the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class LineRefusalTest : public LinesAndCountersTest, public ::testing::WithParamInterface<LineRefusalCase> {};

TEST_P(LineRefusalTest, RefusedBeforeAnyDriverCall) {
    const LineRefusalCase &c = GetParam();
    // A real handle makes the argument under test the only reason for a refusal. Creating it calls
    // the driver, so the log is cleared afterwards.
    std::uint64_t handle = task("t");
    simctl_log_clear();
    mxArray *plhs[2] = {};
    HostMessage error = call(c.command, c.arguments(handle), c.nlhs, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, c.text);
    // Queries count too: a command that asked for the number of channels before checking its
    // arguments would fail here.
    EXPECT_TRUE(driver_calls().empty()) << ::testing::PrintToString(driver_calls());
}

// Shared by the trigger's edge and the counter's edge; an analog trigger has a slope instead, with
// a message of its own.
const char EDGE[] = "Invalid edge: give 'rising' or 'falling'";
const char KIND[] = "Invalid trigger kind: give 'digital', 'analog' or 'none'";
// The upper bound is the largest signed 32-bit value, the type in which the driver takes a read's
// sample count.
const char COUNT[] =
    "Invalid sample count: give a whole number from 0 to 2147483647, or -1 for every sample available now, such as "
    "1000";
const char TIMEOUT[] =
    "Invalid timeout: give the seconds to wait, 0 or more, or -1 to wait without a limit, such as 10";

INSTANTIATE_TEST_SUITE_P(
    Lines, LineRefusalTest,
    ::testing::Values(
        LineRefusalCase{
            "edgeUp", "configure_start_trigger", 0,
            [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                return {host_uint64(task_value), host_text("digital"), host_text("/Dev1/PFI0"), host_text("up")};
            },
            EDGE},
        LineRefusalCase{
            "edgeCapitalised", "create_counter_input_channel", 0,
            [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                // Names are matched with their case, so 'Rising' is refused although 'rising' is
                // accepted.
                return {host_uint64(task_value), host_text("Dev1/ctr0"), host_text("edges"), host_text("Rising")};
            },
            EDGE},
        LineRefusalCase{"slopeNumber", "configure_reference_trigger", 0,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            // 10280 is the very constant the driver receives for 'rising', yet it
                            // is refused: commands take names, not driver constants. The level and
                            // pretrigger samples are valid, so the slope alone is at fault.
                            return {host_uint64(task_value), host_text("analog"), host_text("Dev1/ai0"),
                                    host_int32(10280),       host_double(1),      host_uint64(10)};
                        },
                        "Invalid slope: give 'rising' or 'falling'"},
        LineRefusalCase{"kindUnknown", "configure_start_trigger", 0,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            return {host_uint64(task_value), host_text("software")};
                        },
                        KIND},
        LineRefusalCase{"noneWithASource", "configure_start_trigger", 0,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            // A surplus argument is refused rather than ignored, so a caller who
                            // meant 'digital' does not end up with the trigger disabled.
                            return {host_uint64(task_value), host_text("none"), host_text("/Dev1/PFI0")};
                        },
                        "Invalid arguments: a start trigger of 'none' takes no more arguments: "
                        "QatoDAQmx('configure_start_trigger', t, 'none')"},
        LineRefusalCase{
            "analogWithoutLevel", "configure_start_trigger", 0,
            [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                return {host_uint64(task_value), host_text("analog"), host_text("Dev1/ai0"), host_text("rising")};
            },
            "Invalid arguments: an analog start trigger takes a source, a slope and a level: "
            "QatoDAQmx('configure_start_trigger', t, 'analog', source, slope, level)"},
        LineRefusalCase{
            "digitalReferenceWithoutPretrigger", "configure_reference_trigger", 0,
            [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                return {host_uint64(task_value), host_text("digital"), host_text("/Dev1/PFI0"), host_text("rising")};
            },
            "Invalid arguments: a digital reference trigger takes a source, an edge and the pretrigger "
            "samples: QatoDAQmx('configure_reference_trigger', t, 'digital', source, edge, pretrigger)"},
        LineRefusalCase{"pretriggerFraction", "configure_reference_trigger", 0,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            // Converted to an integer without a check, 0.5 would silently become 0
                            // samples.
                            return {host_uint64(task_value), host_text("digital"), host_text("/Dev1/PFI0"),
                                    host_text("rising"), host_double(0.5)};
                        },
                        "Invalid pretrigger samples: give a whole number from 0 to 4294967295, such as 100"},
        LineRefusalCase{"pretriggerPast32Bits", "configure_reference_trigger", 0,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            // This is 2 to the power 32, one more than the largest count accepted;
                            // cut to 32 bits it would become 0. The level of 0 is valid, so the
                            // message is about the samples.
                            return {host_uint64(task_value), host_text("analog"), host_text("Dev1/ai0"),
                                    host_text("rising"),     host_double(0),      host_uint64(4294967296ull)};
                        },
                        "Invalid pretrigger samples: give a whole number from 0 to 4294967295, such as 100"},
        LineRefusalCase{"levelInfinite", "configure_start_trigger", 0,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            // With IEEE doubles this division gives infinity, which has the right
                            // class and size and is caught only by a test for finite values.
                            return {host_uint64(task_value), host_text("analog"), host_text("Dev1/ai0"),
                                    host_text("rising"), host_double(1.0 / 0.0)};
                        },
                        "Invalid trigger level: give a finite real number of volts"},
        LineRefusalCase{"linesNumber", "create_digital_input_channel", 0,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            return {host_uint64(task_value), host_double(0)};
                        },
                        "Invalid lines: give a line name such as 'Dev1/port0/line0:3'"},
        LineRefusalCase{"readCountFraction", "read_digital", 2,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            return {host_uint64(task_value), host_double(2.5)};
                        },
                        COUNT},
        LineRefusalCase{"readTimeoutNegative", "read_counter", 2,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            // Of the negative timeouts only -1 has a meaning, so -2 is refused and
                            // not taken as another way to wait without a limit.
                            return {host_uint64(task_value), host_int32(1), host_double(-2)};
                        },
                        TIMEOUT},
        LineRefusalCase{"writeDoubles", "write_digital", 1,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            // The values are plain ones and zeros, so it is the class that is
                            // refused: the driver reads the matrix storage directly as one byte
                            // per line, and a double takes eight.
                            return {host_uint64(task_value), host_doubles(1, 2, {1, 0})};
                        },
                        "Invalid samples: give a logical or uint8 matrix, one column per line"},
        LineRefusalCase{"writeTimeoutText", "write_digital", 1,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            // The text '1' is not converted to a number. The samples before it are
                            // a valid logical scalar, so the check gets as far as the timeout.
                            return {host_uint64(task_value), host_logical(true), host_text("1")};
                        },
                        TIMEOUT},
        LineRefusalCase{"measurementUnknown", "create_counter_input_channel", 0,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            return {host_uint64(task_value), host_text("Dev1/ctr0"), host_text("duty_cycle"),
                                    host_doubles(1, 2, {0, 1})};
                        },
                        "Invalid measurement: give 'edges', 'frequency', 'period' or 'pulse_width'"},
        LineRefusalCase{
            "frequencyRangeOfOne", "create_counter_input_channel", 0,
            [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                // A single number is not read as an upper or lower limit; both ends must be given.
                return {host_uint64(task_value), host_text("Dev1/ctr0"), host_text("frequency"), host_double(10)};
            },
            "Invalid range: give the lowest and highest frequency in Hz as a real double array of two "
            "elements, such as [10 10000]"},
        LineRefusalCase{
            "dutyCycleText", "create_pulse_output_channel", 0,
            [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                return {host_uint64(task_value), host_text("Dev1/ctr0"), host_double(100), host_text("half")};
            },
            "Invalid duty cycle: give the fraction of each period the output is high, such as 0.5"},
        LineRefusalCase{"implicitSamplesNegative", "configure_implicit_timing", 0,
                        [](std::uint64_t task_value) -> std::vector<const mxArray *> {
                            // Here -1 has no special meaning, unlike in a read's sample count.
                            // Converted to unsigned 64-bit without a check, it would become
                            // 18446744073709551615, the top of the accepted range.
                            return {host_uint64(task_value), host_logical(false), host_int32(-1)};
                        },
                        "Invalid samples per channel: give a whole number from 0 to 18446744073709551615, such as "
                        "1000"}),
    [](const ::testing::TestParamInfo<LineRefusalCase> &param) { return param.param.label; });

}  // namespace
