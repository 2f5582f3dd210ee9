#pragma once
#include <memory>

#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Decoration/SaveLoadServiceSafeDecorator.h"

namespace game::SaveLoad::Decoration {

// The game's save service: a save that fails (a full disk, a folder that went read-only or away, a
// file that became a folder) is logged as an error by the safe decorator and the game goes on with
// the record in memory, which its next save writes whole. Every caller saves right after a change, so
// a throwing save would stop what called it: the end of a level, the coins of the reward, the start-up.
// The file itself is replaced in one step or not at all, so the one on disk stays whole.
// Initialising, loading and the existence checks pass through unchanged: the start-up reports their
// failures itself and keeps the default records.
class SaveFailureGuard : public Contracts::ISaveLoadService {
public:
    // A missing service throws engine::ArgumentNullException.
    explicit SaveFailureGuard(std::shared_ptr<Contracts::ISaveLoadService> saveLoadService);

    engine::Task<> InitializeAsync() override;
    void SaveRecord(const Contracts::RecordType& type, const void* data) override;
    engine::Task<> SaveRecordAsync(const Contracts::RecordType& type, const void* data) override;
    engine::Task<std::shared_ptr<void>> LoadRecordAsync(const Contracts::RecordType& type) override;
    engine::Task<bool> ExistsRecordAsync(const Contracts::RecordType& type) override;

    Contracts::ISaveLoadService& Wrapped() const { return *_saveLoadService; }

private:
    const std::shared_ptr<Contracts::ISaveLoadService> _saveLoadService;
    SaveLoadServiceSafeDecorator _saves;
};

}  // namespace game::SaveLoad::Decoration
