// The rig: which devices the simulation has and how they are wired, from a
// rig file or the built-in rig (rig.cpp, builtin_rig.cpp).
#ifndef DAQMX_SIM_RIG_H
#define DAQMX_SIM_RIG_H

#include <string>

#include "../sim_driver.h"

namespace sim {

// Loads the rig file given by use_rig_file, else the one named by
// QATODAQMX_SIM_RIG, else the built-in rig, into the inventory; 0, or the
// error a bad rig file gives every later driver call. Nothing of a bad rig
// file is loaded: the inventory is left empty.
int32 load_rig();
// A rig file named by the control interface in place of the environment's;
// nullptr for the environment's again.
void use_rig_file(const char *path);
// Keeps the error of a rig that failed to load (0 for a good rig) for every
// later driver call.
void set_rig_error(int32 status, const std::string &text);
// The built-in rig, as its file sim/rig/builtin.json holds it.
extern const char *const BUILTIN_RIG;

}  // namespace sim

#endif
