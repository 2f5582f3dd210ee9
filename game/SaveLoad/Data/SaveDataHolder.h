#pragma once
// The one in-memory owner of the six save records, alive for the whole run. Features change a record
// in place here and then save that same record; the start-up replaces each field once with the record
// it loaded, so anything that follows a record's values subscribes only after the loads.
#include <memory>

#include "game/Community/CommunityData.h"
#include "game/Levels/ProgressData.h"
#include "game/ReviewRequest/ReviewData.h"
#include "game/Settings/SettingsData.h"
#include "game/Tutorials/Data/TutorialData.h"
#include "game/WalletService/ResourcesData.h"

namespace game::SaveLoad::Data {

class SaveDataHolder {
public:
    std::shared_ptr<Levels::ProgressData> ProgressData = std::make_shared<Levels::ProgressData>();
    std::shared_ptr<Tutorials::TutorialData> TutorialData = std::make_shared<Tutorials::TutorialData>();
    std::shared_ptr<ReviewRequest::ReviewData> ReviewData = std::make_shared<ReviewRequest::ReviewData>();
    std::shared_ptr<Settings::SettingsData> SettingsData = std::make_shared<Settings::SettingsData>();
    std::shared_ptr<Community::CommunityData> CommunityData = std::make_shared<Community::CommunityData>();
    std::shared_ptr<WalletService::ResourcesData> ResourcesData =
        std::make_shared<WalletService::ResourcesData>();
};

}  // namespace game::SaveLoad::Data
