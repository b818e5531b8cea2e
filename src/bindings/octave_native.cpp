// QatoDAQmx.oct: the extension as a native Octave function. The operations
// of host.h are defined here over Octave's own values, and the function
// below hands each call to the one gateway, mexFunction, as Octave's MEX
// layer would, minus that layer's copy of every output: an array the
// extension creates is the Octave array the caller receives, so the driver
// writes its samples straight into the caller's matrix.
//
// What a call creates (arrays not yet handed back, mxMalloc blocks) is held
// by the call and released when it ends, whether it returns or an error
// unwinds it. Errors and warnings are Octave's own, raised with the same
// identifiers and texts, behind the function's name, as Octave's MEX layer
// gives them.
#include <octave/oct.h>

#include <octave/Cell.h>
#include <octave/oct-map.h>

#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// help QatoDAQmx: the text of help/QatoDAQmx.m, made at build time.
#include "qatodaqmx_help.h"

// Octave's headers declare a class of their own named mxArray, so the
// extension's declarations live in a namespace here; the functions keep
// their C linkage, which is what the extension's code links to.
namespace host {
#include "../gateway/gateway.h"
}

// The function's name: QatoDAQmx, unless a build names it otherwise (the
// benchmark's QatoDAQmx_null_oct on its null driver).
#ifndef QATODAQMX_NATIVE_NAME
#define QATODAQMX_NATIVE_NAME QatoDAQmx
#endif
#define QATODAQMX_TEXT_OF(name) #name
#define QATODAQMX_NAME_TEXT(name) QATODAQMX_TEXT_OF(name)

namespace {

const char FUNCTION_NAME[] = QATODAQMX_NAME_TEXT(QATODAQMX_NATIVE_NAME);

enum class Kind { VALUE, CELL, STRUCT };

}  // namespace

// An argument, or an array the extension created. A numeric, logical or
// char array is its Octave value, whose storage mxGetData hands out; a cell
// or struct array keeps the arrays stored in it until the call ends, when it
// becomes an Octave value itself.
struct host::mxArray_tag {
    Kind kind = Kind::VALUE;
    octave_value value;
    int class_id = host::MX_CLASS_UNKNOWN;
    octave_idx_type rows = -1;  // -1 until first asked for, for an argument
    octave_idx_type columns = 0;
    std::vector<std::string> fields;         // a struct's field names, in order
    std::vector<host::mxArray_tag *> slots;  // elements in storage order; a struct's fields inside each element
    host::mxArray_tag *next_created = nullptr;
};

namespace {

using host::mxArray;

// A block of mxMalloc, behind its link in the call's list of blocks.
struct alignas(alignof(std::max_align_t)) Block {
    Block *previous;
    Block *next;
};

// Arrays a call keeps in place before it takes any from the heap: enough
// for every command's arguments and outputs.
enum { LOCAL_ARRAYS = 16 };

// What one call holds until it ends.
struct Call {
    mxArray local[LOCAL_ARRAYS];
    int local_used = 0;
    mxArray *created = nullptr;  // those beyond the local ones, newest first
    Block *blocks = nullptr;
    Call *outer = nullptr;
};

// The call in progress. Octave runs one call at a time; a call made while
// another is in progress (none of the extension's) would find its own here
// and hand the outer one back when it ends.
Call *call_in_progress = nullptr;

Call &current_call() {
    if (call_in_progress == nullptr) {
        error("%s: the host's operations are used outside a call", FUNCTION_NAME);
    }
    return *call_in_progress;
}

// Sets up the call frame and releases everything the call still holds when
// the call ends, normally or by an error.
class CallScope {
public:
    CallScope() {
        call_.outer = call_in_progress;
        call_in_progress = &call_;
    }
    ~CallScope() {
        while (call_.created != nullptr) {
            mxArray *array = call_.created;
            call_.created = array->next_created;
            delete array;
        }
        while (call_.blocks != nullptr) {
            Block *block = call_.blocks;
            call_.blocks = block->next;
            std::free(block);
        }
        call_in_progress = call_.outer;
    }
    CallScope(const CallScope &) = delete;
    CallScope &operator=(const CallScope &) = delete;

private:
    Call call_;
};

// The host's class of an Octave value, by the first test it passes. A
// struct is no object's; every other value is of the unknown class.
struct ClassTest {
    bool (octave_value::*passes)() const;
    int class_id;
};

const ClassTest CLASS_TESTS[] = {
    {&octave_value::is_double_type, host::MX_CLASS_DOUBLE},
    {&octave_value::is_single_type, host::MX_CLASS_SINGLE},
    {&octave_value::is_char_matrix, host::MX_CLASS_CHAR},
    {&octave_value::islogical, host::MX_CLASS_LOGICAL},
    {&octave_value::iscell, host::MX_CLASS_CELL},
    {&octave_value::is_function_handle, host::MX_CLASS_FUNCTION},
    {&octave_value::is_int8_type, host::MX_CLASS_INT8},
    {&octave_value::is_uint8_type, host::MX_CLASS_UINT8},
    {&octave_value::is_int16_type, host::MX_CLASS_INT16},
    {&octave_value::is_uint16_type, host::MX_CLASS_UINT16},
    {&octave_value::is_int32_type, host::MX_CLASS_INT32},
    {&octave_value::is_uint32_type, host::MX_CLASS_UINT32},
    {&octave_value::is_int64_type, host::MX_CLASS_INT64},
    {&octave_value::is_uint64_type, host::MX_CLASS_UINT64},
};

int class_of(const octave_value &value) {
    if (value.isstruct() && !value.isobject()) {
        return host::MX_CLASS_STRUCT;
    }
    for (const ClassTest &test : CLASS_TESTS) {
        if ((value.*test.passes)()) {
            return test.class_id;
        }
    }
    return host::MX_CLASS_UNKNOWN;
}

// Bytes of one element, as Octave's MEX layer gives them: the real part of
// a complex element, one byte for a char.
std::size_t element_size(int class_id) {
    switch (class_id) {
        case host::MX_CLASS_DOUBLE:
        case host::MX_CLASS_INT64:
        case host::MX_CLASS_UINT64:
            return 8;
        case host::MX_CLASS_SINGLE:
        case host::MX_CLASS_INT32:
        case host::MX_CLASS_UINT32:
            return 4;
        case host::MX_CLASS_INT16:
        case host::MX_CLASS_UINT16:
            return 2;
        case host::MX_CLASS_CHAR:
        case host::MX_CLASS_LOGICAL:
        case host::MX_CLASS_INT8:
        case host::MX_CLASS_UINT8:
            return 1;
        case host::MX_CLASS_CELL:
        case host::MX_CLASS_STRUCT:
            return sizeof(mxArray *);
        default:
            return 0;
    }
}

// A new array held by the call until the call ends.
mxArray *new_array() {
    Call &call = current_call();
    if (call.local_used < LOCAL_ARRAYS) {
        return &call.local[call.local_used++];
    }
    mxArray *array = new mxArray;
    array->next_created = call.created;
    call.created = array;
    return array;
}

const mxArray *wrap_argument(const octave_value &value) {
    mxArray *array = new_array();
    array->value = value;
    array->class_id = class_of(value);
    return array;
}

// An argument's rows and columns, the columns counting every dimension
// after the first, found when first asked for.
const mxArray *sized(const mxArray *array) {
    if (array->rows < 0) {
        mxArray *known = const_cast<mxArray *>(array);
        dim_vector dims = array->value.dims();
        known->rows = dims(0);
        known->columns = dims.ndims() > 1 ? dims.numel(1) : 1;
    }
    return array;
}

mxArray *created(Kind kind, int class_id, int rows, int columns) {
    mxArray *array = new_array();
    array->kind = kind;
    array->class_id = class_id;
    array->rows = rows < 0 ? 0 : rows;
    array->columns = columns < 0 ? 0 : columns;
    return array;
}

// A 1-by-1 numeric or logical array is made as the scalar Octave would
// make of it.
octave_value zero_scalar(int class_id) {
    switch (class_id) {
        case host::MX_CLASS_DOUBLE:
            return octave_value(0.0);
        case host::MX_CLASS_SINGLE:
            return octave_value(0.0f);
        case host::MX_CLASS_LOGICAL:
            return octave_value(false);
        case host::MX_CLASS_INT8:
            return octave_value(octave_int8(0));
        case host::MX_CLASS_UINT8:
            return octave_value(octave_uint8(0));
        case host::MX_CLASS_INT16:
            return octave_value(octave_int16(0));
        case host::MX_CLASS_UINT16:
            return octave_value(octave_uint16(0));
        case host::MX_CLASS_INT32:
            return octave_value(octave_int32(0));
        case host::MX_CLASS_UINT32:
            return octave_value(octave_uint32(0));
        case host::MX_CLASS_INT64:
            return octave_value(octave_int64(0));
        case host::MX_CLASS_UINT64:
            return octave_value(octave_uint64(0));
        default:
            return octave_value();
    }
}

// A new array of zeros. Octave's arrays value-initialise their elements
// when made from their dimensions alone, so the storage is zeroed in one
// pass, as the host's arrays are; the array a driver fills starts as zeros.
octave_value zero_value(int class_id, const dim_vector &dims) {
    if (dims(0) == 1 && dims(1) == 1 && class_id != host::MX_CLASS_CHAR) {
        octave_value scalar = zero_scalar(class_id);
        if (scalar.is_defined()) {
            return scalar;
        }
    }
    switch (class_id) {
        case host::MX_CLASS_DOUBLE:
            return octave_value(NDArray(dims));
        case host::MX_CLASS_SINGLE:
            return octave_value(FloatNDArray(dims));
        case host::MX_CLASS_LOGICAL:
            return octave_value(boolNDArray(dims));
        case host::MX_CLASS_CHAR:
            return octave_value(charNDArray(dims), '\'');
        case host::MX_CLASS_INT8:
            return octave_value(int8NDArray(dims));
        case host::MX_CLASS_UINT8:
            return octave_value(uint8NDArray(dims));
        case host::MX_CLASS_INT16:
            return octave_value(int16NDArray(dims));
        case host::MX_CLASS_UINT16:
            return octave_value(uint16NDArray(dims));
        case host::MX_CLASS_INT32:
            return octave_value(int32NDArray(dims));
        case host::MX_CLASS_UINT32:
            return octave_value(uint32NDArray(dims));
        case host::MX_CLASS_INT64:
            return octave_value(int64NDArray(dims));
        case host::MX_CLASS_UINT64:
            return octave_value(uint64NDArray(dims));
        default:
            error("%s: no numeric array of class %d", FUNCTION_NAME, class_id);
    }
}

// The Octave value an array becomes when it is handed back: a cell or
// struct array gathers the values of the arrays stored in it; an element
// nothing was stored in is [].
octave_value value_of(const mxArray *array) {
    if (array == nullptr) {
        return octave_value();
    }
    if (array->kind == Kind::VALUE) {
        return array->value;
    }
    dim_vector dims(array->rows, array->columns);
    switch (array->kind) {
        case Kind::VALUE:
            break;
        case Kind::CELL: {
            Cell cells(dims);
            for (octave_idx_type i = 0; i < cells.numel(); ++i) {
                if (array->slots[i] != nullptr) {
                    cells(i) = value_of(array->slots[i]);
                }
            }
            return octave_value(cells);
        }
        case Kind::STRUCT: {
            octave_map map(dims);
            std::size_t field_count = array->fields.size();
            for (std::size_t f = 0; f < field_count; ++f) {
                Cell values(dims);
                for (octave_idx_type i = 0; i < values.numel(); ++i) {
                    const mxArray *slot = array->slots[i * field_count + f];
                    if (slot != nullptr) {
                        values(i) = value_of(slot);
                    }
                }
                map.setfield(array->fields[f], values);
            }
            return octave_value(map);
        }
    }
    return octave_value();
}

// Stores value in a cell's or struct's slot; out of range, nothing.
void store(mxArray *array, std::size_t slot, mxArray *value) {
    if (array != nullptr && slot < array->slots.size()) {
        array->slots[slot] = value;
    }
}

std::string behind_name(const char *format) { return std::string(FUNCTION_NAME) + ": " + format; }

}  // namespace

namespace host {
extern "C" {

int mxGetString_700(const mxArray *array, char *buffer, int capacity) {
    if (array->kind != Kind::VALUE || !array->value.is_string()) {
        return 1;
    }
    octave_idx_type count = array->value.numel();
    if (capacity <= 0 || count >= capacity) {
        return 1;
    }
    if (count > 0) {
        // A char array's elements are its bytes, in storage order.
        const void *text = array->value.mex_get_data();
        if (text == nullptr) {
            return 1;
        }
        std::memcpy(buffer, text, static_cast<std::size_t>(count));
    }
    buffer[count] = '\0';
    return 0;
}

void *mxGetData(const mxArray *array) {
    if (array->kind != Kind::VALUE) {
        return nullptr;
    }
    const void *data = array->value.mex_get_data();
    if (data == nullptr && (array->value.isnumeric() || array->value.islogical() || array->value.is_char_matrix())) {
        // A range or a diagonal matrix, say, keeps no elements of its own:
        // it is read as the full matrix it stands for, held by the argument
        // from then on.
        mxArray *held = const_cast<mxArray *>(array);
        held->value = held->value.full_value();
        data = held->value.mex_get_data();
    }
    return const_cast<void *>(data);
}

double *mxGetPr(const mxArray *array) { return static_cast<double *>(mxGetData(array)); }

std::size_t mxGetM(const mxArray *array) { return static_cast<std::size_t>(sized(array)->rows); }

std::size_t mxGetN(const mxArray *array) { return static_cast<std::size_t>(sized(array)->columns); }

std::size_t mxGetElementSize(const mxArray *array) { return element_size(array->class_id); }

bool mxIsDouble(const mxArray *array) { return array->class_id == MX_CLASS_DOUBLE; }

bool mxIsComplex(const mxArray *array) { return array->kind == Kind::VALUE && array->value.iscomplex(); }

bool mxIsSparse(const mxArray *array) { return array->kind == Kind::VALUE && array->value.issparse(); }

bool mxIsNumeric(const mxArray *array) { return array->kind == Kind::VALUE && array->value.isnumeric(); }

bool mxIsLogical(const mxArray *array) { return array->class_id == MX_CLASS_LOGICAL; }

bool mxIsChar(const mxArray *array) { return array->class_id == MX_CLASS_CHAR; }

int mxGetClassID(const mxArray *array) { return array->class_id; }

mxArray *mxCreateNumericMatrix_700(int rows, int columns, int class_id, int complexity) {
    if (complexity != MX_REAL) {
        error("%s: complex arrays are not made by this binding", FUNCTION_NAME);
    }
    mxArray *array = created(Kind::VALUE, class_id, rows, columns);
    array->value = zero_value(class_id, dim_vector(array->rows, array->columns));
    return array;
}

mxArray *mxCreateString(const char *text) {
    std::size_t length = text == nullptr ? 0 : std::strlen(text);
    mxArray *array = created(Kind::VALUE, MX_CLASS_CHAR, length > 0 ? 1 : 0, static_cast<int>(length));
    charNDArray chars(dim_vector(array->rows, array->columns));
    if (length > 0) {
        std::memcpy(chars.fortran_vec(), text, length);
    }
    array->value = octave_value(chars, '\'');
    return array;
}

mxArray *mxCreateStructMatrix_700(int rows, int columns, int field_count, const char **field_names) {
    mxArray *array = created(Kind::STRUCT, MX_CLASS_STRUCT, rows, columns);
    for (int f = 0; f < field_count; ++f) {
        array->fields.emplace_back(field_names[f]);
    }
    array->slots.assign(static_cast<std::size_t>(array->rows * array->columns) * array->fields.size(), nullptr);
    return array;
}

void mxSetField_700(mxArray *array, int index, const char *field_name, mxArray *value) {
    if (array == nullptr || array->kind != Kind::STRUCT || index < 0) {
        return;
    }
    for (std::size_t f = 0; f < array->fields.size(); ++f) {
        if (array->fields[f] == field_name) {
            store(array, static_cast<std::size_t>(index) * array->fields.size() + f, value);
            return;
        }
    }
}

mxArray *mxCreateCellMatrix_700(int rows, int columns) {
    mxArray *array = created(Kind::CELL, MX_CLASS_CELL, rows, columns);
    array->slots.assign(static_cast<std::size_t>(array->rows * array->columns), nullptr);
    return array;
}

void mxSetCell_700(mxArray *array, int index, mxArray *value) {
    if (array != nullptr && array->kind == Kind::CELL && index >= 0) {
        store(array, static_cast<std::size_t>(index), value);
    }
}

mxArray *mxCreateLogicalMatrix_700(int rows, int columns) {
    return mxCreateNumericMatrix_700(rows, columns, MX_CLASS_LOGICAL, MX_REAL);
}

mxArray *mxCreateLogicalScalar(bool value) {
    mxArray *array = created(Kind::VALUE, MX_CLASS_LOGICAL, 1, 1);
    array->value = octave_value(value);
    return array;
}

void *mxMalloc(std::size_t bytes) {
    Call &call = current_call();
    Block *block =
        bytes > SIZE_MAX - sizeof(Block) ? nullptr : static_cast<Block *>(std::malloc(sizeof(Block) + bytes));
    if (block == nullptr) {
        error("%s: failed to allocate %zu bytes of memory", FUNCTION_NAME, bytes);
    }
    block->previous = nullptr;
    block->next = call.blocks;
    if (call.blocks != nullptr) {
        call.blocks->previous = block;
    }
    call.blocks = block;
    return block + 1;
}

void mxFree(void *pointer) {
    if (pointer == nullptr) {
        return;
    }
    Call &call = current_call();
    for (Block *block = call.blocks; block != nullptr; block = block->next) {
        if (static_cast<void *>(block + 1) == pointer) {
            if (block->previous != nullptr) {
                block->previous->next = block->next;
            } else {
                call.blocks = block->next;
            }
            if (block->next != nullptr) {
                block->next->previous = block->previous;
            }
            std::free(block);
            return;
        }
    }
    warning("mxFree: skipping memory not allocated by mxMalloc, mxCalloc, or mxRealloc");
}

void mexErrMsgIdAndTxt(const char *identifier, const char *format, ...) {
    std::string shown = behind_name(format);
    va_list values;
    va_start(values, format);
    verror_with_id(identifier, shown.c_str(), values);
    va_end(values);
}

void mexWarnMsgIdAndTxt(const char *identifier, const char *format, ...) {
    std::string shown = behind_name(format);
    va_list values;
    va_start(values, format);
    vwarning_with_id(identifier, shown.c_str(), values);
    va_end(values);
}

}  // extern "C"
}  // namespace host

// Octave finds the function by its installer, GQatoDAQmx, the one symbol
// the module exports (cmake/exports_oct.map); the rest is built hidden.
#pragma GCC visibility push(default)
DEFUN_DLD(QATODAQMX_NATIVE_NAME, args, nargout, QATODAQMX_HELP_TEXT) {
    CallScope scope;
    int nrhs = args.length();
    // The slot arrays in place for the calls that fit them, as every
    // command's do; from the heap for longer ones. plhs has one slot at
    // least, so that a command called for no output may still leave one
    // for ans.
    const host::mxArray *local_prhs[LOCAL_ARRAYS];
    host::mxArray *local_plhs[LOCAL_ARRAYS];
    std::vector<const host::mxArray *> more_prhs;
    std::vector<host::mxArray *> more_plhs;
    const host::mxArray **prhs = local_prhs;
    host::mxArray **plhs = local_plhs;
    if (nrhs > LOCAL_ARRAYS) {
        more_prhs.resize(static_cast<std::size_t>(nrhs));
        prhs = more_prhs.data();
    }
    int slots = nargout > 0 ? nargout : 1;
    if (slots > LOCAL_ARRAYS) {
        more_plhs.resize(static_cast<std::size_t>(slots));
        plhs = more_plhs.data();
    }
    for (int i = 0; i < nrhs; ++i) {
        prhs[i] = wrap_argument(args(i));
    }
    for (int i = 0; i < slots; ++i) {
        plhs[i] = nullptr;
    }

    host::mexFunction(nargout, plhs, nrhs, prhs);

    int outputs = nargout == 0 && plhs[0] != nullptr ? 1 : nargout;
    octave_value_list results(outputs);
    for (int i = 0; i < outputs; ++i) {
        results(i) = value_of(plhs[i]);
    }
    return results;
}
#pragma GCC visibility pop
