#pragma once

#include "playtest/driver.h"

namespace Corvane::Playtest {

/// The bot on the equipment screen: it equips its best items and spends its coins on the one that lags behind.
class Outfitter {
public:
    explicit Outfitter(Driver& driver) : _driver(driver) {}

    static bool HasErrand(GameContext& game);

    /// Makes one touch toward the next errand. The screen must be open.
    void Step(GameContext& game);
    void LetGo();

private:
    void ScrollTo(SceneObject& row);

    Driver& _driver;
    std::optional<Vector2> _dragPoint;
};

}  // namespace Corvane::Playtest
