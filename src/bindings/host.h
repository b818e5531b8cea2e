// The MEX and MX operations the extension uses, declared here with C linkage.
// MATLAB's libmx and libmex export these names; under GNU Octave the _700
// forms come from octave_host.cpp in this directory.
#ifndef QATODAQMX_BINDINGS_HOST_H
#define QATODAQMX_BINDINGS_HOST_H

#include <cstddef>

extern "C" {

typedef struct mxArray_tag mxArray;

// Class identifiers and complexity, as the host numbers them.
enum {
    MX_CLASS_UNKNOWN = 0,
    MX_CLASS_CELL = 1,
    MX_CLASS_STRUCT = 2,
    MX_CLASS_LOGICAL = 3,
    MX_CLASS_CHAR = 4,
    MX_CLASS_DOUBLE = 6,
    MX_CLASS_SINGLE = 7,
    MX_CLASS_INT8 = 8,
    MX_CLASS_UINT8 = 9,
    MX_CLASS_INT16 = 10,
    MX_CLASS_UINT16 = 11,
    MX_CLASS_INT32 = 12,
    MX_CLASS_UINT32 = 13,
    MX_CLASS_INT64 = 14,
    MX_CLASS_UINT64 = 15,
    MX_CLASS_FUNCTION = 16,
};
enum { MX_REAL = 0 };

int mxGetString_700(const mxArray *array, char *buffer, int capacity);
void *mxGetData(const mxArray *array);
double *mxGetPr(const mxArray *array);
std::size_t mxGetM(const mxArray *array);
std::size_t mxGetN(const mxArray *array);
std::size_t mxGetElementSize(const mxArray *array);
bool mxIsDouble(const mxArray *array);
bool mxIsComplex(const mxArray *array);
bool mxIsSparse(const mxArray *array);
bool mxIsNumeric(const mxArray *array);
bool mxIsLogical(const mxArray *array);
bool mxIsChar(const mxArray *array);
int mxGetClassID(const mxArray *array);
mxArray *mxCreateNumericMatrix_700(int rows, int columns, int class_id, int complexity);
mxArray *mxCreateString(const char *text);
mxArray *mxCreateStructMatrix_700(int rows, int columns, int field_count, const char **field_names);
void mxSetField_700(mxArray *array, int index, const char *field_name, mxArray *value);
mxArray *mxCreateCellMatrix_700(int rows, int columns);
void mxSetCell_700(mxArray *array, int index, mxArray *value);
mxArray *mxCreateLogicalMatrix_700(int rows, int columns);
mxArray *mxCreateLogicalScalar(bool value);
// The host's allocator: what it gives is freed by the host when the call
// ends, after an error too, unless mxFree frees it first.
void *mxMalloc(std::size_t bytes);
void mxFree(void *pointer);
void mexErrMsgIdAndTxt(const char *identifier, const char *format, ...);
void mexWarnMsgIdAndTxt(const char *identifier, const char *format, ...);

}  // extern "C"

#endif
