/*
 * Sends touches to a screen loaded from JSON and checks which widget receives them and what it
 * does in response. The fixture loads the screen into a test app, the tests touch it by screen
 * point, and results are read from the press recorders, the button's shot count and the widgets'
 * own state. Touch points are in pixels with y growing upwards, while sizes in the JSON are canvas
 * units.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using enum TouchEvent::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

// The JSON attaches this by name, so the type has to be registered before the screen loads. A
// cancelled press is written as "cancel" in place of "up", which lets tests tell the two endings
// apart.
class PressRecorder : public Behaviour, public IPressHandler {
public:
    std::vector<std::string> heard;

    void OnPointerDown(const PointerEvent& event) override { heard.push_back(fmt::format("down {}", event.finger)); }
    void OnPointerUp(const PointerEvent& event) override { heard.push_back(event.isCancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
};

// The points used below fit a 540 by 960 screen at half a pixel per unit: Fire's 200 units become
// 100 pixels, which puts its center at (490, 50). Pad lies behind its siblings and gets the
// touches they let through.
const char* const screen = R"({"type": "Scene", "children": {
  "Eye": {"position": [3, 40, -7], "rotation": [50, -45, 0], "behaviours": {"Camera": {}}},
  "Canvas": {"behaviours": {"Canvas": {"camera": "Eye"}}, "children": {
    "Pad": {"behaviours": {"PressRecorder": {}}},
    "Group": {"behaviours": {"CanvasGroup": {}, "HitTester": {}}, "children": {
      "Fire": {"behaviours": {"UIRect": {"anchor": "bottom-right", "size": 200}, "Button": {}, "PressRecorder": {}},
               "children": {"Icon": {"behaviours": {"Image": {"blocksTouches": true}}}}}}},
    "Decoration": {"behaviours": {"Image": {}}},
    "Volume": {"behaviours": {"UIRect": {"anchor": "left", "size": [400, 100]}, "Slider": {"handle": "Knob"}},
               "children": {"Knob": {"behaviours": {"UIRect": {"size": 50}}}}},
    "Mute": {"behaviours": {"UIRect": {"anchor": "right", "size": 100}, "Toggle": {"mark": "Tick"}},
             "children": {"Tick": {}}},
    "List": {"behaviours": {"UIRect": {"anchor": "top", "height": 600}, "ScrollView": {"content": "Rows"}},
      "children": {"Rows": {"behaviours": {"UIRect": {"anchor": "top", "fit": "height"}, "VerticalLayout": {}},
        "children": {
          "FirstRow": {"behaviours": {"UIRect": {"height": 500}, "PressRecorder": {}}},
          "LastRow": {"behaviours": {"UIRect": {"height": 1000}, "PressRecorder": {}}}}}}}}}}})";

class WidgetTouchTest : public testing::Test {
protected:
    WidgetTouchTest() {
        app.Load("Screen");
        Input::setMultiTouchEnabled(true);
        app.Named("Fire").Get<Button>().clicked.Add(app.Named("Fire"), [this] { ++shots; });
    }

    Vector2 Center(const std::string& name) { return UIRect::Of(app.Named(name)).screenCenter(); }
    // Empties the list while reading it, so a check covers only what was heard since the previous
    // one.
    std::vector<std::string> Heard(const std::string& name) {
        return std::exchange(app.Named(name).Get<PressRecorder>().heard, {});
    }
    float scrolled() { return UIRect::Of(app.Named("Rows")).anchoredPosition().y; }

    TestApp app{
        {.files = {{"Screen.json", screen}}, .registerTypes = [](TypeRegistry& types) { types.Add<PressRecorder>(); }}};
    int shots = 0;
};

TEST_F(WidgetTouchTest, TwoFingersWorkTwoWidgetsAtOnce) {
    app.Touch(Down, {100, 100}, 4);
    app.Touch(Down, Center("Fire"), 7);
    // A press stays with the widget where it began. Finger 4 is now over Fire, yet Pad hears its
    // release, without a click because the release is not over Pad.
    app.Touch(Move, Center("Fire"), 4);
    app.Touch(Up, Center("Fire"), 7);
    EXPECT_THAT(Heard("Pad"), ElementsAre("down 4"));
    app.Touch(Up, Center("Fire"), 4);

    EXPECT_THAT(Heard("Fire"), ElementsAre("down 7", "up", "click"));
    EXPECT_THAT(Heard("Pad"), ElementsAre("up"));
    EXPECT_EQ(shots, 1);
}

TEST_F(WidgetTouchTest, AnInterruptedPressIsReleasedButClicksNothing) {
    const Vector2 fire = Center("Fire");
    app.Touch(Down, fire);
    // Deactivating the group mid-press still ends the press with "up", but no click may follow.
    app.Named("Group").setActive(false);
    app.Touch(Up, fire);
    EXPECT_THAT(Heard("Fire"), ElementsAre("down 0", "up"));

    app.Named("Group").setActive(true);
    app.Touch(Down, fire);
    app.host().Send(FocusEvent{false});
    app.RunFrames();
    EXPECT_THAT(Heard("Fire"), ElementsAre("down 0", "cancel"));

    app.host().Send(FocusEvent{true});
    app.Touch(Down, fire);
    // The pressed widget is gone before the release, which must not fall through to Pad although
    // Pad lies under the finger.
    app.Named("Fire").Destroy();
    app.RunFrames();
    app.Touch(Up, fire);
    EXPECT_THAT(Heard("Pad"), IsEmpty());
    EXPECT_EQ(shots, 0);
}

TEST_F(WidgetTouchTest, AButtonThatShrinksAwayFromTheFingerStillClicks) {
    // One pixel inside the left edge, as the half width is 50. At scale 0.9 the half width is 45,
    // so the finger is outside the button when it lifts.
    const Vector2 edge = Center("Fire") - Vector2(49, 0);
    app.Touch(Down, edge);
    app.Named("Fire").transform().setLocalScale(Vector3(0.9f));
    app.Touch(Up, edge);
    EXPECT_EQ(shots, 1);
}

TEST_F(WidgetTouchTest, GroupsDecideWhatIsSeenReachedAndOperated) {
    auto& group = app.Named("Group").Get<CanvasGroup>();
    group.interactable = false;
    app.Tap(Center("Fire"));
    EXPECT_EQ(shots, 0);

    // Invisible is not the same as untouchable: at alpha 0 FindVisible skips the button, but it
    // still takes the touch until blocksTouches or the HitTester is switched off.
    group.alpha = 0;
    EXPECT_EQ(Widgets::FindVisible("Fire"), nullptr);
    EXPECT_EQ(Widgets::TouchTarget(Center("Fire")), &app.Named("Fire"));

    group.blocksTouches = false;
    EXPECT_EQ(Widgets::TouchTarget(Center("Fire")), &app.Named("Pad"));

    group.blocksTouches = true;
    app.Named("Group").Get<HitTester>().setEnabled(false);
    EXPECT_EQ(Widgets::TouchTarget(Center("Fire")), &app.Named("Pad"));
}

TEST_F(WidgetTouchTest, ACameraCanvasPutsEverythingAtTheSameScreenPoints) {
    app.Named("Canvas").Get<Canvas>().space = Canvas::Space::Camera;
    app.RunFrames();
    EXPECT_LT(glm::distance(Widgets::FindVisible("Fire")->screenCenter(), Vector2(490, 50)), 0.1f);
    // Fire spans x from 440 to 540 and y from 0 to 100, so this tap is just inside and the next
    // just outside.
    app.Tap({445, 95});
    app.Tap({435, 95});
    EXPECT_EQ(shots, 1);
}

TEST_F(WidgetTouchTest, ADragScrollsWithoutClickingTheRowAndATapClicksIt) {
    app.Touch(Down, {200, 750});
    // Three pixels are too few to start a drag, so the row keeps its press and clicks.
    app.Touch(Move, {200, 753});
    app.Touch(Up, {200, 753});
    EXPECT_THAT(Heard("FirstRow"), ElementsAre("down 0", "up", "click"));
    EXPECT_EQ(scrolled(), 0);

    app.Touch(Down, {200, 750});
    app.Touch(Move, {200, 850});
    // Holding still before the release leaves no speed for a glide, so the list stays at the
    // dragged distance: 100 pixels, or 200 units.
    app.RunFor(0.5);
    app.Touch(Up, {200, 850});
    app.RunFor(1);
    EXPECT_THAT(Heard("FirstRow"), ElementsAre("down 0", "cancel"));
    EXPECT_NEAR(scrolled(), 200, 0.1);
}

TEST_F(WidgetTouchTest, AFlungListGlidesAndComesToRestAtItsEnd) {
    EXPECT_EQ(Widgets::FindVisible("LastRow"), nullptr);
    EXPECT_EQ(Widgets::TouchTarget({270, 600}), &app.Named("Pad"));

    // The glide must work while game time stands still. The finger covers 200 pixels, or 400
    // units, and the glide adds the other 500 up to the end at 900: rows of 500 and 1000, less the
    // view's 600.
    Time::setTimeScale(0);
    app.Touch(Down, {200, 700});
    for (int y = 750; y <= 900; y += 50) app.Touch(Move, {200, y});
    app.Touch(Up, {200, 900});
    app.RunFor(2);
    EXPECT_NEAR(scrolled(), 900, 0.01);
    EXPECT_NE(Widgets::FindVisible("LastRow"), nullptr);
}

TEST_F(WidgetTouchTest, SlidersAndTogglesShowWhatWasChosen) {
    app.Touch(Down, {50, 480});
    EXPECT_FLOAT_EQ(app.Named("Volume").Get<Slider>().value(), 0.25f);
    // Far outside the slider, whose 400 units span x from 0 to 200. The drag keeps hold of it and
    // the value stops at its end, leaving the knob at x 200.
    app.Touch(Move, {400, 100});
    app.Touch(Up, {400, 100});
    EXPECT_EQ(Center("Knob"), Vector2(200, 480));

    EXPECT_FALSE(app.Named("Tick").isActive());
    app.Tap(Center("Mute"));
    EXPECT_TRUE(app.Named("Tick").isActive());
}

}  // namespace
}  // namespace Corvane::Testing
