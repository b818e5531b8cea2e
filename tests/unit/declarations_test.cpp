// The extension and the simulated driver each declare the driver's
// functions, types and constants from the driver's signatures. This file
// compiles both sets together: a function whose parameters differ between
// the two fails to compile, as a conflicting C declaration and in the
// static assertions below, and a function of the import list that either
// lacks fails to compile, naming it; the types are compared here.
#include <gtest/gtest.h>

#include <type_traits>

#include "../../sim/sim_driver.h"
#include "../../src/bindings/driver.h"

namespace {

#define SAME_DECLARATION(function) \
    static_assert(std::is_same<decltype(&::function), decltype(&sim::function)>::value, #function)

// Every function the extension imports, from their one list
// (cmake/windows/nicaiu.def, through generated/driver_functions.h).
#define QATODAQMX_DRIVER_FUNCTION(function, bytes) SAME_DECLARATION(function);
#include "driver_functions.h"
#undef QATODAQMX_DRIVER_FUNCTION

static_assert(std::is_same<int32, sim::int32>::value, "int32");
static_assert(std::is_same<uInt32, sim::uInt32>::value, "uInt32");
static_assert(std::is_same<uInt64, sim::uInt64>::value, "uInt64");
static_assert(std::is_same<uInt8, sim::uInt8>::value, "uInt8");
static_assert(std::is_same<float64, sim::float64>::value, "float64");
static_assert(std::is_same<bool32, sim::bool32>::value, "bool32");
static_assert(std::is_same<TaskHandle, sim::TaskHandle>::value, "TaskHandle");

// The constants are not listed here: ctest's constants_match_the_vendor
// (tests/tools/check_constants.py) reads every constant of both headers and
// holds each to the number the vendor's Python package gives it, so the two
// headers agree wherever both name a value, and a constant added to either
// is checked as soon as it is written.

}  // namespace
