#pragma once
// Reading content files. Content is read strictly (a key the type does not declare is an error) and
// with the asset catalogue at hand; scene and template files also let references name their objects.
#include <string>
#include <string_view>

#include "engine/core/JsonCodec.h"

namespace engine {

class Assets;
class Object;

class ContentReadContext : public JsonReadContext {
public:
    explicit ContentReadContext(Assets& assets) : _assets(assets) { strict = true; }

    Assets& GetAssets() const { return _assets; }
    // The object at this path of the file being read ("Table/Bowl"). Throws a FieldError saying what
    // is wrong; files without objects (configuration assets) refuse every object reference.
    virtual Object& FindObject(const std::string& path) const;

private:
    Assets& _assets;
};

// The content context behind a codec's JsonReadContext; a FieldError when the value is read from
// somewhere else (a save file), where references and assets mean nothing.
ContentReadContext& RequireContentContext(JsonReadContext& ctx, const char* whatIsRead);

// Parses a content file's text. Throws ContentError naming the file and the place of the fault.
Json ParseContentJson(std::string_view text, const std::string& file);

}  // namespace engine
