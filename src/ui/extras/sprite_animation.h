#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace Pelux::Scripts {

/// Steps a material through the frames of a sprite sheet, row by row from the top left.
class SpriteAnimation : public Corvane::Engine::Behaviour {
public:
    int uvTieX = 1;
    int uvTieY = 1;
    int fps = 10;
    Corvane::Engine::Material* material = nullptr;
    int startingFrame = 0;

    void Fields(Corvane::Engine::FieldList& fields) override;
    void Validate(const Corvane::Engine::ContentNode& node) const override;

private:
    void OnUpdate() override;

    int _lastIndex = -1;
};

}  // namespace Pelux::Scripts
