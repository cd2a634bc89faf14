#pragma once

#include "playtest/bot/tactics.h"
#include "playtest/driver.h"

namespace Corvane::Playtest {

/// The bot's thumbs during a run: one steers, by stick or by sling, and the other works the buttons.
class Fighter {
public:
    explicit Fighter(Driver& driver) : _driver(driver) {}

    /// Sends the touches of one frame.
    void Step(GameContext& game);
    /// Lifts every finger without flicking.
    void LetGo();

private:
    void Steer(const Course& course);
    void Sling(const Course& course);
    bool UseSkill(GameContext& game, const Course& course);
    void HoldAttackButton(bool isHeld);

    Driver& _driver;
    Tactics _tactics;
    Vector3 _heading;
    std::optional<Vector2> _stickCenter;
    std::optional<Vector2> _attackPoint;
    double _nextDecision = 0;
    double _nextDash = 0;
};

}  // namespace Corvane::Playtest
