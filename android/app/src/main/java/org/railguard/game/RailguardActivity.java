package org.railguard.game;

import android.os.Build;
import android.os.Bundle;
import android.view.DisplayCutout;
import android.view.WindowManager;

import org.libsdl.app.SDLActivity;

/**
 * The game's only activity. SDL's activity owns the window, the GL context, input and the
 * lifecycle; it loads these libraries in this order and then calls SDL_main in "main".
 *
 * On top of SDL: the game draws under a display cut-out and is told where it is. The window
 * reaches into the cut-out on its short edges, and each time the system applies the window's
 * insets the cut-out's safe insets (pixels, as SDL's window measures them) go to the game
 * (engine/app/SystemInsets.h), which keeps its buttons and text out of them.
 */
public class RailguardActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_ttf", "SDL2_mixer", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        // Display cut-outs are known from Android 9 (API 28).
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.P) {
            return;
        }
        WindowManager.LayoutParams attributes = getWindow().getAttributes();
        attributes.layoutInDisplayCutoutMode = WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
        getWindow().setAttributes(attributes);
        getWindow().getDecorView().setOnApplyWindowInsetsListener((view, insets) -> {
            reportCutout(insets.getDisplayCutout());
            return view.onApplyWindowInsets(insets);
        });
    }

    private static void reportCutout(DisplayCutout cutout) {
        int left = cutout != null ? cutout.getSafeInsetLeft() : 0;
        int top = cutout != null ? cutout.getSafeInsetTop() : 0;
        int right = cutout != null ? cutout.getSafeInsetRight() : 0;
        int bottom = cutout != null ? cutout.getSafeInsetBottom() : 0;
        try {
            nativeSetSafeInsets(left, top, right, bottom);
        } catch (UnsatisfiedLinkError e) {
            // SDL's activity could not load "main" and shows its own error instead of the game.
        }
    }

    /** Hands the four insets to the game's thread at once (engine/app/SystemInsets.cpp). */
    private static native void nativeSetSafeInsets(int left, int top, int right, int bottom);
}
