// The interface widgets that content files can name.
#include "engine/scene/AssetPointer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Enters the canvas, rectangle, image and text components in the component registry, each under
// the quoted name beside its type.
ENGINE_REGISTER_COMPONENT(engine::ui::Canvas, "Canvas")
ENGINE_REGISTER_COMPONENT(engine::ui::RectTransform, "RectTransform")
ENGINE_REGISTER_COMPONENT(engine::ui::Image, "Image")
ENGINE_REGISTER_COMPONENT(engine::ui::Text, "Text")
