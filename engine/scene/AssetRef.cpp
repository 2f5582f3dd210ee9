/*
 * Turns a failed asset load into one line of text for the field that names the asset.
 */
#include "engine/scene/AssetRef.h"

namespace engine::detail {

std::string AssetLoadProblem(const std::string& id, const std::exception& e) {
    std::string text = "cannot load asset '" + id + "'";
    auto* content = dynamic_cast<const ContentError*>(&e);
    if (!content || content->Problems().empty()) return text + ": " + e.what();
    const auto& problems = content->Problems();
    text += " (" + problems.front().Text();
    // Three problems read as the first one followed by ", and 2 more".
    if (problems.size() > 1) text += ", and " + std::to_string(problems.size() - 1) + " more";
    return text + ")";
}

}  // namespace engine::detail
