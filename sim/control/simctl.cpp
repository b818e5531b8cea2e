// simctl: the simulated driver's control interface, reachable from Octave.
// It links the same driver library as QatoDAQmx.mex, so a test can reset the
// simulation, inject statuses, change the inventory and read the call log.
//
//   simctl('reset')
//   simctl('inject', function, nth, status [, 'instead' | 'after' | 'garble'])
//   entries = simctl('log')                 % cell column, oldest first
//   simctl('clear_log')
//   simctl('handle_base', base)             % uint64
//   simctl('set_reservation', device, 'none' | 'this' | 'other')
//   holder = simctl('reservation', device)  % 'none', 'this', 'other' or ''
//   simctl('inventory_clear')
//   simctl('add_device', name, kind, type, product_number, category, serial, ai, ao [, chassis])
//       kind: 'multifunction' | 'chassis' | 'module' | 'network'
//   simctl('module_list', chassis, raw_text)
//   status = simctl('add_channel', handle, physical_channel, is_output)
//   state = simctl('channel', handle, channel)  % struct: output, min, max, terminal_config,
//       coupling, excitation_kind, excitation_source, excitation_value
//   state = simctl('timing', handle)            % struct: timed, rate, active_edge, sample_mode,
//       samples_per_channel (uint64), clock_source, samples_held
//   status = simctl('rig', file)            % loads a rig file until the next reset; 0, or a simctl:rig
//                                           % error for a bad file (driver calls then fail with -200999)
//   status = simctl('rig')                  % back to the rig QATODAQMX_SIM_RIG names, or the built-in one
//   simctl('reset'), and the first simctl call after loading, report a bad QATODAQMX_SIM_RIG file so too
//   simctl('inject', ...) refuses a function the simulated driver does not export, listing those it does
//   text = simctl('builtin_rig')            % the built-in rig file's text
//   simctl('realtime', on)                  % real-time pacing on or off (logical)
//   on = simctl('realtime')
//   simctl('clock', 'manual' | 'wall')      % the pacing clock
//   simctl('advance', seconds)              % moves the manual clock on
//   seconds = simctl('last_wait')           % how long the last paced read waited
//   n = simctl('buffer_size', handle)       % samples per channel of an input task's buffer (uint64)
//   address = simctl('data_address', array) % where the array's data lies (uint64), as the log shows pointers
//   simctl('fire', terminal)                % one edge at a line or terminal, such as '/Dev1/PFI0'
//   level = simctl('level', line)           % 1 or 0: a line's level now, such as 'Dev1/port1/line0'
#include <cstdint>
#include <cstring>

#include "daqmx_sim.h"

extern "C" {
typedef struct mxArray_tag mxArray;
int mxGetString(const mxArray *array, char *buffer, std::int64_t capacity);
bool mxIsChar(const mxArray *array);
double mxGetScalar(const mxArray *array);
void *mxGetData(const mxArray *array);
int mxGetClassID(const mxArray *array);
std::size_t mxGetNumberOfElements(const mxArray *array);
mxArray *mxCreateDoubleScalar(double value);
mxArray *mxCreateString(const char *text);
mxArray *mxCreateCellMatrix(std::int64_t rows, std::int64_t columns);
void mxSetCell(mxArray *array, std::int64_t index, mxArray *value);
mxArray *mxCreateStructMatrix(std::int64_t rows, std::int64_t columns, int field_count, const char **field_names);
void mxSetField(mxArray *array, std::int64_t index, const char *field_name, mxArray *value);
mxArray *mxCreateNumericMatrix(std::int64_t rows, std::int64_t columns, int class_id, int complexity);
void mexErrMsgIdAndTxt(const char *identifier, const char *format, ...);
void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
}

namespace {

enum { TEXT = 4096, UINT64_CLASS = 15 };

struct Call {
    int nlhs;
    mxArray **plhs;
    int nrhs;
    const mxArray **prhs;  // the arguments after the command name
};

void refuse(const char *text) { mexErrMsgIdAndTxt("simctl:usage", "%s", text); }

void need(const Call &call, int arguments) {
    if (call.nrhs < arguments) {
        refuse("simctl: too few arguments");
    }
}

void text_of(const mxArray *argument, char buffer[TEXT]) {
    if (!mxIsChar(argument) || mxGetString(argument, buffer, TEXT) != 0) {
        refuse("simctl: expected a text argument");
    }
}

std::uint64_t unsigned_of(const mxArray *argument) {
    if (mxGetClassID(argument) == UINT64_CLASS && mxGetNumberOfElements(argument) >= 1) {
        std::uint64_t value;
        std::memcpy(&value, mxGetData(argument), sizeof value);
        return value;
    }
    return static_cast<std::uint64_t>(mxGetScalar(argument));
}

int32_t int_of(const mxArray *argument) { return static_cast<int32_t>(mxGetScalar(argument)); }

struct Word {
    const char *text;
    int32_t value;
};

int32_t word_of(const mxArray *argument, const Word *words) {
    char text[TEXT];
    text_of(argument, text);
    for (; words->text != nullptr; ++words) {
        if (std::strcmp(words->text, text) == 0) {
            return words->value;
        }
    }
    refuse("simctl: unknown word");
    return -1;
}

const Word FAULT_MODES[] = {
    {"instead", SIM_FAULT_INSTEAD}, {"after", SIM_FAULT_AFTER}, {"garble", SIM_FAULT_GARBLE}, {nullptr, 0}};
const Word HOLDERS[] = {
    {"none", SIM_RESERVED_NONE}, {"this", SIM_RESERVED_THIS_HOST}, {"other", SIM_RESERVED_OTHER_HOST}, {nullptr, 0}};
const Word KINDS[] = {{"multifunction", SIM_DEVICE_MULTIFUNCTION},
                      {"chassis", SIM_DEVICE_CHASSIS},
                      {"module", SIM_DEVICE_MODULE},
                      {"network", SIM_DEVICE_NETWORK},
                      {nullptr, 0}};

// A rig file that failed to load is a simctl error at once, naming the file,
// the place and the problem; every driver call fails with -200999 after it
// all the same.
void report_rig() {
    static char text[TEXT];
    if (simctl_rig_error(text, TEXT) != 0) {
        mexErrMsgIdAndTxt("simctl:rig", "simctl: the rig file could not be loaded:\n%s", text);
    }
}

void reset(const Call &) {
    simctl_reset();
    report_rig();
}

void inject(const Call &call) {
    need(call, 3);
    char function[TEXT];
    text_of(call.prhs[0], function);
    int32_t mode = call.nrhs > 3 ? word_of(call.prhs[3], FAULT_MODES) : SIM_FAULT_INSTEAD;
    if (simctl_inject(function, int_of(call.prhs[1]), int_of(call.prhs[2]), mode) != 0) {
        static char names[TEXT * 2];
        names[0] = '\0';
        for (int32_t i = 0; simctl_driver_function(i) != nullptr; ++i) {
            if (i > 0) {
                std::strncat(names, ", ", sizeof names - std::strlen(names) - 1);
            }
            std::strncat(names, simctl_driver_function(i), sizeof names - std::strlen(names) - 1);
        }
        mexErrMsgIdAndTxt("simctl:usage", "simctl: the simulated driver exports no function %s; it exports %s",
                          function, names);
    }
}

void log(const Call &call) {
    int32_t count = simctl_log_count();
    mxArray *entries = mxCreateCellMatrix(count, 1);
    char entry[TEXT];
    for (int32_t i = 0; i < count; ++i) {
        simctl_log_entry(i, entry, TEXT);
        mxSetCell(entries, i, mxCreateString(entry));
    }
    call.plhs[0] = entries;
}

void clear_log(const Call &) { simctl_log_clear(); }

void handle_base(const Call &call) {
    need(call, 1);
    simctl_set_handle_base(unsigned_of(call.prhs[0]));
}

void set_reservation(const Call &call) {
    need(call, 2);
    char device[TEXT];
    text_of(call.prhs[0], device);
    simctl_set_reservation(device, word_of(call.prhs[1], HOLDERS));
}

void reservation(const Call &call) {
    need(call, 1);
    char device[TEXT];
    text_of(call.prhs[0], device);
    int32_t holder = simctl_get_reservation(device);
    const char *text = "";
    for (const Word *word = HOLDERS; word->text != nullptr; ++word) {
        if (word->value == holder) {
            text = word->text;
        }
    }
    call.plhs[0] = mxCreateString(text);
}

void inventory_clear(const Call &) { simctl_inventory_clear(); }

void add_device(const Call &call) {
    need(call, 8);
    char name[TEXT];
    char type[TEXT];
    char chassis[TEXT];
    text_of(call.prhs[0], name);
    text_of(call.prhs[2], type);
    chassis[0] = '\0';
    if (call.nrhs > 8) {
        text_of(call.prhs[8], chassis);
    }
    simctl_add_device(name, word_of(call.prhs[1], KINDS), type, static_cast<uint32_t>(unsigned_of(call.prhs[3])),
                      int_of(call.prhs[4]), static_cast<uint32_t>(unsigned_of(call.prhs[5])), int_of(call.prhs[6]),
                      int_of(call.prhs[7]), chassis);
}

void module_list(const Call &call) {
    need(call, 2);
    char chassis[TEXT];
    char raw[TEXT];
    text_of(call.prhs[0], chassis);
    text_of(call.prhs[1], raw);
    simctl_set_module_list(chassis, raw);
}

void add_channel(const Call &call) {
    need(call, 3);
    char physical[TEXT];
    text_of(call.prhs[1], physical);
    int32_t status = simctl_add_channel(unsigned_of(call.prhs[0]), physical, int_of(call.prhs[2]));
    call.plhs[0] = mxCreateDoubleScalar(status);
}

mxArray *uint64_scalar(std::uint64_t value) {
    mxArray *array = mxCreateNumericMatrix(1, 1, UINT64_CLASS, 0);
    std::memcpy(mxGetData(array), &value, sizeof value);
    return array;
}

void channel(const Call &call) {
    need(call, 2);
    char name[TEXT];
    text_of(call.prhs[1], name);
    const char *names[64];
    double values[64];
    int32_t count = simctl_channel_fields(unsigned_of(call.prhs[0]), name, names, values, 64);
    if (count < 0) {
        refuse("simctl: no such task or channel");
    }
    count = count < 64 ? count : 64;
    mxArray *result = mxCreateStructMatrix(1, 1, count, names);
    for (int32_t k = 0; k < count; k++) {
        mxSetField(result, 0, names[k], mxCreateDoubleScalar(values[k]));
    }
    call.plhs[0] = result;
}

void timing(const Call &call) {
    need(call, 1);
    SimTimingState state;
    if (simctl_timing_state(unsigned_of(call.prhs[0]), &state) != 0) {
        refuse("simctl: no such task");
    }
    const char *fields[] = {"timed",        "rate",        "active_edge", "sample_mode", "samples_per_channel",
                            "clock_source", "samples_held"};
    mxArray *result = mxCreateStructMatrix(1, 1, 7, fields);
    mxSetField(result, 0, "timed", mxCreateDoubleScalar(state.timed));
    mxSetField(result, 0, "rate", mxCreateDoubleScalar(state.rate));
    mxSetField(result, 0, "active_edge", mxCreateDoubleScalar(state.active_edge));
    mxSetField(result, 0, "sample_mode", mxCreateDoubleScalar(state.sample_mode));
    mxSetField(result, 0, "samples_per_channel", uint64_scalar(state.samples_per_channel));
    mxSetField(result, 0, "clock_source", mxCreateString(state.clock_source));
    mxSetField(result, 0, "samples_held", mxCreateDoubleScalar(static_cast<double>(state.samples_held)));
    call.plhs[0] = result;
}

void rig(const Call &call) {
    char file[TEXT];
    file[0] = '\0';
    if (call.nrhs > 0) {
        text_of(call.prhs[0], file);
    }
    int32_t status = simctl_use_rig(file);
    report_rig();
    if (call.nlhs > 0) {
        call.plhs[0] = mxCreateDoubleScalar(status);
    }
}

void builtin_rig(const Call &call) { call.plhs[0] = mxCreateString(simctl_builtin_rig()); }

void realtime(const Call &call) {
    if (call.nrhs > 0) {
        simctl_set_realtime(mxGetScalar(call.prhs[0]) != 0.0 ? 1 : 0);
    } else {
        call.plhs[0] = mxCreateDoubleScalar(simctl_realtime());
    }
}

const Word CLOCKS[] = {{"wall", 0}, {"manual", 1}, {nullptr, 0}};

void pacing_clock(const Call &call) {
    need(call, 1);
    simctl_manual_clock(word_of(call.prhs[0], CLOCKS));
}

void advance(const Call &call) {
    need(call, 1);
    simctl_advance_clock(mxGetScalar(call.prhs[0]));
}

void last_wait(const Call &call) { call.plhs[0] = mxCreateDoubleScalar(simctl_last_wait()); }

void buffer_size(const Call &call) {
    need(call, 1);
    call.plhs[0] = uint64_scalar(simctl_input_buffer_size(unsigned_of(call.prhs[0])));
}

// The address of the data of the very array the caller holds: compared with
// the pointers of the call log, it shows which storage a driver call wrote.
void data_address(const Call &call) {
    need(call, 1);
    call.plhs[0] = uint64_scalar(reinterpret_cast<std::uintptr_t>(mxGetData(call.prhs[0])));
}

void fire(const Call &call) {
    need(call, 1);
    char terminal[TEXT];
    text_of(call.prhs[0], terminal);
    if (simctl_fire(terminal) != 0) {
        refuse("simctl: no such line or terminal");
    }
}

void level(const Call &call) {
    need(call, 1);
    char line[TEXT];
    text_of(call.prhs[0], line);
    int32_t value = simctl_line_level(line);
    if (value < 0) {
        refuse("simctl: no such line or terminal");
    }
    call.plhs[0] = mxCreateDoubleScalar(value);
}

struct Command {
    const char *name;
    void (*run)(const Call &);
    int outputs;
};

const Command COMMANDS[] = {
    {"reset", reset, 0},
    {"inject", inject, 0},
    {"log", log, 1},
    {"clear_log", clear_log, 0},
    {"handle_base", handle_base, 0},
    {"set_reservation", set_reservation, 0},
    {"reservation", reservation, 1},
    {"inventory_clear", inventory_clear, 0},
    {"add_device", add_device, 0},
    {"module_list", module_list, 0},
    {"add_channel", add_channel, 1},
    {"channel", channel, 1},
    {"timing", timing, 1},
    {"rig", rig, 1},
    {"builtin_rig", builtin_rig, 1},
    {"realtime", realtime, 1},
    {"clock", pacing_clock, 0},
    {"advance", advance, 0},
    {"last_wait", last_wait, 1},
    {"buffer_size", buffer_size, 1},
    {"data_address", data_address, 1},
    {"fire", fire, 0},
    {"level", level, 1},
    {nullptr, nullptr, 0},
};

}  // namespace

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
    if (nrhs < 1) {
        refuse("simctl: name a command");
    }
    char name[TEXT];
    text_of(prhs[0], name);
    // The first call after loading reports a bad rig file that
    // QATODAQMX_SIM_RIG names, whatever the command.
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        if (std::strcmp(name, "rig") != 0) {
            report_rig();
        }
    }
    for (const Command *command = COMMANDS; command->name != nullptr; ++command) {
        if (std::strcmp(command->name, name) == 0) {
            if (nlhs > command->outputs || (command->outputs > 0 && nlhs < 0)) {
                refuse("simctl: too many outputs");
            }
            command->run(Call{nlhs, plhs, nrhs - 1, prhs + 1});
            return;
        }
    }
    mexErrMsgIdAndTxt("simctl:usage", "simctl: unknown command %s", name);
}
