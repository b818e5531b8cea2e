// libmex of the test host, where MATLAB's MEX files find the mex functions
// (libmex.dll on Windows, libmex.so in the stand-in MATLAB root). They format
// their text and hand it to the test host in libmx, so that one host state
// answers both libraries.
#include <cstdarg>
#include <cstdio>

#include "host.h"

namespace {

enum { MESSAGE_CAPACITY = 8192 };

}  // namespace

extern "C" {

void mexErrMsgIdAndTxt(const char *identifier, const char *text, ...) {
    char message[MESSAGE_CAPACITY];
    va_list values;
    va_start(values, text);
    std::vsnprintf(message, sizeof message, text, values);
    va_end(values);
    host_raise(identifier, message);
}

void mexWarnMsgIdAndTxt(const char *identifier, const char *text, ...) {
    char message[MESSAGE_CAPACITY];
    va_list values;
    va_start(values, text);
    std::vsnprintf(message, sizeof message, text, values);
    va_end(values);
    host_warn(identifier, message);
}

}  // extern "C"
