#ifndef QATODAQMX_ACQUISITION_ACQUISITION_H
#define QATODAQMX_ACQUISITION_ACQUISITION_H

// Channel, timing and sample transfer commands.
#include "../gateway/gateway.h"

#endif
