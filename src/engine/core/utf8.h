#pragma once

#include <string>
#include <string_view>

#include "engine/core/names.h"

namespace Corvane::Engine::Utf8 {

/// Takes the first character off a text that is not empty. A byte that is not UTF-8 gives the replacement character.
char32_t TakeCharacter(std::string_view& text);

void Append(std::string& text, char32_t character);

}  // namespace Corvane::Engine::Utf8
