#pragma once

namespace Corvane::Engine {

/// A development build (BOLTYARD_DEVELOPMENT_BUILD in CMake) reports what a player need not see.
#ifdef BOLTYARD_DEVELOPMENT_BUILD
inline constexpr bool isDevelopmentBuild = true;
#else
inline constexpr bool isDevelopmentBuild = false;
#endif

}  // namespace Corvane::Engine
