// [x, n] = bench_floor(command, task, count): the floor of a read. It takes
// the arguments the read takes and makes the outputs it makes, and copies
// the samples into the matrix once, from a buffer it keeps: the least any
// read can do.
//   'read'          a count-by-8 double matrix and an int32 count
//   'read_digital'  a count-by-8 logical matrix, one byte a line
//   'read_counter'  a count-by-1 double column
// The count is an int32, or a double for the reads that take one by value.
#include <cstdint>
#include <cstring>

#include "bench_samples.h"
#include "octave_mex.h"

namespace {

enum { DOUBLE_CLASS = 6, INT32_CLASS = 12, REAL = 0 };

std::int32_t count_of(const mxArray *argument) {
    if (mxIsDouble(argument)) {
        return static_cast<std::int32_t>(mxGetScalar(argument));
    }
    std::int32_t count;
    std::memcpy(&count, mxGetData(argument), sizeof count);
    return count;
}

}  // namespace

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
    char command[32];
    if (nrhs != 3 || nlhs != 2 || mxGetString(prhs[0], command, sizeof command) != 0) {
        mexErrMsgIdAndTxt("bench:usage", "[x, n] = bench_floor(command, task, count)");
    }
    std::int32_t count = count_of(prhs[2]);
    if (std::strcmp(command, "read_digital") == 0) {
        const std::int64_t lines = 8;
        std::size_t total = static_cast<std::size_t>(count) * static_cast<std::size_t>(lines);
        const unsigned char *from = bench_bytes(total);
        plhs[0] = mxCreateLogicalMatrix(count, lines);
        std::memcpy(mxGetData(plhs[0]), from, total);
    } else {
        const std::int64_t channels = std::strcmp(command, "read_counter") == 0 ? 1 : 8;
        std::size_t total = static_cast<std::size_t>(count) * static_cast<std::size_t>(channels);
        const double *from = bench_samples(total);
        plhs[0] = mxCreateNumericMatrix(count, channels, DOUBLE_CLASS, REAL);
        std::memcpy(mxGetPr(plhs[0]), from, total * sizeof(double));
    }
    plhs[1] = mxCreateNumericMatrix(1, 1, INT32_CLASS, REAL);
    std::memcpy(mxGetData(plhs[1]), &count, sizeof count);
}
