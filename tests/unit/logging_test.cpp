// Logging through the test host: the exact calls and constants the driver
// receives for configure_logging and start_new_file, the defaults the
// handler fills in, the refusals before any driver call, and the bytes the
// simulated driver writes for an analog task, and the driver's file errors
// when the file cannot grow.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class LoggingTest : public CommandTest {
protected:
    std::uint64_t input_task(const char *name, const char *channels, double samples) {
        std::uint64_t handle = task(name);
        simctl_set_realtime(0);
        mxArray *range = host_doubles(1, 2, {-10.0, 10.0});
        EXPECT_EQ(
            call("create_input_channel", {host_uint64(handle), host_text(channels), range, host_logical(false)}).text,
            "");
        EXPECT_EQ(call("configure_timing", {host_uint64(handle), host_double(1000.0), host_logical(false),
                                            host_uint64(static_cast<std::uint64_t>(samples))})
                      .text,
                  "");
        return handle;
    }

    std::string scratch(const char *name) {
        std::string path = ::testing::TempDir() + name;
        std::remove(path.c_str());
        return path;
    }
};

std::vector<unsigned char> file_bytes(const std::string &path) {
    std::vector<unsigned char> bytes;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return bytes;
    }
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        bytes.push_back(static_cast<unsigned char>(c));
    }
    std::fclose(file);
    return bytes;
}

std::uint64_t little(const std::vector<unsigned char> &bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

TEST_F(LoggingTest, ModesAndOperationsReachTheDriverAsItsConstants) {
    struct Case {
        const char *mode;
        const char *operation;  // nullptr: left out
        const char *expected;   // mode and operation as the driver gets them
    };
    const Case cases[] = {
        {"log", nullptr, "15844, \"\", 15846"},          {"log_and_read", "open", "15842, \"\", 10437"},
        {"off", "open_or_create", "10231, \"\", 15846"}, {"log", "create_or_replace", "15844, \"\", 15847"},
        {"log", "create", "15844, \"\", 15848"},
    };
    std::string file = scratch("modes.tdms");
    std::uint64_t task = input_task("modes", "Dev1/ai0", 10);
    for (const Case &c : cases) {
        simctl_log_clear();
        std::vector<const mxArray *> arguments = {host_uint64(task), host_text(file), host_text(c.mode)};
        if (c.operation != nullptr) {
            arguments.push_back(host_text(c.operation));
        }
        call("configure_logging", arguments);
        // 'open' of the missing file fails after the call: its texts follow.
        std::vector<std::string> log = driver_log();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(),
                  "DAQmxConfigureLogging(" + logged_handle(task) + ", \"" + file + "\", " + c.expected + ")")
            << c.mode;
        EXPECT_EQ(log.size(), c.operation != nullptr && std::strcmp(c.operation, "open") == 0 ? 3u : 1u);
    }
}

TEST_F(LoggingTest, GroupAndSamplesPerFileAreSentOnlyAsGiven) {
    std::string file = scratch("group.tdms");
    std::uint64_t task = input_task("groups", "Dev1/ai0", 10);
    std::string head = "DAQmxConfigureLogging(" + logged_handle(task) + ", \"" + file + "\", 15844, ";
    simctl_log_clear();
    ASSERT_EQ(call("configure_logging", {host_uint64(task), host_text(file), host_text("log"),
                                         host_text("create_or_replace"), host_text("run 1")})
                  .text,
              "");
    EXPECT_THAT(driver_log(), ElementsAre(head + "\"run 1\", 15847)"));
    // Samples per file of every numeric class, to the whole uint64 range; a
    // 0 is sent as given (one file).
    const std::uint64_t counts[] = {0, 300, 0xFFFFFFFFFFFFFFFFull};
    for (std::uint64_t count : counts) {
        simctl_log_clear();
        ASSERT_EQ(call("configure_logging", {host_uint64(task), host_text(file), host_text("log"),
                                             host_text("create_or_replace"), host_text(""), host_uint64(count)})
                      .text,
                  "");
        EXPECT_THAT(driver_log(),
                    ElementsAre(head + "\"\", 15847)", "DAQmxSetLoggingSampsPerFile(" + logged_handle(task) + ", " +
                                                           std::to_string(count) + ")"));
    }
    simctl_log_clear();
    call("configure_logging", {host_uint64(task), host_text(file), host_text("log"), host_text("open_or_create"),
                               host_text("g"), host_double(1000.0)});
    EXPECT_THAT(driver_calls(), ElementsAre("DAQmxConfigureLogging", "DAQmxSetLoggingSampsPerFile"));
}

TEST_F(LoggingTest, StartNewFileCallsTheDriverOnce) {
    std::string file = scratch("next.tdms");
    std::uint64_t task = input_task("next", "Dev1/ai0", 10);
    call("configure_logging", {host_uint64(task), host_text(scratch("first.tdms")), host_text("log_and_read")});
    simctl_log_clear();
    ASSERT_EQ(call("start_new_file", {host_uint64(task), host_text(file)}).text, "");
    EXPECT_THAT(driver_log(), ElementsAre("DAQmxStartNewFile(" + logged_handle(task) + ", \"" + file + "\")"));
}

TEST_F(LoggingTest, RefusedArgumentsReachNoDriverCall) {
    std::uint64_t task = input_task("refusals", "Dev1/ai0", 10);
    mxArray *t = host_uint64(task);
    mxArray *file = host_text(scratch("refused.tdms"));
    mxArray *log = host_text("log");
    mxArray *open = host_text("open");
    mxArray *group = host_text("g");
    struct Case {
        const char *option;
        std::vector<const mxArray *> arguments;
        const char *text;
    };
    const Case cases[] = {
        {"configure_logging", {host_double(1.0), file, log}, "Invalid task handle"},
        {"configure_logging", {t, host_double(1.0), log}, "Invalid file"},
        {"configure_logging", {t, host_text(std::string(1024, 'a')), log}, "Invalid file"},
        {"configure_logging", {t, file, host_text("LOG")}, "Invalid logging mode"},
        {"configure_logging", {t, file, host_double(15844.0)}, "Invalid logging mode"},
        {"configure_logging", {t, file, log, host_text("replace")}, "Invalid logging operation"},
        {"configure_logging", {t, file, log, open, host_cell()}, "Invalid group"},
        {"configure_logging", {t, file, log, open, group, host_double(-1.0)}, "Invalid samples per file"},
        {"configure_logging", {t, file, log, open, group, host_double(std::nan(""))}, "Invalid samples per file"},
        {"configure_logging", {t, file, log, open, group, host_text("100")}, "Invalid samples per file"},
        {"start_new_file", {t, host_cell()}, "Invalid file"},
        {"start_new_file", {host_text("t"), file}, "Invalid task handle"},
    };
    for (const Case &c : cases) {
        simctl_log_clear();
        HostMessage message = call(c.option, c.arguments);
        EXPECT_EQ(message.identifier, "QatoDAQmx:param") << c.text;
        EXPECT_EQ(message.text.rfind(c.text, 0), 0u) << message.text;
        EXPECT_TRUE(driver_log().empty()) << c.text;
    }
}

// The simulated driver's file for two reads of a 2-channel task: a first
// segment with the whole object list, a second with the raw data indexes
// alone, each followed by rows of int16 codes, one per channel. The second
// read is long enough to be coded four samples at a time and then one.
TEST_F(LoggingTest, SimulatedDriverWritesTheDaqmxRawLayout) {
    std::string file = scratch("layout.tdms");
    std::uint64_t task = input_task("layout", "Dev1/ai0:1", 20);
    ASSERT_EQ(call("configure_logging", {host_uint64(task), host_text(file), host_text("log_and_read")}).text, "");
    mxArray *plhs[2] = {};
    ASSERT_EQ(call("read", {host_uint64(task), host_int32(3)}, 2, plhs).text, "");
    std::vector<double> first(mxGetPr(plhs[0]), mxGetPr(plhs[0]) + 6);
    ASSERT_EQ(call("read", {host_uint64(task), host_int32(9)}, 2, plhs).text, "");
    std::vector<double> second(mxGetPr(plhs[0]), mxGetPr(plhs[0]) + 18);
    std::vector<unsigned char> bytes = file_bytes(file);
    ASSERT_GT(bytes.size(), 56u);

    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "TDSm");
    // Metadata, new object list, raw data, interleaved, DAQmx raw data.
    EXPECT_EQ(little(bytes, 4, 4), 0xAEu);
    EXPECT_EQ(little(bytes, 8, 4), 4713u);
    std::uint64_t next = little(bytes, 12, 8);
    std::uint64_t raw = little(bytes, 20, 8);
    EXPECT_EQ(next - raw, 3u * 2 * 2);
    // The file object, the group and two channels.
    EXPECT_EQ(little(bytes, 28, 4), 4u);
    std::string text(bytes.begin(), bytes.end());
    std::size_t channel = text.find("/'layout'/'Dev1/ai1'");
    ASSERT_NE(channel, std::string::npos);
    // Its DAQmx raw data index: format changing scaler, DAQmx raw type,
    // dimension 1, 3 values, one int16 scaler at byte 2 of a 4-byte row.
    const std::uint64_t index[] = {0x1269, 0xFFFFFFFFu, 1};
    std::size_t at = channel + std::strlen("/'layout'/'Dev1/ai1'");
    for (std::uint64_t word : index) {
        EXPECT_EQ(little(bytes, at, 4), word);
        at += 4;
    }
    EXPECT_EQ(little(bytes, at, 8), 3u);
    at += 8;
    const std::uint64_t scaler[] = {1, 3, 0, 2, 0, 0, 1, 4};
    for (std::uint64_t word : scaler) {
        EXPECT_EQ(little(bytes, at, 4), word);
        at += 4;
    }
    for (const char *name : {"NI_Scale[1]_Linear_Slope", "NI_Scaling_Status", "unit_string", "wf_start_time",
                             "wf_increment", "wf_samples", "NI_ChannelName"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
    // The codes: each value over the slope 10 / 32767, rounded.
    auto codes_at = [&](std::size_t from, const std::vector<double> &values, std::size_t samples) {
        for (std::size_t s = 0; s < samples; ++s) {
            for (std::size_t c = 0; c < 2; ++c) {
                auto code = static_cast<std::int16_t>(little(bytes, from + 2 * (2 * s + c), 2));
                EXPECT_EQ(code, std::lround(values[c * samples + s] * 32767.0 / 10.0)) << s << ", " << c;
            }
        }
    };
    codes_at(28 + raw, first, 3);
    // The second segment: metadata without a new object list.
    std::size_t second_at = 28 + next;
    ASSERT_EQ(std::string(bytes.begin() + second_at, bytes.begin() + second_at + 4), "TDSm");
    EXPECT_EQ(little(bytes, second_at + 4, 4), 0xAAu);
    EXPECT_EQ(little(bytes, second_at + 28, 4), 2u);
    std::uint64_t second_raw = little(bytes, second_at + 20, 8);
    codes_at(second_at + 28 + second_raw, second, 9);
    EXPECT_EQ(second_at + 28 + little(bytes, second_at + 12, 8), bytes.size());
}

#ifndef _WIN32
// The process's file size limit, from construction until destruction, with
// SIGXFSZ ignored so that a write past it fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, signal_);
    }

private:
    rlimit saved_;
    void (*signal_)(int);
};

// The bytes with each wf_start_time value zeroed: the wall clock's time of
// the first sample differs from run to run.
std::vector<unsigned char> timeless(std::vector<unsigned char> bytes) {
    const std::string name = "wf_start_time";
    std::string text(bytes.begin(), bytes.end());
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        for (std::size_t i = at + name.size() + 4; i < at + name.size() + 20 && i < bytes.size(); ++i) {
            bytes[i] = 0;
        }
    }
    return bytes;
}

// A read that logs to a file that cannot grow fails with the driver's file
// error: DiskFull on /dev/full, GenericFileIO past the file size limit.
// What reached the file stays as a file without limit has it, a segment cut
// in the middle, and the file takes nothing more: every later read gives
// the error again, the limit lifted too.
TEST_F(LoggingTest, AFileThatCannotGrowIsTheReadsErrorAndKeepsWhatItTook) {
    auto logging_task = [&](const std::string &file) {
        std::uint64_t handle = input_task("reads", "Dev1/ai0:1", 10000);
        EXPECT_EQ(call("configure_logging", {host_uint64(handle), host_text(file), host_text("log_and_read"),
                                             host_text("create_or_replace")})
                      .text,
                  "");
        return handle;
    };
    auto read = [&](std::uint64_t handle) {
        mxArray *plhs[2] = {};
        return call("read", {host_uint64(handle), host_int32(1000)}, 2, plhs);
    };
    std::string whole = scratch("whole.tdms");
    std::uint64_t handle = logging_task(whole);
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(read(handle).text, "");
    }
    ASSERT_EQ(call("clear_task", {host_uint64(handle)}).text, "");
    std::vector<unsigned char> expected = timeless(file_bytes(whole));
    ASSERT_GT(expected.size(), 28u);
    // The limit: 2000 bytes into the second segment.
    std::size_t limit = 28 + static_cast<std::size_t>(little(expected, 12, 8)) + 2000;
    ASSERT_LT(limit, expected.size());
    expected.resize(limit);

    std::string file = scratch("limited.tdms");
    handle = logging_task(file);
    {
        FileSizeLimit fsize(limit);
        ASSERT_EQ(read(handle).text, "");
        for (int k = 0; k < 2; ++k) {
            HostMessage error = read(handle);
            EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
            EXPECT_THAT(error.text, StartsWith("DAQmx: -201309: "));
            EXPECT_THAT(error.text, HasSubstr("File too large.\nFile Path: " + file + "\n"));
        }
    }
    EXPECT_THAT(read(handle).text, StartsWith("DAQmx: -201309: "));
    EXPECT_EQ(call("clear_task", {host_uint64(handle)}).text, "");
    EXPECT_TRUE(timeless(file_bytes(file)) == expected) << file_bytes(file).size() << " bytes, " << limit << " taken";

    handle = logging_task("/dev/full");
    EXPECT_THAT(read(handle).text, StartsWith("DAQmx: -201305: "));
    EXPECT_THAT(read(handle).text, HasSubstr("No space left on device.\nFile Path: /dev/full\n"));
}
#endif

}  // namespace
