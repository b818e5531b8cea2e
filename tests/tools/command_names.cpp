// Prints the extension's command table in table order, one row a line: the
// name, the outputs, the arguments every call gives and the optional ones
// after them, such as "read 2 2 1". The Octave tests (help, the fault
// sweep, the object interface) and tests/fuzz/make_corpus.py take the
// commands from it.
#include <cstdio>

#include "../../src/gateway/gateway.h"

int main() {
    for (int i = 0; command_entry(i) != nullptr; ++i) {
        const CommandEntry *row = command_entry(i);
        std::printf("%s %d %d %d\n", row->name, row->nlhs, row->nrhs, row->optional);
    }
    return 0;
}
