#ifndef QATODAQMX_GATEWAY_STATUS_H
#define QATODAQMX_GATEWAY_STATUS_H

#include "../bindings/driver.h"

// Shows a non-zero driver status to the user: an error for a negative one,
// which does not return, a warning for a positive one, which does.
void check_status(int32 status);

// What every handler does right after a driver call: a non-zero status goes
// to check_status, a zero one shows nothing.
void report(int32 status);

#endif
