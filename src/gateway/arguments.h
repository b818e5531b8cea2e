// Reading command arguments safely: each reader refuses an argument it
// cannot read whole with a "QatoDAQmx:param" error, before any driver call.
// Also the one-element outputs that more than one command makes.
#ifndef QATODAQMX_GATEWAY_ARGUMENTS_H
#define QATODAQMX_GATEWAY_ARGUMENTS_H

#include "../bindings/driver.h"
#include "gateway.h"

// Raises the "QatoDAQmx:param" error with a fixed text; does not return.
void refuse_argument(const char *text);

// Copies a char argument of at most TEXT_CAPACITY - 1 bytes and no NUL
// character into buffer; false for any other argument.
bool copy_text(const mxArray *argument, char buffer[TEXT_CAPACITY]);

// Copies a char argument as copy_text does, or refuses it with the given
// text.
void read_text_argument(const mxArray *argument, char buffer[TEXT_CAPACITY], const char *refusal);

// Elements of a TaskHandleArray: M times N, each 8 bytes wide. An array of
// 2^31 or more elements is refused.
int32 handle_count(const mxArray *argument);

// Refuses a TaskHandleArray that has fewer than `needed` elements, or that is
// no full, real uint64 or int64 array.
void require_handles(const mxArray *argument, int32 needed);

// The handle held in element `index` of a TaskHandleArray's data: the
// low-order, handle-wide part of the 8-byte element.
TaskHandle handle_at(const void *data, int32 index);

// A handle as a TaskHandleArray element: widened to 64 bits with its sign.
uInt64 widen_handle(TaskHandle handle);

// The tasks of a TaskHandleArray of any shape that a command walks: their
// count, and the array's data once it is known to hold that many handles.
// An empty array of any class holds none: a null pointer and a count of 0.
const void *read_tasks(const mxArray *argument, int32 *count);

// The handle of element 0 of a TaskHandleArray, once the array holds one
// 8-byte element; otherwise refused as require_handles does.
TaskHandle read_task_handle(const mxArray *argument);

// The real data of a real, full (not sparse) double array of at least
// `needed` elements; any other argument is refused with the given text.
const double *read_doubles(const mxArray *argument, std::size_t needed, const char *refusal);

// The readers of numbers take the value of the argument's first element,
// whatever its numeric or logical class: a real, full (not sparse) array of
// at least one element. Anything else (char, cell, struct, function handle,
// complex, sparse, empty) is refused with the given text, and so is a value
// the reader does not take.

// A flag: true when the value is non-zero. NaN is refused.
bool read_flag(const mxArray *argument, const char *refusal);

// A whole number from 0 to maximum. Integer classes and logicals are taken
// exactly, so a uint64 holds every value to 2^64 - 1; NaN, infinities,
// fractions and negative values are refused.
uInt64 read_whole_number(const mxArray *argument, uInt64 maximum, const char *refusal);

// What a read's count of -1 means: every sample available now.
enum : int32 { READ_ALL_AVAILABLE = -1 };

// A read's samples per channel: a whole number from 0 to 2^31 - 1, or, where
// every_available is true, -1 (READ_ALL_AVAILABLE).
int32 read_sample_count(const mxArray *argument, bool every_available, const char *refusal);

// A finite real value (a level, a frequency), of any numeric class.
float64 read_real(const mxArray *argument, const char *refusal);

// A timeout in seconds: 0 or more, or -1 (or Inf) to wait without a limit,
// which is also what an absent argument (a null pointer) gives.
float64 read_timeout(const mxArray *argument, const char *refusal);

// What every command that takes a timeout says of one it refuses.
extern const char TIMEOUT_REFUSAL[];

// What every read says of a sample count it refuses.
extern const char SAMPLE_COUNT_REFUSAL[];
// A word of a table of words and the driver's values for them, ended by a
// row whose word is null.
struct NamedValue {
    const char *name;
    int32 value;
};

// The value of the table's word that a char argument matches exactly
// (letter case counts); any other argument is refused with the given text.
int32 read_named_value(const mxArray *argument, const NamedValue names[], const char *refusal);

// An edge or a slope, 'rising' or 'falling', as the driver's value; the
// refusal names the two.
int32 read_edge(const mxArray *argument, const char *refusal);

// Whether a call gives an optional argument: one left out (a null pointer)
// or given as an empty double array ([]) takes its default.
bool is_given(const mxArray *argument);

// An analog input's terminal configuration: 'default', 'rse', 'nrse',
// 'differential' or 'pseudodifferential', as the driver's value; the refusal
// names the five.
int32 read_terminal_configuration(const mxArray *argument);

// A new 1-by-1 int32 matrix, stored in its output slot, whose storage the
// driver fills with its count of samples per channel.
int32 *count_output(mxArray **slot);

// A new real 1-by-1 uint64 array holding value.
mxArray *uint64_scalar(uInt64 value);

// A new real 1-by-1 double array holding value.
mxArray *double_scalar(double value);

#endif
