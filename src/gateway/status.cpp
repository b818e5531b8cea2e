// Driver statuses shown to the user: the driver's error texts fetched into
// fixed buffers, then an error or a warning with the extension's identifiers.
#include "status.h"

void fetch_status_texts(int32 status, StatusTexts *texts) {
    // Start both texts empty and cap them after the query, so a query that
    // writes nothing, or writes no NUL, never puts stack bytes or a read past
    // the buffer into the message.
    texts->error_text[0] = '\0';
    texts->extended_text[0] = '\0';
    DAQmxGetExtendedErrorInfo(texts->extended_text, TEXT_CAPACITY);
    texts->extended_text[TEXT_CAPACITY - 1] = '\0';
    DAQmxGetErrorString(status, texts->error_text, TEXT_CAPACITY);
    texts->error_text[TEXT_CAPACITY - 1] = '\0';
}

void check_status(int32 status) {
    StatusTexts texts;
    fetch_status_texts(status, &texts);

    if (status < 0) {
        mexErrMsgIdAndTxt("QatoDAQmx:DAQerror", "DAQmx: %d: %s\n%s", static_cast<int>(status), texts.error_text,
                          texts.extended_text);
    } else if (status > 0) {
        mexWarnMsgIdAndTxt("QatoDAQmx:DAQwarning", "DAQmx: %d: %s\n%s", static_cast<int>(status), texts.error_text,
                           texts.extended_text);
    }
}

void report(int32 status) {
    if (status != 0) {
        check_status(status);
    }
}

void raise_walk_error(int32 status, const StatusTexts &texts, int32 failed, int32 count) {
    mexErrMsgIdAndTxt("QatoDAQmx:DAQerror", "DAQmx: %d: %s\n%s\n%d of %d elements failed", static_cast<int>(status),
                      texts.error_text, texts.extended_text, static_cast<int>(failed), static_cast<int>(count));
}
