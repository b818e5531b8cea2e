// End-to-end cases through the built QatoDAQmx.mexw64 or QatoDAQmx.mexw32,
// loaded as MATLAB loads a MEX file: LoadLibrary, then GetProcAddress of
// mexFunction. As on a MATLAB machine, every part is a DLL of its own: the
// host is libmx.dll and libmex.dll (the unit-test host), the driver is
// nicaiu.dll (the simulated driver), and the extension reaches both only
// through its import tables. The driver's call log shows what each call
// received: on 32-bit Windows a caller and callee that disagreed on
// __stdcall would show up as shifted or garbled arguments, or a crash.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../unit/support.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The MEX file to load, relative to this program's folder:
// QATODAQMX_MEX_FILE from the environment, or the one built beside it.
std::string mex_file() {
    // The environment is read at run time under the same name as the macro, which the build must
    // define as a string. Unset gives a null pointer, and then the macro's file is used; a
    // variable that is set wins whatever its text.
    const char *chosen = std::getenv("QATODAQMX_MEX_FILE");
    return chosen != nullptr ? chosen : QATODAQMX_MEX_FILE;
}

// mexFunction of the MEX file, loaded once.
MexEntry entry_point() {
    // The lambda runs once, on the first call, and its result is kept even when it is null. A
    // failed load is therefore not retried, and each later test fails in SetUp for the same
    // reason. The module is never freed, so the pointer stays valid until the process ends.
    static MexEntry entry = [] {
        char path[MAX_PATH];
        // A null module handle asks for the path of the running program itself. The length
        // returned does not count the terminator, so it can size the string directly.
        DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string file(path, length);
        file = file.substr(0, file.find_last_of("\\/") + 1) + mex_file();
        // The loader resolves the import tables here as well, so a null module can also mean that
        // libmx.dll, libmex.dll or nicaiu.dll, or one of the functions imported from them, was not
        // found.
        HMODULE module = LoadLibraryA(file.c_str());
        if (module == nullptr) {
            return MexEntry(nullptr);
        }
        // void (*)(void) stands between FARPROC and the entry's own type.
        return reinterpret_cast<MexEntry>(reinterpret_cast<void (*)()>(GetProcAddress(module, "mexFunction")));
    }();
    return entry;
}

// Runs one command through the loaded DLL. The tests read an empty identifier in the returned
// message as success. The defaults suit commands without outputs; a caller that wants outputs
// passes nlhs together with an array of at least that many elements, set to null where it later
// checks that nothing was stored.
HostMessage call(const char *option, std::vector<const mxArray *> arguments, int nlhs = 0, mxArray **plhs = nullptr) {
    return host_call_through(entry_point(), option, arguments, nlhs, plhs);
}

// Seventeen significant digits tell any two doubles apart, so an argument that lost precision on
// the way cannot match. The price is that some decimals print with a tail: 0.003 becomes
// 0.0030000000000000001, and expected entries must carry that spelling.
std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Log entries against expected ones in which "*" stands for an address the
// test cannot know (a buffer on the extension's stack).
void expect_entries(const std::vector<std::string> &log, const std::vector<std::string> &expected) {
    // The size check guards expected[i] in the loop below. A fatal failure returns from this
    // helper only, so the test that called it carries on.
    ASSERT_EQ(log.size(), expected.size()) << ::testing::PrintToString(log);
    for (std::size_t i = 0; i < log.size(); ++i) {
        // Each expected entry becomes a regular expression, built one character at a time: f(*, 9)
        // turns into f\(0x[0-9a-f]+, 9\). A star needs a hexadecimal address, so an argument
        // logged as NULL does not match it.
        std::string pattern;
        for (char c : expected[i]) {
            if (c == '*') {
                pattern += "0x[0-9a-f]+";
            } else if (std::string("\\^$.|?+()[]{}").find(c) != std::string::npos) {
                // Parentheses, dots and plus signs are ordinary text in a log entry. Unescaped,
                // the parentheses would form a group and the literal ones in the log would not
                // match.
                pattern += std::string("\\") + c;
            } else {
                pattern += c;
            }
        }
        // regex_match must cover the whole entry, so extra or missing trailing arguments fail too.
        // The check is not fatal, so one run reports every entry that differs.
        EXPECT_TRUE(std::regex_match(log[i], std::regex(pattern)))
            << "call " << i << ": " << log[i] << "\n expected " << expected[i];
    }
}

// Compares the whole log in order, so one extra, missing or reordered driver call fails the test.
// Calls made while setting up count as well, unless the test clears the log after them.
void expect_log(const std::vector<std::string> &expected) { expect_entries(driver_log(), expected); }

// Splits without trimming. Empty items in the middle are kept but a trailing one is not: "a,,b,"
// gives a, an empty item and b, and an empty list gives no items.
std::vector<std::string> split(const std::string &list, char separator) {
    std::vector<std::string> items;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, separator);) {
        items.push_back(item);
    }
    return items;
}

// Fixture for the tests that go through the DLL. It holds no state of its own: the entry point is
// shared by the whole program, while the handles and logs belong to the host and the simulated
// driver.
class LoaderTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise call
        // through a null pointer.
        ASSERT_NE(entry_point(), nullptr) << "cannot load mexFunction from " << mex_file();
    }

    // Creates the task by the create_task command, so the driver logs a DAQmxCreateTask entry;
    // tests that are not interested in it clear the log afterwards. A fatal assertion cannot be
    // used in a function that returns a value, so after a failure the caller gets whatever is in
    // out[0], null if nothing was stored.
    mxArray *create(const char *name) {
        mxArray *out[1] = {};
        HostMessage error = call("create_task", {host_text(name)}, 1, out);
        EXPECT_EQ(error.identifier, "") << error.text;
        return out[0];
    }
};

// ---- A synchronised pair from creation to clearing, every handle with its
// top bit set where the base says so.

constexpr double RATE = 1234.5678901234567;
// The four limits differ from each other, so swapped or shifted arguments show in the log. They
// are also exact in binary, while RATE needs its full precision to print the same again.
constexpr double AI_MIN = -2.5, AI_MAX = 7.75, AO_MIN = -4.25, AO_MAX = 4.5;
constexpr int SAMPLES = 64;

// The parameter is the driver's handle base, so the whole session runs once for each base.
class PairSessionTest : public LoaderTest, public ::testing::WithParamInterface<std::uint64_t> {};

// Runs one input and one output task through a complete session and compares the driver's log only
// at the end. The steps depend on each other, hence the fatal assertions: a later step would only
// repeat the first failure.
TEST_P(PairSessionTest, EveryCommandPassesItsHandlesAndArgumentsIntact) {
    // The base has to be set before the first create, because the handles checked below are
    // numbered from it.
    simctl_set_handle_base(GetParam());
    mxArray *ai = create("ai");
    mxArray *ao = create("ao");
    // The numeric handles are taken now because the expected log is built from them after
    // clear_task has ended both tasks.
    const std::uint64_t ai_value = host_uint64_value(ai);
    const std::uint64_t ao_value = host_uint64_value(ao);
    // The driver numbers its handles base + 16 n; in a 32-bit build it keeps
    // the low 32 bits, and the element carries their sign in the high ones.
    EXPECT_EQ(ai_value, GetParam() + 16);
    // With base 0xFFFFFFFF80000000 the second handle is 0xFFFFFFFF80000020. A 32-bit driver keeps
    // 0x80000020, and extending its sign gives the same 64-bit element, so one expectation holds
    // for both widths.
    EXPECT_EQ(ao_value, GetParam() + 32);
    std::printf("handle base 0x%016llx: create_task gave 0x%016llx and 0x%016llx, the driver saw %s and %s\n",
                static_cast<unsigned long long>(GetParam()), static_cast<unsigned long long>(ai_value),
                static_cast<unsigned long long>(ao_value), logged_handle(ai_value).c_str(),
                logged_handle(ao_value).c_str());
    // The order inside the pair matters. The input comes first and runs on its own clock; the
    // output comes second and is clocked and triggered from the input in the log below.
    const mxArray *pair = host_uint64s(1, 2, {ai_value, ao_value});

    // The same two slots serve every call below, so a pointer that the log check needs later is
    // saved before the next call overwrites its slot.
    mxArray *out[2] = {};
    // With the set-up flag true, the channel's creation is followed in the log by four property
    // calls: one for coupling and three for excitation.
    ASSERT_EQ(call("create_input_channel",
                   {ai, host_text("Dev1/ai0"), host_doubles(1, 2, {AI_MIN, AI_MAX}), host_logical(true)})
                  .identifier,
              "");
    ASSERT_EQ(
        call("create_output_channel", {ao, host_text("Dev1/ao0"), host_doubles(1, 2, {AO_MIN, AO_MAX})}).identifier,
        "");
    ASSERT_EQ(call("get_task_name", {ai}, 1, out).identifier, "");
    EXPECT_EQ(host_string(out[0]), "ai");
    // The channel list is fetched in two driver calls. The first passes NULL and 0 to learn the
    // size; the second passes 9, the eight characters of Dev1/ai0 and the terminator. The task
    // name uses a fixed buffer of 1024 instead.
    ASSERT_EQ(call("get_task_channels", {ai}, 1, out).identifier, "");
    EXPECT_EQ(host_string(out[0]), "Dev1/ai0");
    ASSERT_EQ(call("get_task_num_channels", {ao}, 1, out).identifier, "");
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(out[0])), 1);
    // One command configures both tasks. The input gets a NULL clock source and the output
    // /Dev1/ai/SampleClock; DAQmxGetNthTaskDevice comes first in the log to supply the device
    // name. The false flag arrives as 10178, where true arrives as 10123 in later tests.
    ASSERT_EQ(call("configure_timing", {pair, host_double(RATE), host_logical(false), host_uint64(SAMPLES)}).identifier,
              "");

    std::vector<double> wave;
    for (int i = 0; i < SAMPLES; ++i) {
        // The values climb from -1.25 to 2.25 in steps of 0.5 and repeat every eight samples. They
        // fit both channel ranges and are exact in binary, so the values read back can be compared
        // with ==.
        wave.push_back(0.5 * (i % 8) - 1.25);
    }
    // The array is kept in a variable because the log must show its own data address: the
    // extension is expected to hand the array to the driver without copying it.
    const mxArray *samples = host_doubles(SAMPLES, 1, wave);
    // The output is written before it is started. The 0 after the sample count in the log is the
    // auto-start argument, so the write itself does not start the task.
    ASSERT_EQ(call("write", {ao, samples}, 1, out).identifier, "");
    // This address is expected in the log as well: the driver stores its count straight into the
    // output array rather than into a temporary.
    const void *written = mxGetData(out[0]);
    EXPECT_EQ(*static_cast<const std::int32_t *>(written), SAMPLES);
    // The pair is started in reverse. The output is first set to trigger on the input's start and
    // then started, so it is already waiting when the input starts. The other way round, the
    // trigger would pass before the output was armed.
    ASSERT_EQ(call("start_task", {pair}).identifier, "");
    // No timeout is given, and the log shows -1. The buffer size is counted in values over all
    // channels, here 64 samples times one channel.
    ASSERT_EQ(call("read", {ai, host_int32(SAMPLES)}, 2, out).identifier, "");
    const double *read = mxGetPr(out[0]);
    const void *got = mxGetData(out[1]);
    EXPECT_EQ(std::vector<double>(read, read + SAMPLES), wave);  // looped back from ao0, bit for bit
    EXPECT_EQ(*static_cast<const std::int32_t *>(got), SAMPLES);
    // Stopping and clearing follow the order of the elements, input first, unlike the start.
    ASSERT_EQ(call("stop_task", {pair}).identifier, "");
    ASSERT_EQ(call("clear_task", {pair}).identifier, "");
    EXPECT_TRUE(host_warnings().empty());

    // From the third entry on, each call must name one of these two handles, so a handle cut or
    // altered in any single command shows up at that command.
    const std::string a = logged_handle(ai_value);
    const std::string b = logged_handle(ao_value);
    const std::string rate = number(RATE);
    expect_log({
        "DAQmxCreateTask(\"ai\", *)",
        "DAQmxCreateTask(\"ao\", *)",
        "DAQmxCreateAIVoltageChan(" + a + ", \"Dev1/ai0\", NULL, -1, " + number(AI_MIN) + ", " + number(AI_MAX) +
            ", 10348, NULL)",
        "DAQmxSetAICoupling(" + a + ", \"Dev1/ai0\", 10045)",
        "DAQmxSetAIExcitVoltageOrCurrent(" + a + ", \"Dev1/ai0\", 10134)",
        "DAQmxSetAIExcitSrc(" + a + ", \"Dev1/ai0\", 10200)",
        "DAQmxSetAIExcitVal(" + a + ", \"Dev1/ai0\", " + number(0.002) + ")",
        "DAQmxCreateAOVoltageChan(" + b + ", \"Dev1/ao0\", NULL, " + number(AO_MIN) + ", " + number(AO_MAX) +
            ", 10348, NULL)",
        "DAQmxGetTaskName(" + a + ", *, 1024)",
        "DAQmxGetTaskChannels(" + a + ", NULL, 0)",
        "DAQmxGetTaskChannels(" + a + ", *, 9)",
        "DAQmxGetTaskNumChans(" + b + ", *)",
        "DAQmxGetNthTaskDevice(" + a + ", 1, *, 1023)",
        "DAQmxCfgSampClkTiming(" + a + ", NULL, " + rate + ", 10280, 10178, 64)",
        "DAQmxCfgSampClkTiming(" + b + ", \"/Dev1/ai/SampleClock\", " + rate + ", 10280, 10178, 64)",
        "DAQmxGetTaskNumChans(" + b + ", *)",
        "DAQmxWriteAnalogF64(" + b + ", 64, 0, -1, 0, " + logged(mxGetPr(samples)) + ", " + logged(written) + ", NULL)",
        "DAQmxGetNthTaskDevice(" + a + ", 1, *, 1023)",
        "DAQmxCfgDigEdgeStartTrig(" + b + ", \"/Dev1/ai/StartTrigger\", 10280)",
        "DAQmxStartTask(" + b + ")",
        "DAQmxStartTask(" + a + ")",
        "DAQmxGetTaskNumChans(" + a + ", *)",
        "DAQmxReadAnalogF64(" + a + ", 64, -1, 0, " + logged(read) + ", 64, " + logged(got) + ", NULL)",
        "DAQmxStopTask(" + a + ")",
        "DAQmxStopTask(" + b + ")",
        "DAQmxClearTask(" + a + ")",
        "DAQmxClearTask(" + b + ")",
    });
}

// The default base, and bases whose handles have their top bit set at any
// width: in a 32-bit build they come back as 0xFFFFFFFF8... elements.
INSTANTIATE_TEST_SUITE_P(Loader, PairSessionTest,
                         ::testing::Values(0x10000ull, 0xFFFFFFFF80000000ull, 0xFFFFFFFFFFFF0000ull),
                         [](const ::testing::TestParamInfo<std::uint64_t> &param) { return logged(param.param); });

// ---- Waiting, timeouts, the rate and the device commands: each float64
// argument and output crosses the 32-bit stack intact, and every handle
// whatever its top bit.

class WaitingSessionTest : public LoaderTest, public ::testing::WithParamInterface<std::uint64_t> {};

// Covers the commands that pass or return a float64 on their own. The order matters: the input
// must be started before the wait, the wait comes before the done check, and the device reset
// comes last because it ends the tasks.
TEST_P(WaitingSessionTest, ArgumentsAndOutputsCrossIntact) {
    simctl_set_handle_base(GetParam());
    mxArray *ai = create("ai");
    mxArray *ao = create("ao");
    const std::string a = logged_handle(host_uint64_value(ai));
    const std::string b = logged_handle(host_uint64_value(ao));
    // The channels are added in the driver directly, so this test does not depend on the channel
    // commands. Dev1/ai0:1 names two channels, which doubles the read buffer further down.
    ASSERT_EQ(simctl_add_channel(host_uint64_value(ai), "Dev1/ai0:1", 0), 0);
    ASSERT_EQ(simctl_add_channel(host_uint64_value(ao), "Dev1/ao0", 1), 0);
    ASSERT_EQ(call("configure_timing", {ai, host_double(RATE), host_logical(false), host_uint64(SAMPLES)}).identifier,
              "");
    ASSERT_EQ(call("configure_timing", {ao, host_double(1000), host_logical(false), host_uint64(4)}).identifier, "");
    // Drops the entries of the creation and timing calls, so the expected list starts at the rate
    // query.
    simctl_log_clear();

    mxArray *out[2] = {};
    ASSERT_EQ(call("get_sample_clock_rate", {ai}, 1, out).identifier, "");
    // 100 MHz over RATE is about 81000.0007, and the whole divisor 81000 gives 1234.56790 where
    // 1234.56789 was asked for. The answer thus shows the rate in force and not an echo of the
    // request. Both sides do the same division, so == is exact.
    EXPECT_EQ(*mxGetPr(out[0]), 100e6 / 81000);  // RATE as Dev1's 100 MHz timebase divides it
    ASSERT_EQ(call("start_task", {ai}).identifier, "");
    // 0.1234 has no exact binary form, so a detour through single precision would change the
    // digits in the log.
    ASSERT_EQ(call("wait_until_done", {ai, host_double(0.1234)}).identifier, "");
    ASSERT_EQ(call("is_task_done", {ai}, 1, out).identifier, "");
    EXPECT_EQ(*static_cast<unsigned char *>(mxGetData(out[0])), 1);
    ASSERT_EQ(call("get_available_samples", {ai}, 1, out).identifier, "");
    // The count is per channel and comes back as a double: 64 for this two-channel task, not 128.
    EXPECT_EQ(*mxGetPr(out[0]), SAMPLES);
    // A count of -1 asks for what is available. The log shows the extension first querying the
    // channel count, timing type, sample mode, samples per channel and read position, and then
    // asking for exactly 64. The buffer is 64 samples times 2 channels, 128 values.
    ASSERT_EQ(call("read", {ai, host_double(-1), host_double(2.5)}, 2, out).identifier, "");
    EXPECT_EQ(mxGetM(out[0]), static_cast<std::size_t>(SAMPLES));
    const void *matrix = mxGetPr(out[0]);
    const void *got = mxGetData(out[1]);
    EXPECT_EQ(*static_cast<const std::int32_t *>(got), SAMPLES);
    // The samples are a temporary array whose address the test does not keep, so the log entry has
    // a star there, while the address of the count is known.
    ASSERT_EQ(call("write", {ao, host_doubles(4, 1, {0.5, 1, 1.5, 2}), host_double(1.0 / 3)}, 1, out).identifier, "");
    const void *written = mxGetData(out[0]);
    // -1 reaches the driver unchanged; in DAQmx it means to wait without limit. The task was found
    // done above, so the wait is expected to return without an error.
    HostMessage timed_out = call("wait_until_done", {ai, host_double(-1)});
    EXPECT_EQ(timed_out.identifier, "");
    ASSERT_EQ(call("self_test_device", {host_text("Dev1")}).identifier, "");
    ASSERT_EQ(call("reset_device", {host_text("Dev1")}).identifier, "");
    // The handle is stale after the reset. The failed call adds three entries to the log: the call
    // itself, then the two queries that collect the error text.
    EXPECT_NE(call("get_task_name", {ai}, 1, out).identifier, "");  // cleared by the reset
    EXPECT_TRUE(host_warnings().empty());
    expect_log({
        "DAQmxGetSampClkRate(" + a + ", *)",
        "DAQmxStartTask(" + a + ")",
        "DAQmxWaitUntilTaskDone(" + a + ", " + number(0.1234) + ")",
        "DAQmxIsTaskDone(" + a + ", *)",
        "DAQmxGetReadAvailSampPerChan(" + a + ", *)",
        "DAQmxGetTaskNumChans(" + a + ", *)",
        "DAQmxGetSampTimingType(" + a + ", *)",
        "DAQmxGetSampQuantSampMode(" + a + ", *)",
        "DAQmxGetSampQuantSampPerChan(" + a + ", *)",
        "DAQmxGetReadCurrReadPos(" + a + ", *)",
        "DAQmxReadAnalogF64(" + a + ", 64, 2.5, 0, " + logged(matrix) + ", 128, " + logged(got) + ", NULL)",
        "DAQmxGetTaskNumChans(" + b + ", *)",
        "DAQmxWriteAnalogF64(" + b + ", 4, 0, " + number(1.0 / 3) + ", 0, *, " + logged(written) + ", NULL)",
        "DAQmxWaitUntilTaskDone(" + a + ", -1)",
        "DAQmxSelfTestDevice(\"Dev1\")",
        "DAQmxResetDevice(\"Dev1\")",
        "DAQmxGetTaskName(" + a + ", *, 1024)",
        "DAQmxGetExtendedErrorInfo(*, 1024)",
        "DAQmxGetErrorString(-200088, *, 1024)",
    });
}

// The generator's result becomes part of the test name, which may hold only letters, digits and
// underscores and must differ for each value. The hexadecimal form of the base meets both rules.
INSTANTIATE_TEST_SUITE_P(Loader, WaitingSessionTest,
                         ::testing::Values(0x10000ull, 0xFFFFFFFF80000000ull, 0xFFFFFFFFFFFF0000ull),
                         [](const ::testing::TestParamInfo<std::uint64_t> &param) { return logged(param.param); });

// Each list is fetched in two driver calls, size first. For names the size is in bytes: two
// outputs give "Dev1/ao0, Dev1/ao1", 18 characters and the terminator, so 19. For the number lists
// it counts elements, so seven voltage ranges take 14.
TEST_F(LoaderTest, DeviceCapabilitiesCrossTheDll) {
    mxArray *out[1] = {};
    ASSERT_EQ(call("get_device_capabilities", {host_text("Dev1")}, 1, out).identifier, "");
    const mxArray *ranges = host_field(out[0], 0, "AIVoltageRanges");
    // Fatal, because the index 13 below is only valid for a matrix of seven rows and two columns.
    ASSERT_EQ(mxGetM(ranges), 7u);
    EXPECT_EQ(mxGetPr(ranges)[0], -10.0);
    // MATLAB stores matrices by column. Element 0 is the lower limit of the first range, and
    // element 13 = 7 + 6 is the upper limit of the last one.
    EXPECT_EQ(mxGetPr(ranges)[13], 0.1);
    // The slowest rate is the 100 MHz timebase divided by 2 to the power 32, about 0.0233 samples
    // per second.
    EXPECT_EQ(*mxGetPr(host_field(out[0], 0, "AIMinRate")), 100e6 / 4294967296.0);
    EXPECT_EQ(*mxGetPr(host_field(out[0], 0, "AOMaxRate")), 1e6);
    // The names come back as four columns. This agrees with the 43 bytes in the log: four names of
    // nine characters, three separators of two and the terminator.
    EXPECT_EQ(mxGetN(host_field(out[0], 0, "CIPhysicalChans")), 4u);
    EXPECT_EQ(host_string(host_field(out[0], 0, "ProductCategoryName")), "XSeriesDAQ");
    expect_log({
        "DAQmxGetDevAIPhysicalChans(\"Dev1\", NULL, 0)",
        "DAQmxGetDevAIPhysicalChans(\"Dev1\", *, 79)",
        "DAQmxGetDevAOPhysicalChans(\"Dev1\", NULL, 0)",
        "DAQmxGetDevAOPhysicalChans(\"Dev1\", *, 19)",
        "DAQmxGetDevDILines(\"Dev1\", NULL, 0)",
        "DAQmxGetDevDILines(\"Dev1\", *, 431)",
        "DAQmxGetDevDOLines(\"Dev1\", NULL, 0)",
        "DAQmxGetDevDOLines(\"Dev1\", *, 431)",
        "DAQmxGetDevCIPhysicalChans(\"Dev1\", NULL, 0)",
        "DAQmxGetDevCIPhysicalChans(\"Dev1\", *, 43)",
        "DAQmxGetDevCOPhysicalChans(\"Dev1\", NULL, 0)",
        "DAQmxGetDevCOPhysicalChans(\"Dev1\", *, 43)",
        "DAQmxGetDevAIVoltageRngs(\"Dev1\", NULL, 0)",
        "DAQmxGetDevAIVoltageRngs(\"Dev1\", *, 14)",
        "DAQmxGetDevAOVoltageRngs(\"Dev1\", NULL, 0)",
        "DAQmxGetDevAOVoltageRngs(\"Dev1\", *, 4)",
        "DAQmxGetDevAIMaxSingleChanRate(\"Dev1\", *)",
        "DAQmxGetDevAIMaxMultiChanRate(\"Dev1\", *)",
        "DAQmxGetDevAIMinRate(\"Dev1\", *)",
        "DAQmxGetDevAOMaxRate(\"Dev1\", *)",
        "DAQmxGetDevIsSimulated(\"Dev1\", *)",
        "DAQmxGetDevProductCategory(\"Dev1\", *)",
        "DAQmxGetDevAISupportedMeasTypes(\"Dev1\", NULL, 0)",
        "DAQmxGetDevAISupportedMeasTypes(\"Dev1\", *, 1)",
    });
    // The driver reports measurement types as numbers; the caller gets names in a cell array.
    EXPECT_EQ(host_string(host_cell_at(host_field(out[0], 0, "AISupportedMeasTypes"), 0)), "voltage");
}

// Each sensor command's float64 arguments lie between int32 and pointer
// ones: with a wrong byte count in a 32-bit declaration every argument
// after it would arrive shifted, so each is given a value of its own.
TEST_F(LoaderTest, SensorArgumentsCrossTheDllInTheirPlaces) {
    // One command with its arguments and the single driver call it must cause. The expected text
    // is used as a printf format, so it may contain no percent sign besides the one %s.
    struct Case {
        const char *command;
        std::vector<const mxArray *> arguments;  // after the task
        std::string expected;                    // "%s" for the task
    };
    // The scale comes first because the first case below refers to it by its name, lin.
    ASSERT_EQ(call("create_linear_scale",
                   {host_text("lin"), host_double(1000), host_double(-0.25), host_text("amps"), host_text("u")})
                  .identifier,
              "");
    expect_log({"DAQmxCreateLinScale(\"lin\", 1000, -0.25, 10342, \"u\")"});
    // Limits and settings that are not exact in binary go through number(), so that their expected
    // spelling matches the log. The others are exact and can be written out as they are.
    const Case cases[] = {
        {"create_current_input_channel",
         {host_text("SimChassis2Mod2/ai0"), host_doubles(1, 2, {-1.5, 7.25}), host_text("nrse"), host_text("external"),
          host_double(121.5), host_text("lin")},
         "DAQmxCreateAICurrentChan(%s, \"SimChassis2Mod2/ai0\", NULL, 10078, -1.5, 7.25, 10065, 10167, 121.5, "
         "\"lin\")"},
        {"create_thermocouple_channel",
         {host_text("SimChassis2Mod1/ai0"), host_doubles(1, 2, {-12.5, 87.25}), host_text("E"), host_text("constant"),
          host_double(21.75)},
         "DAQmxCreateAIThrmcplChan(%s, \"SimChassis2Mod1/ai0\", NULL, -12.5, 87.25, 10143, 10055, 10116, 21.75, NULL)"},
        {"create_rtd_channel",
         {host_text("SimChassis2Mod5/ai0"), host_doubles(1, 2, {-5.5, 95.5}), host_text("Pt3920"), host_text("2wire"),
          host_text("external"), host_double(0.0025), host_double(1000.5)},
         "DAQmxCreateAIRTDChan(%s, \"SimChassis2Mod5/ai0\", NULL, -5.5, 95.5, 10143, 10053, 2, 10167, " +
             number(0.0025) + ", 1000.5)"},
        {"create_strain_gauge_channel",
         {host_text("SimChassis2Mod4/ai0"), host_doubles(1, 2, {-0.0015, 0.0025}), host_text("half_bridge_i"),
          host_double(3.3), host_double(2.125), host_double(0.0625), host_double(120.5), host_double(0.28125),
          host_double(1.5)},
         "DAQmxCreateAIStrainGageChan(%s, \"SimChassis2Mod4/ai0\", NULL, " + number(-0.0015) + ", " + number(0.0025) +
             ", 10299, 10188, 10200, " + number(3.3) + ", 2.125, 0.0625, 120.5, 0.28125, 1.5, NULL)"},
        {"create_bridge_channel",
         {host_text("SimChassis2Mod4/ai1"), host_doubles(1, 2, {-0.0125, 0.00625}), host_text("quarter"),
          host_double(10), host_double(120.25)},
         "DAQmxCreateAIBridgeChan(%s, \"SimChassis2Mod4/ai1\", NULL, " + number(-0.0125) + ", " + number(0.00625) +
             ", 15896, 10270, 10200, 10, 120.25, NULL)"},
        {"create_accelerometer_channel",
         {host_text("SimChassis2Mod3/ai0"), host_doubles(1, 2, {-2.5, 3.75}), host_double(512.5),
          host_text("pseudodifferential"), host_double(0.002)},
         "DAQmxCreateAIAccelChan(%s, \"SimChassis2Mod3/ai0\", NULL, 12529, -2.5, 3.75, 10186, 512.5, 12509, 10200, " +
             number(0.002) + ", NULL)"},
        {"create_current_output_channel",
         {host_text("SimChassis2Mod6/ao0"), host_doubles(1, 2, {0.00125, 0.0175})},
         "DAQmxCreateAOCurrentChan(%s, \"SimChassis2Mod6/ao0\", NULL, " + number(0.00125) + ", " + number(0.0175) +
             ", 10342, NULL)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        // Each case gets a task of its own, so no case depends on the channels another one left.
        // The creation is logged, which is why the log is cleared straight after it.
        mxArray *task = create(c.command);
        simctl_log_clear();
        std::vector<const mxArray *> arguments = c.arguments;
        // The task handle is the first argument of each of these commands. It is inserted into a
        // copy because the table is const and the handle exists only inside the loop.
        arguments.insert(arguments.begin(), task);
        HostMessage error = call(c.command, arguments);
        EXPECT_EQ(error.identifier, "") << error.text;
        char expected[512];
        std::snprintf(expected, sizeof expected, c.expected.c_str(), logged_handle(host_uint64_value(task)).c_str());
        // An exact comparison with a list of one: the command must make this call and no other. No
        // star is needed, since none of these calls receives an address.
        EXPECT_EQ(driver_log(), std::vector<std::string>({expected}));
    }
}

// Guards the 64-bit count, which takes two stack slots in a 32-bit build.
TEST_F(LoaderTest, SamplesPerChannelKeepTheirHighWord) {
    mxArray *task = create("clocked");
    ASSERT_EQ(simctl_add_channel(host_uint64_value(task), "Dev1/ai1", 0), 0);
    simctl_log_clear();
    // This is 4294967299, 2 to the power 32 plus 3. If the high word were dropped, the log would
    // show 3.
    const std::uint64_t samples = 0x0000000100000003ull;
    // The command's result is deliberately left unchecked; the test asks only what the driver
    // received in its first call.
    call("configure_timing", {task, host_double(0.125), host_logical(true), host_uint64(samples)});
    std::vector<std::string> log = driver_log();
    // Fatal, because log[0] does not exist in an empty log.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "DAQmxCfgSampClkTiming(" + logged_handle(host_uint64_value(task)) +
                          ", NULL, 0.125, 10280, 10123, " + std::to_string(samples) + ")");
}

// ---- Arguments by their value and handles by their class, as each build reads
// them: a double's value, not its bytes, and only uint64 or int64 handles.

TEST_F(LoaderTest, NumbersReachTheDriverByTheirValue) {
    // The top bit makes the handle negative when it is viewed as int64, the class used for half of
    // the calls below.
    simctl_set_handle_base(0xFFFFFFFF80000000ull);  // top bit set at either width
    mxArray *task = create("by value");
    const std::uint64_t handle = host_uint64_value(task);
    const std::string h = logged_handle(handle);
    simctl_log_clear();
    // An int64 holds the same 8 bytes as the uint64 create_task returned.
    const mxArray *as_int64 = host_int64(static_cast<std::int64_t>(handle));
    // Seen as int64 the handle is -2147483632, and it must still reach the driver as the same
    // task. The flag is a double 1.0 and counts as true: the four set-up calls appear in the log.
    ASSERT_EQ(
        call("create_input_channel", {as_int64, host_text("Dev1/ai0"), host_doubles(1, 2, {-1, 1}), host_double(1.0)})
            .identifier,
        "");
    // A double 0.0 is false and gives a finite task; the count 1000 is a double too.
    ASSERT_EQ(call("configure_timing", {task, host_double(1000), host_double(0.0), host_double(1000)}).identifier, "");
    // The low byte of 256 is zero, so code that looked at just the first byte of the flag would
    // take it for false. By its value it is true, and the log shows the mode change to 10123.
    ASSERT_EQ(call("configure_timing", {as_int64, host_double(1000), host_scalar(MX_CLASS_INT16, 256), host_int32(7)})
                  .identifier,
              "");
    ASSERT_EQ(call("start_task", {as_int64}).identifier, "");
    mxArray *out[2] = {};
    // The low four bytes of a double 5 are all zero, so reading them as an int32 would ask for no
    // samples. Five rows show that the value itself was converted.
    ASSERT_EQ(call("read", {task, host_double(5)}, 2, out).identifier, "");
    EXPECT_EQ(mxGetM(out[0]), 5u);
    EXPECT_EQ(*static_cast<std::int32_t *>(mxGetData(out[1])), 5);
    ASSERT_EQ(call("clear_task", {as_int64}).identifier, "");
    expect_log({
        "DAQmxCreateAIVoltageChan(" + h + ", \"Dev1/ai0\", NULL, -1, -1, 1, 10348, NULL)",
        "DAQmxSetAICoupling(" + h + ", \"Dev1/ai0\", 10045)",
        "DAQmxSetAIExcitVoltageOrCurrent(" + h + ", \"Dev1/ai0\", 10134)",
        "DAQmxSetAIExcitSrc(" + h + ", \"Dev1/ai0\", 10200)",
        "DAQmxSetAIExcitVal(" + h + ", \"Dev1/ai0\", 0.002)",
        "DAQmxCfgSampClkTiming(" + h + ", NULL, 1000, 10280, 10178, 1000)",
        "DAQmxCfgSampClkTiming(" + h + ", NULL, 1000, 10280, 10123, 7)",
        "DAQmxStartTask(" + h + ")",
        "DAQmxGetTaskNumChans(" + h + ", *)",
        "DAQmxReadAnalogF64(" + h + ", 5, -1, 0, " + logged(mxGetPr(out[0])) + ", 5, " + logged(mxGetData(out[1])) +
            ", NULL)",
        "DAQmxClearTask(" + h + ")",
    });
}

// Runs commands with one bad argument each and expects a parameter error, no output and no driver
// call. One log check at the end covers the whole table.
TEST_F(LoaderTest, ArgumentsOfTheWrongClassOrValueAreRefusedBeforeAnyDriverCall) {
    mxArray *task = create("refused");
    ASSERT_EQ(simctl_add_channel(host_uint64_value(task), "Dev1/ai0", 0), 0);
    simctl_log_clear();
    const std::string handles = "Invalid task handle: give the uint64 handle array that create_task returned";
    const std::string count =
        "Invalid sample count: give a whole number from 0 to 2147483647, or -1 for every sample available now, "
        "such as 1000";
    // Two ways for a double to look like a handle: this one has the handle's numeric value, the
    // next one its eight bytes. Both must be refused, because the class decides.
    const mxArray *as_double = host_double(static_cast<double>(host_uint64_value(task)));
    mxArray *double_bytes = host_numeric(MX_CLASS_DOUBLE, 1, 1);
    const std::uint64_t bits = host_uint64_value(task);
    // Copies the bit pattern without any conversion, which an assignment to a double would
    // perform.
    std::memcpy(mxGetData(double_bytes), &bits, sizeof bits);
    struct Case {
        const char *option;
        std::vector<const mxArray *> arguments;
        int nlhs;
        std::string text;
    };
    // Several cases pass a weaker check. Two uint32 elements take the eight bytes of one handle; 2
    // to the power 32 plus 10 becomes 10 when cut to 32 bits; NaN counts as true in a plain C
    // test. A count of -1 is valid for read but not for configure_timing, whose range starts at 0.
    const Case cases[] = {
        {"start_task", {as_double}, 0, handles},
        {"stop_task", {double_bytes}, 0, handles},
        {"clear_task", {host_numeric(HOST_CLASS_UINT32, 1, 2)}, 0, handles},
        {"get_task_name", {double_bytes}, 1, handles},
        {"read", {task, host_uint64((1ull << 32) + 10)}, 2, count},
        {"read", {task, host_double(2.5)}, 2, count},
        {"read", {task, host_double(-2)}, 2, count},
        {"read", {task, host_double(NAN)}, 2, count},
        {"configure_timing",
         {task, host_double(10), host_double(NAN), host_uint64(1)},
         0,
         "Invalid sample mode flag: give true for a continuous task or false for a finite one"},
        {"configure_timing",
         {task, host_double(10), host_logical(true), host_double(-1)},
         0,
         "Invalid samples per channel: give a whole number from 0 to 18446744073709551615, such as 1000"},
        {"create_input_channel",
         {task, host_text("Dev1/ai1"), host_doubles(1, 2, {-1, 1}), host_text("y")},
         0,
         "Invalid set-up flag: give true or false"},
    };
    for (const Case &c : cases) {
        // Starts as null for each case, so a non-null element afterwards means that the command
        // made an output before it refused.
        mxArray *out[2] = {};
        HostMessage error = call(c.option, c.arguments, c.nlhs, out);
        EXPECT_EQ(error.identifier, "QatoDAQmx:param") << c.option;
        EXPECT_EQ(error.text, c.text) << c.option;
        EXPECT_EQ(out[0], nullptr) << c.option;
    }
    // The log was cleared after the set-up, so zero here holds for all the cases together.
    EXPECT_EQ(simctl_log_count(), 0);
}

// Clearing goes on past a handle that fails, so that the remaining tasks are still released; the
// error is raised only after the last element.
TEST_F(LoaderTest, ClearTaskReleasesEveryElementPastAnError) {
    mxArray *live = create("live");
    const std::uint64_t stale = 0x0BAD0ull;
    const std::uint64_t handle = host_uint64_value(live);
    simctl_log_clear();
    // The live handle stands between two stale ones. Stopping at the first error would leave it
    // uncleared, and a single stale handle would not show how several failures are reported.
    HostMessage error = call("clear_task", {host_uint64s(1, 3, {stale, handle, stale})});
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    // The message describes the first failure and then gives the number of failed elements against
    // the total, here 2 of 3.
    EXPECT_EQ(error.text,
              "DAQmx: -200088: Task specified is invalid or does not exist.\n"
              "Task specified is invalid or does not exist.\nTask Handle: 0xbad0\n"
              "Status Code: -200088\n2 of 3 elements failed");
    // The error text is fetched right after the first failure and before the next clear.
    // DAQmxGetExtendedErrorInfo describes the most recent error, so a query after the loop could
    // describe another one. The second failure causes no query.
    expect_log({"DAQmxClearTask(0xbad0)", "DAQmxGetExtendedErrorInfo(*, 1024)", "DAQmxGetErrorString(-200088, *, 1024)",
                "DAQmxClearTask(" + logged_handle(handle) + ")", "DAQmxClearTask(0xbad0)"});
}

// ---- Lines, counters and triggers: the imports whose float64 and uInt32
// arguments sit between others, where a wrong byte count would shift them.

TEST_F(LoaderTest, LinesCountersAndTriggersPassTheirArgumentsIntact) {
    // Five tasks, one for each kind of channel used here. Their handles differ, so a call that
    // went to the wrong task would not match the log.
    mxArray *ai = create("ai");
    mxArray *di = create("di");
    mxArray *dout = create("do");
    mxArray *ci = create("ci");
    mxArray *co = create("co");
    const std::string a = logged_handle(host_uint64_value(ai));
    const std::string d = logged_handle(host_uint64_value(di));
    const std::string o = logged_handle(host_uint64_value(dout));
    const std::string c = logged_handle(host_uint64_value(ci));
    const std::string p = logged_handle(host_uint64_value(co));
    ASSERT_EQ(simctl_add_channel(host_uint64_value(ai), "Dev1/ai0", 0), 0);
    // A finite acquisition of 100 samples leaves room for the 17 and 23 pretrigger samples that
    // the reference triggers ask for.
    call("configure_timing", {ai, host_double(1000), host_logical(false), host_uint64(100)});
    simctl_log_clear();
    mxArray *out[2] = {};
    ASSERT_EQ(call("configure_start_trigger",
                   {ai, host_text("analog"), host_text("Dev1/ai0"), host_text("falling"), host_double(-0.375)})
                  .identifier,
              "");
    // An analog trigger has a level ahead of the pretrigger count. The digital one below has no
    // level, so its count is one place earlier in the argument list.
    ASSERT_EQ(call("configure_reference_trigger", {ai, host_text("analog"), host_text("Dev1/ai0"), host_text("rising"),
                                                   host_double(0.625), host_uint64(17)})
                  .identifier,
              "");
    ASSERT_EQ(call("configure_reference_trigger",
                   {ai, host_text("digital"), host_text("/Dev1/PFI4"), host_text("falling"), host_uint64(23)})
                  .identifier,
              "");
    // The word none takes no further arguments and leads to the driver's disable function, a
    // separate one for each kind of trigger.
    ASSERT_EQ(call("configure_reference_trigger", {ai, host_text("none")}).identifier, "");
    ASSERT_EQ(call("configure_start_trigger", {ai, host_text("none")}).identifier, "");
    ASSERT_EQ(call("create_digital_input_channel", {di, host_text("Dev1/port1/line0:1")}).identifier, "");
    ASSERT_EQ(call("create_digital_output_channel", {dout, host_text("Dev1/port0/line0:1")}).identifier, "");
    const mxArray *levels = host_numeric(HOST_CLASS_LOGICAL, 1, 2);
    static_cast<std::uint8_t *>(mxGetData(levels))[1] = 1;
    ASSERT_EQ(call("write_digital", {dout, levels, host_double(0.125)}, 1, out).identifier, "");
    const void *written = mxGetData(out[0]);
    ASSERT_EQ(call("read_digital", {di, host_int32(3), host_double(2.25)}, 2, out).identifier, "");
    const std::uint8_t *read = static_cast<const std::uint8_t *>(mxGetData(out[0]));
    EXPECT_EQ(std::vector<std::uint8_t>(read, read + 6), std::vector<std::uint8_t>({0, 0, 0, 1, 1, 1}));
    const void *read_count = mxGetData(out[1]);
    ASSERT_EQ(call("create_counter_input_channel",
                   {ci, host_text("Dev1/ctr0"), host_text("frequency"), host_doubles(1, 2, {2.5, 7.75e4})})
                  .identifier,
              "");
    ASSERT_EQ(call("create_pulse_output_channel", {co, host_text("Dev1/ctr1"), host_double(1250.5), host_double(0.375)})
                  .identifier,
              "");
    // 0x100000007 is 4294967303; a count cut to 32 bits would be logged as 7.
    ASSERT_EQ(call("configure_implicit_timing", {co, host_logical(false), host_uint64(0x100000007ull)}).identifier, "");
    ASSERT_EQ(call("read_counter", {ci, host_int32(4), host_double(3.5)}, 2, out).identifier, "");
    // Index 3 is the last of the four samples requested, so the read must have filled the whole
    // array.
    EXPECT_EQ(mxGetPr(out[0])[3], 1000.0);
    EXPECT_TRUE(host_warnings().empty());

    // The buffer of the digital read is counted in bytes, one for each line and sample: 3 times 2
    // is 6. The star after its count is one more output address that the test does not know.
    expect_log({
        "DAQmxCfgAnlgEdgeStartTrig(" + a + ", \"Dev1/ai0\", 10171, -0.375)",
        "DAQmxCfgAnlgEdgeRefTrig(" + a + ", \"Dev1/ai0\", 10280, 0.625, 17)",
        "DAQmxCfgDigEdgeRefTrig(" + a + ", \"/Dev1/PFI4\", 10171, 23)",
        "DAQmxDisableRefTrig(" + a + ")",
        "DAQmxDisableStartTrig(" + a + ")",
        "DAQmxCreateDIChan(" + d + ", \"Dev1/port1/line0:1\", NULL, 0)",
        "DAQmxCreateDOChan(" + o + ", \"Dev1/port0/line0:1\", NULL, 0)",
        "DAQmxGetTaskNumChans(" + o + ", *)",
        "DAQmxGetWriteDigitalLinesBytesPerChan(" + o + ", *)",
        "DAQmxWriteDigitalLines(" + o + ", 1, 0, 0.125, 0, " + logged(mxGetData(levels)) + ", " + logged(written) +
            ", NULL)",
        "DAQmxGetTaskNumChans(" + d + ", *)",
        "DAQmxReadDigitalLines(" + d + ", 3, 2.25, 0, " + logged(read) + ", 6, " + logged(read_count) + ", *, NULL)",
        "DAQmxCreateCIFreqChan(" + c + ", \"Dev1/ctr0\", NULL, 2.5, 77500, 10373, 10280, 10105, 0.001, 4, NULL)",
        "DAQmxCreateCOPulseChanFreq(" + p + ", \"Dev1/ctr1\", NULL, 10373, 10214, 0, 1250.5, 0.375)",
        "DAQmxCfgImplicitTiming(" + p + ", 10178, 4294967303)",
        "DAQmxReadCounterF64(" + c + ", 4, 3.5, " + logged(mxGetPr(out[0])) + ", 4, " + logged(mxGetData(out[1])) +
            ", NULL)",
    });
}

// The counterpart for whole ports, chosen terminals and pulse measurements. Steps share simulated
// hardware, so their order matters: the port is written before it is read, and the pulse output
// runs before its pulses are measured.
TEST_F(LoaderTest, PortsTerminalsAndPulsesPassTheirArgumentsIntact) {
    mxArray *port_in = create("port_in");
    mxArray *port_out = create("port_out");
    mxArray *ci = create("ci");
    mxArray *co = create("co");
    mxArray *pulses = create("pulses");
    mxArray *train = create("train");
    const std::string i = logged_handle(host_uint64_value(port_in));
    const std::string o = logged_handle(host_uint64_value(port_out));
    const std::string c = logged_handle(host_uint64_value(ci));
    const std::string p = logged_handle(host_uint64_value(co));
    const std::string q = logged_handle(host_uint64_value(pulses));
    const std::string t = logged_handle(host_uint64_value(train));
    simctl_log_clear();
    mxArray *out[2] = {};
    // The word port changes the last argument of the channel's creation from 0, seen for single
    // lines in the previous test, to 1.
    ASSERT_EQ(call("create_digital_input_channel", {port_in, host_text("Dev1/port1"), host_text("port")}).identifier,
              "");
    ASSERT_EQ(call("create_digital_output_channel", {port_out, host_text("Dev1/port0"), host_text("port")}).identifier,
              "");
    const mxArray *word = host_numeric(HOST_CLASS_UINT32, 1, 1);
    *static_cast<std::uint32_t *>(mxGetData(word)) = 0xA5;
    ASSERT_EQ(call("write_digital_port", {port_out, word, host_double(0.125)}, 1, out).identifier, "");
    const void *written = mxGetData(out[0]);
    // The word written once is read as two samples, and both must be 0xA5. A port sample is one
    // uint32, so the buffer size in the log is 2 and not a count of lines.
    ASSERT_EQ(call("read_digital_port", {port_in, host_int32(2), host_double(2.25)}, 2, out).identifier, "");
    const std::uint32_t *read = static_cast<const std::uint32_t *>(mxGetData(out[0]));
    EXPECT_EQ(std::vector<std::uint32_t>(read, read + 2), std::vector<std::uint32_t>({0xA5, 0xA5}));
    const void *read_count = mxGetData(out[1]);
    // The terminal is not an argument of the driver's create function. It is set by a second call,
    // which names the same counter and therefore has to follow the creation.
    ASSERT_EQ(call("create_counter_input_channel", {ci, host_text("Dev1/ctr3"), host_text("frequency"),
                                                    host_doubles(1, 2, {2.5, 7.75e4}), host_text("/Dev1/PFI8")})
                  .identifier,
              "");
    // The command takes the high time before the low time, whereas the driver takes the low time
    // first. The log therefore shows 0.003 ahead of 0.001.
    ASSERT_EQ(call("create_pulse_output_channel_time", {co, host_text("Dev1/ctr1"), host_double(0.001),
                                                        host_double(0.003), host_text("/Dev1/PFI8"), host_text("high")})
                  .identifier,
              "");
    ASSERT_EQ(call("configure_implicit_timing", {co, host_logical(true), host_uint64(1000)}).identifier, "");
    ASSERT_EQ(call("start_task", {co}).identifier, "");
    ASSERT_EQ(
        call("create_pulse_input_channel", {pulses, host_text("Dev1/ctr0"), host_doubles(1, 2, {10, 1e4})}).identifier,
        "");
    ASSERT_EQ(call("read_counter_pulse", {pulses, host_int32(2), host_double(3.5)}, 2, out).identifier, "");
    const double *values = mxGetPr(out[0]);
    // The pulses are those of the running output: 0.001 s high and 0.003 s low make a period of
    // 0.004 s, so 250 Hz at a duty cycle of 0.25. The first column holds the two frequencies and
    // the second the duty cycles, which is why the log has values + 2 as the second address.
    EXPECT_EQ(std::vector<double>(values, values + 4), std::vector<double>({250, 250, 0.25, 0.25}));
    ASSERT_EQ(call("create_pulse_output_channel", {train, host_text("Dev1/ctr2"), host_double(1250.5),
                                                   host_double(0.375), host_text("/Dev1/PFI9"), host_text("low")})
                  .identifier,
              "");
    EXPECT_TRUE(host_warnings().empty());

    expect_log({
        "DAQmxCreateDIChan(" + i + ", \"Dev1/port1\", NULL, 1)",
        "DAQmxCreateDOChan(" + o + ", \"Dev1/port0\", NULL, 1)",
        "DAQmxGetTaskNumChans(" + o + ", *)",
        "DAQmxWriteDigitalU32(" + o + ", 1, 0, 0.125, 0, " + logged(mxGetData(word)) + ", " + logged(written) +
            ", NULL)",
        "DAQmxGetTaskNumChans(" + i + ", *)",
        "DAQmxReadDigitalU32(" + i + ", 2, 2.25, 0, " + logged(read) + ", 2, " + logged(read_count) + ", NULL)",
        "DAQmxCreateCIFreqChan(" + c + ", \"Dev1/ctr3\", NULL, 2.5, 77500, 10373, 10280, 10105, 0.001, 4, NULL)",
        "DAQmxSetCIFreqTerm(" + c + ", \"Dev1/ctr3\", \"/Dev1/PFI8\")",
        "DAQmxCreateCOPulseChanTime(" + p + ", \"Dev1/ctr1\", NULL, 10364, 10192, 0, 0.0030000000000000001, 0.001)",
        "DAQmxSetCOPulseTerm(" + p + ", \"Dev1/ctr1\", \"/Dev1/PFI8\")",
        "DAQmxCfgImplicitTiming(" + p + ", 10123, 1000)",
        "DAQmxStartTask(" + p + ")",
        "DAQmxCreateCIPulseChanFreq(" + q + ", \"Dev1/ctr0\", NULL, 10, 10000, 10373)",
        "DAQmxReadCtrFreq(" + q + ", 2, 3.5, 0, " + logged(values) + ", " + logged(values + 2) + ", 2, " +
            logged(mxGetData(out[1])) + ", NULL)",
        "DAQmxCreateCOPulseChanFreq(" + t + ", \"Dev1/ctr2\", NULL, 10373, 10214, 0, 1250.5, 0.375)",
        "DAQmxSetCOPulseTerm(" + t + ", \"Dev1/ctr2\", \"/Dev1/PFI9\")",
    });
}

// ---- Devices and network reservation, and every import in use.

TEST_F(LoaderTest, DeviceCommandsAnswerThroughTheDll) {
    mxArray *out[1] = {};
    ASSERT_EQ(call("get_device_names", {}, 1, out).identifier, "");
    // The items are not trimmed, so this also requires that no space stands in front of Dev1 in
    // the list.
    EXPECT_THAT(split(host_string(out[0]), ','), ::testing::Contains("Dev1"));
    ASSERT_EQ(call("get_device_properties", {host_text("Dev1")}, 1, out).identifier, "");
    EXPECT_EQ(host_string(host_field(out[0], 0, "ProductType")), "PCIe-6363");
    ASSERT_EQ(call("get_chassis_properties", {host_text("SimChassis1")}, 1, out).identifier, "");
    // The product of rows and columns is the number of modules whichever way the cell array lies.
    EXPECT_EQ(mxGetN(host_field(out[0], 0, "Modules")) * mxGetM(host_field(out[0], 0, "Modules")), 4u);
    // The device starts out reserved by another host, so the command has to take it over. That is
    // the 1 in the logged call, the driver's override argument.
    simctl_set_reservation("SimNet1", SIM_RESERVED_OTHER_HOST);
    ASSERT_EQ(call("reserve_network_device", {host_text("SimNet1")}).identifier, "");
    EXPECT_EQ(simctl_get_reservation("SimNet1"), SIM_RESERVED_THIS_HOST);
    ASSERT_EQ(call("unreserve_network_device", {host_text("SimNet1")}).identifier, "");
    EXPECT_EQ(simctl_get_reservation("SimNet1"), SIM_RESERVED_NONE);

    // The device list's size and the list, Dev1's properties, then the
    // chassis, then the reservation.
    std::vector<std::string> log = driver_log();
    // Eight entries are checked below, six at the front and two at the back. A longer log keeps
    // the two ranges apart and leaves at least one entry for the chassis.
    ASSERT_GT(log.size(), 8u);
    expect_entries({log.begin(), log.begin() + 6},
                   {"DAQmxGetSysDevNames(NULL, 0)", "DAQmxGetSysDevNames(*, 210)", "DAQmxGetDevProductNum(\"Dev1\", *)",
                    "DAQmxGetDevProductType(\"Dev1\", *, 1024)", "DAQmxGetDevProductCategory(\"Dev1\", *)",
                    "DAQmxGetDevSerialNum(\"Dev1\", *)"});
    // Only the two ends are compared, so the number of calls that the chassis query makes may
    // change without breaking this test.
    expect_entries({log.end() - 2, log.end()},
                   {"DAQmxReserveNetworkDevice(\"SimNet1\", 1)", "DAQmxUnreserveNetworkDevice(\"SimNet1\")"});
}

// Calls enough commands to reach each function in the import list and then compares names in both
// directions. Most results are ignored, because only the functions reached count. The log must not
// be cleared on the way, and a new import needs a call here that leads to it.
TEST_F(LoaderTest, EveryImportedDriverFunctionIsReached) {
    mxArray *out[2] = {};
    mxArray *ai = create("ai");
    mxArray *ao = create("ao");
    // Input and output in one array lead to the calls that tie two tasks together, such as the
    // device lookup and the digital start trigger.
    const mxArray *pair = host_uint64s(1, 2, {host_uint64_value(ai), host_uint64_value(ao)});
    call("create_input_channel", {ai, host_text("Dev1/ai0"), host_doubles(1, 2, {-1, 1}), host_logical(true)});
    call("create_output_channel", {ao, host_text("Dev1/ao0"), host_doubles(1, 2, {-1, 1})});
    call("get_task_name", {ai}, 1, out);
    call("get_task_channels", {ai}, 1, out);
    call("configure_timing", {pair, host_double(1000), host_logical(false), host_uint64(8)});
    call("write", {ao, host_doubles(8, 1, std::vector<double>(8, 0.5))}, 1, out);
    call("start_task", {pair});
    call("read", {ai, host_int32(8)}, 2, out);
    call("stop_task", {pair});
    call("clear_task", {pair});
    call("get_device_names", {}, 1, out);
    call("get_chassis_properties", {host_text("SimChassis1")}, 1, out);
    call("reserve_network_device", {host_text("SimNet1")});
    call("unreserve_network_device", {host_text("SimNet1")});
    mxArray *timed = create("timed");
    call("create_input_channel", {timed, host_text("Dev1/ai1"), host_doubles(1, 2, {-1, 1}), host_logical(false)});
    call("configure_timing", {timed, host_double(1000), host_logical(false), host_uint64(8)});
    call("get_sample_clock_rate", {timed}, 1, out);
    call("start_task", {timed});
    call("wait_until_done", {timed, host_double(1)});
    call("is_task_done", {timed}, 1, out);
    call("get_available_samples", {timed}, 1, out);
    // The count -1 is needed here: the queries for timing type, sample mode and read position were
    // logged for such a read in the waiting test, while reads with a fixed count there and
    // elsewhere show none of them.
    call("read", {timed, host_int32(-1)}, 2, out);
    call("self_test_device", {host_text("Dev1")});
    // A reset ends the device's tasks, so it comes after the last use of the timed task, and the
    // steps below create new ones.
    call("reset_device", {host_text("Dev1")});
    call("get_device_capabilities", {host_text("Dev1")}, 1, out);
    // Lines, counters and triggers.
    mxArray *in = create("lines_in");
    mxArray *lines_out = create("lines_out");
    mxArray *counter = create("counter");
    mxArray *train = create("train");
    mxArray *edges = create("edges");
    mxArray *period = create("period");
    mxArray *width = create("width");
    call("create_digital_input_channel", {in, host_text("Dev1/port1/line0")});
    call("create_digital_output_channel", {lines_out, host_text("Dev1/port0/line0")});
    call("write_digital", {lines_out, host_logical(true)}, 1, out);
    call("read_digital", {in, host_int32(-1)}, 2, out);
    call("read_digital", {in, host_int32(1)}, 2, out);
    call("create_counter_input_channel",
         {counter, host_text("Dev1/ctr0"), host_text("frequency"), host_doubles(1, 2, {10, 1e4})});
    call("create_counter_input_channel", {edges, host_text("Dev1/ctr2"), host_text("edges"), host_text("rising")});
    call("create_counter_input_channel",
         {period, host_text("Dev1/ctr3"), host_text("period"), host_doubles(1, 2, {1e-6, 1})});
    call("create_counter_input_channel",
         {width, host_text("Dev1/ctr0"), host_text("pulse_width"), host_doubles(1, 2, {1e-6, 1})});
    call("create_pulse_output_channel", {train, host_text("Dev1/ctr1"), host_double(100), host_double(0.5)});
    call("configure_implicit_timing", {train, host_logical(true), host_uint64(10)});
    call("read_counter", {counter, host_int32(1)}, 2, out);
    // Whole ports, terminals and pulse channels.
    mxArray *port_in = create("port_in");
    mxArray *port_out = create("port_out");
    mxArray *routed = create("routed");
    mxArray *by_time = create("by_time");
    mxArray *pulses = create("pulses");
    call("create_digital_input_channel", {port_in, host_text("Dev1/port1"), host_text("port")});
    call("create_digital_output_channel", {port_out, host_text("Dev1/port0"), host_text("port")});
    call("write_digital_port", {port_out, host_numeric(HOST_CLASS_UINT32, 1, 1)}, 1, out);
    call("read_digital_port", {port_in, host_int32(1)}, 2, out);
    // The terminal is set by a function of its own, and the one for frequency has the measurement
    // in its name. Each of the four kinds of measurement is therefore created once with a
    // terminal.
    call("create_counter_input_channel", {routed, host_text("Dev1/ctr0"), host_text("frequency"),
                                          host_doubles(1, 2, {10, 1e4}), host_text("/Dev1/PFI8")});
    call("create_counter_input_channel",
         {routed, host_text("Dev1/ctr1"), host_text("period"), host_doubles(1, 2, {1e-6, 1}), host_text("PFI8")});
    call("create_counter_input_channel",
         {routed, host_text("Dev1/ctr2"), host_text("pulse_width"), host_doubles(1, 2, {1e-6, 1}), host_text("PFI8")});
    call("create_counter_input_channel",
         {routed, host_text("Dev1/ctr3"), host_text("edges"), host_text("rising"), host_text("PFI8")});
    call("create_pulse_output_channel_time",
         {by_time, host_text("Dev1/ctr2"), host_double(1e-3), host_double(1e-3), host_text("/Dev1/PFI9")});
    call("create_pulse_input_channel", {pulses, host_text("Dev1/ctr0"), host_doubles(1, 2, {10, 1e4})});
    call("read_counter_pulse", {pulses, host_int32(1)}, 2, out);
    mxArray *trig = create("triggered");
    // Digital, analog and none each lead to a different driver function, and start and reference
    // triggers have separate sets, so six calls are needed.
    call("configure_start_trigger", {trig, host_text("digital"), host_text("/Dev1/PFI0"), host_text("rising")});
    call("configure_start_trigger",
         {trig, host_text("analog"), host_text("Dev1/ai0"), host_text("rising"), host_double(0)});
    call("configure_start_trigger", {trig, host_text("none")});
    call("configure_reference_trigger",
         {trig, host_text("digital"), host_text("/Dev1/PFI0"), host_text("rising"), host_uint64(1)});
    call("configure_reference_trigger",
         {trig, host_text("analog"), host_text("Dev1/ai0"), host_text("rising"), host_double(0), host_uint64(1)});
    call("configure_reference_trigger", {trig, host_text("none")});
    // Logging, off: no file is written; start_new_file is then the driver's error.
    mxArray *logged = create("logged");
    // The local variable hides the helper function logged() for the rest of this test.
    call("create_input_channel", {logged, host_text("Dev1/ai0"), host_doubles(1, 2, {-1, 1}), host_logical(false)});
    EXPECT_EQ(call("configure_logging", {logged, host_text(""), host_text("off"), host_text("open_or_create"),
                                         host_text(""), host_uint64(0)})
                  .identifier,
              "");
    // With logging off the driver is expected to refuse a new file. The function still counts as
    // reached, because a call that fails is logged too.
    EXPECT_EQ(call("start_new_file", {logged, host_text("next.tdms")}).identifier, "QatoDAQmx:DAQerror");
    // The sensor channels and the scale.
    call("create_linear_scale", {host_text("s"), host_double(2), host_double(0), host_text("volts"), host_text("u")});
    // Each sensor channel gets a task of its own, created inside the argument list.
    call("create_current_input_channel",
         {create("current"), host_text("SimChassis2Mod2/ai0"), host_doubles(1, 2, {-0.02, 0.02})});
    call("create_thermocouple_channel", {create("tc"), host_text("SimChassis2Mod1/ai0"), host_doubles(1, 2, {0, 100})});
    call("create_rtd_channel", {create("rtd"), host_text("SimChassis2Mod5/ai0"), host_doubles(1, 2, {0, 100})});
    call("create_strain_gauge_channel",
         {create("strain"), host_text("SimChassis2Mod4/ai0"), host_doubles(1, 2, {-0.001, 0.001})});
    call("create_bridge_channel",
         {create("bridge"), host_text("SimChassis2Mod4/ai1"), host_doubles(1, 2, {-0.002, 0.002})});
    call("create_accelerometer_channel",
         {create("accel"), host_text("SimChassis2Mod3/ai0"), host_doubles(1, 2, {-5, 5})});
    call("create_current_output_channel",
         {create("ao_current"), host_text("SimChassis2Mod6/ao0"), host_doubles(1, 2, {0, 0.02})});
    EXPECT_NE(call("get_task_name", {host_uint64(0xBAD0)}, 1, out).identifier, "");  // the error texts

    // A set drops repeated names and keeps the rest sorted, which std::set_difference requires of
    // both its ranges.
    std::set<std::string> called;
    for (const std::string &name : driver_calls()) {
        called.insert(name);
    }
    // The imports, from their one list (cmake/windows/nicaiu.def); only the
    // differences are shown.
    const std::set<std::string> imported = {
#define QATODAQMX_DRIVER_FUNCTION(name, bytes) #name,
#include "driver_functions.h"
#undef QATODAQMX_DRIVER_FUNCTION
    };
    // The first difference finds imports that no command above uses, the second finds calls absent
    // from the list. Both are collected before anything is checked, so a mismatch in each
    // direction appears in one run.
    std::vector<std::string> not_reached;
    std::set_difference(imported.begin(), imported.end(), called.begin(), called.end(),
                        std::back_inserter(not_reached));
    std::vector<std::string> not_imported;
    std::set_difference(called.begin(), called.end(), imported.begin(), imported.end(),
                        std::back_inserter(not_imported));
    EXPECT_THAT(not_reached, IsEmpty()) << "imported driver functions no call above reached";
    EXPECT_THAT(not_imported, IsEmpty()) << "driver functions called that nicaiu.def does not list";
}

// ---- Errors and warnings raised inside a call, across the DLLs.

TEST_F(LoaderTest, ADriverErrorEndsTheCallAndTheNextCallRunsNormally) {
    mxArray *task = create("job");
    const std::string t = logged_handle(host_uint64_value(task));
    // Many times over: a jump that left the stack off would soon show.
    for (int round = 0; round < 50; ++round) {
        // Cleared in each round, so the call list checked below belongs to this round only.
        simctl_log_clear();
        // The fault replaces the third of the four set-up calls. The fourth, DAQmxSetAIExcitVal,
        // must then be missing from the list below, which shows that the command ended at the
        // error.
        simctl_inject("DAQmxSetAIExcitSrc", 1, -200077, SIM_FAULT_INSTEAD);
        HostMessage error = call("create_input_channel",
                                 {task, host_text("Dev1/ai2"), host_doubles(1, 2, {-1, 1}), host_logical(true)});
        // Fatal, so that a broken round stops the test instead of repeating the same failure up to
        // fifty times.
        ASSERT_EQ(error.identifier, "QatoDAQmx:DAQerror");
        ASSERT_EQ(error.text,
                  "DAQmx: -200077: Requested value is not a supported value for this property.\n"
                  "Injected status in DAQmxSetAIExcitSrc.\nStatus Code: -200077");
        // Nothing after the failing call ran.
        ASSERT_THAT(driver_calls(), ElementsAreArray({"DAQmxCreateAIVoltageChan", "DAQmxSetAICoupling",
                                                      "DAQmxSetAIExcitVoltageOrCurrent", "DAQmxSetAIExcitSrc",
                                                      "DAQmxGetExtendedErrorInfo", "DAQmxGetErrorString"}));
        // The failed command had already created its channel before the error, so the next round
        // starts on a new task.
        ASSERT_EQ(call("clear_task", {task}).identifier, "");
        task = create("job");
    }
    mxArray *out[1] = {};
    // An ordinary command on the last task shows that host, extension and driver still work
    // together after fifty errors.
    ASSERT_EQ(call("get_task_name", {task}, 1, out).identifier, "");
    EXPECT_EQ(host_string(out[0]), "job");
    EXPECT_TRUE(host_warnings().empty());
}

TEST_F(LoaderTest, AWarningReachesTheHostThroughLibmexAndTheCallGoesOn) {
    // DAQmx reports warnings as positive status values and errors as negative ones. Here the
    // status comes after the real call, so the task exists and its handle must still be returned.
    simctl_inject("DAQmxCreateTask", 1, 200010, SIM_FAULT_AFTER);
    mxArray *out[1] = {};
    ASSERT_EQ(call("create_task", {host_text("warned")}, 1, out).identifier, "");
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(host_warnings()[0].identifier, "QatoDAQmx:DAQwarning");
    // rfind with start position 0 can match only at the beginning, so this is a test for the
    // prefix; the driver's own text after it is left open.
    EXPECT_EQ(host_warnings()[0].text.rfind("DAQmx: 200010: ", 0), 0u) << host_warnings()[0].text;
    ASSERT_NE(out[0], nullptr);
    // The handle is copied into the argument list before the command stores the name in the same
    // slot.
    EXPECT_EQ(call("get_task_name", {out[0]}, 1, out).identifier, "");
    EXPECT_EQ(host_string(out[0]), "warned");
}

// A command, the number of outputs asked for and the exact text of the refusal. The single
// argument that each case passes is the same and is given in the loop.
struct RefusalCase {
    const char *option;
    int nlhs;
    std::string text;
};

TEST_F(LoaderTest, ArgumentFaultsAreRefusedBeforeTheDriver) {
    // One case for each check: an unknown command, too few outputs and too many arguments. The
    // counts in the texts leave out the command name itself, so get_device_names with one text
    // reports 1.
    const RefusalCase cases[] = {
        {"no_such_command", 0, "Unknown option parameter: no_such_command"},
        {"create_task", 0, "Invalid number of lhs parameters: create_task, 0, should be 1"},
        {"get_device_names", 1, "Invalid number of rhs parameters: get_device_names, 1, should be 0"},
    };
    for (const RefusalCase &c : cases) {
        mxArray *out[1] = {};
        HostMessage error = call(c.option, {host_text("x")}, c.nlhs, out);
        EXPECT_EQ(error.identifier, "QatoDAQmx:param") << c.option;
        EXPECT_EQ(error.text, c.text);
    }
    mxArray *out[1] = {};
    // Both counts are right this time, so the call gets as far as the check of the argument's
    // class.
    HostMessage error = call("create_task", {host_double(1.0)}, 1, out);
    EXPECT_EQ(error.text, "Invalid task name");
    // Nothing in this test creates a task or clears the log, so zero covers the table and the last
    // call alike.
    EXPECT_EQ(simctl_log_count(), 0);
}

}  // namespace
