#pragma once

#include <optional>
#include <string>

#include "common/names.h"
#include "engine/assets/content_node.h"
#include "engine/assets/reflected.h"

namespace Corvane::Common {

/// The two texts that the save files' key is made of. Changing either makes every existing save unreadable.
class SaveCodecConfig : public Asset {
public:
    std::string pass;
    std::string mixingText;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

/// Scrambles the save files with a repeating XOR. That hides them from a glance; it does not protect them.
class SaveCodec {
public:
    explicit SaveCodec(const SaveCodecConfig& config) : _key(XOREncryptOrDecrypt(config.pass, config.mixingText)) {}

    /// Works on the UTF-16 code units of a UTF-8 text; the key is ASCII.
    static std::string XOREncryptOrDecrypt(std::string_view text, std::string_view key);

    std::string SerializeAndEncrypt(const Json& value) const;
    /// Null for data that is empty or, with a warning, does not parse.
    Json DeserializeAndDecrypt(std::string_view data) const;

private:
    std::string _key;
};

}  // namespace Corvane::Common
