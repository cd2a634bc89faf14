#pragma once

#include "common/names.h"
#include "entity_model/entities.h"

namespace Corvane {

/// A feature that hands the container's injection down to its systems. Every feature of the game is one.
class InjectableFeature : public Feature {
public:
    using Feature::Feature;

    /// A system that is of several kinds is injected once for each.
    void IncjectSelfAndChildren(Container& container);

private:
    template <class Kind>
    static void InjectInChilndren(const std::vector<Kind*>& children, Container& container);
    static void InjectOrQueue(Container& container, Injectable& target);
};

}  // namespace Corvane
