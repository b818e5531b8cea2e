// The matrices the extension hands the driver, held to what the driver reads
// or writes through them: writes refuse a matrix smaller than the driver's
// bytes for the task's channels and lines, reads give the driver the
// matrix's own size, a read larger than one read may take is refused
// before the driver's read, and a text with a NUL inside is refused before
// any driver call.
#include <cstdint>
#include <cstring>
#include <functional>

#include "support.h"

namespace {

using ::testing::ElementsAre;

// The arguments of a logged call, as the log shows them.
std::vector<std::string> logged_arguments(const std::string &entry) {
    std::size_t open = entry.find('(');
    std::string inside = entry.substr(open + 1, entry.rfind(')') - open - 1);
    std::vector<std::string> arguments;
    for (std::size_t start = 0;;) {
        std::size_t comma = inside.find(", ", start);
        arguments.push_back(inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return arguments;
        }
        start = comma + 2;
    }
}

// The logged calls whose names begin with prefix.
std::vector<std::string> calls_named(const std::string &prefix) {
    std::vector<std::string> found;
    for (const std::string &entry : driver_log()) {
        if (entry.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(entry);
        }
    }
    return found;
}

// The host's own allocator refuses an array past 1 GiB, so that a read the
// extension lets through fails without gigabytes being allocated.
class MatrixSizesTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        host_set_data_limit(std::size_t(1) << 30);
    }
    void TearDown() override {
        host_set_data_limit(static_cast<std::size_t>(-1));
        CommandTest::TearDown();
    }

    // A task of the given channels: kind "ai", "ao", "di", "do", "ci" or
    // "pulse"; for "di" and "do" the grouping "lines" or "port".
    std::uint64_t make(const char *kind, const char *channels, const char *grouping = "lines") {
        std::uint64_t t = task(kind);
        std::string k = kind;
        if (k == "ai") {
            EXPECT_EQ(call("create_input_channel",
                           {host_uint64(t), host_text(channels), host_doubles(1, 2, {-10, 10}), host_logical(false)})
                          .identifier,
                      "");
        } else if (k == "ao") {
            EXPECT_EQ(
                call("create_output_channel", {host_uint64(t), host_text(channels), host_doubles(1, 2, {-10, 10})})
                    .identifier,
                "");
        } else if (k == "di" || k == "do") {
            EXPECT_EQ(call(k == "di" ? "create_digital_input_channel" : "create_digital_output_channel",
                           {host_uint64(t), host_text(channels), host_text(grouping)})
                          .identifier,
                      "");
        } else if (k == "ci") {
            EXPECT_EQ(call("create_counter_input_channel",
                           {host_uint64(t), host_text(channels), host_text("frequency"), host_doubles(1, 2, {10, 1e4})})
                          .identifier,
                      "");
        } else {
            EXPECT_EQ(
                call("create_pulse_input_channel", {host_uint64(t), host_text(channels), host_doubles(1, 2, {10, 1e4})})
                    .identifier,
                "");
        }
        return t;
    }

    // A finite acquisition of samples per channel on the task's sample
    // clock, or for a counter on its implicit timing.
    void finite(std::uint64_t t, bool counter, std::uint64_t samples) {
        if (counter) {
            ASSERT_EQ(call("configure_implicit_timing", {host_uint64(t), host_logical(false), host_uint64(samples)})
                          .identifier,
                      "");
        } else {
            ASSERT_EQ(
                call("configure_timing", {host_uint64(t), host_double(1000), host_logical(false), host_uint64(samples)})
                    .identifier,
                "");
        }
    }
};

mxArray *matrix(int class_id, std::size_t rows, std::size_t columns) { return host_numeric(class_id, rows, columns); }

struct WriteCase {
    const char *label;
    const char *command;
    const char *kind;
    const char *channels;
    const char *grouping;
    int class_id;
    std::size_t rows;
    std::size_t too_few_columns;  // short of what the driver reads
    std::size_t columns;          // what the driver reads
    const char *refusal;          // its text, or "" for any
    const char *write_call;       // the driver's write
};

void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.label; }

class WriteSizeTest : public MatrixSizesTest, public ::testing::WithParamInterface<WriteCase> {};

// On channels of one line and of several: a matrix short of the driver's
// bytes is refused before the write; one of the full size is written.
TEST_P(WriteSizeTest, AMatrixSmallerThanWhatTheDriverReadsIsRefused) {
    const WriteCase &c = GetParam();
    std::uint64_t t = make(c.kind, c.channels, c.grouping);
    simctl_log_clear();
    mxArray *plhs[1] = {};
    HostMessage refused = call(c.command, {host_uint64(t), matrix(c.class_id, c.rows, c.too_few_columns)}, 1, plhs);
    EXPECT_EQ(refused.identifier, "QatoDAQmx:param");
    if (c.refusal[0] != '\0') {
        EXPECT_EQ(refused.text, c.refusal);
    }
    EXPECT_TRUE(calls_named(c.write_call).empty()) << "the driver was handed the matrix";
    ASSERT_EQ(call(c.command, {host_uint64(t), matrix(c.class_id, c.rows, c.columns)}, 1, plhs).identifier, "");
    EXPECT_EQ(*static_cast<const std::int32_t *>(mxGetData(plhs[0])), static_cast<std::int32_t>(c.rows));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, WriteSizeTest,
    ::testing::Values(
        WriteCase{"analogOneChannel", "write", "ao", "Dev1/ao0", "", MX_CLASS_DOUBLE, 3, 0, 1,
                  "Invalid samples: the matrix has fewer columns than the task has channels", "DAQmxWriteAnalogF64"},
        WriteCase{"analogTwoChannels", "write", "ao", "Dev1/ao0:1", "", MX_CLASS_DOUBLE, 3, 1, 2,
                  "Invalid samples: the matrix has fewer columns than the task has channels", "DAQmxWriteAnalogF64"},
        WriteCase{"linesOfOneLine", "write_digital", "do", "Dev1/port0/line0:3", "lines", MX_CLASS_UINT8, 2, 3, 4,
                  "Invalid samples: the matrix has fewer columns than the task has lines", "DAQmxWriteDigitalLines"},
        // One channel of four lines: four bytes a sample.
        WriteCase{"portOfFourLines", "write_digital", "do", "Dev1/port0/line0:3", "port", MX_CLASS_LOGICAL, 2, 3, 4,
                  "Invalid samples: the matrix has 3 columns but the driver reads 4, one per line of each channel side "
                  "by side (channels: 1, lines a channel: 4)",
                  "DAQmxWriteDigitalLines"},
        WriteCase{"portOfFourLinesOneColumn", "write_digital", "do", "Dev1/port0/line0:3", "port", MX_CLASS_LOGICAL, 3,
                  1, 4, "", "DAQmxWriteDigitalLines"},
        // Channels of four and of two lines: the driver takes four bytes a
        // channel and sample, eight in all, not the six of their lines.
        WriteCase{"portsOfFourAndTwoLines", "write_digital", "do", "Dev1/port0/line0:3, Dev1/port2/line0:1", "port",
                  MX_CLASS_UINT8, 2, 7, 8, "", "DAQmxWriteDigitalLines"},
        WriteCase{"wholePort", "write_digital", "do", "Dev1/port0", "port", MX_CLASS_UINT8, 1, 7, 8, "",
                  "DAQmxWriteDigitalLines"},
        WriteCase{"portWordsOneChannel", "write_digital_port", "do", "Dev1/port0", "port", MX_CLASS_UINT32, 2, 0, 1,
                  "Invalid samples: the matrix has fewer columns than the task has channels", "DAQmxWriteDigitalU32"},
        WriteCase{"portWordsTwoChannels", "write_digital_port", "do", "Dev1/port0, Dev1/port2", "port", MX_CLASS_UINT32,
                  2, 1, 2, "Invalid samples: the matrix has fewer columns than the task has channels",
                  "DAQmxWriteDigitalU32"},
        WriteCase{"portBytesTwoChannels", "write_digital_port", "do", "Dev1/port0, Dev1/port2", "port", MX_CLASS_UINT8,
                  2, 1, 2, "Invalid samples: the matrix has fewer columns than the task has channels",
                  "DAQmxWriteDigitalU32"}),
    [](const ::testing::TestParamInfo<WriteCase> &param) { return std::string(param.param.label); });

// A samples-by-lines matrix for a channel of several lines reaches the
// driver in its layout: by channel, then sample, then line. port0 is looped
// to port1, and an on-demand write leaves the lines at its last sample.
TEST_F(MatrixSizesTest, LinesOfAPortChannelAreWrittenByColumn) {
    std::uint64_t out = make("do", "Dev1/port0/line0:3", "port");
    std::uint64_t in = make("di", "Dev1/port1/line0:3", "port");
    // Three samples by four lines; the last sets lines 0, 2 and 3.
    mxArray *levels = matrix(MX_CLASS_LOGICAL, 3, 4);
    const std::uint8_t columns[12] = {1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 1};
    std::memcpy(mxGetData(levels), columns, sizeof columns);
    simctl_log_clear();
    mxArray *plhs[2] = {};
    ASSERT_EQ(call("write_digital", {host_uint64(out), levels}, 1, plhs).identifier, "");
    EXPECT_EQ(*static_cast<const std::int32_t *>(mxGetData(plhs[0])), 3);
    std::vector<std::string> writes = calls_named("DAQmxWriteDigitalLines");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(logged_arguments(writes[0])[1], "3");
    EXPECT_NE(logged_arguments(writes[0])[5], logged(mxGetData(levels)));  // reordered on the stack
    ASSERT_EQ(call("read_digital_port", {host_uint64(in), host_int32(1)}, 2, plhs).identifier, "");
    EXPECT_EQ(*static_cast<const std::uint32_t *>(mxGetData(plhs[0])), 0xDu);
}

// As many rows a driver call as the extension's buffer of 16384 bytes
// holds: 2048 of a whole port of eight lines.
TEST_F(MatrixSizesTest, ALongWriteOfAPortChannelGoesInBlocks) {
    std::uint64_t out = make("do", "Dev1/port0", "port");
    std::uint64_t in = make("di", "Dev1/port1", "port");
    mxArray *levels = matrix(MX_CLASS_UINT8, 5000, 8);
    std::uint8_t *bytes = static_cast<std::uint8_t *>(mxGetData(levels));
    bytes[7 * 5000 + 4999] = 1;  // line 7 of the last sample
    bytes[0 * 5000 + 4999] = 1;  // line 0 of the last sample
    bytes[3 * 5000 + 4998] = 1;  // line 3 of the sample before
    simctl_log_clear();
    mxArray *plhs[2] = {};
    ASSERT_EQ(call("write_digital", {host_uint64(out), levels, host_double(2)}, 1, plhs).identifier, "");
    EXPECT_EQ(*static_cast<const std::int32_t *>(mxGetData(plhs[0])), 5000);
    std::vector<std::string> counts;
    for (const std::string &entry : calls_named("DAQmxWriteDigitalLines")) {
        counts.push_back(logged_arguments(entry)[1]);
    }
    EXPECT_THAT(counts, ElementsAre("2048", "2048", "904"));
    ASSERT_EQ(call("read_digital_port", {host_uint64(in), host_int32(1)}, 2, plhs).identifier, "");
    EXPECT_EQ(*static_cast<const std::uint32_t *>(mxGetData(plhs[0])), 0x81u);
}

struct ReadCase {
    const char *label;
    const char *command;
    const char *kind;
    const char *channels;
    const char *grouping;
    std::size_t columns;    // of the matrix the read returns
    std::size_t element;    // its bytes an element
    int size_argument;      // the position of the driver's array size
    std::size_t arrays;     // the arrays of the matrix the driver fills
    std::size_t size_unit;  // the bytes of a unit of the array size
    const char *read_call;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.label; }

class ReadSizeTest : public MatrixSizesTest, public ::testing::WithParamInterface<ReadCase> {};

// A read hands the driver the matrix it returns, with the matrix's own size:
// what the driver may write ends inside the matrix.
TEST_P(ReadSizeTest, TheDriverIsGivenTheMatrixsOwnSize) {
    const ReadCase &c = GetParam();
    std::uint64_t t = make(c.kind, c.channels, c.grouping);
    simctl_log_clear();
    mxArray *plhs[2] = {};
    ASSERT_EQ(call(c.command, {host_uint64(t), host_int32(5), host_double(1)}, 2, plhs).identifier, "");
    EXPECT_EQ(mxGetM(plhs[0]), 5u);
    EXPECT_EQ(mxGetN(plhs[0]), c.columns);
    std::vector<std::string> reads = calls_named(c.read_call);
    ASSERT_EQ(reads.size(), 1u);
    std::vector<std::string> arguments = logged_arguments(reads[0]);
    ASSERT_GT(arguments.size(), static_cast<std::size_t>(c.size_argument));
    std::size_t size = std::stoul(arguments[c.size_argument]);
    EXPECT_EQ(size * c.size_unit * c.arrays, 5 * c.columns * c.element);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, ReadSizeTest,
    ::testing::Values(
        ReadCase{"analogOneChannel", "read", "ai", "Dev1/ai0", "", 1, 8, 5, 1, 8, "DAQmxReadAnalogF64"},
        ReadCase{"analogThreeChannels", "read", "ai", "Dev1/ai0:2", "", 3, 8, 5, 1, 8, "DAQmxReadAnalogF64"},
        ReadCase{"oneLine", "read_digital", "di", "Dev1/port1/line0", "lines", 1, 1, 5, 1, 1, "DAQmxReadDigitalLines"},
        ReadCase{"fourLines", "read_digital", "di", "Dev1/port1/line0:3", "lines", 4, 1, 5, 1, 1,
                 "DAQmxReadDigitalLines"},
        ReadCase{"portOneChannel", "read_digital_port", "di", "Dev1/port1", "port", 1, 4, 5, 1, 4,
                 "DAQmxReadDigitalU32"},
        ReadCase{"portTwoChannels", "read_digital_port", "di", "Dev1/port1, Dev1/port2/line0:3", "port", 2, 4, 5, 1, 4,
                 "DAQmxReadDigitalU32"},
        ReadCase{"counter", "read_counter", "ci", "Dev1/ctr0", "", 1, 8, 4, 1, 8, "DAQmxReadCounterF64"},
        // Frequencies and duty cycles: two arrays of the size given.
        ReadCase{"counterPulse", "read_counter_pulse", "pulse", "Dev1/ctr0", "", 2, 8, 6, 2, 8, "DAQmxReadCtrFreq"}),
    [](const ::testing::TestParamInfo<ReadCase> &param) { return std::string(param.param.label); });

// A line read of a channel of several lines takes more bytes a sample than
// the logical matrix has columns: the driver, given the matrix's size, writes
// nothing, and the read fails.
TEST_F(MatrixSizesTest, ALineReadOfAPortChannelWritesNothingPastTheMatrix) {
    std::uint64_t t = make("di", "Dev1/port1/line0:3", "port");
    simctl_log_clear();
    mxArray *plhs[2] = {};
    EXPECT_EQ(call("read_digital", {host_uint64(t), host_int32(5), host_double(1)}, 2, plhs).identifier,
              "QatoDAQmx:DAQerror");
    std::vector<std::string> reads = calls_named("DAQmxReadDigitalLines");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(logged_arguments(reads[0])[5], "5");
}

struct LargeReadCase {
    const char *label;
    const char *command;
    const char *kind;
    const char *channels;
    const char *grouping;
    bool counter;
    double count;  // -1 for every sample of the finite task
    const char *text;
};

void PrintTo(const LargeReadCase &c, std::ostream *os) { *os << c.label; }

class LargeReadTest : public MatrixSizesTest, public ::testing::WithParamInterface<LargeReadCase> {};

// A finite task of 2^31 samples per channel: a read of the rest, or an
// explicit count that large, is refused before the driver's read.
TEST_P(LargeReadTest, IsRefusedBeforeTheDriversRead) {
    const LargeReadCase &c = GetParam();
    std::uint64_t t = make(c.kind, c.channels, c.grouping);
    finite(t, c.counter, std::uint64_t(1) << 31);
    simctl_log_clear();
    mxArray *plhs[2] = {};
    HostMessage refused = call(c.command, {host_uint64(t), host_double(c.count), host_double(1)}, 2, plhs);
    EXPECT_EQ(refused.identifier, "QatoDAQmx:readSize");
    EXPECT_EQ(refused.text, c.text);
    EXPECT_TRUE(calls_named("DAQmxRead").empty()) << "the driver's read was called";
}

const char SIXTEEN_GIB[] =
    "The read of 2147483647 samples per channel needs 17179869176 bytes, more than the 2147483648 bytes one read may "
    "take: read in blocks, at most 268435456 samples a call";

INSTANTIATE_TEST_SUITE_P(
    Reads, LargeReadTest,
    ::testing::Values(
        LargeReadCase{"analogRest", "read", "ai", "Dev1/ai0", "", false, -1, SIXTEEN_GIB},
        LargeReadCase{"analogCount", "read", "ai", "Dev1/ai0", "", false, 2147483647.0, SIXTEEN_GIB},
        LargeReadCase{"analogTwoChannels", "read", "ai", "Dev1/ai0:1", "", false, -1,
                      "The read of 2147483647 samples per channel needs 34359738352 bytes, more than the 2147483648 "
                      "bytes one read may take: read in blocks, at most 134217728 samples a call"},
        LargeReadCase{"linesRest", "read_digital", "di", "Dev1/port1/line0:1", "lines", false, -1,
                      "The read of 2147483647 samples per channel needs 4294967294 bytes, more than the 2147483648 "
                      "bytes one read may take: read in blocks, at most 1073741824 samples a call"},
        LargeReadCase{"portRest", "read_digital_port", "di", "Dev1/port1", "port", false, -1,
                      "The read of 2147483647 samples per channel needs 8589934588 bytes, more than the 2147483648 "
                      "bytes one read may take: read in blocks, at most 536870912 samples a call"},
        LargeReadCase{"portCount", "read_digital_port", "di", "Dev1/port1", "port", false, 2147483647.0,
                      "The read of 2147483647 samples per channel needs 8589934588 bytes, more than the 2147483648 "
                      "bytes one read may take: read in blocks, at most 536870912 samples a call"},
        LargeReadCase{"counterRest", "read_counter", "ci", "Dev1/ctr0", "", true, -1, SIXTEEN_GIB},
        LargeReadCase{"counterJustPastTheLimit", "read_counter", "ci", "Dev1/ctr0", "", true, 268435457.0,
                      "The read of 268435457 samples per channel needs 2147483656 bytes, more than the 2147483648 "
                      "bytes one read may take: read in blocks, at most 268435456 samples a call"},
        LargeReadCase{"pulseRest", "read_counter_pulse", "pulse", "Dev1/ctr0", "", true, -1,
                      "The read of 2147483647 samples per channel needs 34359738352 bytes, more than the 2147483648 "
                      "bytes one read may take: read in blocks, at most 134217728 samples a call"}),
    [](const ::testing::TestParamInfo<LargeReadCase> &param) { return std::string(param.param.label); });

// The exact calls of a refused read of the rest: the queries that size it,
// and no read.
TEST_F(MatrixSizesTest, ARefusedReadOfTheRestAsksOnlyItsSize) {
    std::uint64_t t = make("ai", "Dev1/ai0");
    finite(t, false, std::uint64_t(1) << 31);
    simctl_log_clear();
    mxArray *plhs[2] = {};
    EXPECT_EQ(call("read", {host_uint64(t), host_double(-1)}, 2, plhs).identifier, "QatoDAQmx:readSize");
    EXPECT_THAT(driver_calls(),
                ElementsAre("DAQmxGetTaskNumChans", "DAQmxGetSampTimingType", "DAQmxGetSampQuantSampMode",
                            "DAQmxGetSampQuantSampPerChan", "DAQmxGetReadCurrReadPos"));
}

// A read of exactly the limit is the host's to allocate: here the host's own
// allocator refuses it, past the extension's check.
TEST_F(MatrixSizesTest, AReadOfTheLimitIsLeftToTheHost) {
    std::uint64_t t = make("ci", "Dev1/ctr0");
    mxArray *plhs[2] = {};
    EXPECT_EQ(call("read_counter", {host_uint64(t), host_double(268435456.0)}, 2, plhs).identifier, "MATLAB:nomem");
}

struct NulTextCase {
    const char *label;
    const char *option;
    int nlhs;
    std::function<std::vector<const mxArray *>(std::uint64_t)> arguments;  // from a task of Dev1/ai0
};

void PrintTo(const NulTextCase &c, std::ostream *os) { *os << c.label; }

class NulTextTest : public MatrixSizesTest, public ::testing::WithParamInterface<NulTextCase> {};

mxArray *nul_text(const char *before, const char *after) {
    return host_text(std::string(before) + std::string(1, '\0') + after);
}

// A text with a NUL inside is refused, never cut at the NUL, before any
// driver call: the text readers, the word tables and the option string.
TEST_P(NulTextTest, IsRefusedBeforeAnyDriverCall) {
    const NulTextCase &c = GetParam();
    std::uint64_t t = make("ai", "Dev1/ai0");
    finite(t, false, 100);
    simctl_log_clear();
    mxArray *plhs[2] = {};
    std::vector<const mxArray *> arguments = c.arguments(t);
    HostMessage refused;
    if (c.option[0] == '\0') {
        // The option itself carries the NUL.
        arguments.insert(arguments.begin(), nul_text("get_device_names", "x"));
        refused = host_call_raw(mexFunction, 1, plhs, static_cast<int>(arguments.size()), arguments.data());
    } else {
        refused = call(c.option, arguments, c.nlhs, plhs);
    }
    EXPECT_EQ(refused.identifier, "QatoDAQmx:param") << refused.text;
    EXPECT_THAT(driver_calls(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NulTextTest,
    ::testing::Values(
        NulTextCase{"option", "", 1, [](std::uint64_t) { return std::vector<const mxArray *>{}; }},
        NulTextCase{"taskName", "create_task", 1,
                    [](std::uint64_t) { return std::vector<const mxArray *>{nul_text("a", "b")}; }},
        NulTextCase{"channelName", "create_input_channel", 0,
                    [](std::uint64_t h) {
                        return std::vector<const mxArray *>{host_uint64(h), nul_text("Dev1/ai1", "tail"),
                                                            host_doubles(1, 2, {-10, 10}), host_logical(false)};
                    }},
        NulTextCase{"onlyANul", "reset_device", 0,
                    [](std::uint64_t) { return std::vector<const mxArray *>{nul_text("", "")}; }},
        NulTextCase{"deviceName", "get_device_properties", 1,
                    [](std::uint64_t) { return std::vector<const mxArray *>{nul_text("Dev1", "")}; }},
        NulTextCase{"fileName", "configure_logging", 0,
                    [](std::uint64_t h) {
                        return std::vector<const mxArray *>{host_uint64(h), nul_text("nul_a.tdms", "tail.tdms"),
                                                            host_text("log")};
                    }},
        NulTextCase{"namedValue", "configure_logging", 0,
                    [](std::uint64_t h) {
                        return std::vector<const mxArray *>{host_uint64(h), host_text("a.tdms"), nul_text("log", "")};
                    }},
        NulTextCase{"scaleName", "create_linear_scale", 0,
                    [](std::uint64_t) {
                        return std::vector<const mxArray *>{nul_text("psi", "x"), host_double(2), host_double(0),
                                                            host_text("volts"), host_text("psi")};
                    }},
        NulTextCase{"triggerSource", "configure_start_trigger", 0,
                    [](std::uint64_t h) {
                        return std::vector<const mxArray *>{host_uint64(h), host_text("digital"),
                                                            nul_text("/Dev1/PFI0", "x"), host_text("rising")};
                    }}),
    [](const ::testing::TestParamInfo<NulTextCase> &param) { return std::string(param.param.label); });

}  // namespace
