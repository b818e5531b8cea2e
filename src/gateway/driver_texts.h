// Driver texts of any length, such as a long channel list or device list.
// The driver's text queries, given no buffer and a size of 0, answer with
// the size their text needs, terminating NUL included; the text is then read
// into a buffer of that size from the host's allocator. The host frees that
// buffer when the call ends with an error; otherwise the caller frees it with
// mxFree once the text has become an output. Short texts (names, types, the
// error texts) keep their fixed TEXT_CAPACITY buffers.
#ifndef QATODAQMX_GATEWAY_DRIVER_TEXTS_H
#define QATODAQMX_GATEWAY_DRIVER_TEXTS_H

#include "../bindings/driver.h"
#include "../bindings/host.h"
#include "gateway.h"

// The buffer a size query's non-negative answer asks for, at least 1 byte,
// holding an empty text until the driver writes one; *size receives its size.
char *text_buffer_for(int32 answer, uInt32 *size);

// Caps the text at the buffer's last byte, whatever the driver left in it,
// makes it a char row and frees the buffer.
mxArray *text_output(char *text, uInt32 size);

// A terminal of the leading task's first device, named absolutely: "/", the
// device the driver names (DAQmxGetNthTaskDevice) and the terminal, such as
// "/ai/StartTrigger". A name too long for the buffer is refused with the
// given text.
void leading_device_terminal(TaskHandle leading, const char *terminal, char source[TEXT_CAPACITY],
                             const char *too_long);

#endif
