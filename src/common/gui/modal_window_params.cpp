/*
 * Fills in a ready-made notice, turns a dialog's position into alignment flags and chains its
 * close callbacks.
 */
#include "common/gui/modal_window_params.h"

#include "common/localization/localization_service.h"

namespace Corvane::Common::GUI {

ModalWindowParams ModalWindowParams::Default(LocalizationService& localization) {
    return {.header = localization.GetLocalizedText(ATTENTION_HEADER_CODE),
            .position = ModalWindowPosition::Middle,
            .pause = true,
            .closeEnable = true};
}

int ModalWindowParams::textAlign() const {
    const int anchor = position >= 0 && position <= 8 ? position : ModalWindowPosition::Middle;
    // The column picks the low flag and the row the high one: position 7 has column 1 and row 2,
    // which gives 2 + 1024 = 1026.
    return (1 << anchor % 3) + (256 << anchor / 3);
}

ModalWindowParams& ModalWindowParams::SetOnClose(std::function<void()> callback) {
    // The old callback moves into the new one before the assignment; either may be empty, hence
    // the checks.
    onClosed = [earlier = std::move(onClosed), callback = std::move(callback)] {
        if (earlier) earlier();
        if (callback) callback();
    };
    return *this;
}

}  // namespace Corvane::Common::GUI
