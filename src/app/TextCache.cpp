// A small map from font, colour and line to its rendered picture; emptied when it is full, so
// that a text typed out letter by letter cannot make it grow without end.
#include "app/TextCache.h"

#include <string>
#include <unordered_map>

namespace {
// More than the most texts a screen shows at once (the room select's 37).
constexpr size_t keptTextCapacity = 96;

struct Cache {
    TTF_Font* font = nullptr;
    const SDL_PixelFormat* format = nullptr;
    std::unordered_map<std::string, SDL_Surface*> texts;
};

// Never destroyed: the pictures may outlive SDL at exit, where freeing them is not safe.
Cache& cache() {
    static Cache* kept = new Cache;
    return *kept;
}

// Colour and style (headings are underlined) come first, then the line itself.
std::string keyOf(TTF_Font* font, const char* line, SDL_Color colour) {
    char head[] = {static_cast<char>(colour.r), static_cast<char>(colour.g),
                   static_cast<char>(colour.b), static_cast<char>(TTF_GetFontStyle(font))};
    return std::string(head, sizeof head).append(line);
}

void freeTexts(Cache& kept) {
    for (auto& text : kept.texts)
        SDL_FreeSurface(text.second);
    kept.texts.clear();
}

SDL_Surface* render(TTF_Font* font, const char* line, SDL_Color colour) {
    SDL_Surface* rendered = TTF_RenderText_Solid(font, line, colour);
    if (!rendered || !SDL_GetVideoSurface()) return rendered;
    // The colour key (the solid mode's background) stays with the converted picture.
    SDL_Surface* converted = SDL_DisplayFormat(rendered);
    if (!converted) return rendered;
    SDL_FreeSurface(rendered);
    return converted;
}
} // namespace

SDL_Surface* renderedText(TTF_Font* font, const char* line, SDL_Color colour) {
    Cache& kept = cache();
    const SDL_PixelFormat* format = SDL_GetVideoSurface() ? SDL_GetVideoSurface()->format : nullptr;
    if (font != kept.font || format != kept.format) {
        forgetRenderedTexts();
        kept.font = font;
        kept.format = format;
    }
    std::string key = keyOf(font, line, colour);
    auto found = kept.texts.find(key);
    if (found != kept.texts.end()) return found->second;
    if (kept.texts.size() >= keptTextCapacity) freeTexts(kept);
    SDL_Surface* rendered = render(font, line, colour);
    if (rendered) kept.texts.emplace(std::move(key), rendered);
    return rendered;
}

void forgetRenderedTexts() {
    Cache& kept = cache();
    freeTexts(kept);
    kept.font = nullptr;
    kept.format = nullptr;
}

size_t keptTextCount() {
    return cache().texts.size();
}
