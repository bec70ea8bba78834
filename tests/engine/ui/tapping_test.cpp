/*
 * Pushes presses, releases and key edits into the input, steps the run so that they are handled,
 * and looks at which buttons and volumes answered. The fixture listens to every button and volume
 * and notes their names in the order of the taps. What EventSystem says can be tapped is held
 * against what a real tap does, so the two cannot drift apart. Volumes in the scene come after the
 * interface, which can cover them.
 */
#include "engine/graphics/camera.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/tap_volume.h"
#include "engine/ui/text.h"
#include "support/screen.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;

namespace {

constexpr Vec2 Middle{270, 480};
const std::string Play = R"({"name": "Play", "components": {"RectTransform": {"size": 200}, "Button": {}}})";

class Tapping : public testing::Test {
protected:
  // Listens to all buttons and volumes there are after loading, so a scene has to be loaded before
  // this call for its volumes to be heard. A second call in the same run would add a second
  // listener to those already heard.
  void Load(const std::string& objects) {
    LoadInterface(run, "[" + objects + "]");
    for (Button* button : Scenes::FindAll<Button>()) Record(*button, button->onClick);
    for (TapVolume* volume : Scenes::FindAll<TapVolume>()) Record(*volume, volume->onTap);
  }

  // Steps after each event, so a press and its release fall into different frames.
  void Point(Kind kind, Vec2 position) {
    Input::Push(PointerEvent{kind, position});
    run.Step();
  }

  // Hands over the names and leaves the list empty, so each check sees the taps since the one
  // before.
  std::vector<std::string> TakeTaps() { return std::exchange(_taps, {}); }

  TestRun run;

private:
  void Record(Component& receiver, Event<>& event) {
    // The name is copied now, so the listener need not ask the receiver for it later.
    event.Add([this, name = receiver.Owner().Name()] { _taps.push_back(name); });
  }

  std::vector<std::string> _taps;
};

TEST_F(Tapping, ReachesAButtonExactlyWhenTheQueriesSaySo) {
  // One helper puts the button inside a parent with the given fields. The other lists a second
  // object after it, which is drawn over the button unless its canvas is sorted lower.
  const auto under = [](const std::string& keys) { return "{" + keys + R"(, "children": [)" + Play + "]}"; };
  const auto behind = [](const std::string& parts) { return Play + R"(, {"components": {)" + parts + "}}"; };
  // A clear image and a button that is switched off still stop a tap. An image that is disabled,
  // is no raycast target or is in a group that blocks nothing lets it through.
  const std::pair<std::string, bool> cases[] = {
      {Play, true},
      {under(R"("active": false)"), false},
      {under(R"("scale": 0)"), false},
      {under(R"("position": [2000, 0, 0])"), false},
      {under(R"("components": {"CanvasGroup": {"alpha": 0.1}})"), true},
      {under(R"("components": {"CanvasGroup": {"alpha": 0}})"), false},
      {under(R"("components": {"CanvasGroup": {"interactable": false}})"), false},
      {under(R"("components": {"CanvasGroup": {"blocksRaycasts": false}})"), false},
      {behind(R"("Image": {"color": "#00000000"})"), false},
      {behind(R"("Button": {"interactable": false})"), false},
      {behind(R"("Image": {"raycastTarget": false}, "Text": {"text": "Hello"})"), true},
      {behind(R"("Image": {"enabled": false})"), true},
      {behind(R"("Image": {}, "CanvasGroup": {"blocksRaycasts": false})"), true},
      {behind(R"("Image": {}, "Canvas": {"sortOrder": -1})"), true},
  };
  for (const auto& [objects, reached] : cases) {
    Load(objects);
    EXPECT_EQ(EventSystem::TapPointOf("Play").has_value(), reached) << objects;
    // As a number, reached is 1 or 0, so this also says that nothing besides "Play" can be tapped.
    EXPECT_EQ(EventSystem::TappableNames().size(), reached) << objects;
    TapAt(run, Middle);
    EXPECT_EQ(TakeTaps().size(), reached) << objects;
    run.Restart();
  }
}

TEST_F(Tapping, GoesToTheNearestButtonAboveTheImageThatWasHit) {
  Load(R"({"name": "Offer", "children": [
    {"name": "Buy", "components": {"RectTransform": {"size": 200}, "Button": {}}, "children": [
      {"name": "Icon", "components": {"RectTransform": {"anchor": "top", "size": 100}, "Image": {}}},
      {"name": "Badge", "components": {"RectTransform": {"size": 100}, "Button": {}}}]}]})");

  // The button reaches 50 pixels from the middle and the icon 25 to 75 above it. This point hits
  // the icon outside the button, and the tap climbs to "Buy".
  TapAt(run, Middle + Vec2(0, 70));
  TapAt(run, Middle);
  // The badge covers the middle of "Buy", so its tap point has to lie beside the badge. "Offer"
  // has no button of its own and answers with a point that taps the one within it.
  TapAt(run, EventSystem::TapPointOf("Buy").value());
  TapAt(run, EventSystem::TapPointOf("Offer").value());
  EXPECT_THAT(TakeTaps(), ElementsAre("Buy", "Badge", "Buy", "Buy"));
  // The topmost object comes first.
  EXPECT_THAT(EventSystem::RaycastAll(Middle), ElementsAre(&run.Object("Badge"), &run.Object("Buy")));

  run.Object("Buy").Require<Button>().SetInteractable(false);
  EXPECT_FALSE(EventSystem::TapPointOf("Buy")) << "the badge within it does not stand in for it";
}

TEST_F(Tapping, IsNoTapWhenThePressLeavesOrLosesItsButton) {
  Load(Play);
  // Both ways of missing: a press on the button let go outside, and a press outside let go on the
  // button.
  Point(Kind::Press, Middle);
  Point(Kind::Release, {10, 10});
  Point(Kind::Press, {10, 10});
  Point(Kind::Release, Middle);
  EXPECT_THAT(TakeTaps(), IsEmpty());

  Point(Kind::Press, Middle);
  Point(Kind::Release, Middle + 30.0f);
  EXPECT_THAT(TakeTaps(), ElementsAre("Play")) << "a finger may slide within the button";

  Point(Kind::Press, Middle);
  // The button goes while it is held down, so the release must cope with a pressed object that is
  // no more.
  run.Object("Play").Destroy();
  run.Step();
  Point(Kind::Release, Middle);
  EXPECT_THAT(TakeTaps(), IsEmpty());
}

TEST_F(Tapping, ReachesTheNearestVolumeUnlessTheInterfaceStopsIt) {
  run.LoadScene(R"([{"name": "Eye", "components": {"Camera": {}}},
    {"name": "Far", "position": [0, 0, 20], "scale": 3, "components": {"TapVolume": {"size": 2}}},
    {"name": "Near", "position": [0, 0, 10], "rotation": [0, 45, 0], "components": {"TapVolume": {}}},
    {"name": "Behind", "position": [0, 0, -5], "components": {"TapVolume": {}}}])");
  // Comes after the scene, so that the volumes are recorded as well as the panel.
  Load(R"({"name": "Panel", "components": {"Image": {}}})");
  // The panel has no button, but its image stops the tap, and the volumes behind it are not named
  // as tappable either.
  TapAt(run, Middle);
  EXPECT_THAT(EventSystem::TappableNames(), IsEmpty());

  run.Object("Panel").SetActive(false);
  Point(Kind::Press, Middle);
  Point(Kind::Release, Middle + Vec2(20, 0));
  TapAt(run, {5, 5});
  EXPECT_THAT(TakeTaps(), IsEmpty());

  TapAt(run, Middle);
  // "Near" hides the middle of "Far". Seen from the camera, "Far" spans 6 at a distance of 20 and
  // is the wider one, so there are points beside "Near" where it can be hit.
  TapAt(run, EventSystem::TapPointOf("Far").value());
  EXPECT_THAT(TakeTaps(), ElementsAre("Near", "Far"));
}

TEST_F(Tapping, ADragBeyondTheThresholdIsNoTapOnAVolume) {
  run.LoadScene(R"([{"components": {"Camera": {}, "EventSystem": {"dragThreshold": 30}}},
    {"name": "Ant", "position": [0, 0, 10], "components": {"TapVolume": {"size": 5}}}])");
  int taps = 0;
  run.Object("Ant").Require<TapVolume>().onTap.Add([&] { ++taps; });
  // With a threshold of 30, the drag of 25 counts as a tap and the one of 35 does not, so the
  // total is 1 after both.
  for (const float distance : {25, 35}) {
    Point(Kind::Press, Middle);
    Point(Kind::Release, Middle + Vec2(distance, 0));
    EXPECT_EQ(taps, 1);
  }
}

TEST_F(Tapping, FindsAnAnchoredButtonOverItsTarget) {
  run.LoadScene(R"([{"name": "Eye", "components": {"Camera": {}}}, {"name": "Ant", "position": [1, 0, 10]},
    {"components": {"Canvas": {}}, "children": [{"name": "Bubble", "components": {
      "RectTransform": {"size": 50}, "Button": {}, "WorldAnchor": {"target": "Ant", "offset": [0, 2, 0]}}}]}])");
  // The target stands at (1, 0, 10), and the offset of 2 upwards makes (1, 2, 10).
  const Vec2 expected = Camera::Main()->WorldToScreenPoint({1, 2, 10}).value();
  EXPECT_LT(glm::distance(EventSystem::TapPointOf("Bubble").value(), expected), 0.01f);

  // Without an active target the button cannot be tapped, though it is active itself.
  run.Object("Ant").SetActive(false);
  EXPECT_FALSE(EventSystem::TapPointOf("Bubble"));
}

TEST_F(Tapping, ASliderFillsItsImageWithinItsRange) {
  // The "." names the slider's own object, so the image beside it is the one filled.
  Load(R"({"name": "Progress", "components": {"Image": {}, "Slider": {"fill": "."}}})");
  Slider& slider = run.Object("Progress").Require<Slider>();
  EXPECT_EQ(slider.Require<Image>().FillAmount(), 0);
  slider.SetMaxValue(10);
  slider.SetValue(3);
  EXPECT_FLOAT_EQ(slider.Require<Image>().FillAmount(), 0.3f);
  // A lower maximum pulls the value of 3 down with it.
  slider.SetMaxValue(2);
  EXPECT_EQ(slider.Value(), 2);
}

TEST_F(Tapping, InputFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  Load(R"({"name": "Field", "components": {"RectTransform": {"size": 200}, "Text": {}, "InputField": {"text": "1"}}})");
  InputField& field = run.Object("Field").Require<InputField>();
  const auto type = [&](std::initializer_list<TextEvent> edits) {
    for (const TextEvent& edit : edits) Input::Push(edit);
    // All the edits are handled in one frame, in the order they were pushed.
    run.Step();
  };
  using enum TextEvent::Kind;

  // The field has not been tapped yet, so it does not have the keyboard.
  type({{Insert, "ignored"}});
  TapAt(run, Middle);
  // Starting from "1" with the caret at the end, the first backspace takes the second character
  // whole, not one of its bytes. The backspace at the start and the delete at the end do nothing.
  // The delete after Home takes the "1", and "x" goes in after the first character left.
  type(
      {{Insert, "蚂蚁2"}, {Left}, {Backspace}, {Home}, {Backspace}, {Delete}, {Right}, {Insert, "x"}, {End}, {Delete}});
  EXPECT_EQ(field.GetText(), "蚂x2");
  EXPECT_EQ(field.Require<Text>().GetText(), "蚂x2");

  // A tap outside takes the keyboard away and keeps the text.
  TapAt(run, {5, 5});
  type({{Insert, "ignored"}});
  EXPECT_EQ(field.GetText(), "蚂x2");
  EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace
