// Device and chassis properties byte for byte: the struct layout, the
// widening of the numbers, texts that end inside their fields, and module
// records that stay inside the chassis record.
#include <cstring>

#include "../../src/devices/device_records.h"
#include "support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// These are the field names in the order every device struct must have them. Tests compare the
// whole list, so a renamed, missing, extra or swapped field fails. The same list holds for a
// single device, the nested chassis, its modules and a struct without rows.
const std::vector<std::string> DEVICE_FIELDS = {"DeviceName", "ProductNumber", "ProductType", "ProductCategory",
                                                "SerialNumber"};

class DevicesTest : public HostTest {
protected:
    // Calls the command with one name and returns output 1; on an error it
    // fails the test and returns a struct without fields.
    const mxArray *ask(const char *option, const std::string &name) {
        // The slot starts as null, so after a refused call it still tells that no output was made.
        // The check is an EXPECT because an ASSERT cannot be used in a function that returns a
        // value; the fallback struct lets the calling test go on.
        mxArray *plhs[1] = {};
        HostMessage error = host_call(option, {host_text(name)}, 1, plhs);
        EXPECT_EQ(error.identifier, "") << error.text;
        return plhs[0] != nullptr ? plhs[0] : host_numeric(HOST_CLASS_STRUCT, 0, 0);
    }
};

// The 8 bytes of a uint64 scalar field, after checking its class and size.
std::vector<unsigned char> number_bytes(const mxArray *devices, int index, const char *field) {
    const mxArray *value = host_field(devices, index, field);
    EXPECT_NE(value, nullptr) << field;
    // EXPECT_NE records the failure but does not stop, so this return keeps the null from being
    // read. The empty vector then fails the caller's comparison with eight bytes as well.
    if (value == nullptr) {
        return {};
    }
    EXPECT_EQ(host_class(value), MX_CLASS_UINT64) << field;
    EXPECT_EQ(mxGetM(value), 1u) << field;
    EXPECT_EQ(mxGetN(value), 1u) << field;
    EXPECT_FALSE(mxIsComplex(value)) << field;
    const unsigned char *data = static_cast<const unsigned char *>(mxGetData(value));
    // The bytes are copied in memory order, so the expected lists below start with the low byte.
    // Reading 8 bytes relies on the value being one uint64, which the checks above report on but
    // do not enforce.
    return std::vector<unsigned char>(data, data + 8);
}

// Returns a field's text after checking that it is a char array. A missing field comes back as
// "<missing>", which matches no expected text and so shows in the failure message.
std::string text_field(const mxArray *devices, int index, const char *field) {
    const mxArray *value = host_field(devices, index, field);
    EXPECT_NE(value, nullptr) << field;
    if (value == nullptr) {
        return "<missing>";
    }
    EXPECT_EQ(host_class(value), HOST_CLASS_CHAR) << field;
    // At most one row is asked for, not exactly one, because an empty text may have no rows at
    // all.
    EXPECT_LE(mxGetM(value), 1u) << field;
    return host_string(value);
}

TEST_F(DevicesTest, StructHasFiveFieldsInOrderAndNumbersWidenedWithZeros) {
    const mxArray *s = ask("get_device_properties", "SimChassis1");
    EXPECT_EQ(host_class(s), HOST_CLASS_STRUCT);
    EXPECT_EQ(mxGetM(s), 1u);
    EXPECT_EQ(mxGetN(s), 1u);
    EXPECT_EQ(host_field_names(s), DEVICE_FIELDS);
    EXPECT_EQ(text_field(s, 0, "DeviceName"), "SimChassis1");
    EXPECT_EQ(text_field(s, 0, "ProductType"), "cDAQ-9174");
    // With the low byte first, 0x30, 0x7A is 0x7A30, and the six zeros behind it show that nothing
    // else got into the wider field.
    EXPECT_THAT(number_bytes(s, 0, "ProductNumber"), ElementsAre(0x30, 0x7A, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(number_bytes(s, 0, "ProductCategory"), ElementsAre(0x42, 0x39, 0, 0, 0, 0, 0, 0));
    // Top bit set: the high 32 bits are still zero.
    EXPECT_THAT(number_bytes(s, 0, "SerialNumber"), ElementsAre(0xEE, 0xFF, 0xC0, 0x80, 0, 0, 0, 0));

    // This product number, 0x8000742E, has its top bit set too. Widened as a signed number it
    // would end in four bytes of 0xFF instead of zeros.
    s = ask("get_device_properties", "SimChassis1Mod1");
    EXPECT_THAT(number_bytes(s, 0, "ProductNumber"), ElementsAre(0x2E, 0x74, 0x00, 0x80, 0, 0, 0, 0));
}

TEST_F(DevicesTest, CategoryWidenedWithItsSign) {
    // The category -2 is 0xFFFFFFFE in 32 bits and must become 0xFFFFFFFFFFFFFFFE in 64, while the
    // serial number 0xFFFFFFFF must keep a zero upper half. With both in one record, a change that
    // widens all the numbers the same way fails one of the checks.
    simctl_add_device("Neg1", SIM_DEVICE_MULTIFUNCTION, "N", 1, -2, 0xFFFFFFFFu, 0, 0, "");
    const mxArray *s = ask("get_device_properties", "Neg1");
    EXPECT_THAT(number_bytes(s, 0, "ProductCategory"), ElementsAre(0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF));
    EXPECT_THAT(number_bytes(s, 0, "SerialNumber"), ElementsAre(0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0));
}

TEST_F(DevicesTest, NameComesBackByteForByte) {
    // The driver takes the name in any letter case; the struct shows it as given.
    const std::string name = "dEV %s%n 1";
    // The device is added as "Dev %s%n 1" but asked for as "dEV %s%n 1", so the name in the struct
    // has to come from the argument. The percent signs would be taken as conversions if the name
    // were ever used as a format.
    simctl_add_device("Dev %s%n 1", SIM_DEVICE_MULTIFUNCTION, "P", 1, 1, 1, 0, 0, "");
    EXPECT_EQ(text_field(ask("get_device_properties", name), 0, "DeviceName"), name);
    EXPECT_EQ(driver_log()[0].substr(0, 35), "DAQmxGetDevProductNum(\"dEV %s%n 1\",");
}

TEST_F(DevicesTest, FieldsAWarningLeftUnwrittenAreEmptyNotStackBytes) {
    // A full record first puts Dev1's properties where the next record lives.
    ask("get_device_properties", "Dev1");
    // The first query returns a warning and writes nothing. One non-zero status leaves the whole
    // record empty, even the name and the fields of the other queries, so the record has to be
    // cleared before it is filled.
    simctl_inject("DAQmxGetDevProductNum", 1, 200010, SIM_FAULT_INSTEAD);
    const mxArray *s = ask("get_device_properties", "Dev1");
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(text_field(s, 0, "DeviceName"), "");
    EXPECT_EQ(text_field(s, 0, "ProductType"), "");
    const std::vector<unsigned char> zero(8, 0);
    for (const char *field : {"ProductNumber", "ProductCategory", "SerialNumber"}) {
        EXPECT_EQ(number_bytes(s, 0, field), zero) << field;
    }
}

TEST_F(DevicesTest, GarbledProductTypeEndsInsideItsField) {
    // The garbled text fills its field with '#' and has no NUL. The expected 1023 characters are
    // the field's 1024 bytes less the last, which must end the text. The name stays empty because
    // the query also returned a warning.
    simctl_inject("DAQmxGetDevProductType", 1, 200010, SIM_FAULT_GARBLE);
    const mxArray *s = ask("get_device_properties", "Dev1");
    EXPECT_EQ(text_field(s, 0, "ProductType"), std::string(1023, '#'));
    EXPECT_EQ(text_field(s, 0, "DeviceName"), "");
}

TEST_F(DevicesTest, RefusedNamesNeverReachTheDriver) {
    for (const char *option : {"get_device_properties", "get_chassis_properties"}) {
        // Three values that are no text, and a text refused for its length alone. Both commands
        // must give the same message for each of them.
        std::vector<const mxArray *> names = {host_double(1.0), host_cell(), host_uint64(0x31766544),
                                              host_text(std::string(1024, 'D'))};
        for (const mxArray *name : names) {
            mxArray *plhs[1] = {};
            HostMessage error = host_call(option, {name}, 1, plhs);
            EXPECT_EQ(error.identifier, "QatoDAQmx:param");
            EXPECT_EQ(error.text, "Invalid device name");
            EXPECT_EQ(plhs[0], nullptr);
        }
    }
    // Checked once after all eight calls, so a single driver call from any of them fails the test.
    EXPECT_EQ(simctl_log_count(), 0);
}

TEST_F(DevicesTest, NoRecordsGiveAnEmptyColumnWithTheFiveFields) {
    DeviceRecord unused;
    // The record is filled with a pattern and never made valid: with a count of 0 its contents
    // must not matter. The result is 0 by 1, the shape that a chassis without modules gives to
    // "Modules".
    std::memset(&unused, 0x5A, sizeof unused);
    const mxArray *s = device_records_to_struct(&unused, 0);
    EXPECT_EQ(host_class(s), HOST_CLASS_STRUCT);
    EXPECT_EQ(mxGetM(s), 0u);
    EXPECT_EQ(mxGetN(s), 1u);
    EXPECT_EQ(host_field_names(s), DEVICE_FIELDS);
}

// ---- Chassis ----------------------------------------------------------------

TEST_F(DevicesTest, ChassisStructNestsTheSameDeviceStructs) {
    const mxArray *s = ask("get_chassis_properties", "SimChassis1");
    EXPECT_EQ(mxGetM(s), 1u);
    EXPECT_EQ(mxGetN(s), 1u);
    EXPECT_THAT(host_field_names(s), ElementsAre("ChassisProperties", "Modules"));
    const mxArray *chassis = host_field(s, 0, "ChassisProperties");
    ASSERT_NE(chassis, nullptr);
    EXPECT_EQ(host_field_names(chassis), DEVICE_FIELDS);
    EXPECT_EQ(mxGetM(chassis), 1u);
    EXPECT_THAT(number_bytes(chassis, 0, "SerialNumber"), ElementsAre(0xEE, 0xFF, 0xC0, 0x80, 0, 0, 0, 0));
    const mxArray *modules = host_field(s, 0, "Modules");
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(host_field_names(modules), DEVICE_FIELDS);
    ASSERT_EQ(mxGetM(modules), 4u);
    EXPECT_EQ(mxGetN(modules), 1u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text_field(modules, i, "DeviceName"), "SimChassis1Mod" + std::to_string(i + 1));
    }
    // The first module gives the same bytes here as when it is asked for by its own name.
    EXPECT_THAT(number_bytes(modules, 0, "ProductNumber"), ElementsAre(0x2E, 0x74, 0x00, 0x80, 0, 0, 0, 0));
    EXPECT_EQ(text_field(modules, 3, "ProductType"), "NI 9264");
}

TEST_F(DevicesTest, ListIsCutAtCommaBlankAndNamesLoseOnlyBlanks) {
    // Bytes of 128 and above, control bytes, digits and underscores are all
    // part of a name; a tab is no blank.
    simctl_add_device("\xC3Mod", SIM_DEVICE_MODULE, "T1", 1, 1, 1, 0, 0, "SimChassis1");
    simctl_add_device("\xC3\xA9\x01\t9_ModB", SIM_DEVICE_MODULE, "T2", 2, 1, 2, 0, 0, "SimChassis1");
    // The list has blanks before and after both names, and two after the comma. A hex escape takes
    // in every hex digit that follows it, so the \t between \x01 and 9 also keeps the 9 a
    // character of its own.
    simctl_set_module_list("SimChassis1", " \xC3Mod ,  \xC3\xA9\x01\t9_ModB ");
    const mxArray *modules = host_field(ask("get_chassis_properties", "SimChassis1"), 0, "Modules");
    ASSERT_NE(modules, nullptr);
    ASSERT_EQ(mxGetM(modules), 2u);
    EXPECT_EQ(text_field(modules, 0, "DeviceName"), "\xC3Mod");
    EXPECT_EQ(text_field(modules, 1, "DeviceName"), "\xC3\xA9\x01\t9_ModB");
}

// Replaces the simulated devices with one chassis of nine modules, more than the four slots of a
// chassis record.
class ModuleSlotsTest : public HostTest {
protected:
    // GoogleTest calls only this override, so the base class's SetUp has to be called here, and
    // before the inventory is replaced.
    void SetUp() override {
        HostTest::SetUp();
        simctl_inventory_clear();
        simctl_add_device("Box", SIM_DEVICE_CHASSIS, "cDAQ-9189", 1, 2, 3, 0, 0, "");
        // The driver lists the nine modules as "Slot1, Slot2, ..., Slot9".
        for (int i = 1; i <= 9; ++i) {
            std::string name = "Slot" + std::to_string(i);
            simctl_add_device(name.c_str(), SIM_DEVICE_MODULE, "NI 9201", 10 + i, 4, 20 + i, 8, 0, "Box");
        }
        // Emptied last, so that the call counts in the tests start with the command under test.
        simctl_log_clear();
    }
};

TEST_F(ModuleSlotsTest, CommandKeepsTheFirstFourAndSaysSo) {
    mxArray *plhs[1] = {};
    HostMessage error = host_call("get_chassis_properties", {host_text("Box")}, 1, plhs);
    ASSERT_EQ(error.identifier, "") << error.text;
    // Five modules are left out, yet there is one warning for the chassis, not one per module.
    ASSERT_EQ(host_warnings().size(), 1u);
    EXPECT_EQ(host_warnings()[0].identifier, "QatoDAQmx:modules");
    EXPECT_EQ(host_warnings()[0].text,
              "Chassis Box lists more than 4 modules: \"Modules\" holds the first 4, the others are left out");
    const mxArray *modules = host_field(plhs[0], 0, "Modules");
    ASSERT_NE(modules, nullptr);
    ASSERT_EQ(mxGetM(modules), 4u);
    EXPECT_EQ(text_field(modules, 3, "DeviceName"), "Slot4");
    // The chassis's four queries, the list's size and the list, four per
    // module, and nothing for the fifth.
    EXPECT_EQ(simctl_log_count(), 4 + 2 + 4 * 4);
    // The 22nd and last call asks for the fourth module's serial number, the last of the four
    // queries per device. The 28 characters end with the closing quote, so a longer name cannot
    // match.
    EXPECT_EQ(driver_log().back().substr(0, 28), "DAQmxGetDevSerialNum(\"Slot4\"");
}

TEST_F(ModuleSlotsTest, NoModuleRecordIsWrittenPastTheLastSlot) {
    // A write that runs past the end of the record lands in the array behind it, which has room
    // for one whole device record. An array of unsigned char needs no alignment, so no padding
    // separates the two.
    struct Guarded {
        ChassisRecord record;
        unsigned char after[sizeof(DeviceRecord)];
    } guarded;
    // The record itself is filled as well, so the counts checked below must have been set by the
    // call.
    std::memset(&guarded, 0xAB, sizeof guarded);
    EXPECT_EQ(fill_chassis_record("Box", &guarded.record), 0);
    EXPECT_EQ(guarded.record.module_count, MODULE_SLOTS);
    // The value is 1 although five modules do not fit: it says that some were left out, not how
    // many.
    EXPECT_EQ(guarded.record.modules_left_out, 1);
    EXPECT_STREQ(guarded.record.modules[MODULE_SLOTS - 1].device_name, "Slot4");
    std::vector<unsigned char> untouched(sizeof guarded.after, 0xAB);
    EXPECT_TRUE(std::memcmp(guarded.after, untouched.data(), untouched.size()) == 0);

    // Exactly four entries fill every slot with nothing left out.
    simctl_set_module_list("Box", "Slot1, Slot2, Slot3, Slot4");
    // The same record is filled again, with modules_left_out still 1 from the first call, so the
    // function has to set it back to 0.
    EXPECT_EQ(fill_chassis_record("Box", &guarded.record), 0);
    EXPECT_EQ(guarded.record.module_count, MODULE_SLOTS);
    EXPECT_EQ(guarded.record.modules_left_out, 0);
}

TEST_F(ModuleSlotsTest, StatusFromAModuleLeavesTheCountAtZero) {
    ChassisRecord record;
    // The first serial number asked for is the chassis's, so the fourth is Slot3's. Two modules
    // are complete by then, and the count must still be 0: modules count only once all of them
    // were read without a status.
    simctl_inject("DAQmxGetDevSerialNum", 4, 200010, SIM_FAULT_INSTEAD);
    EXPECT_EQ(fill_chassis_record("Box", &record), 200010);
    EXPECT_EQ(record.module_count, 0);
    EXPECT_EQ(record.modules_left_out, 0);
    EXPECT_EQ(host_warnings().size(), 0u);  // reporting is the caller's
}

TEST_F(DevicesTest, GarbledModuleListIsReadInsideItsBuffer) {
    // A list without its NUL: the walk stops at the last byte of the buffer
    // of the size the list asked for, and the one entry of all but that byte
    // is what the driver is asked about.
    const std::size_t size =
        std::string("SimChassis1Mod1, SimChassis1Mod2, SimChassis1Mod3, SimChassis1Mod4").size() + 1;
    // The first call asks for the size and the second reads the list. The injected status is 0, so
    // the garbled list is taken as good and is cut into names.
    simctl_inject("DAQmxGetDevChassisModuleDevNames", 2, 0, SIM_FAULT_GARBLE);
    mxArray *plhs[1] = {};
    HostMessage error = host_call("get_chassis_properties", {host_text("SimChassis1")}, 1, plhs);
    EXPECT_EQ(error.identifier, "QatoDAQmx:DAQerror");
    std::vector<std::string> log = driver_log();
    // Four queries for the chassis, two for the list, one for the garbled name, which fails, and
    // two for the error's texts. The query for the garbled name is therefore log[6].
    ASSERT_EQ(log.size(), 4u + 2 + 1 + 2);
    // The list is 66 characters, so its buffer has 67 bytes and the name is 66 '#'. The last
    // argument is copied from the log entry itself, which leaves only the function and the name to
    // compare.
    EXPECT_EQ(log[6],
              "DAQmxGetDevProductNum(\"" + std::string(size - 1, '#') + "\", " + log[6].substr(log[6].rfind(' ') + 1));
    EXPECT_EQ(plhs[0], nullptr);

    // After a warning the list is not cut at all.
    simctl_reset();
    // Now the same garbled reading returns a warning. Unlike a warning from a device query, it
    // keeps the chassis record, which was complete before the list was read, and leaves only the
    // modules empty.
    simctl_inject("DAQmxGetDevChassisModuleDevNames", 2, 200010, SIM_FAULT_GARBLE);
    const mxArray *s = ask("get_chassis_properties", "SimChassis1");
    const mxArray *modules = host_field(s, 0, "Modules");
    const mxArray *chassis = host_field(s, 0, "ChassisProperties");
    ASSERT_NE(modules, nullptr);
    ASSERT_NE(chassis, nullptr);
    EXPECT_EQ(mxGetM(modules), 0u);
    EXPECT_EQ(text_field(chassis, 0, "DeviceName"), "SimChassis1");
}

}  // namespace
