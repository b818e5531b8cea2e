// libFuzzer target: bytes become a short run of calls of mexFunction on the
// test host and the simulated driver. Each call has an option text, nlhs,
// nrhs and arguments of any class and shape; arguments may reuse the task
// handles earlier calls returned, and a call may arm a driver fault first,
// so that the handlers' driver paths are reached as well as their refusals.
// The commands and their counts come from the extension's command table
// itself (command_entry), so a row added to it is fuzzed as it is.
//
// What counts as a finding: any sanitizer report, and any error whose
// identifier is not the extension's own ("QatoDAQmx:...") or the host's
// out-of-memory error for an output past the data limit below.
//
// Input layout, read byte by byte (a byte past the end reads as 0):
//   per call:  op, nlhs, nrhs, then nrhs argument descriptions
//     op % 64 == 0   an option text from the input, counts from the input
//     op % 64 == 1   an option that is no char array
//     op % 64 == 2   no argument at all
//     op % 64 == 3   arm a driver fault: name text, nth, status, mode
//     any other op   call k = op / 64 * 60 + op % 64 - 4 (0 to 239): the
//                    command of table row k / 2 (modulo the rows), with its
//                    own counts unless the nlhs/nrhs bytes ask for others
//                    (byte % 4 == 3); an odd k also gives the row's
//                    optional arguments
//   argument:  kind, then what the kind needs (see make_argument)
// tests/fuzz/make_corpus.py writes the seeds in this layout; run it after a
// change here (the test fuzz_corpus_matches_the_table holds them equal).
//
// With QATODAQMX_FUZZ_COMMANDS naming a file, the target writes there, as
// libFuzzer dictionary entries, the table's command names and the driver
// functions the simulation exports, and exits: scripts/fuzz.sh adds them to
// the other words of tests/fuzz/qatodaqmx.dict.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "../../src/gateway/gateway.h"
#include "../host/host.h"
#include "daqmx_sim.h"

namespace {

// Of each 64 op values, the first four are the other ops.
const int OP_CYCLE = 64;
const int OTHER_OPS = 4;

int command_rows() {
    int rows = 0;
    while (command_entry(rows) != nullptr) {
        ++rows;
    }
    return rows;
}

// Bounds that keep one input small and quick: no output matrix beyond 1 MiB,
// no argument beyond 16 by 16 elements, at most 8 calls and 10 arguments.
const std::size_t DATA_LIMIT = 1u << 20;
const int MAX_CALLS = 8;
const int MAX_ARGUMENTS = 10;
const std::size_t MAX_SIDE = 16;
const std::size_t MAX_TEXT = 1100;  // past the 1024-byte text buffers

struct Input {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at;

    bool done() const { return at >= size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::size_t length(std::size_t most) {
        std::size_t value = byte();
        if (value == 255) {  // a long one: two more bytes
            value = byte();
            value = value << 8 | byte();
        }
        return value > most ? most : value;
    }
    std::string text() {
        std::string value;
        std::size_t n = length(MAX_TEXT);
        for (std::size_t i = 0; i < n; ++i) {
            value.push_back(static_cast<char>(byte()));
        }
        return value;
    }
    void fill(void *target, std::size_t bytes) {
        unsigned char *out = static_cast<unsigned char *>(target);
        for (std::size_t i = 0; i < bytes; ++i) {
            out[i] = byte();
        }
    }
};

// The class identifiers a host knows, 1 (cell) to 16 (function handle).
const int CLASS_FUNCTION = 16;

// Handles returned so far, oldest first.
std::vector<std::uint64_t> handles;

// With QATODAQMX_FUZZ_TRACE set, each call's option and outcome go to
// stderr: the way to see what a seed or a finding does.
const bool trace = std::getenv("QATODAQMX_FUZZ_TRACE") != nullptr;

const char *FIELD_NAMES[] = {"a", "DeviceName", "x"};

// Values a value scalar (kind 8) may hold besides -128 to 121: those the
// readers by value must refuse or take at their limits.
const double EDGE_VALUES[] = {NAN, INFINITY, -INFINITY, 0.5, 2147483648.0, 4294967306.0};

// One argument. Kinds (byte % 9):
//   0  handle array of returned handles: rows (plus 128 for int64, the same
//      8 bytes), columns, then an index each
//   1  numeric, logical or char array: class, rows, columns, flags, data
//   2  char row from a text
//   3  struct array: rows, columns, field count
//   4  cell array: rows, columns
//   5  real double array of rows and columns, data from the input
//   6  scalar of a class, data from the input
//   7  function handle
//   8  scalar of a class holding a value: class, then a value byte, read as
//      a signed byte below 250 and as one of EDGE_VALUES from 250 on;
//      flags, counts and samples per channel are read by value
const mxArray *make_argument(Input &in) {
    std::uint8_t kind = in.byte() % 9;
    switch (kind) {
        case 0: {
            std::uint8_t shape = in.byte();
            std::size_t rows = shape % 4;
            std::size_t columns = in.byte() % 4;
            std::vector<std::uint64_t> values(rows * columns);
            for (std::uint64_t &value : values) {
                std::uint8_t pick = in.byte();
                value = handles.empty() || pick == 255 ? 0x10010u + 16u * pick : handles[pick % handles.size()];
            }
            mxArray *array = host_uint64s(rows, columns, values);
            if (shape & 0x80) {
                mxArray *as_int64 = host_numeric(MX_CLASS_INT64, rows, columns);
                if (!values.empty()) {
                    std::memcpy(mxGetData(as_int64), values.data(), values.size() * sizeof values[0]);
                }
                array = as_int64;
            }
            return array;
        }
        case 8: {
            int class_id = 3 + in.byte() % 13;
            std::uint8_t value = in.byte();
            return host_scalar(class_id, value < 250 ? static_cast<double>(static_cast<std::int8_t>(value))
                                                     : EDGE_VALUES[value - 250]);
        }
        case 1: {
            int class_id = 3 + in.byte() % 13;  // logical, char, void, then 6 to 15
            std::size_t rows = in.byte() % (MAX_SIDE + 1);
            std::size_t columns = in.byte() % (MAX_SIDE + 1);
            std::uint8_t flags = in.byte();
            mxArray *array = host_numeric(class_id, rows, columns);
            if (flags & 1) {
                host_set_complex(array);
            }
            if (flags & 2) {
                host_set_sparse(array);
            }
            void *data = mxGetData(array);
            if (data != nullptr) {
                in.fill(data, rows * columns * host_element_size(class_id));
            }
            return array;
        }
        case 2:
            return host_text(in.text());
        case 3: {
            std::size_t rows = in.byte() % 3;
            std::size_t columns = in.byte() % 3;
            int fields = in.byte() % 4;
            return mxCreateStructMatrix_700(static_cast<int>(rows), static_cast<int>(columns), fields, FIELD_NAMES);
        }
        case 4: {
            std::size_t rows = in.byte() % 3;
            std::size_t columns = in.byte() % 3;
            return host_cells(rows, columns);
        }
        case 5: {
            std::size_t rows = in.byte() % (MAX_SIDE + 1);
            std::size_t columns = in.byte() % (MAX_SIDE + 1);
            std::vector<double> values(rows * columns);
            in.fill(values.data(), values.size() * sizeof(double));
            return host_doubles(rows, columns, values);
        }
        case 6: {
            int class_id = 3 + in.byte() % 13;
            mxArray *array = host_numeric(class_id, 1, 1);
            in.fill(mxGetData(array), host_element_size(class_id));
            return array;
        }
        default:
            return host_numeric(CLASS_FUNCTION, 1, 1);
    }
}

// The count a call uses: the command's own unless the byte asks for another.
int count_from(std::uint8_t byte, int own) { return byte % 4 == 3 ? static_cast<int>(byte >> 2) % 7 - 1 : own; }

void arm_fault(Input &in) {
    std::string function = in.text();
    std::int32_t nth = in.byte() % 4;
    std::int32_t status = 0;
    in.fill(&status, sizeof status);
    std::int32_t mode = in.byte() % 3;
    simctl_inject(function.c_str(), nth, status, mode);
}

void check_identifier(const HostMessage &message) {
    if (message.identifier.compare(0, 10, "QatoDAQmx:") != 0 && message.identifier != "MATLAB:nomem") {
        std::abort();
    }
}

void call(Input &in) {
    std::uint8_t op = in.byte();
    std::uint8_t nlhs_byte = in.byte();
    std::uint8_t nrhs_byte = in.byte();
    int kind = op % OP_CYCLE;
    if (kind == 3) {
        arm_fault(in);
        return;
    }

    std::vector<const mxArray *> prhs;
    const char *name = "";
    int own_nlhs = 0;
    int own_nrhs = 0;
    if (kind >= OTHER_OPS) {
        int k = op / OP_CYCLE * (OP_CYCLE - OTHER_OPS) + kind - OTHER_OPS;
        const CommandEntry *row = command_entry(k / 2 % command_rows());
        name = row->name;
        own_nlhs = row->nlhs;
        own_nrhs = row->nrhs + (k % 2 == 1 ? row->optional : 0);
        prhs.push_back(host_text(name));
    } else if (kind == 0) {
        prhs.push_back(host_text(in.text()));
        own_nlhs = nlhs_byte % 4;
        own_nrhs = nrhs_byte % 6;
    } else if (kind == 1) {
        prhs.push_back(make_argument(in));
    }
    int nlhs = count_from(nlhs_byte, own_nlhs);
    int arguments = kind == 2 ? 0 : count_from(nrhs_byte, own_nrhs);
    if (arguments > MAX_ARGUMENTS) {
        arguments = MAX_ARGUMENTS;
    }
    for (int i = 0; i < arguments; ++i) {
        prhs.push_back(make_argument(in));
    }

    mxArray *plhs[MAX_ARGUMENTS] = {};
    HostMessage error =
        host_call_raw(mexFunction, nlhs, plhs, static_cast<int>(prhs.size()), prhs.empty() ? nullptr : prhs.data());
    if (!error.identifier.empty()) {
        if (trace) {
            std::fprintf(stderr, "%s: %s: %s\n", name, error.identifier.c_str(), error.text.c_str());
        }
        check_identifier(error);
        return;
    }
    if (trace) {
        std::fprintf(stderr, "%s: returned, %zu warnings\n", name, host_warnings().size());
    }
    for (int i = 0; i < nlhs && i < MAX_ARGUMENTS; ++i) {
        if (plhs[i] != nullptr && host_class(plhs[i]) == MX_CLASS_UINT64 && mxGetM(plhs[i]) * mxGetN(plhs[i]) == 1) {
            handles.push_back(host_uint64_value(plhs[i]));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    const char *path = std::getenv("QATODAQMX_FUZZ_COMMANDS");
    if (path != nullptr) {
        std::FILE *out = std::fopen(path, "w");
        if (out == nullptr) {
            std::perror(path);
            std::exit(1);
        }
        std::fprintf(out, "# The extension's commands, from its command table.\n");
        for (int i = 0; command_entry(i) != nullptr; ++i) {
            std::fprintf(out, "\"%s\"\n", command_entry(i)->name);
        }
        std::fprintf(out, "# The driver functions a fault may be armed in.\n");
        for (int i = 0; simctl_driver_function(i) != nullptr; ++i) {
            std::fprintf(out, "\"%s\"\n", simctl_driver_function(i));
        }
        std::exit(std::fclose(out) == 0 ? 0 : 1);
    }
    // The logging commands write the files they are given: relative paths
    // land in a scratch folder of the run's own, in TMPDIR when it is set.
    const char *scratch = std::getenv("TMPDIR");
    char folder[4096];
    std::snprintf(folder, sizeof folder, "%s/qatodaqmx_fuzz_XXXXXX",
                  scratch != nullptr && scratch[0] != '\0' ? scratch : "/tmp");
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
        std::perror("scratch folder");
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Every input starts from the same host and driver, so runs are independent.
    host_reset();
    host_set_data_limit(DATA_LIMIT);
    simctl_reset();
    simctl_set_realtime(0);  // unpaced: a read's wait never holds up the run
    handles.clear();
    Input in{data, size, 0};
    for (int n = 0; n < MAX_CALLS && !in.done(); ++n) {
        call(in);
    }
    host_reset();
    return 0;
}
