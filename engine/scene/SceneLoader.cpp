/*
 * Turns a JSON document into scene objects, a template tree or a data asset. Objects take two
 * passes: Builder first creates them depth first, noting each accepted one under its path and
 * queueing the component fields, and SetFields then converts the queued JSON into reflected values
 * and stores them. The queue points into the parsed document, which therefore has to stay alive
 * and unchanged until SetFields is done. Data assets have no object tree, so they skip the first
 * pass and go straight to ApplyFields.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/JsonReader.h"
#include "engine/reflection/JsonScalar.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace engine
{

namespace
{

using Json = nlohmann::ordered_json;

// Yields nothing, after logging, when the file cannot be opened or its text does not parse. The
// parser's exception ends here, so callers only have to test the optional.
std::optional<Json> ReadJson(const std::filesystem::path& aFile)
{
    std::ifstream stream(aFile, std::ios::binary);
    if (!stream)
    {
        Log::Error("SceneLoader: cannot open " + aFile.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << stream.rdbuf();
    try
    {
        return ParseOrderedJson(text.view());
    }
    catch (const Json::exception& error)
    {
        Log::Error("SceneLoader: " + aFile.string() + ": malformed JSON: " + error.what());
        return std::nullopt;
    }
}

// The kinds that ToValue turns from an array into a record with named members instead of a list.
bool IsVectorKind(TypeKind aKind)
{
    return aKind == TypeKind::Vector2 || aKind == TypeKind::Vector3 || aKind == TypeKind::Vector4 ||
           aKind == TypeKind::Quaternion || aKind == TypeKind::Color;
}

// Math values are written as arrays ([x, y, z]) in documents and read as records.
Value VectorRecord(const Json& aJson, TypeKind aKind)
{
    static const char* const XYZW[] = {"x", "y", "z", "w"};
    static const char* const RGBA[] = {"r", "g", "b", "a"};
    const char* const* names = aKind == TypeKind::Color ? RGBA : XYZW;
    Value::Record members;
    // Elements past the fourth are dropped, and one that is no number leaves its name out: [1,
    // null, 3] gives x = 1 and z = 3 with no y. A color of three numbers likewise gives r, g and b
    // without an a.
    for (std::size_t i = 0; i < aJson.size() && i < 4; ++i)
    {
        if (aJson[i].is_number())
        {
            members.emplace_back(names[i], Value(aJson[i].get<double>()));
        }
    }
    return Value(std::move(members));
}

// Where a value sits in the document, for messages. Kept as a chain of names and
// spelled out only when something is reported: most values never are.
struct FieldPath
{
    // All three members are borrowed, so the head text, the parent and the name must outlive the
    // path. That holds because paths sit on the stack of the calls that walk down the JSON.
    const std::string& head;
    const FieldPath* parent = nullptr;
    std::string_view name;

    // Recurses up to the root, which supplies only the head, and appends the names on the way
    // back. A head "Door (Hinge)" with the names limits and max below it reads "Door
    // (Hinge).limits.max".
    std::string Text() const
    {
        std::string text = parent ? parent->Text() : head;
        if (parent)
        {
            text.append(".").append(name);
        }
        return text;
    }
};

// One document being built: the objects by path, and the field values to set once
// every object exists (references may point forward in the file).
class Builder
{
public:
    Builder(std::string aFile, Scene& aScene)
        : m_file(std::move(aFile))
        , m_scene(aScene)
    {
    }

    SceneObject* BuildObject(const Json& aJson, Transform* aParent, const std::string& aParentPath, int aDepth = 1);
    void SetFields();
    bool Failed() const { return m_failed; }

    bool ApplyFields(void* aObject, const ClassInfo& aClass, const Json& aFields, const std::string& aPlace);

private:
    // Field values waiting for the second pass. The component is held through a Ref because it is
    // looked up again later, while fields is a bare pointer to the entry inside the document.
    struct PendingFields
    {
        Ref<Component> component;
        const Json* fields;
        std::string place;
    };

    void ApplyPose(SceneObject& aObject, const Json& aJson, const std::string& aPlace);
    void AddComponents(SceneObject& aObject, const Json& aList, const std::string& aPlace);
    Value ToValue(const Json& aJson, const TypeInfo* aType, const FieldPath& aPlace);
    Value ToReference(const Json& aJson, const FieldPath& aPlace);
    std::optional<Vector3> ReadVector(const Json& aJson, const std::string& aPlace, const char* aWhat);
    void Fail(const std::string& aPlace, const std::string& aWhat);

    std::string m_file;
    Scene& m_scene;
    // Filled during the first pass and read by ToReference during the second, so it has to be
    // complete before any field is converted.
    std::map<std::string, Ref<SceneObject>> m_byPath;
    std::vector<PendingFields> m_pending;
    bool m_failed = false;
};

void Builder::Fail(const std::string& aPlace, const std::string& aWhat)
{
    Log::Error("SceneLoader: " + m_file + ": " + aPlace + ": " + aWhat);
    m_failed = true;
}

// Creates the object and then its subtree in file order, or returns null when the nesting limit or
// a missing name stops it. A refused object takes its whole subtree with it, but its siblings are
// still built, because the loop over the children ignores the result. Roots have depth 1, so 256
// levels are built and an object at depth 257 is refused.
SceneObject* Builder::BuildObject(const Json& aJson, Transform* aParent, const std::string& aParentPath, int aDepth)
{
    if (aDepth > SceneLoader::MAX_NESTING)
    {
        Fail(aParentPath, "objects nest deeper than " + std::to_string(SceneLoader::MAX_NESTING) +
                              " levels; the deeper ones are left out");
        return nullptr;
    }
    if (!aJson.is_object() || !aJson.contains("name") || !aJson["name"].is_string())
    {
        Fail(aParentPath.empty() ? "root" : aParentPath, "an object needs a \"name\" text");
        return nullptr;
    }
    const std::string name = aJson["name"].get<std::string>();
    // Names are joined with slashes, so Child below Root is stored as "Root/Child", which is the
    // exact text a $ref has to give.
    const std::string path = aParentPath.empty() ? name : aParentPath + "/" + name;
    SceneObject* object = Engine::Instance().CreateObject(name, &m_scene);
    // An existing entry is left alone by emplace. When two siblings share a name, the path keeps
    // meaning the one built first.
    m_byPath.emplace(path, Ref<SceneObject>(object));
    if (aParent)
    {
        object->GetTransform().SetParent(aParent, false);
    }
    if (aJson.contains("tag") && aJson["tag"].is_string())
    {
        object->SetTag(aJson["tag"].get<std::string>());
    }
    if (aJson.contains("layer"))
    {
        const Json& layer = aJson["layer"];
        // A layer is given as a name or as an integer, and any other JSON type becomes -1. A
        // negative result is reported and the object keeps the layer it was created with.
        const int index = layer.is_string() ? SceneObject::NameToLayer(layer.get<std::string>())
                                            : (layer.is_number_integer() ? layer.get<int>() : -1);
        if (index < 0)
        {
            Fail(path, "unknown layer " + layer.dump());
        }
        else
        {
            object->SetLayer(index);
        }
    }
    ApplyPose(*object, aJson, path);
    if (aJson.contains("components"))
    {
        AddComponents(*object, aJson["components"], path);
    }
    if (aJson.contains("children") && aJson["children"].is_array())
    {
        for (const Json& child : aJson["children"])
        {
            BuildObject(child, &object->GetTransform(), path, aDepth + 1);
        }
    }
    // Applied last, so the components and children are attached while the object is still in the
    // active state it was created with.
    if (aJson.contains("active") && aJson["active"].is_boolean())
    {
        object->SetActive(aJson["active"].get<bool>());
    }
    return object;
}

// Anything but an array of exactly three numbers is reported under aWhat and yields nothing, and
// the caller then leaves that part of the pose as it was.
std::optional<Vector3> Builder::ReadVector(const Json& aJson, const std::string& aPlace, const char* aWhat)
{
    if (!aJson.is_array() || aJson.size() != 3 || !aJson[0].is_number() || !aJson[1].is_number() ||
        !aJson[2].is_number())
    {
        Fail(aPlace, std::string(aWhat) + " must be three numbers");
        return std::nullopt;
    }
    return Vector3(aJson[0].get<float>(), aJson[1].get<float>(), aJson[2].get<float>());
}

// The three parts are optional and independent, and a part missing from the document leaves the
// transform's own value in place. The values are local, that is, relative to the parent set just
// before.
void Builder::ApplyPose(SceneObject& aObject, const Json& aJson, const std::string& aPlace)
{
    Transform& transform = aObject.GetTransform();
    if (aJson.contains("position"))
    {
        if (auto position = ReadVector(aJson["position"], aPlace, "position"))
        {
            transform.SetLocalPosition(*position);
        }
    }
    if (aJson.contains("rotation"))
    {
        const Json& rotation = aJson["rotation"];
        // Four elements with a number in last place are read as a quaternion in the order x, y, z,
        // w. Everything else is tried as Euler angles, so [0, 90, 0] is a turn about y, and a list
        // of two numbers is reported by ReadVector.
        if (rotation.is_array() && rotation.size() == 4 && rotation[3].is_number())
        {
            transform.SetLocalRotation(Quaternion(rotation[0].get<float>(), rotation[1].get<float>(),
                                                  rotation[2].get<float>(), rotation[3].get<float>()));
        }
        else if (auto euler = ReadVector(rotation, aPlace, "rotation"))
        {
            transform.SetLocalRotation(Quaternion::Euler(*euler));
        }
    }
    if (aJson.contains("scale"))
    {
        if (auto scale = ReadVector(aJson["scale"], aPlace, "scale"))
        {
            transform.SetLocalScale(*scale);
        }
    }
}

// A bad entry costs only itself, and the loop goes on with the next one. Field values are queued
// rather than set, since the objects they refer to may not have been built yet.
void Builder::AddComponents(SceneObject& aObject, const Json& aList, const std::string& aPlace)
{
    if (!aList.is_array())
    {
        Fail(aPlace, "\"components\" must be a list");
        return;
    }
    for (const Json& entry : aList)
    {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        {
            Fail(aPlace, "a component needs a \"type\" text");
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        const ClassInfo* info = ClassRegistry::Find(type);
        if (!info)
        {
            // Logged directly instead of through Fail, so an unknown type does not mark the build
            // as failed.
            Log::Error("SceneLoader: " + m_file + ": " + aPlace + ": unknown component type '" + type + "'; skipped");
            continue;
        }
        Component* component = aObject.AddComponent(*info);
        // Without a component there is nothing to enable or fill, so the entry's fields are
        // dropped with it.
        if (!component)
        {
            continue;
        }
        if (entry.contains("enabled") && entry["enabled"].is_boolean())
        {
            component->SetEnabled(entry["enabled"].get<bool>());
        }
        if (entry.contains("fields"))
        {
            m_pending.push_back({Ref<Component>(component), &entry["fields"], aPlace + " (" + type + ")"});
        }
    }
}

// The second pass, to be run after the last BuildObject call. A component whose Ref no longer
// yields a pointer is passed over.
void Builder::SetFields()
{
    for (const PendingFields& pending : m_pending)
    {
        if (Component* component = pending.component.Get())
        {
            const ClassInfo& info = component->GetClass();
            ApplyFields(info.FromObject(component), info, *pending.fields, pending.place);
        }
    }
}

// Sets the fields one by one, so an unknown name or a value that does not fit costs only that
// field and is logged as a warning. The result is false only when aFields is no object; skipped
// fields still give true.
bool Builder::ApplyFields(void* aObject, const ClassInfo& aClass, const Json& aFields, const std::string& aPlace)
{
    if (!aFields.is_object())
    {
        Fail(aPlace, "\"fields\" must be an object");
        return false;
    }
    for (const auto& [name, json] : aFields.items())
    {
        const FieldInfo* field = aClass.FindField(name);
        if (!field)
        {
            Log::Warning("SceneLoader: " + m_file + ": " + aPlace + ": no field '" + name + "'; ignored");
            continue;
        }
        const FieldPath root{aPlace, nullptr, {}};
        const FieldPath place{aPlace, &root, name};
        const Value value = ToValue(json, field->type, place);
        if (!aClass.SetValue(aObject, *field, value))
        {
            Log::Warning("SceneLoader: " + m_file + ": " + place.Text() + ": value " + json.dump() +
                         " does not fit; default kept");
        }
    }
    return true;
}

// Works in two steps: first the target is found by $ref, $template or $asset, tried in that order
// if several are present, then the named component is looked up on it. The resulting value is the
// target's instance id. A failure in either step ends in the same message and an empty value.
Value Builder::ToReference(const Json& aJson, const FieldPath& aPlace)
{
    const std::string component = aJson.contains("component") && aJson["component"].is_string()
                                      ? aJson["component"].get<std::string>()
                                      : std::string();
    Object* target = nullptr;
    std::string targetText;
    if (aJson.contains("$ref") && aJson["$ref"].is_string())
    {
        targetText = aJson["$ref"].get<std::string>();
        auto it = m_byPath.find(targetText);
        target = it != m_byPath.end() ? it->second.Get() : nullptr;
    }
    else if (aJson.contains("$template") && aJson["$template"].is_string())
    {
        targetText = aJson["$template"].get<std::string>();
        target = Resources::LoadTemplate(targetText);
    }
    else if (aJson.contains("$asset") && aJson["$asset"].is_string())
    {
        targetText = aJson["$asset"].get<std::string>();
        target = Resources::LoadAsset(targetText);
    }
    if (target && !component.empty())
    {
        // Only a SceneObject has components. For any other target the cast gives null, and a
        // reference that names a component then counts as unresolved.
        auto* object = dynamic_cast<SceneObject*>(target);
        // Every object has its transform, which is no registered component class.
        if (component == "Transform")
        {
            target = object ? &object->GetTransform() : nullptr;
        }
        else
        {
            const ClassInfo* info = ClassRegistry::Find(component);
            target = info && object ? object->GetComponentByClass(*info) : nullptr;
        }
    }
    if (!target)
    {
        Log::Error("SceneLoader: " + m_file + ": " + aPlace.Text() + ": reference '" + targetText + "'" +
                   (component.empty() ? "" : " (" + component + ")") + " does not resolve; left empty");
        return Value();
    }
    return Value(target->GetInstanceId());
}

// Converts recursively, guided by the declared type where there is one. aType may be null, for
// instance below a member the class does not know; arrays then become plain lists and objects
// plain records. JSON null becomes an empty value.
Value Builder::ToValue(const Json& aJson, const TypeInfo* aType, const FieldPath& aPlace)
{
    if (std::optional<Value> scalar = ScalarFromJson(aJson))
    {
        return std::move(*scalar);
    }
    switch (aJson.type())
    {
        case Json::value_t::null:
            return Value();
        case Json::value_t::array: {
            const TypeInfo* element = aType ? aType->element : nullptr;
            // The declared type decides what an array means: [1, 2, 3] becomes a record of x, y
            // and z for a Vector3, but a list of three items for a list type.
            if (aType && IsVectorKind(aType->kind))
            {
                return VectorRecord(aJson, aType->kind);
            }
            Value::List items;
            items.reserve(aJson.size());
            for (const Json& item : aJson)
            {
                // Items share the path of their list, so a message about one names the field but
                // no index.
                items.push_back(ToValue(item, element, aPlace));
            }
            return Value(std::move(items));
        }
        case Json::value_t::object: {
            // One of these keys is enough to make the object a reference, whatever the declared
            // type, so they cannot serve as ordinary member names.
            if (aJson.contains("$ref") || aJson.contains("$template") || aJson.contains("$asset"))
            {
                return ToReference(aJson, aPlace);
            }
            Value::Record members;
            members.reserve(aJson.size());
            for (const auto& [name, member] : aJson.items())
            {
                // An unknown member is still converted and passed on, only without a type to guide
                // it.
                const FieldInfo* field = aType && aType->classInfo ? aType->classInfo->FindField(name) : nullptr;
                const FieldPath place{aPlace.head, &aPlace, name};
                members.emplace_back(name, ToValue(member, field ? field->type : nullptr, place));
            }
            return Value(std::move(members));
        }
        default:
            break;
    }
    return Value();
}

// The result is null when the root object itself was refused. The caller owns the document and
// keeps it alive past SetFields.
SceneObject* BuildTemplate(const Json& aDocument, const std::string& aFile)
{
    Engine& engine = Engine::Instance();
    engine.BeginBuild();
    Builder builder(aFile, engine.GetTemplateScene());
    SceneObject* root = builder.BuildObject(aDocument["template"], nullptr, "");
    builder.SetFields();
    engine.EndBuild();
    return root;
}

std::unique_ptr<Asset> BuildAsset(const Json& aDocument, const std::string& aFile, const std::string& aName)
{
    if (!aDocument["asset"].is_string())
    {
        Log::Error("SceneLoader: " + aFile + ": \"asset\" must name a class");
        return nullptr;
    }
    const std::string type = aDocument["asset"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Find(type);
    std::unique_ptr<Object> created = info ? info->Create() : nullptr;
    // The class is tested while created still owns the object, so an instance of a wrong class is
    // destroyed on return. A null pointer, from an unknown class or a failed Create, takes the
    // same way out. Past this test the static cast below is sure to hold.
    if (!dynamic_cast<Asset*>(created.get()))
    {
        Log::Error("SceneLoader: " + aFile + ": '" + type + "' is not a known asset class");
        return nullptr;
    }
    std::unique_ptr<Asset> asset(static_cast<Asset*>(created.release()));
    asset->SetName(aName);
    if (aDocument.contains("fields"))
    {
        // This builder creates no objects, so its path table is empty and only $template and
        // $asset references can resolve in an asset's fields.
        Builder builder(aFile, Engine::Instance().GetTemplateScene());
        builder.ApplyFields(info->FromObject(asset.get()), *info, aDocument["fields"], type);
    }
    return asset;
}

} // namespace

std::vector<SceneObject*> SceneLoader::LoadScene(const std::filesystem::path& aFile, Scene& aScene, bool* aOk)
{
    std::vector<SceneObject*> roots;
    const std::optional<Json> document = ReadJson(aFile);
    // Cleared up front, so both early returns below report failure.
    if (aOk)
    {
        *aOk = false;
    }
    if (!document)
    {
        return roots;
    }
    if (!document->is_object() || !document->contains("objects") || !(*document)["objects"].is_array())
    {
        Log::Error("SceneLoader: " + aFile.string() + ": a scene needs an \"objects\" list");
        return roots;
    }
    Engine::Instance().BeginBuild();
    Builder builder(aFile.string(), aScene);
    for (const Json& object : (*document)["objects"])
    {
        if (SceneObject* root = builder.BuildObject(object, nullptr, ""))
        {
            roots.push_back(root);
        }
    }
    // Runs once after the last root, so a reference may lead from one root's tree into another's.
    builder.SetFields();
    Engine::Instance().EndBuild();
    // Success means the document could be read and had its list. Objects, components or fields
    // left out along the way do not change it.
    if (aOk)
    {
        *aOk = true;
    }
    return roots;
}

// At most one of the two results is set, and both stay null on failure. A file with both keys is
// treated as a template.
SceneLoader::LoadedResource SceneLoader::LoadResource(const std::filesystem::path& aFile, const std::string& aName)
{
    LoadedResource loaded;
    const std::optional<Json> document = ReadJson(aFile);
    if (!document)
    {
        return loaded;
    }
    if (document->is_object() && document->contains("template"))
    {
        loaded.templateRoot = BuildTemplate(*document, aFile.string());
    }
    else if (document->is_object() && document->contains("asset"))
    {
        loaded.asset = BuildAsset(*document, aFile.string(), aName);
    }
    else
    {
        Log::Error("SceneLoader: " + aFile.string() + ": a resource needs a \"template\" object or an \"asset\" class");
    }
    return loaded;
}

// Reads and parses the file on its own, independently of LoadScene. An unreadable file, a missing
// entry and an entry that is no text all give an empty name.
std::string SceneLoader::BuilderName(const std::filesystem::path& aFile)
{
    const std::optional<Json> document = ReadJson(aFile);
    if (document && document->is_object() && document->contains("builder") && (*document)["builder"].is_string())
    {
        return (*document)["builder"].get<std::string>();
    }
    return {};
}

} // namespace engine
