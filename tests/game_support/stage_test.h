#pragma once

#include "game_support/game_test.h"

namespace Corvane::Testing {

/// A game whose every stage is given by the test, in one known room, where nobody attacks. The room has six enemy
/// points, the exit at (0, 0, 8), the player at (0, 0, -6) and a pit from (3, 0, -3) to (7, 0, 1).
class StageTest : public GameTest {
protected:
    /// A stage: for each room, the JSON of each of its waves.
    using Rooms = std::vector<std::vector<std::string>>;

    static constexpr Vector3 pitCenter{5, 0, -1};

    /// A wave of exactly that many of the enemy "Dummy", which stands still.
    static std::string WaveOf(int count);

    void BootStage(const Rooms& rooms, ContentFiles files = {}, TestHostOptions host = {});
    /// Throws when the condition does not come to hold.
    void Await(const std::function<bool()>& condition);
    void AwaitEnemies(int count);

    static int CountOf(const Matcher<GameEntity>& matcher) { return game().GetGroup(matcher).count(); }
    static void KillEnemies();
    static void PlacePlayer(const Vector3& position);
    /// Kills whatever comes until the exit is open.
    void ClearRoom();
    /// Steps into the exit and runs until the next room stands.
    void LeaveRoom();
    /// Plays from the present room to the end of the stage, passing its chest by.
    void WinStage();
};

}  // namespace Corvane::Testing
