/*
 * Does the file work on saves with POSIX calls and std::filesystem: replacing, reading, deleting,
 * clearing leftovers and setting unreadable files aside. A replacement keeps a fixed order: write
 * the temporary file, flush it, close it, rename it over the target, flush the folder. The
 * low-level helpers return an errno value or 0, and their callers turn it into an exception that
 * carries a path. The only shared state is the fault source behind its mutex. Two replacements of
 * one file use the same temporary name, so callers must run them one after another.
 */
#include "game/SaveLoad/SaveFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace game::SaveLoad {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// A missing folder is named as such: "cannot open" alone would not say which part is missing.
[[noreturn]] void FailOpen(const std::string& what, const fs::path& file, int error) {
    // A bare file name has no parent path; the folder check is then skipped and the error names
    // the file.
    fs::path folder = file.parent_path();
    std::error_code ec;
    if (error == ENOENT && !folder.empty() && !fs::is_directory(folder, ec))
        Fail("The save folder does not exist", folder, ENOENT);
    Fail(what, file, error);
}

// Owns one descriptor and closes it on every way out, exceptions included. A negative number means
// the open failed and is not closed. Copying is deleted because two owners would close the same
// number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    // Closing can report a write error the earlier calls did not.
    int Close() {
        int result = ::close(_fd);
        // Cleared even when close failed, so the destructor does not close a number that may
        // already belong to another file.
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;
};

// write may accept fewer bytes than asked, so the loop goes on from where it stopped: with 10
// bytes and a first result of 4, data moves on by 4 and left becomes 6. Empty contents return 0
// without a call.
int WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return 0;
}

int FlushToDisk(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

std::mutex g_faultMutex;
WriteFaultSource g_fault;

WriteFault FaultFor(const fs::path& file) {
    WriteFaultSource source;
    {
        // The source is copied under the lock and called after it is released, so it may call
        // SetWriteFault itself without a deadlock.
        std::lock_guard lock(g_faultMutex);
        source = g_fault;
    }
    return source ? source(file) : WriteFault{};
}

// Errors name the record file, not the temporary one. O_TRUNC empties a leftover of the same name
// before it is reused.
void WriteTemporary(const fs::path& temporary, const fs::path& file, std::string_view contents) {
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) FailOpen("Cannot create the save file", file, errno);
    // The byte count is capped at the contents: a fault after 100 bytes on a 40-byte text writes
    // 40 bytes and then fails.
    if (const WriteFault fault = FaultFor(file); fault.error != 0) {
        (void)WriteAll(fd.Get(), contents.substr(0, std::min(fault.bytesWritten, contents.size())));
        Fail("Cannot write the save file", file, fault.error);
    }
    if (int error = WriteAll(fd.Get(), contents)) Fail("Cannot write the save file", file, error);
    // Must come before the rename, or a crash could leave the record's name on contents that never
    // reached the disk.
    if (int error = FlushToDisk(fd.Get())) Fail("Cannot write the save file", file, error);
    if (int error = fd.Close()) Fail("Cannot write the save file", file, error);
}

// Makes the rename itself durable; a folder that cannot be flushed costs durability, not correctness.
void FlushFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) FlushToDisk(fd.Get());
}

}  // namespace

WriteFaultSource SetWriteFault(WriteFaultSource source) {
    std::lock_guard lock(g_faultMutex);
    return std::exchange(g_fault, std::move(source));
}

void ReplaceFileContents(const fs::path& file, std::string_view contents) {
    // The same folder keeps both names on one file system, which rename needs to swap them in one
    // step.
    fs::path temporary = file;
    temporary += kUnfinishedWriteEnding;
    try {
        WriteTemporary(temporary, file, contents);
        if (::rename(temporary.c_str(), file.c_str()) != 0) Fail("Cannot replace the save file", file, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    FlushFolder(file.parent_path());
}

std::string ReadTextFile(const fs::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) FailOpen("Cannot open the save file", file, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) Fail("Cannot read the save file", file, errno);
    // Opening a folder for reading succeeds, so the kind of file has to be checked here.
    if (!S_ISREG(info.st_mode)) Fail("The save file is not a file", file, EISDIR);
    // A file of exactly 16 MiB (16,777,216 bytes) passes; one byte more fails before anything is
    // read.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxSaveFileBytes)
        Fail("The save file is too large to be a save", file, EFBIG);
    std::string text;
    char buffer[8192];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read the save file", file, errno);
        }
        text.append(buffer, static_cast<size_t>(got));
        // Checked again because the file can grow after fstat reported its size.
        if (text.size() > kMaxSaveFileBytes) Fail("The save file is too large to be a save", file, EFBIG);
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

std::vector<std::string> RemoveUnfinishedWrites(const fs::path& folder, std::string_view extension) {
    // For the extension "data" this is ".data.tmp": "ProgressData.data.tmp" is removed, while
    // "notes.tmp" and a file named just ".data.tmp" stay.
    const std::string ending = "." + std::string(extension) + std::string(kUnfinishedWriteEnding);
    std::vector<std::string> removed;
    std::error_code ec;
    // An error while opening or walking the folder ends the loop, and the names removed so far are
    // still returned.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code fileError;
        const std::string name = it->path().filename().string();
        if (name.size() <= ending.size() || !name.ends_with(ending) || !it->is_regular_file(fileError))
            continue;
        if (fs::remove(it->path(), fileError)) removed.push_back(name);
    }
    return removed;
}

std::optional<fs::path> KeepUnreadableAside(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    // Age 0 ends in ".unreadable", age 1 in ".unreadable.1" and age 2 in ".unreadable.2".
    auto kept = [&file](int age) {
        fs::path name = file;
        name += std::string(kUnreadableEnding) + (age > 0 ? "." + std::to_string(age) : "");
        return name;
    };
    fs::remove(kept(kKeptUnreadableFiles - 1), ec);
    if (ec) Fail("Cannot remove the oldest unreadable save file", kept(kKeptUnreadableFiles - 1), ec.value());
    // Goes from old to new so that each target name is already free: with 3 kept, age 2 was
    // removed above, then 1 becomes 2 and 0 becomes 1. The other direction would overwrite age 1
    // with age 0. A gap in the row is skipped.
    for (int age = kKeptUnreadableFiles - 2; age >= 0; --age) {
        if (!fs::exists(kept(age), ec)) continue;
        fs::rename(kept(age), kept(age + 1), ec);
        if (ec) Fail("Cannot move an unreadable save file along", kept(age), ec.value());
    }
    fs::rename(file, kept(0), ec);
    if (ec) Fail("Cannot keep the unreadable save file aside", file, ec.value());
    return kept(0);
}

void RemoveFile(const fs::path& file) {
    std::error_code ec;
    // For a missing file remove returns false and leaves ec clear, so only a real failure throws.
    fs::remove(file, ec);
    if (ec) Fail("Cannot delete the save file", file, ec.value());
}

}  // namespace game::SaveLoad
