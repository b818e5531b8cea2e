// The simulation the unit tests expect, whatever the shell that runs them
// holds: unpaced (QATODAQMX_SIM_REALTIME=0) and on the built-in rig (no
// QATODAQMX_SIM_RIG). The simulation reads both at each reset, and every
// test resets it after this runs, so build/unit_tests runs alone as it runs
// under ctest. A test that needs pacing turns it on (simctl_set_realtime)
// until its next reset.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void set_variable(const char *name, const char *value) {
#if defined(_WIN32)
    _putenv_s(name, value == nullptr ? "" : value);
#else
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
#endif
}

class UnpacedSimulation : public ::testing::Environment {
public:
    void SetUp() override {
        set_variable("QATODAQMX_SIM_REALTIME", "0");
        set_variable("QATODAQMX_SIM_RIG", nullptr);
    }
};

[[maybe_unused]] const ::testing::Environment *const unpaced =
    ::testing::AddGlobalTestEnvironment(new UnpacedSimulation);

}  // namespace
