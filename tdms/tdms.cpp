// The bytes of a TDMS file as the driver logs an analog task: segments of
// interleaved raw 16-bit codes in the DAQmx raw data layout, each channel
// carrying the linear scale from its codes to its units; and a scan of an
// existing file for the groups it holds.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tdms.h"

namespace sim {
namespace {

// Table of contents flags of a segment's lead-in.
enum : std::uint32_t {
    TOC_META_DATA = 1u << 1,
    TOC_NEW_OBJECT_LIST = 1u << 2,
    TOC_RAW_DATA = 1u << 3,
    TOC_INTERLEAVED = 1u << 5,
    // The writer leaves this flag clear, because put32 and put64 emit the low byte first; the scan
    // tests it to choose its byte order.
    TOC_BIG_ENDIAN = 1u << 6,
    TOC_DAQMX_RAW_DATA = 1u << 7,
};

// Property and channel data types.
enum : std::uint32_t {
    TYPE_INT32 = 3,
    TYPE_UINT32 = 7,
    TYPE_DOUBLE = 10,
    TYPE_STRING = 0x20,
    TYPE_TIMESTAMP = 0x44,
    TYPE_DAQMX_RAW = 0xFFFFFFFFu,
};

// Stands in the field that otherwise holds the length of an object's raw data index. The scan
// expects no index bytes after it, just as after 0.
const std::uint32_t NO_RAW_DATA = 0xFFFFFFFFu;
// This marker and the next also take the place of the index length. The scan tells by them that a
// DAQmx index follows, and whether its scalers take 20 or 17 bytes each.
const std::uint32_t FORMAT_CHANGING_SCALER = 0x1269;
const std::uint32_t DIGITAL_LINE_SCALER = 0x126A;
const std::uint32_t DAQMX_INT16 = 3;  // the scaler's own type code
const std::uint32_t VERSION = 4713;
// Tag 4, flags 4, version 4 and two 8-byte offsets: 4 + 4 + 4 + 8 + 8 = 28. Both offsets count
// from the end of these bytes.
const std::size_t LEAD_IN = 28;

void put32(std::string &out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // Shifting fixes the order as low byte first whatever the host's own order: 0x1269 becomes
        // 69 12 00 00.
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void put64(std::string &out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void put_string(std::string &out, const std::string &text) {
    // The length counts bytes and no terminator follows, which is the form Cursor::text reads
    // back.
    put32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

void put_double(std::string &out, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    put64(out, bits);
}

// A property: its name, type and value.
void text_property(std::string &out, const char *name, const std::string &value) {
    put_string(out, name);
    put32(out, TYPE_STRING);
    put_string(out, value);
}

void double_property(std::string &out, const char *name, double value) {
    put_string(out, name);
    put32(out, TYPE_DOUBLE);
    put_double(out, value);
}

void uint32_property(std::string &out, const char *name, std::uint32_t value) {
    put_string(out, name);
    put32(out, TYPE_UINT32);
    put32(out, value);
}

void int32_property(std::string &out, const char *name, std::int32_t value) {
    put_string(out, name);
    put32(out, TYPE_INT32);
    put32(out, static_cast<std::uint32_t>(value));
}

// A time stamp: 2^-64 fractions of a second, then whole seconds since
// 1904-01-01 00:00 UTC.
void time_property(std::string &out, const char *name, double unix_seconds) {
    const double EPOCH_1904 = 2082844800.0;  // seconds from 1904 to 1970
    double seconds = unix_seconds + EPOCH_1904;
    // The cast cuts toward zero, so a negative time with a fraction lands one second too high and
    // is stepped down: -0.25 gives 0, then -1, with a fraction of 0.75. The fraction must stay in
    // [0, 1) because it is stored unsigned.
    double whole = static_cast<double>(static_cast<std::int64_t>(seconds));
    if (whole > seconds) {
        whole -= 1.0;
    }
    double fraction = seconds - whole;
    put_string(out, name);
    put32(out, TYPE_TIMESTAMP);
    // A fraction of 0.5 becomes 2^63. A fraction below 1 keeps the product below 2^64, without
    // which the cast would be undefined.
    put64(out, static_cast<std::uint64_t>(std::ldexp(fraction, 64)));
    put64(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)));
}

// An object path: each name in single quotes, a quote within doubled.
std::string path_part(const std::string &name) {
    std::string out = "/'";
    for (char c : name) {
        out.push_back(c);
        // Doubling lets group_of tell a quote inside a name from the one that closes it: it's is
        // written as /'it''s'.
        if (c == '\'') {
            out.push_back('\'');
        }
    }
    return out + "'";
}

// The DAQmx raw data index of channel `index` of `count` interleaved int16
// channels, with samples per channel in the segment.
void daqmx_index(std::string &out, std::size_t index, std::size_t count, std::uint64_t samples) {
    // The fields from here on must keep the sizes tdms_groups skips: 16 bytes of type, dimension
    // and samples, a scaler count, 20 bytes per scaler, a width count and 4 bytes per width.
    put32(out, FORMAT_CHANGING_SCALER);
    put32(out, TYPE_DAQMX_RAW);
    put32(out, 1);  // dimension
    put64(out, samples);
    put32(out, 1);  // one scaler
    put32(out, DAQMX_INT16);
    put32(out, 0);  // raw buffer
    // Byte offset of this channel's code within one row: with three channels the offsets are 0, 2
    // and 4, and the row width written last is 6.
    put32(out, static_cast<std::uint32_t>(2 * index));
    put32(out, 0);  // sample format bitmap
    put32(out, 0);  // scale id
    put32(out, 1);  // one raw buffer width
    put32(out, static_cast<std::uint32_t>(2 * count));
}

void channel_properties(std::string &out, const TdmsChannel &channel, double start_time, double increment,
                        std::uint64_t samples) {
    // Must equal the number of property calls below; a reader takes exactly this many before it
    // expects the next object.
    put32(out, 11);
    text_property(out, "NI_Scaling_Status", "unscaled");
    // Scale 0 is the raw scaler, the scale id daqmx_index writes; scale 1 is the linear one, which
    // names 0 as its input source.
    uint32_property(out, "NI_Number_Of_Scales", 2);
    text_property(out, "NI_Scale[1]_Scale_Type", "Linear");
    double_property(out, "NI_Scale[1]_Linear_Slope", channel.slope);
    double_property(out, "NI_Scale[1]_Linear_Y_Intercept", channel.intercept);
    uint32_property(out, "NI_Scale[1]_Linear_Input_Source", 0);
    text_property(out, "NI_ChannelName", channel.name);
    text_property(out, "unit_string", channel.unit);
    time_property(out, "wf_start_time", start_time);
    double_property(out, "wf_increment", increment);
    // The property is a signed 32-bit value, so larger counts are held at its maximum; the raw
    // data index still carries the full 64-bit count.
    int32_property(out, "wf_samples", static_cast<std::int32_t>(samples < 0x7FFFFFFF ? samples : 0x7FFFFFFF));
}

// Reads bounded by the file's bytes; every read past them fails.
struct Cursor {
    const unsigned char *data;
    std::size_t size;
    // Never exceeds size, so size - at cannot wrap. The checks compare against that remainder
    // because adding a length from the file to the position could overflow.
    std::size_t at;
    bool big;
    // Once false it stays false, and later reads return 0 or an empty string without moving, so a
    // caller may make several reads and test this once.
    bool ok;

    std::uint64_t number(std::size_t width) {
        if (!ok || width > size - at) {
            ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // Takes the most significant byte first in either order: for a little endian field of
            // 4 bytes it starts at at + 3 and walks down to at.
            std::size_t byte = big ? at + i : at + width - 1 - i;
            value = (value << 8) | data[byte];
        }
        at += width;
        return value;
    }
    // Takes 64 bits so that a length computed from file counts is compared in full before it is
    // narrowed to size_t.
    void skip(std::uint64_t bytes) {
        if (!ok || bytes > size - at) {
            ok = false;
            return;
        }
        at += static_cast<std::size_t>(bytes);
    }
    std::string text() {
        std::uint64_t length = number(4);
        if (!ok || length > size - at) {
            ok = false;
            return std::string();
        }
        std::string out(reinterpret_cast<const char *>(data + at), static_cast<std::size_t>(length));
        at += static_cast<std::size_t>(length);
        return out;
    }
};

// Skips a property value of a type; false for a type the scan does not know.
bool skip_value(Cursor &in, std::uint32_t type) {
    // True means only that the type's size is known; a value running past the end shows in the
    // cursor's ok flag instead.
    switch (type) {
        case 1:
        case 5:
        case 0x21:
            in.skip(1);
            return true;
        case 2:
        case 6:
            in.skip(2);
            return true;
        case 3:
        case 7:
        case 9:
        case 0x19:
            in.skip(4);
            return true;
        case 4:
        case 8:
        case 10:
        case 0x1A:
            in.skip(8);
            return true;
        case 11:
        case 0x1B:
        case TYPE_TIMESTAMP:
            in.skip(16);
            return true;
        case 0x08000c:
            in.skip(8);
            return true;
        case 0x10000d:
            in.skip(16);
            return true;
        case TYPE_STRING:
            in.text();
            return true;
        default:
            return false;
    }
}

// The group name a path names, when it names a group: /'name'.
bool group_of(const std::string &path, std::string *name) {
    // The shortest path accepted is /'' with an empty name. The file's own path, a lone slash, is
    // refused here by its length.
    if (path.size() < 3 || path[0] != '/' || path[1] != '\'' || path.back() != '\'') {
        return false;
    }
    std::string out;
    // Stops before the closing quote, so path[i + 1] always exists. For /'g'/'c' the quote after g
    // is followed by a slash, which marks a channel's path.
    for (std::size_t i = 2; i + 1 < path.size(); ++i) {
        if (path[i] == '\'') {
            if (path[i + 1] != '\'') {
                return false;  // the group's name ends here: a channel's path
            }
            ++i;
        }
        out.push_back(path[i]);
    }
    *name = out;
    return true;
}

}  // namespace

std::string tdms_segment_head(const std::string &group, const std::vector<TdmsChannel> &channels, bool new_group,
                              double start_time, double increment, std::uint64_t samples) {
    std::string meta;
    // A new group adds the file and the group to the list: two channels make 4 objects in its
    // first segment and 2 in later ones.
    put32(meta, static_cast<std::uint32_t>(channels.size() + (new_group ? 2 : 0)));
    std::string group_path = path_part(group);
    if (new_group) {
        put_string(meta, "/");
        put32(meta, NO_RAW_DATA);
        put32(meta, 0);
        put_string(meta, group_path);
        put32(meta, NO_RAW_DATA);
        put32(meta, 0);
    }
    for (std::size_t c = 0; c < channels.size(); ++c) {
        put_string(meta, group_path + path_part(channels[c].name));
        daqmx_index(meta, c, channels.size(), samples);
        if (new_group) {
            channel_properties(meta, channels[c], start_time, increment, samples);
        } else {
            // No properties: those of the group's first segment stay in force.
            put32(meta, 0);
        }
    }
    // Two bytes per code: 100 samples of 3 channels make 600. These bytes are counted but not
    // appended, so the caller must write exactly that many after the head, or the next segment
    // will not be where the lead-in says.
    std::uint64_t data = samples * channels.size() * 2;
    std::string head = "TDSm";
    std::uint32_t toc = TOC_META_DATA | TOC_RAW_DATA | TOC_INTERLEAVED | TOC_DAQMX_RAW_DATA;
    put32(head, new_group ? toc | TOC_NEW_OBJECT_LIST : toc);
    put32(head, VERSION);
    put64(head, meta.size() + data);
    put64(head, meta.size());
    return head + meta;
}

// Names already in *groups are not added again, and names found before a failure stay there when
// -1 is returned.
int tdms_groups(const unsigned char *data, std::size_t size, std::vector<std::string> *groups) {
    if (size == 0) {
        return 0;  // an empty file takes a first segment
    }
    Cursor in{data, size, 0, false, true};
    while (in.at < size) {
        std::size_t start = in.at;
        // With a whole lead-in known to be present, the comparison stays in bounds and the lead-in
        // reads below cannot fail.
        if (size - start < LEAD_IN || std::memcmp(data + start, "TDSm", 4) != 0) {
            return -1;
        }
        in.at += 4;
        // The flags are read as little endian in every segment, whatever the one before used; only
        // then do they set the order for the rest.
        in.big = false;
        std::uint32_t toc = static_cast<std::uint32_t>(in.number(4));
        in.big = (toc & TOC_BIG_ENDIAN) != 0;
        in.number(4);  // version
        std::uint64_t next = in.number(8);
        std::uint64_t raw = in.number(8);
        std::size_t body = start + LEAD_IN;
        // Checked before either offset is narrowed or added to body. The metadata must end within
        // its segment, and the segment within the file.
        if (next > size - body || raw > next) {
            return -1;
        }
        if ((toc & TOC_META_DATA) != 0) {
            // The cursor's end is where the raw data begins, so damaged metadata fails instead of
            // taking sample codes for objects.
            Cursor meta{data, body + static_cast<std::size_t>(raw), body, in.big, true};
            std::uint64_t objects = meta.number(4);
            // Testing ok as well ends the loop at the first failed read, however large an object
            // count the file claims.
            for (std::uint64_t o = 0; o < objects && meta.ok; ++o) {
                std::string path = meta.text();
                std::uint64_t index = meta.number(4);
                if (index == FORMAT_CHANGING_SCALER || index == DIGITAL_LINE_SCALER) {
                    meta.skip(4 + 4 + 8);
                    std::uint64_t scalers = meta.number(4);
                    // Both counts come from 32-bit fields, so the products fit in 64 bits and skip
                    // sees their true size.
                    meta.skip(scalers * (index == FORMAT_CHANGING_SCALER ? 20 : 17));
                    meta.skip(4 * meta.number(4));
                } else if (index != NO_RAW_DATA && index != 0) {
                    // A plain index length includes its own 4 bytes, already read: 20 leaves 16 to
                    // skip. A smaller value than 4 would wrap the subtraction.
                    if (index < 4) {
                        return -1;
                    }
                    meta.skip(index - 4);
                }
                std::uint64_t properties = meta.number(4);
                for (std::uint64_t p = 0; p < properties && meta.ok; ++p) {
                    meta.text();
                    // The value's size follows from its type alone, so an unknown type leaves no
                    // way to find the next property and ends the scan.
                    if (!skip_value(meta, static_cast<std::uint32_t>(meta.number(4)))) {
                        return -1;
                    }
                }
                std::string name;
                // A failed read may have left the path empty or its object incomplete, so no name
                // is taken from it.
                if (meta.ok && group_of(path, &name)) {
                    bool known = false;
                    for (const std::string &group : *groups) {
                        known = known || group == name;
                    }
                    if (!known) {
                        groups->push_back(name);
                    }
                }
            }
            if (!meta.ok) {
                return -1;
            }
        }
        // Jumps over the raw data unread. Even with next at 0 the position has moved on by the 28
        // lead-in bytes, so the loop ends.
        in.at = body + static_cast<std::size_t>(next);
    }
    return 0;
}

}  // namespace sim
