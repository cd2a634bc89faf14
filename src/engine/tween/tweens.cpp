/*
 * Builds timelines, keeps them in one list and moves them on. The factories wrap a getter and a
 * setter of the target in a ValueTimeline; punches and shakes then add a table of offsets to it.
 * RunFixedSteps and RunFrame both go through Advance, which gives each playing timeline the
 * seconds of its own clock. Entries are nulled by Take or end where they stand, and RunFrame
 * erases them after its round, so indices hold while callbacks run.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/timeline.h"

namespace Corvane::Engine {
namespace {

// The lambdas hold a reference to the transform, not a copy. The transform must therefore also be
// the tween's target, so that the tween ends with it.
auto LocalPositionOf(Transform& transform) {
    return std::pair{[&] { return transform.localPosition(); },
                     [&](const Vector3& value) { transform.setLocalPosition(value); }};
}

auto LocalScaleOf(Transform& transform) {
    return std::pair{[&] { return transform.localScale(); },
                     [&](const Vector3& value) { transform.setLocalScale(value); }};
}

// At least 2, so that one offset remains between the resting first and last entries. A vibrato of
// 10 over 0.5 seconds gives 5.
int SwingCount(int vibrato, float duration) {
    return std::clamp(RoundToInt(static_cast<float>(vibrato) * duration), 2, 1000);
}

}  // namespace

// Defined here, where timeline.h is included, because destroying the list needs the complete
// Timeline.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

// The reference outlives growth of the list, since the list moves the pointers and not the
// timelines.
Timeline& Tweens::Add(Object& target, std::unique_ptr<Timeline> timeline) {
    timeline->target = &target;
    timeline->owner = &target;
    return *current()._timelines.emplace_back(std::move(timeline));
}

Tween Tweens::Add(Object& target, std::function<TweenValue()> read, std::function<void(const TweenValue&)> write,
                  TweenValue end, float duration) {
    auto timeline = std::make_unique<ValueTimeline>();
    timeline->read = std::move(read);
    timeline->write = std::move(write);
    timeline->end = end.components;
    timeline->duration = std::max(0.0f, duration);
    return Tween(Add(target, std::move(timeline)));
}

TweenSequence Tweens::Sequence(Object& target) {
    return TweenSequence(Add(target, std::make_unique<SequenceTimeline>()));
}

// Searches from the back, where the newest timelines are. The emptied slot stays in the list as
// null, and a timeline that is not listed gives null.
std::unique_ptr<Timeline> Tweens::Take(Timeline& timeline) {
    auto& timelines = current()._timelines;
    const auto found =
        std::ranges::find(timelines.rbegin(), timelines.rend(), &timeline, &std::unique_ptr<Timeline>::get);
    return found == timelines.rend() ? nullptr : std::move(*found);
}

// The cast is unchecked: the tween must come from the Add that makes a ValueTimeline, not from
// Sequence.
Tween Tweens::Through(Tween tween, std::vector<Vector3> offsets) {
    static_cast<ValueTimeline*>(tween.timeline())->offsets = std::move(offsets);
    return tween;
}

// The first and last offsets stay zero, so the swing starts and ends at rest. With a count of 5
// and an elasticity of 1, the strength is multiplied by 1, -0.8, 0.6 and -0.4 in between. An
// elasticity of 0 turns the negative swings into returns to rest.
std::vector<Vector3> Tweens::OffsetsOf(const PunchShape& shape, float duration) {
    const int count = SwingCount(shape.vibrato, duration);
    std::vector<Vector3> offsets(count + 1);
    for (int i = 1; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(count);
        offsets[i] = shape.strength * fade * (i % 2 == 1 ? 1 : -Clamp01(shape.elasticity));
    }
    return offsets;
}

std::vector<Vector3> Tweens::OffsetsOf(const ShakeShape& shape, float duration) {
    RandomStream& random = current()._random;
    const int count = SwingCount(shape.vibrato, duration);
    std::vector<Vector3> offsets(count + 1);
    Vector3 direction = Normalized(shape.strength);
    for (int i = 1; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(count);
        // The product is taken per component, so an axis without strength stays still. A strength
        // of (1, 1, 0) starts with about (0.71, 0.71, 0).
        offsets[i] = shape.strength * direction * fade;
        const Vector3 axis = Normalized(random.InsideUnitSphere());
        // Turns back the opposite way, then strays by a random angle about a random axis.
        direction = Normalized(AngleAxis(random.Range(0.0f, shape.randomness), axis) * -direction);
    }
    return offsets;
}

Tween Tweens::Move(Transform& target, const Vector3& end, float duration) {
    const auto get = [&] { return target.position(); };
    const auto set = [&](const Vector3& value) { target.setPosition(value); };
    return To(target, get, set, end, duration);
}

Tween Tweens::MoveLocalY(Transform& target, float end, float duration) {
    const auto get = [&] { return target.localPosition().y; };
    // Reads x and z afresh at each step, so other code can move them meanwhile.
    const auto set = [&](float y) { target.setLocalPosition({target.localPosition().x, y, target.localPosition().z}); };
    return To(target, get, set, end, duration);
}

Tween Tweens::Scale(Transform& target, TweenValue end, float duration) {
    const auto [get, set] = LocalScaleOf(target);
    return To(target, get, set, end, duration);
}

Tween Tweens::PunchScale(Transform& target, const PunchShape& shape, float duration) {
    const auto [get, set] = LocalScaleOf(target);
    return Punch(target, get, set, shape, duration);
}

Tween Tweens::ShakePosition(Transform& target, const ShakeShape& shape, float duration) {
    const auto [get, set] = LocalPositionOf(target);
    return Shake(target, get, set, shape, duration);
}

Tween Tweens::MoveAlong(Object& target, std::vector<Vector3> points, float speed,
                        std::function<void(const Vector3&, const Vector3&)> move) {
    if (points.size() < 2) throw std::invalid_argument("A path needs two points");
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
    const float length = distances.back();
    const auto walkTo = [points = std::move(points), distances, move = std::move(move)](float distance) {
        // Leaving out the first and last distances keeps next between 1 and the last index, even
        // at the very end. With distances 0, 3 and 7, a distance of 5 gives next = 2, halfway
        // along the second leg.
        const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
        const Vector3 leg = points[next] - points[next - 1];
        move(points[next - 1] + leg * InverseLerp(distances[next - 1], distances[next], distance), leg);
    };
    return Value(target, 0.0f, length, speed > 0 ? length / speed : 0, walkTo);
}

// A tween that a sequence has taken is no longer listed, so it is the sequence's own target that
// counts here.
void Tweens::KillAll(const Object& target) {
    for (const auto& timeline : current()._timelines) {
        if (timeline && timeline->target.get() == &target) timeline->Kill();
    }
}

template <class SecondsOf>
void Tweens::Advance(SecondsOf secondsOf) {
    // Tweens made by a callback wait for the next round.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
        // Fetched by index on each pass because a callback may add a tween and reallocate the
        // list.
        Timeline* timeline = _timelines[i].get();
        if (!timeline || !timeline->isPlaying() || timeline->hasEnded()) continue;
        // A timeline whose step fails is killed, so that it does not fail again in each round.
        if (!Log::Guard([&] { timeline->Advance(secondsOf(timeline->clock)); })) timeline->Kill();
    }
}

void Tweens::RunFixedSteps() {
    constexpr float step = Time::fixedDeltaTime();
    // The remainder carries over to the next frame: with a step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01. The small tolerance lets a step through that rounding has left a hair
    // short.
    for (_unsteppedTime += Time::deltaTime(); _unsteppedTime > step - 1e-6; _unsteppedTime -= step) {
        Advance([](TweenClock clock) { return clock == TweenClock::FixedStep ? step : 0; });
    }
}

void Tweens::RunFrame() {
    Advance([](TweenClock clock) {
        if (clock == TweenClock::FixedStep) return 0.0f;
        return clock == TweenClock::Real ? Time::unscaledDeltaTime() : Time::deltaTime();
    });
    // Must stay outside Advance, whose loop relies on the list not shrinking.
    std::erase_if(_timelines, [](const auto& timeline) { return !timeline || timeline->hasEnded(); });
}

}  // namespace Corvane::Engine
