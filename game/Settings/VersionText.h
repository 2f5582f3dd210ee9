/*
 * Takes the version when the component is constructed and sets the text once at creation, so later
 * changes are not followed.
 */
#pragma once
// A label showing the game's version ("v.1.4.0").
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "engine/ui/Text.h"

namespace game::Settings {

class VersionText : public engine::Component {
public:
    engine::Handle<engine::ui::Text> _text;

    static constexpr auto Fields() { return std::tuple{engine::Field("_text", &VersionText::_text)}; }

    void Construct(engine::Container& container) override;
    void OnCreate() override;

private:
    // Carries the version from Construct to OnCreate, where the label is written.
    std::string _version;
};

}  // namespace game::Settings
