/*
 * Walks the stack through the unwinder and writes each frame as a module's file name and an
 * offset.
 */
#include "engine/core/stack_trace.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <unwind.h>

#include <filesystem>

namespace Corvane::Engine {

std::string StackTrace() {
    const auto addFrame = [](_Unwind_Context* frame, void* text) {
        const std::uintptr_t address = _Unwind_GetIP(frame);
        Dl_info module;
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        if (dladdr(reinterpret_cast<void*>(address), &module) != 0) {
            *static_cast<std::string*>(text) +=
                fmt::format(" {}+{:#x}", std::filesystem::path(module.dli_fname).filename().string(),
                            address - reinterpret_cast<std::uintptr_t>(module.dli_fbase));
        }
        return _URC_NO_REASON;
    };
    std::string text = "at";
    _Unwind_Backtrace(addFrame, &text);
    return text;
}

}  // namespace Corvane::Engine
