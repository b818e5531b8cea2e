// A small MATLAB host of our own for the unit tests: it implements the MX and
// MEX operations the extension declares, keeps every array it makes until
// host_reset, records warnings, and ends a call that raises an error the way
// MATLAB ends a C MEX function: mexErrMsgIdAndTxt jumps back (longjmp) to the
// host's call, which returns the exact identifier and text. A jump works the
// same whether the extension is linked in or loaded as a DLL of its own with
// its own copy of the compiler's runtime, and the extension holds nothing a
// jump would have to clean up.
#ifndef QATODAQMX_TESTS_HOST_H
#define QATODAQMX_TESTS_HOST_H

#include <cstdint>
#include <string>
#include <vector>

#include "../../src/bindings/host.h"
#include "../../src/gateway/gateway.h"

enum {
    HOST_CLASS_STRUCT = 2,
    HOST_CLASS_LOGICAL = 3,
    HOST_CLASS_CHAR = 4,
    HOST_CLASS_CELL = 1,
    HOST_CLASS_UINT8 = 9,
    HOST_CLASS_UINT32 = 13
};

struct HostMessage {
    std::string identifier;
    std::string text;
};

// What mxGetData gives for an array with no elements: NULL, as MATLAB
// does, or a valid allocation of zero bytes, as Octave does, so that a
// reader that forgets its empty check is not saved by its NULL check. Chosen
// per run: QATODAQMX_TEST_HOST_EMPTY_DATA=zero-length, otherwise NULL.
enum HostEmptyData { HOST_EMPTY_NULL, HOST_EMPTY_ZERO_LENGTH };
HostEmptyData host_empty_data();

void host_reset();
const std::vector<HostMessage> &host_warnings();

mxArray *host_text(const std::string &text);
mxArray *host_numeric(int class_id, std::size_t rows, std::size_t columns);
mxArray *host_uint64(std::uint64_t value);
mxArray *host_uint64s(std::size_t rows, std::size_t columns, const std::vector<std::uint64_t> &values);
mxArray *host_int32(std::int32_t value);
mxArray *host_double(double value);
mxArray *host_doubles(std::size_t rows, std::size_t columns, const std::vector<double> &values);
mxArray *host_logical(bool value);
mxArray *host_cell();
mxArray *host_cells(std::size_t rows, std::size_t columns);  // elements left empty

// The most data, in bytes, that mxCreateNumericMatrix_700 gives one array;
// past it the call raises the host's out-of-memory error, as MATLAB does when
// memory runs out. No limit until one is set; host_reset keeps it.
void host_set_data_limit(std::size_t bytes);
// An array that claims rows by columns elements while keeping the storage
// it has: a size no test machine could hold, for the readers' limits.
void host_claim_size(mxArray *array, std::size_t rows, std::size_t columns);
// A real 1-by-1 array of a numeric or logical class holding value, converted
// as MATLAB converts: an integer class rounds it and holds it to its range,
// NaN becoming 0; a logical is true for any non-zero value.
mxArray *host_scalar(int class_id, double value);
mxArray *host_int64(std::int64_t value);
void host_set_complex(mxArray *array);
void host_set_sparse(mxArray *array);

int host_class(const mxArray *array);
// The bytes of one element of a numeric, logical or char class; 1 for others.
std::size_t host_element_size(int class_id);
std::string host_string(const mxArray *array);  // a char array's text
std::vector<std::string> host_field_names(const mxArray *array);
const mxArray *host_field(const mxArray *array, int index, const char *name);
const mxArray *host_cell_at(const mxArray *array, std::size_t index);  // a cell array's element
std::uint64_t host_uint64_value(const mxArray *array);

// What mexErrMsgIdAndTxt and mexWarnMsgIdAndTxt do with their formatted
// text, for a libmex of its own to call (libmex.cpp): host_raise ends the
// call in progress, host_warn records the warning.
void host_raise(const char *identifier, const char *text);
void host_warn(const char *identifier, const char *text);

// The entry point of a MEX file, as MATLAB calls it.
typedef void (*MexEntry)(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

// Calls entry with exactly these counts and arrays, as MATLAB would, with no
// option put first; returns the error it raised, or an empty identifier when
// it returned.
HostMessage host_call_raw(MexEntry entry, int nlhs, mxArray **plhs, int nrhs, const mxArray **prhs);

// Calls entry with the option and the arguments; returns the error it
// raised, or an empty identifier when it returned.
HostMessage host_call_through(MexEntry entry, const char *option, std::vector<const mxArray *> arguments, int nlhs,
                              mxArray **plhs);

// The same through the mexFunction linked into the program.
inline HostMessage host_call(const char *option, std::vector<const mxArray *> arguments, int nlhs, mxArray **plhs) {
    return host_call_through(mexFunction, option, arguments, nlhs, plhs);
}

#endif
