// What a device can do: its channels and lines, its voltage ranges, its
// sample rates, whether it is simulated and its product category, as one
// struct. A property the device does not have leaves its field empty.
#include <cstdio>
#include <cstring>

#include "../gateway/arguments.h"
#include "../gateway/status.h"
#include "devices.h"

namespace {

typedef int32(DAQMX_CALL *ListQuery)(const char[], char *, uInt32);
typedef int32(DAQMX_CALL *RangeQuery)(const char[], float64 *, uInt32);
typedef int32(DAQMX_CALL *RateQuery)(const char[], float64 *);

struct CategoryName {
    int32 value;
    const char *name;
};

// The driver's names of its product categories.
const CategoryName CATEGORY_NAMES[] = {
    {14643, "MSeriesDAQ"},
    {15858, "XSeriesDAQ"},
    {14642, "ESeriesDAQ"},
    {14644, "SSeriesDAQ"},
    {14662, "BSeriesDAQ"},
    {14645, "SCSeriesDAQ"},
    {14646, "USBDAQ"},
    {14647, "AOSeries"},
    {14648, "DigitalIO"},
    {14661, "TIOSeries"},
    {14649, "DynamicSignalAcquisition"},
    {14650, "Switches"},
    {14658, "CompactDAQChassis"},
    {14659, "CSeriesModule"},
    {14660, "SCXIModule"},
    {14704, "SCCConnectorBlock"},
    {14705, "SCCModule"},
    {14755, "NIELVIS"},
    {14829, "NetworkDAQ"},
    {15886, "SCExpress"},
    {12588, "Unknown"},
};

const char *category_name(int32 value) {
    for (const CategoryName &entry : CATEGORY_NAMES) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return "Unknown";
}

// Whether a query's status leaves its field empty: the device does not have
// the property. Any other non-zero status is reported, so that an error
// ends the command and a warning is shown before it goes on.
bool unsupported(int32 status) {
    if (status == DAQmxErrorAttributeNotSupported) {
        return true;
    }
    report(status);
    return false;
}

// A 1-by-n cell row of the names in a driver list, "Dev1/ai0, Dev1/ai1";
// the list's separators are overwritten with NULs.
mxArray *name_row(char *list) {
    int count = 0;
    for (char *at = list; *at != '\0'; ++at) {
        if (at == list || at[-1] == ',') {
            count += 1;
        }
    }
    mxArray *names = mxCreateCellMatrix_700(1, count);
    char *start = list;
    for (int i = 0; i < count; ++i) {
        while (*start == ' ') {
            ++start;
        }
        char *end = std::strchr(start, ',');
        if (end != nullptr) {
            *end = '\0';
        }
        mxSetCell_700(names, i, mxCreateString(start));
        start = end != nullptr ? end + 1 : start + std::strlen(start);
    }
    return names;
}

// The driver's getters of lists first say how large a buffer the list
// needs: their answer to a buffer of size 0 is that size, not a warning. A
// list of a large device (96 digital lines) outgrows TEXT_CAPACITY, so the
// buffer comes from the host, which frees it at the end of the call, after
// an error too.

mxArray *names_of(const char *device, ListQuery query) {
    int32 needed = query(device, nullptr, 0);
    if ((needed < 0 && unsupported(needed)) || needed <= 0) {
        return mxCreateCellMatrix_700(1, 0);
    }
    uInt32 size = static_cast<uInt32>(needed);
    char *list = static_cast<char *>(mxMalloc(size));
    list[0] = '\0';
    int32 status = query(device, list, size);
    // Whatever the driver left in the buffer, its text ends inside it.
    list[size - 1] = '\0';
    mxArray *names = unsupported(status) ? mxCreateCellMatrix_700(1, 0) : name_row(list);
    mxFree(list);
    return names;
}

// An n-by-2 matrix of [min max] rows from the driver's flat pairs.
mxArray *ranges_of(const char *device, RangeQuery query) {
    int32 needed = query(device, nullptr, 0);
    if (needed < 0 && unsupported(needed)) {
        return mxCreateNumericMatrix_700(0, 2, MX_CLASS_DOUBLE, MX_REAL);
    }
    int pairs = needed > 0 ? needed / 2 : 0;
    mxArray *ranges = mxCreateNumericMatrix_700(pairs, 2, MX_CLASS_DOUBLE, MX_REAL);
    if (pairs == 0) {
        return ranges;
    }
    uInt32 elements = static_cast<uInt32>(needed);
    float64 *flat = static_cast<float64 *>(mxMalloc(elements * sizeof(float64)));
    std::memset(flat, 0, elements * sizeof(float64));
    if (unsupported(query(device, flat, elements))) {
        mxFree(flat);
        return mxCreateNumericMatrix_700(0, 2, MX_CLASS_DOUBLE, MX_REAL);
    }
    double *column = mxGetPr(ranges);
    for (int i = 0; i < pairs; ++i) {
        column[i] = flat[2 * i];
        column[pairs + i] = flat[2 * i + 1];
    }
    mxFree(flat);
    return ranges;
}

mxArray *rate_of(const char *device, RateQuery query) {
    float64 rate = 0.0;
    if (unsupported(query(device, &rate))) {
        return mxCreateNumericMatrix_700(0, 0, MX_CLASS_DOUBLE, MX_REAL);
    }
    return double_scalar(rate);
}

mxArray *simulated(const char *device) {
    bool32 is_simulated = 0;
    if (unsupported(DAQmxGetDevIsSimulated(device, &is_simulated))) {
        return mxCreateLogicalMatrix_700(0, 0);
    }
    return mxCreateLogicalScalar(is_simulated != 0);
}

mxArray *category_of(const char *device) {
    int32 category = 0;
    if (unsupported(DAQmxGetDevProductCategory(device, &category))) {
        return mxCreateString("");
    }
    return mxCreateString(category_name(category));
}

// The measurement types of analog inputs, by the names the channel commands
// use; a type of the driver's not listed here shows as its number.
const CategoryName MEASUREMENT_NAMES[] = {
    {10322, "voltage"},      {10134, "current"}, {10303, "thermocouple"},  {10301, "rtd"},
    {10300, "strain_gauge"}, {15908, "bridge"},  {10356, "accelerometer"},
};

// A 1-by-n cell row of the names of what the device's analog inputs
// measure; empty for a device without them.
mxArray *measurement_types_of(const char *device) {
    int32 needed = DAQmxGetDevAISupportedMeasTypes(device, nullptr, 0);
    if ((needed < 0 && unsupported(needed)) || needed <= 0) {
        return mxCreateCellMatrix_700(1, 0);
    }
    uInt32 count = static_cast<uInt32>(needed);
    int32 *types = static_cast<int32 *>(mxMalloc(count * sizeof(int32)));
    std::memset(types, 0, count * sizeof(int32));
    if (unsupported(DAQmxGetDevAISupportedMeasTypes(device, types, count))) {
        mxFree(types);
        return mxCreateCellMatrix_700(1, 0);
    }
    mxArray *names = mxCreateCellMatrix_700(1, static_cast<std::size_t>(count));
    for (uInt32 i = 0; i < count; ++i) {
        char number[16];
        const char *name = nullptr;
        for (const CategoryName &entry : MEASUREMENT_NAMES) {
            name = entry.value == types[i] ? entry.name : name;
        }
        if (name == nullptr) {
            std::snprintf(number, sizeof number, "%d", static_cast<int>(types[i]));
            name = number;
        }
        mxSetCell_700(names, i, mxCreateString(name));
    }
    mxFree(types);
    return names;
}

}  // namespace

void cmd_get_device_capabilities(mxArray *plhs[], const mxArray *prhs[]) {
    char name[TEXT_CAPACITY];
    read_text_argument(prhs[0], name, "Invalid device name");
    const char *fields[] = {"AIPhysicalChans",
                            "AOPhysicalChans",
                            "DILines",
                            "DOLines",
                            "CIPhysicalChans",
                            "COPhysicalChans",
                            "AIVoltageRanges",
                            "AOVoltageRanges",
                            "AIMaxSingleChanRate",
                            "AIMaxMultiChanRate",
                            "AIMinRate",
                            "AOMaxRate",
                            "IsSimulated",
                            "ProductCategoryName",
                            "AISupportedMeasTypes"};
    mxArray *caps = mxCreateStructMatrix_700(1, 1, sizeof fields / sizeof fields[0], fields);
    // The queries in the order of the fields.
    mxSetField_700(caps, 0, "AIPhysicalChans", names_of(name, DAQmxGetDevAIPhysicalChans));
    mxSetField_700(caps, 0, "AOPhysicalChans", names_of(name, DAQmxGetDevAOPhysicalChans));
    mxSetField_700(caps, 0, "DILines", names_of(name, DAQmxGetDevDILines));
    mxSetField_700(caps, 0, "DOLines", names_of(name, DAQmxGetDevDOLines));
    mxSetField_700(caps, 0, "CIPhysicalChans", names_of(name, DAQmxGetDevCIPhysicalChans));
    mxSetField_700(caps, 0, "COPhysicalChans", names_of(name, DAQmxGetDevCOPhysicalChans));
    mxSetField_700(caps, 0, "AIVoltageRanges", ranges_of(name, DAQmxGetDevAIVoltageRngs));
    mxSetField_700(caps, 0, "AOVoltageRanges", ranges_of(name, DAQmxGetDevAOVoltageRngs));
    mxSetField_700(caps, 0, "AIMaxSingleChanRate", rate_of(name, DAQmxGetDevAIMaxSingleChanRate));
    mxSetField_700(caps, 0, "AIMaxMultiChanRate", rate_of(name, DAQmxGetDevAIMaxMultiChanRate));
    mxSetField_700(caps, 0, "AIMinRate", rate_of(name, DAQmxGetDevAIMinRate));
    mxSetField_700(caps, 0, "AOMaxRate", rate_of(name, DAQmxGetDevAOMaxRate));
    mxSetField_700(caps, 0, "IsSimulated", simulated(name));
    mxSetField_700(caps, 0, "ProductCategoryName", category_of(name));
    mxSetField_700(caps, 0, "AISupportedMeasTypes", measurement_types_of(name));
    plhs[0] = caps;
}
