// The null driver's stand-in for every function the extension imports, from
// their one list (cmake/windows/nicaiu.def): each succeeds at once and writes
// nothing. They are weak, so that null_driver.cpp's own definitions, which
// give a command's outputs their values, take their place; a function the
// extension gains links here without a change. No declaration is in sight:
// the C calling convention of the platforms the benchmark runs on lets a
// function that takes no arguments be called with any.
#define QATODAQMX_DRIVER_FUNCTION(name, bytes) \
    extern "C" __attribute__((weak)) int name() { return 0; }
#include "driver_functions.h"
#undef QATODAQMX_DRIVER_FUNCTION
