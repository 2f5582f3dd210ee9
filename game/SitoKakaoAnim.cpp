#include "game/SitoKakaoAnim.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

namespace game {
namespace {

// One half second of the animation: which stages switch (-1: none) and where the sway goes.
struct Beat {
    int kakaoOff, kakaoOn, plateOff, plateOn;
    float x;
};
constexpr Beat kBeats[] = {
    {-1, 0, -1, -1, 1.5f},
    {0, 1, -1, 0, 0.5f},
    {1, 2, 0, 1, 1.5f},
    {2, -1, 1, 2, 0.5f},
};
constexpr float kRestX = 1.0f;

void SetActive(const std::vector<engine::Handle<engine::Object>>& stages, int index, bool active) {
    if (index >= 0 && static_cast<size_t>(index) < stages.size() && stages[index])
        stages[index]->SetActive(active);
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
    for (const auto& stage : _stageKakao)
        if (stage) stage->SetActive(false);
    for (const auto& stage : _stageKakaoTarelka)
        if (stage) stage->SetActive(false);
    for (const Beat& beat : kBeats) {
        SetActive(_stageKakao, beat.kakaoOff, false);
        SetActive(_stageKakao, beat.kakaoOn, true);
        SetActive(_stageKakaoTarelka, beat.plateOff, false);
        SetActive(_stageKakaoTarelka, beat.plateOn, true);
        MoveTo(beat.x);
        auto wait = engine::DelayScaled(StepSeconds, token);
        co_await wait;
    }
    MoveTo(kRestX);
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SitoKakaoAnim, "SitoKakaoAnim")
