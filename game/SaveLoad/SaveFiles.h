#pragma once
// The file work behind the save storage. Errors are std::filesystem::filesystem_error naming the file,
// or the folder when it is the folder that is missing.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game::SaveLoad {

// Larger than any save record can be; a bigger file is damaged and is not read into memory.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 16u << 20;

// The ending of the temporary file a replacement writes beside its file ("ProgressData.data.tmp").
inline constexpr std::string_view kUnfinishedWriteEnding = ".tmp";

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

// Removes the file; a missing one is no error.
void RemoveFile(const std::filesystem::path& file);

}  // namespace game::SaveLoad
