#pragma once
// The one gateway between the game and its save files.
//
//   _saveLoadService.Save(_saveDataHolder.ProgressData);            // the file is written on return
//   StartTask(owner, _saveLoadService.SaveAsync(data.TutorialData));  // written in the background
//
// SaveAsync takes the record's content at the call and starts the write there, so later changes to
// the record do not reach that write, and saves of one record land in call order. Start the task even
// when nobody awaits it: its failure is then logged instead of lost.
//
// The typed operations are the ones the game calls. They describe their type with a RecordType and
// call the type-free operations below, which services and decorators implement.
#include <memory>
#include <type_traits>

#include "engine/tasks/Task.h"
#include "game/SaveLoad/Contracts/RecordType.h"

namespace game::SaveLoad::Contracts {

class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    virtual engine::Task<> InitializeAsync() = 0;

    template <class TData>
    void Save(const TData* data) {
        SaveRecord(RecordTypeOf<std::remove_cv_t<TData>>(), data);
    }
    template <class TData>
    void Save(const std::shared_ptr<TData>& data) {
        Save(data.get());
    }

    template <class TData>
    engine::Task<> SaveAsync(const TData* data) {
        return SaveRecordAsync(RecordTypeOf<std::remove_cv_t<TData>>(), data);
    }
    template <class TData>
    engine::Task<> SaveAsync(const std::shared_ptr<TData>& data) {
        return SaveAsync(data.get());
    }

    // A fresh record, or none (null) when the file holds none.
    template <class TData>
    engine::Task<std::shared_ptr<TData>> LoadAsync() {
        return Typed<TData>(LoadRecordAsync(RecordTypeOf<TData>()));
    }

    template <class TData>
    engine::Task<bool> ExistsAsync() {
        return ExistsRecordAsync(RecordTypeOf<TData>());
    }

    // The type-free operations. A RecordType lives for the whole program (RecordTypeOf).
    virtual void SaveRecord(const RecordType& type, const void* data) = 0;
    virtual engine::Task<> SaveRecordAsync(const RecordType& type, const void* data) = 0;
    virtual engine::Task<std::shared_ptr<void>> LoadRecordAsync(const RecordType& type) = 0;
    virtual engine::Task<bool> ExistsRecordAsync(const RecordType& type) = 0;

private:
    template <class TData>
    static engine::Task<std::shared_ptr<TData>> Typed(engine::Task<std::shared_ptr<void>> load) {
        std::shared_ptr<void> record = co_await load;
        co_return std::static_pointer_cast<TData>(std::move(record));
    }
};

}  // namespace game::SaveLoad::Contracts
