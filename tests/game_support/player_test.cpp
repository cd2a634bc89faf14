/*
 * Puts the player into a bare arena with plain, repeatable numbers and offers helpers for items,
 * dummies and movement. BootArena must come first, as the others work on the player of the running
 * game; StartQuietRun then removes the wave and enters gameplay. Fight tests build on the same two
 * steps.
 */
#include "game_support/player_test.h"

#include "game_core/collisions/team.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/player/player_config.h"
#include "gameplay/stages/wave_systems.h"

namespace Corvane::Testing {
namespace {

// Chance, randomness, inaccuracy and knockback are zero so that shots repeat exactly. Weapons and
// enemies defined elsewhere in the tests name "Proportional" too, so it has to stay in this set.
const ContentFiles arenaFiles = {
    {"Room01.json", R"({"base": "Room", "behaviours": {"RoomGrid": {"rows": [
        "e....X.....", "...........", "...........", "...........", "...........", "...........", ".....P.....",
        "...........", "...........", "...........", "...........", "..........."]}}})"},
    {"Proportional.json", R"({"type": "ExpForEnemyFunction"})"},
    {"+Blaster.json", R"({"baseDamage": 10, "attacksPerSecond": 2, "range": 8, "criticalHitChance": 0, "knockback": 0,
        "ammo": 0, "projectile": "PlainShot", "projectileSpeed": 30, "projectileSpeedRandomness": 0,
        "projectileInaccuracyAngle": 0, "weaponDamageMultiplier": "Proportional"})"},
    {"PlainShot.json", R"({"type": "Projectile", "viewTemplate": {"base": "ShotBase"}, "lifeTime": 1})"},
    {"+ScoutArmor.json", R"({"baseHealth": 100, "movementSpeed": 5, "armorHealthMultiplier": "Proportional"})"},
    {"DummyView.json", R"({"type": "Template", "layer": "Enemies", "behaviours": {
        "CapsuleCollider": {"center": [0, 1, 0], "radius": 0.7}, "Rigidbody": {"mass": 100}, "RigidbodyLink": {},
        "EntityReference": {}}})"},
};

}  // namespace

void PlayerTest::BootArena(ContentFiles files, TestHostOptions host) {
    // Insertion skips keys that exist, so the caller's files take precedence. A caller's
    // "+Blaster.json" replaces the whole patch here, and fields it leaves out fall back to the
    // real content.
    files.insert(arenaFiles.begin(), arenaFiles.end());
    Boot(std::move(files), std::move(host));
    Tick(2);
}

void PlayerTest::StartQuietRun() {
    Tick(2);
    // The wave goes before gameplay begins, so none of its enemies can enter the run.
    DiscardCurrentWave(stage());
    EnterGameplay();
    app().RunFor(0.6);
}

GameEntity& PlayerTest::Give(const std::string& itemName, const std::vector<PerkEntry>& perks, int level) {
    GameEntity* item = AssetLibrary::Find<EquipmentItem>(itemName)->CreateForOwner(
        contexts(), &player(), level, Resolve<PlayerConfig>().defaultItemsRarity, perks);
    // The list is changed in place, so the change is announced by hand on the next line. The item
    // is owned but not yet equipped.
    player().equipment().items.emplace_back(item);
    player().NotifyEquipmentChanged();
    return *item;
}

void PlayerTest::Equip(const GameEntity& item) {
    game().CreateEntity()->AddEquipItemCommand(player().id().value, item.id().value);
    Tick(2);
}

EntityRef PlayerTest::AddDummy(const Vector3& offset, float health) {
    GameEntity* dummy = game().CreateEntity();
    dummy->setEnemy(true);
    dummy->AddTeam(AssetLibrary::Find<Team>("EnemyTeam"));
    // The offset is taken from where the player stands now; the dummy does not follow later moves.
    dummy->AddPosition(position() + offset);
    dummy->AddRotation(0);
    dummy->AddMaxHealth(health);
    dummy->AddHealth(health);
    dummy->AddBaseSpeed(10);
    dummy->AddLoadViewRequest(AssetLibrary::Find<Template>("DummyView"));
    return dummy;
}

Vector3 PlayerTest::Travel(int ticks) {
    const Vector3 start = position();
    Tick(ticks);
    // This is the net displacement: a walk out and back gives zero.
    return position() - start;
}

}  // namespace Corvane::Testing
