#pragma once
// Writes and reads save records: a serializer makes the text, a keys provider names the file and a
// data storage keeps it. Every step is logged under "SaveLoadService"; a failed step logs nothing of
// its own and its failure goes to the caller.
#include <memory>
#include <string>

#include "game/SaveLoad/Contracts/IDataStorage.h"
#include "game/SaveLoad/Contracts/IKeysProvider.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Contracts/ISerializer.h"

namespace game::SaveLoad {

class SaveLoadService : public Contracts::ISaveLoadService {
public:
    static constexpr const char* LogTag = "SaveLoadService";

    // A missing collaborator throws engine::ArgumentNullException, checked in this order.
    SaveLoadService(std::shared_ptr<Contracts::ISerializer> serializer,
                    std::shared_ptr<Contracts::IDataStorage> dataStorage,
                    std::shared_ptr<Contracts::IKeysProvider> keysRepository);

    engine::Task<> InitializeAsync() override;
    void SaveRecord(const Contracts::RecordType& type, const void* data) override;
    engine::Task<> SaveRecordAsync(const Contracts::RecordType& type, const void* data) override;
    engine::Task<std::shared_ptr<void>> LoadRecordAsync(const Contracts::RecordType& type) override;
    engine::Task<bool> ExistsRecordAsync(const Contracts::RecordType& type) override;

private:
    // Steps shared by both saves: the checks, the first log line, the key and the text.
    Contracts::KeyedText PrepareSave(const Contracts::RecordType& type, const void* data) const;
    // Moves a record's file that did not read back out of the way of its next save, and logs where.
    void KeepUnreadableAside(const std::string& key, const Contracts::RecordType& type) const;

    const std::shared_ptr<Contracts::ISerializer> _serializer;
    const std::shared_ptr<Contracts::IDataStorage> _dataStorage;
    const std::shared_ptr<Contracts::IKeysProvider> _keysRepository;
};

}  // namespace game::SaveLoad
