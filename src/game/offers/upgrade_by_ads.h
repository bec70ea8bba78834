#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Pellmoor {

class UpgradeButton;

/// The badge that now and then sits on an upgrade button and gives its next level for an advertisement. It goes round
/// speed, workers, speed, workers, strength, and moves on when a badge runs out or is used. Its first child is what
/// is seen of it.
class UpgradeByAds final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<UpgradeByAds>& type);

  /// Puts the badge up, unless it is up, the step's upgrade or advertisement is not to be had, or the guide is showing.
  void ShowAds();
  bool CheckAdsIsReady() const;

  /// The tap on the badge; ignored while an answer is awaited. The level goes to the upgrade that is offered now,
  /// however late the answer, and to none when the biome has changed or that track has reached its top by then.
  void btnClick();

  /// The button of the current step; empty when `index` is no step.
  engine::Ref<UpgradeButton> CurrentUpgrade() const;

private:
  /// What was on offer at the tap.
  struct Promised {
    engine::Ref<UpgradeButton> upgrade;
    std::string_view placement;
    int ascendId;
    int badge;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnResult(const Promised& promised, bool watched);
  void PutUp();
  void TakeDown();
  void NextStep();
  std::string_view Placement() const;

  /// The buttons of the speed, workers and strength tracks.
  engine::Ref<UpgradeButton> _speed;
  engine::Ref<UpgradeButton> _number;
  engine::Ref<UpgradeButton> _power;
  engine::Ref<engine::Image> _fillImage;
  /// What is seen of the badge.
  engine::Ref<engine::SceneObject> _bg;
  /// The step of the cycle, from 1.
  int _index = 1;
  /// In seconds: between attempts, for which a badge stays, and before the first attempt.
  float _intervalTime = 30;
  float _waitTime = 10;
  float _delayTime = 30;
  /// How long the badge has been up, and whether it is.
  double _curwaitTime = 0;
  bool _isStart = false;
  /// Tells an answer whether the badge that is up is still its own.
  int _badgesShown = 0;
  bool _awaitsAnswer = false;
};

}  // namespace Pellmoor
