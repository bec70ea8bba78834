#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace Tovrin::Services::ExternalServices::Analytics {

/// The heart of the analytics test scene: it starts the hub, logs the provider classes that the program has, and sends
/// a fixed series of events for a developer to look for at the other end.
class AnalyticsTestBehaviour final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<AnalyticsTestBehaviour>& type);

  /// Lists the six tests, and gives the slider a step for each.
  void SetupTest();
  void AddTest(std::function<void()> test) { _testList.push_back(std::move(test)); }

  /// Runs the tests, a second of game time apart. The button takes no taps meanwhile.
  void ClickStartTest();
  void ClickStartEvent();
  void ClickEndEvents();

private:
  void OnStart() override;
  void ListProviders() const;
  engine::Routine RunTests();

  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::RawImage> _initStatus;
  engine::Ref<engine::Button> _testButton;
  engine::Ref<engine::Text> _warningProviderCountText;
  std::vector<std::function<void()>> _testList;
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
