// The simulation's plumbing: the call log, injected faults, the error texts
// and the extended error information of the calling thread.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "../model/model.h"

namespace sim {
namespace {

struct Fault {
    std::string function;
    std::int64_t nth;  // the call count at which it fires; 0: every call
    int32 status;
    int32 mode;
};

struct CallCount {
    std::string function;
    std::int64_t calls;  // wide enough never to wrap
};

// The call log keeps the latest LOG_LIMIT calls, so that a script running
// for hours on the simulation does not grow without bound: call_log is a
// ring once full, its oldest entry at log_oldest.
const std::size_t LOG_LIMIT = 10000;
std::vector<std::string> call_log;
std::size_t log_oldest = 0;
std::vector<Fault> faults;
std::vector<CallCount> call_counts;
thread_local std::string extended_text;
// The error of a rig file that failed to load, and its extended text.
int32 rig_error_status = 0;
std::string rig_error_text;

void clear_log() {
    call_log.clear();
    log_oldest = 0;
}

std::int64_t calls_so_far(const std::string &function) {
    for (const CallCount &entry : call_counts) {
        if (entry.function == function) {
            return entry.calls;
        }
    }
    return 0;
}

std::int64_t count_call(const char *function) {
    for (CallCount &entry : call_counts) {
        if (entry.function == function) {
            return ++entry.calls;
        }
    }
    call_counts.push_back({function, 1});
    return 1;
}

std::string vformat(const char *format, va_list values) {
    char text[4096];
    std::vsnprintf(text, sizeof text, format, values);
    return text;
}

void append_unsigned(std::string *out, unsigned long long value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) {
        out->push_back(digits[--n]);
    }
}

void append_signed(std::string *out, long long value) {
    if (value < 0) {
        out->push_back('-');
        append_unsigned(out, 0ull - static_cast<unsigned long long>(value));
    } else {
        append_unsigned(out, static_cast<unsigned long long>(value));
    }
}

// Appends the arguments of a log entry as printf would, quickly: every call
// logs one, so a read's log entry must cost little next to its samples. It
// knows the conversions the entries use (%s %d %u %llu %.17g); it reports
// false, having appended part, for a format with any other.
bool append_entry(std::string *out, const char *format, va_list values) {
    for (const char *at = format; *at != '\0'; ++at) {
        if (*at != '%') {
            out->push_back(*at);
        } else if (at[1] == 's') {
            const char *text = va_arg(values, const char *);
            out->append(text != nullptr ? text : "(null)");
            at += 1;
        } else if (at[1] == 'd') {
            append_signed(out, va_arg(values, int));
            at += 1;
        } else if (at[1] == 'u') {
            append_unsigned(out, va_arg(values, unsigned));
            at += 1;
        } else if (std::strncmp(at + 1, "llu", 3) == 0) {
            append_unsigned(out, va_arg(values, unsigned long long));
            at += 3;
        } else if (std::strncmp(at + 1, ".17g", 4) == 0) {
            double value = va_arg(values, double);
            // Whole numbers below 1e15 print as %.17g prints them: their digits.
            // The range test comes first: converting a value out of range
            // (or NaN) to an integer is undefined.
            if (value > -1e15 && value < 1e15 && value == static_cast<double>(static_cast<long long>(value)) &&
                !(value == 0.0 && std::signbit(value))) {
                append_signed(out, static_cast<long long>(value));
            } else {
                char text[32];
                std::snprintf(text, sizeof text, "%.17g", value);
                out->append(text);
            }
            at += 4;
        } else {
            return false;
        }
    }
    return true;
}

struct StatusText {
    int32 status;
    const char *text;
};

// The driver's text of each status (statuses.h).
const StatusText status_texts[] = {
#define SIM_STATUS(name, number, vendor, text) {name, text},
#include "statuses.h"
#undef SIM_STATUS
};

// The driver functions the simulation exports (functions.h), ending in nullptr.
const char *const DRIVER_FUNCTIONS[] = {
#define SIM_FUNCTION(name) #name,
#include "functions.h"
#undef SIM_FUNCTION
    nullptr,
};

std::string injected_text(const Gate &gate) {
    return std::string("Injected status in ") + gate.function + ".\nStatus Code: " + std::to_string(gate.status);
}

}  // namespace

const char *status_text(int32 status) {
    if (status == 0) {
        return "No error.";
    }
    for (const StatusText &entry : status_texts) {
        if (entry.status == status) {
            return entry.text;
        }
    }
    return status < 0 ? "Error code could not be found." : "Warning code could not be found.";
}

void ready() {
    static bool initialized = false;
    if (!initialized) {
        initialized = true;
        reset_all();
    }
}

void set_rig_error(int32 status, const std::string &text) {
    rig_error_status = status;
    rig_error_text = text;
    if (status != 0) {
        extended_text = text;
    }
}

int32 reset_all() {
    reset_core();
    reset_pacing();
    reset_tasks();
    reset_digital();
    forget_levels(-1);
    reset_scales();
    return load_rig();
}

Gate enter(const char *function, const char *format, ...) {
    ready();
    va_list values;
    va_start(values, format);
    std::string entry;
    entry.reserve(160);
    entry.append(function);
    entry.push_back('(');
    va_list copy;
    va_copy(copy, values);
    if (!append_entry(&entry, format, values)) {
        entry.resize(std::strlen(function) + 1);
        entry += vformat(format, copy);
    }
    va_end(copy);
    va_end(values);
    entry.push_back(')');
    if (call_log.size() < LOG_LIMIT) {
        call_log.push_back(std::move(entry));
    } else {
        call_log[log_oldest] = std::move(entry);
        log_oldest = (log_oldest + 1) % LOG_LIMIT;
    }

    Gate gate{function, false, 0, SIM_FAULT_INSTEAD, false};
    std::int64_t call = count_call(function);
    // With a bad rig every call fails, but the error texts stay readable.
    if (rig_error_status != 0 && std::strcmp(function, "DAQmxGetErrorString") != 0 &&
        std::strcmp(function, "DAQmxGetExtendedErrorInfo") != 0) {
        gate.fault = true;
        gate.status = rig_error_status;
        gate.rig = true;
        return gate;
    }
    for (const Fault &fault : faults) {
        if (fault.function == function && (fault.nth == 0 || fault.nth == call)) {
            gate.fault = true;
            gate.status = fault.status;
            gate.mode = fault.mode;
        }
    }
    return gate;
}

bool skip(const Gate &gate, char *text, uInt32 size) {
    if (!gate.fault || gate.mode == SIM_FAULT_AFTER) {
        return false;
    }
    if (gate.rig) {
        extended_text = rig_error_text;
        return true;
    }
    if (gate.mode == SIM_FAULT_GARBLE && text != nullptr && size > 0) {
        std::memset(text, '#', size);
    }
    if (gate.status != 0) {
        extended_text = injected_text(gate);
    }
    return true;
}

int32 leave(const Gate &gate, int32 status) {
    if (!gate.fault) {
        return status;
    }
    if (gate.mode != SIM_FAULT_AFTER) {
        return gate.status;
    }
    if (status != 0) {
        return status;
    }
    extended_text = injected_text(gate);
    return gate.status;
}

int32 fail(int32 status, const char *format, ...) {
    va_list values;
    va_start(values, format);
    extended_text =
        std::string(status_text(status)) + "\n" + vformat(format, values) + "\nStatus Code: " + std::to_string(status);
    va_end(values);
    return status;
}

int32 put_text(const std::string &text, char *buffer, uInt32 size) {
    if (buffer == nullptr || size == 0) {
        // The driver's way of telling how large a buffer the text needs.
        return static_cast<int32>(text.size() + 1);
    }
    if (text.size() + 1 > size) {
        std::memcpy(buffer, text.data(), size - 1);
        buffer[size - 1] = '\0';
        return fail(ERR_BUFFER_TOO_SMALL, "Required Size: %zu\nSize Given: %u", text.size() + 1, size);
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 0;
}

std::string quoted(const char *text) { return text == nullptr ? "NULL" : "\"" + std::string(text) + "\""; }

std::string pointer(const void *p) {
    if (p == nullptr) {
        return "NULL";
    }
    // 0x and the hexadecimal digits, as %llx writes them.
    char text[20];
    char *end = text + sizeof text;
    char *at = end;
    for (std::uintptr_t value = reinterpret_cast<std::uintptr_t>(p); value != 0; value >>= 4) {
        *--at = "0123456789abcdef"[value & 15];
    }
    *--at = 'x';
    *--at = '0';
    return std::string(at, end);
}

bool same_name(const std::string &a, const char *b) {
    if (b == nullptr) {
        return false;
    }
    std::size_t length = std::strlen(b);
    if (length != a.size()) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y) {
            return false;
        }
    }
    return true;
}

void reset_core() {
    clear_log();
    faults.clear();
    call_counts.clear();
    extended_text.clear();
}

}  // namespace sim

using namespace sim;

extern "C" {

void simctl_reset(void) {
    ready();
    use_rig_file(nullptr);
    reset_all();
}

int32_t simctl_inject(const char *function, int32_t nth, int32_t status, int32_t mode) {
    ready();
    bool exported = false;
    for (const char *const *name = DRIVER_FUNCTIONS; *name != nullptr && function != nullptr; ++name) {
        exported = exported || std::strcmp(*name, function) == 0;
    }
    if (!exported) {
        return -1;
    }
    // nth counts from now: 1 is the next call.
    std::int64_t fires_at = nth > 0 ? calls_so_far(function) + nth : 0;
    faults.push_back({function, fires_at, status, mode});
    return 0;
}

const char *simctl_driver_function(int32_t index) {
    int32_t count = 0;
    while (DRIVER_FUNCTIONS[count] != nullptr) {
        ++count;
    }
    return index >= 0 && index < count ? DRIVER_FUNCTIONS[index] : nullptr;
}

int32_t simctl_rig_error(char *text, uint32_t size) {
    ready();
    if (text != nullptr && size > 0) {
        std::snprintf(text, size, "%s", rig_error_text.c_str());
    }
    return rig_error_status;
}

int32_t simctl_log_count(void) { return static_cast<int32_t>(call_log.size()); }

int32_t simctl_log_entry(int32_t index, char *buffer, uint32_t size) {
    if (index < 0 || static_cast<std::size_t>(index) >= call_log.size() || buffer == nullptr || size == 0) {
        return -1;
    }
    std::size_t at = (log_oldest + static_cast<std::size_t>(index)) % call_log.size();
    std::snprintf(buffer, size, "%s", call_log[at].c_str());
    return 0;
}

void simctl_log_clear(void) {
    // The call counts stay: an injected fault counts its calls from the
    // moment it was injected, across a clear of the log.
    clear_log();
}

int32 DAQMX_SIM_CALL DAQmxGetErrorString(int32 errorCode, char errorString[], uInt32 bufferSize) {
    SIM_ENTER_TEXT(errorString, bufferSize, "%d, %s, %u", errorCode, pointer(errorString).c_str(), bufferSize);
    // Unlike the other text queries, this one cuts a long text to fit.
    const char *text = status_text(errorCode);
    if (errorString != nullptr && bufferSize > 0) {
        std::snprintf(errorString, bufferSize, "%s", text);
    }
    return leave(gate, 0);
}

int32 DAQMX_SIM_CALL DAQmxGetExtendedErrorInfo(char errorString[], uInt32 bufferSize) {
    SIM_ENTER_TEXT(errorString, bufferSize, "%s, %u", pointer(errorString).c_str(), bufferSize);
    if (errorString != nullptr && bufferSize > 0) {
        std::snprintf(errorString, bufferSize, "%s", extended_text.c_str());
    }
    return leave(gate, 0);
}

}  // extern "C"
