/*
 * Checks the device services: opening links, application folders, sharing, review prompts, the
 * clock and haptics. The desktop versions take what reaches outside the program, such as the
 * launcher, the clipboard and the environment, from the test, which can then record calls and make
 * them fail. The doubles keep what was asked of them and finish a request when the test says so.
 * Two tests install the doubles in a World and resolve the interface from its project container,
 * then look at the same service through the TestDevice. Shares and reviews have two steps, the
 * request and its answer, and the tests check what holds between them.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/objects/World.h"

namespace {

using namespace engine;

struct UrlCase {
    const char* url;
    bool opens;
};

// GoogleTest finds this through the parameter's namespace and prints the link of a failing case
// instead of its bytes. The quotes keep the empty link visible.
void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << '"' << c.url << '"';
}

class UrlSchemes : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlSchemes, OnlyHttpAndHttpsOpen) {
    std::vector<std::string> launched;
    // The launcher reports success each time, so a false from OpenUrl can only be the opener's own
    // refusal.
    DesktopUrlOpener opener([&](const std::string& u) {
        launched.push_back(u);
        return true;
    });
    LogCapture log;
    EXPECT_EQ(opener.OpenUrl(GetParam().url), GetParam().opens) << GetParam().url;
    // A refused link must not reach the launcher at all; a false result alone would not show that.
    EXPECT_EQ(launched.size(), GetParam().opens ? 1u : 0u);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "refused to open"), !GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(
    Links, UrlSchemes,
    ::testing::Values(UrlCase{"https://example.com/community", true}, UrlCase{"http://example.com", true},
                      UrlCase{"HTTPS://EXAMPLE.COM", true}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"mailto:cook@example.com", false},
                      UrlCase{"ftp://example.com", false}, UrlCase{"https://", false},
                      UrlCase{"https:///path", false}, UrlCase{"https://example.com/a b", false},
                      UrlCase{"https://example.com/\n--flag", false}, UrlCase{"", false},
                      UrlCase{"example.com", false}));

TEST(UrlOpener, TheDoubleAppliesTheSameRule) {
    FakeUrlOpener urls;
    EXPECT_TRUE(urls.OpenUrl("https://example.com"));
    // The double refuses by itself and keeps refused links in a list of their own, so a test that
    // uses it gets the same answer as from the desktop opener.
    EXPECT_FALSE(urls.OpenUrl("steam://run/1"));
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://example.com"});
    EXPECT_EQ(urls.refused, std::vector<std::string>{"steam://run/1"});
}

struct TempDir {
    // Only a name; the folder comes into being when something under test creates it. The process
    // id keeps test programs running side by side apart, but tests within one process share the
    // path, so each must clear it before the next starts.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("cooking-device-" + std::to_string(::getpid()));
    // Runs after a failed assertion too, and a folder that was never created is no error. A copy
    // of this struct would delete the same folder.
    ~TempDir() { std::filesystem::remove_all(path); }
};

// An environment of the test's own, read through the lookup the application info takes, with a home
// folder and an executable that names its folder "kitchen".
struct ApplicationFolders : ::testing::Test {
    TempDir tmp;
    std::map<std::string, std::string> env;
    // Looks the name up in env at the time of the call, so a change to the map is seen by the next
    // lookup. A missing name gives null, as getenv does. The returned pointer belongs to the map's
    // string and ends with that entry.
    DesktopApplicationInfo::EnvLookup lookup = [this](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    DesktopAppOptions named;

    void SetUp() override {
        // With a home inside the temporary folder, the fallback paths stay out of the real home of
        // whoever runs the tests.
        env["HOME"] = (tmp.path / "home").string();
        named.gameFolder = "kitchen";  // the executable names its folder
    }
};

TEST_F(ApplicationFolders, DataFolderFollowsXdgHomeOrTheOverride) {
    env["XDG_DATA_HOME"] = (tmp.path / "xdg").string();
    EXPECT_EQ(DesktopApplicationInfo(named, lookup).PersistentDataPath(), tmp.path / "xdg" / "kitchen");
    // Asking for the path is enough to have the folder created, parents included.
    EXPECT_TRUE(std::filesystem::is_directory(tmp.path / "xdg" / "kitchen"));

    env["XDG_DATA_HOME"] = "relative/data";  // not absolute: ignored
    EXPECT_EQ(DesktopApplicationInfo(named, lookup).PersistentDataPath(),
              tmp.path / "home" / ".local" / "share" / "kitchen");
    // A missing variable and a relative one lead to the same fallback below the home folder.
    env.erase("XDG_DATA_HOME");
    EXPECT_EQ(DesktopApplicationInfo(named, lookup).PersistentDataPath(),
              tmp.path / "home" / ".local" / "share" / "kitchen");

    DesktopAppOptions options;
    // A chosen folder wins over the home folder and is used exactly as given, with no game folder
    // added below it.
    options.dataDir = tmp.path / "chosen";
    options.editor = true;
    DesktopApplicationInfo info(options, lookup);
    EXPECT_EQ(info.PersistentDataPath(), tmp.path / "chosen");
    EXPECT_TRUE(info.IsEditor());
    EXPECT_FALSE(DesktopApplicationInfo({}, lookup).IsEditor());
    EXPECT_EQ(info.Version(), COOKING_VERSION);
}

TEST_F(ApplicationFolders, CacheFolderFollowsXdgCacheHomeOrStaysBesideAChosenDataFolder) {
    // Two different roots, so that a mix-up of data and cache shows; with one root both paths
    // would end in the same "kitchen".
    env["XDG_DATA_HOME"] = (tmp.path / "xdg-data").string();
    env["XDG_CACHE_HOME"] = (tmp.path / "xdg-cache").string();
    EXPECT_EQ(DesktopApplicationInfo(named, lookup).CachePath(), tmp.path / "xdg-cache" / "kitchen");
    EXPECT_NE(DesktopApplicationInfo(named, lookup).CachePath(),
              DesktopApplicationInfo(named, lookup).PersistentDataPath());

    env["XDG_CACHE_HOME"] = "relative/cache";  // not absolute: ignored
    EXPECT_EQ(DesktopApplicationInfo(named, lookup).CachePath(), tmp.path / "home" / ".cache" / "kitchen");
    env.erase("XDG_CACHE_HOME");
    EXPECT_EQ(DesktopApplicationInfo(named, lookup).CachePath(), tmp.path / "home" / ".cache" / "kitchen");

    DesktopAppOptions chosen = named;
    // The options still name a game folder and HOME is still set, yet the cache path is the chosen
    // folder itself, not a folder inside it.
    chosen.dataDir = tmp.path / "chosen";
    EXPECT_EQ(DesktopApplicationInfo(chosen, lookup).CachePath(), tmp.path / "chosen");
}

TEST(ShareSheet, DesktopCopiesTheLinkAndAnswersOnALaterFrame) {
    std::string clipboard;
    bool copyWorks = true;
    // copyWorks is captured by reference, so the test can make a later copy fail on the same
    // sheet.
    DesktopShareSheet sheet([&](const std::string& t) {
        clipboard = t;
        return copyWorks;
    });
    std::vector<std::pair<ShareResult, std::string>> answers;
    auto record = [&](ShareResult r, const std::string& target) { answers.emplace_back(r, target); };
    sheet.Share("https://example.com/game", record);
    EXPECT_EQ(clipboard, "https://example.com/game");
    EXPECT_TRUE(answers.empty());  // not inside Share
    // Stands in for the later frame: answers wait in the sheet until this call.
    sheet.DeliverAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(ShareResult::Shared, std::string("clipboard")));

    copyWorks = false;
    sheet.Share("https://example.com/game", record);
    sheet.DeliverAnswers();
    // A failed copy is answered as well, so a caller waiting for its callback is not left hanging.
    EXPECT_EQ(answers.back().first, ShareResult::NotShared);
    EXPECT_EQ(EnumToString(ShareResult::NotShared), "NotShared");
}

TEST(ShareSheet, TheDoubleWaitsForTheTest) {
    World world;
    TestDevice device = InstallTestDevice(world);
    auto& sheet = world.ProjectContainer().Resolve<IShareSheet>();
    std::string got;
    sheet.Share("https://example.com",
                [&](ShareResult r, const std::string& t) { got = EnumToString(r) + "/" + t; });
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(device.share->Answer(ShareResult::Shared, "Messages"));
    EXPECT_EQ(got, "Shared/Messages");
    // The first answer used up the waiting share, so there is none left to answer.
    EXPECT_FALSE(device.share->Answer(ShareResult::Shared, "Messages"));
}

TEST(ReviewFlow, DesktopCompletesAtOnceAndOpensTheStoreLink) {
    // Shared between the flow and the test, so setting its result further down changes what the
    // existing flow sees.
    auto urls = std::make_shared<FakeUrlOpener>();
    DesktopReviewFlow flow(urls, "https://store.example.com/cooking");
    auto request = flow.RequestReviewFlow();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewError::None);
    auto launch = flow.LaunchReviewFlow(request->Info());
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewError::None);
    EXPECT_EQ(urls->opened, std::vector<std::string>{"https://store.example.com/cooking"});

    LogCapture log;
    DesktopReviewFlow noLink(urls, "");
    // Without a store link the launch still succeeds, and a log line takes the place of the page.
    EXPECT_EQ(noLink.LaunchReviewFlow({})->Error(), ReviewError::None);
    EXPECT_TRUE(log.Contains("review would show"));
    urls->result = false;
    // A link that cannot be opened is reported as a missing store.
    EXPECT_EQ(flow.LaunchReviewFlow({})->Error(), ReviewError::StoreNotFound);
}

TEST(ReviewFlow, TheDoubleCompletesWhenTold) {
    FakeReviewFlow flow;
    auto request = flow.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    request->Complete(ReviewError::None, {"info-1"});
    auto launch = flow.LaunchReviewFlow(request->Info());
    EXPECT_EQ(flow.launchedWith.at(0).token, "info-1");
    // Completing the entry in the double's list completes the launch the caller holds, as the next
    // checks show.
    flow.launches.at(0)->Complete(ReviewError::Internal);
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(EnumToString(launch->Error()), "Internal");
}

TEST(Clock, LocalDateUsesTheOffset) {
    // 22:30 UTC plus 180 minutes is 01:30 on the 11th; with minus 300 minutes it is 17:30 on the
    // 10th. The same instant thus falls on two dates.
    FakeClock clock(MakeUtc(2024, 3, 10, 22, 30), std::chrono::minutes(180));
    EXPECT_EQ(clock.LocalNow().Date(), std::chrono::year(2024) / 3 / 11);
    clock.SetOffset(std::chrono::minutes(-300));
    EXPECT_EQ(clock.LocalNow().Date(), std::chrono::year(2024) / 3 / 10);
    clock.Advance(std::chrono::hours(7));  // 05:30 UTC on the 11th, 00:30 local
    EXPECT_EQ(clock.LocalNow().Date(), std::chrono::year(2024) / 3 / 11);
    clock.Advance(Ticks(1));
    EXPECT_EQ((clock.UtcNow() - MakeUtc(2024, 3, 11, 5, 30)).count(), 1);  // 100 ns steps
}

TEST(Clock, SystemClockIsNowWithASaneOffset) {
    SystemClock clock;
    auto before = std::chrono::system_clock::now();
    UtcTime now = clock.UtcNow();
    // The system clock may count in another unit, so its time is cast to ticks before the two are
    // compared. Five seconds leave room for a slow machine.
    EXPECT_LT(std::chrono::abs(now - std::chrono::time_point_cast<Ticks>(before)), std::chrono::seconds(5));
    auto local = clock.LocalNow();
    // No time zone is more than 14 hours from UTC, and the absolute value covers both directions.
    EXPECT_LE(std::chrono::abs(local.offset), std::chrono::hours(14));
}

TEST(Haptics, HeadlessRecordsAndTheDesktopIgnoresAMissingDevice) {
    World world;
    TestDevice device = InstallTestDevice(world);
    world.ProjectContainer().Resolve<IHaptics>().Play(HapticPreset::HeavyImpact);
    EXPECT_EQ(device.haptics->Requested(), std::vector<HapticPreset>{HapticPreset::HeavyImpact});
    SdlHaptics desktop;
    desktop.Play(HapticPreset::HeavyImpact);  // no rumble device here: nothing happens
    // The second call shows that a first one without a device leaves the object usable.
    desktop.Play(HapticPreset::HeavyImpact);
}

}  // namespace
