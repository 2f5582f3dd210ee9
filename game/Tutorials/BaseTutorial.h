#pragma once
// Base of every tutorial: each kind runs once per player, so it keeps its completion in the save
// record of tutorials under its own kind.
#include "engine/objects/Component.h"
#include "game/Tutorials/Data/TutorialType.h"

namespace game::SaveLoad::Contracts {
class ISaveLoadService;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}

namespace game::Tutorials {

class BaseTutorial : public engine::Component {
public:
    virtual TutorialType Type() const = 0;

    void Construct(engine::Container& container) override;

    // True once this kind was finished, in this run or an earlier one.
    bool IsCompleted() const;
    // Stores the completion in the live record at once (a later level of this run sees it) and writes
    // the record in the background; calling it again keeps the entry true.
    void MarkCompleted();

private:
    SaveLoad::Contracts::ISaveLoadService* _saveLoadService = nullptr;
    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
};

}  // namespace game::Tutorials
