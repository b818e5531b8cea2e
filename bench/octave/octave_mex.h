// The few MEX and MX operations of GNU Octave the benchmark's own MEX files
// use, in Octave's forms.
#ifndef QATODAQMX_BENCH_OCTAVE_MEX_H
#define QATODAQMX_BENCH_OCTAVE_MEX_H

#include <cstdint>

extern "C" {
typedef struct mxArray_tag mxArray;
void *mxGetData(const mxArray *array);
double mxGetScalar(const mxArray *array);
double *mxGetPr(const mxArray *array);
bool mxIsDouble(const mxArray *array);
int mxGetString(const mxArray *array, char *buffer, std::int64_t capacity);
mxArray *mxCreateLogicalMatrix(std::int64_t rows, std::int64_t columns);
mxArray *mxCreateNumericMatrix(std::int64_t rows, std::int64_t columns, int class_id, int complexity);
void mexErrMsgIdAndTxt(const char *identifier, const char *format, ...);
void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);
}

#endif
