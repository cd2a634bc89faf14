/*
 * Builds an item's modifiers from its perks and passes them on to the robot that equips it. An
 * item that gets its equipment component rolls perks if it has none, and each perk adds to a
 * modifier component on the item. When an owner's weapon or armour changes, one system for each
 * modifier gathers the equipped items that carry it and replaces the owner's list of sources. The
 * effect systems read their totals from those lists, while fire range is written to the owner as a
 * plain sum.
 */
#include "gameplay/perks/perks_system.h"

#include "common/logging/cvn_logger.h"
#include "engine/core/random.h"
#include "gameplay/items/rarity.h"
#include "gameplay/perks/perk_effect_systems.h"
#include "gameplay/perks/perks_config.h"

namespace Corvane {
namespace {

/// A new item rolls its perks once. Its modifiers are never stored, but always built from those.
class InitItemPerksSystem final : public GameReactiveSystem {
public:
    explicit InitItemPerksSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::EquipmentItem) {}

    void Inject(Container& container) override { container.Fill(_config); }

private:
    // Rarity is required because RollPerks takes the number of perks from it.
    bool Filter(GameEntity* entity) const override { return entity->hasEquipmentItem() && entity->hasRarity(); }

    void Execute(std::span<GameEntity* const> items) override {
        for (GameEntity* item : items) {
            // Perks that are already present, as on a loaded item, are kept. The modifiers are
            // built in either case, and since they add up, an item must pass through here once.
            if (!item->hasPerks()) RollPerks(*item);
            for (const PerkEntry& entry : item->perks().values) AddToItem(entry, item);
        }
    }

    void RollPerks(GameEntity& item) {
        // The buffer is a member so that its memory is reused, and it must be emptied or the item
        // would also get the previous item's perks.
        _rolled.clear();
        for (const Perk* perk : _config->GetRandomPerks(item.rarity().value->perks)) {
            _rolled.push_back({perk->name(), Random::Value()});
        }
        // Adds the component even when the rarity grants no perks, because Execute reads it right
        // afterwards.
        item.AddPerks(_rolled);
    }

    void AddToItem(const PerkEntry& entry, GameEntity* item) const {
        const Perk* perk = _config->GetPerkByName(entry.name);
        // An unknown name costs the item only that one entry; the loop in Execute goes on with the
        // others.
        if (!perk) return CvnLogger::LogError("Unknown perk: " + entry.name);
        perk->AddToItem(item, entry.power);
    }

    PerksConfig* _config = nullptr;
    std::vector<PerkEntry> _rolled;
};

/// Hands the equipped items that carry one modifier to their owner, whenever that equips something.
class EquippedPerksSystem : public GameReactiveSystem {
protected:
    // Either slot triggers the system, and Execute then looks at both, so a new weapon does not
    // drop what the armour gives.
    EquippedPerksSystem(Contexts& contexts, ComponentMatcher<GameEntity> modifier)
        : GameReactiveSystem(contexts, {GameMatcher::EquippedWeapon, GameMatcher::EquippedArmor}),
          _modifier(modifier) {}

    virtual void Apply(GameEntity& owner, const std::vector<EntityRef>& sources) const = 0;

private:
    bool Filter(GameEntity* entity) const override { return entity->hasEquippedWeapon() || entity->hasEquippedArmor(); }

    void Execute(std::span<GameEntity* const> owners) override {
        for (GameEntity* owner : owners) {
            _sources.clear();
            if (owner->hasEquippedWeapon()) Consider(owner->equippedWeapon().value);
            if (owner->hasEquippedArmor()) Consider(owner->equippedArmor().value);
            // Runs for an empty list too. That is how an owner loses a modifier after swapping to
            // an item without it.
            Apply(*owner, _sources);
        }
    }

    void Consider(const EntityRef& item) {
        // The reference is tested first because a slot may hold none. The component is looked up
        // by index, which lets this one class serve every modifier.
        if (item && item->HasComponent(_modifier.index)) _sources.push_back(item);
    }

    // Says which component an item must carry to count as a source; it is set once by the derived
    // class.
    ComponentMatcher<GameEntity> _modifier;
    std::vector<EntityRef> _sources;
};

// Makes a system from a matcher and the owner's setter. The matcher is bound by reference, so it
// must have static storage. The two must name the same modifier, as nothing here checks that they
// belong together.
template <const auto& modifier, auto replaceSources>
class CollectSourcesSystem final : public EquippedPerksSystem {
public:
    explicit CollectSourcesSystem(Contexts& contexts) : EquippedPerksSystem(contexts, modifier) {}

private:
    void Apply(GameEntity& owner, const std::vector<EntityRef>& sources) const override {
        (owner.*replaceSources)(sources);
    }
};

using InitFireRatioPerkSystem =
    CollectSourcesSystem<GameMatcher::FireRatioModifier, &GameEntity::ReplaceFireRatioModifierSources>;
using InitDamagePerkSystem =
    CollectSourcesSystem<GameMatcher::DamageModifier, &GameEntity::ReplaceDamageModifierSources>;
using InitCriticalChancePerkSystem =
    CollectSourcesSystem<GameMatcher::CriticalChanceModifier, &GameEntity::ReplaceCriticalChanceModifierSources>;
using InitCriticalDamagePerkSystem =
    CollectSourcesSystem<GameMatcher::CriticalDamageModifier, &GameEntity::ReplaceCriticalDamageModifierSources>;
using InitHealthPerkSystem =
    CollectSourcesSystem<GameMatcher::HealthModifier, &GameEntity::ReplaceHealthModifierSources>;
using InitHealthRegenPerkSystem =
    CollectSourcesSystem<GameMatcher::HealthRegenModifier, &GameEntity::ReplaceHealthRegenModifierSources>;
using InitKnockbackPerkSystem =
    CollectSourcesSystem<GameMatcher::KnockbackModifier, &GameEntity::ReplaceKnockbackModifierSources>;
using InitLifeStealPerkSystem =
    CollectSourcesSystem<GameMatcher::LifeStealModifier, &GameEntity::ReplaceLifeStealModifierSources>;
using InitMovementSpeedPerkSystem =
    CollectSourcesSystem<GameMatcher::MovementSpeedModifier, &GameEntity::ReplaceMovementSpeedModifierSources>;
using InitPiercingBulletsPerkSystem =
    CollectSourcesSystem<GameMatcher::PiercingBulletsModifier, &GameEntity::ReplacePiercingBulletsModifierSources>;
using InitSlowingBulletsPerkSystem =
    CollectSourcesSystem<GameMatcher::SlowingBulletsModifier, &GameEntity::ReplaceSlowingBulletsModifierSources>;
using InitBurningBulletsPerkSystem =
    CollectSourcesSystem<GameMatcher::BurningBulletsModifier, &GameEntity::ReplaceBurningBulletsModifierSources>;

/// The range test reads this modifier on the attacker itself, and not through a list of sources.
class InitFireRangePerkSystem final : public EquippedPerksSystem {
public:
    explicit InitFireRangePerkSystem(Contexts& contexts)
        : EquippedPerksSystem(contexts, GameMatcher::FireRangeModifier) {}

private:
    void Apply(GameEntity& owner, const std::vector<EntityRef>& sources) const override {
        // Starting from 0 and replacing the component clears the bonus of an item no longer
        // equipped. A weapon with 10 and armour with 5 give 15.
        float total = 0;
        for (const EntityRef& item : sources) total += item->fireRangeModifier().value;
        owner.ReplaceFireRangeModifier(total);
    }
};

}  // namespace

// Items get their modifiers first, and each system that collects sources is added ahead of those
// that use them. Keep that order when adding a perk, so that effects do not work from the sources
// of the item before.
PerksSystem::PerksSystem(Contexts& contexts) {
    Add<InitItemPerksSystem>(contexts);
    Add<InitFireRatioPerkSystem>(contexts);
    Add<InitFireRangePerkSystem>(contexts);
    Add<InitDamagePerkSystem>(contexts);
    Add<InitCriticalChancePerkSystem>(contexts);
    Add<InitCriticalDamagePerkSystem>(contexts);
    Add<InitHealthPerkSystem>(contexts);
    Add<UpdateHealthPerkSystem>(contexts);
    Add<InitHealthRegenPerkSystem>(contexts);
    Add<ApplyHealthRegenSystem>(contexts);
    Add<InitKnockbackPerkSystem>(contexts);
    Add<InitLifeStealPerkSystem>(contexts);
    Add<ApplyLifeStealPerkSystem>(contexts);
    Add<InitMovementSpeedPerkSystem>(contexts);
    Add<UpdateMovementSpeedPerkSystem>(contexts);
    Add<InitPiercingBulletsPerkSystem>(contexts);
    Add<InitSlowingBulletsPerkSystem>(contexts);
    Add<ApplySlowingBulletsPerkSystem>(contexts);
    // Added after the system that applies slows, so a new slow is already there when the
    // wearing-off and the speed update run.
    Add<UpdateSlowEffectSystem>(contexts);
    Add<InitBurningBulletsPerkSystem>(contexts);
    Add<ApplyBurningBulletsPerkSystem>(contexts);
    Add<UpdateBurningBulletsPerkSystem>(contexts);
}

}  // namespace Corvane
