// Simulated logging of an analog input task to TDMS files: when samples go
// to a file, which samples and which file. The bytes are tdms/tdms.cpp's.
//
// In 'log' mode the task writes what its clock has made whenever the
// driver is asked about it (is it done, a wait until it is, the samples
// available), when it stops or is cleared, and before a new file; reads
// are refused. Unpaced, a finite task has made all its samples once it
// runs, and a continuous one makes a buffer's worth each time. In
// 'log_and_read' mode each read writes the samples it returns.
//
// With samples per file N the files are NAME_0001.tdms, NAME_0002.tdms,
// and so on, N samples per channel each. A file that already holds the
// group gets a new one, "GROUP #1", "GROUP #2" and so on.
//
// A write or close that fails (a full disk, an input or output error) is
// the driver's file error at the call that wrote: the read, or in 'log'
// mode the query, wait, stop or clear. What reached the file stays as it
// is: the file takes nothing more, and every later call with samples for it
// gives the error again, until configure_logging or start_new_file names a
// file anew. A file named by a symbolic link is written through the link.
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "../model/model.h"
#include "tdms.h"

namespace sim {
namespace {

// Samples per channel made, converted and written at a time.
const std::uint64_t BLOCK = 16384;

bool exists(const std::string &path, bool *directory) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        return false;
    }
    *directory = (info.st_mode & S_IFMT) == S_IFDIR;
    return true;
}

// The folder part of a path, "." when it has none.
std::string folder_of(const std::string &path) {
    std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// The whole of a file's bytes; false when it cannot be read. A device or
// other file that is not a regular one holds none: it takes writes, but
// reading it may never end (/dev/full, /dev/zero) or wait for a writer.
bool read_file(const std::string &path, std::vector<unsigned char> *bytes) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) != S_IFREG) {
        return true;
    }
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    unsigned char block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        bytes->insert(bytes->end(), block, block + got);
    }
    std::fclose(file);
    return true;
}

// Removes the file a path names, through symbolic links: the link's
// target, never the link.
void remove_made(const std::string &path) {
#ifdef _WIN32
    std::remove(path.c_str());
#else
    char target[PATH_MAX];
    std::remove(realpath(path.c_str(), target) != nullptr ? target : path.c_str());
#endif
}

int32 path_error(const char *what, const std::string &path) {
    return fail(ERR_FILE_PATH_INVALID, "%s\nFile Path: %s", what, path.c_str());
}

// Whether a file may be logged to with an operation: 0, or the driver's error.
int32 check_file(const std::string &path, int32 operation) {
    if (path.empty()) {
        return path_error("The file path is empty.", path);
    }
    bool directory = false;
    std::string folder = folder_of(path);
    if (!exists(folder, &directory) || !directory) {
        return path_error("The folder of the file does not exist.", path);
    }
    bool found = exists(path, &directory);
    if (found && directory) {
        return path_error("The file path names a folder.", path);
    }
    if (!found && operation == val::Open) {
        return path_error("The file does not exist; the operation opens an existing file.", path);
    }
    if (found && operation == val::Create) {
        return fail(ERR_FILE_IO, "The file already exists; the operation creates a new file.\nFile Path: %s",
                    path.c_str());
    }
    if (found && operation != val::CreateOrReplace) {
        std::vector<unsigned char> bytes;
        std::vector<std::string> groups;
        if (!read_file(path, &bytes)) {
            return fail(ERR_FILE_WRITE_PROTECTED, "The file cannot be read.\nFile Path: %s", path.c_str());
        }
        if (tdms_groups(bytes.data(), bytes.size(), &groups) != 0) {
            return fail(ERR_FILE_NOT_TDMS, "The file is not a TDMS file.\nFile Path: %s", path.c_str());
        }
    }
    // Writable: an existing file opens for appending; a new one is made and
    // removed again, so that the first write creates it. Through a dangling
    // symbolic link the file made is the link's target: that is removed,
    // and the link stays.
    std::FILE *file = std::fopen(path.c_str(), found ? "r+b" : "ab");
    if (file == nullptr) {
        return fail(ERR_FILE_WRITE_PROTECTED, "The file cannot be written.\nFile Path: %s", path.c_str());
    }
    std::fclose(file);
    if (!found) {
        remove_made(path);
    }
    return 0;
}

// The path of file number n of a split: NAME_000n.EXT.
std::string numbered(const std::string &path, int n) {
    std::size_t slash = path.find_last_of("/\\");
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        dot = path.size();
    }
    char number[16];
    std::snprintf(number, sizeof number, "_%04d", n);
    return path.substr(0, dot) + number + path.substr(dot);
}

// Opens the next file: replaced or appended to as the operation says, with
// a group name the file does not hold yet.
void open_next(const Task &task, Logging &log) {
    log.file = log.samples_per_file > 0 ? numbered(log.path, ++log.file_number) : log.path;
    std::string group = log.group.empty() ? task.name : log.group;
    std::vector<unsigned char> bytes;
    std::vector<std::string> groups;
    bool replace = log.operation == val::CreateOrReplace || log.operation == val::Create;
    if (replace || !read_file(log.file, &bytes) || tdms_groups(bytes.data(), bytes.size(), &groups) != 0) {
        std::FILE *file = std::fopen(log.file.c_str(), "wb");
        if (file != nullptr) {
            std::fclose(file);
        }
        groups.clear();
    }
    log.file_group = group;
    for (int n = 1;; ++n) {
        bool taken = false;
        for (const std::string &name : groups) {
            taken = taken || name == log.file_group;
        }
        if (!taken) {
            break;
        }
        log.file_group = group + " #" + std::to_string(n);
    }
    log.in_file = 0;
}

std::vector<TdmsChannel> tdms_channels(const Task &task) {
    std::vector<TdmsChannel> channels;
    for (const Channel &channel : task.channels) {
        TdmsChannel out;
        out.name = channel.name;
        out.unit = "Volts";
        double reach =
            std::fabs(channel.max) > std::fabs(channel.min) ? std::fabs(channel.max) : std::fabs(channel.min);
        out.slope = reach > 0.0 ? reach / 32767.0 : 1.0 / 32767.0;
        channels.push_back(out);
    }
    return channels;
}

// A value's code: rounded half away from zero, within the codes' range.
inline std::int16_t code_of(double value, double per_code) {
    double code = value * per_code;
    code = code < 32767.0 ? code : 32767.0;
    code = code > -32768.0 ? code : -32768.0;
    return static_cast<std::int16_t>(static_cast<int>(code + std::copysign(0.5, code)));
}

// The codes of a run of values, as code_of gives them. The compilers'
// own vector code for that loop is slower than the plain loop, and coding
// is most of what logging as it reads costs: four at a time where SSE2 is.
void code_run(const double *from, std::size_t rows, double per_code, std::int16_t *into) {
    std::size_t s = 0;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128d scale = _mm_set1_pd(per_code);
    const __m128d high = _mm_set1_pd(32767.0);
    const __m128d low = _mm_set1_pd(-32768.0);
    const __m128d sign = _mm_set1_pd(-0.0);
    const __m128d half = _mm_set1_pd(0.5);
    for (; s + 4 <= rows; s += 4) {
        __m128d a = _mm_max_pd(_mm_min_pd(_mm_mul_pd(_mm_loadu_pd(from + s), scale), high), low);
        __m128d b = _mm_max_pd(_mm_min_pd(_mm_mul_pd(_mm_loadu_pd(from + s + 2), scale), high), low);
        a = _mm_add_pd(a, _mm_or_pd(_mm_and_pd(a, sign), half));
        b = _mm_add_pd(b, _mm_or_pd(_mm_and_pd(b, sign), half));
        __m128i codes = _mm_unpacklo_epi64(_mm_cvttpd_epi32(a), _mm_cvttpd_epi32(b));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(into + s), _mm_packs_epi32(codes, codes));
    }
#endif
    for (; s < rows; ++s) {
        into[s] = code_of(from[s], per_code);
    }
}

// The codes of samples first to first + take - 1 of every channel's values
// (count samples per channel, by channel or interleaved), into rows of one
// code per channel. By channel, each channel's run is coded whole into
// scratch and then interleaved: two tight loops cost less than one with
// strided stores.
void to_codes(const std::vector<TdmsChannel> &channels, const double *values, std::uint64_t count, std::uint64_t first,
              std::uint64_t take, bool by_channel, std::vector<std::int16_t> *codes,
              std::vector<std::int16_t> *scratch) {
    std::size_t n = channels.size();
    std::size_t rows = static_cast<std::size_t>(take);
    codes->resize(rows * n);
    std::int16_t *to = codes->data();
    if (!by_channel) {
        const double *from = values + first * n;
        for (std::size_t s = 0; s < rows; ++s) {
            for (std::size_t c = 0; c < n; ++c) {
                to[s * n + c] = code_of(from[s * n + c], 1.0 / channels[c].slope);
            }
        }
        return;
    }
    scratch->resize(rows * n);
    std::int16_t *run = scratch->data();
    for (std::size_t c = 0; c < n; ++c) {
        code_run(values + c * count + first, rows, 1.0 / channels[c].slope, run + c * rows);
    }
    for (std::size_t s = 0; s < rows; ++s) {
        for (std::size_t c = 0; c < n; ++c) {
            to[s * n + c] = run[c * rows + s];
        }
    }
}

// One segment being written: its file, open, its samples per channel, and
// the system's error number of its first write that failed (0: none).
struct Segment {
    std::FILE *file = nullptr;
    std::uint64_t samples = 0;
    int error = 0;
};

void put_bytes(Segment &segment, const void *bytes, std::size_t size, std::size_t count) {
    if (segment.file == nullptr || segment.error != 0) {
        return;
    }
    errno = 0;
    if (std::fwrite(bytes, size, count, segment.file) != count || std::ferror(segment.file) != 0) {
        segment.error = errno != 0 ? errno : EIO;
    }
}

// The driver's error for a write to the file being written that failed
// with a system error number: a full disk, a file that can no longer be
// opened for writing, any other input or output error.
int32 write_failed(const Logging &log, int error) {
    const char *format = "The samples cannot be written to the file: %s.\nFile Path: %s";
    const char *why = std::strerror(error);
#ifdef EDQUOT
    if (error == EDQUOT) {
        return fail(ERR_DISK_FULL, format, why, log.file.c_str());
    }
#endif
    if (error == ENOSPC) {
        return fail(ERR_DISK_FULL, format, why, log.file.c_str());
    }
    if (error == EACCES || error == EPERM || error == EROFS) {
        return fail(ERR_FILE_WRITE_PROTECTED, format, why, log.file.c_str());
    }
    return fail(ERR_FILE_IO, format, why, log.file.c_str());
}

// Begins the next segment of at most count samples per channel: in the
// file being written, or the next one; as many as its split leaves room for.
Segment begin_segment(Task &task, const std::vector<TdmsChannel> &channels, std::uint64_t count) {
    Logging &log = task.logging;
    if (log.logged == 0) {
        log.start_time = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    if (log.file.empty()) {
        open_next(task, log);
    }
    Segment segment;
    segment.samples = count;
    if (log.samples_per_file > 0 && segment.samples > log.samples_per_file - log.in_file) {
        segment.samples = log.samples_per_file - log.in_file;
    }
    double increment = task.timed && task.rate > 0.0 ? 1.0 / task.rate : 0.0;
    double start = log.start_time + static_cast<double>(log.logged) * increment;
    std::string head = tdms_segment_head(log.file_group, channels, log.in_file == 0, start, increment, segment.samples);
    errno = 0;
    segment.file = std::fopen(log.file.c_str(), "ab");
    if (segment.file == nullptr) {
        segment.error = errno != 0 ? errno : EIO;
    }
    put_bytes(segment, head.data(), 1, head.size());
    return segment;
}

// Ends a segment: 0, or the driver's error when a write or the close failed.
int32 end_segment(Task &task, Segment &segment) {
    Logging &log = task.logging;
    if (segment.file != nullptr) {
        errno = 0;
        if (std::fclose(segment.file) != 0 && segment.error == 0) {
            segment.error = errno != 0 ? errno : EIO;
        }
    }
    log.in_file += segment.samples;
    log.logged += segment.samples;
    if (segment.error != 0) {
        log.failed = segment.error;
        return write_failed(log, segment.error);
    }
    if (log.samples_per_file > 0 && log.in_file == log.samples_per_file) {
        log.file.clear();
    }
    return 0;
}

// Writes count samples per channel to the task's files, a block of rows at
// a time, each made by make(row, rows) just before it is coded, so that
// values and codes stay in the cache: a segment per file they reach. 0, or
// the driver's error; *made says how many rows make made, all of them but
// when a write failed.
int32 write_made(Task &task, std::uint64_t count, const MakeRows &make, std::uint64_t *made) {
    Logging &log = task.logging;
    *made = 0;
    if (log.failed != 0) {
        return write_failed(log, log.failed);
    }
    std::vector<TdmsChannel> channels = tdms_channels(task);
    std::vector<std::int16_t> codes;
    std::vector<std::int16_t> scratch;
    while (*made < count) {
        Segment segment = begin_segment(task, channels, count - *made);
        std::uint64_t put = 0;
        while (put < segment.samples && segment.error == 0) {
            std::uint64_t take = segment.samples - put < BLOCK ? segment.samples - put : BLOCK;
            Rows block = make(*made + put, take);
            to_codes(channels, block.values, block.count, block.first, take, block.by_channel, &codes, &scratch);
            put_bytes(segment, codes.data(), sizeof(std::int16_t), static_cast<std::size_t>(take * channels.size()));
            put += take;
        }
        int32 status = end_segment(task, segment);
        *made += put;
        if (status != 0) {
            return status;
        }
    }
    return 0;
}

// Logs samples first to first + count - 1 of every channel, made afresh
// a block at a time: 0, or the driver's error.
int32 log_fresh(std::uint64_t id, Task &task, std::uint64_t first, std::uint64_t count) {
    std::vector<double> values;
    std::uint64_t made = 0;
    return write_made(
        task, count,
        [&](std::uint64_t row, std::uint64_t rows) {
            values.resize(static_cast<std::size_t>(rows) * task.channels.size());
            for (std::size_t c = 0; c < task.channels.size(); ++c) {
                fill_input(id, task, task.channels[c], first + row, rows, values.data() + c * rows, 1);
            }
            return Rows{values.data(), rows, 0, true};
        },
        &made);
}

}  // namespace

int32 check_logging_read(const Task &task) {
    if (task.logging.mode != val::Log) {
        return 0;
    }
    return fail(ERR_READ_LOG_ONLY,
                "The task logs without reads: its samples go to the file alone.\nProperty: DAQmx_Logging_Mode\n"
                "Corresponding Value: DAQmx_Val_Log\nTask Name: %s",
                task.name.c_str());
}

int32 make_read(std::uint64_t id, Task &task, std::uint64_t first, std::uint64_t count, bool all,
                const MakeRows &make) {
    if (task.logging.mode != val::LogAndRead || count == 0) {
        make(0, count);
        return 0;
    }
    if (!all) {
        make(0, count);
        return log_fresh(id, task, first, count);
    }
    // The read gets every row, the ones a failed write left unmade too.
    std::uint64_t made = 0;
    int32 status = write_made(task, count, make, &made);
    if (made < count) {
        make(made, count - made);
    }
    return status;
}

int32 log_made(std::uint64_t id, Task &task) {
    if (task.logging.mode != val::Log || task.state != TaskState::Running || !task.timed) {
        return 0;
    }
    bool finite = task.sample_mode == val::FiniteSamps;
    std::uint64_t made;
    if (realtime()) {
        made = samples_by(task, clock_now());
        if (finite && made > task.samples_per_channel) {
            made = task.samples_per_channel;
        }
    } else {
        made = finite ? task.samples_per_channel : task.read_position + input_buffer_size(task);
    }
    if (made <= task.read_position) {
        return 0;
    }
    int32 status = log_fresh(id, task, task.read_position + task.sample_offset, made - task.read_position);
    task.read_position = made;
    return status;
}

}  // namespace sim

using namespace sim;

extern "C" {

int32 DAQMX_SIM_CALL DAQmxConfigureLogging(TaskHandle taskHandle, const char filePath[], int32 loggingMode,
                                           const char groupName[], int32 operation) {
    SIM_ENTER("%s, %s, %d, %s, %d", pointer(taskHandle).c_str(), quoted(filePath).c_str(), loggingMode,
              quoted(groupName).c_str(), operation);
    Task *task;
    std::uint64_t id = 0;
    int32 status = lookup(taskHandle, &task, &id);
    if (status == 0 && loggingMode != val::Off && loggingMode != val::Log && loggingMode != val::LogAndRead) {
        status = fail(ERR_VALUE_INVALID, "Property: DAQmx_Logging_Mode\nRequested Value: %d", loggingMode);
    }
    if (status == 0 && operation != val::Open && operation != val::OpenOrCreate && operation != val::CreateOrReplace &&
        operation != val::Create) {
        status = fail(ERR_VALUE_INVALID, "Property: DAQmx_Logging_FileOperation\nRequested Value: %d", operation);
    }
    if (status == 0 && task->channels.empty()) {
        status = fail(ERR_NO_CHANNELS, "Task Name: %s", task->name.c_str());
    }
    if (status == 0 && is_output(*task)) {
        status = fail(ERR_LOGGING_OUTPUT_TASK, "Logging is for input tasks.\nTask Name: %s", task->name.c_str());
    }
    if (status == 0 && !task_type_is(*task, val::AI)) {
        status = fail(ERR_LOGGING_MEASUREMENT, "The simulation logs analog input channels alone.\nTask Name: %s",
                      task->name.c_str());
    }
    std::string path = filePath == nullptr ? "" : filePath;
    if (status == 0 && loggingMode != val::Off) {
        status = check_file(path, operation);
    }
    if (status == 0) {
        // What the clock made so far goes to the old file; the new one is
        // set up even when that write fails, and the call says it did.
        status = log_made(id, *task);
        uInt64 samples_per_file = task->logging.samples_per_file;
        task->logging = Logging();
        task->logging.mode = loggingMode;
        task->logging.operation = operation;
        task->logging.path = loggingMode == val::Off ? "" : path;
        task->logging.group = groupName == nullptr ? "" : groupName;
        task->logging.samples_per_file = samples_per_file;
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxSetLoggingSampsPerFile(TaskHandle taskHandle, uInt64 data) {
    SIM_ENTER("%s, %llu", pointer(taskHandle).c_str(), static_cast<unsigned long long>(data));
    Task *task;
    std::uint64_t id = 0;
    int32 status = lookup(taskHandle, &task, &id);
    if (status == 0) {
        task->logging.samples_per_file = data;
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxGetLoggingSampsPerFile(TaskHandle taskHandle, uInt64 *data) {
    SIM_ENTER("%s, %s", pointer(taskHandle).c_str(), pointer(data).c_str());
    Task *task;
    std::uint64_t id = 0;
    int32 status = lookup(taskHandle, &task, &id);
    if (status == 0 && data == nullptr) {
        status = fail(ERR_VALUE_INVALID, "Samples per file address is NULL.");
    }
    if (status == 0) {
        *data = task->logging.samples_per_file;
    }
    return leave(gate, status);
}

int32 DAQMX_SIM_CALL DAQmxStartNewFile(TaskHandle taskHandle, const char filePath[]) {
    SIM_ENTER("%s, %s", pointer(taskHandle).c_str(), quoted(filePath).c_str());
    Task *task;
    std::uint64_t id = 0;
    int32 status = lookup(taskHandle, &task, &id);
    if (status == 0 && task->logging.mode == val::Off) {
        status = fail(ERR_NOT_SUPPORTED, "The task does not log.\nProperty: DAQmx_Logging_Mode\nTask Name: %s",
                      task->name.c_str());
    }
    std::string path = filePath == nullptr ? "" : filePath;
    if (status == 0) {
        status = check_file(path, task->logging.operation);
    }
    if (status == 0) {
        status = log_made(id, *task);  // what the clock made so far belongs to the old file
        task->logging.path = path;
        task->logging.file.clear();
        task->logging.file_number = 0;
        task->logging.failed = 0;
    }
    return leave(gate, status);
}

}  // extern "C"
