// The simulation's core, which every exported function goes through: its
// statuses, the call log and injected faults (enter, skip, leave), the
// extended error text and the caller's text buffers (core.cpp).
#ifndef DAQMX_SIM_CORE_H
#define DAQMX_SIM_CORE_H

#include <string>

#include "../sim_driver.h"

// Format checks of the printf-style helpers: MinGW's C++ library formats
// as GNU's does, which its default check does not know.
#if defined(__MINGW32__)
#define SIM_PRINTF(text, values) __attribute__((format(gnu_printf, text, values)))
#elif defined(__GNUC__)
#define SIM_PRINTF(text, values) __attribute__((format(printf, text, values)))
#else
#define SIM_PRINTF(text, values)
#endif

namespace sim {

// Statuses the simulation returns (core/statuses.h: number, the vendor's
// name for the number, and text).
enum : int32 {
#define SIM_STATUS(name, number, vendor, text) name = number,
#include "statuses.h"
#undef SIM_STATUS
};

void reset_core();

// Back to the rig's state: no tasks, no faults, an empty log, pacing as the
// rig says.
int32 reset_all();  // the status of loading the rig

// Builds the built-in state on first use; every entry point calls it.
void ready();

// The driver's fixed text for a status.
const char *status_text(int32 status);

// One call as the entry of an exported function sees it.
struct Gate {
    const char *function;
    bool fault;    // an injected status applies to this call
    int32 status;  // the injected status
    int32 mode;    // SIM_FAULT_*
    bool rig;      // the rig failed to load: the call fails with the rig's error
};

// Logs the call with its arguments (printf-style) and picks up an armed fault.
Gate enter(const char *function, const char *format, ...) SIM_PRINTF(2, 3);

// Whether the call's own work is to be skipped: true for the INSTEAD and
// GARBLE modes. GARBLE fills text (size bytes, when given) without a NUL.
bool skip(const Gate &gate, char *text = nullptr, uInt32 size = 0);

// The status the caller sees: the call's own, or the injected one.
int32 leave(const Gate &gate, int32 status);

// Opens an exported driver function: logs the call under the function's own
// name with its arguments (printf-style), picks up an armed fault, and
// returns at once with the fault's status when the fault skips the call's own
// work. The function then returns through leave(gate, status).
#define SIM_ENTER(...)                        \
    Gate gate = enter(__func__, __VA_ARGS__); \
    if (skip(gate)) {                         \
        return leave(gate, 0);                \
    }

// The same for a function that answers in a caller's text buffer of size
// bytes, which a garbling fault fills.
#define SIM_ENTER_TEXT(text, size, ...)       \
    Gate gate = enter(__func__, __VA_ARGS__); \
    if (skip(gate, text, size)) {             \
        return leave(gate, 0);                \
    }

// Sets the calling thread's extended error text and returns status.
int32 fail(int32 status, const char *format, ...) SIM_PRINTF(2, 3);

// Copies text into a caller's buffer of size bytes, as the driver's text
// queries do: an error when it does not fit.
int32 put_text(const std::string &text, char *buffer, uInt32 size);

// Log helpers for arguments.
std::string quoted(const char *text);  // "text" or NULL
std::string pointer(const void *p);    // 0x... or NULL

bool same_name(const std::string &a, const char *b);  // device names ignore letter case

}  // namespace sim

#endif
