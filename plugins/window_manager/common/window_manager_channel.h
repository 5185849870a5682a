#pragma once

// The names under which the application reaches the window-management plugin
// through the engine. Every method answers JSON null when it has done its work.
//
//   ensureInitialized     arguments ignored
//   waitUntilReadyToShow  arguments: the window options (see window_options.h),
//                         applied before the answer; null applies none
//   show                  arguments ignored; shows the window (restored when
//                         minimised)
//   focus                 arguments ignored; raises the window and gives it
//                         the keyboard focus
inline constexpr char windowManagerChannel[] = "window_manager";

namespace WindowManagerMethod {
inline constexpr char ensureInitialized[] = "ensureInitialized";
inline constexpr char waitUntilReadyToShow[] = "waitUntilReadyToShow";
inline constexpr char show[] = "show";
inline constexpr char focus[] = "focus";
} // namespace WindowManagerMethod
