"""What npTDMS, the independent TDMS reader, reads in TDMS files: for the
Octave tests, which compare qatodaqmx.readTDMS with it.

    python3 nptdms_view.py view FILE OUT.json
        FILE as npTDMS reads it: groups and channels in file order, their
        properties, and each channel's data (time stamps as seconds since
        1970, complex values as [re, im] pairs).
    python3 nptdms_view.py views OUT.json FILE...
        Each FILE so, in one run: a list of views, in the files' order, where
        a file npTDMS refuses is {"refused": what npTDMS raised}. A file
        with a text that is no UTF-8 is refused too (see views).
    python3 nptdms_view.py write FOLDER
        Writes files with npTDMS's own writer into FOLDER: every data and
        property type it writes, several segments, a group of its own; and
        files written byte by byte in layouts of the vendor's software that
        the writer does not make (DAQmx raw data among them); and prints
        their names.

It exits with status 3, saying why and where it looked, when npTDMS or
numpy is absent. npTDMS lives beside the clone in ../shared/vendor/npTDMS,
or in the folder QATODAQMX_NPTDMS_DIR names.
"""

import json
import logging
import math
import os
import resource
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NPTDMS = os.environ.get("QATODAQMX_NPTDMS_DIR", os.path.join(os.path.dirname(ROOT), "shared", "vendor", "npTDMS"))

try:
    import numpy as np

    sys.path.insert(0, NPTDMS)
    import nptdms
except ImportError as missing:
    print(f"npTDMS is absent: {missing} (looked in {NPTDMS})")
    sys.exit(3)

EPOCH = np.datetime64("1970-01-01T00:00:00", "us")


def plain(value):
    """A value as JSON holds it."""
    if isinstance(value, nptdms.timestamp.TdmsTimestamp):
        return {"time": float(value.seconds - 2082844800) + value.second_fractions / 2.0**64}
    if isinstance(value, np.datetime64):
        return {"time": float((value.astype("datetime64[ns]") - EPOCH.astype("datetime64[ns]")) / np.timedelta64(1, "ns")) / 1e9}
    if isinstance(value, (bool, np.bool_)):
        return bool(value)
    if isinstance(value, (complex, np.complexfloating)):
        return {"complex": [float(value.real), float(value.imag)]}
    if isinstance(value, (int, np.integer)):
        return int(value)
    if isinstance(value, (float, np.floating)):
        return float(value) if math.isfinite(value) else str(value)
    return str(value)


def data_of(channel):
    data = channel.read_data() if hasattr(channel, "read_data") else channel[:]
    if isinstance(data, nptdms.timestamp.TimestampArray):
        seconds = data["seconds"].astype(np.float64) - 2082844800
        return {"time": (seconds + data["second_fractions"].astype(np.float64) / 2.0**64).tolist()}
    data = np.asarray(data)
    if data.dtype.kind == "M":
        return {"time": ((data.astype("datetime64[ns]") - EPOCH.astype("datetime64[ns]")) / np.timedelta64(1, "ns") / 1e9).tolist()}
    if data.dtype.kind == "c":
        return {"complex": [data.real.tolist(), data.imag.tolist()]}
    if data.dtype.kind in "OU":
        return {"text": [str(v) for v in data]}
    return {"values": data.astype(np.float64).tolist()}


def props(items):
    """Properties as a list of names and one of values, in file order."""
    items = list(items)
    return {"names": [k for k, _ in items], "values": [plain(v) for _, v in items]}


def read(path):
    """A file as npTDMS reads it, as JSON holds it."""
    tdms = nptdms.TdmsFile.read(path, raw_timestamps=True)
    return {
        "properties": props(tdms.properties.items()),
        "groups": [
            {
                "name": group.name,
                "properties": props(group.properties.items()),
                "channels": [
                    {"name": c.name, "properties": props(c.properties.items()), "data": data_of(c)}
                    for c in group.channels()
                ],
            }
            for group in tdms.groups()
        ],
    }


def view(path, out):
    result = read(path)
    with open(out, "w") as f:
        json.dump(result, f)


def views(out, paths):
    # Cut and garbled files are what these runs read: npTDMS's warnings on
    # each would only crowd the tests' output. A garbled count may ask
    # npTDMS for more memory than the machine has: it is refused, as a
    # MemoryError, past 2 GiB. A text that is no UTF-8 npTDMS would read with
    # its bytes replaced, where readTDMS keeps them: such a file is refused.
    nptdms.log.log_manager.set_level(logging.ERROR)
    _, hard = resource.getrlimit(resource.RLIMIT_DATA)
    limit = 2 << 30 if hard == resource.RLIM_INFINITY else min(2 << 30, hard)
    resource.setrlimit(resource.RLIMIT_DATA, (limit, hard))
    nptdms.types.String._decode = staticmethod(lambda raw: raw.decode("utf-8"))
    results = []
    for path in paths:
        try:
            results.append(read(path))
        except Exception as refused:  # npTDMS raises what it finds wrong as any of its errors
            results.append({"refused": f"{type(refused).__name__}: {refused}"})
    with open(out, "w") as f:
        json.dump(results, f)


def write(folder):
    from nptdms import ChannelObject, GroupObject, RootObject, TdmsWriter

    when = np.datetime64("2024-05-06T07:08:09.250000")
    properties = {"text": "x ü", "whole": np.int32(-7), "big": np.uint64(2**40), "real": 2.5,
                  "single": np.float32(0.75), "flag": True, "when": when}
    kinds = {
        "int8": np.array([-128, 0, 127], np.int8),
        "uint16": np.array([0, 1, 65535], np.uint16),
        "int32": np.array([-2**31, 5, 2**31 - 1], np.int32),
        "int64": np.array([-2**40, 0, 2**40], np.int64),
        "uint64": np.array([0, 2**33, 7], np.uint64),
        "single": np.array([1.5, -0.25, 3e8], np.float32),
        "double": np.array([math.pi, -1e-300, 1e300]),
        "bool": np.array([True, False, True]),
        "complex64": np.array([1 + 2j, -3.5j], np.complex64),
        "complex128": np.array([1e10 - 1j, 0.5 + 0.5j], np.complex128),
        "time": np.array([when, when + np.timedelta64(1500, "ms")], "datetime64[us]"),
        "text": ["", "one", "twö"],
    }
    names = []
    # Every type in one segment; the file, a group and a channel with
    # properties of every type.
    path = os.path.join(folder, "types.tdms")
    with TdmsWriter(path) as writer:
        objects = [RootObject(properties), GroupObject("kinds", properties=properties)]
        for name, data in kinds.items():
            objects.append(ChannelObject("kinds", name, data, properties=properties if name == "double" else {}))
        writer.write_segment(objects)
    names.append(path)
    # Segments that add to earlier ones: the same channels again, a channel
    # that joins later, one that stops, and a second group.
    path = os.path.join(folder, "segments.tdms")
    with TdmsWriter(path) as writer:
        writer.write_segment([ChannelObject("a", "x", np.arange(10.0)), ChannelObject("a", "y", np.arange(5, dtype=np.int16))])
        writer.write_segment([ChannelObject("a", "x", np.arange(10.0, 13.0))])
        writer.write_segment([ChannelObject("a", "x", np.arange(13.0, 20.0)), ChannelObject("a", "z", np.ones(4, np.uint8)),
                              ChannelObject("b", "w", np.array([1.0, 2.0]), properties={"unit_string": "V"})])
        writer.write_segment([ChannelObject("a", "y", np.arange(5, 9, dtype=np.int16))])
    names.append(path)
    # Many small segments, as a slow logger writes.
    path = os.path.join(folder, "many.tdms")
    with TdmsWriter(path) as writer:
        for k in range(50):
            writer.write_segment([ChannelObject("g", "c", np.arange(k * 3, k * 3 + 3, dtype=np.int32))])
    names.append(path)
    names += crafted(folder)
    names += crafted_daqmx(folder)
    for name in names:
        print(name)


def crafted(folder):
    """Files written byte by byte, in layouts npTDMS's writer does not make
    but the vendor's software does: standard data interleaved, big endian,
    raw data indexes that repeat the previous one, a segment without
    metadata, channels scaled linearly and by a polynomial."""
    import struct

    def segment(endian, toc, meta, data):
        lead = b"TDSm" + struct.pack("<I", toc) + struct.pack(endian + "IQQ", 4713, len(meta) + len(data), len(meta))
        return lead + meta + data

    def text(endian, value):
        raw = value.encode()
        return struct.pack(endian + "I", len(raw)) + raw

    def index(endian, type_code, count):
        return struct.pack(endian + "IIIQ", 20, type_code, 1, count)

    def prop(endian, name, type_code, packed):
        return text(endian, name) + struct.pack(endian + "I", type_code) + packed

    META, NEW, RAW, INTERLEAVED, BIG = 2, 4, 8, 32, 64
    paths = []
    for endian, tag in (("<", "little"), (">", "big")):
        big = BIG if endian == ">" else 0
        scale = (prop(endian, "NI_Number_Of_Scales", 7, struct.pack(endian + "I", 2)) +
                 prop(endian, "NI_Scale[1]_Scale_Type", 0x20, text(endian, "Polynomial")) +
                 prop(endian, "NI_Scale[1]_Polynomial_Coefficients_Size", 3, struct.pack(endian + "i", 3)) +
                 prop(endian, "NI_Scale[1]_Polynomial_Coefficients[0]", 10, struct.pack(endian + "d", 1.0)) +
                 prop(endian, "NI_Scale[1]_Polynomial_Coefficients[1]", 10, struct.pack(endian + "d", 0.5)) +
                 prop(endian, "NI_Scale[1]_Polynomial_Coefficients[2]", 10, struct.pack(endian + "d", 0.25)) +
                 prop(endian, "NI_Scale[1]_Polynomial_Input_Source", 7, struct.pack(endian + "I", 0)) +
                 prop(endian, "NI_Scale[0]_Scale_Type", 0x20, text(endian, "Linear")) +
                 prop(endian, "NI_Scale[0]_Linear_Slope", 10, struct.pack(endian + "d", 2.0)) +
                 prop(endian, "NI_Scale[0]_Linear_Y_Intercept", 10, struct.pack(endian + "d", -1.0)))
        # Segment 1: two int32 channels and a scaled int16 one, interleaved.
        meta = struct.pack(endian + "I", 4)
        meta += text(endian, "/") + struct.pack(endian + "II", 0xFFFFFFFF, 1) + prop(endian, "order", 0x20,
                                                                                  text(endian, tag))
        meta += text(endian, "/'g'/'a'") + index(endian, 3, 3) + struct.pack(endian + "I", 0)
        meta += text(endian, "/'g'/'b'") + index(endian, 3, 3) + struct.pack(endian + "I", 0)
        meta += text(endian, "/'g'/'s'") + index(endian, 2, 3) + struct.pack(endian + "I", 10) + scale
        rows = b"".join(struct.pack(endian + "iih", k, -k * 1000, k - 1) for k in range(3))
        data = segment(endian, META | NEW | RAW | INTERLEAVED | big, meta, rows)
        # Segment 2: no metadata at all: the same layout again.
        rows = b"".join(struct.pack(endian + "iih", k, -k * 1000, k - 1) for k in range(3, 6))
        data += segment(endian, RAW | INTERLEAVED | big, b"", rows)
        # Segment 3: metadata that repeats each index (0) and drops b, contiguous.
        meta = struct.pack(endian + "I", 2)
        meta += text(endian, "/'g'/'a'") + struct.pack(endian + "II", 0, 0)
        meta += text(endian, "/'g'/'b'") + struct.pack(endian + "II", 0xFFFFFFFF, 0)
        values = struct.pack(endian + "iii", 6, 7, 8) + struct.pack(endian + "hhh", 5, 6, 7)
        data += segment(endian, META | RAW | big, meta, values)
        path = os.path.join(folder, f"crafted_{tag}.tdms")
        with open(path, "wb") as out:
            out.write(data)
        paths.append(path)
    return paths


def crafted_daqmx(folder):
    """Files of DAQmx raw data written byte by byte, as the driver logs
    tasks that its rig does not: digital lines, each a bit of a port's
    bytes, and scalers of several formats in two raw buffers. The last
    segment has no metadata, as the driver's segments after the first may
    not, and ends in a short chunk. (npTDMS reads a short chunk only at the
    end of the file: before another segment it reads on into that one.)"""
    import struct

    META, NEW, RAW, BIG, DAQMX = 2, 4, 8, 64, 128
    FORMAT_CHANGING, DIGITAL_LINE = 0x1269, 0x126A
    RAW_TYPE = 0xFFFFFFFF

    def text(endian, value):
        raw = value.encode()
        return struct.pack(endian + "I", len(raw)) + raw

    def segment(endian, toc, meta, data):
        lead = b"TDSm" + struct.pack("<I", toc) + struct.pack(endian + "IQQ", 4713, len(meta) + len(data), len(meta))
        return lead + meta + data

    def channel(endian, path, index, properties=b"", count=0):
        return text(endian, path) + index + struct.pack(endian + "I", count) + properties

    def daqmx_index(endian, kind, data_type, values, scalers, widths):
        """scalers: (DAQmx type, raw buffer, byte or bit offset, scale id)."""
        out = struct.pack(endian + "IIIQI", kind, data_type, 1, values, len(scalers))
        for daqmx_type, buffer, offset, scale in scalers:
            out += struct.pack(endian + "III", daqmx_type, buffer, offset)
            out += struct.pack(endian + ("B" if kind == DIGITAL_LINE else "I"), 0)
            out += struct.pack(endian + "I", scale)
        return out + struct.pack(endian + "I", len(widths)) + b"".join(struct.pack(endian + "I", w) for w in widths)

    paths = []
    # Digital lines of two 8-line ports, each row two bytes: port0's, then
    # port1's. Each line is a bit, counted from the byte's lowest; the
    # values of the rows have no symmetry that a wrong bit order could keep.
    lines = [("port0/line0", 0), ("port0/line3", 3), ("port0/line6", 6), ("port1/line1", 9), ("port1/line7", 15)]

    def line_meta(values, new):
        meta = struct.pack("<I", len(lines) + (2 if new else 0))
        if new:
            meta += text("<", "/") + struct.pack("<II", 0xFFFFFFFF, 0)
            meta += text("<", "/'lines'") + struct.pack("<II", 0xFFFFFFFF, 0)
        for name, bit in lines:
            meta += channel("<", f"/'lines'/'Dev1/{name}'", daqmx_index("<", DIGITAL_LINE, 5, values,
                                                                       [(0, 0, bit, 0)], [2]))
        return meta

    def line_rows(first, count):
        return b"".join(bytes([(k * 37 + 11) % 256, (k * 91 + 5) % 256]) for k in range(first, first + count))

    # Segment 1: chunks of 4 rows, 8 rows; segment 2: chunks of 3, 6 rows;
    # segment 3, no metadata: 5 rows of segment 2's chunks.
    data = segment("<", META | NEW | RAW | DAQMX, line_meta(4, True), line_rows(0, 8))
    data += segment("<", META | RAW | DAQMX, line_meta(3, False), line_rows(8, 6))
    data += segment("<", RAW | DAQMX, b"", line_rows(14, 5))
    path = os.path.join(folder, "daqmx_lines.tdms")
    with open(path, "wb") as out:
        out.write(data)
    paths.append(path)

    # Scalers of several formats: raw buffer 0 rows of 7 bytes (an int16 at
    # 0, scaled linearly; a uint8 at 2 and an int32 at 3, each read as its
    # own type), raw buffer 1 rows of 4 bytes (a single float, scaled), with
    # half the rows.
    for endian, tag in (("<", "little"), (">", "big")):
        big = BIG if endian == ">" else 0

        def scale(slope, intercept):
            return (text(endian, "NI_Number_Of_Scales") + struct.pack(endian + "II", 7, 2) +
                    text(endian, "NI_Scale[1]_Scale_Type") + struct.pack(endian + "I", 0x20) + text(endian, "Linear") +
                    text(endian, "NI_Scale[1]_Linear_Slope") + struct.pack(endian + "Id", 10, slope) +
                    text(endian, "NI_Scale[1]_Linear_Y_Intercept") + struct.pack(endian + "Id", 10, intercept) +
                    text(endian, "NI_Scale[1]_Linear_Input_Source") + struct.pack(endian + "II", 7, 0))

        widths = [7, 4]
        meta = struct.pack(endian + "I", 5)
        meta += text(endian, "/'formats'") + struct.pack(endian + "II", 0xFFFFFFFF, 0)
        # Each channel: name, data type, rows a chunk, its scaler, its scale.
        for name, data_type, values, scaler, scaled in (("a", RAW_TYPE, 4, (3, 0, 0, 0), (0.5, -3.0)),
                                                        ("b", 5, 4, (0, 0, 2, 0), None),
                                                        ("c", 3, 4, (5, 0, 3, 0), None),
                                                        ("d", RAW_TYPE, 2, (8, 1, 0, 0), (-2.0, 0.0))):
            index = daqmx_index(endian, FORMAT_CHANGING, data_type, values, [scaler], widths)
            meta += channel(endian, f"/'formats'/'{name}'", index, scale(*scaled) if scaled else b"", 5 if scaled else 0)

        def chunk(first, rows, halves):
            out = b"".join(struct.pack(endian + "hBi", 100 * k - 250, (k * 53) % 256, -70000 * k + 3)
                           for k in range(first, first + rows))
            return out + b"".join(struct.pack(endian + "f", 0.25 * k - 1) for k in range(first, first + halves))

        # Segment 1: two whole chunks; segment 2, no metadata: one whole
        # chunk, then 4 rows of buffer 0 and 1 of buffer 1.
        data = segment(endian, META | NEW | RAW | DAQMX | big, meta, chunk(0, 4, 2) + chunk(4, 4, 2))
        data += segment(endian, RAW | DAQMX | big, b"", chunk(8, 4, 2) + chunk(12, 4, 1))
        path = os.path.join(folder, f"daqmx_formats_{tag}.tdms")
        with open(path, "wb") as out:
            out.write(data)
        paths.append(path)
    return paths


if __name__ == "__main__":
    if sys.argv[1] == "view":
        view(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "views":
        views(sys.argv[2], sys.argv[3:])
    else:
        write(sys.argv[2])
