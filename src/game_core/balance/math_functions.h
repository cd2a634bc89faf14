#pragma once

#include "engine/assets/reflected.h"

namespace Corvane {

/// A balance curve over a level or a room number. Assets name the curve that they use.
class MathFunction : public Asset {
public:
    virtual float GetValue(float x) const = 0;
};

/// The factor by which an item's level raises its stat: about 1.09 at level 1, 11.5 at 10 and 89 at 50.
class EquipmentMultiplierFunction : public MathFunction {
public:
    float GetValue(float x) const override;
};

class ArmorHealthMultiplierFunction : public EquipmentMultiplierFunction {};
class WeaponDamageMultiplierFunction : public EquipmentMultiplierFunction {};

class CoinsForEnemyOnStageFunction : public MathFunction {
public:
    float GetValue(float x) const override;
};

class DifficultyFunction : public MathFunction {
public:
    float GetValue(float x) const override;
};

class ExpForEnemyFunction : public MathFunction {
public:
    float GetValue(float x) const override { return x; }
};

class ExpRequiredForLevelsFunction : public MathFunction {
public:
    float GetValue(float x) const override;
};

class UpgradeCostFunction : public MathFunction {
public:
    float GetValue(float x) const override;
};

/// The curves above keep their numbers; these take theirs from content, for a designer who tunes the campaign.

/// The equipment factor read at 1 + (level - 1) × `levelStep`: level 1 keeps its factor, and a step below 1 lets
/// each further level add less.
class SteppedEquipmentMultiplierFunction : public EquipmentMultiplierFunction {
public:
    void Fields(FieldList& fields) override;
    float GetValue(float level) const override;

    float levelStep = 1;
};

/// `factor` × x^`exponent`.
class PowerFunction : public MathFunction {
public:
    void Fields(FieldList& fields) override;
    float GetValue(float x) const override;

    float factor = 1;
    float exponent = 1;
};

/// `baseCost` + x × `costPerLevel` coins, at least 1 and at most 2^31. As an upgrade cost, x is the level to raise
/// and 0 gives what a level-1 item sells for.
class LinearCostFunction : public MathFunction {
public:
    void Fields(FieldList& fields) override;
    float GetValue(float x) const override;

    float baseCost = 0;
    float costPerLevel = 1;
};

}  // namespace Corvane
