#pragma once
// Binding a service to a component of a template copy (the sound service, the flying-coin player):
//
//   engine::BindFromTemplate<IAudioService>(container, world, _audioServiceTemplate);
//
// On first resolve the template is copied to the root of the persistent scene, so the copy survives
// scene loads; the copy is injected (from the project container) and created before the component is
// handed out. The binding does not own the copy: the persistent scene does, so it is a component binding
// (container.ResolveHandle<I>() gives a weak handle; resolving it after the copy was freed throws).
#include <memory>

#include "engine/di/Container.h"
#include "engine/objects/World.h"
#include "engine/scene/Template.h"

namespace engine {

template <class I, class C>
void BindFromTemplate(Container& container, World& world, TemplateRef<C> source) {
    static_assert(!std::is_void_v<C>, "name the component of the template: TemplateRef<Component>");
    static_assert(std::is_convertible_v<C*, I*>);
    container.BindComponentFactory<I>([&world, source = std::move(source)](Container&) -> Handle<I> {
        C& component = source.Instantiate(world.PersistentScene());
        return Handle<I>(component, static_cast<I*>(&component));
    });
}

}  // namespace engine
