/*
 * Picks the form and place of the saves from one flag, IsEditor, and wires serializer, storage and
 * keys provider into a service. The folder is prepared before the storage is built, because the
 * storage does not create it and cannot write without it.
 */
#include "game/SaveLoad/SaveLoadServiceAssembly.h"

#include "game/SaveLoad/BinaryObjectSerializer.h"
#include "game/SaveLoad/FileSystemDataStorage.h"
#include "game/SaveLoad/JsonObjectSerializer.h"
#include "game/SaveLoad/SaveDataKeysProvider.h"
#include "game/SaveLoad/SaveLoadService.h"

namespace game::SaveLoad {

SaveLocation PrepareSaveLocation(const SaveEnvironment& environment) {
    if (!environment.IsEditor) return {environment.PersistentDataFolder, "data"};
    // Joined with the platform's separator: a literal "\Saves" would be part of a file name here.
    std::filesystem::path folder = environment.ProjectDataFolder / "Saves";
    // An existing folder is no error; a failure to create it throws, so no service is built.
    std::filesystem::create_directories(folder);
    return {folder, "json"};
}

std::shared_ptr<Contracts::ISaveLoadService> AssembleSaveLoadService(const SaveEnvironment& environment) {
    std::shared_ptr<Contracts::ISerializer> serializer;
    // This choice must match the extension from PrepareSaveLocation, or a file named json would
    // hold binary data.
    if (environment.IsEditor)
        serializer = std::make_shared<JsonObjectSerializer>();
    else
        serializer = std::make_shared<BinaryObjectSerializer>();
    SaveLocation location = PrepareSaveLocation(environment);
    return std::make_shared<SaveLoadService>(
        std::move(serializer),
        std::make_shared<FileSystemDataStorage>(location.Folder, location.FileExtension),
        std::make_shared<SaveDataKeysProvider>());
}

}  // namespace game::SaveLoad
