#include "arguments.h"

#include <cstdint>
#include <cstring>

void refuse_argument(const char *text) { mexErrMsgIdAndTxt("QatoDAQmx:param", "%s", text); }

void read_text_argument(const mxArray *argument, char buffer[TEXT_CAPACITY], const char *refusal) {
    if (mxGetString_700(argument, buffer, TEXT_CAPACITY) != 0) {
        refuse_argument(refusal);
    }
}

int32 handle_count(const mxArray *argument) { return static_cast<int32>(mxGetM(argument) * mxGetN(argument)); }

void require_handles(const mxArray *argument, int32 needed) {
    // Only a full numeric array holds M times N elements side by side in its
    // data: a sparse one holds its non-zero values alone, and a struct or cell
    // array holds pointers, none at all for a struct without fields.
    if (!mxIsNumeric(argument) || mxIsSparse(argument) || mxGetElementSize(argument) < sizeof(uInt64)) {
        refuse_argument("Invalid task handle: a task handle array is uint64");
    }
    if (mxGetM(argument) * mxGetN(argument) < static_cast<std::size_t>(needed)) {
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
    return *static_cast<const unsigned char *>(read_scalar(argument, 1, refusal)) != 0;
}

mxArray *uint64_scalar(uInt64 value) {
    mxArray *array = mxCreateNumericMatrix_700(1, 1, MX_CLASS_UINT64, MX_REAL);
    std::memcpy(mxGetData(array), &value, sizeof value);
    return array;
}

const void *read_scalar(const mxArray *argument, std::size_t width, const char *refusal) {
    // Only numeric, logical and char arrays hold their values in their data:
    // the elements of a struct or cell array are pointers, and a struct
    // without fields has no elements at all, whatever its element size says.
    bool holds_values = mxIsNumeric(argument) || mxIsLogical(argument) || mxIsChar(argument);
    if (!holds_values || mxIsSparse(argument) || mxGetElementSize(argument) < width ||
        mxGetM(argument) * mxGetN(argument) < 1) {
        refuse_argument(refusal);
    }
    const void *data = mxGetData(argument);
    if (data == nullptr) {
        refuse_argument(refusal);
    }
    return data;
}
