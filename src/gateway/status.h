// The one way a driver status reaches the user, and the status texts a
// handler keeps when it must make further driver calls before it reports.
#ifndef QATODAQMX_GATEWAY_STATUS_H
#define QATODAQMX_GATEWAY_STATUS_H

#include "../bindings/driver.h"
#include "gateway.h"

// Shows a non-zero driver status to the user: an error for a negative one,
// which does not return, a warning for a positive one, which does.
void check_status(int32 status);

// What every handler does right after a driver call: a non-zero status goes
// to check_status, a zero one shows nothing.
void report(int32 status);

// The driver's two texts for a status, fetched as check_status fetches them
// (the extended text first), so that an error can be raised after further
// driver calls with the texts of its own call.
struct StatusTexts {
    char error_text[TEXT_CAPACITY];
    char extended_text[TEXT_CAPACITY];
};
void fetch_status_texts(int32 status, StatusTexts *texts);

// Raises a negative status of a walk over the elements of a handle array as
// check_status does, its message extended by how many of the walk's elements
// failed; does not return.
void raise_walk_error(int32 status, const StatusTexts &texts, int32 failed, int32 count);

#endif
