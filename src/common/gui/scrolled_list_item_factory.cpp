/*
 * Serves rows from a queue of hidden ones, skipping those whose object is gone, and instantiates a
 * new row only when the queue is empty.
 */
#include "common/gui/scrolled_list_item_factory.h"

#include "engine/scene/scenes.h"

namespace Corvane::Common::GUI {

SceneObject& ScrolledListItemFactory::GetOrCreate() {
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
    SceneObject& row = _pool.empty() ? Create() : *_pool.front();
    if (!_pool.empty()) _pool.pop_front();
    row.setSiblingIndex(std::numeric_limits<int>::max());
    row.setActive(true);
    return row;
}

void ScrolledListItemFactory::Prewarm(int count) {
    // Calls Create because GetOrCreate would take back the row just pooled, and the loop would end
    // with a single row.
    for (int i = 0; i < count; ++i) Destroy(Create());
}

void ScrolledListItemFactory::Destroy(SceneObject& row) {
    row.setActive(false);
    _pool.emplace_back(&row);
}

SceneObject& ScrolledListItemFactory::Create() {
    return Scenes::Instantiate(*_template, _template->original().parent());
}

void ScrolledListInstaller::InstallBindings(Container& container) {
    // Transient, because a factory holds one template and one pool, which lists with different
    // rows cannot share.
    container.Bind<ScrolledListItemFactory>().ToTransient();
}

}  // namespace Corvane::Common::GUI
