#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "framework/images/rescale_mode.h"

/// Placing scene objects and walking their hierarchy. Angles are in degrees.
namespace Tovrin::Tools::Extensions::TransformUtils {

/// Not a number: an axis that is given so keeps its value.
inline constexpr float Unchanged = std::numeric_limits<float>::quiet_NaN();

/// Both set the position and the rotation in the world, and the local scale.
void Reset(engine::SceneObject& object);
void ApplyFrom(engine::SceneObject& destination, const engine::SceneObject& source);

void SetPosition(engine::SceneObject& object, float x, float y = Unchanged, float z = Unchanged);
void SetLocalPosition(engine::SceneObject& object, float x, float y = Unchanged, float z = Unchanged);
void SetRotation(engine::SceneObject& object, float x, float y = Unchanged, float z = Unchanged);
void SetLocalRotation(engine::SceneObject& object, float x, float y = Unchanged, float z = Unchanged);
void SetScale(engine::SceneObject& object, float x, float y = Unchanged, float z = Unchanged);

inline void SetAllScale(engine::SceneObject& object, float scale) { SetScale(object, scale, scale, scale); }
inline void SetScaleX(engine::SceneObject& object, float x) { SetScale(object, x); }
inline void SetScaleY(engine::SceneObject& object, float y) { SetScale(object, Unchanged, y); }
inline void SetScaleZ(engine::SceneObject& object, float z) { SetScale(object, Unchanged, Unchanged, z); }

inline engine::Vec2 Clone(engine::Vec2 vector) { return vector; }
inline engine::Vec3 Clone(engine::Vec3 vector) { return vector; }
inline engine::Vec2 To2(engine::Vec3 vector) { return {vector.x, vector.y}; }
inline engine::Vec3 To3(engine::Vec2 vector, float z = 0) { return {vector, z}; }
inline engine::Vec3 ToVector(engine::Quat rotation) { return engine::ToEuler(rotation); }
inline engine::Quat ToQuaternion(engine::Vec3 angles) { return engine::FromEuler(angles); }
/// Anticlockwise from +X, between -180 and 180.
inline float ToAngle(engine::Vec2 vector) { return glm::degrees(std::atan2(vector.y, vector.x)); }

/// A point of the box of that size around the origin.
engine::Vec3 RandomPointInside(engine::Vec3 size);

/// Throws std::invalid_argument for a rectangle without an area, which has no proportions to keep.
void Rescale(engine::RectTransform& rect, float width, float height, RESCALE_MODE mode);

/// Visits the direct children as they are now, so `action` may move or destroy them.
void ForAllChildren(const engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& action);

/// The object itself, or else a direct child, or else the first that this search finds below a child; null when none.
engine::SceneObject* FindChildWithName(engine::SceneObject& object, std::string_view name);
/// The object itself and all below it that have the name, each before its children.
std::vector<engine::SceneObject*> FindChildrenWithName(engine::SceneObject& object, std::string_view name);

}  // namespace Tovrin::Tools::Extensions::TransformUtils
