// Texts the driver answers with: buffers sized by the driver's own answer,
// and the terminal names built from a task's first device.
#include "driver_texts.h"

#include <cstring>

#include "arguments.h"
#include "gateway.h"
#include "status.h"

char *text_buffer_for(int32 answer, uInt32 *size) {
    *size = answer > 0 ? static_cast<uInt32>(answer) : 1u;
    char *text = static_cast<char *>(mxMalloc(*size));
    text[0] = '\0';
    return text;
}

mxArray *text_output(char *text, uInt32 size) {
    text[size - 1] = '\0';
    mxArray *output = mxCreateString(text);
    mxFree(text);
    return output;
}

void leading_device_terminal(TaskHandle leading, const char *terminal, char source[TEXT_CAPACITY],
                             const char *too_long) {
    std::memset(source, 0, TEXT_CAPACITY);
    source[0] = '/';
    report(DAQmxGetNthTaskDevice(leading, 1, source + 1, TEXT_CAPACITY - 1));
    // Whatever the device query left, the name ends inside the buffer; the
    // terminal must still fit behind it.
    source[TEXT_CAPACITY - 1] = '\0';
    std::size_t length = std::strlen(source);
    std::size_t tail = std::strlen(terminal) + 1;
    if (length + tail > TEXT_CAPACITY) {
        refuse_argument(too_long);
    }
    std::memcpy(source + length, terminal, tail);
}
