#pragma once

#include <map>

#include "common/names.h"
#include "engine/assets/reflected.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"

namespace Corvane::Common::GUI {

/// How a window appears or disappears. One asset serves any number of windows, on unscaled time.
class CanvasGroupAnimation : public Asset {
public:
    virtual void Initialize(CanvasGroup& group) = 0;
    virtual void Animate(CanvasGroup& group) = 0;
    /// Leaves the group as it is now.
    virtual void Stop(CanvasGroup& group) = 0;

protected:
    Tween TweenOf(const CanvasGroup& group) const;
    /// Ends the tween that the group had before.
    void SetTween(const CanvasGroup& group, Tween tween);

private:
    std::map<int, Tween> _tweenCache;
};

/// Fades a window in or out.
class CanvasGroupFadeAnimation : public CanvasGroupAnimation {
public:
    float duration = 0;
    bool isIn = false;

    void Fields(FieldList& fields) override;
    void Initialize(CanvasGroup& /*group*/) override {}
    void Animate(CanvasGroup& group) override;
    void Stop(CanvasGroup& group) override { TweenOf(group).Kill(); }
};

/// Fades a window in while it springs to its size. It ends on the alpha and scale that the window's content gives it.
class CanvasGroupBouncyAnimation : public CanvasGroupAnimation {
public:
    float fadeDuration = 0;
    float bounceDuration = 0;
    float bounceSize = 1;

    void Fields(FieldList& fields) override;
    void Initialize(CanvasGroup& group) override;
    void Animate(CanvasGroup& group) override { TweenOf(group).Restart(); }
    void Stop(CanvasGroup& group) override { TweenOf(group).Pause(); }
};

}  // namespace Corvane::Common::GUI
