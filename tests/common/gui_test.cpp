/*
 * Tests the shared interface parts, such as windows, dialogs, lists, a selector, time displays,
 * localized labels and pooled bars, in small scenes written as JSON text. Show puts the children
 * given by a test into a canvas, adds a common services object and the dialog templates, registers
 * the types and loads the scene. The tests then find objects by name, tap them or let time pass,
 * and read back texts, transparency and active state. ModalTest builds on this with a fixed scene
 * and a list of notes that records which dialog was showing when a callback ran.
 */
#include <gmock/gmock.h>

#include "common/behaviours/component_cache.h"
#include "common/behaviours/pause_manager.h"
#include "common/gui/counter.h"
#include "common/gui/cycle_list.h"
#include "common/gui/modal_service.h"
#include "common/gui/scroll_list_pooled.h"
#include "common/gui/stoper_indicator.h"
#include "common/gui/window.h"
#include "common/localization/localization_service.h"
#include "common/pools/world_ui_pool_service.h"
#include "common/register_types.h"
#include "common/storage/encrypted_file_storage.h"
#include "engine/host/steady_calendar.h"
#include "engine/render/texture.h"
#include "engine/widgets/widgets.h"
#include "entity_model/entities.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using namespace GUI;
using namespace std::chrono_literals;
using testing::ElementsAre;

// Binds what the tests need beyond the installers listed in the services JSON. The scene refers to
// it by type name, so it has to be registered before loading.
class GuiInstaller : public SceneInstaller {
public:
    void InstallBindings(Container& container) override {
        container.Bind<Contexts>().ToSingle();
        StorageInstaller().InstallBindings(container);
        ComponentCacheInstaller().InstallBindings(container);
        ScrolledListInstaller().InstallBindings(container);
    }
};

// Counts the back keys that reach the screen below the dialogs.
class MenuBackButton : public HardwareButton {
public:
    int presses = 0;

private:
    void Clicked() override { ++presses; }
};

// Scene JSON names behaviours by plain class names, so the list templates need concrete classes,
// even empty ones, for their int versions.
class NumberRow : public ScrolledListElement<int> {};
class NumberList : public ScrollListPooled<int> {};
class PlainList : public ScrolledList<int, NumberRow> {};

class NumberPicker : public CycleList<int> {
    std::string GetLabel(const int& number) const override { return std::to_string(number); }
};

// A fragment without outer braces, because Show places it among the children of the scene. A
// reference of "." points at the object itself, where the manager it needs also sits. The code go
// has an English and a Polish text, which the counter and label tests rely on.
const char* const services = R"("Services": {"behaviours": {
    "UpdateManager": {}, "UpdateManagerInstaller": {"updateManager": "."}, "GuiInstaller": {},
    "ApplicationEventManager": {}, "AppEventsInstaller": {"appEventManager": "."},
    "ObjectPoolInstaller": {}, "PauseManager": {}, "Timer": {},
    "InstallerList": {"installers": [
        {"type": "SaveCodecInstaller", "config": {"type": "SaveCodecConfig", "pass": "password", "mixingText": "mix"}},
        {"type": "PrewarmInstaller", "config": {"type": "PrewarmConfig"}},
        {"type": "ModalInstaller", "modalConfig": {"type": "ModalConfig", "modalTemplate": "Dialog"}},
        {"type": "LocalizationInstaller", "supportedLanguages": ["en_US", "PL"], "localizationStorage": {
            "type": "LocalizationStorage",
            "localizations": [{"code": "go", "textEN_US": "Go", "textPL": "Idź"}]}}]}}})";

// ModalWindow finds its parts through the child names listed here, so renaming a child means
// changing both places. Background is a button beside the panel, and the image of the panel blocks
// touches, so a tap inside the panel does not reach Background and close the dialog.
const char* const dialog = R"({"type": "Template", "behaviours": {"CanvasGroup": {}, "ModalWindow": {
    "closeButton": "Close", "icon": "Icon", "headerText": "Header", "imageLayout": "Block", "image": "Picture",
    "rawImage": "Live", "textRight": "Right", "textBottom": "Bottom", "buttonsPanel": "Buttons",
    "buttonTemplate": "DialogButton", "bgButton": "Background"}},
  "children": {
    "Background": {"behaviours": {"Button": {}}},
    "Panel": {"behaviours": {"UIRect": {"width": 900, "fit": "height"}, "VerticalLayout": {},
                             "Image": {"blocksTouches": true}}, "children": {
      "Icon": {"behaviours": {"Image": {}}},
      "Header": {"behaviours": {"Label": {}}},
      "Bottom": {"behaviours": {"Label": {}}},
      "Block": {"behaviours": {"UIRect": {"height": 0}, "HorizontalLayout": {}}, "children": {
        "Picture": {"behaviours": {"Image": {}}},
        "Live": {"behaviours": {"UIRect": {"size": 0}, "RawImage": {}}},
        "Right": {"behaviours": {"Label": {}}}}},
      "Buttons": {"behaviours": {"UIRect": {"height": 130}, "HorizontalLayout": {}}},
      "Close": {"behaviours": {"UIRect": {"size": 100}, "CanvasGroup": {}, "Button": {}, "ModalHardwareButton": {}}}}}}})";

const char* const dialogButton = R"({"type": "Template",
    "behaviours": {"Image": {}, "Button": {}, "ModalHardwareButton": {}},
    "children": {"Image": {"behaviours": {"Image": {}}}, "Text": {"behaviours": {"Label": {}}}}})";

class GuiTest : public testing::Test {
protected:
    // Doubled braces are literal braces to fmt; the three single pairs take the services, the
    // comma rule and the children of the canvas. The new app replaces the one before, so a test
    // may call this repeatedly, but references into the earlier scene are then invalid.
    void Show(const std::string& children) {
        const std::string scene = fmt::format(
            R"({{"type": "Scene", "children": {{{}, "Canvas": {{"behaviours": {{"Canvas": {{}}}}, "children": {{{}}}}}}}}})",
            services, children);
        app.emplace(
            TestAppOptions{.files = {{"Main.json", scene},
                                     {"Dialog.json", dialog},
                                     {"DialogButton.json", dialogButton},
                                     {"Bar.json", R"({"type": "Template", "behaviours": {"CanvasGroup": {}}})"}},
                           .registerTypes = [](TypeRegistry& types) {
                               RegisterCommonTypes(types);
                               types.Add<GuiInstaller>();
                               types.Add<MenuBackButton>();
                               types.Add<NumberRow>();
                               types.Add<NumberList>();
                               types.Add<PlainList>();
                               types.Add<NumberPicker>();
                           }});
        app->Load("Main");
    }

    template <class T>
    T& On(const std::string& name) {
        return app->Named(name).Get<T>();
    }

    const std::string& TextOf(const std::string& name) { return On<Label>(name).text(); }
    // Goes through the touch position and not straight to the button, so something lying on top
    // would take the tap.
    void Tap(SceneObject& object) { app->Tap(UIRect::Of(object).screenCenter()); }

    /// The data of the rows that show, from the top down.
    std::vector<int> Rows() {
        std::vector<int> numbers;
        const auto add = [&](NumberRow& row) { numbers.push_back(row.DataCache()); };
        // Spare rows stay in the scene as inactive children and must not count as shown.
        app->Named("Rows").ForEachInChildren<NumberRow>(add, Inactive::Skip);
        return numbers;
    }

    // Empty until Show is called, because the app needs the scene text of the test when it is
    // built.
    std::optional<TestApp> app;
};

// Counts the update callbacks it receives from whatever it is subscribed to.
struct FrameCounter : Object, IUpdateable {
    int frames = 0;
    void UpdateCallback() override { ++frames; }
};

// Outer pauses the game when it opens and has an animation for either direction; Inner has none
// and is used to see what a hidden parent does to its children.
const char* const windows = R"("Outer": {"behaviours": {"CanvasGroup": {}, "Window": {"pauseOnOpen": true,
        "openAnimation": {"type": "CanvasGroupBouncyAnimation", "fadeDuration": 0.2, "bounceDuration": 0.4, "bounceSize": 0.5},
        "closeAnimation": {"type": "CanvasGroupFadeAnimation", "duration": 0.1}}},
    "children": {"Inner": {"behaviours": {"CanvasGroup": {}, "Window": {}, "Button": {}}}}})";

TEST_F(GuiTest, AWindowAnimatesThroughItsOwnPauseAndSilencesWhatIsInsideWhileHidden) {
    Show(windows);
    Window& outer = On<Window>("Outer");
    FrameCounter counter;
    // Inner is open itself but sits in a hidden window, so its subscriber must hear nothing.
    On<Window>("Inner").Subscribe(counter);
    app->RunFrames(3);
    EXPECT_EQ(counter.frames, 0);

    outer.Open();
    // Opening a second time must not start the animation again; the values below fit a single
    // start.
    outer.Open();
    app->RunFor(0.1);
    EXPECT_TRUE(PauseManager::isPaused());
    // Half of the 0.2 fade has passed, so the alpha is 0.5 although the game is paused. The
    // further 0.4 below takes the time past the bounce, and the scale is back at 1.
    EXPECT_NEAR(On<CanvasGroup>("Outer").alpha, 0.5, 1e-3);
    app->RunFor(0.4);
    EXPECT_EQ(outer.transform().localScale(), Vector3(1));
    EXPECT_EQ(Widgets::TouchTarget({270, 480}), &app->Named("Inner"));

    outer.Close();
    // Reset after Close, so just the updates during and after the closing fade are counted.
    counter.frames = 0;
    // The pause ends and touches stop with the call to Close itself, before the fade has run a
    // frame.
    EXPECT_FALSE(PauseManager::isPaused());
    EXPECT_EQ(Widgets::TouchTarget({270, 480}), nullptr);
    app->RunFor(1);
    // Inner keeps updating through the closing fade of 0.1, which is 5 frames, and hears nothing
    // for the rest of the second.
    EXPECT_EQ(counter.frames, 5);
}

TEST_F(GuiTest, AWindowEndsInTheStateLastAskedForWhateverWasAnimating) {
    Show(windows);
    Window& outer = On<Window>("Outer");
    outer.Open();
    app->RunFrames();
    // Closing interrupts the opening animation, which must not bring the window back when its time
    // is up.
    outer.Close();
    app->RunFor(1);
    EXPECT_FALSE(outer.isActive());

    // Without an opening animation nothing fades the window in, so Open itself has to undo the
    // transparency left by the earlier fade. The Close before it meets a window that is already
    // hidden.
    outer.openAnimation = nullptr;
    outer.Close();
    app->RunFrames();
    outer.Open();
    app->RunFor(1);
    EXPECT_EQ(On<CanvasGroup>("Outer").alpha, 1);
}

class ModalTest : public GuiTest {
protected:
    ModalTest() {
        Show(R"("Menu": {"behaviours": {"CanvasGroup": {}, "Window": {}, "MenuBackButton": {}}},
                "Dialogs": {"behaviours": {"ModalWindowRoot": {}}})");
    }

    static ModalService& modals() { return Scenes::container().Resolve<ModalService>(); }
    static bool isPaused() { return Scenes::container().Resolve<Contexts>().game.isPaused(); }
    // Names the visible dialog by its header.
    std::string shown() { return Widgets::FindVisible("Panel") ? TextOf("Header") : "nothing"; }
    SceneObject& ButtonAt(int index) { return app->Named("Buttons").child(index); }
    // The header is looked up when the returned function runs, not when it is made, so a note
    // tells what was on screen at the moment of the callback.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { notes.push_back(what + " over " + shown()); };
    }

    std::vector<std::string> notes;
};

TEST_F(ModalTest, ClosingADialogBringsBackTheOneBelowAsItWas) {
    EXPECT_EQ(shown(), "nothing");
    modals().ShowModal({.header = "first",
                        .contentRight = "note",
                        .onClosed = Note("first closed"),
                        .pause = true,
                        .buttons = {ButtonSetUp::Default()}});
    const RenderTexture picture;
    // Of the two buttons, A closes the dialog as buttons do by default, while B asks to leave it
    // open.
    modals().ShowModal(ModalWindowParams{.header = "second"}
                           .SetRenderTexture(&picture, {80, 80})
                           .SetOnClose(Note("second closed"))
                           .SetButtons({{"A", Note("A")}, {.text = "B", .onClick = Note("B"), .closeOnClick = false}}));
    EXPECT_TRUE(app->Named("Live").isActiveInScene());

    // B comes first because it leaves the dialog open; A then closes it and brings the first one
    // back.
    Tap(ButtonAt(1));
    Tap(ButtonAt(0));
    // The first dialog asked for the pause and is still open, so closing the second must not end
    // it.
    EXPECT_TRUE(isPaused());
    // The picture and the second button belonged to the dialog just closed and must not linger in
    // the one below, whose text has to return.
    EXPECT_FALSE(app->Named("Live").isActive());
    EXPECT_FALSE(ButtonAt(1).isActive());
    EXPECT_EQ(TextOf("Right"), "note");

    Tap(ButtonAt(0));
    // The order of the notes is part of the contract: the closing callback runs before that of the
    // button, and both run when the dialog below is already showing.
    EXPECT_THAT(notes,
                ElementsAre("B over second", "second closed over first", "A over first", "first closed over nothing"));
    EXPECT_FALSE(isPaused());
}

TEST_F(ModalTest, ClosingAllLeavesNothingBehind) {
    modals().ShowModal({.header = "first", .pause = true});
    modals().ShowModal("second", "text");
    modals().CloseAllModals();
    EXPECT_EQ(shown(), "nothing");
    EXPECT_FALSE(isPaused());

    modals().ShowModal("third", "text");
    // The header lies inside the panel, which blocks the touch, so the dialog stays. The tap near
    // the corner of the screen lands on the background and closes it.
    Tap(app->Named("Header"));
    EXPECT_EQ(shown(), "third");
    app->Tap({5, 5});
    EXPECT_EQ(shown(), "nothing");
}

TEST_F(ModalTest, TheLastOfSeveralButtonsIsGreen) {
    // Told apart by their addresses alone, so two equal empty sprites will do.
    const Sprite green({}, {1, 1}), blue({}, {1, 1});
    Scenes::container().Resolve<ModalConfig>().buttonGreen = &green;
    Scenes::container().Resolve<ModalConfig>().buttonBlue = &blue;
    // A single button stays blue; green marks the last one just when there are others before it.
    for (const std::vector<const Sprite*>& expected : {std::vector{&blue, &blue, &green}, std::vector{&blue}}) {
        modals().ShowModal({.buttons = std::vector(expected.size(), ButtonSetUp::Default())});
        for (int i = 0; i < std::ssize(expected); ++i) EXPECT_EQ(ButtonAt(i).Get<Image>().sprite, expected[i]) << i;
    }
}

TEST_F(ModalTest, EachBackKeyGoesToOneButtonTheDialogsBeforeTheScreens) {
    // The quit dialog lies below the notice and may receive the key only after the notice has
    // gone.
    modals().ShowModal(
        {.header = "quit",
         .buttons = {{.text = "NO", .onClick = Note("NO"), .isBackButton = true}, {"YES", Note("YES")}}});
    // Has both a close button and an OK marked as back button. One key press must reach just one
    // of them, and since the notes hold no OK, it is not the OK button.
    modals().ShowModal({.header = "notice",
                        .closeEnable = true,
                        .buttons = {{.text = "OK", .onClick = Note("OK"), .isBackButton = true}}});
    app->Press(Key::Escape);
    EXPECT_EQ(shown(), "quit");
    app->Press(Key::Escape);
    EXPECT_THAT(notes, ElementsAre("NO over nothing"));
    EXPECT_EQ(On<MenuBackButton>("Menu").presses, 0);

    // With no dialog left the key reaches the menu and is counted once. The second Escape comes
    // while the menu is closed and must be neither counted then nor delivered when the menu opens
    // again.
    app->Press(Key::Escape);
    On<Window>("Menu").Close();
    app->Press(Key::Escape);
    On<Window>("Menu").Open();
    app->RunFrames();
    EXPECT_EQ(On<MenuBackButton>("Menu").presses, 1);
}

// The list is 500 high and a row 50, so ten rows fill the view exactly.
std::string ListOf(const std::string& type) {
    return R"("List": {"behaviours": {"UIRect": {"height": 500}, ")" + type + R"(": {}}, "children": {
        "View": {"behaviours": {"ScrollView": {"content": "Rows"}}, "children": {
          "Rows": {"behaviours": {"UIRect": {"anchor": "top", "pivot": "top", "height": 0}, "ScrolledPanel": {}},
            "children": {"Row": {"behaviours": {"UIRect": {"anchor": "top", "pivot": "top", "height": 50},
                                                "NumberRow": {}}}}}}}}})";
}

// Both ends are included.
std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers;
    for (int i = first; i <= last; ++i) numbers.push_back(i);
    return numbers;
}

TEST_F(GuiTest, APooledListKeepsRowsOnlyAroundItsView) {
    Show(ListOf("NumberList"));
    NumberList& list = On<NumberList>("List");
    UIRect& content = On<UIRect>("Rows");
    list.LoadView(Numbers(0, 99));

    // Scrolled by 51, the view runs from 51 to 551 and touches rows 1 to 11. At 4300 row 86 starts
    // exactly at the upper edge, and row 85, which ends there, is kept as well. The jumps go down
    // and back up, so rows have to be reused in both directions.
    const std::tuple<float, int, int> cases[] = {{0, 0, 9}, {51, 1, 11}, {4500, 89, 99}, {4300, 85, 95}, {10, 0, 10}};
    for (const auto& [scrolled, first, last] : cases) {
        content.setAnchoredPosition({0, scrolled});
        app->RunFrames();
        EXPECT_EQ(Rows(), Numbers(first, last)) << scrolled;
    }
    // At most eleven rows show at once in these cases, however long the list; a twelfth child
    // leaves room for the Row that comes with the scene.
    EXPECT_EQ(app->Named("Rows").children().size(), 12u);

    list.ScrollTo(20, 1);
    const auto rows = app->Named("Rows").FindAllInChildren<NumberRow>(Inactive::Skip);
    // The last row that shows holds 19, so the target index 20 itself is just out of view.
    EXPECT_EQ(rows.back()->DataCache(), 19);
    EXPECT_EQ(rows.back()->rect().screenCenter(), Vector2(270, 367.5));

    list.LoadView({});
    app->RunFor(1);
    EXPECT_THAT(Rows(), testing::IsEmpty());
}

TEST_F(GuiTest, APlainListReusesItsRowsInOrder) {
    Show(ListOf("PlainList"));
    On<PlainList>("List").LoadView(Numbers(1, 7));
    // The shorter list needs four of the seven rows; the others are hidden and kept, which is why
    // the number of children below does not shrink.
    On<PlainList>("List").LoadView(Numbers(11, 14));
    EXPECT_EQ(Rows(), Numbers(11, 14));
    EXPECT_EQ(app->Named("Rows").children().size(), 8u);
}

TEST_F(GuiTest, ASelectorStopsOrWrapsAtItsEnds) {
    // One digit for each press of Prev, Next, Next, Next, Prev, starting at 1. Without looping the
    // ends hold: 1, 2, 3, 3, 2. With looping Prev goes from 1 to 3 and Next from 3 to 1: 3, 1, 2,
    // 3, 2.
    for (const auto& [looping, expected] : {std::pair{"false", "12332"}, std::pair{"true", "31232"}}) {
        Show(std::string(R"("Picker": {"behaviours": {"Label": {}, "NumberPicker": {"nextButton": "Next",
                "prevButton": "Prev", "elementLabel": ".", "looping": )") +
             looping + R"(}},
            "children": {"Next": {"behaviours": {"Button": {}}}, "Prev": {"behaviours": {"Button": {}}}}})");
        On<NumberPicker>("Picker").LoadView({1, 2, 3});
        std::string seen;
        for (const char* button : {"Prev", "Next", "Next", "Next", "Prev"}) {
            On<Button>(button).Submit();
            seen += TextOf("Picker");
        }
        EXPECT_EQ(seen, expected);

        // With nothing to choose from, a press must not pick an element, and the label is blank.
        On<NumberPicker>("Picker").LoadView({});
        On<Button>("Next").Submit();
        EXPECT_EQ(TextOf("Picker"), "");
    }
}

TEST_F(GuiTest, ACounterShowsTheTwoLargestUnitsAndFinishesOnce) {
    Show(R"("Clock": {"behaviours": {"Label": {}, "Counter": {"prefix": "go"}}})");
    Counter& counter = On<Counter>("Clock");
    // Smaller units are dropped, not rounded: 27 hours and 20 minutes show as 1d3h. A zero in the
    // second unit still shows, as in 3h0m, and seconds are padded to two digits.
    const std::pair<TimeSpan, std::string> cases[] = {
        {27h + 20min, "Go 1d3h"}, {3h + 5s, "Go 3h0m"}, {7min + 5s, "Go 7m05s"}, {3s, "Go 03s"}};
    for (const auto& [left, expected] : cases) {
        counter.Set(SteadyCalendar::now() + left);
        EXPECT_EQ(TextOf("Clock"), expected);
    }

    int finishes = 0;
    // Added after the last Set, so it belongs to the countdown of 3 seconds that is still running.
    counter.On([&] { ++finishes; });
    app->RunFor(1.5);
    // About 1.5 seconds are left, and either way of rounding them is accepted.
    EXPECT_THAT(TextOf("Clock"), testing::AnyOf("Go 02s", "Go 01s"));
    app->RunFor(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TextOf("Clock"), "");
    EXPECT_FALSE(counter.isCounting());
}

TEST_F(GuiTest, AStopwatchStepsOnTheMinuteUntilItIsHidden) {
    Show(R"("Watch": {"behaviours": {"Label": {}, "StoperIndicator": {"timerText": "."}}})");
    On<StoperIndicator>("Watch").SetTime(5);
    // Replaces the 5 seconds set before, which must not run out on their own. 4470 seconds are 1
    // hour, 14 minutes and 30 seconds.
    On<StoperIndicator>("Watch").SetTime(74 * 60 + 30);
    // One frame of 29 seconds leaves 74 minutes and 1 second, shown rounded up as 01:15. After 2
    // and 61 more, 72 minutes and 58 seconds are left, shown as 01:13.
    app->RunFrame(29);
    EXPECT_EQ(TextOf("Watch"), "01:15");
    app->RunFrame(2);
    app->RunFrame(61);
    EXPECT_EQ(TextOf("Watch"), "01:13");

    // Hiding the watch stops its updates, so the text stays although another minute passes.
    On<StoperIndicator>("Watch").SetActive(false);
    app->RunFrame(61);
    EXPECT_EQ(TextOf("Watch"), "01:13");
}

TEST_F(GuiTest, LocalizedLabelsJoinTheirPartsAndFollowTheLanguage) {
    Show(R"("Known": {"behaviours": {"Label": {"text": "go + \" now!\""}, "LocalizeLabel": {}}},
            "Unknown": {"behaviours": {"Label": {"text": "stop"}, "LocalizeLabel": {"uppercaseMode": false}}})");
    // The text is an expression: the code go is looked up, the quoted part is taken literally, and
    // the joined result is put in capitals.
    EXPECT_EQ(TextOf("Known"), "GO NOW!");
    EXPECT_EQ(TextOf("Unknown"), "[no code]stop");

    // A destroyed label must no longer be told about a change of language; the frames give the
    // destruction time to finish.
    app->Named("Unknown").Destroy();
    app->RunFrames();
    Scenes::container().Resolve<LocalizationService>().setCurrentLanguage(Language::PL);
    // The capital of ź lies outside ASCII, so the conversion has to know more than the plain
    // letters.
    EXPECT_EQ(TextOf("Known"), "IDŹ NOW!");
}

TEST_F(GuiTest, TheWorldPoolHidesByTransparencyAndHandsBackTheSameObject) {
    Show("");
    auto& pool = Scenes::container().Create<WorldUIPoolService>();
    SceneObject& bar = pool.Create(AssetLibrary::Get<Template>("Bar"), {1, 2, 3}, {});
    EXPECT_EQ(bar.transform().position(), Vector3(1, 2, 3));
    pool.Destroy(bar);
    // The bar given back stays active and is hidden by an alpha of 0, so code that asks for active
    // objects will still find it.
    EXPECT_TRUE(bar.isActiveInScene());
    EXPECT_EQ(bar.Get<CanvasGroup>().alpha, 0);

    // Comparing addresses shows that the bar was reused and not built again, and reuse has to make
    // it visible once more.
    EXPECT_EQ(&pool.Create(AssetLibrary::Get<Template>("Bar")), &bar);
    EXPECT_EQ(bar.Get<CanvasGroup>().alpha, 1);
}

}  // namespace
}  // namespace Corvane::Testing
