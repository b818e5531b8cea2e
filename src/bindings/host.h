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
    MX_CLASS_DOUBLE = 6,
    MX_CLASS_INT32 = 12,
    MX_CLASS_UINT64 = 15,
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
mxArray *mxCreateNumericMatrix_700(int rows, int columns, int class_id, int complexity);
mxArray *mxCreateString(const char *text);
mxArray *mxCreateStructMatrix_700(int rows, int columns, int field_count, const char **field_names);
void mxSetField_700(mxArray *array, int index, const char *field_name, mxArray *value);
void mexErrMsgIdAndTxt(const char *identifier, const char *format, ...);
void mexWarnMsgIdAndTxt(const char *identifier, const char *format, ...);

}  // extern "C"

#endif
