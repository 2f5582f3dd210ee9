/*
 * Checks a decorator that stands between callers and a save service and turns failures into logged
 * errors. The fixture wraps a service whose operations all fail, so a call on the decorator must
 * end normally, leave a single Error line, and give null or false where an answer is due. The last
 * test wraps the assembled service instead, to show that answers pass through unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "SampleRecords.h"
#include "SaveFixture.h"
#include "engine/core/Errors.h"
#include "game/SaveLoad/Decoration/SaveLoadServiceSafeDecorator.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"

namespace {

namespace fs = std::filesystem;
using namespace saveload_test;
using game::SaveLoad::Contracts::ISaveLoadService;
using game::SaveLoad::Contracts::RecordType;
using game::SaveLoad::Decoration::SaveLoadServiceSafeDecorator;

// Fails every operation: synchronously, or through the task it returns.
class FailingService : public ISaveLoadService {
public:
    engine::Task<> InitializeAsync() override { return Failed<void>("no init"); }
    void SaveRecord(const RecordType&, const void*) override { throw std::runtime_error("disk full"); }
    // Throws before any task exists, unlike the other asynchronous operations here, so the
    // decorator has to guard the call itself as well as the wait for its task.
    engine::Task<> SaveRecordAsync(const RecordType&, const void*) override {
        throw std::runtime_error("disk gone");
    }
    engine::Task<std::shared_ptr<void>> LoadRecordAsync(const RecordType&) override {
        return Failed<std::shared_ptr<void>>("bad file");
    }
    engine::Task<bool> ExistsRecordAsync(const RecordType&) override { return Failed<bool>("no folder"); }

private:
    // Returns a task that already carries the error, so the call ends normally and the exception
    // appears only when the task is awaited.
    template <class T>
    static engine::Task<T> Failed(const char* why) {
        return engine::Task<T>::FromException(std::make_exception_ptr(std::runtime_error(why)));
    }
};

class SafeDecoratorTest : public SaveFixture {
protected:
    engine::LogCapture log;
    SaveLoadServiceSafeDecorator safe{std::make_shared<FailingService>()};

    // Checks that exactly one line was logged since the last clearing and returns its text.
    // Clearing at the end lets one test judge several calls in turn. With no line it returns
    // early, because front() of an empty list is undefined.
    std::string OnlyLine() {
        EXPECT_EQ(log.Lines().size(), 1u);
        if (log.Lines().empty()) return {};
        const engine::LogLine& line = log.Lines().front();
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        std::string text = line.Full();
        log.Clear();
        return text;
    }
};

TEST_F(SafeDecoratorTest, NeedsAServiceToWrap) {
    try {
        SaveLoadServiceSafeDecorator decorator(nullptr);
        FAIL();
    } catch (const engine::ArgumentNullException& e) {
        EXPECT_EQ(e.Parameter(), "saveLoadService");
    }
}

TEST_F(SafeDecoratorTest, LogsEachFailureAndEndsNormally) {
    Await(safe.InitializeAsync());
    EXPECT_EQ(OnlyLine(), "SaveLoadServiceSafeDecorator: Failed to initialize: no init");

    safe.Save(SampleProgress());
    EXPECT_EQ(OnlyLine(), "SaveLoadServiceSafeDecorator: Failed to save data: disk full");

    Await(safe.SaveAsync(SampleProgress()));
    EXPECT_EQ(OnlyLine(), "SaveLoadServiceSafeDecorator: Failed to save data: disk gone");

    // A failed load gives null and a failed check gives false, so only the log tells them from a
    // file without a record or a missing file.
    EXPECT_EQ(Await(safe.LoadAsync<ProgressData>()), nullptr);
    EXPECT_EQ(OnlyLine(), "SaveLoadServiceSafeDecorator: Failed to load data: bad file");

    EXPECT_FALSE(Await(safe.ExistsAsync<ProgressData>()));
    EXPECT_EQ(OnlyLine(), "SaveLoadServiceSafeDecorator: Failed to check if data exists: no folder");
}

TEST_F(SafeDecoratorTest, PassesResultsThroughAndKeepsTheContentOfTheCall) {
    SaveLoadServiceSafeDecorator decorated(
        game::SaveLoad::AssembleSaveLoadService(game::SaveLoad::SaveEnvironment{true, folder.Path(), {}}));
    auto review = SampleReview();
    engine::Task<> save = decorated.SaveAsync(review);
    // Changed between the call and the wait: the load below must still give the sample's 4, not
    // 99.
    review->PopupLastShownLevel = 99;
    Await(std::move(save));
    EXPECT_TRUE(Await(decorated.ExistsAsync<ReviewData>()));
    EXPECT_EQ(Await(decorated.LoadAsync<ReviewData>())->PopupLastShownLevel, 4);

    decorated.Save(std::shared_ptr<ReviewData>());  // the wrapped service's null check, logged
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to save data: Value cannot be null. (Parameter 'data')"));
}

}  // namespace
