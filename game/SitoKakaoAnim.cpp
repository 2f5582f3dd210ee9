#include "game/SitoKakaoAnim.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

namespace game {
namespace {

void SetActive(const std::vector<engine::Handle<engine::Object>>& stages, size_t index, bool active) {
    if (index < stages.size() && stages[index]) stages[index]->SetActive(active);
}

}  // namespace

engine::Task<> SitoKakaoAnim::Execute() {
    _tokenSource = engine::CancellationTokenSource::TiedTo(static_cast<const engine::Component&>(*this));
    // Built in locals: g++ 12 may destroy the temporaries of a co_await expression twice.
    auto play = Play(_tokenSource.Token());
    auto untilCut = engine::CatchCancel(play);
    co_await untilCut;
}

void SitoKakaoAnim::FinishAction() {
    _tokenSource.Cancel();
}

void SitoKakaoAnim::MoveTo(float x) {
    engine::MoveAxisTo(Owner(), engine::Axis::X, x, StepSeconds);
}

// Every wait is bound to the token: once it is cancelled nothing after that wait runs, so the stages
// stay as they were and no further move starts.
engine::Task<> SitoKakaoAnim::Play(engine::CancellationToken token) {
    MoveTo(1.5f);
    for (const auto& stage : _stageKakao)
        if (stage) stage->SetActive(false);
    for (const auto& stage : _stageKakaoTarelka)
        if (stage) stage->SetActive(false);
    SetActive(_stageKakao, 0, true);
    auto first = engine::DelayScaled(StepSeconds, token);
    co_await first;

    SetActive(_stageKakao, 0, false);
    SetActive(_stageKakao, 1, true);
    SetActive(_stageKakaoTarelka, 0, true);
    MoveTo(0.5f);
    auto second = engine::DelayScaled(StepSeconds, token);
    co_await second;

    SetActive(_stageKakao, 1, false);
    SetActive(_stageKakao, 2, true);
    SetActive(_stageKakaoTarelka, 0, false);
    SetActive(_stageKakaoTarelka, 1, true);
    MoveTo(1.5f);
    auto third = engine::DelayScaled(StepSeconds, token);
    co_await third;

    SetActive(_stageKakao, 2, false);
    SetActive(_stageKakaoTarelka, 1, false);
    SetActive(_stageKakaoTarelka, 2, true);
    MoveTo(0.5f);
    auto fourth = engine::DelayScaled(StepSeconds, token);
    co_await fourth;

    MoveTo(1.0f);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SitoKakaoAnim, "SitoKakaoAnim")
