#pragma once

#include <deque>

#include "common/names.h"
#include "engine/injection/container.h"
#include "engine/scene/template.h"

namespace Corvane::Common::GUI {

/// Makes the rows of one list beside their template, and keeps those that are handed back for the next use.
class ScrolledListItemFactory {
public:
    /// The template is one that serves an object of the scene.
    void SetTemplate(Template& template_) { _template = &template_; }

    /// An active row, last among its siblings.
    SceneObject& GetOrCreate();
    void Prewarm(int count);
    void Destroy(SceneObject& row);

private:
    SceneObject& Create();

    std::deque<Ref<SceneObject>> _pool;
    Ref<Template> _template;
};

/// Gives every list a factory of its own.
class ScrolledListInstaller : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Common::GUI
