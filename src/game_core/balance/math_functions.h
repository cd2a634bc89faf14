#pragma once

#include "engine/assets/reflected.h"

namespace Corvane {

/// A balance curve over a level or a room number. Assets name the curve that they use.
class MathFunction : public Asset {
public:
    virtual float GetValue(float x) const = 0;
};

/// The factor by which an item's level raises its stat. With the default step of 1 it is about 1.09 at level 1,
/// 11.5 at 10 and 89 at 50; a smaller step keeps level 1 where it is and lets each further level add less.
class EquipmentMultiplierFunction : public MathFunction {
public:
    void Fields(FieldList& fields) override;
    float GetValue(float x) const override;

    float levelStep = 1;
};

class ArmorHealthMultiplierFunction : public EquipmentMultiplierFunction {};
class WeaponDamageMultiplierFunction : public EquipmentMultiplierFunction {};

class CoinsForEnemyOnStageFunction : public MathFunction {
public:
    float GetValue(float x) const override;
};

/// How many levels above the first the enemies at a point along the stages have: factor × x^exponent.
class DifficultyFunction : public MathFunction {
public:
    void Fields(FieldList& fields) override;
    float GetValue(float x) const override;

    float factor = 0.056f;
    float exponent = 1.85f;
};

class ExpForEnemyFunction : public MathFunction {
public:
    float GetValue(float x) const override { return x; }
};

class ExpRequiredForLevelsFunction : public MathFunction {
public:
    float GetValue(float x) const override;
};

/// Coins for raising an item from level x; at x = 0 it is what a level-1 item sells for.
class UpgradeCostFunction : public MathFunction {
public:
    void Fields(FieldList& fields) override;
    float GetValue(float x) const override;

    float baseCost = 0;
    float costPerLevel = 25;
};

}  // namespace Corvane
