#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades an object together with everything below it, and decides whether they take taps. Groups within groups
/// multiply. With an alpha of 0 they cost nothing and take no taps.
class CanvasGroup final : public Widget {
public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  float Alpha() const { return _alpha; }
  /// Clamped to between 0 and 1.
  void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.0f, 1.0f); }

  /// When false, the controls below still stop taps but do not answer them.
  void SetInteractable(bool interactable) { _interactable = interactable; }

  /// When false, taps pass through to whatever lies behind.
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  void HandDown(Inherited& inherited) override;

private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace engine
