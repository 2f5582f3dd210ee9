#pragma once
// Names the interface a component field's target must implement, for whoever authors it (for example
// the draggable of DisableObjectsOnDrag must be an IDraggable). Nothing reads it while the game runs:
// the field's own type, a Handle to the interface, already enforces it.
#include <typeindex>
#include <typeinfo>

namespace game::Utilities::InterfaceRequired {

class InterfaceRequiredAttribute {
public:
    explicit InterfaceRequiredAttribute(const std::type_info& interfaceType)
        : _interfaceType(interfaceType) {}
    std::type_index InterfaceType() const { return _interfaceType; }

private:
    std::type_index _interfaceType;
};

}  // namespace game::Utilities::InterfaceRequired
