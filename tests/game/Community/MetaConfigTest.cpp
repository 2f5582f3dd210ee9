// The configuration of the features around the levels, as the content folder ships it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentError.h"
#include "game/Community/InviteFriends/InviteFriendsConfig.h"
#include "game/Extras/LinkConfig.h"
#include "game/ReviewRequest/RateUsPopupConfig.h"
#include "support/TempFolder.h"

namespace {

TEST(MetaConfig, TheShippedLinksAreWebLinksAndTheLevelListsLieInTheCatalogue) {
    engine::Log::SetConsoleEnabled(false);
    engine::World world;
    // The content folder comes from a macro that the build has to define; the test reads the real
    // files from it.
    engine::Assets assets{world, COOKING_DEFAULT_CONTENT_DIR};
    auto rateUs = assets.Load<game::ReviewRequest::RateUsPopupConfig>("config/rate-us.asset.json");
    auto invite =
        assets.Load<game::Community::InviteFriends::InviteFriendsConfig>("config/invite-friends.asset.json");
    auto community = assets.Load<game::Extras::LinkConfig>("config/community-link.asset.json");
    EXPECT_FALSE(rateUs->GetLevelsToShowPanel().empty());
    EXPECT_FALSE(invite->GetLevelsToShowPanel().empty());
    EXPECT_EQ(invite->InactiveTimeToShowPanel, 5.0f);
    // With a start position of 0, rfind can match at the very beginning or not at all, so this is
    // a starts-with test. A link with another scheme gives npos.
    EXPECT_EQ(invite->AndroidUrl.rfind("https://", 0), 0u) << invite->AndroidUrl;
    EXPECT_EQ(community->Url.rfind("https://", 0), 0u) << community->Url;
    // Level numbers count from zero, so 0 to 6 pass and 7 fails.
    for (int level : rateUs->GetLevelsToShowPanel()) {
        EXPECT_GE(level, 0);
        EXPECT_LT(level, 7);
    }
}

TEST(MetaConfig, AFieldOfTheWrongKindIsAContentErrorNamingTheField) {
    engine::Log::SetConsoleEnabled(false);
    // Declared before the assets that read from it, so the folder is removed after they are gone.
    testsupport::TempFolder folder;
    // The field holds a number, 5.0 in the shipped file, and gets a text here.
    folder.Write("config/invite.asset.json",
                 R"({"type": "InviteFriendsConfig", "fields": {"InactiveTimeToShowPanel": "soon"}})");
    engine::World world;
    engine::Assets assets{world, folder.Path().string()};
    try {
        assets.Load<game::Community::InviteFriends::InviteFriendsConfig>("config/invite.asset.json");
        FAIL() << "loaded";
    } catch (const engine::ContentError& e) {
        // The message must contain the field's name so that an author can find the mistake; the
        // rest of its wording is left free.
        EXPECT_NE(std::string(e.what()).find("InactiveTimeToShowPanel"), std::string::npos) << e.what();
    }
}

}  // namespace
