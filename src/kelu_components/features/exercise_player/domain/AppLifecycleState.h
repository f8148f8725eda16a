#pragma once

namespace kelu {

// Where the app is in its lifecycle; `Paused` is the app sent to the background.
enum class AppLifecycleState { Resumed, Inactive, Paused, Detached };

} // namespace kelu
