#pragma once

#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

class Camera;
class DrawList;

/// A behaviour that draws flat geometry of its own while it runs: the base of canvases.
/// A class that overrides OnEnable or OnDisable calls these too.
class Surface : public Behaviour {
public:
    enum class Space {
        /// In pixels, over everything that the cameras drew.
        Screen,
        /// In world units, for one camera, over everything else that it sees.
        Camera,
        /// In world units, among the other objects of its layer.
        World
    };

    struct Placement {
        Space space = Space::Screen;
        const Camera* camera = nullptr;
        /// A higher order draws later.
        int order = 0;
    };

    virtual Placement placement() const = 0;
    /// Called only for frames that are drawn, once for each camera that sees it.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Engine
