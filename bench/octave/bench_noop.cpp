// bench_noop(...): a MEX file that takes any arguments and does nothing, the
// floor of a small command: what calling a MEX file costs at all.
#include "octave_mex.h"

void mexFunction(int, mxArray *[], int, const mxArray *[]) {}
