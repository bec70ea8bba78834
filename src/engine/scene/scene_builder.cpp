/*
 * Builds objects and components from scene data in three stages that have to run in order: the
 * tree is made and the component fields are queued, then ReadFields fills them in, then Create
 * runs the callbacks. Fields wait for the second stage because a reference among them may name an
 * object that is built later. If the builder ends before Create, it discards the objects that
 * Build made.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/core/state.h"
#include "engine/scene/object_search.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {

constexpr int DeepestNesting = 64;

SceneBuilder::~SceneBuilder() {
  for (SceneObject* object : _objects) State<World>().Discard(*object);
}

void SceneBuilder::BuildScene(const Data& scene) {
  FieldReader fields(scene);
  fields.Take("objects");
  fields.Finish();
  for (const Data& object : scene["objects"].Items()) Build(object);
}

SceneObject& SceneBuilder::Build(const Data& object, SceneObject* parent) {
  SceneObject& built = *_objects.emplace_back(&State<World>().CreateObject("", parent, _scene));
  Apply(object, built, 0);
  return built;
}

void SceneBuilder::Apply(const Data& data, SceneObject& object, int depth) {
  // A template, a child and an override each add one level. Depth 64 still passes and 65 fails,
  // which stops a template that contains itself.
  if (depth > DeepestNesting) data.Fail("nested too deeply; does a template contain itself?");
  if (const auto path = data.Find("template")) {
    const auto base = path->As<std::shared_ptr<Template>>();
    if (!base) path->Fail("expected the path of a template");
    // The template goes first, so that the members below can replace its values, add to its
    // children and override objects inside it.
    Apply(base->Root(), object, depth + 1);
  }

  const TypeInfo& objectType = object.Type();
  for (const Data& member : data.Members()) {
    if (member.Key() == "components") {
      for (const Data& fields : member.Members()) ApplyComponent(fields, object);
    } else if (member.Key() == "children") {
      for (const Data& child : member.Items())
        Apply(child, State<World>().CreateObject("", &object, _scene), depth + 1);
    } else if (member.Key() == "overrides") {
      for (const Data& change : member.Members()) Apply(change, FindPathBelow(object, change.Key(), change), depth + 1);
    } else if (member.Key() != "template") {
      objectType.ReadField(object, member);
    }
  }
}

void SceneBuilder::ApplyComponent(const Data& fields, SceneObject& object) {
  const TypeInfo* type = Types().Find(fields.Key());
  if (!type) fields.Fail("there is no such type");

  const auto& present = object.Components();
  const auto same =
      std::find_if(present.begin(), present.end(), [type](auto& other) { return &other->Type() == type; });
  // A component of exactly this type, such as one from the template, is reused. Its new fields are
  // queued behind the earlier ones: a number that is 1 in the template and 2 here is read twice
  // and ends as 2.
  if (same != present.end()) return _unread.push_back({same->get(), fields});

  std::unique_ptr<Component> component = type->Create<Component>();
  if (!component) fields.Fail("the type is not a component that can be created");
  _components.push_back(&object.Attach(std::move(component)));
  _unread.push_back({_components.back(), fields});
}

void SceneBuilder::ReadFields() {
  ReadContext context;
  for (const auto& [component, fields] : std::exchange(_unread, {})) {
    context.owner = &component->Owner();
    const TypeInfo& type = component->Type();
    for (const Data& member : fields.With(context).Members()) type.ReadField(*component, member);
  }
  // By index, because a check may queue another.
  for (std::size_t index = 0; index < context.afterLoad.size(); ++index) std::exchange(context.afterLoad[index], {})();
}

void SceneBuilder::Create() {
  // From here on the objects stay: with this list empty, the destructor has nothing to discard.
  _objects.clear();
  std::vector<Ref<Component>> components(_components.begin(), _components.end());
  World::SortForCallbacks(components);
  for (const Ref<Component>& component : components) {
    component->_created = true;
    Guarded([&] { component->OnCreate(); });
  }
  // A second pass, so that a component enabled here finds that OnCreate has been called on the
  // others built with it.
  for (const Ref<Component>& component : components) component->RefreshLive();
}

}  // namespace engine
