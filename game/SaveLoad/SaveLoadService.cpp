/*
 * Moves records between memory and storage: a save turns the record into a JSON value, then text,
 * then a write under the record's key, and a load runs the same chain backwards. Both saves share
 * PrepareSave and differ in how they end: SaveRecord returns or throws once the write is over,
 * SaveRecordAsync reports through its task. When a loaded text cannot be turned back into its
 * record, the file is moved aside before the failure goes on to the caller. The service keeps no
 * state besides its three collaborators, which are set once and never null.
 */
#include "game/SaveLoad/SaveLoadService.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace game::SaveLoad {
namespace {

using Contracts::RecordType;

// Runs in the constructor's initializer list, so a null collaborator stops construction and the
// methods need no checks of their own.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> collaborator, const char* name) {
    if (!collaborator) throw engine::ArgumentNullException(name);
    return collaborator;
}

void Info(const std::string& text) {
    engine::Log::Info(SaveLoadService::LogTag, text);
}

std::string Quoted(const RecordType& type) {
    return "\"" + type.Name + "\"";
}

// The parameters are taken by value because the coroutine can go on after its caller has returned.
// A failed write is rethrown at the co_await, so the "Saved" line appears only after a write that
// succeeded.
engine::Task<> LogWhenWritten(engine::Task<> write, std::string typeName) {
    co_await write;
    Info("Saved data of type \"" + typeName + "\"");
}

}  // namespace

SaveLoadService::SaveLoadService(std::shared_ptr<Contracts::ISerializer> serializer,
                                 std::shared_ptr<Contracts::IDataStorage> dataStorage,
                                 std::shared_ptr<Contracts::IKeysProvider> keysRepository)
    : _serializer(Required(std::move(serializer), "serializer")),
      _dataStorage(Required(std::move(dataStorage), "dataStorage")),
      _keysRepository(Required(std::move(keysRepository), "keysRepository")) {}

engine::Task<> SaveLoadService::InitializeAsync() {
    return engine::Task<>::Completed();
}

void SaveLoadService::SaveRecord(const RecordType& type, const void* data) {
    auto [key, text] = PrepareSave(type, data);
    _dataStorage->Write(key, text);
    Info("Saved data of type " + Quoted(type));
}

engine::Task<> SaveLoadService::SaveRecordAsync(const RecordType& type, const void* data) {
    // Everything up to the start of the write happens here, at the call: the record's content of this
    // moment is what gets written.
    try {
        // The record is not touched after this line, so it may change or go away once the call has
        // returned.
        auto [key, text] = PrepareSave(type, data);
        return LogWhenWritten(_dataStorage->WriteAsync(std::move(key), std::move(text)), type.Name);
    } catch (...) {
        return engine::Task<>::FromException(std::current_exception());
    }
}

Contracts::KeyedText SaveLoadService::PrepareSave(const RecordType& type, const void* data) const {
    // Checked first, so a null record leaves no "Saving" line in the log.
    if (!data) throw engine::ArgumentNullException("data");
    Info("Saving data of type " + Quoted(type) + "...");
    std::string key = _keysRepository->ProvideFor(type.Info);
    // The text is complete before the storage is asked to write, so a record that cannot be
    // serialized leaves its file as it was.
    return {std::move(key), _serializer->SerializeValue(type.ToJson(data))};
}

// The type is used again after the await, so it must outlive the task.
engine::Task<std::shared_ptr<void>> SaveLoadService::LoadRecordAsync(const RecordType& type) {
    Info("Loading data of type " + Quoted(type) + "...");
    std::string key = _keysRepository->ProvideFor(type.Info);
    // Tasks are awaited from locals: g++ 12 may destroy the temporaries of a co_await expression twice.
    engine::Task<std::string> read = _dataStorage->ReadAsync(key);
    // Stands outside the try: a failed read, such as that of a missing file, goes to the caller
    // and nothing is moved aside.
    std::string text = co_await read;
    std::shared_ptr<void> record;
    try {
        record = type.FromJson(_serializer->DeserializeValue(text));
    } catch (...) {
        // The caller starts the record from its defaults, and its next save would write over the only
        // copy of what the player had.
        KeepUnreadableAside(key, type);
        throw;
    }
    Info("Loaded data of type " + Quoted(type));
    co_return record;
}

// Called from a catch block, where co_await is not allowed, so the storage has to answer directly.
// A std::exception raised here is logged and dropped, which lets the caller receive the original
// load failure. An empty result logs nothing.
void SaveLoadService::KeepUnreadableAside(const std::string& key, const RecordType& type) const {
    try {
        if (std::optional<std::string> kept = _dataStorage->KeepAside(key))
            engine::Log::Warning(LogTag, "The unreadable file of data of type " + Quoted(type) +
                                             " was kept aside as " + *kept);
    } catch (const std::exception& e) {
        engine::Log::Error(LogTag, "The unreadable file of data of type " + Quoted(type) +
                                       " could not be kept aside: " + e.what());
    }
}

engine::Task<bool> SaveLoadService::ExistsRecordAsync(const RecordType& type) {
    Info("Checking data to exist " + Quoted(type) + "...");
    std::string key = _keysRepository->ProvideFor(type.Info);
    engine::Task<bool> check = _dataStorage->ExistsAsync(key);
    // A failed check leaves here without a result line, so a logged "False" is the storage's
    // answer and not an error.
    bool exists = co_await check;
    Info(std::string("Check success. Result: ") + (exists ? "True" : "False"));
    co_return exists;
}

}  // namespace game::SaveLoad
