/*
 * Records enable and destroy requests as flags on the component and passes them to the owner's
 * world, which acts on them. A component without an owner only changes its flags.
 */
#include "engine/objects/Component.h"

#include "engine/core/TypeName.h"
#include "engine/objects/HierarchyVersion.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"

namespace engine {

World& Component::GetWorld() const {
    return _owner->GetWorld();
}

const Time& Component::GetTime() const {
    return _owner->GetWorld().GetTime();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_owner) GetWorld().Sync(*this);
}

void Component::Destroy() {
    // Repeated calls stop here, so this method queues the component only once.
    if (_destroyRequested) return;
    _destroyRequested = true;
    HierarchyChanged();  // lookups skip it from now on
    if (_owner) GetWorld().QueueDestroy(*this);
}

bool Component::DestroyPending() const {
    return _destroyRequested || (_owner && _owner->DestroyPending());
}

std::string Component::TypeLabel() const {
    // typeid sees the runtime type, so subclasses get their own name without overriding this.
    return ShortTypeName(Demangle(typeid(*this).name()));
}

}  // namespace engine
