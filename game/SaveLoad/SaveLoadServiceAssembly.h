#pragma once
// How the composition root builds the one save service: on the device the binary form in the
// persistent data folder ("<folder>/ProgressData.data"), in the editor readable JSON in the "Saves"
// folder of the project's data folder ("<project data>/Saves/ProgressData.json").
#include <filesystem>
#include <memory>
#include <string>

#include "game/SaveLoad/Contracts/ISaveLoadService.h"

namespace game::SaveLoad {

struct SaveEnvironment {
    bool IsEditor = false;
    std::filesystem::path ProjectDataFolder;     // used in the editor
    std::filesystem::path PersistentDataFolder;  // used on the device
};

struct SaveLocation {
    std::filesystem::path Folder;
    std::string FileExtension;
};

// In the editor the "Saves" folder is created when missing. The device folder belongs to the
// platform and is never created: when it is missing, reads and writes fail naming it.
SaveLocation PrepareSaveLocation(const SaveEnvironment& environment);

std::shared_ptr<Contracts::ISaveLoadService> AssembleSaveLoadService(const SaveEnvironment& environment);

}  // namespace game::SaveLoad
