// SystemInsets: the safe-area insets the system reports from outside the game's thread, handed
// to it whole. On Android the activity's window-insets listener runs on the UI thread and calls
// the native method below with the display cut-out's four sides (window pixels); SdlPlatform takes
// the newest report each frame on SDL's thread and gives it to Screen::setSafeInsets. A report
// is taken whole: the game never sees two sides of one report with two of another.
//
// It is the one place in the process the JNI call can reach (a native method is handed no
// engine), so it is a process-wide object rather than engine state.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "engine/core/Screen.h"

namespace rg {

class SystemInsets {
  public:
    // From any thread: the newest insets, replacing a report not yet taken.
    void report(ScreenInsets insets);
    // On the game's thread: the newest report once, or nothing when none came since the last take.
    std::optional<ScreenInsets> take();

  private:
    std::mutex mutex_;
    std::optional<ScreenInsets> pending_;
};

// The process's mailbox, written by the native method and read by the platform.
SystemInsets& systemInsets();

}  // namespace rg

// The native method of RailguardActivity (android/.../RailguardActivity.java):
//   private static native void nativeSetSafeInsets(int left, int top, int right, int bottom);
// Exported from libmain.so under the name JNI looks for. The desktop has no JNI: there the same
// entry takes JNI's types spelled out (jint is a 32-bit int; JNIEnv* and jclass are pointers),
// so tests call it as the activity does.
extern "C" __attribute__((visibility("default"))) void Java_org_railguard_game_RailguardActivity_nativeSetSafeInsets(
    void* env, void* activityClass, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
