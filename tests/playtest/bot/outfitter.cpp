/*
 * Chooses the next improvement to the player's equipment and carries it out on the equipment
 * screen, at most one gesture per step. The choice is made anew from the game's state each time,
 * so a completed tap leads on to the next errand. Only _dragPoint lasts between steps, marking a
 * finger that still rests after a scroll. Step may be called only while HasErrand is true, since
 * it reads the chosen item.
 */
#include "playtest/bot/outfitter.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "gameplay/items/equipment_item.h"
#include "ui/equipment/equipment_item_panel.h"

namespace Corvane::Playtest {
namespace {

constexpr int finger = 13;

/// Each perk is taken to be worth a tenth.
float WorthOf(const GameEntity& item) {
    const std::size_t perks = item.hasPerks() ? item.perks().values.size() : 0;
    // A stat of 100 with two perks is worth 120.
    return item.equipmentItem().value->GetStatValue(item.level().value) * (1 + 0.1f * perks);
}

/// An item that is better than the equipped one of its kind, or else an equipped one to upgrade. Null when done.
const GameEntity* NextItem(GameContext& game) {
    const GameEntity& player = *game.playerEntity();
    const GameEntity* weapon = player.equippedWeapon().value.get();
    const GameEntity* armor = player.equippedArmor().value.get();
    for (const GameEntity* equipped : {weapon, armor}) {
        const GameEntity* best = equipped;
        for (const EntityRef& item : player.equipment().items) {
            // Only a strictly better item wins, so two equal ones are not swapped back and forth.
            if (item->hasWeapon() == equipped->hasWeapon() && WorthOf(*item) > WorthOf(*best)) best = item.get();
        }
        if (best != equipped) return best;
    }
    // The lower level goes first, and the weapon when they are level. If that upgrade is too dear
    // the errand ends, even if the other were affordable.
    const GameEntity* lagging = armor->level().value < weapon->level().value ? armor : weapon;
    const int cost = lagging->equipmentItem().value->GetUpgradeCost(lagging->level().value);
    return cost <= player.coins().value ? lagging : nullptr;
}

}  // namespace

bool Outfitter::HasErrand(GameContext& game) { return NextItem(game) != nullptr; }

void Outfitter::Step(GameContext& game) {
    if (_dragPoint) return LetGo();
    const GameEntity* item = NextItem(game);
    for (const auto* panel : Scenes::FindAll<EquipmentItemPanel>()) {
        if (panel->entity() != item) continue;
        SceneObject& button = (item->isEquipped() ? panel->upgradeButton : panel->equipButton)->object();
        if (const std::optional<Vector2> point = TouchPointOf(button)) return _driver.SendTap(*point, finger);
        // The panel exists but its button cannot be touched, so the list is moved first.
        if (button.FindInParents<ScrollView>()) return ScrollTo(button);
    }
    if (const auto tab = TouchPointOf(item->hasWeapon() ? "WeaponsTab" : "ArmorTab")) _driver.SendTap(*tab, finger);
}

// The finger rests until the next step, so that the list does not glide on.
void Outfitter::ScrollTo(SceneObject& row) {
    const Vector2 start = row.FindInParents<ScrollView>()->rect().screenCenter();
    const float reach = 0.2f * static_cast<float>(_driver.host().screenSize().y);
    // The finger moves away from the row's side of the centre, which pulls the row towards the
    // middle.
    _dragPoint = start + Vector2(0, std::copysign(reach, start.y - UIRect::Of(row).screenCenter().y));
    _driver.Send(TouchEvent::Phase::Down, start, finger);
    _driver.Send(TouchEvent::Phase::Move, Lerp(start, *_dragPoint, 0.2f), finger);
    _driver.Send(TouchEvent::Phase::Move, *_dragPoint, finger);
}

void Outfitter::LetGo() {
    if (const auto point = std::exchange(_dragPoint, std::nullopt)) _driver.Send(TouchEvent::Phase::Up, *point, finger);
}

}  // namespace Corvane::Playtest
