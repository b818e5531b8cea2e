#include "status.h"

#include "gateway.h"

void check_status(int32 status) {
    // Start both texts empty and cap them after the query, so a query that
    // writes nothing, or writes no NUL, never puts stack bytes or a read past
    // the buffer into the message.
    char error_text[TEXT_CAPACITY];
    char extended_text[TEXT_CAPACITY];
    error_text[0] = '\0';
    extended_text[0] = '\0';

    DAQmxGetExtendedErrorInfo(extended_text, TEXT_CAPACITY);
    extended_text[TEXT_CAPACITY - 1] = '\0';
    DAQmxGetErrorString(status, error_text, TEXT_CAPACITY);
    error_text[TEXT_CAPACITY - 1] = '\0';

    if (status < 0) {
        mexErrMsgIdAndTxt("QatoDAQmx:DAQerror", "DAQmx: %d: %s\n%s", static_cast<int>(status), error_text,
                          extended_text);
    } else if (status > 0) {
        mexWarnMsgIdAndTxt("QatoDAQmx:DAQwarning", "DAQmx: %d: %s\n%s", static_cast<int>(status), error_text,
                           extended_text);
    }
}

void report(int32 status) {
    if (status != 0) {
        check_status(status);
    }
}
