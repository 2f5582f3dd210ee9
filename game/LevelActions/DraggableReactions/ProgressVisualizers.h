#pragma once
// Show the progress of the step item on the same object (a sieve, a rolling pin) while the player
// works: a fade-in, staged objects, staged sprites. Each draws once at its creation with the value of
// the moment and then at every change. Thresholds are on the step's scale, 0 to 1 once complete.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionTypes/Stretch/ObjectWithProgress.h"
#include "game/LevelActions/DraggableReactions/StepHelper.h"
#include "game/NewScripts/StepInterfaces.h"

namespace game::LevelActions::DraggableReactions {

using ActionTypes::Stretch::ObjectWithProgress;

struct SpriteWithProgress {
    engine::AssetRef<engine::Sprite> Sprite;
    float Progress = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Sprite", &SpriteWithProgress::Sprite),
                          engine::Field("Progress", &SpriteWithProgress::Progress)};
    }
};

// What every visualizer shares: the provider of its own object, followed from creation to
// destruction. Without a provider a visualizer shows nothing.
class ProgressFollower : public StepHelper {
public:
    void OnCreate() override;

protected:
    virtual void Render(float progress) = 0;
    NewScripts::IProgressProvider* Provider() const { return _progressProvider.Get(); }

private:
    engine::Handle<NewScripts::IProgressProvider> _progressProvider;
};

// The targets keep their colour and take the progress as alpha.
class AlphaProgressVisualizer : public ProgressFollower {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> _targets;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_targets", &AlphaProgressVisualizer::_targets)};
    }

protected:
    void Render(float progress) override;
};

// Shows only the object of the highest threshold reached; below the lowest one none is shown.
class ObjectProgressVisualizer : public ProgressFollower {
public:
    std::vector<ObjectWithProgress> _data;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_data", &ObjectProgressVisualizer::_data)};
    }

    void OnCreate() override;

protected:
    void Render(float progress) override;
};

// Gives the renderer the sprite of the highest threshold reached; below the lowest one the renderer
// keeps what it shows.
class SpriteProgressVisualizer : public ProgressFollower {
public:
    engine::Handle<engine::SpriteRenderer> _renderer;
    std::vector<SpriteWithProgress> _data;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_renderer", &SpriteProgressVisualizer::_renderer),
                          engine::Field("_data", &SpriteProgressVisualizer::_data)};
    }

    void OnCreate() override;

protected:
    void Render(float progress) override;
};

}  // namespace game::LevelActions::DraggableReactions
