#pragma once
// The file work behind the save storage. Errors are std::filesystem::filesystem_error naming the file,
// or the folder when it is the folder that is missing.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::SaveLoad {

// Larger than any save record can be; a bigger file is damaged and is not read into memory.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 16u << 20;

// The ending of the temporary file a replacement writes beside its file ("ProgressData.data.tmp").
inline constexpr std::string_view kUnfinishedWriteEnding = ".tmp";

// A failure of the disk itself, for the tests of a full disk or a folder that turned read-only: the
// write fails with `error` (ENOSPC, EROFS, ...) after `bytesWritten` bytes of the new contents reached
// the temporary file, as on a disk that filled up on the way. An error of 0 writes normally.
struct WriteFault {
    int error = 0;
    std::size_t bytesWritten = 0;
};
using WriteFaultSource = std::function<WriteFault(const std::filesystem::path& file)>;
// While a source is set, every replacement below asks it first (on the thread that writes). An empty
// source clears it. Returns the one it replaces.
WriteFaultSource SetWriteFault(WriteFaultSource source);

// Replaces the file's contents as one step: the text goes to a temporary file beside it, is flushed
// to the disk, and then takes the file's place. A crash or a full disk at any point leaves either the
// old file or the new one, never a mix. The folder must exist; it is never created.
void ReplaceFileContents(const std::filesystem::path& file, std::string_view contents);

// The whole file as UTF-8 text; a leading byte-order mark is dropped.
std::string ReadTextFile(const std::filesystem::path& file);

// Removes the temporary files that replacements cut short by a crash left in the folder beside the
// files with the given extension, and returns their names. The folder then holds only whole files. A
// missing folder, or a file that cannot be removed, is skipped: it changes nothing that is read.
std::vector<std::string> RemoveUnfinishedWrites(const std::filesystem::path& folder,
                                                std::string_view extension);

// The ending of a record file kept aside because its text could not be read back as its record
// ("ResourcesData.data.unreadable"); the ones kept before it carry a number after it (".unreadable.1",
// then ".unreadable.2"), the newest kKeptUnreadableFiles in all.
inline constexpr std::string_view kUnreadableEnding = ".unreadable";
inline constexpr int kKeptUnreadableFiles = 3;

// Moves the file aside as "<file>.unreadable", each one kept before it one number along and the oldest
// beyond kKeptUnreadableFiles gone, and returns where it went. Anything but a plain file (a missing one,
// a folder) is left where it is, and the result is empty.
std::optional<std::filesystem::path> KeepUnreadableAside(const std::filesystem::path& file);

// Removes the file; a missing one is no error.
void RemoveFile(const std::filesystem::path& file);

}  // namespace game::SaveLoad
