/* Counts the frames a program shows: loaded with LD_PRELOAD, it wraps SDL's calls that put a finished frame
 * in the window and keeps the count in the first eight bytes of the file named by SWAP_COUNTER_FILE, which
 * the benchmark reads while the program runs. Written in C so that it measures any SDL program alike. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static _Atomic uint64_t* counter;

static void Count(void) {
    static int opened;
    if (!opened) {
        opened = 1;
        const char* path = getenv("SWAP_COUNTER_FILE");
        int file = path ? open(path, O_RDWR | O_CREAT, 0644) : -1;
        if (file >= 0 && ftruncate(file, sizeof(uint64_t)) == 0) {
            void* shared = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
            if (shared != MAP_FAILED) counter = shared;
        }
        if (file >= 0) close(file);
    }
    if (counter) atomic_fetch_add(counter, 1);
}

void SDL_GL_SwapWindow(void* window) {
    static void (*next)(void*);
    if (!next) next = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    Count();
    next(window);
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*next)(void*);
    if (!next) next = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    Count();
    return next(window);
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static int (*next)(void*, const void*, int);
    if (!next) next = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    Count();
    return next(window, rects, count);
}
