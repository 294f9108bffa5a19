/* Renders SVG files to PNG through SDL2_image, the same rasteriser the game
 * uses, so the art can be checked exactly as players will see it.
 *
 *   cc tools/art/svg_render_check.c -o /tmp/svg_render_check $(pkg-config --cflags --libs SDL2_image)
 *   /tmp/svg_render_check OUT_DIR [--size W H] FILE.svg...
 *
 * Exits non-zero when any file fails to load, naming it. */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *base_name(const char *path) {
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s OUT_DIR [--size W H] FILE.svg...\n", argv[0]);
        return 2;
    }
    const char *out_dir = argv[1];
    int first = 2, width = 0, height = 0;
    if (argc > 4 && strcmp(argv[2], "--size") == 0) {
        width = atoi(argv[3]);
        height = atoi(argv[4]);
        first = 5;
    }
    int failures = 0;
    for (int i = first; i < argc; ++i) {
        SDL_RWops *rw = SDL_RWFromFile(argv[i], "rb");
        SDL_Surface *surface = NULL;
        if (rw) surface = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
        if (rw) SDL_RWclose(rw);
        if (!surface) {
            fprintf(stderr, "%s: cannot render: %s\n", argv[i], IMG_GetError());
            ++failures;
            continue;
        }
        char out[4096];
        snprintf(out, sizeof out, "%s/%s.png", out_dir, base_name(argv[i]));
        if (IMG_SavePNG(surface, out) != 0) {
            fprintf(stderr, "%s: cannot write: %s\n", out, IMG_GetError());
            ++failures;
        }
        SDL_FreeSurface(surface);
    }
    return failures ? 1 : 0;
}
