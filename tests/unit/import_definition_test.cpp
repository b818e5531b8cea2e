// cmake/windows/nicaiu.def against src/bindings/driver.h, on any platform:
// every function driver.h declares has its line in the import definition,
// every line a function of driver.h, and each line's @ count is the bytes of
// the function's 32-bit __stdcall arguments, counted from its parameter
// types by the rule that nicaiu.def's comment states (4 per pointer, int32
// and uInt32, 8 per float64 and uInt64). A wrong or missing line would
// otherwise show only when a 32-bit Windows build fails to link.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "../../src/bindings/driver.h"

namespace {

// The by-value types driver.h's functions take, and their bytes on 32-bit
// Windows. A pointer or an array of anything takes 4.
static_assert(std::is_pointer<TaskHandle>::value, "TaskHandle is a pointer: 4 bytes");
static_assert(std::is_same<bool32, uInt32>::value, "bool32 is a uInt32: 4 bytes");
const std::map<std::string, int> VALUE_BYTES = {
    {"int32", 4}, {"uInt32", 4}, {"bool32", 4}, {"TaskHandle", 4}, {"float64", 8}, {"uInt64", 8},
};

std::string trimmed(const std::string &text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The bytes of one parameter, such as "const char channel[]" or "float64
// rate", or -1 when the rule does not say.
int parameter_bytes(const std::string &parameter) {
    if (parameter.find('*') != std::string::npos || parameter.find('[') != std::string::npos) {
        return 4;
    }
    std::istringstream words(parameter);
    std::string word;
    std::string type;
    while (words >> word) {
        if (word != "const") {
            type = word;
            break;
        }
    }
    auto rule = VALUE_BYTES.find(type);
    return rule == VALUE_BYTES.end() ? -1 : rule->second;
}

// Whether the text is one identifier: letters, digits and underscores.
bool word(const std::string &text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
            return false;
        }
    }
    return true;
}

// What is wrong between an import definition and a header's declarations,
// one line per fault, each naming its function; empty when they agree.
std::vector<std::string> import_definition_faults(const std::string &definition, const std::string &header) {
    std::vector<std::string> faults;

    // The header: each "int32 DAQMX_CALL Name(parameters);", over lines.
    std::map<std::string, int> declared;
    const std::string marker = "DAQMX_CALL";
    for (std::size_t at = header.find(marker); at != std::string::npos; at = header.find(marker, at + 1)) {
        std::size_t first = header.find_first_not_of(" \t\r\n", at + marker.size());
        std::size_t open = header.find('(', first);
        std::size_t close = header.find(')', open);
        if (first == std::string::npos || open == std::string::npos || close == std::string::npos ||
            first == at + marker.size()) {
            continue;
        }
        const std::string name = trimmed(header.substr(first, open - first));
        if (name.empty() || !word(name)) {
            continue;
        }
        const std::string parameters = trimmed(header.substr(open + 1, close - open - 1));
        int bytes = 0;  // -1 once a parameter has no rule
        std::istringstream list(parameters);
        std::string parameter;
        while (!parameters.empty() && parameters != "void" && std::getline(list, parameter, ',')) {
            int size = parameter_bytes(trimmed(parameter));
            if (size < 0) {
                faults.push_back(name + ": no byte count rule for the parameter \"" + trimmed(parameter) + "\"");
                bytes = -1;
            } else if (bytes >= 0) {
                bytes += size;
            }
        }
        declared[name] = bytes;
    }

    // The definition: the lines after EXPORTS, each Name@bytes.
    std::map<std::string, int> listed;
    std::istringstream lines(definition);
    std::string line;
    bool exports = false;
    while (std::getline(lines, line)) {
        line = trimmed(line.substr(0, line.find(';')));
        if (line.empty()) {
            continue;
        }
        if (!exports) {
            exports = line == "EXPORTS";
            continue;
        }
        std::size_t at = line.find('@');
        const std::string name = line.substr(0, at);
        const std::string count = at == std::string::npos ? "" : line.substr(at + 1);
        if (!word(name) || count.empty() || count.find_first_not_of("0123456789") != std::string::npos) {
            faults.push_back(line + ": the line has no @ byte count");
            continue;
        }
        if (!listed.emplace(name, std::stoi(count)).second) {
            faults.push_back(name + ": listed twice");
        }
    }

    for (const auto &function : declared) {
        auto entry = listed.find(function.first);
        if (entry == listed.end()) {
            faults.push_back(function.first + ": declared but not listed; add the line " + function.first + "@" +
                             std::to_string(function.second));
        } else if (function.second >= 0 && entry->second != function.second) {
            faults.push_back(function.first + ": listed as @" + std::to_string(entry->second) +
                             ", its parameters take " + std::to_string(function.second) + " bytes");
        }
    }
    for (const auto &entry : listed) {
        if (declared.count(entry.first) == 0) {
            faults.push_back(entry.first + ": listed but not declared");
        }
    }
    return faults;
}

std::string source(const char *relative) {
    std::ifstream in(std::string(QATODAQMX_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ImportDefinition, ListsEveryFunctionOfDriverHeaderWithItsArgumentBytes) {
    const std::string header = source("src/bindings/driver.h");
    ASSERT_NE(header.find("DAQMX_CALL DAQmxCreateTask("), std::string::npos) << "driver.h was not read";
    EXPECT_THAT(import_definition_faults(source("cmake/windows/nicaiu.def"), header), testing::IsEmpty());
}

struct DefinitionCase {
    const char *what;
    const char *definition;
    const char *header;
    std::vector<std::string> faults;
};

TEST(ImportDefinition, NamesTheFunctionOfEachFault) {
    const char *const header =
        "int32 DAQMX_CALL DAQmxStartTask(TaskHandle taskHandle);\n"
        "int32 DAQMX_CALL DAQmxCfgSampClkTiming(TaskHandle taskHandle, const char source[], float64 rate,\n"
        "                                       int32 activeEdge, int32 sampleMode, uInt64 sampsPerChan);\n";
    const DefinitionCase cases[] = {
        {"agreeing, with comments and blank lines",
         "; comment\nLIBRARY nicaiu.dll\nEXPORTS\n\nDAQmxStartTask@4 ; one handle\nDAQmxCfgSampClkTiming@32\n",
         header,
         {}},
        {"a count of 8 bytes per pointer, as a 64-bit build has it",
         "EXPORTS\nDAQmxStartTask@8\nDAQmxCfgSampClkTiming@32\n",
         header,
         {"DAQmxStartTask: listed as @8, its parameters take 4 bytes"}},
        {"a missing line",
         "EXPORTS\nDAQmxStartTask@4\n",
         header,
         {"DAQmxCfgSampClkTiming: declared but not listed; add the line DAQmxCfgSampClkTiming@32"}},
        {"a line without its count",
         "EXPORTS\nDAQmxStartTask\nDAQmxCfgSampClkTiming@32\n",
         header,
         {"DAQmxStartTask: the line has no @ byte count",
          "DAQmxStartTask: declared but not listed; add the line DAQmxStartTask@4"}},
        {"a line of a function the header lacks",
         "EXPORTS\nDAQmxStartTask@4\nDAQmxCfgSampClkTiming@32\nDAQmxStopTask@4\n",
         header,
         {"DAQmxStopTask: listed but not declared"}},
        {"a line twice",
         "EXPORTS\nDAQmxStartTask@4\nDAQmxStartTask@4\nDAQmxCfgSampClkTiming@32\n",
         header,
         {"DAQmxStartTask: listed twice"}},
        {"a by-value type the rule does not give",
         "EXPORTS\nDAQmxSetLine@8\n",
         "int32 DAQMX_CALL DAQmxSetLine(TaskHandle taskHandle, uInt8 value);\n",
         {"DAQmxSetLine: no byte count rule for the parameter \"uInt8 value\""}},
        {"no parameters", "EXPORTS\nDAQmxNothing@0\n", "int32 DAQMX_CALL DAQmxNothing(void);\n", {}},
    };
    for (const DefinitionCase &c : cases) {
        EXPECT_EQ(import_definition_faults(c.definition, c.header), c.faults) << c.what;
    }
}

}  // namespace
