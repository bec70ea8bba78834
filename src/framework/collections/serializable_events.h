#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The events of one argument that a component can have as a field, to be bound in scene data.
namespace Velto::Tools::Extensions {

using StringEvent = engine::Event<std::string>;
using BoolEvent = engine::Event<bool>;
using IntEvent = engine::Event<int>;
using FloatEvent = engine::Event<float>;
using DoubleEvent = engine::Event<double>;
using Vector2Event = engine::Event<engine::Vec2>;
using Vector3Event = engine::Event<engine::Vec3>;
using Vector4Event = engine::Event<engine::Vec4>;
using SceneObjectEvent = engine::Event<engine::Ref<engine::SceneObject>>;
using ComponentEvent = engine::Event<engine::Ref<engine::Component>>;

using ListStringEvent = engine::Event<std::vector<std::string>>;
using ListBoolEvent = engine::Event<std::vector<bool>>;
using ListIntEvent = engine::Event<std::vector<int>>;
using ListFloatEvent = engine::Event<std::vector<float>>;
using ListDoubleEvent = engine::Event<std::vector<double>>;
using ListVector2Event = engine::Event<std::vector<engine::Vec2>>;
using ListVector3Event = engine::Event<std::vector<engine::Vec3>>;
using ListVector4Event = engine::Event<std::vector<engine::Vec4>>;
using ListSceneObjectEvent = engine::Event<std::vector<engine::Ref<engine::SceneObject>>>;
using ListComponentEvent = engine::Event<std::vector<engine::Ref<engine::Component>>>;

/// The place for operations on these events, of which there are none.
struct EventExtensions {};

}  // namespace Velto::Tools::Extensions
