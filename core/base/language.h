#pragma once

namespace veltrix {

// The interface language, as stored under [Language] ID in the settings file.
enum class UiLanguage : int { Chinese = 0, English = 1 };

} // namespace veltrix
