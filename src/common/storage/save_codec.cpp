#include "common/storage/save_codec.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "common/logging/cvn_logger.h"
#include "engine/assets/fields.h"
#include "engine/core/utf8.h"

namespace Corvane::Common {
namespace {

// Copying and writing a JSON value recurse, so a deeper one could overflow the stack.
constexpr int deepestNesting = 64;

bool IsPrintable(const std::string& text, std::size_t length) {
    return text.size() == length &&
           std::ranges::all_of(text, [](char letter) { return letter >= ' ' && letter <= '~'; });
}

}  // namespace

void SaveCodecConfig::Fields(FieldList& fields) { fields.Require("pass", pass).Require("mixingText", mixingText); }

void SaveCodecConfig::Validate(const ContentNode& node) const {
    node.Require(IsPrintable(pass, 8), "pass", "must be 8 printable ASCII characters");
    node.Require(IsPrintable(mixingText, 3), "mixingText", "must be 3 printable ASCII characters");
}

std::string SaveCodec::XOREncryptOrDecrypt(std::string_view text, std::string_view key) {
    constexpr char32_t firstPaired = 0x10000;
    std::size_t unit = 0;
    const auto nextKey = [&] { return static_cast<char32_t>(key[unit++ % key.size()]); };

    std::string result;
    while (!text.empty()) {
        char32_t letter = Utf8::TakeCharacter(text);
        if (letter < firstPaired) {
            letter ^= nextKey();
        } else {
            const char32_t highKey = nextKey();
            letter = ((letter - firstPaired) ^ (highKey << 10 | nextKey())) + firstPaired;
        }
        Utf8::Append(result, letter);
    }
    return result;
}

std::string SaveCodec::SerializeAndEncrypt(const Json& value) const {
    return XOREncryptOrDecrypt(value.dump(-1, ' ', true, Json::error_handler_t::replace), _key);
}

Json SaveCodec::DeserializeAndDecrypt(std::string_view data) const {
    if (data.empty()) return nullptr;
    try {
        return Json::parse(XOREncryptOrDecrypt(data, _key), [](int depth, Json::parse_event_t, Json&) {
            if (depth > deepestNesting) throw std::runtime_error("nested too deeply");
            return true;
        });
    } catch (const std::exception& error) {
        CvnLogger::LogWarning(FormatText("Error when deserializing: {0}", error.what()));
        return nullptr;
    }
}

}  // namespace Corvane::Common
