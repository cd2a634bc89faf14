/*
 * Evaluates the balance curves, some with fixed coefficients and some with fields read from
 * content. Costs and required experience are held to at least 1, so a formula that gives 0 or less
 * still asks for something.
 */
#include "game_core/balance/math_functions.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"

namespace Corvane {
namespace {

float ClampToPositiveInt(float value) { return std::clamp(value, 1.0f, 0x1p31f); }

}  // namespace

// The results are rounded into stats, so which terms are float and which are double matters.
float EquipmentMultiplierFunction::GetValue(float x) const {
    const float fourthTerm = std::pow(x, 4.0f) * 8.886142e-7f;
    // Adds from the highest power down, as the order of the additions also affects the last
    // digits. At x = 1 the sum is about 1.0303, and the constant brings it to 1.0903.
    double sum = std::pow(x, 3.0f) * 1.115612723e-5 + fourthTerm;
    sum = x * x * 0.01250296919 + sum;
    sum = x * 1.017800787 + sum;
    return static_cast<float>(sum + 0.05997777582);
}

float CoinsForEnemyOnStageFunction::GetValue(float x) const {
    // Rounds to whole coins with no lower limit: x = 10 gives 8.643 + 2.92 + 0.0404 = 11.6034, so
    // 12, while x = 0 gives 0.
    return std::nearbyint(x * 0.8643f + x * x * 0.0292f + 0.0404f);
}

float DifficultyFunction::GetValue(float x) const { return std::pow(x, 1.85f) * 0.056f; }

float ExpRequiredForLevelsFunction::GetValue(float x) const { return ClampToPositiveInt(x * x * 10); }

float UpgradeCostFunction::GetValue(float x) const { return ClampToPositiveInt(x * 25); }

void SteppedEquipmentMultiplierFunction::Fields(FieldList& fields) {
    fields.Add("levelStep", levelStep, "How far along the curve each level after the first goes");
}

float SteppedEquipmentMultiplierFunction::GetValue(float level) const {
    // The base is named outright, since a plain GetValue call would come back here without end.
    // With a step of 0.5, level 5 reads the curve at 1 + 4 × 0.5 = 3.
    return EquipmentMultiplierFunction::GetValue(1 + (level - 1) * levelStep);
}

void PowerFunction::Fields(FieldList& fields) { fields.Add("factor", factor).Add("exponent", exponent); }

float PowerFunction::GetValue(float x) const { return std::pow(x, exponent) * factor; }

void LinearCostFunction::Fields(FieldList& fields) {
    fields.Add("baseCost", baseCost, "Also what a level-1 item sells for").Add("costPerLevel", costPerLevel);
}

float LinearCostFunction::GetValue(float x) const { return ClampToPositiveInt(baseCost + x * costPerLevel); }

}  // namespace Corvane
