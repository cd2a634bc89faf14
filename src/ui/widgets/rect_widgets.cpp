/*
 * Turns a width in centimetres into canvas units, by way of the screen's density and the canvas's
 * scale.
 */
#include "ui/widgets/rect_widgets.h"

#include "common/logging/cvn_logger.h"
#include "engine/assets/fields.h"
#include "engine/host/device.h"
#include "engine/widgets/canvas.h"

namespace Corvane {
namespace {

constexpr float fallbackDpi = 326;

float ScreenDpi() {
    if (Device::info().dpi > 0) return Device::info().dpi;
    CvnLogger::LogWarning(FormatText("The screen reports no density. Assuming {0} dpi.", fallbackDpi));
    return fallbackDpi;
}

}  // namespace

void ConstRectPhysicalSize::Fields(FieldList& fields) { fields.Add("widthInCentimeters", widthInCentimeters); }

void ConstRectPhysicalSize::SetSize() {
    const Canvas* canvas = Canvas::Showing(object());
    // With no canvas showing the object there is no scale to go by, and the size stays as it was.
    if (!canvas) return;
    const float pixelsPerUnit = static_cast<float>(Device::screenSize().x) / UIRect::Of(canvas->object()).width();
    // At 254 dpi, 1 cm is 100 pixels; on a canvas with 2 pixels to the unit that makes a side of
    // 50 units.
    const float pixels = ScreenDpi() * widthInCentimeters / inchToCentimeters;
    rect().setSize(Vector2(pixels / pixelsPerUnit));
}

}  // namespace Corvane
