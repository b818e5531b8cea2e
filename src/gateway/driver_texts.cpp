#include "driver_texts.h"

#include "gateway.h"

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
