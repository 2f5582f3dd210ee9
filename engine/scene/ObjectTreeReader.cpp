/*
 * Builds a tree of objects from JSON entries in two passes that share a path index. ReadRoots or
 * ReadRoot descends through ReadObject, which creates or includes each object, records its path,
 * and has ReadComponents create the components and queue their fields. ReadFields must come
 * afterwards: it works through that queue, and references inside the fields are resolved by
 * FindObject from the finished index. Problems go to the shared list with the object's path, and
 * reading carries on with whatever can still be understood.
 */
#include "engine/scene/ObjectTreeReader.h"

#include <glm/vec3.hpp>
#include <initializer_list>

#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// Deeper trees than this are a broken file, not a level; the limit keeps the reader's stack small.
constexpr int kMaxDepth = 64;

// Lets field codecs resolve object paths through the reader's index. It holds the reader by
// reference, so it must not outlive it; ReadFields keeps it on the stack for one pass.
class TreeReadContext : public ContentReadContext {
public:
    TreeReadContext(Assets& assets, const ObjectTreeReader& reader)
        : ContentReadContext(assets), _reader(reader) {}
    Object& FindObject(const std::string& path) const override { return _reader.FindObject(path); }

private:
    const ObjectTreeReader& _reader;
};

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(Scene& target, Assets& assets, ProblemList& problems, Kind kind)
    : _target(target), _assets(assets), _problems(problems), _kind(kind) {}

void ObjectTreeReader::ReadRoots(const Json& entries) {
    if (!entries.is_array()) {
        _problems.Add({}, {}, "objects", "expected a list of objects, got " + detail::JsonKindName(entries));
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        ReadObject(entries[i], nullptr, "[" + std::to_string(i) + "]", 0);
}

void ObjectTreeReader::ReadRoot(const Json& entry) {
    ReadObject(entry, nullptr, "[root]", 0);
}

// Creates one object and then its children, parent first, so each child can be attached and its
// path built from the parent's. An entry without a usable name or template is dropped together
// with its children; a bad value elsewhere is reported and the object is still made.
void ObjectTreeReader::ReadObject(const Json& entry, Object* parent, const std::string& placeholder,
                                  int depth) {
    // Until the entry's name is known, problems name its place: "Table/[2]".
    const std::string parentPath = parent ? parent->Path() : std::string();
    auto join = [&](const std::string& leaf) { return parentPath.empty() ? leaf : parentPath + "/" + leaf; };
    if (!entry.is_object()) {
        _problems.Add(join(placeholder), {}, {},
                      "expected an object entry, got " + detail::JsonKindName(entry));
        return;
    }
    auto nameIt = entry.find("name");
    if (nameIt == entry.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
        _problems.Add(join(placeholder), {}, "name", "an object needs a name (a text)");
        return;
    }
    const std::string name = nameIt->get<std::string>();
    const std::string path = join(name);
    // The slash separates levels in reference paths. A root named "Table/Bowl" would share its
    // path with the child "Bowl" of "Table".
    if (name.find('/') != std::string::npos) {
        _problems.Add(path, {}, "name", "an object's name cannot contain '/'");
        return;
    }
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!IsOneOf(it.key(), {"name", "active", "persistent", "position", "rotation", "scale", "components",
                                "children", "template"}))
            _problems.Add(path, {}, it.key(),
                          "unknown key (an object has name, active, persistent, position, "
                          "rotation, scale, components, children, template)");

    bool persistent = false;
    if (auto it = entry.find("persistent"); it != entry.end()) {
        if (!it->is_boolean())
            _problems.Add(path, {}, "persistent", "expected a bool, got " + detail::JsonKindName(*it));
        else
            persistent = it->get<bool>();
        // Clearing the flag after the report makes the entry continue as an ordinary object: it
        // neither looks for a survivor nor joins _persistentRoots.
        if (persistent && (parent || _kind != Kind::Scene)) {
            _problems.Add(path, {}, "persistent", "only root objects of a scene can be persistent");
            persistent = false;
        }
    }
    // A persistent object survives from an earlier load of this scene: keep that one, not a second.
    if (persistent && AdoptSurvivor(name, path)) return;

    Object* made = nullptr;
    if (auto it = entry.find("template"); it != entry.end()) {
        made = Include(*it, parent, name, path);
        if (!made) return;
        // The copy brings descendants that have no entry of their own here. If "Table" includes a
        // template with a child "Bowl", this makes "Table/Bowl" available to references.
        IndexSubtree(path, *made);
    } else {
        made = &_target.CreateObject(name, parent);
        Index(path, *made);
    }
    Object& object = *made;
    // Holds only objects made by this read; an adopted survivor has already returned above, as it
    // is in the persistent scene already.
    if (persistent) _persistentRoots.push_back(&object);

    if (auto it = entry.find("active"); it != entry.end()) {
        if (it->is_boolean())
            object.SetActive(it->get<bool>());
        else
            _problems.Add(path, {}, "active", "expected a bool, got " + detail::JsonKindName(*it));
    }
    // The value starts as the object's current one, so a missing key leaves the pose alone,
    // including one copied from a template. The setter runs only after the whole vector was read,
    // so a FieldError changes nothing on the object.
    auto readVector = [&](const char* key, glm::vec3 value, void (Object::*set)(glm::vec3)) {
        auto it = entry.find(key);
        if (it == entry.end()) return;
        try {
            FromJson(*it, value);
            (object.*set)(value);
        } catch (const FieldError& e) {
            _problems.Add(path, {}, detail::JoinPath(key, e.Path()), e.Problem());
        }
    };
    readVector("position", object.LocalPosition(), &Object::SetLocalPosition);
    readVector("rotation", object.LocalEulerAngles(), &Object::SetLocalEulerAngles);
    readVector("scale", object.LocalScale(), &Object::SetLocalScale);

    if (auto it = entry.find("components"); it != entry.end()) ReadComponents(*it, object, path);

    if (auto it = entry.find("children"); it != entry.end()) {
        if (!it->is_array()) {
            _problems.Add(path, {}, "children",
                          "expected a list of objects, got " + detail::JsonKindName(*it));
        } else if (!it->empty() && depth + 1 >= kMaxDepth) {
            // Roots have depth 0, so objects can exist at depths 0 to 63, which is 64 levels. At
            // depth 63 an empty children list is still accepted, since it adds no level.
            _problems.Add(path, {}, "children",
                          "objects are nested more than " + std::to_string(kMaxDepth) + " levels deep");
        } else {
            for (size_t i = 0; i < it->size(); ++i)
                ReadObject((*it)[i], &object, "[" + std::to_string(i) + "]", depth + 1);
        }
    }
}

// Creates the components in list order, which is the order an index in a reference counts by, and
// leaves their fields for ReadFields. A bad entry is reported and skipped without stopping the
// rest.
void ObjectTreeReader::ReadComponents(const Json& list, Object& object, const std::string& path) {
    if (!list.is_array()) {
        _problems.Add(path, {}, "components",
                      "expected a list of components, got " + detail::JsonKindName(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const std::string place = "components[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            _problems.Add(path, {}, place, "expected a component entry, got " + detail::JsonKindName(entry));
            continue;
        }
        auto typeIt = entry.find("type");
        if (typeIt == entry.end() || !typeIt->is_string()) {
            _problems.Add(path, {}, place, "a component needs a \"type\" (its registered name)");
            continue;
        }
        const std::string typeName = typeIt->get<std::string>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) {
            _problems.Add(path, typeName, {},
                          ComponentRegistry::IsConflicting(typeName)
                              ? "two C++ types are registered under this name"
                              : "unknown component type");
            continue;
        }
        bool enabled = true;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == "enabled") {
                if (it->is_boolean())
                    enabled = it->get<bool>();
                else
                    _problems.Add(path, typeName, "enabled",
                                  "expected a bool, got " + detail::JsonKindName(*it));
            } else if (!IsOneOf(it.key(), {"type", "fields"})) {
                _problems.Add(path, typeName, it.key(),
                              "unknown key (a component has type, enabled, fields)");
            }
        }
        std::unique_ptr<Component> component = type->create();
        component->SetEnabled(enabled);
        // Taken before the move below, which leaves the unique_ptr empty; the pending entry needs
        // the component after the object has taken it over.
        Component& ref = *component;
        object.AddComponentPtr(std::move(component));
        // Read even without "fields": a component's required fields must be reported missing.
        static const Json noFields = Json::object();
        auto fieldsIt = entry.find("fields");
        // Stores a pointer into the caller's JSON, not a copy, so that document must stay alive
        // and unchanged until ReadFields has run. The shared empty object is static for the same
        // reason: it has to outlast this call.
        _pending.push_back({&ref, type, fieldsIt != entry.end() ? &*fieldsIt : &noFields, path});
    }
}

// Runs after the whole tree exists, so a field may refer to an object that comes later in the
// file. Each problem is labelled with the object path and component type saved in pass one.
void ObjectTreeReader::ReadFields() {
    TreeReadContext ctx(_assets, *this);
    for (const PendingFields& p : _pending) {
        p.type->readFields(*p.component, *p.fields, ctx,
                           [&](const std::string& field, const std::string& problem) {
                               _problems.Add(p.objectPath, p.type->name, field, problem);
                           });
    }
    // Drops the pointers into the JSON, and a second call would not read the same fields again.
    _pending.clear();
}

Object& ObjectTreeReader::FindObject(const std::string& path) const {
    // Has to come before the lookup: _byPath still holds the first object of a duplicated path,
    // and would quietly return it.
    if (_ambiguous.count(path))
        throw FieldError("", "'" + path + "' names more than one object; give them different names");
    auto it = _byPath.find(path);
    if (it == _byPath.end())
        throw FieldError("",
                         "no object '" + path + "' in the " + (_kind == Kind::Scene ? "scene" : "template"));
    return *it->second;
}

Object* ObjectTreeReader::Include(const Json& id, Object* parent, const std::string& name,
                                  const std::string& path) {
    // With this check a template cannot include another template, so includes do not nest and
    // cannot form a cycle.
    if (_kind != Kind::Scene) {
        _problems.Add(path, {}, "template", "only scene files can include a template");
        return nullptr;
    }
    if (!id.is_string()) {
        _problems.Add(path, {}, "template",
                      "expected a template file's path, got " + detail::JsonKindName(id));
        return nullptr;
    }
    const std::string file = id.get<std::string>();
    try {
        const Object& original = _assets.Load<Template>(file)->Root();
        Object& copy = Instantiate(original, _target, parent, {}, {});
        // The copy stands where the entry stands: the template root's own local pose, unless the entry
        // gives another.
        copy.SetName(name);
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalEulerAngles(original.LocalEulerAngles());
        copy.SetLocalScale(original.LocalScale());
        return &copy;
    } catch (const std::exception& e) {
        // A failed load or copy becomes a problem of this entry, and the null result makes
        // ReadObject skip it while its siblings are still read.
        _problems.Add(path, {}, "template", detail::AssetLoadProblem(file, e));
        return nullptr;
    }
}

// Matches by name among the roots of the persistent scene, passing over one that is about to be
// destroyed so that a fresh object is made instead. On a match the entry's components and children
// are not read; the survivor's present tree is indexed, so references in the file reach the live
// objects.
bool ObjectTreeReader::AdoptSurvivor(const std::string& name, const std::string& path) {
    Scene& persistent = _target.GetWorld().PersistentScene();
    for (size_t i = 0; i < persistent.RootCount(); ++i) {
        Object& root = persistent.Root(i);
        if (root.Name() == name && !root.IsDestroyRequested()) {
            IndexSubtree(path, root);
            return true;
        }
    }
    return false;
}

// Two objects may share a path, such as two children "Leg" under "Table". That is no problem by
// itself: emplace keeps the first, and the path is marked so that only a reference to it fails.
void ObjectTreeReader::Index(const std::string& path, Object& object) {
    auto [it, added] = _byPath.emplace(path, &object);
    if (!added) _ambiguous.insert(path);
}

// The top path comes from the caller, while the levels below use the objects' actual names.
void ObjectTreeReader::IndexSubtree(const std::string& path, Object& object) {
    Index(path, object);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        IndexSubtree(path + "/" + object.Child(i).Name(), object.Child(i));
}

}  // namespace engine
