// Reading command arguments safely: each reader refuses an argument it
// cannot read whole with a "QatoDAQmx:param" error, before any driver call.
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

#endif
