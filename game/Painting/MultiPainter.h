#pragma once
// Several painters that count as one surface (the two halves of a cake, every slice of a pizza): the
// brush paints on all of them, the share is the mean of theirs, and reaching the threshold finishes the
// parts not done yet. One paint sound speaks for all parts, following the rise of the mean. Completed
// is raised once every part has raised its own.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "game/Painting/BasePainter.h"
#include "game/Painting/Painter.h"

namespace game::Painting {

class MultiPainter : public BasePainter {
public:
    // Editor fields.
    std::vector<engine::Handle<Painter>> _painters;
    float _percentToComplete = 90;

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePainter::Fields(),
            std::tuple{engine::Field("_painters", &MultiPainter::_painters),
                       engine::Field("_percentToComplete", &MultiPainter::_percentToComplete)});
    }

    float CompletedPercent() const override { return _completedPercent; }
    bool IsFinished() const override { return _isFinished; }
    void Enable(engine::Handle<engine::Object> brushPoint) override;
    void Disable() override;
    void Finish() override;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnPainterCompleted();

    std::vector<engine::ScopedSubscription> _subscriptions;
    bool _enabled = false;
    int _finishedPaintersCount = 0;
    float _previousPercent = 0;
    float _completedPercent = 0;
    bool _isFinished = false;
};

}  // namespace game::Painting
