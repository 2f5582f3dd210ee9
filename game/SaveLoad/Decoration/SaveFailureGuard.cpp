/*
 * Splits the calls of a save service over two routes to the same wrapped object. Saves go through
 * the safe decorator, which logs their failures; the rest go straight to the service, so their
 * failures reach the caller.
 */
#include "game/SaveLoad/Decoration/SaveFailureGuard.h"

namespace game::SaveLoad::Decoration {

// The pointer is copied before it is moved, which relies on _saveLoadService being declared before
// _saves. The decorator's constructor does the null check.
SaveFailureGuard::SaveFailureGuard(std::shared_ptr<Contracts::ISaveLoadService> saveLoadService)
    : _saveLoadService(saveLoadService), _saves(std::move(saveLoadService)) {}

engine::Task<> SaveFailureGuard::InitializeAsync() {
    return _saveLoadService->InitializeAsync();
}

void SaveFailureGuard::SaveRecord(const Contracts::RecordType& type, const void* data) {
    _saves.SaveRecord(type, data);
}

engine::Task<> SaveFailureGuard::SaveRecordAsync(const Contracts::RecordType& type, const void* data) {
    return _saves.SaveRecordAsync(type, data);
}

engine::Task<std::shared_ptr<void>> SaveFailureGuard::LoadRecordAsync(const Contracts::RecordType& type) {
    return _saveLoadService->LoadRecordAsync(type);
}

engine::Task<bool> SaveFailureGuard::ExistsRecordAsync(const Contracts::RecordType& type) {
    return _saveLoadService->ExistsRecordAsync(type);
}

}  // namespace game::SaveLoad::Decoration
