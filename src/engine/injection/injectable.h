#pragma once

#include "engine/core/names.h"

namespace Corvane::Engine {

class Container;

/// Something that takes its dependencies from the container after it has been built.
class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void Inject(Container& /*container*/) {}
};

}  // namespace Corvane::Engine
