#ifndef QATODAQMX_TASKS_TASKS_H
#define QATODAQMX_TASKS_TASKS_H

// Task commands.
#include "../gateway/gateway.h"

#endif
