#include "engine/render/GlWindow.h"

#include <SDL2/SDL.h>

#include "engine/render/GlApi.h"

#if defined(__SANITIZE_ADDRESS__)
#define RAILGUARD_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RAILGUARD_LEAK_CHECKED 1
#endif
#endif
#if defined(RAILGUARD_LEAK_CHECKED)
#include <dlfcn.h>
#include <link.h>
#endif

namespace rg {

namespace {

// Only in builds with the leak check. Mesa's software driver keeps tables it allocates in its
// own globals, and EGL unloads the driver when the last window closes: the check at exit then
// finds those tables unreferenced, allocated from a library that is no longer mapped, where no
// suppression can name it (and full allocation stacks, which could, deadlock the driver's
// threads). Keeping every library the platform loaded mapped until the end keeps the driver's
// globals in view: what it still holds counts as held, and a block it truly lost would be
// reported from a library with a name.
void keepPlatformLibrariesMapped() {
#if defined(RAILGUARD_LEAK_CHECKED)
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0') {
                // NOLOAD opens nothing new: it marks the library already loaded as never unloaded.
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

void requestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const WindowOptions& options, std::string& error) {
    if (options.width <= 0 || options.height <= 0) {
        error = "window size must be positive, got " + std::to_string(options.width) + "x" +
                std::to_string(options.height);
        return nullptr;
    }
    // The driver is fixed when video starts, so the hint has to come first. SDL counts
    // video initialisations; each window holds one and releases it when closed.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = sdlError("SDL video");
        return nullptr;
    }
    requestGles3();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!options.offscreen) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window == nullptr) {
        error = sdlError("SDL window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = sdlError("OpenGL ES 3.0 context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    keepPlatformLibrariesMapped();
    // Offscreen frames go as fast as possible; on screen we follow the display.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    return std::unique_ptr<GlWindow>(new GlWindow(window, context, options.offscreen));
}

GlWindow::GlWindow(SDL_Window* window, void* context, bool offscreen)
    : window_(window), context_(context), offscreen_(offscreen) {}

GlWindow::~GlWindow() {
    if (frameInFlight_) glDeleteSync(static_cast<GLsync>(frameInFlight_));
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::adoptCurrentContext() {
    if (SDL_GLContext current = SDL_GL_GetCurrentContext()) context_ = current;
    // The last frame's fence belonged to the lost context.
    frameInFlight_ = nullptr;
}

bool GlWindow::replaceContext(std::string& error) {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    frameInFlight_ = nullptr;
    requestGles3();
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = sdlError("OpenGL ES 3.0 context");
        return false;
    }
    SDL_GL_SetSwapInterval(offscreen_ ? 0 : 1);
    return true;
}

glm::ivec2 GlWindow::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void GlWindow::present() {
    if (context_ == nullptr) return;  // lost, and no new one could be made
    if (offscreen_) {
        // SDL's offscreen driver presents through an EGL pbuffer, where a swap neither flushes
        // nor waits: a software GL (llvmpipe) then queues frame after frame, and a headless run
        // grows to gigabytes within seconds and stalls for seconds at a time. So each frame is
        // flushed, and the frame before it must be finished before this one goes on: never more
        // than one frame in flight, as a real swap chain would keep it.
        const GLsync thisFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        if (frameInFlight_) {
            const auto previous = static_cast<GLsync>(frameInFlight_);
            constexpr GLuint64 kSecond = 1'000'000'000;
            while (glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond) == GL_TIMEOUT_EXPIRED) {
            }
            glDeleteSync(previous);
        }
        frameInFlight_ = thisFrame;
    }
    SDL_GL_SwapWindow(window_);
}

}  // namespace rg
