#pragma once

#include "playtest/bot/fighter.h"
#include "playtest/bot/outfitter.h"

namespace Corvane::Playtest {

/// Plays the game from whatever screen it finds. It reads the game's state, but acts only by touch.
class Bot {
public:
    explicit Bot(Driver& driver) : _driver(driver), _fighter(driver), _outfitter(driver) {}

    /// Whether it equips rewards and buys upgrades between runs.
    bool improvesEquipment = true;

    /// It leaves no finger down.
    void Play(int frames);
    /// Throws PlaytestError when that many game minutes pass without a win.
    void Win(int stages, double patienceMinutes = 20);
    /// Returns false when the condition still does not hold after that many seconds.
    bool PlayUntil(const std::function<bool()>& isDone, double seconds);

private:
    void Step();
    /// Takes the next step on a screen or a window. False when there is none in the way of the fight.
    bool WorkScreens(GameContext& game);
    bool Tap(std::optional<Vector2> point);

    Driver& _driver;
    Fighter _fighter;
    Outfitter _outfitter;
    double _nextLook = 0;
    bool _isFighting = false;
};

}  // namespace Corvane::Playtest
