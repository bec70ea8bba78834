/*
 * Owns the scenes and objects, runs the components' callbacks in order and frees what is doomed. A
 * component waits in _unstarted for its OnStart, and then joins the list of each phase that it
 * wants; Run starts those waiting, merges the newcomers and makes the calls. RemoveDoomed repeats
 * the last callbacks until nothing more comes of them, and only then frees memory. The lists hold
 * Refs, because what they name may go in the meantime.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/scheduler.h"
#include "engine/core/state.h"

namespace engine {
namespace {

bool ComesFirst(const Ref<Component>& a, const Ref<Component>& b) {
  // A lower order runs earlier, so -1 comes before 0, and equal orders are settled by comparing
  // the Refs. Both must still exist, which is why SortForCallbacks drops the gone ones first.
  return a->Order() != b->Order() ? a->Order() < b->Order() : a < b;
}

void DropGone(std::vector<Ref<Component>>& components) {
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

}  // namespace

World::World() { AddScene("KeptOnSceneLoad"); }

SceneObject& World::CreateObject(std::string name, SceneObject* parent, Scene& scene) {
  SceneObject& object = *_objects.emplace_back(new SceneObject(std::move(name)));
  // Lets Free find the entry without a search.
  object._indexInWorld = _objects.size() - 1;
  // Set directly, since a new object has no components to tell.
  object._activeInScene = !parent || parent->_activeInScene;
  object.Link(parent, &scene);
  return object;
}

Scene& World::AddScene(std::string name) { return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name))); }

void World::RemoveScene(Scene& scene) {
  scene.Doom();
  // Destroy leaves the list of roots unchanged, so it can be walked directly. Roots already doomed
  // are passed over, which makes repeated calls harmless.
  for (SceneObject* root : scene.Roots()) root->Destroy();
}

std::vector<Scene*> World::AllScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : _scenes) {
    if (!scene->IsDoomed()) scenes.push_back(scene.get());
  }
  return scenes;
}

Scene& World::ActiveScene() {
  // Replaced only when asked for: a doomed scene gives way to the oldest loaded one, or to a new
  // one when none is left.
  if (!_activeScene || _activeScene->IsDoomed()) {
    const std::vector<Scene*> loaded = Scenes::Loaded();
    _activeScene = loaded.empty() ? &AddScene("") : loaded.front();
  }
  return *_activeScene;
}

void World::SortForCallbacks(std::vector<Ref<Component>>& components) {
  DropGone(components);
  if (!std::is_sorted(components.begin(), components.end(), ComesFirst)) {
    std::sort(components.begin(), components.end(), ComesFirst);
  }
}

void World::Enlist(Component& component) {
  if (!component._started) {
    _unstarted.emplace_back(&component);
    return;
  }
  for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
    // Joins only lists that it is not yet in: wanted 110 and listed 010 in binary leave just phase
    // 2. This prevents double calls in one phase.
    if (component._wantedPhases & ~component._listedPhases & 1 << phase)
      _phases[phase].joining.emplace_back(&component);
  }
  component._listedPhases |= component._wantedPhases;
}

void World::StartPending() {
  // An OnStart may bring in further components; they collect in the emptied list and start in the
  // next round of the same call.
  while (!_unstarted.empty()) {
    std::vector<Ref<Component>> starting = std::exchange(_unstarted, {});
    SortForCallbacks(starting);
    for (const Ref<Component>& component : starting) {
      // Marked as started before OnStart runs, so a second entry for the same component is
      // skipped.
      if (!component->_live || component->IsDoomed() || std::exchange(component->_started, true)) continue;
      Guarded([&] { component->OnStart(); });
      Enlist(*component);
    }
  }
}

void World::Run(Phase phase) {
  StartPending();
  auto& [components, joining] = _phases[static_cast<std::size_t>(phase)];
  // Newcomers are kept apart so that a callback cannot grow the list while it is walked. Those
  // that join during the walk wait for the next run of this phase.
  if (!joining.empty()) {
    components.insert(components.end(), joining.begin(), joining.end());
    joining.clear();
    SortForCallbacks(components);
  }

  constexpr std::array Callbacks{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
  const auto callback = Callbacks[static_cast<std::size_t>(phase)];
  const int bit = 1 << static_cast<int>(phase);
  const auto isDue = [bit](const Component& each) {
    return each._live && !each.IsDoomed() && each._wantedPhases & bit;
  };

  // Whoever does not want the next call leaves the list, so that what rests costs nothing.
  std::size_t kept = 0;
  for (const Ref<Component> entry : components) {
    Component* component = entry.Get();
    if (!component) continue;
    if (isDue(*component)) Guarded([&] { (component->*callback)(); });
    // Asked again, because the call itself may have disabled or doomed the component. Of three
    // entries whose second drops out, the third moves to slot 1 and two are kept.
    if (isDue(*component)) {
      components[kept++] = entry;
    } else {
      // Without this, Enlist would take it for listed and never add it again.
      component->_listedPhases &= static_cast<std::uint8_t>(~bit);
    }
  }
  components.resize(kept);
}

void World::TellEveryComponent(const std::function<void(Component&)>& tell) {
  std::vector<Ref<Component>> everyone;
  for (const auto& object : _objects) {
    for (const auto& component : object->_components) everyone.emplace_back(component.get());
  }
  SortForCallbacks(everyone);
  for (const Ref<Component>& component : everyone) {
    // Components that have had no OnCreate yet, or have already been retired, are left out.
    if (component->_created && !component->IsDoomed()) Guarded([&] { tell(*component); });
  }
}

void World::TellFocus(bool hasFocus) {
  TellEveryComponent([=](Component& component) { component.OnFocus(hasFocus); });
}

void World::TellPause(bool paused) {
  TellEveryComponent([=](Component& component) { component.OnPause(paused); });
}

void World::TellQuit() {
  TellEveryComponent([](Component& component) { component.OnQuit(); });
}

void World::RemoveDoomed() {
  // The last callbacks, and the locals of the routines that end, may doom more, add to what is doomed, and reach
  // whatever goes with them: nothing is freed until all of that has come to rest.
  while (RetireDoomed() || State<Scheduler>().Sweep()) {
  }
  for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
    if (component) Free(*component);
  }
  for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
    // Already freed, either with an ancestor or through an earlier entry for the same object.
    if (!object) continue;
    object->Unlink();
    Free(*object);
  }
  std::erase_if(_scenes, [](const auto& scene) { return scene->IsDoomed() && scene->Roots().empty(); });
}

bool World::RetireDoomed() {
  // An object may have become a root of a scene since that was removed.
  for (const auto& scene : _scenes) {
    if (scene->IsDoomed()) RemoveScene(*scene);
  }
  bool any = false;
  // Walked by index, because an OnDestroy may doom more and lengthen the list; the additions are
  // handled in the same pass.
  for (std::size_t index = 0; index < _doomedComponents.size(); ++index) {
    if (Component* component = _doomedComponents[index].Get()) any |= Retire(*component);
  }
  for (std::size_t index = 0; index < _doomedObjects.size(); ++index) {
    if (SceneObject* object = _doomedObjects[index].Get()) any |= RetireSubtree(*object);
  }
  return any;
}

bool World::RetireSubtree(SceneObject& object) {
  // Also catches a child that was moved below a doomed object after the dooming.
  object.Doom();
  bool any = false;
  for (std::size_t index = 0; index < object._components.size(); ++index) any |= Retire(*object._components[index]);
  for (SceneObject* child : std::vector(object._children)) {
    // A callback may have moved the child elsewhere since the copy was made; it then no longer
    // goes with this object.
    if (child->_parent == &object) any |= RetireSubtree(*child);
  }
  return any;
}

bool World::Retire(Component& component) {
  component.Doom();
  component.StopAllRoutines();
  component.RefreshLive();
  // Gives each created component one OnDestroy and others none. It also lets RemoveDoomed come to
  // rest, since a retired component no longer counts as progress.
  if (!std::exchange(component._created, false)) return false;
  Guarded([&] { component.OnDestroy(); });
  return true;
}

// Removes an object at once, without the queue, but still runs the last callbacks that are due.
void World::Discard(SceneObject& object) {
  RetireSubtree(object);
  object.Unlink();
  Free(object);
}

void World::Free(SceneObject& object) {
  for (SceneObject* child : std::exchange(object._children, {})) Free(*child);

  // Read only after the children are freed, as their removal may have moved this object. Freeing
  // entry 1 of four puts the last one into slot 1 and corrects its index.
  const std::size_t index = object._indexInWorld;
  std::swap(_objects[index], _objects.back());
  _objects[index]->_indexInWorld = index;
  // Held until the function returns, so that the destructor runs when the list is already in
  // order.
  const std::unique_ptr<SceneObject> freed = std::move(_objects.back());
  _objects.pop_back();
}

void World::Free(Component& component) {
  auto& siblings = component.Owner()._components;
  const auto entry = std::find_if(siblings.begin(), siblings.end(), [&](auto& own) { return own.get() == &component; });
  const std::unique_ptr<Component> freed = std::move(*entry);
  siblings.erase(entry);
}

void World::Clear() {
  // A dying object may call a singleton into being, which then has to go too.
  do {
    for (Scene* scene : Scenes::Loaded()) RemoveScene(*scene);
    RemoveDoomed();
    // Kept objects go after the loaded scenes, whose last callbacks can therefore still reach
    // them.
    for (SceneObject* root : KeptScene().Roots()) root->Destroy();
    RemoveDoomed();
  } while (!_objects.empty());
}

}  // namespace engine
