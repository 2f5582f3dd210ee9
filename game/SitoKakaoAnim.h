#pragma once
// A scripted timed step: the object sways left and right while two sets of stage objects (the pot's
// contents and the plate's) switch through their three stages, one switch every half second. A waiting
// step runs it; FinishAction stops it where it stands.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Tasks.h"
#include "game/LevelActions/ActionTypes/ContinuousAction.h"

namespace game {

class SitoKakaoAnim : public LevelActions::ActionTypes::ContinuousAction {
public:
    // Editor fields: at least three stages each.
    std::vector<engine::Handle<engine::Object>> _stageKakao;
    std::vector<engine::Handle<engine::Object>> _stageKakaoTarelka;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_stageKakao", &SitoKakaoAnim::_stageKakao),
                          engine::Field("_stageKakaoTarelka", &SitoKakaoAnim::_stageKakaoTarelka)};
    }

    static constexpr float StepSeconds = 0.5f;

    // Completes about two seconds later, or soon after FinishAction or the object's destruction;
    // never fails on a cut.
    engine::Task<> Execute() override;
    void FinishAction() override;

private:
    engine::Task<> Play(engine::CancellationToken token);
    void MoveTo(float x);

    engine::CancellationTokenSource _tokenSource;
};

}  // namespace game
