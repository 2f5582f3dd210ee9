/*
 * Turns keys into file paths and hands the file work to one serial worker. Operations come in two
 * styles: Post queues a job and the returned task ends with it, while Run holds the caller until
 * the worker has reached and finished the job. Single-key reads and writes take the first way;
 * existence checks, deletes, KeepAside and the plain Write take the second. Blocking operations
 * that return a task go through Settled, so their failures arrive in the task and not at the call.
 */
#include "game/SaveLoad/FileSystemDataStorage.h"

#include <future>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/tasks/BackgroundWork.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "game/SaveLoad/SaveFiles.h"

namespace game::SaveLoad {
namespace {

using Contracts::KeyedText;

// Runs the operation on the spot and wraps its outcome in a finished task. The void case needs its
// own branch because there is no value to hand to FromResult.
template <class T, class F>
engine::Task<T> Settled(F&& operation) {
    try {
        if constexpr (std::is_void_v<T>) {
            operation();
            return engine::Task<T>::Completed();
        } else {
            return engine::Task<T>::FromResult(operation());
        }
    } catch (...) {
        return engine::Task<T>::FromException(std::current_exception());
    }
}

}  // namespace

FileSystemDataStorage::FileSystemDataStorage(std::filesystem::path folderPath, std::string fileExtension)
    : _folderPath(std::move(folderPath)), _fileExtension(std::move(fileExtension)) {
    // A run killed in the middle of a save leaves that save's temporary file; the record file itself
    // is whole (old or new), so the leftover is only clutter, removed before this run writes anything.
    for (const std::string& name : RemoveUnfinishedWrites(_folderPath, _fileExtension))
        engine::Log::Info("SaveLoadService",
                          "Removed the unfinished save file " + name + " of an earlier run");
}

std::filesystem::path FileSystemDataStorage::GetFilePath(const std::string& key) const {
    // operator/ adds no second separator when the folder already ends with one.
    return _folderPath / (key + "." + _fileExtension);
}

// Only a regular file counts: a folder with the record's file name gives false.
engine::Task<bool> FileSystemDataStorage::ExistsAsync(std::string key) {
    return Settled<bool>([&] {
        return _worker.Run([path = GetFilePath(key)] { return std::filesystem::is_regular_file(path); });
    });
}

// Reads one key at a time in the order given; the first failure ends the task without the texts
// read so far. A repeated key is noticed only after its second read.
engine::Task<std::vector<KeyedText>> FileSystemDataStorage::ReadAsync(std::vector<std::string> keys) {
    std::vector<KeyedText> texts;
    std::set<std::string> seen;
    for (std::string& key : keys) {
        engine::Task<std::string> read = ReadAsync(key);
        std::string text = co_await read;
        if (!seen.insert(key).second)
            throw engine::ArgumentException("The key \"" + key + "\" was asked for more than once.");
        // The set holds its own copy of the key, so the key can be moved out of the list here.
        texts.emplace_back(std::move(key), std::move(text));
    }
    co_return texts;
}

engine::Task<std::string> FileSystemDataStorage::ReadAsync(std::string key) {
    return engine::AwaitBackgroundWork(
        _worker.Post([path = GetFilePath(key)] { return ReadTextFile(path); }));
}

// The writes are queued in list order, so for a key listed twice the later text is the one left in
// the file.
engine::Task<> FileSystemDataStorage::WriteAsync(std::vector<KeyedText> serializedData) {
    std::vector<engine::Task<>> writes;
    for (auto& [key, text] : serializedData)
        writes.push_back(WriteAsync(std::move(key), std::move(text)));
    return engine::WhenAll(std::move(writes));
}

void FileSystemDataStorage::Write(const std::string& key, const std::string& serializedData) {
    // The text can be captured by reference only because Run returns after the job is done; a
    // posted write has to own its text.
    _worker.Run([path = GetFilePath(key), &serializedData] { ReplaceFileContents(path, serializedData); });
}

engine::Task<> FileSystemDataStorage::WriteAsync(std::string key, std::string serializedData) {
    return engine::AwaitBackgroundWork(_worker.Post(
        [path = GetFilePath(key), text = std::move(serializedData)] { ReplaceFileContents(path, text); }));
}

// Stops at the first failure: the keys before it are deleted, the ones after it are left.
engine::Task<> FileSystemDataStorage::DeleteAsync(std::vector<std::string> keys) {
    return Settled<void>([&] {
        for (const std::string& key : keys)
            DeleteNow(key);
    });
}

engine::Task<> FileSystemDataStorage::DeleteAsync(std::string key) {
    return Settled<void>([&] { DeleteNow(key); });
}

// An empty result means there was no regular file to move; a failed move throws at the call.
std::optional<std::string> FileSystemDataStorage::KeepAside(const std::string& key) {
    std::optional<std::filesystem::path> kept =
        _worker.Run([path = GetFilePath(key)] { return KeepUnreadableAside(path); });
    if (!kept) return std::nullopt;
    return kept->string();
}

void FileSystemDataStorage::DeleteNow(const std::string& key) {
    _worker.Run([path = GetFilePath(key)] { RemoveFile(path); });
}

}  // namespace game::SaveLoad
