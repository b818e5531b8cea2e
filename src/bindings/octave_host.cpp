// GNU Octave exports the MX operations under their plain names only. These
// definitions give the extension the _700 forms it is written against; they
// are built into the Octave extension alone and are not exported from it.
#include <cstdint>

#include "host.h"

extern "C" {

// Octave's own forms, whose counts and indices are 64 bits wide.
int mxGetString(const mxArray *array, char *buffer, std::int64_t capacity);
mxArray *mxCreateNumericMatrix(std::int64_t rows, std::int64_t columns, int class_id, int complexity);
mxArray *mxCreateStructMatrix(std::int64_t rows, std::int64_t columns, int field_count, const char **field_names);
void mxSetField(mxArray *array, std::int64_t index, const char *field_name, mxArray *value);
mxArray *mxCreateCellMatrix(std::int64_t rows, std::int64_t columns);
void mxSetCell(mxArray *array, std::int64_t index, mxArray *value);
mxArray *mxCreateLogicalMatrix(std::int64_t rows, std::int64_t columns);

int mxGetString_700(const mxArray *array, char *buffer, int capacity) { return mxGetString(array, buffer, capacity); }

mxArray *mxCreateNumericMatrix_700(int rows, int columns, int class_id, int complexity) {
    return mxCreateNumericMatrix(rows, columns, class_id, complexity);
}

mxArray *mxCreateStructMatrix_700(int rows, int columns, int field_count, const char **field_names) {
    return mxCreateStructMatrix(rows, columns, field_count, field_names);
}

void mxSetField_700(mxArray *array, int index, const char *field_name, mxArray *value) {
    mxSetField(array, index, field_name, value);
}

mxArray *mxCreateCellMatrix_700(int rows, int columns) { return mxCreateCellMatrix(rows, columns); }

void mxSetCell_700(mxArray *array, int index, mxArray *value) { mxSetCell(array, index, value); }

mxArray *mxCreateLogicalMatrix_700(int rows, int columns) { return mxCreateLogicalMatrix(rows, columns); }

}  // extern "C"
