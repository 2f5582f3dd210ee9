#pragma once
// Reads the object entries of a scene or template file into a scene that is not live yet.
//
// Two passes: first every object and component is created (so references can point forwards), then
// every component's fields are read. Problems are collected, not thrown; the caller throws when the
// list is not empty, and the half-built scene is simply dropped.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/JsonCodec.h"
#include "engine/scene/ContentError.h"

namespace engine {

class Assets;
class Component;
class Object;
class Scene;
struct ComponentType;

class ObjectTreeReader {
public:
    enum class Kind { Scene, Template };

    ObjectTreeReader(Scene& target, Assets& assets, ProblemList& problems, Kind kind);

    // Pass one: the entries of a scene's "objects" list, or a template's one root.
    void ReadRoots(const Json& entries);
    void ReadRoot(const Json& entry);
    // Pass two, once every object of the file exists.
    void ReadFields();

    // Root objects flagged "persistent"; they leave for the persistent scene once this one is live.
    const std::vector<Object*>& PersistentRoots() const { return _persistentRoots; }

    // The object a reference names. Throws FieldError.
    Object& FindObject(const std::string& path) const;

private:
    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const Json* fields;
        std::string objectPath;
    };

    void ReadObject(const Json& entry, Object* parent, const std::string& path, int depth);
    void ReadComponents(const Json& list, Object& object, const std::string& path);
    // A copy of a template file's tree, made for an entry with "template"; null after a problem.
    Object* Include(const Json& id, Object* parent, const std::string& name, const std::string& path);
    bool AdoptSurvivor(const std::string& name, const std::string& path);
    void Index(const std::string& path, Object& object);
    void IndexSubtree(const std::string& path, Object& object);

    Scene& _target;
    Assets& _assets;
    ProblemList& _problems;
    Kind _kind;
    std::unordered_map<std::string, Object*> _byPath;
    std::unordered_set<std::string> _ambiguous;
    std::vector<PendingFields> _pending;
    std::vector<Object*> _persistentRoots;
};

}  // namespace engine
