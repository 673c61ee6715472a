#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/TextureMarks.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

std::map<std::string, std::string, std::less<>>& FontPaths() {
    static std::map<std::string, std::string, std::less<>> paths = {
        {"", "fonts/DejaVuSans-Bold.ttf"},
        {"bold", "fonts/DejaVuSans-Bold.ttf"},
        {"regular", "fonts/DejaVuSans.ttf"},
    };
    return paths;
}

/// 0 left, 1 centre, 2 right; and 0 top, 1 middle, 2 bottom.
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, GeometryBatch& batch)
    : renderer_(renderer), batch_(batch) {}

TextRenderer::~TextRenderer() {
    for (auto& [key, label] : textures_) SDL_DestroyTexture(label.texture);
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    if (ttfReady_)
        TTF_Quit();
}

void TextRenderer::RegisterFont(std::string_view id, std::string_view assetPath) {
    FontPaths()[std::string(id)] = std::string(assetPath);
}

TTF_Font* TextRenderer::Font(std::string_view id, int pixelSize) {
    const std::string key = std::string(id) + "@" + std::to_string(pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Render> SDL_ttf did not start: ") + TTF_GetError());
            return fonts_[key] = nullptr;
        }
        ttfReady_ = true;
    }
    TTF_Font* font = nullptr;
    auto path = FontPaths().find(id);
    if (path != FontPaths().end()) {
        if (auto file = Resources::Find(path->second))
            font = TTF_OpenFont(file->string().c_str(), pixelSize);
    }
    if (!font)
        Log::Error("Render> no font '" + std::string(id) + "' at size " +
                   std::to_string(pixelSize));
    return fonts_[key] = font;
}

TextRenderer::Label* TextRenderer::Find(std::string_view text, std::string_view font, int pixelSize,
                                        int wrapWidth, int horizontalAlign) {
    std::string key = std::string(font) + "\x1f" + std::to_string(pixelSize) + "\x1f" +
                      std::to_string(wrapWidth) + "\x1f" + std::to_string(horizontalAlign) +
                      "\x1f" + std::string(text);
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TTF_Font* ttf = Font(font, pixelSize);
    if (!ttf)
        return nullptr;
    TTF_SetFontWrappedAlign(ttf, horizontalAlign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                 : horizontalAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                        : TTF_WRAPPED_ALIGN_RIGHT);
    const std::string owned(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        ttf, owned.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Label label{texture, surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    MarkTexture(texture, false);  // drawn tinted: the software renderer keeps a tinted copy
    return &(textures_[std::move(key)] = label);
}

bool TextRenderer::Draw(std::string_view text, std::string_view font, int pixelSize,
                        TextAnchor alignment, float x, float y, float width, float height,
                        Color tint) {
    if (text.empty() || tint.a <= 0.0f)
        return false;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const int wrap = std::max(0, static_cast<int>(width));
    const Label* label = Find(text, font, pixelSize, wrap, Column(alignment));
    if (!label)
        return false;
    const float w = static_cast<float>(label->width), h = static_cast<float>(label->height);
    const float left = x + (width - w) * 0.5f * static_cast<float>(Column(alignment));
    const float top = y + (height - h) * 0.5f * static_cast<float>(Row(alignment));
    // Whole pixels keep glyphs crisp.
    const float l = std::round(left), t = std::round(top);
    const QuadCorner corners[4] = {
        {{l, t}, {0, 0}}, {{l + w, t}, {1, 0}}, {{l + w, t + h}, {1, 1}}, {{l, t + h}, {0, 1}}};
    batch_.Quad(label->texture, corners, tint);
    return true;
}

void TextRenderer::EndFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
