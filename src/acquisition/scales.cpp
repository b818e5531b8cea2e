// Custom scales: a linear scale made once, named by the channels that use it.
#include "../bindings/driver.h"
#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "acquisition.h"

namespace {

// The quantities a scale can start from: what its channels measure.
const NamedValue PRE_SCALED_UNITS[] = {
    {"volts", DAQmx_Val_Volts},
    {"amps", DAQmx_Val_Amps},
    {"deg_c", DAQmx_Val_DegC},
    {"deg_f", DAQmx_Val_DegF},
    {"kelvins", DAQmx_Val_Kelvins},
    {"strain", DAQmx_Val_Strain},
    {"ohms", DAQmx_Val_Ohms},
    {"hertz", DAQmx_Val_Hz},
    {"seconds", DAQmx_Val_Seconds},
    {"g", DAQmx_Val_AccelUnit_g},
    {"volts_per_volt", DAQmx_Val_VoltsPerVolt},
    {"millivolts_per_volt", DAQmx_Val_mVoltsPerVolt},
    {nullptr, 0},
};

// Both steps of read_scale_name, the test for text and the reading of it, refuse with this one
// message, so its wording has to suit either failure.
const char SCALE_NAME[] = "Invalid scale name: give the name of a scale made by create_linear_scale, such as 'psi'";

}  // namespace

// Returns the buffer itself when it holds a name and nullptr when the text is empty, so '' means
// no scale. The result points into the caller's buffer, which has to stay in scope until the
// driver call that takes the name.
const char *read_scale_name(const mxArray *argument, char buffer[TEXT_CAPACITY]) {
    if (!mxIsChar(argument)) {
        refuse_argument(SCALE_NAME);
    }
    read_text_argument(argument, buffer, SCALE_NAME);
    return buffer[0] == '\0' ? nullptr : buffer;
}

// Reads all five arguments before the one driver call. A linear scale turns x into slope * x +
// intercept: with slope 2.5 and intercept 0, 4 volts become 10 in the scaled units.
void cmd_create_linear_scale(mxArray *[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    char scaled_units[TEXT_CAPACITY];
    if (!mxIsChar(prhs[0])) {
        refuse_argument("Invalid scale name: give the new scale's name as text, such as 'psi'");
    }
    read_text_argument(prhs[0], name, "Invalid scale name: give the new scale's name as text, such as 'psi'");
    float64 slope = read_real(prhs[1], "Invalid slope: give a finite real number, such as 2.5");
    float64 intercept = read_real(prhs[2], "Invalid intercept: give a finite real number, such as 0");
    int32 pre_scaled = read_named_value(prhs[3], PRE_SCALED_UNITS,
                                        "Invalid pre-scaled units: give 'volts', 'amps', 'deg_c', 'deg_f', "
                                        "'kelvins', 'strain', 'ohms', 'hertz', 'seconds', 'g', 'volts_per_volt' or "
                                        "'millivolts_per_volt'");
    // Unlike the pre-scaled units, which must come from the table, the scaled units are free text,
    // so being text is what is tested here.
    if (!mxIsChar(prhs[4])) {
        refuse_argument("Invalid scaled units: give the scaled units as text, such as 'psi'");
    }
    read_text_argument(prhs[4], scaled_units, "Invalid scaled units: give the scaled units as text, such as 'psi'");
    report(DAQmxCreateLinScale(name, slope, intercept, pre_scaled, scaled_units));
}
