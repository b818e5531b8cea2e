// The gateway's messages byte for byte, and the reports of driver statuses.
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support.h"

namespace {

using ::testing::ElementsAre;

class GatewayTest : public HostTest {};

// mexFunction called with no argument at all, and with a number as the option.
void call_with_nothing(int nlhs, mxArray *plhs[], int, const mxArray *[]) { mexFunction(nlhs, plhs, 0, nullptr); }
void call_with_number(int nlhs, mxArray *plhs[], int, const mxArray *[]) {
    const mxArray *number[] = {host_double(1.0)};
    mexFunction(nlhs, plhs, 1, number);
}

TEST_F(GatewayTest, MissingOrUnreadableOptionIsRefused) {
    // The two functions above ignore the arguments they are given and call mexFunction with their
    // own, which gives the test a call without any option and one whose option is no text.
    HostMessage none = host_call_through(call_with_nothing, "", {}, 0, nullptr);
    EXPECT_EQ(none.identifier, "QatoDAQmx:param");
    EXPECT_EQ(none.text, "Unable to read option string");
    HostMessage number = host_call_through(call_with_number, "", {}, 0, nullptr);
    EXPECT_EQ(number.identifier, "QatoDAQmx:param");
    EXPECT_EQ(number.text, "Unable to read option string");
    EXPECT_EQ(simctl_log_count(), 0);
}

// Each row a new command adds keeps what the gateway relies on: a name of
// lower-case words that no other row has, counts that are not negative, and
// no more arguments than the gateway's fixed list of MAX_ARGUMENTS holds.
TEST(CommandTable, EveryRowFitsTheGateway) {
    std::set<std::string> names;
    // command_entry returns null past the last row, which ends the loop; no count of rows has to
    // be kept here.
    for (int i = 0; command_entry(i) != nullptr; ++i) {
        const CommandEntry &row = *command_entry(i);
        const std::string name = row.name;
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos);
        // insert gives false in second when the name is already in the set, so a repeated name
        // fails at its second row.
        EXPECT_TRUE(names.insert(name).second) << "a second row of the same name";
        EXPECT_NE(row.handler, nullptr);
        EXPECT_GE(row.nlhs, 0);
        EXPECT_GE(row.nrhs, 0);
        EXPECT_GE(row.optional, 0);
        // The optional arguments come on top of nrhs, so the sum is the most a call of this row
        // may pass.
        EXPECT_LE(row.nrhs + row.optional, MAX_ARGUMENTS) << "more arguments than the gateway's list holds";
    }
    // With an empty table the loop would check nothing, and the test would pass without this line.
    EXPECT_FALSE(names.empty());
}

// Each row's handler is cmd_ and the row's name, so that no handler takes a
// name of the C library's or POSIX's (read, write): the rows as written in
// src/gateway/gateway.cpp, every row of the table among them.
TEST(CommandTable, EachHandlerIsNamedForItsCommand) {
    // The source is read when the test runs, so the source tree has to be there. If it cannot be
    // opened the text is empty, no row is found, and the comparison of counts at the end fails.
    std::ifstream in(std::string(QATODAQMX_SOURCE_DIR) + "/src/gateway/gateway.cpp");
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    // Each row is a line `{"name", handler, nlhs, nrhs, optional},`.
    int rows = 0;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::size_t open = line.find("{\"");
        // A line without an opening brace and quote passes its npos on to close, so the one test
        // below covers both searches. The second search starts behind the opening quote.
        std::size_t close = open == std::string::npos ? open : line.find("\", ", open + 2);
        // The order matters: once close is found the line has at least five characters, so size()
        // - 2 cannot wrap round on a short line. A row spread over two lines is skipped here and
        // shows up as a difference in the counts.
        if (close == std::string::npos || line.compare(line.size() - 2, 2, "},") != 0) {
            continue;
        }
        const std::string name = line.substr(open + 2, close - open - 2);
        std::size_t end = line.find(',', close + 3);
        // In a line that starts with {"read", cmd_read, the opening brace is at 0 and the closing
        // quote at 6. The name is the 4 characters from 2; the handler starts at 9, past the
        // quote, comma and blank, and ends at the comma at 17, giving 8 characters.
        const std::string handler = line.substr(close + 3, end - close - 3);
        // A row without a handler is no command, so it is neither checked nor counted.
        if (handler == "nullptr") {
            continue;
        }
        EXPECT_EQ(handler, "cmd_" + name) << "the handler of the row of " << name;
        ++rows;
    }
    int table = 0;
    while (command_entry(table) != nullptr) {
        ++table;
    }
    EXPECT_GT(table, 0);
    // Without this comparison, a row written in another layout would be skipped above and its
    // handler's name never checked.
    EXPECT_EQ(rows, table) << "rows of src/gateway/gateway.cpp read, against the table's";
}

// One call that the gateway must refuse: the option, the numbers of outputs and of arguments after
// the option, and the whole message expected.
struct OptionCase {
    const char *label;
    std::string option;
    int nlhs;
    int arguments;
    std::string message;
};

// GoogleTest finds this function by the type of its argument and prints the label with it;
// otherwise it would show the bytes of the struct.
void PrintTo(const OptionCase &c, std::ostream *out) { *out << c.label; }

class OptionTest : public HostTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionTest, GivesTheFirstFailingTestsMessage) {
    const OptionCase &c = GetParam();
    std::vector<const mxArray *> arguments;
    // The values do not matter, because each case is refused by its option or its counts before an
    // argument is read.
    for (int i = 0; i < c.arguments; ++i) {
        arguments.push_back(host_double(0.0));
    }
    // No output array is passed, even where nlhs is above 0, since no case gets as far as writing
    // an output.
    HostMessage error = host_call(c.option.c_str(), arguments, c.nlhs, nullptr);
    EXPECT_EQ(error.identifier, "QatoDAQmx:param");
    EXPECT_EQ(error.text, c.message);
    EXPECT_EQ(simctl_log_count(), 0);
}

// The longest option that can still be read: 1023 characters reach the search for the name, 1024
// do not. It is a constant because its row needs it twice, as the option and inside the message.
const std::string long_option(1023, 'x');

// The rows fix the order of the tests: the option is read, then looked up, then the outputs are
// counted, then the arguments. So "bothWrong", with 3 outputs and 2 arguments, reports only the
// outputs, and "unknownWrongCounts" only the name. The labels become parts of test names, so each
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Gateway, OptionTest,
    ::testing::Values(OptionCase{"option1024", std::string(1024, 'x'), 0, 0, "Unable to read option string"},
                      OptionCase{"option1023", long_option, 0, 0, "Unknown option parameter: " + long_option},
                      OptionCase{"capital", "Read", 2, 2, "Unknown option parameter: Read"},
                      OptionCase{"blank", "read ", 2, 2, "Unknown option parameter: read "},
                      OptionCase{"empty", "", 0, 0, "Unknown option parameter: "},
                      OptionCase{"percent", "%s%d%n", 0, 0, "Unknown option parameter: %s%d%n"},
                      OptionCase{"prefix", "get_device", 1, 0, "Unknown option parameter: get_device"},
                      OptionCase{"unknownWrongCounts", "nothing", 5, 5, "Unknown option parameter: nothing"},
                      OptionCase{"outputsTooFew", "get_device_names", 0, 0,
                                 "Invalid number of lhs parameters: get_device_names, 0, should be 1"},
                      OptionCase{"outputsTooMany", "reserve_network_device", 1, 1,
                                 "Invalid number of lhs parameters: reserve_network_device, 1, should be 0"},
                      OptionCase{"bothWrong", "get_device_names", 3, 2,
                                 "Invalid number of lhs parameters: get_device_names, 3, should be 1"},
                      OptionCase{"argumentsTooMany", "get_device_names", 1, 1,
                                 "Invalid number of rhs parameters: get_device_names, 1, should be 0"},
                      OptionCase{"argumentsTooFew", "unreserve_network_device", 0, 0,
                                 "Invalid number of rhs parameters: unreserve_network_device, 0, should be 1"}),
    [](const ::testing::TestParamInfo<OptionCase> &param) { return param.param.label; });

// ---- Status reports -------------------------------------------------------

class StatusTest : public HostTest {};

TEST_F(StatusTest, ErrorMessageLayoutAndTextOrder) {
    simctl_inject("DAQmxGetSysDevNames", 1, -200220, SIM_FAULT_INSTEAD);
    mxArray *plhs[1] = {};
    HostMessage error = host_call("get_device_names", {}, 1, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    EXPECT_EQ(error.text,
              "DAQmx: -200220: Device identifier is invalid.\n"
              "Injected status in DAQmxGetSysDevNames.\nStatus Code: -200220");
    EXPECT_EQ(plhs[0], nullptr);
    // The extended text is asked for first but stands second in the message, behind the text of
    // the status. The log entries checked below follow the order of the calls.
    EXPECT_THAT(driver_calls(), ElementsAre("DAQmxGetSysDevNames", "DAQmxGetExtendedErrorInfo", "DAQmxGetErrorString"));
    EXPECT_NE(driver_log()[1].find(", 1024)"), std::string::npos);
    EXPECT_NE(driver_log()[2].find("(-200220, "), std::string::npos);
    EXPECT_NE(driver_log()[2].find(", 1024)"), std::string::npos);
}

TEST_F(StatusTest, WarningGoesOnWithTheSameLayout) {
    // From the reading of the list, after the query of its size.
    simctl_inject("DAQmxGetSysDevNames", 2, 200010, SIM_FAULT_AFTER);
    mxArray *plhs[1] = {};
    HostMessage error = host_call("get_device_names", {}, 1, plhs);
    EXPECT_EQ(error.identifier, "");
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(host_warnings()[0].identifier, "QatoDAQmx:DAQwarning");
    EXPECT_EQ(host_warnings()[0].text,
              "DAQmx: 200010: Finite acquisition or generation has been stopped before the requested number of "
              "samples.\nInjected status in DAQmxGetSysDevNames.\nStatus Code: 200010");
    ASSERT_NE(plhs[0], nullptr);
    // With SIM_FAULT_AFTER the call does its work and then returns the status, so the list is
    // there and must be returned despite the warning.
    EXPECT_EQ(host_string(plhs[0]).substr(0, 6), "Dev1, ");
}

TEST_F(StatusTest, FailingTextQueriesAreNeverReported) {
    // Both text queries fail and leave their buffers without a NUL: the one
    // report still comes, with texts that end inside their buffers.
    simctl_inject("DAQmxReserveNetworkDevice", 1, -201420, SIM_FAULT_INSTEAD);
    simctl_inject("DAQmxGetExtendedErrorInfo", 0, -200228, SIM_FAULT_GARBLE);
    simctl_inject("DAQmxGetErrorString", 0, -200228, SIM_FAULT_GARBLE);
    HostMessage error = host_call("reserve_network_device", {host_text("SimNet1")}, 0, nullptr);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    std::string hashes(1023, '#');
    // The gateway itself adds only the prefix, the number and the line feed. The "Status Code"
    // line of the other messages belongs to the driver's extended text, so it is missing here.
    EXPECT_EQ(error.text, "DAQmx: -201420: " + hashes + "\n" + hashes);
    // Three calls and no more: a failing text query must not set off a report of its own, which
    // would call the same queries again.
    EXPECT_THAT(driver_calls(),
                ElementsAre("DAQmxReserveNetworkDevice", "DAQmxGetExtendedErrorInfo", "DAQmxGetErrorString"));
}

TEST_F(StatusTest, EmptyExtendedTextEndsWithTheLineFeed) {
    simctl_inject("DAQmxUnreserveNetworkDevice", 1, 50, SIM_FAULT_INSTEAD);
    // The query returns 0 but writes nothing, so its text is empty only if the buffer was made
    // empty before the call.
    simctl_inject("DAQmxGetExtendedErrorInfo", 1, 0, SIM_FAULT_INSTEAD);
    // The status 50 is positive, so the command reports a warning and the returned error is not
    // needed.
    host_call("unreserve_network_device", {host_text("SimNet1")}, 0, nullptr);
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(host_warnings()[0].text, "DAQmx: 50: Warning code could not be found.\n");
}

TEST_F(StatusTest, DriverTextsWithPercentAreShownUnchanged) {
    // The name reaches the message inside the driver's own text. If that text were used as a
    // format, %s would read and %n would write through arguments that were never passed.
    simctl_add_device("Dev%s%n", SIM_DEVICE_MULTIFUNCTION, "X", 1, 1, 1, 1, 1, "");
    HostMessage error = host_call("reserve_network_device", {host_text("Dev%s%n")}, 0, nullptr);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    EXPECT_NE(error.text.find("Device Specified: Dev%s%n"), std::string::npos);
}

// The simulated driver's fault injection, on which every fault test relies.
TEST_F(StatusTest, InjectedFaultCountsCallsFromItsInjectionAcrossALogClear) {
    const mxArray *name = host_text("SimNet1");
    // This call comes before the injection and must not count towards the 2 given there.
    host_call("reserve_network_device", {name}, 0, nullptr);
    simctl_inject("DAQmxReserveNetworkDevice", 2, -200220, SIM_FAULT_INSTEAD);
    simctl_log_clear();
    // The first call after the injection passes, the second fails and the third passes again:
    // clearing the log does not restart the count, and the fault strikes once.
    EXPECT_EQ(host_call("reserve_network_device", {name}, 0, nullptr).identifier, "");
    EXPECT_EQ(host_call("reserve_network_device", {name}, 0, nullptr).identifier, "QatoDAQmx:DAQerror");
    EXPECT_EQ(host_call("reserve_network_device", {name}, 0, nullptr).identifier, "");
}

}  // namespace
