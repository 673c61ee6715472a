/*
 * Argument lists of item codes become LevelItem values here, and the height of an item is worked
 * out when it is read. Factories fetch arguments by index through helpers that report errors to
 * ExceptionThrower and yield 0 if that call returns. Platforms, spikes and markers each share one
 * builder, and the factories adjust its result. The random height source is held as an engine
 * extension, so all items read under one engine draw from the same sequence.
 */
#include "content/LevelItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "content/NumberTextInternal.h"
#include "engine/core/Engine.h"
#include "frame/ExceptionThrower.h"

namespace tovrin {
namespace {

constexpr float kRandomOffsetLimit = 3.0f;

/// The live engine's source of random heights: the one set, else a fixed-seed generator of
/// the engine's own, so every run repeats.
struct RunRandomHeights {
    std::mt19937 generator{20240611u};
    LevelItem::RandomRange range;
};

RunRandomHeights& RandomHeights() {
    return engine::CurrentExtension<RunRandomHeights>();
}

float DefaultRandomRange(std::mt19937& generator, float min, float max) {
    // uniform_real_distribution excludes its upper end; widen by one step and clamp.
    std::uniform_real_distribution<float> distribution(
        min, std::nextafter(max, std::numeric_limits<float>::infinity()));
    // A draw can land on the float just above max, for instance just above 3; the clamp brings it
    // back to 3.
    return std::clamp(distribution(generator), min, max);
}

float RandomHeight(float min, float max) {
    RunRandomHeights& heights = RandomHeights();
    // An empty function counts as no source. The built-in generator does not advance while a
    // custom source is set.
    return heights.range ? heights.range(min, max)
                         : DefaultRandomRange(heights.generator, min, max);
}

/// The required argument at `index`, or nullptr after reporting its absence.
const std::string_view* RequiredArg(const LevelItem::Arguments& args, std::size_t index) {
    // Callers must test for nullptr, since the lines after the report run when the thrower
    // returns.
    if (index < args.size())
        return &args[index];
    ExceptionThrower::Throw(std::string(LevelItem::ERROR_MISSING_ARGUMENT));
    return nullptr;
}

// Exponents are accepted, so "1e3" gives 1000, while "1e99" overflows a float and is reported as
// not a number.
float ToFloat(std::string_view text) {
    if (auto value = content::ParseDecimalFloat(text))
        return *value;
    ExceptionThrower::Throw(std::string(LevelItem::ERROR_NOT_A_NUMBER));
    return 0.0f;
}

// The whole text must be an integer: "1.5" is reported, not cut to 1.
std::int32_t ToInt(std::string_view text) {
    if (auto value = content::ParseDecimalInt(text))
        return *value;
    ExceptionThrower::Throw(std::string(LevelItem::ERROR_NOT_A_NUMBER));
    return 0;
}

float RequiredFloat(const LevelItem::Arguments& args, std::size_t index) {
    const std::string_view* arg = RequiredArg(args, index);
    return arg ? ToFloat(*arg) : 0.0f;
}

std::int32_t RequiredInt(const LevelItem::Arguments& args, std::size_t index) {
    const std::string_view* arg = RequiredArg(args, index);
    return arg ? ToInt(*arg) : 0;
}

MovementDirection OptionalDirection(const LevelItem::Arguments& args, std::size_t index) {
    // The default is text so that it takes the same path as a written argument. It covers only an
    // absent argument; an empty one is reported as not a number. The cast has no range check, so 7
    // is kept as a direction without an enumerator.
    return static_cast<MovementDirection>(ToInt(LevelItem::GetArg(args, index, "0")));
}

/// A countable platform of `type` whose height is the first argument.
LevelItem SizedPlatform(PlatformType type, float offset) {
    // Fields not set below keep the struct's defaults: size "m", Vectircal direction, not inverted
    // and not deadly.
    LevelItem item;
    item.LevelItemType = LevelItemType::Platform;
    item.PlatformType = type;
    item.UseRandomOffset = false;
    item.VerticalOffset_ = offset;
    item.IsCountable = true;
    return item;
}

LevelItem Spike(PlatformType type, const LevelItem::Arguments& args) {
    LevelItem item;
    item.LevelItemType = LevelItemType::Platform;
    item.PlatformType = type;
    item.CanKillPlayer = true;
    item.UseRandomOffset = false;
    item.VerticalOffset_ = RequiredFloat(args, 0);
    // Only positive values invert: "1" does, "0" and "-1" do not.
    item.IsInverted = RequiredInt(args, 1) > 0;
    item.IsCountable = false;
    return item;
}

LevelItem Marker(LevelItemType type, const LevelItem::Arguments& args) {
    LevelItem item;
    item.LevelItemType = type;
    // Replaces the default of Static, so that a coin or hand does not read as a platform.
    item.PlatformType = PlatformType::Unset;
    item.UseRandomOffset = false;
    item.VerticalOffset_ = RequiredFloat(args, 0);
    item.IsCountable = false;
    return item;
}

}  // namespace

float LevelItem::VerticalOffset() const {
    // Tested first, so an empty slot stays at 0 even if its random flag is set.
    if (LevelItemType == tovrin::LevelItemType::Space)
        return 0.0f;
    // Two reads of the same item can differ, so a caller that needs one steady height must keep
    // the result. The factories here all turn this flag off.
    if (UseRandomOffset)
        return RandomHeight(-kRandomOffsetLimit, kRandomOffsetLimit);
    return VerticalOffset_;
}

bool LevelItem::ShouldShowVecticalOffset_() const {
    return LevelItemType == tovrin::LevelItemType::Platform ||
           LevelItemType == tovrin::LevelItemType::Coin;
}

LevelItem LevelItem::CreateNormalPlatform(const Arguments& args) {
    LevelItem item = SizedPlatform(tovrin::PlatformType::Static, RequiredFloat(args, 0));
    // Assigning the view to the string copies it, so the item can outlive the code's text. The
    // mark is not checked: {"1.5"} gives "m", but {"1.5", ""} gives an empty size.
    item.Size = GetArg(args, 1, SIZE_MEDIUM);
    return item;
}

LevelItem LevelItem::CreateFallingPlatform(const Arguments& args) {
    LevelItem item = SizedPlatform(tovrin::PlatformType::Falling, RequiredFloat(args, 0));
    item.Size = GetArg(args, 1, SIZE_MEDIUM);
    return item;
}

LevelItem LevelItem::CreateMovingPlatform(const Arguments& args) {
    LevelItem item = SizedPlatform(tovrin::PlatformType::Moving, RequiredFloat(args, 0));
    // Direction comes before size, so a code that names a size must also name a direction: {"2",
    // "1", "l"} is height 2, Vectircal, large. Without a direction the result is Horizontal,
    // unlike the struct's own default.
    item.Direction = OptionalDirection(args, 1);
    item.Size = GetArg(args, 2, SIZE_MEDIUM);
    return item;
}

LevelItem LevelItem::CreateGoalPlatform(const Arguments& args) {
    return SizedPlatform(tovrin::PlatformType::Goal, RequiredFloat(args, 0));
}

LevelItem LevelItem::CreateSpace() {
    LevelItem item;
    // PlatformType keeps its default of Static, so an empty slot must be recognised by
    // LevelItemType.
    item.LevelItemType = tovrin::LevelItemType::Space;
    item.UseRandomOffset = false;
    item.IsCountable = false;
    return item;
}

LevelItem LevelItem::CreateSpike(const Arguments& args) {
    return Spike(tovrin::PlatformType::Static, args);
}

LevelItem LevelItem::CreateMovingSpike(const Arguments& args) {
    LevelItem item = Spike(tovrin::PlatformType::Moving, args);
    // Index 2, because the height and the inverted flag take 0 and 1.
    item.Direction = OptionalDirection(args, 2);
    return item;
}

LevelItem LevelItem::CreateCoin(const Arguments& args) {
    return Marker(tovrin::LevelItemType::Coin, args);
}

LevelItem LevelItem::CreateTutorialHand(const Arguments& args) {
    return Marker(tovrin::LevelItemType::TutorialHand, args);
}

LevelItem LevelItem::CreatePlatform(tovrin::PlatformType platformType) {
    return SizedPlatform(platformType, 0.0f);
}

std::optional<LevelItem> LevelItem::CreateAccessory() {
    ExceptionThrower::Throw(std::string(ERROR_NOT_IMPLEMENTED));
    return std::nullopt;
}

std::string_view LevelItem::GetArg(const Arguments& args, std::size_t index,
                                   std::string_view defaultVal) {
    return index < args.size() ? args[index] : defaultVal;
}

void LevelItem::SetRandomRange(RandomRange randomRange) {
    RandomHeights().range = std::move(randomRange);
}

}  // namespace tovrin
