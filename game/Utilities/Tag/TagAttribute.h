#pragma once
// Marks a text field that names a tag, for whoever authors it. Nothing reads it while the game runs.
namespace game::Utilities::Tag {

struct TagAttribute {};

}  // namespace game::Utilities::Tag
