/*
 * Checks that calendar time keeps moving forward when the wall clock is set back, and that losing
 * focus ends every touch.
 */
#include <gmock/gmock.h>

#include "engine/host/input.h"
#include "engine/host/preferences.h"
#include "engine/host/steady_calendar.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using namespace std::chrono_literals;

TEST(Host, TheCalendarCannotBeSetBackWithinOrBetweenRuns) {
    TestApp app;
    app.RunFrames();
    const DateTime start = SteadyCalendar::now();
    app.host().ShiftWallClock(-48h);
    app.RunFor(2);
    EXPECT_EQ(SteadyCalendar::now(), start + 2s);

    Preferences::Set("colour", "blue");
    app.Reboot();
    // The wall clock is still two days behind, so the time reached must have outlived the reboot.
    EXPECT_GE(SteadyCalendar::now(), start + 2s);
    EXPECT_EQ(Preferences::Get("colour"), "blue");

    app.host().ShiftWallClock(72h);
    // Shifts of -48 and +72 hours leave the clock 24 hours ahead, plus the 2 seconds run.
    EXPECT_EQ(SteadyCalendar::now(), start + 24h + 2s);
}

TEST(Host, LosingFocusCancelsEveryFingerAndStrayEventsAreDropped) {
    using enum TouchEvent::Phase;
    TestApp app;
    Input::setMultiTouchEnabled(true);
    app.Touch(Down, {1, 1}, 0);
    app.Touch(Down, {2, 2}, 7);
    app.host().Send(FocusEvent{false});
    // Finger 7 is already cancelled, so this must not add a third event.
    app.Touch(Up, {2, 2}, 7);

    const auto isCancel = testing::Field(&TouchEvent::phase, Cancel);
    EXPECT_THAT(Input::touchEvents(), testing::ElementsAre(isCancel, isCancel));
    EXPECT_TRUE(Input::fingers().empty());
}

}  // namespace
}  // namespace Corvane::Testing
