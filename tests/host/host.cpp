// The unit-test host: MATLAB's mx array functions over arrays of our own,
// with the inspection and reset calls the tests use (host.h).
#include "host.h"

#include <cmath>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

// Implements the mx array functions as plain records held in one file-wide list, and runs a MEX
// entry so that a raised error comes back as a HostMessage. Each array is made by make, and the
// pointers given out stay valid until host_reset clears the list. host_call_raw stores the call's
// arguments in current, run_current_call sets the jump target, and host_raise jumps there after
// filling the error buffers. Blocks from mxMalloc are freed when the call ends, by return or by
// jump. The state is global and unlocked, so calls must come one at a time and never nest.
struct mxArray_tag {
    int class_id = 0;
    // rows and columns are the claimed size: after host_claim_size they may say more than storage
    // holds.
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::size_t element_size = 0;
    bool complex = false;
    bool sparse = false;
    // Resizing a vector fills it with zeros, so a new array reads as zero until something is
    // copied in.
    std::vector<std::uint64_t> storage;  // 8-byte aligned data, as a host keeps it
    // The data of an empty array when the host gives a zero-length
    // allocation for it, as Octave does; null otherwise, as in MATLAB.
    std::unique_ptr<unsigned char[]> empty_data;
    std::vector<std::string> field_names;
    // Used by struct and cell arrays alike. The pointers are borrowed from the arrays list, and an
    // element that was never set is null.
    std::vector<mxArray *> fields;  // element-major: element i, field j at i * fields + j
};

namespace {

// Each array sits behind its own unique_ptr, so a pointer already handed out stays valid when the
// vector grows.
std::vector<std::unique_ptr<mxArray_tag>> arrays;
// What mxMalloc gave and mxFree has not freed; freed when a call ends, as the
// host frees a MEX call's allocations, and by host_reset.
std::vector<void *> allocations;
// Warnings pile up over several calls; host_reset is what empties the list.
std::vector<HostMessage> warnings;
// The largest size_t stands for no limit. The limit applies to one array or one mxMalloc block at
// a time, not to their sum.
std::size_t data_limit = static_cast<std::size_t>(-1);

// Where mexErrMsgIdAndTxt jumps to, set for the length of a call, and the
// error it raised. Plain buffers: nothing between the raise and the
// jump's target owns memory.
std::jmp_buf *error_exit = nullptr;
char error_identifier[256];
// As large as the message buffer in libmex.cpp, so text formatted there is not cut a second time
// here.
char error_text[8192];

// The one place where arrays are created and enter the list. The caller passes the element size,
// since cells and structs use 8 bytes, which host_element_size would not give for them.
mxArray *make(int class_id, std::size_t rows, std::size_t columns, std::size_t element_size) {
    arrays.push_back(std::make_unique<mxArray_tag>());
    mxArray *array = arrays.back().get();
    array->class_id = class_id;
    array->rows = rows;
    array->columns = columns;
    array->element_size = element_size;
    // Exactly the data's bytes, rounded up to whole 8-byte words: ASan sees
    // a read past a short array's words.
    std::size_t bytes = rows * columns * element_size;
    // Three chars take (3 + 7) / 8 = 1 word, nine take 2, and an empty array takes none, which is
    // how mxGetData recognises it.
    array->storage.resize((bytes + 7) / 8);
    if (bytes == 0 && host_empty_data() == HOST_EMPTY_ZERO_LENGTH) {
        // Not one byte of it may be read: ASan reports any read as past it.
        array->empty_data.reset(new unsigned char[0]);
    }
    return array;
}

}  // namespace

HostEmptyData host_empty_data() {
    // The environment is read once, at the first call; changing the variable later in the run has
    // no effect.
    static const HostEmptyData mode = [] {
        const char *named = std::getenv("QATODAQMX_TEST_HOST_EMPTY_DATA");
        return named != nullptr && std::strcmp(named, "zero-length") == 0 ? HOST_EMPTY_ZERO_LENGTH : HOST_EMPTY_NULL;
    }();
    return mode;
}

// Logical and char arrays get their one byte from the default branch, and so does any class id not
// listed.
std::size_t host_element_size(int class_id) {
    switch (class_id) {
        case MX_CLASS_DOUBLE:
        case MX_CLASS_UINT64:
        case 14:
            return 8;
        case MX_CLASS_INT32:
        case HOST_CLASS_UINT32:
        case 7:
            return 4;
        case 10:
        case 11:
            return 2;
        default:
            return 1;
    }
}

namespace {

void free_allocations() {
    for (void *pointer : allocations) {
        std::free(pointer);
    }
    // Without the clear, the next call's end would free the same pointers again.
    allocations.clear();
}

}  // namespace

// Ends the life of every array made so far, including those a test still points to. The data limit
// and the last error's text stay as they are.
void host_reset() {
    free_allocations();
    arrays.clear();
    warnings.clear();
}

const std::vector<HostMessage> &host_warnings() { return warnings; }

// Empty text becomes a 0-by-0 array and "abc" a 1-by-3 one. A character takes one byte here, where
// MATLAB's own mxChar takes two.
mxArray *host_text(const std::string &text) {
    mxArray *array = make(HOST_CLASS_CHAR, text.empty() ? 0 : 1, text.size(), 1);
    if (!text.empty()) {
        std::memcpy(array->storage.data(), text.data(), text.size());
    }
    return array;
}

mxArray *host_numeric(int class_id, std::size_t rows, std::size_t columns) {
    return make(class_id, rows, columns, host_element_size(class_id));
}

mxArray *host_uint64(std::uint64_t value) { return host_uint64s(1, 1, {value}); }

// Values are in column order and must not outnumber rows * columns, because the copy goes by the
// list's length. An empty list leaves the array at zero.
mxArray *host_uint64s(std::size_t rows, std::size_t columns, const std::vector<std::uint64_t> &values) {
    mxArray *array = host_numeric(MX_CLASS_UINT64, rows, columns);
    if (!values.empty()) {
        std::memcpy(array->storage.data(), values.data(), values.size() * 8);
    }
    return array;
}

mxArray *host_int32(std::int32_t value) {
    mxArray *array = host_numeric(MX_CLASS_INT32, 1, 1);
    std::memcpy(array->storage.data(), &value, 4);
    return array;
}

mxArray *host_double(double value) { return host_doubles(1, 1, {value}); }

// Column order again: {1, 2, 3, 4} as 2 by 2 has the columns (1, 2) and (3, 4). An empty list
// leaves zeros.
mxArray *host_doubles(std::size_t rows, std::size_t columns, const std::vector<double> &values) {
    mxArray *array = host_numeric(MX_CLASS_DOUBLE, rows, columns);
    if (!values.empty()) {
        std::memcpy(array->storage.data(), values.data(), values.size() * 8);
    }
    return array;
}

mxArray *host_logical(bool value) {
    mxArray *array = host_numeric(HOST_CLASS_LOGICAL, 1, 1);
    unsigned char byte = value ? 1 : 0;
    std::memcpy(array->storage.data(), &byte, 1);
    return array;
}

// Has an element count but no entries in fields, so host_cell_at gives null and mxSetCell_700
// would throw. mxCreateCellMatrix_700 makes a cell array that can be filled.
mxArray *host_cell() { return make(HOST_CLASS_CELL, 1, 1, 8); }

mxArray *host_cells(std::size_t rows, std::size_t columns) { return make(HOST_CLASS_CELL, rows, columns, 8); }

// Checked in mxCreateNumericMatrix_700 and mxMalloc only; the host_ constructors that tests call
// directly ignore it.
void host_set_data_limit(std::size_t bytes) { data_limit = bytes; }

// Only the two numbers change. Code that reads elements by the claimed size would run past the
// storage, so such an array suits checks that refuse by size before reading.
void host_claim_size(mxArray *array, std::size_t rows, std::size_t columns) {
    array->rows = rows;
    array->columns = columns;
}

namespace {

// T must be as wide as host_element_size says for class_id; the copy takes sizeof value bytes into
// the array's single 8-byte word.
template <typename T>
mxArray *scalar_of(int class_id, T value) {
    mxArray *array = host_numeric(class_id, 1, 1);
    std::memcpy(array->storage.data(), &value, sizeof value);
    return array;
}

// value as an integer class holds it, as MATLAB converts: rounded, held to
// the class's range, NaN as 0. Converting a double out of range directly
// would be undefined.
template <typename T>
T saturated(double value) {
    // NaN must go first: it fails both range comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    value = std::round(value);
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    // The comparison includes equality because the largest 64-bit values round up as doubles:
    // INT64_MAX becomes 2^63, which the cast could not take. For uint8, 300 gives 255.
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

}  // namespace

mxArray *host_scalar(int class_id, double value) {
    switch (class_id) {
        case MX_CLASS_DOUBLE:
            return scalar_of(class_id, value);
        case MX_CLASS_SINGLE:
            return scalar_of(class_id, static_cast<float>(value));
        case MX_CLASS_INT8:
            return scalar_of(class_id, saturated<std::int8_t>(value));
        case MX_CLASS_UINT8:
            return scalar_of(class_id, saturated<std::uint8_t>(value));
        case MX_CLASS_LOGICAL:
            // Any value other than zero is stored as 1, so 0.25 gives true, and so does NaN, which
            // compares unequal to 0.
            return scalar_of(class_id, static_cast<std::uint8_t>(value != 0 ? 1 : 0));
        case MX_CLASS_INT16:
            return scalar_of(class_id, saturated<std::int16_t>(value));
        case MX_CLASS_UINT16:
            return scalar_of(class_id, saturated<std::uint16_t>(value));
        case MX_CLASS_INT32:
            return scalar_of(class_id, saturated<std::int32_t>(value));
        case MX_CLASS_UINT32:
            return scalar_of(class_id, saturated<std::uint32_t>(value));
        case MX_CLASS_INT64:
            return scalar_of(class_id, saturated<std::int64_t>(value));
        case MX_CLASS_UINT64:
            return scalar_of(class_id, saturated<std::uint64_t>(value));
        default:
            // A class with no conversion here gives a zero-filled element, and value is dropped.
            return host_numeric(class_id, 1, 1);
    }
}

// Takes the integer itself, since host_scalar's double is exact only up to 2^53.
mxArray *host_int64(std::int64_t value) { return scalar_of(MX_CLASS_INT64, value); }

// Complex and sparse are flags alone: no imaginary part or index arrays are added, and the data
// stays a full real matrix.
void host_set_complex(mxArray *array) { array->complex = true; }
void host_set_sparse(mxArray *array) { array->sparse = true; }

int host_class(const mxArray *array) { return array->class_id; }

// The length comes from the array's size rather than a terminator, so zero bytes inside the text
// are kept.
std::string host_string(const mxArray *array) {
    return std::string(reinterpret_cast<const char *>(array->storage.data()), array->rows * array->columns);
}

std::vector<std::string> host_field_names(const mxArray *array) { return array->field_names; }

const mxArray *host_field(const mxArray *array, int index, const char *name) {
    for (std::size_t j = 0; j < array->field_names.size(); ++j) {
        if (array->field_names[j] == name) {
            // With three fields, field 1 of element 2 is at 2 * 3 + 1 = 7. index is not checked,
            // so it must name an existing element.
            return array->fields[index * array->field_names.size() + j];
        }
    }
    // Null means an unknown name here, but a known field that was never set gives null as well.
    return nullptr;
}

const mxArray *host_cell_at(const mxArray *array, std::size_t index) {
    return index < array->fields.size() ? array->fields[index] : nullptr;
}

// Needs an array with at least one 8-byte element, such as the handle create_task returns.
std::uint64_t host_uint64_value(const mxArray *array) {
    std::uint64_t value;
    std::memcpy(&value, array->storage.data(), 8);
    return value;
}

namespace {

// The call in progress. Kept outside the frame that calls setjmp, so that
// nothing that frame holds in a register is needed after the jump back.
struct Call {
    MexEntry entry;
    int nlhs;
    mxArray **plhs;
    int nrhs;
    const mxArray **prhs;
} current;

// True when the entry returned, false when it raised an error.
bool run_current_call() {
    std::jmp_buf exit;
    error_exit = &exit;
    // setjmp gives 0 when first passed and 1 after host_raise jumps back, so this branch is the
    // error path.
    if (setjmp(exit) != 0) {
        // The buffer lives in this frame and dies with it. Clearing the pointer on both ways out
        // makes a later host_raise abort instead of jumping into a dead frame.
        error_exit = nullptr;
        return false;
    }
    current.entry(current.nlhs, current.plhs, current.nrhs, current.prhs);
    error_exit = nullptr;
    return true;
}

}  // namespace

void host_raise(const char *identifier, const char *text) {
    // Both strings are copied before the jump, because the text may lie in a frame the jump
    // discards, as the buffer in mexErrMsgIdAndTxt does. The "%s" keeps percent signs in it
    // literal.
    std::snprintf(error_identifier, sizeof error_identifier, "%s", identifier);
    std::snprintf(error_text, sizeof error_text, "%s", text);
    // With no call in progress there is nowhere to jump, so a test that triggers an error from its
    // own body ends the program.
    if (error_exit == nullptr) {
        std::fprintf(stderr, "error raised outside a MEX call: %s: %s\n", error_identifier, error_text);
        std::abort();
    }
    std::longjmp(*error_exit, 1);
}

void host_warn(const char *identifier, const char *text) { warnings.push_back({identifier, text}); }

// plhs keeps whatever the entry stored before an error, since the arrays belong to the host's list
// and not to the call.
HostMessage host_call_raw(MexEntry entry, int nlhs, mxArray **plhs, int nrhs, const mxArray **prhs) {
    current = {entry, nlhs, plhs, nrhs, prhs};
    bool returned = run_current_call();
    // Runs after a return and after a jump alike, so an error raised midway leaves no mxMalloc
    // block behind.
    free_allocations();
    if (!returned) {
        return {error_identifier, error_text};
    }
    return {};
}

HostMessage host_call_through(MexEntry entry, const char *option, std::vector<const mxArray *> arguments, int nlhs,
                              mxArray **plhs) {
    // The option becomes prhs[0], so the entry sees one argument more than the caller listed. The
    // vector is a copy, and the caller's list is unchanged.
    arguments.insert(arguments.begin(), host_text(option));
    // Gives the entry somewhere to store outputs when the caller passes no plhs, as for commands
    // called with nlhs 0.
    mxArray *unused[8] = {};
    return host_call_raw(entry, nlhs, plhs != nullptr ? plhs : unused, static_cast<int>(arguments.size()),
                         arguments.data());
}

extern "C" {

int mxGetString_700(const mxArray *array, char *buffer, int capacity) {
    if (array->class_id != HOST_CLASS_CHAR || capacity <= 0) {
        return 1;
    }
    std::string text = host_string(array);
    // The capacity counts the terminator: "abcd" into 4 bytes leaves "abc" and returns 1, while 5
    // bytes hold it all and return 0.
    if (text.size() + 1 > static_cast<std::size_t>(capacity)) {
        std::memcpy(buffer, text.data(), capacity - 1);
        buffer[capacity - 1] = '\0';
        return 1;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 0;
}

void *mxGetData(const mxArray *array) {
    if (array->storage.empty()) {
        return array->empty_data.get();
    }
    return const_cast<std::uint64_t *>(array->storage.data());
}

double *mxGetPr(const mxArray *array) {
    return array->class_id == MX_CLASS_DOUBLE ? static_cast<double *>(mxGetData(array)) : nullptr;
}

std::size_t mxGetM(const mxArray *array) { return array->rows; }
std::size_t mxGetN(const mxArray *array) { return array->columns; }
std::size_t mxGetElementSize(const mxArray *array) { return array->element_size; }
bool mxIsDouble(const mxArray *array) { return array->class_id == MX_CLASS_DOUBLE; }
bool mxIsComplex(const mxArray *array) { return array->complex; }
bool mxIsSparse(const mxArray *array) { return array->sparse; }
bool mxIsLogical(const mxArray *array) { return array->class_id == HOST_CLASS_LOGICAL; }
bool mxIsChar(const mxArray *array) { return array->class_id == HOST_CLASS_CHAR; }
int mxGetClassID(const mxArray *array) { return array->class_id; }
// A range test, which relies on the numeric class ids forming one unbroken run from double to
// uint64.
bool mxIsNumeric(const mxArray *array) {
    return array->class_id >= MX_CLASS_DOUBLE && array->class_id <= MX_CLASS_UINT64;
}

mxArray *mxCreateNumericMatrix_700(int rows, int columns, int class_id, int complexity) {
    // Has to come before the casts to size_t below, which would turn -1 into a huge count.
    if (rows < 0 || columns < 0) {
        // MATLAB refuses a negative size with an error of its own.
        host_raise("MATLAB:negativeSize", "Negative size");
    }
    std::size_t element_size = host_element_size(class_id);
    // Dividing the limit avoids a product that could wrap. With a limit of 1000 bytes, 8-byte
    // elements and 3 columns, 1000 / 8 / 3 allows 41 rows, and 42 raise the error. The test for
    // zero columns prevents a division by zero.
    if (columns != 0 &&
        static_cast<std::size_t>(rows) > data_limit / element_size / static_cast<std::size_t>(columns)) {
        host_raise("MATLAB:nomem", "Out of memory");
    }
    mxArray *array = host_numeric(class_id, rows, columns);
    array->complex = complexity != 0;
    return array;
}

mxArray *mxCreateString(const char *text) { return host_text(text); }

mxArray *mxCreateStructMatrix_700(int rows, int columns, int field_count, const char **field_names) {
    mxArray *array = make(HOST_CLASS_STRUCT, rows, columns, 8);
    for (int j = 0; j < field_count; ++j) {
        array->field_names.push_back(field_names[j]);
    }
    // The cast makes the whole product size_t instead of int. With no fields the list stays empty
    // and field_names is never read.
    array->fields.assign(static_cast<std::size_t>(rows) * columns * field_count, nullptr);
    return array;
}

// Stores the pointer, not a copy. A name the struct does not have is ignored, while an index past
// the end throws from at().
void mxSetField_700(mxArray *array, int index, const char *field_name, mxArray *value) {
    for (std::size_t j = 0; j < array->field_names.size(); ++j) {
        if (array->field_names[j] == field_name) {
            array->fields.at(index * array->field_names.size() + j) = value;
            return;
        }
    }
}

mxArray *mxCreateCellMatrix_700(int rows, int columns) {
    mxArray *array = make(HOST_CLASS_CELL, rows, columns, 8);
    array->fields.assign(static_cast<std::size_t>(rows) * columns, nullptr);
    return array;
}

void mxSetCell_700(mxArray *array, int index, mxArray *value) { array->fields.at(index) = value; }

mxArray *mxCreateLogicalMatrix_700(int rows, int columns) {
    return mxCreateNumericMatrix_700(rows, columns, HOST_CLASS_LOGICAL, MX_REAL);
}

mxArray *mxCreateLogicalScalar(bool value) { return host_logical(value); }

void *mxMalloc(std::size_t bytes) {
    if (bytes > data_limit) {
        host_raise("MATLAB:nomem", "Out of memory");
    }
    // malloc(0) may return null, so zero bytes are asked for as one and null can only mean
    // failure.
    void *pointer = std::malloc(bytes == 0 ? 1 : bytes);
    if (pointer == nullptr) {
        host_raise("MATLAB:nomem", "Out of memory");
    }
    allocations.push_back(pointer);
    return pointer;
}

// Dropping the entry keeps free_allocations from freeing the block again. A pointer not in the
// list, null included, is ignored.
void mxFree(void *pointer) {
    for (std::size_t i = 0; i < allocations.size(); ++i) {
        if (allocations[i] == pointer) {
            allocations.erase(allocations.begin() + static_cast<std::ptrdiff_t>(i));
            std::free(pointer);
            return;
        }
    }
}

}  // extern "C"
