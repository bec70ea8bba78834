/*
 * Drives the analytics calls by hand or as a timed series, from the controls of a scene. On start
 * it opens the hub, fills a list of closures and logs the provider types found in the registry. A
 * test run then walks that list in a coroutine, moving the slider one step per closure. The
 * single-event clicks bypass the list and call the game catalogue directly.
 */
#include "analytics/analytics_test_behaviour.h"

#include "analytics/analytics_center.h"
#include "analytics/events/common_events.h"
#include "analytics/events/hyper_casual_game_events.h"
#include "analytics/providers/analytics_provider.h"
#include "engine/assets/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/log/velto_log.h"

using namespace engine;

namespace Tovrin::Services::ExternalServices::Analytics {

using enum COMPLETION_STATUS;

void AnalyticsTestBehaviour::Describe(TypeBuilder<AnalyticsTestBehaviour>& type) {
  type.Field("slider", &AnalyticsTestBehaviour::_slider)
      .Field("initStatus", &AnalyticsTestBehaviour::_initStatus)
      .Field("testButton", &AnalyticsTestBehaviour::_testButton)
      .Field("warningProviderCountText", &AnalyticsTestBehaviour::_warningProviderCountText)
      .Operation("ClickStartTest", &AnalyticsTestBehaviour::ClickStartTest)
      .Operation("ClickStartEvent", &AnalyticsTestBehaviour::ClickStartEvent)
      .Operation("ClickEndEvents", &AnalyticsTestBehaviour::ClickEndEvents);
}

void AnalyticsTestBehaviour::OnStart() {
  AnalyticsCenter::Init();
  // Reached when Init has returned; if it throws, the indicator does not turn green.
  _initStatus->SetColor({0, 1, 0, 1});
  SetupTest();
  ListProviders();
}

void AnalyticsTestBehaviour::ListProviders() const {
  // The type registry is asked for classes, not the hub for its instances, so a provider that the
  // configuration leaves out is listed too.
  const std::vector<const TypeInfo*> providers = Types().DerivedFrom(typeid(IAnalyticsProvider));
  _warningProviderCountText->Owner().SetActive(providers.empty());
  VeltoLog::Log(LogSource::Analytics, "List of used providers :");
  for (const TypeInfo* provider : providers) VeltoLog::Log(LogSource::Analytics, provider->name);
}

void AnalyticsTestBehaviour::SetupTest() {
  const EventParameters custom{{"test int", 1}};
  // Emptied first, so that a second call does not double the series.
  _testList.clear();
  AddTest([] { CommonEvents::OpenMenu("Test 1"); });
  AddTest([] { CommonEvents::OpenMenu("Test 2"); });
  AddTest([] { HyperCasualGameEvents::StartGame("test mode", 3, "toto", {}); });
  // The closure holds its own copy of the parameters, because it runs long after this function has
  // returned.
  AddTest([custom] { HyperCasualGameEvents::StartGame("test mode 2", 4, "biche", custom); });
  // Both ends refer to "test mode 2" at level 4, the game started last. This one clears the level,
  // so the failed end after it is reported as a retry.
  AddTest([] { HyperCasualGameEvents::EndGame(COMPLETE, 1, "NONE", 1); });
  AddTest([custom] { HyperCasualGameEvents::EndGame(FAIL, 0, "test", 1, custom); });
  _slider->SetMaxValue(static_cast<float>(_testList.size()));
  _slider->SetValue(0);
}

void AnalyticsTestBehaviour::ClickStartTest() {
  // Disabled until RunTests ends, so a second tap cannot start an overlapping run on the same
  // slider.
  _testButton->SetInteractable(false);
  _slider->SetValue(0);
  VeltoLog::Log(LogSource::Analytics, "Starting Test");
  StartRoutine(RunTests());
}

Routine AnalyticsTestBehaviour::RunTests() {
  for (std::size_t index = 0; index < _testList.size(); ++index) {
    _testList[index]();
    _slider->SetValue(_slider->Value() + 1);
    // The wait also follows the last test, so the button comes back about a second after it.
    co_await Seconds(1);
  }
  _testButton->SetInteractable(true);
}

void AnalyticsTestBehaviour::ClickStartEvent() {
  HyperCasualGameEvents::StartGame("simple start event", 1, "simple", {});
}

// Ends whichever game was started last, which may be one from the test series.
void AnalyticsTestBehaviour::ClickEndEvents() { HyperCasualGameEvents::EndGame(COMPLETE, 2, "NONE", 1); }

}  // namespace Tovrin::Services::ExternalServices::Analytics
