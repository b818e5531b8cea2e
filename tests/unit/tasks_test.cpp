// Task commands on the test host: the handle widening rule, handles whose top
// bits are set on their way through every task command, argument refusals,
// and the simulated driver's task registry and start triggers.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../../sim/model/model.h"
#include "../../src/gateway/arguments.h"
#include "support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// TaskHandle is a pointer type, so this is 64 or 32 depending on the build. The shifts and masks
// below are derived from it instead of assuming 64.
const unsigned HANDLE_BITS = 8 * sizeof(TaskHandle);

TaskHandle handle_from(std::intptr_t value) { return reinterpret_cast<TaskHandle>(value); }

// The cast through uintptr_t fills any spare high bits with zeros, unlike widen_handle. In a
// 32-bit build the handle 0x80000010 gives 0x0000000080000010 here and 0xFFFFFFFF80000010 there.
std::uint64_t bits_of(TaskHandle handle) { return reinterpret_cast<std::uintptr_t>(handle); }

// ---- The TaskHandleArray element --------------------------------------------
// Written in terms of the handle's own width, so each expectation holds in a
// 32-bit build as well as in a 64-bit one.

TEST(HandleElement, WideningCopiesTheHandlesTopBitIntoTheHighBits) {
    // -16 and the most negative value have the top bit set at any width.
    EXPECT_EQ(widen_handle(handle_from(-16)), 0xFFFFFFFFFFFFFFF0ull);
    // INTPTR_MIN has only the handle's top bit set. Widened, every bit from that one upwards must
    // be 1 and every bit below it 0. With 32-bit handles the value is 0xFFFFFFFF80000000, and
    // shifting it right by 31 leaves 33 ones, as does ~0 shifted by 31.
    std::uint64_t lowest = widen_handle(handle_from(INTPTR_MIN));
    EXPECT_EQ(lowest >> (HANDLE_BITS - 1), ~0ull >> (HANDLE_BITS - 1));
    // The mask covers the bits below the handle's top bit: 0x7FFFFFFF for a 32-bit handle,
    // 0x7FFFFFFFFFFFFFFF for a 64-bit one. It takes two shifts because 64 - HANDLE_BITS is zero in
    // a 64-bit build.
    EXPECT_EQ(lowest & ((~0ull >> (64 - HANDLE_BITS)) >> 1), 0u);

    // The opposite case: with the top bit clear, the high part must stay zero and the value must
    // not change.
    std::uint64_t highest = widen_handle(handle_from(INTPTR_MAX));
    EXPECT_EQ(highest >> (HANDLE_BITS - 1), 0u);
    EXPECT_EQ(highest, static_cast<std::uint64_t>(INTPTR_MAX));
    EXPECT_EQ(widen_handle(handle_from(0x10010)), 0x10010u);
    EXPECT_EQ(widen_handle(nullptr), 0u);
}

// The index has to step by eight bytes whatever the handle's width. With a four-byte step in a
// 32-bit build, index 1 would land inside element 0. The first two elements differ only in their
// high halves, so a 32-bit build must read the same handle from both, and a 64-bit build two
// different ones.
TEST(HandleElement, ReadsTheLowOrderHandleWidePartOfEachEightByteElement) {
    const std::uint64_t elements[] = {0xFFFFFFFF80000010ull, 0x0000000080000010ull, 0x0123456789ABCDEFull,
                                      0xFFFFFFFFFFFFFFF0ull};
    const std::uint64_t handle_mask = ~0ull >> (64 - HANDLE_BITS);
    // One byte in, so nothing may rely on the data being aligned.
    unsigned char bytes[1 + sizeof elements];
    std::memcpy(bytes + 1, elements, sizeof elements);
    for (int32 i = 0; i < 4; ++i) {
        EXPECT_EQ(bits_of(handle_at(bytes + 1, i)), elements[i] & handle_mask) << "element " << i;
    }
}

// A zero-extended element such as 0x0000000080000010 is left out on purpose: a 32-bit build would
// read the handle 0x80000010 from it and widen that to 0xFFFFFFFF80000010, which is not what went
// in.
TEST(HandleElement, AnElementWrittenFromAHandleReadsBackAsThatHandle) {
    // Sign-extended elements, as create_task writes them, are the same at any
    // handle width.
    for (std::uint64_t element : {0xFFFFFFFF80000010ull, 0xFFFFFFFFFFFFFFF0ull, 0x0000000000010010ull}) {
        EXPECT_EQ(widen_handle(handle_at(&element, 0)), element) << logged(element);
    }
}

// ---- Handles with their top bits set, through every task command -------------

std::vector<std::uint64_t> top_bit_bases() {
    // Sign-extended bases give the same handles at any width; the others only
    // fit a 64-bit handle.
    std::vector<std::uint64_t> bases = {0xFFFFFFFF80000000ull, 0xFFFFFFFFFFFF0000ull};
    // In a 32-bit build, base 0xFFFFFFFF00000000 plus 16 would shrink to the handle 0x10 and widen
    // back to 0x10, so the value returned could not equal base + 16 as the test expects.
    if (HANDLE_BITS == 64) {
        bases.push_back(0xFFFFFFFF00000000ull);
        bases.push_back(0x8000000000000000ull);
    }
    return bases;
}

// A log entry up to its first argument: the function and the handle.
std::string call_and_handle(const std::string &entry) { return entry.substr(0, entry.find_first_of(",)")); }

// The parameter is the base from which the simulated driver numbers its handles. After the reset
// in SetUp, the first task gets base + 16 and the second base + 32.
class TopBitHandleTest : public HostTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    // The check here does not stop the test, so when the command fails the caller gets whatever is
    // in out, which is null if nothing was stored.
    mxArray *create(const char *name) {
        mxArray *out[1] = {};
        HostMessage error = host_call("create_task", {host_text(name)}, 1, out);
        EXPECT_EQ(error.identifier, "") << error.text;
        return out[0];
    }
};

// Follows two handles from the driver through create_task into host arrays, then back through each
// task command to the driver, and compares the handles in the driver's log with the originals. A
// conversion that lost or invented high bits anywhere on the way would show up there.
TEST_P(TopBitHandleTest, ComesBackFromCreateTaskAndReachesTheDriverUnchanged) {
    // The base has to be set before the first task is created, because the expected handles are
    // computed from it.
    simctl_set_handle_base(GetParam());
    const std::uint64_t first = GetParam() + 16;
    const std::uint64_t second = GetParam() + 32;
    mxArray *lead = create("lead");
    mxArray *follow = create("follow");
    // Stops the test if the class is wrong, since the lines below read the array as uint64.
    ASSERT_EQ(host_class(lead), MX_CLASS_UINT64);
    EXPECT_EQ(mxGetM(lead) * mxGetN(lead), 1u);
    EXPECT_EQ(host_uint64_value(lead), first);
    EXPECT_EQ(host_uint64_value(follow), second);
    ASSERT_EQ(simctl_add_channel(first, "Dev1/ai0", 0), 0);
    ASSERT_EQ(simctl_add_channel(second, "Dev1/ao0", 1), 0);
    // Drops the entries made by the setup, so that the sequence and the index 5 used below count
    // from get_task_name.
    simctl_log_clear();

    // The pair is built from the values the extension returned and not from the expected ones, so
    // it is the same data a script would pass back.
    const mxArray *pair = host_uint64s(1, 2, {host_uint64_value(lead), host_uint64_value(follow)});
    mxArray *out[1] = {};
    EXPECT_EQ(host_call("get_task_name", {lead}, 1, out).identifier, "");
    EXPECT_EQ(host_string(out[0]), "lead");
    EXPECT_EQ(host_call("get_task_channels", {lead}, 1, out).identifier, "");
    EXPECT_EQ(host_string(out[0]), "Dev1/ai0");
    EXPECT_EQ(host_call("get_task_num_channels", {lead}, 1, out).identifier, "");
    EXPECT_EQ(host_call("start_task", {pair}, 0, nullptr).identifier, "");
    EXPECT_EQ(host_call("stop_task", {pair}, 0, nullptr).identifier, "");
    EXPECT_EQ(host_call("start_task", {follow}, 0, nullptr).identifier, "");
    EXPECT_EQ(host_call("clear_task", {pair}, 0, nullptr).identifier, "");
    EXPECT_TRUE(host_warnings().empty());

    const std::string a = logged_handle(first);
    const std::string b = logged_handle(second);
    std::vector<std::string> seen;
    for (const std::string &entry : driver_log()) {
        seen.push_back(call_and_handle(entry));
    }
    // The channel list takes two driver calls, one for the size and one for the text. Starting a
    // pair asks for the leader's device, sets the follower's start trigger and starts the follower
    // before the leader, because a follower started later would miss the leader's trigger.
    // Stopping and clearing go in element order. The single start of the follower sets no trigger.
    EXPECT_THAT(seen,
                ElementsAre("DAQmxGetTaskName(" + a, "DAQmxGetTaskChannels(" + a, "DAQmxGetTaskChannels(" + a,
                            "DAQmxGetTaskNumChans(" + a, "DAQmxGetNthTaskDevice(" + a, "DAQmxCfgDigEdgeStartTrig(" + b,
                            "DAQmxStartTask(" + b, "DAQmxStartTask(" + a, "DAQmxStopTask(" + a, "DAQmxStopTask(" + b,
                            "DAQmxStartTask(" + b, "DAQmxClearTask(" + a, "DAQmxClearTask(" + b));
    // The terminal is built from the leader's device, Dev1, while the handle is the follower's.
    // Mixing up the two tasks would still give a plausible call, so the whole entry is compared.
    EXPECT_EQ(driver_log()[5], "DAQmxCfgDigEdgeStartTrig(" + b + ", \"/Dev1/ai/StartTrigger\", 10280)");
}

// The value doubles as the test's name. The 0x... form holds only letters and digits, which
// GoogleTest accepts in a parameter name.
INSTANTIATE_TEST_SUITE_P(Tasks, TopBitHandleTest, ::testing::ValuesIn(top_bit_bases()),
                         [](const ::testing::TestParamInfo<std::uint64_t> &param) { return logged(param.param); });

// ---- What the driver leaves behind --------------------------------------------

class DriverLeftoversTest : public HostTest {};

// Fills the stack below the caller with non-zero bytes, where the next
// command's locals will lie.
__attribute__((noinline)) void dirty_stack() {
    // Nothing reads this array, so without volatile the compiler could drop the writes. The
    // function must also stay a separate call, so that its frame is released and the next
    // command's frames lie over the same bytes.
    volatile unsigned char bytes[16384];
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        bytes[i] = 0xA5;
    }
}

// A positive status is a warning, so create_task goes on and returns an output although the
// injected status replaced the driver's call and no handle was written. The result can be 0 only
// if the command clears its handle variable before the call; otherwise the bytes left by
// dirty_stack could come back as a handle.
TEST_F(DriverLeftoversTest, AWarningWithoutAHandleGivesANullHandle) {
    simctl_inject("DAQmxCreateTask", 1, 50, SIM_FAULT_INSTEAD);
    mxArray *out[1] = {};
    dirty_stack();
    EXPECT_EQ(host_call("create_task", {host_text("job")}, 1, out).identifier, "");
    ASSERT_EQ(host_warnings().size(), 1u);
    ASSERT_NE(out[0], nullptr);
    EXPECT_EQ(host_uint64_value(out[0]), 0u);
}

TEST_F(DriverLeftoversTest, GarbledQueryTextsEndInsideTheirBuffers) {
    mxArray *out[1] = {};
    host_call("create_task", {host_text("job")}, 1, out);
    const mxArray *task = out[0];
    ASSERT_EQ(simctl_add_channel(host_uint64_value(task), "Dev1/ai0:1", 0), 0);
    // The name's fixed buffer, and the channel list's buffer of the size its
    // first call asked for ("Dev1/ai0, Dev1/ai1" and its NUL).
    simctl_inject("DAQmxGetTaskName", 1, 50, SIM_FAULT_GARBLE);
    // The 2 picks the second call. The first one, which asks for the size, must answer normally so
    // that the buffer gets its real size of 19 bytes: 8 + 2 + 8 characters and the NUL.
    simctl_inject("DAQmxGetTaskChannels", 2, 50, SIM_FAULT_GARBLE);
    struct {
        const char *command;
        // The longest text that fits the command's buffer beside its NUL. A longer result would
        // mean that the command read on past the end of the buffer.
        std::size_t length;
    } cases[] = {{"get_task_name", 1023}, {"get_task_channels", 18}};
    for (const auto &c : cases) {
        // Cleared so that the first command's result cannot pass for the second one's.
        out[0] = nullptr;
        EXPECT_EQ(host_call(c.command, {task}, 1, out).identifier, "");
        ASSERT_NE(out[0], nullptr);
        EXPECT_EQ(host_string(out[0]), std::string(c.length, '#')) << c.command;
    }
}

// The injected status 50 is only a warning, so the command goes on to use the garbled name, which
// is too long for the terminal text. It must refuse before it sets a trigger or starts either
// task: the log ends with the two calls that fetch the warning's texts, and the warning is still
// reported beside the error.
TEST_F(DriverLeftoversTest, AGarbledDeviceNameIsRefusedInsideTheTriggerBuffer) {
    simctl_inject("DAQmxGetNthTaskDevice", 1, 50, SIM_FAULT_GARBLE);
    HostMessage error = host_call("start_task", {host_uint64s(2, 1, {0x10010, 0x10020})}, 0, nullptr);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, "Unable to start the pair: the leading task's device name is too long for its start trigger");
    EXPECT_EQ(host_warnings().size(), 1u);
    EXPECT_THAT(driver_calls(),
                ElementsAre("DAQmxGetNthTaskDevice", "DAQmxGetExtendedErrorInfo", "DAQmxGetErrorString"));
}

// ---- Refused handle arguments ----------------------------------------------

struct TaskRefusalCase {
    // Used as the test's name, so each label must be unique and hold only letters and digits.
    const char *label;
    const char *command;
    // The query commands are called with one output, the others with none.
    int nlhs;
    // A function and not a ready array: the table is built when the tests are registered, while
    // the array has to be made inside the test, after SetUp has reset the host.
    mxArray *(*argument)();
    const char *text;
};

// These three texts are compared whole with what the commands report, so a change of wording in
// the gateway must be made here too.
const char *const NOT_UINT64 = "Invalid task handle: give the uint64 handle array that create_task returned";
const char *const EMPTY = "Invalid task handle: the task handle array is empty";
const char *const HUGE_ARRAY = "Invalid task handle: the task handle array has 2^31 or more elements";

// The class is right and only the count is zero, so this reaches the check for emptiness.
// start_task and the queries refuse it; stop_task and clear_task accept an empty array and have no
// such row.
mxArray *empty_uint64() { return host_numeric(MX_CLASS_UINT64, 0, 2); }
// Three elements here are 12 bytes, where three handles need 24. Code that trusted the element
// count without the class would read past the data.
mxArray *three_uint32() { return host_numeric(HOST_CLASS_UINT32, 1, 3); }
// Four bytes, half of one handle element.
mxArray *one_uint32() { return host_numeric(HOST_CLASS_UINT32, 1, 1); }
mxArray *bytes() { return host_numeric(HOST_CLASS_UINT8, 2, 2); }
// The values are well-formed handles, so the refusal has to come from the sparse flag.
mxArray *sparse_uint64() {
    mxArray *array = host_uint64s(1, 2, {0x10010, 0x10020});
    host_set_sparse(array);
    return array;
}
mxArray *fieldless_struct() { return mxCreateStructMatrix_700(1, 3, 0, nullptr); }
mxArray *cell() { return host_cell(); }
// The first handle create_task gives, as a double: its value, and its bytes.
mxArray *double_value() { return host_double(65552.0); }
// The bytes are exactly those of a valid pair of uint64 handles, so nothing but the array's class
// can tell them apart.
mxArray *double_bytes() {
    mxArray *array = host_numeric(MX_CLASS_DOUBLE, 1, 2);
    const std::uint64_t elements[] = {0x10010, 0x10020};
    std::memcpy(mxGetData(array), elements, sizeof elements);
    return array;
}
// The real part alone would be a usable handle; the complex flag is what gets the array refused.
mxArray *complex_uint64() {
    mxArray *array = host_uint64(0x10010);
    host_set_complex(array);
    return array;
}
// Eight one-byte elements take as much room as one handle, so a check of the byte size alone would
// let them through.
mxArray *logicals() { return host_numeric(HOST_CLASS_LOGICAL, 1, 8); }
// An array that claims 2^31 elements: its count is refused before its data
// is looked at.
mxArray *huge_uint64() {
    // Only one element really exists. The claimed size is 0x8000 * 0x10000 = 0x80000000, one more
    // than an int32 count can hold.
    mxArray *array = host_uint64(0x10010);
    host_claim_size(array, 0x8000, 0x10000);
    return array;
}
// Sizes whose product wraps round to 2 elements in 64 bits.
mxArray *wrapping_uint64() {
    // With a 64-bit size_t the claimed size is (2^63 + 1) * 2 = 2^64 + 2, which wraps to 2. As the
    // data really holds two handles, a check made on the wrapped product would accept the array
    // and clear both.
    mxArray *array = host_uint64s(1, 2, {0x10010, 0x10020});
    host_claim_size(array, (static_cast<std::size_t>(1) << (8 * sizeof(std::size_t) - 1)) + 1, 2);
    return array;
}

class TaskRefusalTest : public HostTest, public ::testing::WithParamInterface<TaskRefusalCase> {};

// Each case must fail with its exact text, leave the output unset and reach the driver with no
// call at all, not even one that looks up an error text.
TEST_P(TaskRefusalTest, RefusedBeforeAnyDriverCall) {
    const TaskRefusalCase &c = GetParam();
    mxArray *out[1] = {};
    HostMessage error = host_call(c.command, {c.argument()}, c.nlhs, out);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, c.text);
    EXPECT_EQ(out[0], nullptr);
    EXPECT_EQ(simctl_log_count(), 0);
}

// Every command has at least one wrong-class row, and the oversized array goes to the three
// commands that take several handles. A new handle-taking command needs rows of its own here.
INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskRefusalTest,
    ::testing::Values(TaskRefusalCase{"startEmpty", "start_task", 0, empty_uint64, EMPTY},
                      TaskRefusalCase{"startOneUint32", "start_task", 0, one_uint32, NOT_UINT64},
                      TaskRefusalCase{"startPairUint32", "start_task", 0, three_uint32, NOT_UINT64},
                      TaskRefusalCase{"startSparse", "start_task", 0, sparse_uint64, NOT_UINT64},
                      TaskRefusalCase{"stopUint32", "stop_task", 0, three_uint32, NOT_UINT64},
                      TaskRefusalCase{"stopStruct", "stop_task", 0, fieldless_struct, NOT_UINT64},
                      TaskRefusalCase{"clearBytes", "clear_task", 0, bytes, NOT_UINT64},
                      TaskRefusalCase{"clearSparse", "clear_task", 0, sparse_uint64, NOT_UINT64},
                      TaskRefusalCase{"nameEmpty", "get_task_name", 1, empty_uint64, EMPTY},
                      TaskRefusalCase{"nameUint32", "get_task_name", 1, one_uint32, NOT_UINT64},
                      TaskRefusalCase{"channelsCell", "get_task_channels", 1, cell, NOT_UINT64},
                      TaskRefusalCase{"countEmpty", "get_task_num_channels", 1, empty_uint64, EMPTY},
                      TaskRefusalCase{"countBytes", "get_task_num_channels", 1, bytes, NOT_UINT64},
                      TaskRefusalCase{"startDouble", "start_task", 0, double_value, NOT_UINT64},
                      TaskRefusalCase{"startDoubleBytes", "start_task", 0, double_bytes, NOT_UINT64},
                      TaskRefusalCase{"stopDouble", "stop_task", 0, double_value, NOT_UINT64},
                      TaskRefusalCase{"clearDoubleBytes", "clear_task", 0, double_bytes, NOT_UINT64},
                      TaskRefusalCase{"clearComplex", "clear_task", 0, complex_uint64, NOT_UINT64},
                      TaskRefusalCase{"clearLogical", "clear_task", 0, logicals, NOT_UINT64},
                      TaskRefusalCase{"nameDouble", "get_task_name", 1, double_value, NOT_UINT64},
                      TaskRefusalCase{"channelsDoubleBytes", "get_task_channels", 1, double_bytes, NOT_UINT64},
                      TaskRefusalCase{"countDouble", "get_task_num_channels", 1, double_value, NOT_UINT64},
                      TaskRefusalCase{"startHuge", "start_task", 0, huge_uint64, HUGE_ARRAY},
                      TaskRefusalCase{"stopHuge", "stop_task", 0, huge_uint64, HUGE_ARRAY},
                      TaskRefusalCase{"clearHuge", "clear_task", 0, huge_uint64, HUGE_ARRAY},
                      TaskRefusalCase{"clearWrappingSize", "clear_task", 0, wrapping_uint64, HUGE_ARRAY}),
    [](const ::testing::TestParamInfo<TaskRefusalCase> &param) { return param.param.label; });

// ---- Accepted handle classes ---------------------------------------------------

TEST_F(HostTest, Int64HandlesHoldTheSameEightBytesAsUint64Ones) {
    // The handle is created as uint64 and then passed on as int64 with the same bits. The log is
    // compared as a whole, so each command must make exactly one driver call with the unchanged
    // handle. The name query is matched only by its start, because the buffer address that follows
    // varies.
    mxArray *out[1] = {};
    ASSERT_EQ(host_call("create_task", {host_text("job")}, 1, out).identifier, "");
    const std::uint64_t handle = host_uint64_value(out[0]);
    ASSERT_EQ(simctl_add_channel(handle, "Dev1/ai0", 0), 0);
    simctl_log_clear();
    mxArray *as_int64 = host_int64(static_cast<std::int64_t>(handle));
    EXPECT_EQ(host_call("get_task_name", {as_int64}, 1, out).identifier, "");
    EXPECT_EQ(host_string(out[0]), "job");
    EXPECT_EQ(host_call("start_task", {as_int64}, 0, nullptr).identifier, "");
    EXPECT_EQ(host_call("stop_task", {as_int64}, 0, nullptr).identifier, "");
    EXPECT_EQ(host_call("clear_task", {as_int64}, 0, nullptr).identifier, "");
    const std::string h = logged_handle(handle);
    EXPECT_THAT(driver_log(),
                ElementsAre(::testing::StartsWith("DAQmxGetTaskName(" + h + ", 0x"), "DAQmxStartTask(" + h + ")",
                            "DAQmxStopTask(" + h + ")", "DAQmxClearTask(" + h + ")"));
}

// ---- stop_task and clear_task walk every element --------------------------------

class WalkTest : public HostTest, public ::testing::WithParamInterface<const char *> {
protected:
    const char *command() const { return GetParam(); }
    // Gives the driver function behind the command under test, so the same test body can inject
    // faults and check the log for both commands.
    std::string function() const { return std::string(GetParam()) == "stop_task" ? "DAQmxStopTask" : "DAQmxClearTask"; }
    // Four tasks, 0x10010 to 0x10040, each with an input channel of its own.
    mxArray *four_tasks() {
        // The handles come back as a 2-by-2 array, so a walk that counted only rows or only
        // columns would miss half of them. The log is cleared last, so entry 0 is the first stop
        // or clear call.
        std::vector<std::uint64_t> handles;
        for (const char *name : {"a", "b", "c", "d"}) {
            mxArray *out[1] = {};
            EXPECT_EQ(host_call("create_task", {host_text(name)}, 1, out).identifier, "");
            handles.push_back(host_uint64_value(out[0]));
        }
        simctl_log_clear();
        return host_uint64s(2, 2, handles);
    }
};

// Calls 2, 3 and 4 are made to give an error, a warning and another error. The walk must not stop
// at any of them. The error raised is the first one, -200088, and its count of 2 in 4 leaves the
// warning out.
TEST_P(WalkTest, EveryElementGetsItsCallAndTheFirstErrorIsRaisedAfterTheLast) {
    mxArray *tasks = four_tasks();
    simctl_inject(function().c_str(), 2, -200088, SIM_FAULT_INSTEAD);
    simctl_inject(function().c_str(), 3, 200010, SIM_FAULT_INSTEAD);
    simctl_inject(function().c_str(), 4, -200077, SIM_FAULT_INSTEAD);
    HostMessage error = host_call(command(), {tasks}, 0, nullptr);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    EXPECT_EQ(error.text, "DAQmx: -200088: Task specified is invalid or does not exist.\nInjected status in " +
                              function() + ".\nStatus Code: -200088\n2 of 4 elements failed");
    // The first error's texts right after its call; the warning as it came.
    const std::string f = function();
    std::vector<std::string> log = driver_log();
    // Four calls, plus two text lookups each for the first error and the warning. The second error
    // is only counted, so nothing follows the fourth call. The size is asserted because the lines
    // below index the log.
    ASSERT_EQ(log.size(), 8u) << ::testing::PrintToString(log);
    EXPECT_EQ(log[0], f + "(0x10010)");
    EXPECT_EQ(log[1], f + "(0x10020)");
    // The extended text describes the driver's latest failure, so it has to be fetched before the
    // walk goes on to the next element, whose own failure could replace it.
    EXPECT_THAT(log[2], ::testing::StartsWith("DAQmxGetExtendedErrorInfo("));
    EXPECT_THAT(log[3], ::testing::StartsWith("DAQmxGetErrorString(-200088, "));
    EXPECT_EQ(log[4], f + "(0x10030)");
    EXPECT_THAT(log[5], ::testing::StartsWith("DAQmxGetExtendedErrorInfo("));
    EXPECT_THAT(log[6], ::testing::StartsWith("DAQmxGetErrorString(200010, "));
    EXPECT_EQ(log[7], f + "(0x10040)");
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(host_warnings()[0].identifier, "QatoDAQmx:DAQwarning");
    EXPECT_EQ(host_warnings()[0].text.rfind("DAQmx: 200010: ", 0), 0u);
}

// The first handle, 0x10010, is already cleared and the second names a running task. Stopping at
// the first error would leave that task running and holding its device, so the command must deal
// with the live task and only then raise the error.
TEST_P(WalkTest, AStaleHandleFirstLeavesNoLiveTaskBehind) {
    mxArray *out[1] = {};
    ASSERT_EQ(host_call("create_task", {host_text("stale")}, 1, out).identifier, "");
    const std::uint64_t stale = host_uint64_value(out[0]);
    ASSERT_EQ(host_call("clear_task", {out[0]}, 0, nullptr).identifier, "");
    ASSERT_EQ(host_call("create_task", {host_text("live")}, 1, out).identifier, "");
    const std::uint64_t live = host_uint64_value(out[0]);
    ASSERT_EQ(simctl_add_channel(live, "Dev1/ai0", 0), 0);
    ASSERT_EQ(host_call("start_task", {out[0]}, 0, nullptr).identifier, "");
    HostMessage error = host_call(command(), {host_uint64s(1, 2, {stale, live})}, 0, nullptr);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    EXPECT_THAT(error.text, ::testing::StartsWith("DAQmx: -200088: "));
    EXPECT_THAT(error.text,
                ::testing::EndsWith("\nTask Handle: 0x10010\nStatus Code: -200088\n1 of 2 elements failed"));
    // The live task no longer holds Dev1's input engine.
    TaskHandle next = nullptr;
    // Calls the driver directly. Starting another input task on Dev1 works only if its input
    // engine was released, which both stopping and clearing do.
    ASSERT_EQ(DAQmxCreateTask("next", &next), 0);
    ASSERT_EQ(simctl_add_channel(bits_of(next), "Dev1/ai1", 0), 0);
    EXPECT_EQ(DAQmxStartTask(next), 0);
}

// The empty double array, which is what [] is in a script, is accepted as well: with no elements
// to read, its class does not matter. This differs from start_task and the queries, which refuse
// an empty array.
TEST_P(WalkTest, AnEmptyArrayMakesNoCall) {
    for (mxArray *empty : {host_numeric(MX_CLASS_UINT64, 0, 0), host_numeric(MX_CLASS_UINT64, 3, 0),
                           host_numeric(MX_CLASS_DOUBLE, 0, 0)}) {
        EXPECT_EQ(host_call(command(), {empty}, 0, nullptr).identifier, "");
    }
    EXPECT_EQ(simctl_log_count(), 0);
    EXPECT_TRUE(host_warnings().empty());
}

INSTANTIATE_TEST_SUITE_P(Tasks, WalkTest, ::testing::Values("stop_task", "clear_task"),
                         [](const ::testing::TestParamInfo<const char *> &param) {
                             return std::string(param.param) == "stop_task" ? "stop" : "clear";
                         });

// ---- The simulated driver's tasks --------------------------------------------

class SimTaskTest : public HostTest {
protected:
    TaskHandle create(const char *name) {
        TaskHandle handle = nullptr;
        EXPECT_EQ(DAQmxCreateTask(name, &handle), 0) << name;
        return handle;
    }
    // A nonzero output makes the channels output channels, zero makes them input channels. That
    // decides which of the device's timing engines the task needs.
    TaskHandle create_with(const char *name, const char *channels, int32_t output) {
        TaskHandle handle = create(name);
        EXPECT_EQ(simctl_add_channel(bits_of(handle), channels, output), 0) << channels;
        return handle;
    }
    static std::string name_of(TaskHandle handle) {
        char text[TEXT_CAPACITY];
        EXPECT_EQ(DAQmxGetTaskName(handle, text, sizeof text), 0);
        return text;
    }
    // Returns the text of the driver's latest failure, so it must be called before another call
    // fails.
    static std::string extended_text() {
        char text[TEXT_CAPACITY];
        DAQmxGetExtendedErrorInfo(text, sizeof text);
        return text;
    }
    // Only for handles of live tasks, since the lookup's result is dereferenced unchecked.
    static sim::TaskState state_of(TaskHandle handle) { return sim::find_task(handle)->state; }
};

// JOB clashes with job, so names are compared without regard to case. The failed creation leaves
// the handle variable null, and clearing the first task frees its name.
TEST_F(SimTaskTest, NamesAreUniqueAmongLiveTasks) {
    TaskHandle job = create("job");
    TaskHandle other = nullptr;
    EXPECT_EQ(DAQmxCreateTask("JOB", &other), sim::ERR_TASK_NAME_CONFLICT);
    EXPECT_EQ(other, nullptr);
    EXPECT_THAT(extended_text(), HasSubstr("Task Name: JOB"));
    ASSERT_EQ(DAQmxClearTask(job), 0);
    EXPECT_EQ(name_of(create("job")), "job");
}

// The explicit name takes number 0 first, so the generated names have to go on from 1 and not
// repeat a name in use.
TEST_F(SimTaskTest, EmptyNamesGetGeneratedOnes) {
    create("_unnamedTask<0>");
    EXPECT_EQ(name_of(create("")), "_unnamedTask<1>");
    EXPECT_EQ(name_of(create("")), "_unnamedTask<2>");
}

TEST_F(SimTaskTest, EveryCallOnAClearedHandleIsTheInvalidTaskError) {
    TaskHandle cleared = create_with("gone", "Dev1/ai0", 0);
    ASSERT_EQ(DAQmxClearTask(cleared), 0);
    // Created before the stale handle is tried. If the driver gave the old value out again, the
    // calls below would reach this task and succeed.
    TaskHandle next = create("next");
    EXPECT_NE(next, cleared);

    char text[TEXT_CAPACITY];
    uInt32 count = 0;
    // The initialisers run in the order written, so the last failure is that of
    // simctl_add_channel, and the extended text checked after the loop is the one it left.
    const int32 statuses[] = {
        DAQmxStartTask(cleared),
        DAQmxStopTask(cleared),
        DAQmxClearTask(cleared),
        DAQmxGetNthTaskDevice(cleared, 1, text, sizeof text),
        DAQmxCfgDigEdgeStartTrig(cleared, "/Dev1/ai/StartTrigger", DAQmx_Val_Rising),
        DAQmxGetTaskName(cleared, text, sizeof text),
        DAQmxGetTaskChannels(cleared, text, sizeof text),
        DAQmxGetTaskNumChans(cleared, &count),
        simctl_add_channel(bits_of(cleared), "Dev1/ai1", 0),
    };
    for (int32 status : statuses) {
        EXPECT_EQ(status, sim::ERR_TASK_INVALID);
    }
    EXPECT_THAT(extended_text(), HasSubstr("Task Handle: " + logged(bits_of(cleared))));
    EXPECT_EQ(DAQmxGetTaskNumChans(nullptr, &count), sim::ERR_TASK_INVALID);
}

TEST_F(SimTaskTest, AHandleKeepsItsTaskWhenTheHandleBaseChanges) {
    TaskHandle before = create("before");
    simctl_set_handle_base(0x10000 - 16);  // base + 32 is before's value
    // The base is now 0xFFF0, and the second task's regular value would be 0xFFF0 + 32 = 0x10010,
    // which the first task still holds. The driver has to pass over it, or one handle would name
    // two tasks.
    TaskHandle after = create("after");
    EXPECT_NE(after, before);
    EXPECT_EQ(name_of(before), "before");
    EXPECT_EQ(name_of(after), "after");
}

TEST_F(SimTaskTest, ClearedHandlesAreNotGivenAgainWhenTheBaseMovesBackOverThem) {
    std::vector<TaskHandle> cleared;
    for (const char *name : {"a", "b", "c"}) {
        cleared.push_back(create(name));
        ASSERT_EQ(DAQmxClearTask(cleared.back()), 0);
    }
    // The fourth task's base + 64 is the second's value, and the third's follows it.
    simctl_set_handle_base(0x10000 - 32);
    // The cleared handles are 0x10010, 0x10020 and 0x10030, and the base is now 0xFFE0. The fourth
    // value, 0xFFE0 + 64 = 0x10020, was used before and so was 0x10030, so the first one free is
    // 0x10040.
    TaskHandle fresh = create("fresh");
    EXPECT_EQ(logged(fresh), "0x10040");
    uInt32 count = 0;
    for (TaskHandle handle : cleared) {
        EXPECT_EQ(DAQmxGetTaskNumChans(handle, &count), sim::ERR_TASK_INVALID) << logged(handle);
    }
    EXPECT_EQ(name_of(fresh), "fresh");
}

// A script may run for hours against the simulation: the log keeps the
// latest calls, and tasks made and cleared leave nothing to search through.
TEST_F(SimTaskTest, TheLogKeepsTheLatestTenThousandCalls) {
    simctl_log_clear();
    // Each round logs two calls, so 20010 are made and the oldest 10010 must be gone.
    for (int i = 0; i < 10005; ++i) {
        TaskHandle handle = create("");
        ASSERT_EQ(DAQmxClearTask(handle), 0);
    }
    std::vector<std::string> log = driver_log();
    ASSERT_EQ(log.size(), 10000u);
    // 20010 calls: the oldest kept is the 10011th, the 5006th task's creation.
    EXPECT_EQ(log[0].rfind("DAQmxCreateTask(", 0), 0u) << log[0];
    // Task 5006 has the handle 0x10000 + 16 * 5006 = 0x238e0. Its creation, the entry before, is
    // checked only by its start, because the rest of that entry is not fixed here.
    EXPECT_EQ(log[1], "DAQmxClearTask(" + logged(static_cast<std::uint64_t>(0x10000 + 16 * 5006)) + ")");
    EXPECT_EQ(log.back(), "DAQmxClearTask(" + logged(static_cast<std::uint64_t>(0x10000 + 16 * 10005)) + ")");
    simctl_log_clear();
    EXPECT_TRUE(driver_log().empty());
}

// Stopping succeeds on a task that never started and on one already stopped, so callers need not
// track the state first. Starting needs at least one channel.
TEST_F(SimTaskTest, StartNeedsChannelsAndStopIsAlwaysFine) {
    TaskHandle empty = create("empty");
    EXPECT_EQ(DAQmxStartTask(empty), sim::ERR_NO_CHANNELS);
    EXPECT_EQ(DAQmxStopTask(empty), 0);
    TaskHandle task = create_with("task", "Dev1/ai0", 0);
    EXPECT_EQ(DAQmxStartTask(task), 0);
    EXPECT_EQ(state_of(task), sim::TaskState::Running);
    EXPECT_EQ(DAQmxStopTask(task), 0);
    EXPECT_EQ(DAQmxStopTask(task), 0);
    EXPECT_EQ(state_of(task), sim::TaskState::Stopped);
}

TEST_F(SimTaskTest, EachTimingEngineServesOneRunningTask) {
    TaskHandle first = create_with("first", "Dev1/ai0", 0);
    TaskHandle second = create_with("second", "Dev1/ai1:2", 0);
    TaskHandle output = create_with("output", "Dev1/ao0", 1);
    TaskHandle elsewhere = create_with("elsewhere", "SimChassis1Mod1/ai0", 0);
    ASSERT_EQ(DAQmxStartTask(first), 0);
    // The two tasks use different channels, but the input engine belongs to the whole device, so
    // the second start is refused.
    EXPECT_EQ(DAQmxStartTask(second), sim::ERR_RESOURCE_RESERVED);
    EXPECT_EQ(extended_text(),
              "The specified resource is reserved. The operation could not be completed as specified.\n"
              "Device: Dev1\nResource: analog input timing engine\nReserved By Task: first\nTask Name: second\n"
              "Status Code: -50103");
    // A refused start must leave the task as it was, ready to be started later.
    EXPECT_EQ(state_of(second), sim::TaskState::Created);
    // The output engine and another device's engines are their own; starting
    // a running task again takes nothing more.
    EXPECT_EQ(DAQmxStartTask(output), 0);
    EXPECT_EQ(DAQmxStartTask(elsewhere), 0);
    EXPECT_EQ(DAQmxStartTask(first), 0);
    // Stopping frees the engine; so does clearing.
    ASSERT_EQ(DAQmxStopTask(first), 0);
    ASSERT_EQ(DAQmxStartTask(second), 0);
    EXPECT_EQ(DAQmxStartTask(first), sim::ERR_RESOURCE_RESERVED);
    ASSERT_EQ(DAQmxClearTask(second), 0);
    EXPECT_EQ(DAQmxStartTask(first), 0);
}

TEST_F(SimTaskTest, AnArmedFollowerHoldsItsEngineAndAnAutoStartedReadTakesOne) {
    TaskHandle follower = create_with("follower", "Dev1/ao0", 1);
    // Nothing in this test starts an input task on SimChassis1Mod1, so the trigger never fires and
    // the follower stays armed.
    ASSERT_EQ(DAQmxCfgDigEdgeStartTrig(follower, "/SimChassis1Mod1/ai/StartTrigger", DAQmx_Val_Rising), 0);
    ASSERT_EQ(DAQmxStartTask(follower), 0);
    ASSERT_EQ(state_of(follower), sim::TaskState::Armed);
    EXPECT_EQ(DAQmxStartTask(create_with("second output", "Dev1/ao1", 1)), sim::ERR_RESOURCE_RESERVED);

    TaskHandle reader = create_with("reader", "Dev1/ai0", 0);
    ASSERT_EQ(DAQmxCfgSampClkTiming(reader, nullptr, 1000, DAQmx_Val_Rising, DAQmx_Val_ContSamps, 1000), 0);
    double samples[10];
    int32 read = 0;
    // The reader was never started, so the read starts it. With continuous sampling it goes on
    // running after the ten samples are returned and keeps Dev1's input engine until it is
    // stopped.
    ASSERT_EQ(DAQmxReadAnalogF64(reader, 10, 0, DAQmx_Val_GroupByChannel, samples, 10, &read, nullptr), 0);
    TaskHandle other = create_with("other", "Dev1/ai1", 0);
    EXPECT_EQ(DAQmxStartTask(other), sim::ERR_RESOURCE_RESERVED);
    // The read of a task that cannot start fails as its start does.
    EXPECT_EQ(DAQmxReadAnalogF64(other, 1, 0, DAQmx_Val_GroupByChannel, samples, 10, &read, nullptr),
              sim::ERR_RESOURCE_RESERVED);
    ASSERT_EQ(DAQmxStopTask(reader), 0);
    EXPECT_EQ(DAQmxStartTask(other), 0);
}

// Positions count from 1, and a device that comes up again is not counted twice: the list gives
// SimChassis1Mod3 and Dev1, so 3 is already out of range, as is 0. A task without channels has no
// first device either.
TEST_F(SimTaskTest, NthTaskDeviceCountsDistinctDevicesInChannelOrder) {
    TaskHandle task = create_with("task", "SimChassis1Mod3/ai0, Dev1/ai0, SimChassis1Mod3/ai1", 0);
    char name[TEXT_CAPACITY];
    ASSERT_EQ(DAQmxGetNthTaskDevice(task, 1, name, sizeof name), 0);
    EXPECT_STREQ(name, "SimChassis1Mod3");
    ASSERT_EQ(DAQmxGetNthTaskDevice(task, 2, name, sizeof name), 0);
    EXPECT_STREQ(name, "Dev1");
    EXPECT_EQ(DAQmxGetNthTaskDevice(task, 3, name, sizeof name), sim::ERR_VALUE_INVALID);
    EXPECT_EQ(DAQmxGetNthTaskDevice(task, 0, name, sizeof name), sim::ERR_VALUE_INVALID);
    EXPECT_EQ(DAQmxGetNthTaskDevice(create("none"), 1, name, sizeof name), sim::ERR_VALUE_INVALID);
}

TEST_F(SimTaskTest, OnlyADevicesAnalogInputStartTriggerIsATriggerSource) {
    TaskHandle task = create_with("task", "Dev1/ao0", 1);
    // Each terminal breaks one thing: another signal, an unknown device, no leading slash, an
    // empty device name, something after the trigger's name, and no text at all.
    for (const char *terminal : {"/Dev1/ai/SampleClock", "/NoSuchDevice/ai/StartTrigger", "Dev1/ai/StartTrigger",
                                 "//ai/StartTrigger", "/Dev1/ai/StartTrigger/x", ""}) {
        EXPECT_EQ(DAQmxCfgDigEdgeStartTrig(task, terminal, DAQmx_Val_Rising), sim::ERR_TERMINAL_INVALID) << terminal;
        EXPECT_THAT(extended_text(), HasSubstr(std::string("Source Terminal: ") + terminal + "\nTask Name: task"));
    }
    // The source may be on another device than the task's own, which is what lets one device start
    // another.
    EXPECT_EQ(DAQmxCfgDigEdgeStartTrig(task, "/SimChassis1Mod1/ai/StartTrigger", DAQmx_Val_Rising), 0);
}

// Builds a chain: the leader's start fires Dev1's input trigger, which starts the follower, and
// that start fires SimChassis1Mod1's trigger, which starts the second. One start call must carry
// through both steps. The waiting tasks are started first so that they are armed when their
// trigger comes.
TEST_F(SimTaskTest, ATriggeredTaskStartsWhenTheTaskOwningTheTriggerStarts) {
    TaskHandle leader = create_with("leader", "Dev1/ai0", 0);
    TaskHandle output_only = create_with("output_only", "Dev1/ao0", 1);
    TaskHandle follower = create_with("follower", "SimChassis1Mod1/ai0", 0);
    TaskHandle second = create_with("second", "SimChassis1Mod2/ao0", 1);
    ASSERT_EQ(DAQmxCfgDigEdgeStartTrig(follower, "/Dev1/ai/StartTrigger", DAQmx_Val_Rising), 0);
    ASSERT_EQ(DAQmxCfgDigEdgeStartTrig(second, "/SimChassis1Mod1/ai/StartTrigger", DAQmx_Val_Rising), 0);

    ASSERT_EQ(DAQmxStartTask(second), 0);
    ASSERT_EQ(DAQmxStartTask(follower), 0);
    EXPECT_EQ(state_of(follower), sim::TaskState::Armed);
    EXPECT_EQ(state_of(second), sim::TaskState::Armed);
    // A task that only writes on the device does not own its input trigger.
    ASSERT_EQ(DAQmxStartTask(output_only), 0);
    EXPECT_EQ(state_of(follower), sim::TaskState::Armed);

    ASSERT_EQ(DAQmxStartTask(leader), 0);
    EXPECT_EQ(state_of(follower), sim::TaskState::Running);
    EXPECT_EQ(state_of(second), sim::TaskState::Running);
    // find_task hands back a task's id through its second argument. started_by must name the
    // direct cause, so the second task points to the follower and not to the leader at the head of
    // the chain.
    std::uint64_t leader_id = 0;
    std::uint64_t follower_id = 0;
    sim::find_task(leader, &leader_id);
    sim::find_task(follower, &follower_id);
    EXPECT_EQ(sim::find_task(follower)->started_by, leader_id);
    EXPECT_EQ(sim::find_task(second)->started_by, follower_id);
}

}  // namespace
