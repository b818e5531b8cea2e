// Start and reference triggers for every task of a TaskHandleArray: on a
// digital edge at a terminal, on an analog level crossed with a slope, or
// none.
#include <cstdint>

#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

enum TriggerKind { TRIGGER_NONE, TRIGGER_DIGITAL, TRIGGER_ANALOG };

const NamedValue TRIGGER_KINDS[] = {
    {"digital", TRIGGER_DIGITAL},
    {"analog", TRIGGER_ANALOG},
    {"none", TRIGGER_NONE},
    {nullptr, 0},
};

// One trigger as the arguments give it; all of it is read before the first
// driver call.
struct Trigger {
    int32 kind;
    char source[TEXT_CAPACITY];
    int32 edge;  // the edge of a digital trigger, the slope of an analog one
    float64 level;
    uInt32 pretrigger;
};

// Reads the kind, then exactly the arguments that kind takes: a source and
// an edge for a digital trigger, a source, a slope and a level for an
// analog one, and the pretrigger samples last for a reference trigger.
void read_trigger(const mxArray *prhs[], bool reference, Trigger *trigger) {
    trigger->kind =
        read_named_value(prhs[1], TRIGGER_KINDS, "Invalid trigger kind: give 'digital', 'analog' or 'none'");
    trigger->source[0] = '\0';
    trigger->edge = DAQmx_Val_Rising;
    trigger->level = 0.0;
    trigger->pretrigger = 0;

    // Arguments 3 on that each kind takes.
    int taken = trigger->kind == TRIGGER_NONE ? 0 : trigger->kind == TRIGGER_DIGITAL ? 2 : 3;
    taken += trigger->kind != TRIGGER_NONE && reference ? 1 : 0;
    int most = reference ? 4 : 3;
    int given = 0;
    while (given < most && prhs[2 + given] != nullptr) {
        ++given;
    }
    if (given != taken) {
        if (reference) {
            refuse_argument(trigger->kind == TRIGGER_NONE ? "Invalid arguments: a reference trigger of 'none' takes "
                                                            "no more arguments: QatoDAQmx('configure_reference_"
                                                            "trigger', t, 'none')"
                            : trigger->kind == TRIGGER_DIGITAL
                                ? "Invalid arguments: a digital reference trigger takes a source, an edge and the "
                                  "pretrigger samples: QatoDAQmx('configure_reference_trigger', t, 'digital', "
                                  "source, edge, pretrigger)"
                                : "Invalid arguments: an analog reference trigger takes a source, a slope, a level "
                                  "and the pretrigger samples: QatoDAQmx('configure_reference_trigger', t, "
                                  "'analog', source, slope, level, pretrigger)");
        }
        refuse_argument(trigger->kind == TRIGGER_NONE
                            ? "Invalid arguments: a start trigger of 'none' takes no more arguments: "
                              "QatoDAQmx('configure_start_trigger', t, 'none')"
                        : trigger->kind == TRIGGER_DIGITAL
                            ? "Invalid arguments: a digital start trigger takes a source and an edge: "
                              "QatoDAQmx('configure_start_trigger', t, 'digital', source, edge)"
                            : "Invalid arguments: an analog start trigger takes a source, a slope and a level: "
                              "QatoDAQmx('configure_start_trigger', t, 'analog', source, slope, level)");
    }
    if (trigger->kind == TRIGGER_NONE) {
        return;
    }
    if (trigger->kind == TRIGGER_DIGITAL) {
        read_text_argument(prhs[2], trigger->source,
                           "Invalid trigger source: give a terminal name such as '/Dev1/PFI0'");
        trigger->edge = read_edge(prhs[3], "Invalid edge: give 'rising' or 'falling'");
    } else {
        read_text_argument(prhs[2], trigger->source,
                           "Invalid trigger source: give an analog channel such as 'Dev1/ai0'");
        trigger->edge = read_edge(prhs[3], "Invalid slope: give 'rising' or 'falling'");
        trigger->level = read_real(prhs[4], "Invalid trigger level: give a finite real number of volts");
    }
    if (reference) {
        trigger->pretrigger = static_cast<uInt32>(
            read_whole_number(prhs[trigger->kind == TRIGGER_DIGITAL ? 4 : 5], UINT32_MAX,
                              "Invalid pretrigger samples: give a whole number from 0 to 4294967295, such as 100"));
    }
}

int32 set_start_trigger(TaskHandle task, const Trigger &trigger) {
    switch (trigger.kind) {
        case TRIGGER_DIGITAL:
            return DAQmxCfgDigEdgeStartTrig(task, trigger.source, trigger.edge);
        case TRIGGER_ANALOG:
            return DAQmxCfgAnlgEdgeStartTrig(task, trigger.source, trigger.edge, trigger.level);
        default:
            return DAQmxDisableStartTrig(task);
    }
}

int32 set_reference_trigger(TaskHandle task, const Trigger &trigger) {
    switch (trigger.kind) {
        case TRIGGER_DIGITAL:
            return DAQmxCfgDigEdgeRefTrig(task, trigger.source, trigger.edge, trigger.pretrigger);
        case TRIGGER_ANALOG:
            return DAQmxCfgAnlgEdgeRefTrig(task, trigger.source, trigger.edge, trigger.level, trigger.pretrigger);
        default:
            return DAQmxDisableRefTrig(task);
    }
}

// Both commands: every task of the array in storage order, each status
// reported before the next task is touched.
void configure_trigger(const mxArray *prhs[], bool reference) {
    int32 count = 0;
    const void *handles = read_tasks(prhs[0], &count);
    Trigger trigger;
    read_trigger(prhs, reference, &trigger);
    for (int32 i = 0; i < count; ++i) {
        TaskHandle task = handle_at(handles, i);
        report(reference ? set_reference_trigger(task, trigger) : set_start_trigger(task, trigger));
    }
}

}  // namespace

void cmd_configure_start_trigger(mxArray *[], const mxArray *prhs[]) { configure_trigger(prhs, false); }

void cmd_configure_reference_trigger(mxArray *[], const mxArray *prhs[]) { configure_trigger(prhs, true); }
