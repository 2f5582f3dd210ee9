#pragma once
// Every kind of value a component or configuration field can hold in a content file. A header that
// declares Fields() with references, assets or templates includes this.
//
//   numbers, bools, texts, named enums, glm vectors, Color, lists, maps, optionals, records
//                               engine/core/JsonCodec.h
//   Handle<T>                   a reference to an object or component of the same file (HandleCodec.h)
//   AssetRef<T>                 an asset of the content folder (AssetRef.h)
//   TemplateRef<C>              a template file or an object used as a template (Template.h)
#include "engine/core/JsonCodec.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/HandleCodec.h"
#include "engine/scene/Template.h"
