// Prints the names of the extension's command table, one a line, in table
// order: the Octave fault sweep checks that each command has a path.
#include <cstdio>

#include "../../src/gateway/gateway.h"

int main() {
    for (int i = 0; command_name(i) != nullptr; ++i) {
        std::printf("%s\n", command_name(i));
    }
    return 0;
}
