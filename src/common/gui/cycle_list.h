/*
 * Keeps a list and the index of the selected element, and moves that index by button or by call.
 * Both ways end in SetSelected, which limits the index and reports a change through
 * OnSelectionChanged, where a derived class can react. LoadView wires the buttons on first use and
 * selects the first element.
 */
#pragma once

#include <vector>

#include "common/behaviours/base.h"
#include "engine/assets/fields.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"

namespace Corvane::Common::GUI {

/// Base of a selector that steps through its elements with a previous and a next button.
template <class TDataType>
class CycleList : public BaseInitializable {
public:
    void Fields(FieldList& fields) override {
        fields.Require("nextButton", _nextButton).Require("prevButton", _prevButton);
        fields.Add("elementLabel", _elementLabel).Add("looping", _looping);
    }

    void Init() override {
        // Init runs again with each LoadView, and a second pass would add the click callbacks
        // twice, so that one click moved two steps.
        if (std::exchange(_initialized, true)) return;
        _nextButton->clicked.Add(*this, [this] { Next(); });
        _prevButton->clicked.Add(*this, [this] { Prev(); });
    }

    virtual void LoadView(std::vector<TDataType> elements) {
        Init();
        _elements = std::move(elements);
        // With -1 nothing is selected, so SetSelected(0) counts as a change even if the old list
        // also stood at its first element. The previous element is then null.
        _selectedIdx = -1;
        SetSelected(0);
        // Shows the label even if an override of OnSelectionChanged does not, and empties it for
        // an empty list.
        ShowLabel(selected());
    }

    void Next() { Step(1); }
    void Prev() { Step(-1); }

    void SetSelected(int index, bool notify = true) {
        if (_elements.empty()) return;
        const TDataType* previous = selected();
        _selectedIdx = std::clamp(index, 0, count() - 1);
        // Compares addresses within _elements, not values, so stepping between two equal elements
        // is still a change.
        if (selected() == previous) return;
        if (notify) {
            // Without notify the override is passed over and only the label follows.
            OnSelectionChanged(previous, *selected());
        } else {
            ShowLabel(selected());
        }
    }

    /// Null while there are no elements.
    const TDataType* selected() const { return _selectedIdx < 0 ? nullptr : &_elements[_selectedIdx]; }
    const std::vector<TDataType>& elements() const { return _elements; }

protected:
    virtual std::string GetLabel(const TDataType& /*element*/) const { return {}; }
    virtual void OnSelectionChanged(const TDataType* /*prev*/, const TDataType& current) { ShowLabel(&current); }

    /// The last step went forward.
    bool isScrollingRight() const { return _isScrollingRight; }

private:
    int count() const { return static_cast<int>(_elements.size()); }

    void Step(int direction) {
        if (!isEnabled() || _elements.empty()) return;
        _isScrollingRight = direction > 0;
        // Adding count() keeps the remainder from going negative: with three elements, a step back
        // from 0 gives (0 - 1 + 3) % 3 = 2. Without looping, -1 is clamped to 0 in SetSelected and
        // nothing changes.
        SetSelected(_looping ? (_selectedIdx + direction + count()) % count() : _selectedIdx + direction);
    }

    void ShowLabel(const TDataType* element) {
        if (_elementLabel) _elementLabel->setText(element ? GetLabel(*element) : std::string());
    }

    Ref<Button> _nextButton;
    Ref<Button> _prevButton;
    Ref<Label> _elementLabel;
    bool _looping = false;
    bool _isScrollingRight = false;
    bool _initialized = false;
    // Pointers from selected() point in here and end with the next LoadView.
    std::vector<TDataType> _elements;
    int _selectedIdx = -1;
};

}  // namespace Corvane::Common::GUI
