/*
 * Forwards each call to the wrapped service and turns its failures into error log lines. The
 * asynchronous calls pass through two helpers: Started makes the call at once and Guarded awaits
 * the result, so a throw at the call and a failure during the work end in the same handler. Loads
 * and existence checks then answer with a fallback value.
 */
#include "game/SaveLoad/Decoration/SaveLoadServiceSafeDecorator.h"

#include <exception>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace game::SaveLoad::Decoration {
namespace {

using Contracts::RecordType;

void LogFailure(const char* prefix, const std::exception& e) {
    engine::Log::Error(SaveLoadServiceSafeDecorator::LogTag, prefix + std::string(e.what()));
}

// The wrapped call is made at once (a save's content is taken at the call); only its end is awaited.
template <class Call, class T = std::invoke_result_t<Call>>
T Started(Call&& call) {
    try {
        return call();
    } catch (...) {
        // A throw from the call itself becomes a failed task; otherwise it would escape to the
        // caller before Guarded could log it.
        return T::FromException(std::current_exception());
    }
}

template <class T>
engine::Task<T> Guarded(engine::Task<T> operation, const char* prefix, T fallback) {
    // Only exceptions derived from std::exception are logged and swallowed; anything else still
    // comes out of the task.
    try {
        co_return co_await operation;
    } catch (const std::exception& e) {
        LogFailure(prefix, e);
    }
    // Reached only after a logged failure.
    co_return fallback;
}

engine::Task<> Guarded(engine::Task<> operation, const char* prefix) {
    try {
        co_await operation;
    } catch (const std::exception& e) {
        LogFailure(prefix, e);
    }
}

constexpr const char* kInitializeFailed = "Failed to initialize: ";
constexpr const char* kSaveFailed = "Failed to save data: ";
constexpr const char* kLoadFailed = "Failed to load data: ";
constexpr const char* kExistsFailed = "Failed to check if data exists: ";

}  // namespace

SaveLoadServiceSafeDecorator::SaveLoadServiceSafeDecorator(
    std::shared_ptr<Contracts::ISaveLoadService> saveLoadService)
    : _saveLoadService(std::move(saveLoadService)) {
    if (!_saveLoadService) throw engine::ArgumentNullException("saveLoadService");
}

engine::Task<> SaveLoadServiceSafeDecorator::InitializeAsync() {
    return Guarded(Started([&] { return _saveLoadService->InitializeAsync(); }), kInitializeFailed);
}

void SaveLoadServiceSafeDecorator::SaveRecord(const RecordType& type, const void* data) {
    try {
        _saveLoadService->SaveRecord(type, data);
    } catch (const std::exception& e) {
        LogFailure(kSaveFailed, e);
    }
}

engine::Task<> SaveLoadServiceSafeDecorator::SaveRecordAsync(const RecordType& type, const void* data) {
    // Capturing by reference works because Started runs the lambda before it returns; the type and
    // data are not needed by the lambda afterwards.
    return Guarded(Started([&] { return _saveLoadService->SaveRecordAsync(type, data); }), kSaveFailed);
}

engine::Task<std::shared_ptr<void>> SaveLoadServiceSafeDecorator::LoadRecordAsync(const RecordType& type) {
    // A failed load gives null, the same answer as a file without a record; only the log tells
    // them apart.
    return Guarded(Started([&] { return _saveLoadService->LoadRecordAsync(type); }), kLoadFailed,
                   std::shared_ptr<void>());
}

engine::Task<bool> SaveLoadServiceSafeDecorator::ExistsRecordAsync(const RecordType& type) {
    // A check that fails answers false, as if the record did not exist.
    return Guarded(Started([&] { return _saveLoadService->ExistsRecordAsync(type); }), kExistsFailed, false);
}

}  // namespace game::SaveLoad::Decoration
