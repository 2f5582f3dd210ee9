/*
 * Copies object trees and reads the templates they are copied from. A copy runs in fixed passes:
 * the original tree is planned, the planned objects and components are made, fields are copied,
 * references are remapped through the CopyMap filled while making, and the root is placed. The
 * plan is complete before the first object is made, so a component that cannot be copied stops the
 * call with the scene unchanged. TemplateSource feeds this path from a loaded asset or a scene
 * object, and the asset wins when both are present.
 */
#include "engine/scene/Template.h"

#include "engine/objects/World.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/ReadContext.h"

namespace engine {
namespace {

struct CopyJob {
    const Component* from;
    Component* to;
    const ComponentType* type;
};

// The objects to copy, parents before children. Taken before anything is made, so a copy placed
// inside its own original (a pan copying itself onto its handle) copies the tree as it was.
struct PlannedObject {
    const Object* from;
    size_t parent;  // index into the plan; npos for the root of the copy
};

// Walks depth first and stores each node's parent as an index: a root with children A and B, where
// A has a child A1, gives root (npos), A (0), A1 (1), B (0). Children and components already
// marked for destruction are left out, so an unregistered type among them does not throw.
void Plan(const Object& original, size_t parent, std::vector<PlannedObject>& plan) {
    for (const auto& owned : original.Components()) {
        const Component& c = *owned;
        if (!c.IsDestroyRequested() && !ComponentRegistry::Find(typeid(c)))
            throw InvalidOperationException("Cannot copy '" + original.Path() + "': its component " +
                                            Demangle(typeid(c).name()) + " is not registered");
    }
    size_t self = plan.size();
    plan.push_back({&original, parent});
    for (size_t i = 0; i < original.ChildCount(); ++i)
        if (!original.Child(i).IsDestroyRequested()) Plan(original.Child(i), self, plan);
}

Object& CopyObject(const Object& from, Scene& scene, Object* parent, CopyMap& map,
                   std::vector<CopyJob>& jobs) {
    Object& to = scene.CreateObject(from.Name(), parent);
    map.Add(from, to);
    to.SetActive(from.ActiveSelf());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalEulerAngles(from.LocalEulerAngles());
    to.SetLocalScale(from.LocalScale());
    for (const auto& owned : from.Components()) {
        const Component& original = *owned;
        if (original.IsDestroyRequested()) continue;
        // Not null here: Plan has already refused a tree with an unregistered component.
        const ComponentType* type = ComponentRegistry::Find(typeid(original));
        std::unique_ptr<Component> copy = type->create();
        copy->SetEnabled(original.Enabled());
        Component& ref = *copy;
        to.AddComponentPtr(std::move(copy));
        map.Add(original, ref);
        jobs.push_back({&original, &ref, type});
    }
    return to;
}

// Turns the wanted world rotation into a local one. Under a parent turned 30 degrees about z, a
// wanted 90 becomes a local 60.
void Place(Object& copy, Object* parent, glm::vec3 position, glm::vec3 euler) {
    glm::vec3 parentEuler = parent ? parent->EulerAngles() : glm::vec3(0.0f);
    if (parentEuler.x == 0 && parentEuler.y == 0 && euler.x == 0 && euler.y == 0) {
        // The 2D case, kept exact: a turn about z under a parent turned about z.
        copy.SetLocalEulerAngles({0, 0, euler.z - parentEuler.z});
    } else {
        // Lets the object turn the Euler angles into a rotation, then sets that result as the
        // world rotation.
        copy.SetLocalEulerAngles(euler);
        copy.SetRotation(copy.LocalRotation());
    }
    copy.SetPosition(position);
}

std::shared_ptr<Template> LoadTemplate(AssetLoadContext& ctx) {
    Json file = ctx.ReadJson();
    ProblemList& problems = ctx.Problems();
    if (!file.is_object() || !file.contains("root")) {
        problems.Add("a template file is an object with a \"root\" object entry");
        return nullptr;
    }
    // Unknown keys are recorded and reading goes on, so one load reports them together with the
    // problems of the tree.
    for (auto it = file.begin(); it != file.end(); ++it)
        if (it.key() != "root")
            problems.Add({}, {}, it.key(), "unknown key (a template file has only \"root\")");
    auto holder = ctx.GetWorld().NewScene("Template " + ctx.File());
    ObjectTreeReader reader(*holder, ctx.GetAssets(), problems, ObjectTreeReader::Kind::Template);
    reader.ReadRoot(file["root"]);
    reader.ReadFields();
    if (!problems.Empty()) return nullptr;
    return std::make_shared<Template>(std::move(holder));
}

ENGINE_REGISTER_ASSET_LOADER(engine::Template, LoadTemplate, ".template.json")

}  // namespace

// --- Template ---

Template::Template(std::unique_ptr<Scene> holder) : _holder(std::move(holder)) {
    // Root() relies on this: index 0 exists and is the whole tree.
    if (!_holder || _holder->RootCount() != 1)
        throw InvalidOperationException("A template holds exactly one root object.");
}

Template::~Template() = default;

const Object& Template::Root() const {
    return _holder->Root(0);
}

// --- copying ---

Object& Instantiate(const Object& original, Scene& scene, Object* parent, glm::vec3 position,
                    glm::vec3 eulerDegrees) {
    if (parent && &parent->GetScene() != &scene)
        throw InvalidOperationException("The parent '" + parent->Path() + "' belongs to another scene.");
    std::vector<PlannedObject> plan;
    Plan(original, std::string::npos, plan);
    // The whole copy is injected first, then created: its components see each other fully wired.
    World::Batch batch(scene.GetWorld());
    CopyMap map;
    std::vector<CopyJob> jobs;
    std::vector<Object*> made;
    made.reserve(plan.size());
    // made and plan share their indexes, and parents come first, so made[node.parent] is already
    // there for each child.
    for (const PlannedObject& node : plan)
        made.push_back(&CopyObject(*node.from, scene,
                                   node.parent == std::string::npos ? parent : made[node.parent], map, jobs));
    Object& copy = *made.front();
    for (const CopyJob& job : jobs)
        job.type->copyFields(*job.from, *job.to);
    // Runs after the fields are copied, since copyFields brings over references as the original
    // holds them. The map is complete by now, so references to parts later in the tree are found
    // too.
    for (const CopyJob& job : jobs)
        job.type->remapReferences(*job.to, map);
    // Replaces the position and rotation taken from the original's root; its local scale stays.
    Place(copy, parent, position, eulerDegrees);
    return copy;
}

// --- references ---

TemplateSource TemplateSource::FromAsset(std::string id, std::shared_ptr<Template> asset) {
    TemplateSource source;
    source._id = std::move(id);
    source._asset = std::move(asset);
    return source;
}

TemplateSource TemplateSource::FromObject(const Object& original) {
    TemplateSource source;
    // The handle does not keep the object alive, so Original() can turn null later.
    source._object = HandleOf(const_cast<Object*>(&original));
    return source;
}

const Object* TemplateSource::Original() const {
    return _asset ? &_asset->Root() : _object.Get();
}

Object& TemplateSource::Spawn(Scene& scene, Object* parent, glm::vec3 position,
                              glm::vec3 eulerDegrees) const {
    // A destroyed object still counts as set, so it passes this check and fails at the dereference
    // instead.
    if (!IsSet()) throw InvalidOperationException("No template is set.");
    const Object& original = _asset ? _asset->Root() : *_object;  // a destroyed object throws DeadHandleError
    return engine::Instantiate(original, scene, parent, position, eulerDegrees);
}

void TemplateSource::RemapReferences(const CopyMap& map) {
    RefRemap<Handle<Object>>::Apply(_object, map);
}

namespace detail {

TemplateSource ReadTemplateSource(const Json& j, JsonReadContext& ctx) {
    if (j.is_null()) return {};
    ContentReadContext& content = RequireContentContext(ctx, "template references");
    if (j.is_string()) {
        std::string id = j.get<std::string>();
        try {
            // The asset is loaded while the field is read, so a broken template file shows up as a
            // problem of the field that names it.
            return TemplateSource::FromAsset(id, content.GetAssets().Load<Template>(id));
        } catch (const std::exception& e) {
            throw FieldError("", AssetLoadProblem(id, e));
        }
    }
    if (j.is_object() && j.size() == 1 && j.contains("object") && j["object"].is_string())
        return TemplateSource::FromObject(content.FindObject(j["object"].get<std::string>()));
    throw FieldError(
        "", "expected a template file's path or {\"object\": \"path of an object\"}, got " + JsonKindName(j));
}

Json TemplateSourceJson(const TemplateSource& source) {
    if (!source.IsSet()) return nullptr;
    if (!source.AssetId().empty()) return source.AssetId();
    const Object* original = source.Original();
    // An object destroyed in the meantime is written as null, like an unset source.
    return original ? Json{{"object", original->Path()}} : Json(nullptr);
}

}  // namespace detail
}  // namespace engine
