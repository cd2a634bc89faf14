#pragma once

#include <gmock/gmock.h>

#include "engine/widgets/label.h"
#include "engine/widgets/widgets.h"
#include "game_support/stage_test.h"

namespace Corvane::Testing {

/// The whole game, read as a player reads it: by what is visible.
class ScreenTest : public StageTest {
protected:
    static bool IsVisible(const std::string& name) { return Widgets::FindVisible(name) != nullptr; }

    static SceneObject& Visible(const std::string& name) {
        UIRect* rect = Widgets::FindVisible(name);
        if (!rect) throw std::runtime_error(name + " is not visible");
        return rect->object();
    }

    /// The text of the first label on or below a visible object.
    static std::string TextOf(const std::string& name) { return Visible(name).GetInChildren<Label>().text(); }

    /// The first behaviour of a class on or below an object, visible or not.
    template <class T>
    T& In(const std::string& name) {
        return app().Named(name).GetInChildren<T>();
    }

    /// Long enough for any window, popup or bar to come to rest.
    void Settle() { app().RunFor(0.7); }

    void Tap(const std::string& name) {
        driver().Tap(name);
        Settle();
    }

    void Tap(SceneObject& object) {
        driver().TapAt(Playtest::TouchPointOf(object).value(), 9);
        Settle();
    }

    void PressBack() {
        driver().PressBack();
        Settle();
    }
};

}  // namespace Corvane::Testing
