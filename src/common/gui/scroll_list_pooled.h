/*
 * Shows a long list with few rows by moving a window of indices over the stored elements.
 * UpdateList goes through the base class, which calls the overridden CacheAndClearPanel and
 * AddElement to refill _elements; it then gives the content the height of all rows and calls
 * UpdateChildren. Each scroll calls UpdateChildren too, which hands back rows that left the window
 * and places those that entered it. Init has to come first, as it measures the sample row.
 */
#pragma once

#include "common/gui/scrolled_list.h"
#include "common/pools/object_pool_service.h"
#include "engine/widgets/scroll_view.h"

namespace Corvane::Common::GUI {

/// Base of a long list that has rows only for the elements in and around its view, which is its first child.
/// The container and the sample row have their anchors and pivots at the top.
template <class TData>
class ScrollListPooled : public ScrolledList<TData, ScrolledListElement<TData>> {
    using List = ScrolledList<TData, ScrolledListElement<TData>>;

public:
    void Inject(Container& container) override {
        List::Inject(container);
        container.Fill(_objectPoolService);
    }

    void Init() override {
        if (List::isInitialized()) return;
        List::Init();
        SceneObject& own = this->object();
        _childHeigth = UIRect::Of(*_listElementCache).height();
        // RowsIn divides by the row height, so without a usable one _count keeps its initial
        // value.
        if (!own.children().empty() && _childHeigth > 0) {
            _height = UIRect::Of(own.child(0)).height();
            _count = RowsIn(_height);
        }
        own.GetInChildren<ScrollView>().scrolled.Add(*this, [this] { UpdateChildren(); });
        _objectPoolService->Prewarm(*this->_rowTemplate, this->_prewarmCount);
    }

    void UpdateList(std::span<const TData> elements) override {
        List::UpdateList(elements);
        content().setSize({content().width(), _childHeigth * static_cast<float>(_elements.size())});
        UpdateChildren();
    }

    void CacheAndClearPanel() override {
        ReleaseAll();
        _elements.clear();
    }

    // Only stores the element; UpdateList sizes the content and places the rows once all are in.
    void AddElement(const TData& element) override { _elements.push_back(element); }

    void UpdateChildren() { UpdateChildren(content().anchoredPosition().y); }

    void UpdateChildren(float scrolled) {
        const int size = static_cast<int>(_elements.size());
        if (size == 0) return;
        const int passed = RowsIn(scrolled);
        // The window starts one row early as a margin. With rows of 100, _count 3, 20 elements and
        // a scroll of 250, passed is 3, so first is 2 and last is 6, and the rows cover 200 to
        // 600. The early return for size 0 keeps the clamp bounds in order.
        const int first = std::clamp(SaturatingAdd(passed, -1), 0, size - 1);
        const int last = std::clamp(SaturatingAdd(passed, _count), first, size);

        // When the old and new windows lie apart, as with 2 to 6 and 50 to 54, the loops below
        // would pop more rows than _children holds, so everything is released first.
        if (_last < first || last < _first) {
            ReleaseAll();
            _first = _last = first;
        }
        // Rows are handed back before new ones are taken, so the factory can reuse them in the
        // same pass.
        for (; _first < first; ++_first) {
            _itemFactory->Destroy(*_children.front());
            _children.pop_front();
        }
        for (; _last > last; --_last) {
            _itemFactory->Destroy(*_children.back());
            _children.pop_back();
        }
        while (_first > first) _children.emplace_front(&PlaceRow(--_first))->setSiblingIndex(0);
        while (_last < last) _children.emplace_back(&PlaceRow(_last++));
    }

    /// Brings the row of that number, counted from 1, to the top of the view (align 0) or to its bottom (align 1).
    void ScrollTo(int id, float align = 0) {
        // With rows of 100 and a view of 250, row 5 at align 1 gives 400 - 150 = 250, so the view
        // ends at 500, where the row does. Row 1 would give -150, which becomes 0.
        const float y = _childHeigth * static_cast<float>(id - 1) + Clamp01(align) * (_childHeigth - _height);
        content().setAnchoredPosition({content().anchoredPosition().x, std::max(y, 0.0f)});
        UpdateChildren();
    }

private:
    using List::_children;
    using List::_itemFactory;
    using List::_listElementCache;

    UIRect& content() const { return this->_container->rect(); }
    int RowsIn(float distance) const { return TruncateToInt(std::ceil(distance / _childHeigth)); }

    SceneObject& PlaceRow(int index) {
        SceneObject& row = List::MakeRow(_elements[index]);
        const Vector3 sample = _listElementCache->transform().localPosition();
        row.transform().setLocalPosition({sample.x, -_childHeigth * static_cast<float>(index), sample.z});
        return row;
    }

    void ReleaseAll() {
        for (const Ref<SceneObject>& row : _children) _itemFactory->Destroy(*row);
        _children.clear();
        _first = _last = 0;
    }

    std::vector<TData> _elements;
    float _childHeigth = 0;
    float _height = 0;
    /// The elements from the first up to, but without, the last have rows.
    int _first = 0;
    // _children[k] shows _elements[_first + k], so its size has to stay _last - _first.
    int _last = 0;
    int _count = 10;
    IObjectPoolService* _objectPoolService = nullptr;
};

}  // namespace Corvane::Common::GUI
