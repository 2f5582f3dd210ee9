/*
 * Supplies the default refusal of object references, the check that a codec is reading content,
 * and JSON parsing that names the file.
 */
#include "engine/scene/ReadContext.h"

#include "engine/scene/ContentError.h"

namespace engine {

Object& ContentReadContext::FindObject(const std::string& path) const {
    throw FieldError("", "'" + path + "': this file has no objects to refer to");
}

ContentReadContext& RequireContentContext(JsonReadContext& ctx, const char* whatIsRead) {
    // The pointer form of dynamic_cast yields null on a mismatch, which allows a FieldError
    // instead of std::bad_cast.
    if (auto* content = dynamic_cast<ContentReadContext*>(&ctx)) return *content;
    throw FieldError("", std::string(whatIsRead) + " can only be read from content files");
}

Json ParseContentJson(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {  // parse errors, and numbers too large to hold
        throw ContentError(file, std::string("invalid JSON: ") + e.what());
    }
}

}  // namespace engine
