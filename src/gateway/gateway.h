// What every command handler shares: the handler signature, the command table
// row, and the size of every text buffer.
#ifndef QATODAQMX_GATEWAY_GATEWAY_H
#define QATODAQMX_GATEWAY_GATEWAY_H

#include "../bindings/host.h"

// Size of every text buffer, terminating NUL included.
enum { TEXT_CAPACITY = 1024 };

// The most arguments a command takes after the option string.
enum { MAX_ARGUMENTS = 10 };

// plhs as MATLAB gave it, and the arguments that follow the option string:
// the row's nrhs of them, then its optional ones, each a null pointer when
// the caller left it out. Each handler is named cmd_ and its command's name
// (cmd_read for "read"), so that none takes a name of the C library's or
// POSIX's, such as read and write.
typedef void (*CommandHandler)(mxArray *plhs[], const mxArray *prhs[]);

struct CommandEntry {
    const char *name;
    CommandHandler handler;
    int nlhs;
    int nrhs;      // the arguments every call gives
    int optional;  // the arguments a call may give after them
};

// Row `index` of the command table, or a null pointer past its last
// command. Built hidden like the rest: the test tools and the fuzz target
// take the commands and their counts from it.
const CommandEntry *command_entry(int index);

// The one exported symbol; everything else is built hidden.
#if defined(_WIN32)
#define QATODAQMX_EXPORT __declspec(dllexport)
#else
#define QATODAQMX_EXPORT __attribute__((visibility("default")))
#endif

extern "C" QATODAQMX_EXPORT void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

#endif
