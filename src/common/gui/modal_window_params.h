#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/names.h"
#include "engine/core/math.h"

namespace Corvane::Engine {
class RenderTexture;
class Sprite;
}  // namespace Corvane::Engine

namespace Corvane::Common {
class LocalizationService;
}

namespace Corvane::Common::GUI {

/// One button of a dialog.
struct ButtonSetUp {
    std::string text;
    std::function<void()> onClick;
    /// Replaces the configured background.
    const Sprite* customSprite = nullptr;
    bool closeOnClick = true;
    bool interactable = true;
    float textSize = 15;
    /// The back key presses it, unless the dialog has a close button.
    bool isBackButton = false;
    /// Shown in place of the text.
    const Sprite* image = nullptr;

    static ButtonSetUp Default() { return {"OK"}; }
};

/// Anchors count from 0 at the upper left to 8 at the lower right, row by row.
namespace ModalWindowPosition {
inline constexpr int Top = 1;
inline constexpr int Middle = 4;
inline constexpr int Bottom = 7;
}  // namespace ModalWindowPosition

/// What one dialog shows and does.
struct ModalWindowParams {
    static constexpr const char* ATTENTION_HEADER_CODE = "attention_header";

    std::string header;
    std::string contentBottom;
    std::string contentRight;
    const Sprite* icon = nullptr;
    const Sprite* image = nullptr;
    /// Wins over the image.
    const RenderTexture* renderTexture = nullptr;
    Vector2 renderTextureSize{200};
    float imageLayoutHeight = 100;
    std::function<void()> onClosed;
    int position = 0;
    bool pause = false;
    bool closeEnable = false;
    bool topMenuEnabled = false;
    std::vector<ButtonSetUp> buttons;

    /// A notice that pauses and can be closed.
    static ModalWindowParams Default(LocalizationService& localization);

    /// The position as a horizontal flag (1, 2 or 4) plus a vertical one (256, 512 or 1024).
    int textAlign() const;

    ModalWindowParams& SetTopBar(bool isEnabled) { return Set(topMenuEnabled, isEnabled); }
    ModalWindowParams& SetContent(std::string text) { return Set(contentBottom, std::move(text)); }
    ModalWindowParams& SetContentRight(std::string text) { return Set(contentRight, std::move(text)); }
    ModalWindowParams& SetHeader(std::string text) { return Set(header, std::move(text)); }
    ModalWindowParams& SetImage(const Sprite* sprite) { return Set(image, sprite); }
    ModalWindowParams& SetImageLayoutHeight(float height) { return Set(imageLayoutHeight, height); }
    ModalWindowParams& SetRenderTexture(const RenderTexture* texture, Vector2 size) {
        return Set(renderTexture, texture).Set(renderTextureSize, size);
    }
    ModalWindowParams& SetIcon(const Sprite* sprite) { return Set(icon, sprite); }
    ModalWindowParams& SetCloseEnable(bool isEnabled) { return Set(closeEnable, isEnabled); }
    /// Runs after the callbacks that are set already.
    ModalWindowParams& SetOnClose(std::function<void()> callback);
    ModalWindowParams& SetPause(bool shouldPause) { return Set(pause, shouldPause); }
    ModalWindowParams& SetButtons(std::vector<ButtonSetUp> list) { return Set(buttons, std::move(list)); }

private:
    template <class T>
    ModalWindowParams& Set(T& property, T value) {
        property = std::move(value);
        return *this;
    }
};

}  // namespace Corvane::Common::GUI
