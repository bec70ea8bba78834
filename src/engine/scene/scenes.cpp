/*
 * Loads, unloads, merges and searches scenes, which the World owns. Asynchronous loads wait in a
 * queue; CompleteNextLoad takes one from it, runs the same Load as a direct call and settles the
 * promise with the outcome. Load reads the new scene completely before it removes the old ones, so
 * faulty content does not cost the scenes already there. Searches share one depth-first walk.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include <deque>

#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/core/state.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct PendingLoad {
  std::function<Scene&()> load;
  Promise<Ref<Scene>> result;
};

struct LoadQueue : std::deque<PendingLoad> {};

Promise<Ref<Scene>> Enqueue(std::function<Scene&()> load) {
  State<LoadQueue>().push_back({std::move(load), {}});
  return State<LoadQueue>().back().result;
}

void ReplaceOthersWith(Scene& scene) {
  World& world = State<World>();
  for (Scene* other : Scenes::Loaded()) {
    if (other != &scene) world.RemoveScene(*other);
  }
  // Must precede RemoveDoomed, whose last callbacks may create root objects: these then land in
  // the new scene and not in one that is going.
  world.SetActiveScene(scene);
  world.RemoveDoomed();
}

/// Visits the objects that are active in the scene, depth first, until `visit` answers true.
template <class Visit>
SceneObject* Search(const std::vector<SceneObject*>& objects, const Visit& visit) {
  for (SceneObject* object : objects) {
    // The object's own switch is enough, since the walk never enters a branch whose top is
    // switched off.
    if (!object->IsActive() || object->IsDoomed()) continue;
    if (SceneObject* found = visit(*object) ? object : Search(object->Children(), visit)) return found;
  }
  return nullptr;
}

template <class Visit>
SceneObject* SearchWorld(const Visit& visit) {
  for (const Scene* scene : State<World>().AllScenes()) {
    if (SceneObject* found = Search(scene->Roots(), visit)) return found;
  }
  return nullptr;
}

bool Deliver(SceneObject& object, std::string_view operationName, const std::any& text) {
  bool received = false;
  // Walked by index, because an operation may add components to the object.
  for (std::size_t index = 0; index < object.Components().size(); ++index) {
    Component& component = *object.Components()[index];
    const TypeInfo* type = Types().Find(typeid(component));
    const OperationInfo* operation = type ? type->FindOperation(operationName, 1) : nullptr;
    // The parameter type must match exactly; there is no conversion. A component counts as a
    // receiver before its operation runs, whatever comes of the call.
    if (!operation || operation->parameters[0].type != text.type()) continue;
    received = true;
    Guarded([&] { operation->Invoke(component, {&text, 1}); });
  }
  return received;
}

}  // namespace

Promise<Ref<Scene>> Scenes::LoadAsync(std::string name, LoadMode mode) {
  return Enqueue([name = std::move(name), mode]() -> Scene& { return Load(name, mode); });
}

Promise<Ref<Scene>> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
  return Enqueue([=]() -> Scene& { return Load(buildIndex, mode); });
}

void Scenes::CompleteNextLoad() {
  LoadQueue& queue = State<LoadQueue>();
  if (queue.empty()) return;
  // Taken out of the queue before it runs, because callbacks during the load may enqueue further
  // loads.
  const PendingLoad next = std::move(queue.front());
  queue.pop_front();
  try {
    next.result.Resolve(&next.load());
  } catch (...) {
    Log::Exception(std::current_exception());
    next.result.Reject(std::current_exception());
  }
}

Scene& Scenes::Load(const std::string& name, LoadMode mode) {
  // Comes before AddScene, so that a missing file leaves no empty scene behind.
  const Document& document = Resources::RequireDocument("scenes/" + name);
  Scene& scene = State<World>().AddScene(name);
  try {
    // Lives inside the try block: on a fault its destructor takes the objects away before the
    // handler removes their scene.
    SceneBuilder builder(scene);
    builder.BuildScene(document.Root());
    builder.ReadFields();
    // Runs after all content is read, which may fail, and before Create, so that the old
    // components get their OnDestroy before the new ones get their OnCreate.
    if (mode == LoadMode::Single) ReplaceOthersWith(scene);
    builder.Create();
  } catch (...) {
    State<World>().RemoveScene(scene);
    throw;
  }
  return scene;
}

Scene& Scenes::Load(int buildIndex, LoadMode mode) {
  const Data order = Resources::RequireDocument("scenes/build_order").Root();
  const std::vector<Data> names = order.Items();
  // With three names, 0 to 2 are valid, and -1 and 3 fail.
  if (buildIndex < 0 || buildIndex >= std::ssize(names)) order.Fail(fmt::format("there is no scene {}", buildIndex));
  return Load(names[buildIndex].Text(), mode);
}

bool Scenes::Unload(std::string_view name) {
  for (Scene* scene : Loaded()) {
    if (scene->Name() != name) continue;
    State<World>().RemoveScene(*scene);
    return true;
  }
  return false;
}

void Scenes::Merge(Scene& source, Scene& destination) {
  if (&source == &destination) return;
  // Copied, because Unlink erases from the list being walked. Roots have no parent, so their
  // transforms and activity stay valid without SetParent.
  for (SceneObject* root : std::vector(source.Roots())) {
    root->Unlink();
    root->Link(nullptr, &destination);
  }
  // Comes before the removal; otherwise the World would later fall back to its oldest loaded scene
  // and not to the destination.
  if (&source == &Active()) State<World>().SetActiveScene(destination);
  State<World>().RemoveScene(source);
}

Scene& Scenes::Active() { return State<World>().ActiveScene(); }

std::vector<Scene*> Scenes::Loaded() {
  std::vector<Scene*> scenes = State<World>().AllScenes();
  // The World's constructor adds the kept scene before any other, so it is the first entry.
  scenes.erase(scenes.begin());
  return scenes;
}

SceneObject* Scenes::FindObject(std::string_view name) {
  return SearchWorld([name](const SceneObject& object) { return object.Name() == name; });
}

void Scenes::ForEachComponent(const std::function<void(Component&)>& visit) {
  SearchWorld([&visit](const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (!component->IsDoomed()) visit(*component);
    }
    // Never reports a match, so the walk goes through the whole world. It uses iterators: the
    // visitor must not add components or move objects.
    return false;
  });
}

void Scenes::SendMessage(std::string objectName, std::string operation, std::string text) {
  Runtime::Current().Post(
      [objectName = std::move(objectName), operation = std::move(operation), text = std::move(text)] {
        SceneObject* object = FindObject(objectName);
        if (!object || !Deliver(*object, operation, text)) {
          Log::Error(fmt::format(R"(The message "{}" for "{}" has no receiver)", operation, objectName));
        }
      });
}

int Scenes::ObjectCount() { return State<World>().ObjectCount(); }

}  // namespace engine
