#include "engine/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace vellora::engine::sdl {
namespace {

// The PNG encoder's output in memory: its writes cannot fail, so every
// failure of the disk shows in WriteWhole below.
SDL_RWops* MemorySink(std::vector<unsigned char>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* p, size_t size, size_t n) -> size_t {
        auto* v = static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const unsigned char*>(p);
        v->insert(v->end(), bytes, bytes + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Every byte written and the file closed, or an error text; a regular file
// left half-written is removed, so no empty picture passes for one.
std::string WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string error;
    for (size_t done = 0; done < bytes.size() && error.empty();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR) error = std::strerror(errno);
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (!error.empty() && regular) ::unlink(path.c_str());
    return error;
}

} // namespace

bool SdlScreenshot::SavePng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error("Screenshot " + path + " not written: no renderer output");
        return false;
    }
    // Read straight into the byte order PNG stores, so that saving makes no
    // converted copy of the whole picture.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot != nullptr;
    // Read the whole output, letterbox bars included: without a rectangle
    // SDL reads only the viewport, so lift the logical size meanwhile.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (lw > 0 && lh > 0) SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer, nullptr);
    if (ok) ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (lw > 0 && lh > 0) {
        SDL_RenderSetLogicalSize(renderer, lw, lh);
    } else {
        SDL_RenderSetScale(renderer, sx, sy);
        SDL_RenderSetViewport(renderer, &viewport);
    }
    std::vector<unsigned char> png;
    if (ok) {
        SDL_RWops* sink = MemorySink(png);
        ok = sink && IMG_SavePNG_RW(shot, sink, 1) == 0 && !png.empty();
    }
    if (!ok) Log::Error("Screenshot " + path + " not written: " + SDL_GetError());
    else if (const std::string error = WriteWhole(path, png); !error.empty()) {
        Log::Error("Screenshot " + path + " not written: " + error);
        ok = false;
    }
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

} // namespace vellora::engine::sdl
