// The samples the floor MEX file and the null driver copy from: a buffer
// kept for the process, grown to the largest count asked for, as a driver
// keeps its acquisition buffer.
#ifndef QATODAQMX_BENCH_SAMPLES_H
#define QATODAQMX_BENCH_SAMPLES_H

#include <cstddef>
#include <vector>

inline const double *bench_samples(std::size_t count) {
    static std::vector<double> buffer;
    if (buffer.size() < count) {
        std::size_t from = buffer.size();
        buffer.resize(count);
        for (std::size_t i = from; i < count; ++i) {
            buffer[i] = static_cast<double>(i % 1000) * 1.0e-3;
        }
    }
    return buffer.data();
}

// The levels of digital lines the same way, one byte a line.
inline const unsigned char *bench_bytes(std::size_t count) {
    static std::vector<unsigned char> buffer;
    if (buffer.size() < count) {
        std::size_t from = buffer.size();
        buffer.resize(count);
        for (std::size_t i = from; i < count; ++i) {
            buffer[i] = static_cast<unsigned char>((i / 3) & 1);
        }
    }
    return buffer.data();
}

#endif
