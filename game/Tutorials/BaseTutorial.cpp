/*
 * Reads and writes a tutorial's completion in the shared save record, keyed by the derived class's
 * Type(). Construct must run first, because the other two methods use its pointers unchecked.
 */
#include "game/Tutorials/BaseTutorial.h"

#include "engine/di/Container.h"
#include "engine/tasks/Tasks.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"

namespace game::Tutorials {

void BaseTutorial::Construct(engine::Container& container) {
    _saveLoadService = &container.Resolve<SaveLoad::Contracts::ISaveLoadService>();
    _saveDataHolder = &container.Resolve<SaveLoad::Data::SaveDataHolder>();
}

bool BaseTutorial::IsCompleted() const {
    const auto& completed = _saveDataHolder->TutorialData->TutorialsCompleted;
    if (!completed) return false;
    auto found = completed->find(Type());
    // A kind stored as false counts as not completed, just like an absent one.
    return found != completed->end() && found->second;
}

void BaseTutorial::MarkCompleted() {
    auto& data = _saveDataHolder->TutorialData;
    // Emplacing over an existing map would erase the other kinds' entries, hence the test.
    if (!data->TutorialsCompleted) data->TutorialsCompleted.emplace();
    (*data->TutorialsCompleted)[Type()] = true;
    // The save belongs to the project: it finishes even if this level ends first.
    engine::StartTask(engine::TaskOwner::Project(GetWorld()), _saveLoadService->SaveAsync(data),
                      "SaveTutorialData");
}

}  // namespace game::Tutorials
