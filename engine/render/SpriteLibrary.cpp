#include "engine/render/SpriteLibrary.h"

#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SurfaceConvertInternal.h"
#include "engine/storage/Resources.h"

namespace engine {

struct SpriteLibrary::Entry {
    SpriteInfo info;
    SpritePainter paint;
    std::string path;
    std::unique_ptr<PixelBuffer> pixels;
};

Vector2 SpriteInfo::worldSize() const {
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return {static_cast<float>(width) / ppu, static_cast<float>(height) / ppu};
}

Vector2 SpriteInfo::normalizedPivot() const {
    if (width <= 0 || height <= 0)
        return {0.5f, 0.5f};
    return {pivot.x / static_cast<float>(width), pivot.y / static_cast<float>(height)};
}

SpriteLibrary::SpriteLibrary() = default;
SpriteLibrary::~SpriteLibrary() = default;

namespace {

/// The engine's library.
struct EngineSprites {
    SpriteLibrary library;
};

}  // namespace

SpriteLibrary& SpriteLibrary::Global() {
    return CurrentExtension<EngineSprites>().library;
}

namespace {

/// Loads a PNG under the assets folder; an empty buffer when it cannot.
PixelBuffer LoadImageFile(const std::string& path) {
    auto found = Resources::Find(path);
    if (!found)
        return {};
    SDL_Surface* surface = IMG_Load(found->string().c_str());
    if (!surface)
        return {};
    PixelBuffer pixels = SurfaceToPixels(*surface);
    SDL_FreeSurface(surface);
    return pixels;
}

}  // namespace

bool SpriteLibrary::Register(const SpriteDef& def) {
    const bool hasPainter = static_cast<bool>(def.paint);
    const bool hasPath = !def.path.empty();
    if (def.id.empty() || hasPainter == hasPath) {
        Log::Error("Sprite> refused sprite '" + def.id + "': give an id and a painter or a path");
        return false;
    }
    auto entry = std::make_unique<Entry>();
    entry->paint = def.paint;
    entry->path = def.path;
    int width = def.width;
    int height = def.height;
    if (hasPath) {
        PixelBuffer loaded = LoadImageFile(def.path);
        if (loaded.empty()) {
            Log::Error("Sprite> cannot read the image '" + def.path + "' of sprite '" + def.id +
                       "'");
            return false;
        }
        width = loaded.width();
        height = loaded.height();
        entry->pixels = std::make_unique<PixelBuffer>(std::move(loaded));
    } else if (width <= 0 || height <= 0) {
        Log::Error("Sprite> refused sprite '" + def.id + "': a painted sprite needs a size");
        return false;
    }
    SpriteInfo& info = entry->info;
    info.id = def.id;
    info.width = width;
    info.height = height;
    info.pixelsPerUnit = def.pixelsPerUnit > 0.0f ? def.pixelsPerUnit : 100.0f;
    info.pivot = (def.pivot.x < 0.0f || def.pivot.y < 0.0f) ? Vector2{width * 0.5f, height * 0.5f}
                                                            : def.pivot;
    info.border = def.border;
    info.version = nextVersion_++;
    entries_[def.id] = std::move(entry);
    return true;
}

bool SpriteLibrary::Contains(std::string_view id) const {
    return entries_.find(id) != entries_.end();
}

const SpriteInfo* SpriteLibrary::Find(std::string_view id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second->info;
}

const PixelBuffer* SpriteLibrary::Pixels(std::string_view id) {
    auto it = entries_.find(id);
    if (it == entries_.end())
        return nullptr;
    Entry& entry = *it->second;
    if (!entry.pixels) {
        entry.pixels = std::make_unique<PixelBuffer>(entry.info.width, entry.info.height);
        entry.paint(*entry.pixels);
    }
    return entry.pixels.get();
}

void SpriteLibrary::Remove(std::string_view id) {
    auto it = entries_.find(id);
    if (it != entries_.end())
        entries_.erase(it);
}

void SpriteLibrary::Clear() {
    entries_.clear();
}

std::vector<std::string> SpriteLibrary::ids() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) result.push_back(id);
    return result;
}

}  // namespace engine
