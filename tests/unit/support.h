// Fixture shared by the unit tests: a fresh host and a fresh simulated driver
// for every test, and the driver's call log.
#ifndef QATODAQMX_TESTS_UNIT_SUPPORT_H
#define QATODAQMX_TESTS_UNIT_SUPPORT_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../../src/gateway/gateway.h"
#include "daqmx_sim.h"
#include "host.h"

// A value or an address as the driver's call log shows it: 0x..., or NULL.
inline std::string logged(std::uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

inline std::string logged(const void *p) {
    return p == nullptr ? "NULL" : logged(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
}

// The handle a TaskHandleArray element holds, as the driver's log shows it:
// the element's low-order, handle-wide part (all of it in a 64-bit build).
inline std::string logged_handle(std::uint64_t element) {
    return logged(static_cast<std::uint64_t>(static_cast<std::uintptr_t>(element)));
}

inline std::vector<std::string> driver_log() {
    std::vector<std::string> entries;
    char entry[4096];
    for (int32_t i = 0; i < simctl_log_count(); ++i) {
        simctl_log_entry(i, entry, sizeof entry);
        entries.push_back(entry);
    }
    return entries;
}

// The names of the driver functions called, in order.
inline std::vector<std::string> driver_calls() {
    std::vector<std::string> names;
    for (const std::string &entry : driver_log()) {
        names.push_back(entry.substr(0, entry.find('(')));
    }
    return names;
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_reset();
        simctl_reset();
    }
    void TearDown() override { host_reset(); }
};

// The same, for tests that drive commands: a task made through the extension
// and a command call with its outputs.
class CommandTest : public HostTest {
protected:
    std::uint64_t task(const char *name) {
        mxArray *plhs[1] = {};
        EXPECT_EQ(host_call("create_task", {host_text(name)}, 1, plhs).identifier, "");
        return host_uint64_value(plhs[0]);
    }

    HostMessage call(const char *option, std::vector<const mxArray *> arguments, int nlhs = 0,
                     mxArray **plhs = nullptr) {
        return host_call(option, arguments, nlhs, plhs);
    }
};

#endif
