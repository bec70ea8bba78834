/*
 * Turns references and calls written in scene data into entities and bound operations. A call is
 * split into names, its target is searched for from the component whose fields are being read, and
 * its operation is chosen by name and argument count. This happens at construction, so a later
 * invocation has just to check that the target is still there. The data's Context must name an
 * owner, and it also collects checks to run after loading.
 */
#include "engine/scene/references.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/scene/object_search.h"

namespace engine {
namespace {

SceneObject& OwnerOf(const Data& data) {
  if (!data.Context() || !data.Context()->owner) data.Fail("only a component can refer to scene objects");
  return *data.Context()->owner;
}

/// The parts of "Object:Type.Operation".
struct CallName {
  explicit CallName(const Data& data) {
    std::string_view text = data.Text();
    // The last colon splits, so an object's name may itself contain colons.
    // "Panel:Animator.SetBool" gives the object "Panel", the type "Animator" and the operation
    // "SetBool".
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
      object = text.substr(0, colon);
      text.remove_prefix(colon + 1);
    }
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) data.Fail("expected \"Object:Type.Operation\"");
    type = Types().Find(text.substr(0, dot));
    if (!type) data.Fail(fmt::format("there is no type \"{}\"", text.substr(0, dot)));
    operation = text.substr(dot + 1);
  }

  Entity& FindTarget(const Data& place) const {
    SceneObject& owner = OwnerOf(place);
    if (!object.empty()) return FindPart(FindReferenced(owner, object, place), *type, place);
    if (type->id == typeid(SceneObject)) return owner;
    const auto hasIt = [this](const SceneObject& candidate) { return FindComponent(candidate, *type) != nullptr; };
    return FindPart(FindNearest(owner, hasIt, type->name, place), *type, place);
  }

  // A view into the text of the data, which has to outlive this object; empty when the call names
  // no object.
  std::string_view object;
  const TypeInfo* type = nullptr;
  std::string_view operation;
};

bool Takes(const OperationInfo* operation, std::span<const std::type_index> types) {
  // As many parameters are read as there are types, so the operation must have at least that many;
  // the caller looks it up by that count.
  return operation && std::equal(types.begin(), types.end(), operation->parameters.begin(),
                                 [](std::type_index type, const auto& parameter) { return type == parameter.type; });
}

}  // namespace

Entity* ResolveReference(const Data& reference, const std::type_info& type) {
  if (reference.IsNull()) return nullptr;
  return &FindPart(FindReferenced(OwnerOf(reference), reference.Text(), reference), Types().Of(type), reference);
}

BoundCall::BoundCall(const Data& data, std::span<const std::type_index> eventArguments) {
  std::vector<Data> arguments = data.IsList() ? data.Items() : std::vector{data};
  if (arguments.empty()) data.Fail("the call is empty");
  const CallName name(arguments.front());
  arguments.erase(arguments.begin());

  _target = &name.FindTarget(data);
  const TypeInfo& type = _target->Type();
  // For an event with one bool, a call without written arguments binds first to an operation that
  // takes one bool. Failing that, the lookup below asks for one without parameters.
  _operation = type.FindOperation(name.operation, eventArguments.size());
  _takesEventArguments = arguments.empty() && Takes(_operation, eventArguments);
  if (_takesEventArguments) return;

  _operation = type.FindOperation(name.operation, arguments.size());
  if (!_operation) {
    data.Fail(fmt::format("{} has no operation \"{}\" of {} arguments", type.name, name.operation, arguments.size()));
  }
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    _arguments.push_back(_operation->parameters[index].read(arguments[index]));
  }
  if (_operation->check) {
    // The lambda keeps copies instead of `this`, because the BoundCall may have been moved or
    // destroyed by the time the check runs.
    data.Context()->afterLoad.emplace_back(
        [target = _target, operation = _operation, arguments] { operation->check(*target, arguments); });
  }
}

void BoundCall::operator()(std::span<const std::any> eventArguments) const {
  if (!_target || _target->IsDoomed()) return;
  _operation->Invoke(*_target, _takesEventArguments ? eventArguments : _arguments);
}

}  // namespace engine
