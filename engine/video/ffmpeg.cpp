/*
 * Opens FFmpeg's shared libraries and looks up their functions by name, once per process.
 */
#include "engine/video/ffmpeg.h"

#include <stdexcept>

#include <dlfcn.h>

namespace engine {

const FFmpeg& FFmpeg::Get() {
    // If loading throws, the static stays uninitialised and the next call tries again. The handles
    // are never closed, so the copied function pointers stay valid.
    static const FFmpeg loaded = [] {
        FFmpeg ffmpeg;
        ffmpeg.av_log_set_level(AV_LOG_QUIET);
        return ffmpeg;
    }();
    return loaded;
}

void* FFmpeg::Open(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(dlerror());
    return handle;
}

void* FFmpeg::Find(void* library, const char* name) {
    void* function = dlsym(library, name);
    if (!function) throw std::runtime_error(dlerror());
    return function;
}

}
