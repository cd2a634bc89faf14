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

}  // namespace Corvane
