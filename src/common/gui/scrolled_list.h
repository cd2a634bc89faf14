/*
 * Fills a container with one row for each element, all copied from a sample row found in the
 * scene. LoadView is the full path: it initializes, lets UpdateList clear the panel and add the
 * elements, shows the list and raises onViewLoaded. UpdateList called directly needs Init to have
 * run, because the container and the factory's template are set there. Rows come from the item
 * factory and go back to it, so they are reused between updates.
 */
#pragma once

#include <deque>
#include <span>

#include "common/behaviours/base.h"
#include "common/events/better_event.h"
#include "common/gui/scrolled_list_item_factory.h"
#include "engine/assets/fields.h"
#include "engine/widgets/ui_rect.h"

namespace Corvane::Common::GUI {

/// Marks the object that holds the rows of a scrolled list.
class ScrolledPanel : public Widget {};

/// Base of a row that shows one element of a list.
template <class T>
class ScrolledListElement : public Widget {
public:
    const T& DataCache() const { return _dataCache; }

    virtual void SetData(const T& data, SceneObject& parent) {
        object().SetParent(&parent);
        _dataCache = data;
    }
    // Changes the data alone and leaves the row under its parent; a row that draws its data has to
    // override this and SetData.
    virtual void UpdateData(const T& data) { _dataCache = data; }
    virtual void Click() {}

private:
    T _dataCache{};
};

/// Base of a list with one row for each element. The first row in its content is the sample for all.
template <class TDataType, class TComponentType>
class ScrolledList : public BaseInitializable {
public:
    BetterEvent<> onViewLoaded;

    void Fields(FieldList& fields) override { fields.Add("prewarmCount", _prewarmCount).Add("container", _container); }
    void Inject(Container& container) override { container.Fill(_itemFactory); }

    void Init() override {
        if (isInitialized()) return;
        if (!_container) _container = &object().template GetInChildren<ScrolledPanel>();
        SceneObject& sample = _container->object().template GetInChildren<TComponentType>().object();
        // An inactive sample is skipped by CacheAndClearPanel, so it never ends up in the
        // factory's pool as a row.
        sample.setActive(false);
        _rowTemplate = std::make_unique<Template>(sample);
        _listElementCache = &sample;
        // Has to come before Prewarm, which makes its rows from this template.
        _itemFactory->SetTemplate(*_rowTemplate);
        _itemFactory->Prewarm(_prewarmCount);
    }

    virtual void LoadView(std::span<const TDataType> elements) {
        Init();
        UpdateList(elements);
        object().setActive(true);
        onViewLoaded.Invoke();
    }

    virtual void UpdateList(std::span<const TDataType> elements) {
        CacheAndClearPanel();
        for (const TDataType& element : elements) AddElement(element);
    }

    virtual void CacheAndClearPanel() {
        for (SceneObject* child : _container->object().children()) {
            // Destroy only hides a row and leaves it in the container. Inactive children are
            // therefore the sample or rows already handed back, and a row pooled twice could be
            // given to two elements.
            if (child->isActive()) _itemFactory->Destroy(*child);
        }
        _children.clear();
    }

    virtual void AddElement(const TDataType& element) { _children.emplace_back(&MakeRow(element)); }

protected:
    // The template doubles as the mark that Init has run, so nothing else may set it.
    bool isInitialized() const { return _rowTemplate != nullptr; }

    SceneObject& MakeRow(const TDataType& element) {
        SceneObject& row = _itemFactory->GetOrCreate();
        row.Get<TComponentType>().SetData(element, _container->object());
        return row;
    }

    int _prewarmCount = 5;
    Ref<ScrolledPanel> _container;
    Ref<SceneObject> _listElementCache;
    std::unique_ptr<Template> _rowTemplate;
    /// The rows, in display order.
    std::deque<Ref<SceneObject>> _children;
    ScrolledListItemFactory* _itemFactory = nullptr;
};

}  // namespace Corvane::Common::GUI
