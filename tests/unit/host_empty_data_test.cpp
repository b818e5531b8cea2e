// The unit-test host's two behaviours for the data of an empty array, and
// the readers under each: the argument tests run under both (see CMake).
#include <vector>

#include "support.h"

namespace {

class HostEmptyData : public HostTest {};

TEST_F(HostEmptyData, EmptyArraysGiveTheDataOfTheHostChosenForTheRun) {
    std::vector<mxArray *> empties = {host_numeric(MX_CLASS_DOUBLE, 0, 0), host_numeric(MX_CLASS_UINT64, 1, 0),
                                      host_numeric(MX_CLASS_INT32, 0, 3), host_text(""),
                                      mxCreateNumericMatrix_700(0, 1, MX_CLASS_DOUBLE, MX_REAL)};
    for (mxArray *empty : empties) {
        if (host_empty_data() == HOST_EMPTY_ZERO_LENGTH) {
            EXPECT_NE(mxGetData(empty), nullptr);
        } else {
            EXPECT_EQ(mxGetData(empty), nullptr);
        }
    }
    // Each empty array has an allocation of its own, as a host's would be.
    if (host_empty_data() == HOST_EMPTY_ZERO_LENGTH) {
        EXPECT_NE(mxGetData(empties[0]), mxGetData(empties[1]));
    }
    EXPECT_NE(mxGetData(host_double(1.0)), nullptr);
}

TEST_F(HostEmptyData, EveryReaderRefusesAnEmptyArgumentBeforeTheDriver) {
    // Under the zero-length host a reader that forgets its empty check
    // reads past the allocation, which ASan reports.
    const mxArray *empty_uint64 = host_numeric(MX_CLASS_UINT64, 0, 0);
    const mxArray *empty_double = host_numeric(MX_CLASS_DOUBLE, 0, 1);
    const mxArray *empty_logical = host_numeric(HOST_CLASS_LOGICAL, 1, 0);
    const mxArray *empty_int32 = host_numeric(MX_CLASS_INT32, 0, 0);
    mxArray *plhs[2] = {};
    struct Case {
        const char *command;
        std::vector<const mxArray *> arguments;
        int outputs;
    };
    mxArray *created[1] = {};
    ASSERT_EQ(host_call("create_task", {host_text("in")}, 1, created).identifier, "");
    const mxArray *task = created[0];
    ASSERT_EQ(simctl_add_channel(host_uint64_value(task), "Dev1/ai0", 0), 0);
    simctl_log_clear();
    const Case cases[] = {
        {"start_task", {empty_uint64}, 0},
        {"get_task_name", {empty_uint64}, 1},
        {"get_task_channels", {empty_uint64}, 1},
        {"create_input_channel", {task, host_text("Dev1/ai1"), empty_double, host_logical(false)}, 0},
        {"create_input_channel", {task, host_text("Dev1/ai1"), host_doubles(1, 2, {-1, 1}), empty_logical}, 0},
        {"configure_timing", {task, empty_double, host_logical(false), host_uint64(10)}, 0},
        {"configure_timing", {task, host_double(1000), empty_logical, host_uint64(10)}, 0},
        {"configure_timing", {task, host_double(1000), host_logical(false), host_numeric(MX_CLASS_UINT64, 0, 1)}, 0},
        {"read", {task, empty_int32}, 2},
    };
    for (const Case &c : cases) {
        HostMessage error = host_call(c.command, c.arguments, c.outputs, plhs);
        EXPECT_EQ(error.identifier, "QatoDAQmx:param") << c.command << ": " << error.text;
    }
    EXPECT_EQ(simctl_log_count(), 0);
}

}  // namespace
