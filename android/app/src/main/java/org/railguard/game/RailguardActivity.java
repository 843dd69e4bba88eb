package org.railguard.game;

import org.libsdl.app.SDLActivity;

/**
 * The game's only activity. SDL's activity owns the window, the GL context, input and the
 * lifecycle; it loads these libraries in this order and then calls SDL_main in "main".
 */
public class RailguardActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_ttf", "SDL2_mixer", "main"};
    }
}
