// Whole digital ports, counter terminals and pulse channels through the test
// host: the exact calls and constants the driver receives, the storage it
// fills or takes, the widening of narrow port samples through the
// extension's own buffer, and the refusals before any driver call.
#include <cstdint>
#include <cstring>
#include <functional>

#include "support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Base for the digital port, counter and pulse tests, adding two helpers for the raw storage of
// host arrays. The expected log texts hold literal task handles: the first task a test makes
// appears as 0x10010 and the second as 0x10020, so changing the order of the task() calls changes
// which handle belongs to which task.
class PortsAndPulsesTest : public CommandTest {
protected:
    // Builds a host matrix from typed values. T has to have the element size of class_id, and
    // values must hold no more than rows * columns elements, because the copy checks neither. The
    // values are laid out column by column, so the first `rows` of them form the first column.
    template <typename T>
    mxArray *words(int class_id, std::size_t rows, std::size_t columns, const std::vector<T> &values) {
        mxArray *array = host_numeric(class_id, rows, columns);
        // A plain byte copy: two uint32 values move 8 bytes, and a class with narrower elements
        // would be overrun.
        std::memcpy(mxGetData(array), values.data(), values.size() * sizeof(T));
        return array;
    }

    // Reads the first element as an int32 without looking at the array's class, so it fits just
    // the sample count outputs of the read and write commands.
    std::int32_t count_of(const mxArray *array) { return *static_cast<const std::int32_t *>(mxGetData(array)); }
};

// The grouping name is seen as the last argument of the driver call: 'port' arrives as 1 and
// 'lines' as 0, for inputs and outputs alike.
TEST_F(PortsAndPulsesTest, TheGroupingReachesTheDriver) {
    std::uint64_t in = task("in");
    std::uint64_t out = task("out");
    // Drops what making the two tasks logged, since the matcher below accepts nothing beyond the
    // three channel calls.
    simctl_log_clear();
    ASSERT_EQ(
        call("create_digital_input_channel", {host_uint64(in), host_text("Dev1/port1"), host_text("port")}).identifier,
        "");
    ASSERT_EQ(
        call("create_digital_output_channel", {host_uint64(out), host_text("Dev1/port0/line0:3"), host_text("lines")})
            .identifier,
        "");
    ASSERT_EQ(call("create_digital_output_channel", {host_uint64(out), host_text("Dev1/port2"), host_text("port")})
                  .identifier,
              "");
    // ElementsAre fixes the number and order of the calls as well as their text, so an extra query
    // during channel creation would fail here too.
    EXPECT_THAT(driver_log(), ElementsAre("DAQmxCreateDIChan(0x10010, \"Dev1/port1\", NULL, 1)",
                                          "DAQmxCreateDOChan(0x10020, \"Dev1/port0/line0:3\", NULL, 0)",
                                          "DAQmxCreateDOChan(0x10020, \"Dev1/port2\", NULL, 1)"));
}

// For uint32 the matrix elements already have the driver's width, so the test compares addresses:
// the pointers in the driver's log must be those of the host arrays themselves, which leaves no
// room for a copy in between.
TEST_F(PortsAndPulsesTest, Uint32PortSamplesTravelInTheMatricesOwnStorage) {
    std::uint64_t in = task("in");
    std::uint64_t out = task("out");
    call("create_digital_input_channel", {host_uint64(in), host_text("Dev1/port1"), host_text("port")});
    call("create_digital_output_channel", {host_uint64(out), host_text("Dev1/port0"), host_text("port")});
    simctl_log_clear();
    // port0 is looped to port1: an on-demand write leaves its last sample.
    mxArray *written = words<std::uint32_t>(MX_CLASS_UINT32, 2, 1, {0x0F, 0xA5});
    // Has room for the two outputs of the read; the write fills just the first, and the read then
    // replaces it.
    mxArray *plhs[2] = {};
    ASSERT_EQ(call("write_digital_port", {host_uint64(out), written, host_double(0.5)}, 1, plhs).identifier, "");
    // Kept now because the read below puts its own array in plhs[0], while the log check further
    // down still needs the address of the write's count.
    const void *write_count = mxGetData(plhs[0]);
    EXPECT_EQ(count_of(plhs[0]), 2);
    ASSERT_EQ(call("read_digital_port", {host_uint64(in), host_int32(3)}, 2, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_UINT32);
    ASSERT_EQ(mxGetM(plhs[0]), 3u);
    ASSERT_EQ(mxGetN(plhs[0]), 1u);
    const std::uint32_t *read = static_cast<const std::uint32_t *>(mxGetData(plhs[0]));
    // The port holds 0xA5 after the write, the second of the two samples, so three on-demand reads
    // return it three times and 0x0F is not seen.
    EXPECT_EQ(std::vector<std::uint32_t>(read, read + 3), std::vector<std::uint32_t>({0xA5, 0xA5, 0xA5}));
    EXPECT_EQ(count_of(plhs[1]), 3);
    std::vector<std::string> log = driver_log();
    // Four calls in all: a channel count query before the write, the write, and the same pair for
    // the read.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_THAT(log[0], StartsWith("DAQmxGetTaskNumChans(0x10020, "));
    // Two rows of one channel, no automatic start, the 0.5 s timeout given, and grouping by
    // channel (the 0 after it), which matches the column order of the matrix. The count goes
    // straight into the output array.
    EXPECT_EQ(log[1], "DAQmxWriteDigitalU32(0x10020, 2, 0, 0.5, 0, " + logged(mxGetData(written)) + ", " +
                          logged(write_count) + ", NULL)");
    EXPECT_THAT(log[2], StartsWith("DAQmxGetTaskNumChans(0x10010, "));
    // The call left out a timeout, so -1 arrives, which waits without a limit. The 3 after the
    // data pointer is the array size in samples: 3 rows of one channel.
    EXPECT_EQ(log[3], "DAQmxReadDigitalU32(0x10010, 3, -1, 0, " + logged(read) + ", 3, " + logged(mxGetData(plhs[1])) +
                          ", NULL)");
}

// The driver function takes uint32 samples, so uint8 and uint16 matrices pass through a buffer of
// 4096 elements. The test follows the split into chunks and checks that the last sample of the
// last chunk reaches the port.
TEST_F(PortsAndPulsesTest, NarrowPortSamplesAreWidenedInChunksOfTheExtensionsBuffer) {
    std::uint64_t in = task("in");
    std::uint64_t out = task("out");
    call("create_digital_input_channel", {host_uint64(in), host_text("Dev1/port1"), host_text("port")});
    call("create_digital_output_channel", {host_uint64(out), host_text("Dev1/port0"), host_text("port")});
    // The class of the matrix with its element width in bytes, which the raw byte offsets below
    // are computed from.
    struct Case {
        int class_id;
        std::size_t width;
    };
    // Both passes use the same tasks and channels, so what changes between them is the element
    // width alone.
    for (const Case &c : {Case{MX_CLASS_UINT8, 1}, Case{MX_CLASS_UINT16, 2}}) {
        // 5000 rows: a chunk of 4096 and one of 904; the last sample is 200.
        const std::size_t rows = 5000;
        mxArray *written = host_numeric(c.class_id, rows, 1);
        std::vector<std::uint8_t> bytes(rows * c.width, 0);
        // Sets the low byte of the last element, on a little-endian host: byte 4999 for uint8 and
        // byte 9998 for uint16. 200 fits in one byte, so both classes hold the same number.
        bytes[(rows - 1) * c.width] = 200;
        std::memcpy(mxGetData(written), bytes.data(), bytes.size());
        // Cleared in each pass, so that the log indexes below start from this pass's own write.
        simctl_log_clear();
        mxArray *plhs[2] = {};
        ASSERT_EQ(call("write_digital_port", {host_uint64(out), written}, 1, plhs).identifier, "");
        // The count reported is the sum over the chunks, 4096 + 904, and not that of the last
        // driver call.
        EXPECT_EQ(count_of(plhs[0]), 5000);
        std::vector<std::string> log = driver_log();
        // One channel count query and two writes: the count is asked for once and not again per
        // chunk.
        ASSERT_EQ(log.size(), 3u);
        // The buffer's address is not known to the test, so the match ends at the 0x that opens a
        // pointer. The -1 is the timeout used when the call gives none.
        EXPECT_THAT(log[1], StartsWith("DAQmxWriteDigitalU32(0x10020, 4096, 0, -1, 0, 0x"));
        EXPECT_THAT(log[2], StartsWith("DAQmxWriteDigitalU32(0x10020, 904, 0, -1, 0, 0x"));
        // Never the matrix itself: its elements are narrower than the driver's.
        EXPECT_THAT(log[1], ::testing::Not(HasSubstr(logged(mxGetData(written)))));
        // A single on-demand sample shows what the port was left with: the end of the 904-row
        // chunk, widened to uint32 without a change of value.
        ASSERT_EQ(call("read_digital_port", {host_uint64(in), host_int32(1)}, 2, plhs).identifier, "");
        EXPECT_EQ(*static_cast<const std::uint32_t *>(mxGetData(plhs[0])), 200u);
    }
}

TEST_F(PortsAndPulsesTest, AWidenedWriteOfTwoChannelsKeepsEachColumnWhole) {
    // Two ports as two channels: a chunk holds 2048 rows of each, grouped by
    // channel; the looped port1 and the lines of port2 read the last row.
    std::uint64_t out = task("out");
    // Two ports with the 'port' grouping make a task of two channels, so the matrix below needs
    // two columns.
    call("create_digital_output_channel", {host_uint64(out), host_text("Dev1/port0, Dev1/port2"), host_text("port")});
    // One row more than a chunk holds: 4096 elements shared by two channels give 2048 rows, which
    // leaves a second chunk of a single row.
    const std::size_t rows = 2049;
    std::vector<std::uint16_t> values(rows * 2, 0);
    // The last row of the first column, index 2048. Since the other rows are zero, a wrong offset
    // into the source would read 0 here.
    values[rows - 1] = 0x3C;
    // The last row of the second column, index 4097. For the second chunk the copy has to step a
    // full column of 2049 on from index 2048, not the chunk's own length.
    values[2 * rows - 1] = 0x82;
    simctl_log_clear();
    mxArray *plhs[2] = {};
    ASSERT_EQ(
        call("write_digital_port", {host_uint64(out), words(MX_CLASS_UINT16, rows, 2, values)}, 1, plhs).identifier,
        "");
    // Counts rows per channel, so two columns of 2049 give 2049 and not 4098.
    EXPECT_EQ(count_of(plhs[0]), 2049);
    ASSERT_THAT(driver_calls(), ElementsAre("DAQmxGetTaskNumChans", "DAQmxWriteDigitalU32", "DAQmxWriteDigitalU32"));
    const std::vector<std::string> log = driver_log();
    EXPECT_THAT(log[1], StartsWith("DAQmxWriteDigitalU32(0x10010, 2048, "));
    // The remaining row goes out as one sample per channel, with 0x3C and 0x82 next to each other
    // in the buffer.
    EXPECT_THAT(log[2], StartsWith("DAQmxWriteDigitalU32(0x10010, 1, "));
    std::uint64_t in = task("in");
    call("create_digital_input_channel", {host_uint64(in), host_text("Dev1/port1"), host_text("port")});
    // No grouping is given here, and the eight lines become a channel each: together with port1
    // they make the nine columns checked below.
    call("create_digital_input_channel", {host_uint64(in), host_text("Dev1/port2/line0:7")});
    ASSERT_EQ(call("read_digital_port", {host_uint64(in), host_int32(1)}, 2, plhs).identifier, "");
    const std::uint32_t *read = static_cast<const std::uint32_t *>(mxGetData(plhs[0]));
    ASSERT_EQ(mxGetN(plhs[0]), 9u);
    // Column 0 is port1, which is looped to port0 and so shows the 0x3C written to the first
    // channel.
    EXPECT_EQ(read[0], 0x3Cu);
    // Line k of port2 as a channel of its own carries bit k of the port;
    // line0, PFI8, carries the rig's signal and is left out.
    std::vector<std::uint32_t> lines(read + 2, read + 9);
    // 0x82 has bits 1 and 7 set. The vector starts at line1, so its first element is 2, its last
    // is 128 and the five between are 0.
    EXPECT_EQ(lines, std::vector<std::uint32_t>({2, 0, 0, 0, 0, 0, 128}));
}

// Here the channel count query fails to deliver, and the command must stop instead of going on
// with an unchecked matrix.
TEST_F(PortsAndPulsesTest, AWriteWithoutTheTasksChannelCountIsRefused) {
    // A channel count the driver did not store leaves nothing to check the
    // matrix against: the driver would read a column per channel it has.
    std::uint64_t out = task("out");
    call("create_digital_output_channel", {host_uint64(out), host_text("Dev1/port0, Dev1/port2"), host_text("port")});
    // One class that is handed over directly and one that is widened, so the check is seen to come
    // first on both paths.
    for (int class_id : {MX_CLASS_UINT32, MX_CLASS_UINT16}) {
        // Armed again in each pass, after the channel exists, so that the fault meets the query
        // made by the write.
        simctl_inject("DAQmxGetTaskNumChans", 1, 0, SIM_FAULT_INSTEAD);
        simctl_log_clear();
        mxArray *plhs[1] = {};
        // Three rows and one column for a task of two channels: a write that went ahead would
        // supply too few elements.
        HostMessage error = call("write_digital_port", {host_uint64(out), host_numeric(class_id, 3, 1)}, 1, plhs);
        EXPECT_EQ(error.identifier, "QatoDAQmx:param");
        EXPECT_EQ(error.text, "Invalid samples: the task's channel count is unknown, so the matrix cannot be checked");
        // The query itself is the last driver call; no write follows it.
        EXPECT_THAT(driver_calls(), ElementsAre("DAQmxGetTaskNumChans"));
    }
}

// The four measurements each have a routing function of their own. The test pairs every
// measurement with its setter and checks that the call comes after the channel is created, on the
// same channel.
TEST_F(PortsAndPulsesTest, CounterInputsAreRoutedToTheTerminalGiven) {
    struct Case {
        const char *measurement;
        // What the measurement takes as its fourth argument: an edge name for counting edges, a
        // range of lowest and highest value for the others.
        const mxArray *setting;
        const char *setter;
    };
    const Case cases[] = {
        {"edges", host_text("rising"), "DAQmxSetCICountEdgesTerm"},
        {"frequency", host_doubles(1, 2, {10, 1e4}), "DAQmxSetCIFreqTerm"},
        {"period", host_doubles(1, 2, {1e-4, 0.1}), "DAQmxSetCIPeriodTerm"},
        {"pulse_width", host_doubles(1, 2, {1e-6, 0.1}), "DAQmxSetCIPulseWidthTerm"},
    };
    for (const Case &c : cases) {
        // Starts the simulator afresh, so the task made next gets the handle 0x10010 that the
        // expected text names, in all four passes.
        simctl_reset();
        std::uint64_t counter = task("counter");
        simctl_log_clear();
        ASSERT_EQ(call("create_counter_input_channel", {host_uint64(counter), host_text("Dev1/ctr3"),
                                                        host_text(c.measurement), c.setting, host_text("/Dev1/PFI8")})
                      .identifier,
                  "")
            << c.measurement;
        std::vector<std::string> log = driver_log();
        // The creation call, then the routing call; log[0] is left unchecked because its arguments
        // differ between the measurements.
        ASSERT_EQ(log.size(), 2u) << c.measurement;
        EXPECT_EQ(log[1], std::string(c.setter) + "(0x10010, \"Dev1/ctr3\", \"/Dev1/PFI8\")");
        // An empty terminal keeps the counter's own: no routing call.
        simctl_log_clear();
        // A different counter on the same task, so the second channel does not collide with the
        // first.
        ASSERT_EQ(call("create_counter_input_channel", {host_uint64(counter), host_text("Dev1/ctr2"),
                                                        host_text(c.measurement), c.setting, host_text("")})
                      .identifier,
                  "");
        EXPECT_EQ(driver_log().size(), 1u) << c.measurement;
    }
}

// Follows both ways of describing a pulse, by frequency and duty cycle or by two times, with and
// without the optional terminal and idle state.
TEST_F(PortsAndPulsesTest, PulseOutputsPassTheirTimesIdleStateAndTerminal) {
    std::uint64_t by_frequency = task("by_frequency");
    std::uint64_t by_time = task("by_time");
    simctl_log_clear();
    // 500 Hz with a duty cycle of 0.25, and an idle state of 'high', which the driver gets as
    // 10192.
    ASSERT_EQ(call("create_pulse_output_channel", {host_uint64(by_frequency), host_text("Dev1/ctr0"), host_double(500),
                                                   host_double(0.25), host_text("/Dev1/PFI7"), host_text("high")})
                  .identifier,
              "");
    // High time 1 ms, low time 3 ms: the driver takes the low time first.
    ASSERT_EQ(call("create_pulse_output_channel_time",
                   {host_uint64(by_time), host_text("Dev1/ctr1"), host_double(0.001), host_double(0.003)})
                  .identifier,
              "");
    // An empty terminal just holds the place before the idle state. 'low' arrives as 10214, the
    // same value the call above gets by leaving the idle state out.
    ASSERT_EQ(call("create_pulse_output_channel_time", {host_uint64(by_time), host_text("Dev1/ctr2"), host_double(0.5),
                                                        host_double(0.25), host_text(""), host_text("low")})
                  .identifier,
              "");
    // Only the channel with a named terminal has a routing call, directly after its creation.
    // 0.003 shows as 0.0030000000000000001 since the log prints 17 significant digits. In the last
    // call the times 0.5 high and 0.25 low arrive as 0.25, 0.5.
    EXPECT_THAT(
        driver_log(),
        ElementsAre("DAQmxCreateCOPulseChanFreq(0x10010, \"Dev1/ctr0\", NULL, 10373, 10192, 0, 500, 0.25)",
                    "DAQmxSetCOPulseTerm(0x10010, \"Dev1/ctr0\", \"/Dev1/PFI7\")",
                    "DAQmxCreateCOPulseChanTime(0x10020, \"Dev1/ctr1\", NULL, 10364, 10214, 0, 0.0030000000000000001, "
                    "0.001)",
                    "DAQmxCreateCOPulseChanTime(0x10020, \"Dev1/ctr2\", NULL, 10364, 10214, 0, 0.25, 0.5)"));
}

// Measures a pulse train whose numbers can be worked out by hand: 1 ms high and 3 ms low make a
// period of 4 ms, so 250 Hz at a duty cycle of 0.25.
TEST_F(PortsAndPulsesTest, APulseReadFillsFrequenciesThenDutyCycles) {
    // ctr1's pulse train, joined to PFI8, is what ctr0 measures.
    std::uint64_t train = task("train");
    std::uint64_t pulses = task("pulses");
    ASSERT_EQ(call("create_pulse_output_channel_time",
                   {host_uint64(train), host_text("Dev1/ctr1"), host_double(0.001), host_double(0.003)})
                  .identifier,
              "");
    ASSERT_EQ(call("configure_implicit_timing", {host_uint64(train), host_logical(true), host_uint64(1000)}).identifier,
              "");
    // The train has to be running before the measurement, otherwise ctr0 has no pulses to measure.
    ASSERT_EQ(call("start_task", {host_uint64(train)}).identifier, "");
    simctl_log_clear();
    ASSERT_EQ(
        call("create_pulse_input_channel", {host_uint64(pulses), host_text("Dev1/ctr0"), host_doubles(1, 2, {10, 1e4})})
            .identifier,
        "");
    mxArray *plhs[2] = {};
    ASSERT_EQ(call("read_counter_pulse", {host_uint64(pulses), host_int32(3), host_double(2)}, 2, plhs).identifier, "");
    ASSERT_EQ(host_class(plhs[0]), MX_CLASS_DOUBLE);
    ASSERT_EQ(mxGetM(plhs[0]), 3u);
    ASSERT_EQ(mxGetN(plhs[0]), 2u);
    const double *values = mxGetPr(plhs[0]);
    // Column order again: three frequencies fill the first column and three duty cycles the
    // second.
    EXPECT_EQ(std::vector<double>(values, values + 6), std::vector<double>({250, 250, 250, 0.25, 0.25, 0.25}));
    EXPECT_EQ(count_of(plhs[1]), 3);
    // The driver fills two separate arrays. The second pointer is 3 doubles past the first, the
    // start of the matrix's second column, so both land in the result without a copy. The size
    // given, 3, is that of one column.
    EXPECT_THAT(driver_log(), ElementsAre("DAQmxCreateCIPulseChanFreq(0x10020, \"Dev1/ctr0\", NULL, 10, 10000, 10373)",
                                          "DAQmxReadCtrFreq(0x10020, 3, 2, 0, " + logged(values) + ", " +
                                              logged(values + 3) + ", 3, " + logged(mxGetData(plhs[1])) + ", NULL)"));
}

// A count of -1 on tasks with no samples waiting has to give an empty result of the usual class
// and shape, not an error.
TEST_F(PortsAndPulsesTest, ReadsOfWhatIsAvailableGetNoRowsWhenNothingIs) {
    std::uint64_t in = task("in");
    ASSERT_EQ(call("create_digital_input_channel",
                   {host_uint64(in), host_text("Dev1/port1, Dev1/port2/line1:3"), host_text("port")})
                  .text,
              "");
    std::uint64_t pulses = task("pulses");
    call("create_pulse_input_channel", {host_uint64(pulses), host_text("Dev1/ctr0"), host_doubles(1, 2, {10, 1e4})});
    simctl_log_clear();
    mxArray *plhs[2] = {};
    ASSERT_EQ(call("read_digital_port", {host_uint64(in), host_int32(-1)}, 2, plhs).text, "");
    EXPECT_EQ(host_class(plhs[0]), MX_CLASS_UINT32);
    EXPECT_EQ(mxGetM(plhs[0]), 0u);
    ASSERT_EQ(call("read_counter_pulse", {host_uint64(pulses), host_int32(-1)}, 2, plhs).identifier, "");
    EXPECT_EQ(mxGetM(plhs[0]), 0u);
    // The column count stays at two without rows, so a caller can still index frequency and duty
    // cycle columns.
    EXPECT_EQ(mxGetN(plhs[0]), 2u);
    // Untimed, -1 is what is there now; the read of none still goes to the
    // driver, which starts a task that is not running.
    EXPECT_THAT(driver_calls(), ElementsAre("DAQmxGetSampTimingType", "DAQmxGetReadAvailSampPerChan",
                                            "DAQmxGetTaskNumChans", "DAQmxReadDigitalU32", "DAQmxGetSampTimingType",
                                            "DAQmxGetReadAvailSampPerChan", "DAQmxReadCtrFreq"));
}

// ---- Refusals, each before any driver call.

struct PortRefusalCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char *label;
    const char *command;
    // The number of outputs asked for, at most 2, the size of the output array in the test body.
    int nlhs;
    // A function instead of a ready list, because the task's handle exists only once the test body
    // has made the task.
    std::function<std::vector<const mxArray *>(const mxArray *task)> arguments;
    // The whole message expected, compared for equality and not as a part.
    std::string text;
};

// Joins the helpers of the fixture above with a table row as parameter; TEST_P needs both in one
// class.
class PortRefusalTest : public PortsAndPulsesTest, public ::testing::WithParamInterface<PortRefusalCase> {};

TEST_P(PortRefusalTest, RefusedBeforeAnyDriverCall) {
    const PortRefusalCase &c = GetParam();
    std::uint64_t handle = task("t");
    // Making the task logs driver calls of its own, which would defeat the check for an empty log.
    simctl_log_clear();
    mxArray *plhs[2] = {};
    HostMessage error = call(c.command, c.arguments(host_uint64(handle)), c.nlhs, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, c.text);
    // The refused command must leave the driver untouched; the calls are printed if it did not.
    EXPECT_TRUE(driver_calls().empty()) << ::testing::PrintToString(driver_calls());
}

// The messages that more than one row or a long line would otherwise repeat. They are compared
// whole, so a change of wording in the extension has to be made here as well.
const char GROUPING[] =
    "Invalid grouping: give 'lines' for a channel per line or 'port' for one channel of all the lines";
const char PORT_SAMPLES[] = "Invalid samples: give a uint8, uint16 or uint32 matrix, one column per port channel";
const char TERMINAL[] = "Invalid terminal: give a terminal name such as '/Dev1/PFI0', or '' for the counter's own";
const char IDLE[] = "Invalid idle state: give 'low' or 'high'";
const char COUNT[] =
    "Invalid sample count: give a whole number from 0 to 2147483647, or -1 for every sample available now, such as "
    "1000";
const char TIMEOUT[] =
    "Invalid timeout: give the seconds to wait, 0 or more, or -1 to wait without a limit, such as 10";

// The return type written out for each lambda, since a braced list alone gives it nothing to
// deduce the type from.
typedef std::vector<const mxArray *> Arguments;

INSTANTIATE_TEST_SUITE_P(
    Ports, PortRefusalTest,
    ::testing::Values(
        PortRefusalCase{"groupingCapitalised", "create_digital_input_channel", 0,
                        [](const mxArray *task_value) -> Arguments {
                            // Names are matched with their case: 'port' is accepted above, 'Port'
                            // is not.
                            return {task_value, host_text("Dev1/port0"), host_text("Port")};
                        },
                        GROUPING},
        PortRefusalCase{"groupingNumber", "create_digital_output_channel", 0,
                        [](const mxArray *task_value) -> Arguments {
                            return {task_value, host_text("Dev1/port0"), host_double(1)};
                        },
                        GROUPING},
        PortRefusalCase{"portSamplesSigned", "write_digital_port", 1,
                        [](const mxArray *task_value) -> Arguments {
                            // Has the width of uint32 but is signed, so the class decides and not
                            // the element size.
                            return {task_value, host_numeric(MX_CLASS_INT32, 2, 1)};
                        },
                        PORT_SAMPLES},
        PortRefusalCase{"portSamplesDouble", "write_digital_port", 1,
                        [](const mxArray *task_value) -> Arguments {
                            // A whole number such as 5 does not help: double, though the usual
                            // numeric class, is refused for port samples.
                            return {task_value, host_doubles(1, 1, {5})};
                        },
                        PORT_SAMPLES},
        PortRefusalCase{"portSamplesLogical", "write_digital_port", 1,
                        [](const mxArray *task_value) -> Arguments {
                            return {task_value, host_logical(true)};
                        },
                        PORT_SAMPLES},
        PortRefusalCase{"portSamplesUint64", "write_digital_port", 1,
                        [](const mxArray *task_value) -> Arguments {
                            // Wider than the driver's samples. The value 5 would fit, yet the
                            // class is refused.
                            return {task_value, host_uint64(5)};
                        },
                        PORT_SAMPLES},
        PortRefusalCase{"portWriteTimeoutText", "write_digital_port", 1,
                        [](const mxArray *task_value) -> Arguments {
                            // The samples are valid here, so the refusal comes from the timeout, a
                            // text that is not converted to a number.
                            return {task_value, host_numeric(MX_CLASS_UINT32, 1, 1), host_text("1")};
                        },
                        TIMEOUT},
        PortRefusalCase{"portReadCountFraction", "read_digital_port", 2,
                        [](const mxArray *task_value) -> Arguments {
                            return {task_value, host_double(1.5)};
                        },
                        COUNT},
        PortRefusalCase{
            "terminalNumber", "create_counter_input_channel", 0,
            [](const mxArray *task_value) -> Arguments {
                // The first four arguments are valid, which lets the check reach the number given
                // as a terminal.
                return {task_value, host_text("Dev1/ctr0"), host_text("edges"), host_text("rising"), host_double(8)};
            },
            TERMINAL},
        PortRefusalCase{
            "pulseTerminalNumber", "create_pulse_output_channel", 0,
            [](const mxArray *task_value) -> Arguments {
                return {task_value, host_text("Dev1/ctr0"), host_double(100), host_double(0.5), host_double(12)};
            },
            TERMINAL},
        PortRefusalCase{"idleStateUnknown", "create_pulse_output_channel", 0,
                        [](const mxArray *task_value) -> Arguments {
                            // '' is a valid terminal, so the idle state is what is refused.
                            return {task_value,       host_text("Dev1/ctr0"), host_double(100),
                                    host_double(0.5), host_text(""),          host_text("tristate")};
                        },
                        IDLE},
        PortRefusalCase{"highTimeText", "create_pulse_output_channel_time", 0,
                        [](const mxArray *task_value) -> Arguments {
                            return {task_value, host_text("Dev1/ctr0"), host_text("1ms"), host_double(0.001)};
                        },
                        "Invalid high time: give the time each pulse is high in seconds, a finite real number"},
        PortRefusalCase{"lowTimeInfinite", "create_pulse_output_channel_time", 0,
                        [](const mxArray *task_value) -> Arguments {
                            // 1.0 / 0.0 gives infinity in IEEE arithmetic: a real number class,
                            // but not a finite value.
                            return {task_value, host_text("Dev1/ctr0"), host_double(0.001), host_double(1.0 / 0.0)};
                        },
                        "Invalid low time: give the time between pulses in seconds, a finite real number"},
        PortRefusalCase{"timeIdleStateCapitalised", "create_pulse_output_channel_time", 0,
                        [](const mxArray *task_value) -> Arguments {
                            return {task_value,         host_text("Dev1/ctr0"),   host_double(0.001),
                                    host_double(0.001), host_text("/Dev1/PFI12"), host_text("High")};
                        },
                        IDLE},
        PortRefusalCase{"pulseRangeOfOne", "create_pulse_input_channel", 0,
                        [](const mxArray *task_value) -> Arguments {
                            // One number where the lowest and the highest are both needed.
                            return {task_value, host_text("Dev1/ctr0"), host_double(10)};
                        },
                        "Invalid range: give the lowest and highest pulse frequency in Hz as a real double array of "
                        "two elements, such as [10 10000]"},
        PortRefusalCase{"pulseReadTimeoutNegative", "read_counter_pulse", 2,
                        [](const mxArray *task_value) -> Arguments {
                            // -1 means no limit, but that does not extend to other negative
                            // numbers.
                            return {task_value, host_int32(1), host_double(-3)};
                        },
                        TIMEOUT}),
    [](const ::testing::TestParamInfo<PortRefusalCase> &param) { return param.param.label; });

}  // namespace
