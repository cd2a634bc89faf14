/*
 * Shows a change of a number on a label, and celebrates a gain before the number moves. Play
 * compares its two values: a gain goes through Show, which places the "+N" label and builds one
 * tween sequence, and either way a routine then rolls the value label. The sequence and the roll
 * run apart, and meet because both are timed from startDelay and labelDuration.
 */
#include "ui/effects/add_currency_animator.h"

#include "common/utilities/text_format.h"
#include "engine/assets/fields.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widget_tweens.h"

namespace Corvane {
namespace {

constexpr float rollSeconds = 0.3f;
constexpr float lossDelay = 0.3f;
constexpr float fadeSeconds = 0.3f;
constexpr float particlesLead = 0.02f;
constexpr float liftDistance = 15;
constexpr float riseLead = 0.1f;
constexpr float riseDistance = 100;
constexpr float riseSeconds = 0.5f;

}  // namespace

void AddCurrencyAnimatorBehaviour::Fields(FieldList& fields) {
    fields.Require("particle", particle).Require("defaultStartPosition", defaultStartPosition);
    fields.Require("endPosition", endPosition).Require("valueLabel", valueLabel).Require("deltaLabel", deltaLabel);
    fields.Add("startDelay", startDelay).Add("labelDuration", labelDuration).Add("shakeDuration", shakeDuration);
}

void AddCurrencyAnimatorBehaviour::Play(int startValue, int endValue, const Transform* clicksource) {
    Routines::StopAll(*this);
    const bool isGain = endValue > startValue;
    if (isGain) Show(endValue - startValue, clicksource);
    // With the defaults a gain waits 0.5 + 0.5 = 1 second, the moment at which the sequence starts
    // its shake. A loss or an unchanged value has no sequence to wait for.
    const float delay = isGain ? startDelay + labelDuration : lossDelay;
    const auto show = [this](int value) { Display(value); };
    // Starts from the number on screen and not from startValue, so a play that cuts off an earlier
    // roll goes on without a jump.
    Routines::Start(*this, RollValue(_displayedValue, endValue, rollSeconds, delay, show));
}

// The sequence is made anew because its moves remember where they first began.
void AddCurrencyAnimatorBehaviour::Show(int deltaValue, const Transform* source) {
    // Rewind comes before Kill because the shake moves this object itself, and PlaceAt resets just
    // the label.
    if (_sequence.isPlaying()) _sequence.Rewind().Kill();
    deltaLabel->color.a = 0;
    deltaLabel->setText(FormatText("+{0}", deltaValue));
    deltaLabel->object().setActive(true);
    PlaceAt(source ? *source : *defaultStartPosition);
    _sequence = BuildSequence();
}

void AddCurrencyAnimatorBehaviour::setDisplayedValue(int value) {
    Routines::StopAll(*this);
    Display(value);
}

void AddCurrencyAnimatorBehaviour::EmitParticles() {
    particle->Play();
    _moveParticles->DoMove(endPosition->position());
}

void AddCurrencyAnimatorBehaviour::OnCreate() {
    deltaLabel->object().setActive(false);
    // Read before Show first sets the alpha to 0, as this alpha is the target of the fade in.
    _labelDefaultColor = deltaLabel->color;
    _particleCamera = &Ref<SceneObject>(Scenes::FindByName("UIParticlesCamera"))->Get<Camera>();
    _moveParticles = &object().Get<MoveParticles>();
}

void AddCurrencyAnimatorBehaviour::Display(int value) {
    _displayedValue = value;
    valueLabel->setText(std::to_string(value));
}

void AddCurrencyAnimatorBehaviour::PlaceAt(const Transform& source) {
    particle->transform().setPosition(source.position());
    const Vector2 onScreen = _particleCamera->WorldToScreen(source.position());
    const auto point = UIRect::Of(*deltaLabel->object().parent()).ScreenToLocal(onScreen);
    deltaLabel->transform().setLocalPosition({point.value_or(Vector2()), 0});
}

// With the defaults the particles go at 0.48 s, the label lifts from 0.5 s and rises from 0.9 s,
// and the shake begins at 1 s. The lift lasts labelDuration - riseLead, so it ends as the rise
// begins and the two relative moves don't overlap.
Tween AddCurrencyAnimatorBehaviour::BuildSequence() {
    Transform& label = deltaLabel->transform();
    const float end = startDelay + labelDuration;
    const Tween lift = Tweens::MoveLocalY(label, liftDistance, labelDuration - riseLead).WithEase(Ease::OutSine);
    const Tween rise = Tweens::MoveLocalY(label, riseDistance, riseSeconds).WithEase(Ease::InCubic);
    return Tweens::Sequence(*this)
        .Insert(std::max(startDelay - particlesLead, 0.0f), [this] { EmitParticles(); })
        .Insert(startDelay, WidgetTweens::Fade(*deltaLabel, _labelDefaultColor.a, fadeSeconds))
        .Insert(startDelay, lift.Relative())
        .Insert(end - riseLead, rise.Relative())
        .Insert(end, WidgetTweens::Fade(*deltaLabel, 0, fadeSeconds))
        .Insert(end, Tremble(transform(), shakeDuration));
}

}  // namespace Corvane
