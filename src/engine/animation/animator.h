#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/data.h"
#include "engine/core/name_hash.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class Playback;

/// Names a parameter or a state, by its text or by its NameHash. As a constant it costs nothing and keeps the text for
/// error lines: `static constexpr engine::AnimatorName Displayed{"Displayed"};`
struct AnimatorName {
  constexpr AnimatorName(int nameHash) : hash(nameHash) {}
  constexpr AnimatorName(std::string_view name) : hash(NameHash(name)), text(name) {}
  constexpr AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
  AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

  int hash;
  std::string_view text;
};

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
  bool IsName(AnimatorName state) const { return state.hash == nameHash; }

  int nameHash = 0;
  /// The clip's length in seconds; 0 without a clip.
  float length = 0;
  /// 0 at the clip's start and 1 or more from its end on; a loop counts its rounds. 1 for a state of no length.
  float normalizedTime = 0;
};

struct AnimatorClipInfo {
  std::shared_ptr<AnimationClip> clip;
  /// A layer plays one clip at a time.
  float weight = 1;
};

/// Plays an AnimatorController on its object and on those below it.
///
/// Transitions are taken, events called and fields written at FrameStage::Animation, whether or not the frame is drawn.
/// An animator whose clips have ended costs nothing until a parameter changes. While it is not live it keeps its
/// parameters, and it starts again from its first states. A parameter, state or layer that the controller lacks is
/// logged as an error and changes nothing; for calls bound in data it is a fault of the scene.
class Animator final : public Component {
public:
  static void Describe(TypeBuilder<Animator>& type);

  Animator();
  ~Animator() override;

  const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
  /// Starts afresh with another controller, or with none. Throws a ContentError, and stays as it was, when the
  /// controller names an object, field or operation that is not there.
  void SetController(std::shared_ptr<AnimatorController> controller);
  /// Goes on with another controller of the same parameters and layers, such as an override of this one, from the
  /// states and parameters where this one stands. Without a controller before, it starts afresh.
  void ContinueWith(std::shared_ptr<AnimatorController> controller);

  void SetBool(AnimatorName parameter, bool value);
  void SetFloat(AnimatorName parameter, float value);
  /// A trigger stays set until a transition uses it.
  void SetTrigger(AnimatorName parameter);

  /// Puts a layer at the start of a state, also when it is in that state already.
  void Play(AnimatorName state, int layer = 0);

  AnimatorStateInfo CurrentState(int layer = 0) const;
  /// Nothing when the layer's state has no clip.
  std::optional<AnimatorClipInfo> CurrentClip(int layer = 0) const;

private:
  void OnEnable() override;
  void OnDisable() override;

  void ReadController(const Data& data);
  void Adopt(std::shared_ptr<Playback> playback);
  void TakeNewClips();
  void Watch(std::shared_ptr<AnimatorController> controller);

  std::shared_ptr<AnimatorController> _controller;
  std::shared_ptr<Playback> _playback;
  std::optional<Data> _onEnter;
};

}  // namespace engine
