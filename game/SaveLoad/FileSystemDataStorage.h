#pragma once
// One file per key in one folder: "<folder>/<key>.<extension>".
//
// Every file operation goes through one background worker in call order, so the last save of a
// record is the one its file keeps even when earlier asynchronous saves were not awaited, and a read
// sees every write asked for before it. Each write replaces the file as one step (see SaveFiles.h).
// The storage never creates its folder.
#include <filesystem>
#include <string>

#include "game/SaveLoad/Contracts/IDataStorage.h"
#include "game/SaveLoad/SerialWorker.h"

namespace game::SaveLoad {

class FileSystemDataStorage : public Contracts::IDataStorage {
public:
    FileSystemDataStorage(std::filesystem::path folderPath, std::string fileExtension);

    // Answered at once (after the writes asked for before it); the task is already complete.
    engine::Task<bool> ExistsAsync(std::string key) override;
    engine::Task<std::vector<Contracts::KeyedText>> ReadAsync(std::vector<std::string> keys) override;
    // The read starts at the call; a missing file or folder fails the task.
    engine::Task<std::string> ReadAsync(std::string key) override;
    engine::Task<> WriteAsync(std::vector<Contracts::KeyedText> serializedData) override;
    void Write(const std::string& key, const std::string& serializedData) override;
    // The write starts at the call, after every write asked for before it.
    engine::Task<> WriteAsync(std::string key, std::string serializedData) override;
    engine::Task<> DeleteAsync(std::vector<std::string> keys) override;
    // Deleted at once; a missing file is no error.
    engine::Task<> DeleteAsync(std::string key) override;
    // "<key>.<extension>.unreadable", after every write asked for before it (see KeepUnreadableAside).
    std::optional<std::string> KeepAside(const std::string& key) override;

    void Dispose() override {}

private:
    std::filesystem::path GetFilePath(const std::string& key) const;
    void DeleteNow(const std::string& key);

    const std::filesystem::path _folderPath;
    const std::string _fileExtension;
    // Declared last: destroyed first, so the writes still queued finish before the fields go.
    SerialWorker _worker;
};

}  // namespace game::SaveLoad
