/* Control interface of the simulated NI-DAQmx driver, for tests.
 * The driver functions themselves are declared as the vendor's library
 * exports them; these extra functions exist only in the simulation. */
#ifndef DAQMX_SIM_H
#define DAQMX_SIM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* How an injected status takes effect. */
enum {
    SIM_FAULT_INSTEAD = 0, /* the call does nothing and returns the status */
    SIM_FAULT_AFTER = 1,   /* the call does its work; if that succeeds it returns the status */
    SIM_FAULT_GARBLE = 2,  /* the call fills its whole text buffer without a NUL and returns the status */
};

/* Reservation holders of a network device. */
enum { SIM_RESERVED_NONE = 0, SIM_RESERVED_THIS_HOST = 1, SIM_RESERVED_OTHER_HOST = 2 };

/* Device kinds of the inventory. */
enum { SIM_DEVICE_MULTIFUNCTION = 0, SIM_DEVICE_CHASSIS = 1, SIM_DEVICE_MODULE = 2, SIM_DEVICE_NETWORK = 3 };

/* Back to the rig named by QATODAQMX_SIM_RIG, or the built-in rig: its
 * inventory and pacing, no tasks, no faults, an empty log. */
void simctl_reset(void);

/* Makes the nth call (1 = the next one) of the named driver function, or
 * every call when nth is 0, end with the given status in the given mode.
 * Returns 0, or -1, injecting nothing, for a name that the simulated driver
 * does not export. */
int32_t simctl_inject(const char *function, int32_t nth, int32_t status, int32_t mode);

/* The names of the driver functions the simulation exports, from index 0;
 * NULL past the last. */
const char *simctl_driver_function(int32_t index);

/* The log of driver calls since the last reset or clear, one text each,
 * such as DAQmxReserveNetworkDevice("SimNet1", 1): the latest 10,000 of
 * them, oldest first. */
int32_t simctl_log_count(void);
int32_t simctl_log_entry(int32_t index, char *buffer, uint32_t size);
void simctl_log_clear(void);

/* Handles are base + 16 * n; tests may pick a base with high bits set. */
void simctl_set_handle_base(uint64_t base);

/* The reservation of a network device; -1 for a device that is no network device. */
void simctl_set_reservation(const char *device, int32_t holder);
int32_t simctl_get_reservation(const char *device);

/* Replacing the inventory: clear it, then add devices. A module names its
 * chassis; a chassis lists its modules in the driver's form unless a raw
 * module list text is set for it. */
void simctl_inventory_clear(void);
void simctl_add_device(const char *name, int32_t kind, const char *product_type, uint32_t product_number,
                       int32_t product_category, uint32_t serial_number, int32_t ai_count, int32_t ao_count,
                       const char *chassis);
void simctl_set_module_list(const char *chassis, const char *raw_list);

/* Adds channels to a task as channel creation would, range -10 to 10 V;
 * returns the driver's status. */
int32_t simctl_add_channel(uint64_t handle, const char *physical_channel, int32_t output);

/* A channel of a task as the simulation holds it, found by its name: the
 * names and values of its fields, at most capacity of them, always in the
 * same order (names are static texts). Returns how many fields a channel
 * has, or -1 when the task or the channel is unknown. Codes are the driver's:
 * coupling 10045 AC, 10050 DC, 10066 GND; excitation_kind 10134 current,
 * 10322 voltage, 10230 none; excitation_source 10200 internal, 10167
 * external, 10230 none. */
int32_t simctl_channel_fields(uint64_t handle, const char *channel, const char **names, double *values,
                              int32_t capacity);

/* A task's sample clock timing and its output buffer. */
typedef struct SimTimingState {
    int32_t timed; /* 1 once sample clock timing was configured */
    double rate;
    int32_t active_edge;
    int32_t sample_mode;
    uint64_t samples_per_channel;
    char clock_source[256]; /* the resolved terminal, such as /Dev1/ai/SampleClock; empty for the own clock */
    uint64_t samples_held;  /* samples per channel written and buffered */
} SimTimingState;

/* 0, or -1 when the task is unknown. */
int32_t simctl_timing_state(uint64_t handle, SimTimingState *state);

/* Loads a rig file in place of the one QATODAQMX_SIM_RIG names (NULL: that
 * one again) and resets as simctl_reset does, until the next reset. Returns
 * 0, or the error that every driver call then returns for a bad rig file;
 * the extended error information says where the file is wrong. */
int32_t simctl_use_rig(const char *path);

/* The error of the rig file that failed to load at the last reset (0 for
 * a good rig), with the extended text that names the file and the place;
 * text may be NULL. */
int32_t simctl_rig_error(char *text, uint32_t size);

/* The text of the built-in rig, which sim/rig/builtin.json holds too. */
const char *simctl_builtin_rig(void);

/* Real-time pacing: on, a running task makes its samples at its rate in
 * wall-clock time and a read waits for them. On unless the rig file or
 * QATODAQMX_SIM_REALTIME says otherwise, at each reset. */
void simctl_set_realtime(int32_t on);
int32_t simctl_realtime(void);

/* The pacing clock: the wall clock, or a manual one that stands still but
 * for simctl_advance_clock and the waits of reads, which move it on at
 * once by the time they wait. */
void simctl_manual_clock(int32_t on);
void simctl_advance_clock(double seconds);

/* How long, in seconds, the last paced read waited for its samples. */
double simctl_last_wait(void);

/* Samples per channel the buffer of a timed input task holds; 0 for an
 * unknown or untimed task. */
uint64_t simctl_input_buffer_size(uint64_t handle);

/* One edge at a line or terminal (/Dev1/PFI0 or Dev1/PFI0), as a pulse at
 * its pin gives: a task armed on it starts, whichever edge it waits for, and
 * counters at it count it. 0, or -1 for a name that is no line or terminal. */
int32_t simctl_fire(const char *terminal);

/* The level of a line or terminal now (Dev1/port1/line0): 1 high, 0 low,
 * -1 for a name that is no line or terminal. */
int32_t simctl_line_level(const char *line);

#ifdef __cplusplus
}
#endif

#endif
