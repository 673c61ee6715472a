// The Flight tables as shipped in assets/flight: every table the game reads is there with
// the columns it reads, every level code parses and plays as its designer meant, every
// world lists existing levels, and every level keeps to the layout rules that make it
// winnable (assets/flight/README.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/LevelCodeCheck.h"
#include "content/LevelConfigParser.h"
#include "content/levels/HtmlColor.h"
#include "content/levels/WorldsConfigParser.h"
#include "remote/FlightTableBuilder.h"

namespace tovrin::test {
namespace {

using Row = std::map<std::string, std::string>;

// One table as read from the folder. The column names are kept beside the rows, so a table's
// columns can be checked without looking at any row.
struct ShippedTable {
    std::string keyColumn;
    std::vector<std::string> columns;
    std::vector<Row> rows;  // in file order
};

// The folder is read once, on the first call, and the tests share the result. Read errors are
// therefore reported in whichever test calls this first, and later tests see the tables without
// them. The returned reference stays valid for the rest of the run.
const std::map<std::string, ShippedTable>& Tables() {
    static const std::map<std::string, ShippedTable> tables = [] {
        const FlightBuildResult read =
            FlightTableBuilder::ReadFolder(std::string(TOVRIN_ASSETS_DIR) + "/flight");
        for (const FlightBuildError& error : read.errors) ADD_FAILURE() << error.ToString();
        std::map<std::string, ShippedTable> result;
        for (const FlightSourceTable& source : read.tables) {
            ShippedTable& table = result[source.tableName];
            table.keyColumn = source.columnNames[source.keyColumn];
            table.columns = source.columnNames;
            for (const auto& cells : source.rows) {
                Row row;
                // Cell i belongs to column i, so a row may not have more cells than the table has
                // columns. A shorter row leaves its last columns out of the map, and a later at()
                // for one of them throws.
                for (std::size_t i = 0; i < cells.size(); ++i)
                    row[source.columnNames[i]] = cells[i];
                table.rows.push_back(std::move(row));
            }
        }
        return result;
    }();
    return tables;
}

// An unknown name gives a shared empty table instead of failing. A loop over its rows then runs
// zero times and passes, so a test that relies on rows has to check their presence itself or leave
// that to HoldEveryTableTheGameReadsWithItsColumns.
const ShippedTable& Table(const std::string& name) {
    static const ShippedTable empty;
    const auto found = Tables().find(name);
    return found == Tables().end() ? empty : found->second;
}

// Collects the values of the table's own key column, whatever its name. Repeated keys collapse
// into one, and a missing table gives an empty set.
std::set<std::string> Keys(const std::string& tableName) {
    std::set<std::string> keys;
    for (const Row& row : Table(tableName).rows) keys.insert(row.at(Table(tableName).keyColumn));
    return keys;
}

// Throws when the column is absent or its text does not start with a number, which GoogleTest
// reports as a failure of the running test.
int Int(const Row& row, const std::string& column) {
    return std::stoi(row.at(column));
}

TEST(ShippedFlightTables, HoldEveryTableTheGameReadsWithItsColumns) {
    // The columns each table must have at least; extra columns pass. Key columns are not listed,
    // and only the one of Levels is checked by name, at the end.
    const std::map<std::string, std::vector<std::string>> expected{
        {"GameConfig", {"ConfigValue"}},
        {"EnableFeatures", {"ConfigValue"}},
        {"AdsConfig", {"ConfigValue"}},
        {"Rewards", {"ConfigValue"}},
        {"Characters",
         {"CharacterName", "IsEnabled", "MovementSpeed", "LaunchForce", "FlapForce",
          "GlideVelocityX", "GlideVelocityY", "GravityScale", "Drag", "Bouncy", "Torque",
          "FreezeRotation"}},
        {"CharacterSkinRewards", {"CharacterID"}},
        {"CharacterSkinUnlockRules",
         {"RuleType", "IsEnabled", "PreviewSpriteID", "IsPurchaseable", "PurchaseCost",
          "RequiredProgress", "Order", "RewardID"}},
        {"ProgressionUnlocks",
         {"unlockType", "unlockValue", "itemType", "itemId", "displayName", "assetName"}},
        {"Levels",
         {"LevelName", "LevelOrder", "IsEnabled", "LevelItems", "Life", "Star1", "Star2", "Star3"}},
        {"Worlds", {"WorldName", "WorldOrder", "IsEnabled", "Color", "Levels", "Background"}},
    };
    for (const auto& [name, columns] : expected) {
        SCOPED_TRACE("table " + name);
        // A missing table ends the whole test here, so the tables after it in name order are not
        // checked in that run.
        ASSERT_TRUE(Tables().count(name));
        EXPECT_FALSE(Table(name).rows.empty());
        for (const std::string& column : columns) {
            EXPECT_NE(std::find(Table(name).columns.begin(), Table(name).columns.end(), column),
                      Table(name).columns.end())
                << "missing column " << column;
        }
    }
    EXPECT_EQ(Table("Levels").keyColumn, "pk_LevelID");
}

TEST(ShippedFlightTables, NameEveryKeyOfTheKeyValueTables) {
    // Unlike the column check, this compares whole sets. A key that is added to a table fails just
    // as a removed one does, so this list has to change together with the tables.
    const std::map<std::string, std::set<std::string>> expected{
        {"GameConfig",
         {"ReviveTimerDuration",
          "LevelItemSpacing",
          "MovingPlatformSpeed",
          "MovingPlatformRangeHorizontal",
          "MovingPlatformRangeVertical",
          "TermsOfServiceURL",
          "PrivacyPolicyURL",
          "MoreGamesURL",
          "InitialCoins",
          "DefaultPlayerName",
          "HighestBouncePoint",
          "NormalLandingScore",
          "PerfectLandingScore",
          "CoinCollectScore",
          "SkinsUnlockLevel",
          "LeaderboardUnlockLevel",
          "LevelsUnlockLevel",
          "SettingsUnlockLevel",
          "CoinsUnlockLevel",
          "PreregistrationStartDate",
          "PreregistrationEndDate",
          "PreregistrationPopupDisplayLevel"}},
        {"EnableFeatures",
         {"ParallaxBackground", "UI.Custom", "UI.Events", "UI.EndlessMode", "Vibration",
          "ScreenShake", "PreregistrationPopup", "LevelStars", "GlideMechanic"}},
        {"AdsConfig", {"IsBannerAdEnabled", "IsInterstitialAdEnabled", "IsRewardedVideoAdEnabled"}},
        {"Rewards", {"PerfectLandingRewardAmount", "CoinHitRewardAmount"}},
    };
    for (const auto& [name, keys] : expected) {
        SCOPED_TRACE("table " + name);
        EXPECT_EQ(Keys(name), keys);
    }
}

TEST(ShippedFlightTables, WriteEveryFeatureAndAdSwitchAsZeroOrOne) {
    for (const std::string name : {"EnableFeatures", "AdsConfig"}) {
        for (const Row& row : Table(name).rows) {
            SCOPED_TRACE(name + "." + row.at("pk_ConfigKey"));
            // The cell's text is compared, not its meaning, so "true" or "01" fails too.
            EXPECT_TRUE(row.at("ConfigValue") == "0" || row.at("ConfigValue") == "1");
        }
    }
}

TEST(ShippedFlightTables, GiveEverySkinRuleACharacterThroughItsReward) {
    const std::set<std::string> characters = Keys("Characters");
    EXPECT_TRUE(characters.count("1")) << "the default skin \"1\" is missing";
    EXPECT_GE(characters.size(), 3u);
    // Maps each reward to its character, so a rule can be followed in two steps: its RewardID to a
    // reward, then that reward to a character.
    std::map<std::string, std::string> rewards;
    for (const Row& row : Table("CharacterSkinRewards").rows)
        rewards[row.at("pk_RewardID")] = row.at("CharacterID");
    const std::set<std::string> ruleTypes{"free", "purchase", "complete_level", "pre_registration"};
    std::set<std::string> unlockedCharacters;
    for (const Row& rule : Table("CharacterSkinUnlockRules").rows) {
        SCOPED_TRACE("rule " + rule.at("pk_UnlockRuleID"));
        EXPECT_TRUE(ruleTypes.count(rule.at("RuleType")));
        // Has to stop the test, because the at() calls below would throw for an unknown reward.
        ASSERT_TRUE(rewards.count(rule.at("RewardID")));
        EXPECT_TRUE(characters.count(rewards.at(rule.at("RewardID"))));
        unlockedCharacters.insert(rewards.at(rule.at("RewardID")));
        // Only rules marked purchasable need a price; the others may have a cost of 0.
        if (rule.at("IsPurchaseable") == "1") {
            EXPECT_GT(Int(rule, "PurchaseCost"), 0);
        }
    }
    // Equality works both ways: a character that no rule reaches fails, and so does a rule that
    // leads to an unknown character.
    EXPECT_EQ(unlockedCharacters, characters) << "every character has a way to be unlocked";
}

TEST(ShippedFlightTables, GiveEveryCharacterTheFullFlightTuning) {
    // A row without a tuning column would set that value to 0 in the player's handler.
    for (const Row& row : Table("Characters").rows) {
        SCOPED_TRACE("character " + row.at("pk_CharacterID"));
        for (const std::string column :
             {"MovementSpeed", "LaunchForce", "FlapForce", "GlideVelocityX", "GravityScale"}) {
            EXPECT_GT(std::stof(row.at(column)), 0.0f) << column;
        }
        // The vertical glide speed must be below zero, so 0 fails as well.
        EXPECT_LT(std::stof(row.at("GlideVelocityY")), 0.0f);
        EXPECT_EQ(row.at("IsEnabled"), "1");
    }
}

// ---- Levels and worlds ---------------------------------------------------------------

/// What one slot of the platform layer holds, as the layout rules see it.
struct Slot {
    // Landable is what remains when a slot is neither empty nor deadly. It takes in fixed, moving
    // and falling platforms as well as the goal.
    enum class Kind { Landable, Gap, Spike };
    Kind kind = Kind::Landable;
    float height = 0.0f;
    const LevelItem* item = nullptr;
};

// Each slot points at its element in the given list, so that list must stay alive and unchanged
// for as long as the slots are used.
std::vector<Slot> Slots(const std::vector<LevelItem>& platforms) {
    std::vector<Slot> slots;
    for (const LevelItem& item : platforms) {
        Slot slot;
        slot.item = &item;
        slot.height = item.VerticalOffset_;
        // Space is tested first, so an empty slot counts as a gap whatever its CanKillPlayer flag
        // says.
        if (item.LevelItemType == LevelItemType::Space)
            slot.kind = Slot::Kind::Gap;
        else if (item.CanKillPlayer)
            slot.kind = Slot::Kind::Spike;
        slots.push_back(slot);
    }
    return slots;
}

// A spike that slides sideways does not count, because the kind has to be Landable.
bool IsHorizontalMover(const Slot& slot) {
    return slot.kind == Slot::Kind::Landable && slot.item->PlatformType == PlatformType::Moving &&
           slot.item->Direction == MovementDirection::Horizontal;
}

/// The layout rules of assets/flight/README.md; one message per broken rule.
std::vector<std::string> LayoutProblems(int levelID, const std::vector<Slot>& slots) {
    std::vector<std::string> problems;
    auto at = [](std::size_t i) { return "slot " + std::to_string(i) + ": "; };
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        // The limits themselves are allowed: a platform at 3.0 passes and one at 3.5 is reported.
        if (slot.kind == Slot::Kind::Landable && std::fabs(slot.height) > 3.0f)
            problems.push_back(at(i) + "platform outside the heights -3..3");
        if (slot.kind == Slot::Kind::Landable && slot.item->PlatformType == PlatformType::Moving &&
            slot.item->Direction != MovementDirection::Horizontal &&
            slot.item->Direction != MovementDirection::Vectircal)
            problems.push_back(at(i) + "a mover must move horizontally or vertically");
        // The bounds test comes first because the last slot has no right neighbour. A pair is
        // reported once, at its left slot.
        if (i + 1 < slots.size() && IsHorizontalMover(slot) && IsHorizontalMover(slots[i + 1]))
            problems.push_back(at(i) + "two horizontal movers side by side");
        if (slot.kind == Slot::Kind::Landable)
            continue;
        // The first and last slots have a neighbour on one side only, so they are reported here
        // and skip the gap rules. The slots[i - 1] below relies on i being above 0.
        if (i == 0 || i + 1 == slots.size()) {
            problems.push_back(at(i) + "a level starts and ends on a platform");
            continue;
        }
        // The platforms on either side of this run of gap and spike slots.
        std::size_t last = i;
        while (last + 1 < slots.size() && slots[last + 1].kind != Slot::Kind::Landable) ++last;
        const Slot& before = slots[i - 1];
        // Null when the run reaches the end of the level. With a platform followed by two gaps, i
        // is 1 and last is 2, so there is no slot 3 to land on. Nothing is left to scan after
        // that, hence the break.
        const Slot* after = last + 1 < slots.size() ? &slots[last + 1] : nullptr;
        if (!after) {
            problems.push_back(at(i) + "a level ends on a platform");
            break;
        }
        // For gaps in slots 2 and 3, i is 2 and last is 3, which gives a width of 2. In level 1
        // with a platform in slot 4 that is the one double gap allowed; anywhere else it is
        // reported.
        const std::size_t width = last - i + 1;
        // The first level's glide lesson: release within x 15..17, over slot 4 (x = 16).
        const bool glideLesson = levelID == 1 && width == 2 && last + 1 == 4;
        if (width > 1 && !glideLesson)
            problems.push_back(at(i) + "more than one empty or spike slot in a row");
        if (glideLesson && after->height > before.height)
            problems.push_back(at(i) + "the glide lesson must end lower than it starts");
        // Movers are refused on both sides of a gap in either direction, since the check looks at
        // the platform type and not at its direction.
        for (const Slot* side : {&before, after}) {
            if (side->item->PlatformType == PlatformType::Moving)
                problems.push_back(at(i) + "a gap must be flanked by fixed or falling platforms");
        }
        // The differences are signed, so climbing and dropping have separate limits. From height
        // 0, the platform after the gap may stand anywhere from -2 to 1, both included.
        if (after->height - before.height > 1.0f)
            problems.push_back(at(i) + "more than 1 up across a gap");
        if (before.height - after->height > 2.0f)
            problems.push_back(at(i) + "more than 2 down across a gap");
        // Hanging spikes are measured from the higher platform and all others from the lower one.
        // With platforms at 0 and 1, an inverted spike needs a height of at least 5.5, a fixed
        // upright one at most 0, a sliding one at most -1 and a rising one at most -2.
        const float low = std::min(before.height, after->height);
        const float high = std::max(before.height, after->height);
        for (std::size_t s = i; s <= last; ++s) {
            const Slot& spike = slots[s];
            // A run may mix gaps and spikes, and the height rules concern the spikes only.
            if (spike.kind != Slot::Kind::Spike)
                continue;
            // The checks form one chain, so a spike gets at most one message. The inverted moving
            // case comes first, which means the height rules for movers below deal with upright
            // spikes.
            const bool moving = spike.item->PlatformType == PlatformType::Moving;
            if (spike.item->IsInverted && moving)
                problems.push_back(at(s) + "no inverted moving spikes");
            else if (spike.item->IsInverted && spike.height < high + 4.5f)
                problems.push_back(at(s) + "an inverted spike hangs at least 4.5 above the path");
            else if (!moving && !spike.item->IsInverted && spike.height > low)
                problems.push_back(at(s) + "an upright spike stands no higher than its platforms");
            else if (moving && spike.item->Direction == MovementDirection::Horizontal &&
                     spike.height > low - 1.0f)
                problems.push_back(at(s) + "a sliding spike stays 1 below its platforms");
            else if (moving && spike.item->Direction == MovementDirection::Vectircal &&
                     spike.height > low - 2.0f)
                problems.push_back(at(s) + "a rising spike stays 2 below its platforms");
        }
        // Jumps to the end of the run, so a double gap is judged once as a whole. The loop's own
        // step then goes on to the platform after it.
        i = last;
    }
    // Steps between touching platforms get their own pass, because the limits across a gap differ:
    // 2 up is fine here but too much over a gap. Writing i + 1 < size also keeps an empty list
    // from wrapping the unsigned size below zero. The message names the second platform of the
    // pair.
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        if (slots[i].kind == Slot::Kind::Landable && slots[i + 1].kind == Slot::Kind::Landable &&
            std::fabs(slots[i + 1].height - slots[i].height) > 2.0f)
            problems.push_back(at(i + 1) + "a step of more than 2 between neighbours");
    }
    return problems;
}

// Keeps the table row next to the parsed layout, because stars, lives and names are read from the
// row while the layers come from the definition.
struct ShippedLevel {
    int id = 0;
    Row row;
    LevelDefinition definition;
};

// Parses every level again on each call and returns fresh copies in file order, so a test may
// change its own without affecting another. A code that cannot be parsed throws from here and
// fails the calling test; EveryLevelCodeParsesWithoutADesignerWarning names the level at fault.
std::vector<ShippedLevel> Levels() {
    std::vector<ShippedLevel> levels;
    for (const Row& row : Table("Levels").rows) {
        ShippedLevel level;
        level.id = std::stoi(row.at("pk_LevelID"));
        level.row = row;
        level.definition = LevelConfigParser::Parse(row.at("LevelItems"));
        levels.push_back(std::move(level));
    }
    return levels;
}

// The count includes the start platform and the goal when they are countable, so callers have to
// take those off themselves.
int CountablePlatforms(LevelDefinition& definition) {
    const auto& platforms = definition.PlatformList();
    return static_cast<int>(std::count_if(platforms.begin(), platforms.end(),
                                          [](const LevelItem& item) { return item.IsCountable; }));
}

TEST(ShippedLevels, EveryLevelCodeParsesWithoutADesignerWarning) {
    // The minimum keeps the loop below from passing on an empty or missing table.
    ASSERT_GE(Table("Levels").rows.size(), 30u);
    for (const Row& row : Table("Levels").rows) {
        SCOPED_TRACE("level " + row.at("pk_LevelID") + ": " + row.at("LevelItems"));
        EXPECT_NO_THROW(LevelConfigParser::Parse(row.at("LevelItems")));
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the warnings themselves.
        EXPECT_EQ(LevelCodeCheck::Check(row.at("LevelItems")), std::vector<std::string>{});
    }
}

TEST(ShippedLevels, KeepTheirLayersAlignedAndEndOnTheGoal) {
    for (ShippedLevel& level : Levels()) {
        SCOPED_TRACE("level " + std::to_string(level.id));
        LevelDefinition& definition = level.definition;
        const auto& platforms = definition.PlatformList();
        ASSERT_GE(platforms.size(), 2u);
        // The layers are matched by slot index, so a coin layer that is one slot short would leave
        // a platform without its partner.
        EXPECT_EQ(definition.CoinList().size(), platforms.size());
        EXPECT_EQ(definition.AccessoryList().size(), platforms.size());
        EXPECT_EQ(definition.Groups.size(), 3u) << "only the layers P, C and A";
        EXPECT_EQ(platforms.front().PlatformType, PlatformType::Static);
        EXPECT_EQ(platforms.front().VerticalOffset_, 0.0f) << "the start platform stands at 0";
        EXPECT_EQ(platforms.back().PlatformType, PlatformType::Goal);
        // Stops before the last slot, which the line above requires to be the goal. Together they
        // allow exactly one goal, at the end.
        for (std::size_t i = 0; i + 1 < platforms.size(); ++i)
            EXPECT_NE(platforms[i].PlatformType, PlatformType::Goal) << "slot " << i;
        for (const LevelItem& coin : definition.CoinList())
            EXPECT_TRUE(coin.LevelItemType == LevelItemType::Coin ||
                        coin.LevelItemType == LevelItemType::Space);
        for (const LevelItem& accessory : definition.AccessoryList()) {
            EXPECT_TRUE(accessory.LevelItemType == LevelItemType::Space ||
                        (accessory.LevelItemType == LevelItemType::TutorialHand && level.id == 1))
                << "tutorial hands belong to the first level only";
        }
    }
}

TEST(ShippedLevels, KeepToTheLayoutRulesThatMakeThemWinnable) {
    for (ShippedLevel& level : Levels()) {
        SCOPED_TRACE("level " + std::to_string(level.id) + ": " + level.row.at("LevelItems"));
        // The slots point into this level's definition, which lives until the end of the loop
        // body. A failure prints every broken rule of the level at once.
        EXPECT_EQ(LayoutProblems(level.id, Slots(level.definition.PlatformList())),
                  std::vector<std::string>{});
    }
}

TEST(ShippedLevels, AskForReachableStarsAndGiveLives) {
    for (ShippedLevel& level : Levels()) {
        SCOPED_TRACE("level " + std::to_string(level.id));
        // Landings that can be perfect: every countable platform after the start, the goal
        // left out.
        const int perfectable = CountablePlatforms(level.definition) - 2;
        const int star1 = Int(level.row, "Star1");
        const int star2 = Int(level.row, "Star2");
        const int star3 = Int(level.row, "Star3");
        // The four star checks form a chain, 1 <= Star1 <= Star2 <= Star3 <= perfectable. Equal
        // thresholds pass, and a level with fewer than 3 countable platforms cannot satisfy it.
        EXPECT_GE(star1, 1);
        EXPECT_LE(star1, star2);
        EXPECT_LE(star2, star3);
        EXPECT_LE(star3, perfectable);
        EXPECT_GE(Int(level.row, "Life"), 1);
        EXPECT_LE(Int(level.row, "Life"), 6) << "an attempt holds at most 6 lives";
        EXPECT_EQ(level.row.at("IsEnabled"), "1");
        EXPECT_FALSE(level.row.at("LevelName").empty());
    }
}

TEST(ShippedLevels, TeachTheTutorialOnTheFirstLevel) {
    std::vector<ShippedLevel> levels = Levels();
    ASSERT_FALSE(levels.empty());
    // Level 1 must also be the first row of the table, because the test takes the front entry
    // instead of searching for the ID.
    ASSERT_EQ(levels.front().id, 1);
    const auto& accessories = levels.front().definition.AccessoryList();
    EXPECT_TRUE(std::any_of(accessories.begin(), accessories.end(), [](const LevelItem& item) {
        return item.LevelItemType == LevelItemType::TutorialHand;
    }));
}

TEST(ShippedWorlds, ListExistingLevelsTenEachEveryLevelOnce) {
    std::set<int> levelIDs;
    for (const Row& row : Table("Levels").rows) levelIDs.insert(std::stoi(row.at("pk_LevelID")));
    // Counts how often the worlds list each level; the final loop reads the totals once all worlds
    // are done.
    std::map<int, int> uses;
    const auto& worlds = Table("Worlds").rows;
    ASSERT_GE(worlds.size(), 3u);
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        const Row& world = worlds[w];
        SCOPED_TRACE("world " + world.at("pk_WorldID"));
        // The first row has w = 0 and needs WorldOrder 1, so the rows must be sorted and numbered
        // without holes.
        EXPECT_EQ(Int(world, "WorldOrder"), static_cast<int>(w) + 1)
            << "worlds unlock in row order; their order numbers the levels";
        EXPECT_EQ(world.at("IsEnabled"), "1");
        EXPECT_TRUE(HtmlColor::TryParse(world.at("Color")).has_value());
        EXPECT_FALSE(world.at("Background").empty());
        const std::vector<std::int32_t> levels = WorldsConfigParser::Parse(world.at("Levels"));
        EXPECT_EQ(levels.size(), 10u) << "level numbers run in blocks of ten per world";
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_TRUE(levelIDs.count(levels[i])) << "unknown level " << levels[i];
            ++uses[levels[i]];
            for (const Row& level : Table("Levels").rows) {
                if (std::stoi(level.at("pk_LevelID")) == levels[i]) {
                    // A level's order follows from its place: the fifth level of the third world
                    // has w = 2 and i = 4, so its LevelOrder must be 25.
                    EXPECT_EQ(Int(level, "LevelOrder"), static_cast<int>(w * 10 + i + 1))
                        << "level " << levels[i];
                }
            }
        }
    }
    // A level that no world lists gets a fresh 0 from the map, and one listed twice has 2, so both
    // fail.
    for (int id : levelIDs) EXPECT_EQ(uses[id], 1) << "level " << id << " belongs to one world";
}

TEST(ShippedWorlds, EachHaveTheirOwnBackground) {
    std::set<std::string> backgrounds;
    for (const Row& world : Table("Worlds").rows) backgrounds.insert(world.at("Background"));
    // The set drops repeats, so two worlds sharing a background make it smaller than the number of
    // rows.
    EXPECT_EQ(backgrounds.size(), Table("Worlds").rows.size());
}

}  // namespace
}  // namespace tovrin::test
