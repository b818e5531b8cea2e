// The argument readers of arguments.h: each takes an argument only after
// checking its class, size and value, and refuses it otherwise with a
// "QatoDAQmx:param" error, before any driver call uses it.
#include "arguments.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The largest element count of an array a command walks or hands on: the
// driver's counts are 32-bit signed.
const std::size_t MAX_ELEMENTS = 0x7FFFFFFFu;

// 2^64 as a double: the first double no uInt64 holds.
const double TWO_TO_THE_64 = 18446744073709551616.0;

// The first element of a numeric or logical argument, by value: integers and
// logicals exactly, as a sign and a magnitude; doubles and singles as a
// double.
struct Number {
    bool whole_class;  // an integer or logical class: negative and magnitude hold it
    bool negative;
    uInt64 magnitude;
    double real;  // a double or single class's value
};

template <typename Signed>
Number signed_number(const void *data) {
    Signed value;
    std::memcpy(&value, data, sizeof value);
    Number number = {true, value < 0, 0, 0.0};
    // The magnitude of the most negative value too, without overflow.
    number.magnitude = value < 0 ? static_cast<uInt64>(-(value + 1)) + 1 : static_cast<uInt64>(value);
    return number;
}

template <typename Unsigned>
Number unsigned_number(const void *data) {
    Unsigned value;
    std::memcpy(&value, data, sizeof value);
    return {true, false, static_cast<uInt64>(value), 0.0};
}

// Refuses anything but a real, full (not sparse) numeric or logical array
// with at least one element; otherwise its first element's value.
Number read_number(const mxArray *argument, const char *refusal) {
    if (!(mxIsNumeric(argument) || mxIsLogical(argument)) || mxIsComplex(argument) || mxIsSparse(argument) ||
        mxGetM(argument) * mxGetN(argument) < 1) {
        refuse_argument(refusal);
    }
    const void *data = mxGetData(argument);
    if (data == nullptr) {
        refuse_argument(refusal);
    }
    switch (mxGetClassID(argument)) {
        case MX_CLASS_DOUBLE: {
            double value;
            std::memcpy(&value, data, sizeof value);
            return {false, false, 0, value};
        }
        case MX_CLASS_SINGLE: {
            float value;
            std::memcpy(&value, data, sizeof value);
            return {false, false, 0, static_cast<double>(value)};
        }
        case MX_CLASS_LOGICAL:
        case MX_CLASS_UINT8:
            return unsigned_number<std::uint8_t>(data);
        case MX_CLASS_INT8:
            return signed_number<std::int8_t>(data);
        case MX_CLASS_INT16:
            return signed_number<std::int16_t>(data);
        case MX_CLASS_UINT16:
            return unsigned_number<std::uint16_t>(data);
        case MX_CLASS_INT32:
            return signed_number<std::int32_t>(data);
        case MX_CLASS_UINT32:
            return unsigned_number<std::uint32_t>(data);
        case MX_CLASS_INT64:
            return signed_number<std::int64_t>(data);
        case MX_CLASS_UINT64:
            return unsigned_number<std::uint64_t>(data);
        default:
            refuse_argument(refusal);
    }
    return {};
}

// The edges and slopes a trigger or a counter takes. The driver gives an
// edge and a slope of the same direction the same value.
const NamedValue EDGE_NAMES[] = {
    {"rising", DAQmx_Val_Rising},
    {"falling", DAQmx_Val_Falling},
    {nullptr, 0},
};

// The terminal configurations of an analog input.
const NamedValue TERMINAL_CONFIGURATIONS[] = {
    {"default", DAQmx_Val_Cfg_Default},
    {"rse", DAQmx_Val_RSE},
    {"nrse", DAQmx_Val_NRSE},
    {"differential", DAQmx_Val_Diff},
    {"pseudodifferential", DAQmx_Val_PseudoDiff},
    {nullptr, 0},
};

// True when number is exactly -1.
bool is_minus_one(const Number &number) {
    return number.whole_class ? number.negative && number.magnitude == 1 : number.real == -1.0;
}

}  // namespace

void refuse_argument(const char *text) { mexErrMsgIdAndTxt("QatoDAQmx:param", "%s", text); }

bool copy_text(const mxArray *argument, char buffer[TEXT_CAPACITY]) {
    if (mxGetString_700(argument, buffer, TEXT_CAPACITY) != 0) {
        return false;
    }
    // A NUL inside the text would end it there for the driver: the copy is
    // shorter than the text's characters (each of which takes at least one
    // byte in the host's encoding).
    return std::strlen(buffer) >= mxGetM(argument) * mxGetN(argument);
}

void read_text_argument(const mxArray *argument, char buffer[TEXT_CAPACITY], const char *refusal) {
    if (!copy_text(argument, buffer)) {
        refuse_argument(refusal);
    }
}

int32 handle_count(const mxArray *argument) {
    // Compared before multiplying, so that no product of sizes can wrap
    // round to a small count.
    std::size_t rows = mxGetM(argument);
    std::size_t columns = mxGetN(argument);
    if (columns != 0 && rows > MAX_ELEMENTS / columns) {
        refuse_argument("Invalid task handle: the task handle array has 2^31 or more elements");
    }
    return static_cast<int32>(rows * columns);
}

void require_handles(const mxArray *argument, int32 needed) {
    // Only a full uint64 or int64 array holds handles: create_task makes
    // uint64 ones, and int64 holds the same 8 bytes. A double's bytes name no
    // task, and a sparse array holds its non-zero values alone.
    int class_id = mxGetClassID(argument);
    if ((class_id != MX_CLASS_UINT64 && class_id != MX_CLASS_INT64) || mxIsSparse(argument) || mxIsComplex(argument) ||
        mxGetElementSize(argument) != sizeof(uInt64)) {
        refuse_argument("Invalid task handle: give the uint64 handle array that create_task returned");
    }
    if (static_cast<std::size_t>(handle_count(argument)) < static_cast<std::size_t>(needed)) {
        refuse_argument("Invalid task handle: the task handle array is empty");
    }
    if (mxGetData(argument) == nullptr) {
        refuse_argument("Invalid task handle: the task handle array is empty");
    }
}

TaskHandle handle_at(const void *data, int32 index) {
    uInt64 element;
    std::memcpy(&element, static_cast<const unsigned char *>(data) + sizeof(uInt64) * index, sizeof element);
    // The conversion keeps the low-order bits: the whole value in a 64-bit
    // build, the low 32 bits in a 32-bit one.
    return reinterpret_cast<TaskHandle>(static_cast<std::uintptr_t>(element));
}

uInt64 widen_handle(TaskHandle handle) {
    // intptr_t is as wide as the handle, so widening it to 64 bits copies its
    // sign into the high bits of a 32-bit build's element.
    return static_cast<uInt64>(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(handle)));
}

const void *read_tasks(const mxArray *argument, int32 *count) {
    *count = handle_count(argument);
    if (*count <= 0) {
        return nullptr;
    }
    require_handles(argument, *count);
    return mxGetData(argument);
}

TaskHandle read_task_handle(const mxArray *argument) {
    require_handles(argument, 1);
    return handle_at(mxGetData(argument), 0);
}

const double *read_doubles(const mxArray *argument, std::size_t needed, const char *refusal) {
    // A sparse array's data holds only its non-zero elements, so its size
    // says nothing of how many doubles mxGetPr may be read for.
    if (!mxIsDouble(argument) || mxIsComplex(argument) || mxIsSparse(argument) ||
        mxGetM(argument) * mxGetN(argument) < needed) {
        refuse_argument(refusal);
    }
    const double *data = mxGetPr(argument);
    if (data == nullptr && needed > 0) {
        refuse_argument(refusal);
    }
    return data;
}

bool read_flag(const mxArray *argument, const char *refusal) {
    Number number = read_number(argument, refusal);
    if (number.whole_class) {
        return number.magnitude != 0;
    }
    if (std::isnan(number.real)) {
        refuse_argument(refusal);
    }
    return number.real != 0.0;
}

uInt64 read_whole_number(const mxArray *argument, uInt64 maximum, const char *refusal) {
    Number number = read_number(argument, refusal);
    uInt64 value = number.magnitude;
    if (number.whole_class) {
        if (number.negative && value != 0) {
            refuse_argument(refusal);
        }
    } else {
        // NaN fails every comparison, so it is refused with the fractions.
        if (!(number.real >= 0.0 && number.real < TWO_TO_THE_64) || std::floor(number.real) != number.real) {
            refuse_argument(refusal);
        }
        value = static_cast<uInt64>(number.real);
    }
    if (value > maximum) {
        refuse_argument(refusal);
    }
    return value;
}

int32 read_sample_count(const mxArray *argument, bool every_available, const char *refusal) {
    if (every_available && is_minus_one(read_number(argument, refusal))) {
        return READ_ALL_AVAILABLE;
    }
    return static_cast<int32>(read_whole_number(argument, MAX_ELEMENTS, refusal));
}

float64 read_real(const mxArray *argument, const char *refusal) {
    Number number = read_number(argument, refusal);
    double value = number.real;
    if (number.whole_class) {
        value = static_cast<double>(number.magnitude);
        value = number.negative ? -value : value;
    }
    if (!std::isfinite(value)) {
        refuse_argument(refusal);
    }
    return value;
}

const char SAMPLE_COUNT_REFUSAL[] =
    "Invalid sample count: give a whole number from 0 to 2147483647, or -1 for every sample available now, "
    "such as 1000";

const char TIMEOUT_REFUSAL[] =
    "Invalid timeout: give the seconds to wait, 0 or more, or -1 to wait without a limit, such as 10";

float64 read_timeout(const mxArray *argument, const char *refusal) {
    if (argument == nullptr) {
        return DAQmx_Val_WaitInfinitely;
    }
    Number number = read_number(argument, refusal);
    if (!number.whole_class && number.real == INFINITY) {
        return DAQmx_Val_WaitInfinitely;
    }
    if (is_minus_one(number)) {
        return DAQmx_Val_WaitInfinitely;
    }
    float64 seconds = read_real(argument, refusal);
    if (seconds < 0.0) {
        refuse_argument(refusal);
    }
    return seconds;
}

int32 read_named_value(const mxArray *argument, const NamedValue names[], const char *refusal) {
    char text[TEXT_CAPACITY];
    if (!mxIsChar(argument)) {
        refuse_argument(refusal);
    }
    read_text_argument(argument, text, refusal);
    for (const NamedValue *row = names; row->name != nullptr; ++row) {
        if (std::strcmp(text, row->name) == 0) {
            return row->value;
        }
    }
    refuse_argument(refusal);
    return 0;
}

int32 read_edge(const mxArray *argument, const char *refusal) {
    return read_named_value(argument, EDGE_NAMES, refusal);
}

bool is_given(const mxArray *argument) {
    return argument != nullptr && !(mxIsDouble(argument) && mxGetM(argument) * mxGetN(argument) == 0);
}

int32 read_terminal_configuration(const mxArray *argument) {
    return read_named_value(argument, TERMINAL_CONFIGURATIONS,
                            "Invalid terminal configuration: give 'default', 'rse', 'nrse', 'differential' or "
                            "'pseudodifferential'");
}

int32 *count_output(mxArray **slot) {
    *slot = mxCreateNumericMatrix_700(1, 1, MX_CLASS_INT32, MX_REAL);
    return static_cast<int32 *>(mxGetData(*slot));
}

mxArray *uint64_scalar(uInt64 value) {
    mxArray *array = mxCreateNumericMatrix_700(1, 1, MX_CLASS_UINT64, MX_REAL);
    std::memcpy(mxGetData(array), &value, sizeof value);
    return array;
}

mxArray *double_scalar(double value) {
    mxArray *array = mxCreateNumericMatrix_700(1, 1, MX_CLASS_DOUBLE, MX_REAL);
    *mxGetPr(array) = value;
    return array;
}
