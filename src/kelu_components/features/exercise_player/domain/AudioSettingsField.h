#pragma once

namespace kelu {

// One switch of AudioSettings, for code that flips a field without knowing which cell holds it.
enum class AudioSettingsField { AudioName, TimingCues, FormTips };

} // namespace kelu
