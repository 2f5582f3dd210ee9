#pragma once
#include <memory>

#include "game/SaveLoad/Contracts/ISaveLoadService.h"

namespace game::SaveLoad::Decoration {

// Lets no failure of the wrapped service through: each is logged as an error under its own tag and
// the operation ends normally (a failed load yields no record, a failed check false).
class SaveLoadServiceSafeDecorator : public Contracts::ISaveLoadService {
public:
    static constexpr const char* LogTag = "SaveLoadServiceSafeDecorator";

    // A missing service throws engine::ArgumentNullException.
    explicit SaveLoadServiceSafeDecorator(std::shared_ptr<Contracts::ISaveLoadService> saveLoadService);

    engine::Task<> InitializeAsync() override;
    void SaveRecord(const Contracts::RecordType& type, const void* data) override;
    engine::Task<> SaveRecordAsync(const Contracts::RecordType& type, const void* data) override;
    engine::Task<std::shared_ptr<void>> LoadRecordAsync(const Contracts::RecordType& type) override;
    engine::Task<bool> ExistsRecordAsync(const Contracts::RecordType& type) override;

private:
    const std::shared_ptr<Contracts::ISaveLoadService> _saveLoadService;
};

}  // namespace game::SaveLoad::Decoration
