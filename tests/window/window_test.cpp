// The real game in a real window, on a virtual display, worked by real mouse and key events.

#include <fmt/core.h>

#include <cstdlib>

#include "app/modules.h"
#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "game/economy/idle_upgrade_data.h"
#include "host/desktop/desktop.h"
#include "support/test_run.h"
#include "window/close_button.h"

using namespace engine;

namespace {

/// Runs an xdotool command on the game's window, which it names as %1.
void OnWindow(const std::string& command) {
  if (std::system(("xdotool search --name '^Pellmoor$' " + command).c_str()) != 0) {
    throw std::runtime_error("xdotool failed to " + command);
  }
}

Size2 Screen() { return Platform().device->ScreenSize(); }

/// The player. It lives in the game, so that it can wait for what each of its actions should bring about.
class Player final : public Component {
  void OnStart() override { StartRoutine(Play()); }
  // A quit counts as expected only once Play has set _pressedClose; an earlier one is reported
  // with the step that was being waited for.
  void OnQuit() override { EXPECT_TRUE(_pressedClose) << "The game quit while waiting for " << _awaited; }

  Routine Play() {
    try {
      co_await Resize();
      co_await BuySpeed();
      co_await TypeAndGoBack();
      co_await Minimise();
      _pressedClose = true;
      PressCloseButton("Pellmoor");
      // This condition never holds: the quit is meant to cut the routine off here, and without one
      // Await gives up and throws.
      co_await Await("the game to quit", [] { return false; });
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
      Runtime::Current().RequestQuit();
    }
  }

  Routine Resize() {
    EXPECT_GT(Screen().y, Screen().x);
    EXPECT_LE(Screen().y, 720);
    OnWindow("windowmove %1 0 0 windowsize %1 400 600 windowfocus %1");
    // Focus is waited for as well as size, because the key presses later on go to whichever window
    // has the focus.
    co_await Await("the new size", [] { return Screen() == Size2(400, 600) && Runtime::Current().HasFocus(); });
  }

  Routine BuySpeed() {
    co_await Await("the first stage", [] { return EventSystem::TapPointOf("SpeedButton") && Time::Now() > 2; });
    const Size2 point = EventSystem::TapPointOf("SpeedButton").value();
    // Tap points count y from the bottom and xdotool counts it from the top: on a screen 600 high,
    // y 150 becomes 450.
    OnWindow(fmt::format("mousemove --window %1 {} {} click 1", point.x, Screen().y - point.y));
    co_await Await("the purchase", [] { return Pellmoor::Balancing::IdleUpgradeData::Speed().CurrentLevel() == 1; });
  }

  Routine TypeAndGoBack() {
    // Window 0 tells xdotool to type through the XTEST extension, as a keyboard would, and not to
    // send the event to the window that the search found.
    OnWindow("key --window 0 a");
    co_await Await("the letter", [] { return !Input::TextEvents().empty() && Input::TextEvents()[0].text == "a"; });
    OnWindow("key --window 0 Escape");
    co_await Await("the back key", [] { return Input::BackPressed(); });
  }

  Routine Minimise() {
    Graphics::OnCompose().Add(this, [this](Frame&) { ++_framesDrawn; });
    co_await Seconds(0.1);
    EXPECT_GT(_framesDrawn, 0);

    OnWindow("windowunmap %1");
    co_await Await("the window to go",
                   [] { return !Platform().renderer->IsShowing() && !Runtime::Current().HasFocus(); });
    // The count starts again only once the window is gone, so frames drawn while it was going do
    // not matter.
    _framesDrawn = 0;
    co_await Seconds(0.5);
    EXPECT_EQ(_framesDrawn, 0);
  }

  // Tests the condition at once and then once a frame, and throws after 60 seconds. The condition
  // is a plain function pointer, so a lambda passed here cannot capture anything. The text is kept
  // as a pointer for OnQuit, so it has to outlive the wait, as a literal does.
  Routine Await(const char* what, bool (*holds)()) {
    _awaited = what;
    for (const double deadline = Time::Real() + 60; !holds(); co_await NextFrame()) {
      if (Time::Real() > deadline) throw std::runtime_error(fmt::format("Gave up waiting for {}", what));
    }
  }

  const char* _awaited = "its start";
  int _framesDrawn = 0;
  bool _pressedClose = false;
};

void AddPlayer() {
  SceneObject& player = SceneObject::Create("Player");
  // The routine has to go on when the game changes scenes, so its object must not go with the
  // scene.
  player.KeepOnSceneLoad();
  player.Add<Player>();
  Log::OnMessage().Add([](LogLevel level, std::string_view text) { EXPECT_LT(level, LogLevel::Error) << text; });
}

TEST(WindowTest, TheGameIsPlayedWithMouseAndKeysAndKeepsThePurchaseWhenClosed) {
  const TemporaryFolder home;
  // Has to be set before the game starts, so that it keeps its data in the temporary folder.
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  std::vector<Module> all = modules::All();
  all.push_back({"player", [](TypeRegistry& types) { types.AddStartHook(AddPlayer); }});
  host::PlayOnDesktop(all);

  // A separate process starts on the data that the closed game left behind. The status of a
  // pipeline is that of its last command, so the result checked is the one from playtest.
  const std::string replay = "printf 'wait 1\\nexpect speed == 1\\n' | ./playtest --data " + home.Path() + "/pellmoor";
  EXPECT_EQ(std::system(replay.c_str()), 0);
}

}  // namespace
