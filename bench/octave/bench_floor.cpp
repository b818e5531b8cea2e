// [x, n] = bench_floor('read', task, count): the floor of a read of eight
// channels. It takes the arguments read takes and makes the outputs read
// makes, a count-by-8 double matrix and an int32 count, and copies the
// samples into the matrix once, from a buffer it keeps: the least any read
// can do.
#include <cstdint>
#include <cstring>

#include "bench_samples.h"
#include "octave_mex.h"

namespace {

enum { DOUBLE_CLASS = 6, INT32_CLASS = 12, REAL = 0 };

}  // namespace

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
    if (nrhs != 3 || nlhs != 2) {
        mexErrMsgIdAndTxt("bench:usage", "[x, n] = bench_floor('read', task, int32(count))");
    }
    std::int32_t count;
    std::memcpy(&count, mxGetData(prhs[2]), sizeof count);
    const std::int64_t channels = 8;
    std::size_t total = static_cast<std::size_t>(count) * static_cast<std::size_t>(channels);
    const double *from = bench_samples(total);
    plhs[0] = mxCreateNumericMatrix(count, channels, DOUBLE_CLASS, REAL);
    plhs[1] = mxCreateNumericMatrix(1, 1, INT32_CLASS, REAL);
    std::memcpy(mxGetPr(plhs[0]), from, total * sizeof(double));
    std::memcpy(mxGetData(plhs[1]), &count, sizeof count);
}
