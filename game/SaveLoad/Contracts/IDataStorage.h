#pragma once
// Keeps one text per key. Asynchronous operations run their file work in the background and resume on
// the main thread; failures come back through the task (or the exception of Write).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace game::SaveLoad::Contracts {

using KeyedText = std::pair<std::string, std::string>;

class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    virtual engine::Task<bool> ExistsAsync(std::string key) = 0;
    // One after another in the given order; the first failure fails the whole, as does a repeated key.
    virtual engine::Task<std::vector<KeyedText>> ReadAsync(std::vector<std::string> keys) = 0;
    virtual engine::Task<std::string> ReadAsync(std::string key) = 0;
    // Starts every write, in order, then waits for all; any failure fails the whole.
    virtual engine::Task<> WriteAsync(std::vector<KeyedText> serializedData) = 0;
    // The text is in place when this returns.
    virtual void Write(const std::string& key, const std::string& serializedData) = 0;
    virtual engine::Task<> WriteAsync(std::string key, std::string serializedData) = 0;
    // A deletion that fails stops the remaining ones.
    virtual engine::Task<> DeleteAsync(std::vector<std::string> keys) = 0;
    virtual engine::Task<> DeleteAsync(std::string key) = 0;
    // Moves the key's text out of the way, kept where nothing writes it over, and says where it went
    // (empty when the key holds nothing to move). Done when this returns.
    virtual std::optional<std::string> KeepAside(const std::string& key) = 0;

    virtual void Dispose() = 0;
};

}  // namespace game::SaveLoad::Contracts
