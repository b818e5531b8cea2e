// The extension and the simulated driver each declare the driver's
// functions, types and constants from the driver's signatures. This file
// compiles both sets together: a function whose parameters differ between
// the two fails to compile, as a conflicting C declaration and in the
// static assertions below, and a function of the import list that either
// lacks fails to compile, naming it; the types and constants are compared
// here.
#include <gtest/gtest.h>

#include <type_traits>

#include "../../sim/sim_driver.h"
#include "../../src/bindings/driver.h"

namespace {

#define SAME_DECLARATION(function) \
    static_assert(std::is_same<decltype(&::function), decltype(&sim::function)>::value, #function)

// Every function the extension imports, from their one list
// (cmake/windows/nicaiu.def, through generated/driver_functions.h).
#define QATODAQMX_DRIVER_FUNCTION(function, bytes) SAME_DECLARATION(function);
#include "driver_functions.h"
#undef QATODAQMX_DRIVER_FUNCTION

static_assert(std::is_same<int32, sim::int32>::value, "int32");
static_assert(std::is_same<uInt32, sim::uInt32>::value, "uInt32");
static_assert(std::is_same<uInt64, sim::uInt64>::value, "uInt64");
static_assert(std::is_same<uInt8, sim::uInt8>::value, "uInt8");
static_assert(std::is_same<float64, sim::float64>::value, "float64");
static_assert(std::is_same<bool32, sim::bool32>::value, "bool32");
static_assert(std::is_same<TaskHandle, sim::TaskHandle>::value, "TaskHandle");

TEST(Declarations, ConstantsTheExtensionPassesHaveTheSimulationsValues) {
    struct Pair {
        const char *name;
        int32 extension;
        sim::int32 simulation;
    };
    const Pair pairs[] = {
        {"Rising", DAQmx_Val_Rising, sim::val::Rising},
        {"ContSamps", DAQmx_Val_ContSamps, sim::val::ContSamps},
        {"FiniteSamps", DAQmx_Val_FiniteSamps, sim::val::FiniteSamps},
        {"Volts", DAQmx_Val_Volts, sim::val::Volts},
        {"Cfg_Default", DAQmx_Val_Cfg_Default, sim::val::Cfg_Default},
        {"AC", DAQmx_Val_AC, sim::val::AC},
        {"Current", DAQmx_Val_Current, sim::val::Current},
        {"Internal", DAQmx_Val_Internal, sim::val::Internal},
        {"GroupByChannel", DAQmx_Val_GroupByChannel, sim::val::GroupByChannel},
        {"Falling", DAQmx_Val_Falling, sim::val::Falling},
        {"RisingSlope", DAQmx_Val_RisingSlope, sim::val::Rising},
        {"FallingSlope", DAQmx_Val_FallingSlope, sim::val::Falling},
        {"ChanPerLine", DAQmx_Val_ChanPerLine, sim::val::ChanPerLine},
        {"Hz", DAQmx_Val_Hz, sim::val::Hz},
        {"Seconds", DAQmx_Val_Seconds, sim::val::Seconds},
        {"Low", DAQmx_Val_Low, sim::val::Low},
        {"CountUp", DAQmx_Val_CountUp, sim::val::CountUp},
        {"LowFreq1Ctr", DAQmx_Val_LowFreq1Ctr, sim::val::LowFreq1Ctr},
        {"ChanForAllLines", DAQmx_Val_ChanForAllLines, sim::val::ChanForAllLines},
        {"High", DAQmx_Val_High, sim::val::High},
        {"Off", DAQmx_Val_Off, sim::val::Off},
        {"Log", DAQmx_Val_Log, sim::val::Log},
        {"LogAndRead", DAQmx_Val_LogAndRead, sim::val::LogAndRead},
        {"Open", DAQmx_Val_Open, sim::val::Open},
        {"OpenOrCreate", DAQmx_Val_OpenOrCreate, sim::val::OpenOrCreate},
        {"CreateOrReplace", DAQmx_Val_CreateOrReplace, sim::val::CreateOrReplace},
        {"Create", DAQmx_Val_Create, sim::val::Create},
        {"FromCustomScale", DAQmx_Val_FromCustomScale, sim::val::FromCustomScale},
        {"Amps", DAQmx_Val_Amps, sim::val::Amps},
        {"DegC", DAQmx_Val_DegC, sim::val::DegC},
        {"DegF", DAQmx_Val_DegF, sim::val::DegF},
        {"Kelvins", DAQmx_Val_Kelvins, sim::val::Kelvins},
        {"Strain", DAQmx_Val_Strain, sim::val::Strain},
        {"Ohms", DAQmx_Val_Ohms, sim::val::Ohms},
        {"AccelUnit_g", DAQmx_Val_AccelUnit_g, sim::val::AccelUnit_g},
        {"VoltsPerVolt", DAQmx_Val_VoltsPerVolt, sim::val::VoltsPerVolt},
        {"mVoltsPerVolt", DAQmx_Val_mVoltsPerVolt, sim::val::mVoltsPerVolt},
        {"mVoltsPerG", DAQmx_Val_mVoltsPerG, sim::val::mVoltsPerG},
        {"External", DAQmx_Val_External, sim::val::External},
        {"None", DAQmx_Val_None, sim::val::None},
        {"BuiltIn", DAQmx_Val_BuiltIn, sim::val::BuiltIn},
        {"ConstVal", DAQmx_Val_ConstVal, sim::val::ConstVal},
        {"Chan", DAQmx_Val_Chan, sim::val::Chan},
    };
    for (const Pair &pair : pairs) {
        EXPECT_EQ(pair.extension, pair.simulation) << pair.name;
    }
    EXPECT_EQ(DAQmx_Val_WaitInfinitely, sim::val::WaitInfinitely);
}

}  // namespace
