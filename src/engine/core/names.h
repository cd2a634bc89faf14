#pragma once

namespace Corvane {
namespace Engine {}

// Everything in Corvane names the engine's types without a prefix.
using namespace Engine;
}  // namespace Corvane
