// Reading command arguments safely: each reader refuses an argument it
// cannot read whole with a "QatoDAQmx:param" error, before any driver call.
// Also the one-element outputs that more than one command makes.
#ifndef QATODAQMX_GATEWAY_ARGUMENTS_H
#define QATODAQMX_GATEWAY_ARGUMENTS_H

#include "../bindings/driver.h"
#include "gateway.h"

// Raises the "QatoDAQmx:param" error with a fixed text; does not return.
void refuse_argument(const char *text);

// Copies a char argument of at most TEXT_CAPACITY - 1 bytes into buffer, or
// refuses it with the given text.
void read_text_argument(const mxArray *argument, char buffer[TEXT_CAPACITY], const char *refusal);

// Elements of a TaskHandleArray: M times N, each 8 bytes wide.
int32 handle_count(const mxArray *argument);

// Refuses a TaskHandleArray that has fewer than `needed` elements, whose
// elements are narrower than 8 bytes, or that is no full numeric array.
void require_handles(const mxArray *argument, int32 needed);

// The handle held in element `index` of a TaskHandleArray's data: the
// low-order, handle-wide part of the 8-byte element.
TaskHandle handle_at(const void *data, int32 index);

// A handle as a TaskHandleArray element: widened to 64 bits with its sign.
uInt64 widen_handle(TaskHandle handle);

// The handle of element 0 of a TaskHandleArray, once the array holds one
// 8-byte element; otherwise refused as require_handles does.
TaskHandle read_task_handle(const mxArray *argument);

// The real data of a real, full (not sparse) double array of at least
// `needed` elements; any other argument is refused with the given text.
const double *read_doubles(const mxArray *argument, std::size_t needed, const char *refusal);

// A flag taken as the first byte of the argument's data, with no conversion:
// a logical true is true, a double 1, whose first byte is zero, is false.
// An empty argument is refused with the given text.
bool read_flag(const mxArray *argument, const char *refusal);

// A new real 1-by-1 uint64 array holding value.
mxArray *uint64_scalar(uInt64 value);

// The raw data of a full numeric, logical or char argument whose first
// element is at least `width` bytes wide, so that its first `width` bytes can
// be read; an empty argument, one of narrower elements, and a struct, cell,
// function handle or sparse argument are refused with the given text.
const void *read_scalar(const mxArray *argument, std::size_t width, const char *refusal);

#endif
