/*
 * Turns cards.json into a CardsTuning, checking each number against a range on the way. ReadCards
 * walks the entries under `kinds` and hands each to the reader registered for its kind, which
 * fills that kind's table. The reader table is checked against the full list of kinds when it is
 * first built, so the lookup in ReadCards can count on finding a match. Problems in the file are
 * reported through `Fail` on the node at fault.
 */
#include "assembly/cards_tuning.h"

#include <algorithm>

#include "assembly/tuning_limits.h"
#include "cards/card_kinds.h"
#include "platform/base/each_once.h"

namespace ck {

namespace {

using TuningLimits::kBattlefield;
using TuningLimits::kSeconds;

// The card views show a level and the one after it, so a table has at least two.
constexpr IntRange kLevels{2, 100, "levels of a card, at least two since a card shows the next one"};
// The draw reads the first ten slots.
constexpr IntRange kSlots{10, 100, "card slots, at least ten since the draw reads the first ten"};
constexpr IntRange kThresholds{1, 1000, "experience thresholds, one per level"};
constexpr IntRange kThreshold{1, 1000000000, "experience to leave a level, above 0"};
// Twelve is also the number of readers below, and a kind may be listed once, so a thirteenth kind
// needs this limit raised.
constexpr IntRange kKinds{1, 12, "card kinds"};
// For chances and shares, which can't pass the whole. kPercentGain is for bonuses, which may go
// beyond 100.
constexpr FloatRange kPercent{0.0f, 100.0f, "per cent"};
constexpr FloatRange kPercentGain{0.0f, 1000.0f, "per cent"};
// Starts at 1, so a critical hit can't be tuned to deal less than a plain one.
constexpr FloatRange kMultiplier{1.0f, 100.0f, "a damage multiplier"};
constexpr FloatRange kDamage{0.0f, 1e6f, "damage"};
// The lower bound keeps a cycle from having no length, which would make it repeat without pause.
constexpr FloatRange kCooldown{0.1f, 3600.0f, "seconds between two cycles, above 0"};
constexpr IntRange kDamageInt{0, 1000000, "damage"};
constexpr IntRange kFragments{0, 5, "fragments per hit, 1 to 5 take effect"};
constexpr IntRange kCount{1, 50, "a count per cycle"};
constexpr FloatRange kScale{0.1f, 10.0f, "a size factor"};
constexpr FloatRange kRadius{0.1f, 5.0f, "the bonus sphere's radius"};

// Reads the node's `levels` in file order, turning each into a Record with `read`. The size is
// held to kLevels, so a table read here has at least two entries. Callers name Record; the type of
// `read` is deduced.
template <class Record, class ReadLevel>
std::vector<Record> Levels(const TuningNode& kind, ReadLevel read) {
  std::vector<Record> levels;
  for (const TuningNode& level : kind["levels"].Items(kLevels)) levels.push_back(read(level));
  return levels;
}

// Passes the table through after the check, so that the check is part of initialising the static
// below. If it throws, the static stays uninitialised and the next call tries again.
std::vector<CardKindReader> Checked(std::vector<CardKindReader> readers) {
  CheckCardKindReaders(readers);
  return readers;
}

}  // namespace

// The table is built at the first call and kept until the program ends, so the returned span stays
// valid. The lambdas capture nothing, which lets them convert to the plain function pointers of
// CardKindReader.
std::span<const CardKindReader> CardKindReaders() {
  // In the order of the kinds' values.
  // clang-format off
  static const std::vector<CardKindReader> readers = Checked({
      {CardsType::CriticalDamage, [](CardsTuning& cards, const TuningNode& node) {
         cards.criticalDamage = Levels<UpgradeCriticalDamage>(node, [](const TuningNode& l) {
           // The value here is a multiplier from 1 to 100, unlike the percentages that
           // FragmentsArrows and ThroughtArrows take under the same key.
           return UpgradeCriticalDamage{l["Chance"].Float(kPercent), l["ValueDamage"].Float(kMultiplier)};
         });
       }},
      {CardsType::FragmentsArrows, [](CardsTuning& cards, const TuningNode& node) {
         cards.fragmentsArrows = Levels<UpgradeFragmentsArrows>(node, [](const TuningNode& l) {
           return UpgradeFragmentsArrows{l["Count"].Int(kFragments), l["ValueDamage"].Float(kPercentGain)};
         });
       }},
      {CardsType::FireArrows, [](CardsTuning& cards, const TuningNode& node) {
         cards.fireArrows = Levels<UpgradeFireArrow>(node, [](const TuningNode& l) {
           return UpgradeFireArrow{l["Time"].Float(kSeconds), l["ValueDamage"].Float(kDamage)};
         });
       }},
      {CardsType::IceArrows, [](CardsTuning& cards, const TuningNode& node) {
         cards.iceArrows = Levels<UpgradeFreezeArrows>(node, [](const TuningNode& l) {
           return UpgradeFreezeArrows{l["Time"].Float(kSeconds), l["Value"].Float(kPercent)};
         });
       }},
      {CardsType::ShieldBraker, [](CardsTuning& cards, const TuningNode& node) {
         // This kind has no levels: its entry gives one number that holds for the card as a whole.
         cards.shieldBreakerArmourBreak = node["armourBreak"].Float(kPercent);
       }},
      {CardsType::ThroughtArrows, [](CardsTuning& cards, const TuningNode& node) {
         cards.throughArrows = Levels<UpgradeThroughArrows>(node, [](const TuningNode& l) {
           return UpgradeThroughArrows{l["Chance"].Float(kPercent), l["ValueDamage"].Float(kPercentGain)};
         });
       }},
      {CardsType::Regeneration, [](CardsTuning& cards, const TuningNode& node) {
         cards.regeneration = Levels<UpgradeRegeneration>(node, [](const TuningNode& l) {
           return UpgradeRegeneration{l["Time"].Float(kCooldown), l["Value"].Float(kPercent)};
         });
       }},
      {CardsType::MaxHealth, [](CardsTuning& cards, const TuningNode& node) {
         cards.maxHealth = Levels<UpgradeMaxHP>(node, [](const TuningNode& l) {
           return UpgradeMaxHP{l["Value"].Float(kPercentGain)};
         });
       }},
      {CardsType::LightingBolt, [](CardsTuning& cards, const TuningNode& node) {
         cards.lightingBolt = Levels<UpgradeLighting>(node, [](const TuningNode& l) {
           return UpgradeLighting{l["Damage"].Int(kDamageInt), l["Time"].Float(kCooldown), l["count"].Int(kCount)};
         });
       }},
      {CardsType::Brevno, [](CardsTuning& cards, const TuningNode& node) {
         cards.brevno = Levels<UpgradeBrevno>(node, [](const TuningNode& l) {
           return UpgradeBrevno{l["Damage"].Int(kDamageInt), l["Time"].Float(kCooldown)};
         });
         // The scales sit in a list beside the levels and are matched to them by position, so both
         // need the same length: five levels with four scales are refused. The levels must be read
         // first, as their count is what the scales are compared with.
         const TuningNode scales = node["scales"];
         for (const TuningNode& scale : scales.Items(kLevels)) cards.brevnoScales.push_back(scale.Float(kScale));
         if (cards.brevnoScales.size() != cards.brevno.size()) {
           scales.Fail("one log scale per level (" + std::to_string(cards.brevno.size()) + ")",
                       std::to_string(cards.brevnoScales.size()));
         }
       }},
      {CardsType::Mine, [](CardsTuning& cards, const TuningNode& node) {
         cards.mine = Levels<UpgradeMine>(node, [](const TuningNode& l) {
           return UpgradeMine{l["Damage"].Int(kDamageInt), l["Time"].Float(kCooldown), l["count"].Int(kCount)};
         });
       }},
      {CardsType::BallLighting, [](CardsTuning& cards, const TuningNode& node) {
         cards.ballLighting = Levels<UpgradeBallLighting>(node, [](const TuningNode& l) {
           return UpgradeBallLighting{l["Damage"].Int(kDamageInt), l["Time"].Float(kCooldown), l["count"].Int(kCount)};
         });
       }},
  });
  // clang-format on
  return readers;
}

// Compares the readers' kinds with AllCardKinds, so a kind added there without a reader is caught
// here rather than at the lookup in ReadCards.
void CheckCardKindReaders(std::span<const CardKindReader> readers) {
  std::vector<CardsType> types;
  for (const CardKindReader& reader : readers) types.push_back(reader.kind);
  CheckEachOnce<CardsType>("card kind readers", types, AllCardKinds(),
                           [](CardsType type) { return std::string(CardsTypeName(type)); });
}

// Reads the slots and thresholds, then the kinds, then the sphere. A kind the file leaves out
// keeps an empty table, which the cards assembly takes as a sign to keep its defaults.
CardsTuning ReadCards(const TuningFile& file) {
  // Asking the tables of kinds checks them, so a broken one stops the start while the tuning loads.
  CardKinds::Shipped();
  const std::span<const CardKindReader> readers = CardKindReaders();
  const TuningNode root = file.Root();
  CardsTuning cards;
  cards.slots = root["slots"].Int(kSlots);
  for (const TuningNode& threshold : root["thresholds"].Items(kThresholds)) {
    cards.thresholds.push_back(threshold.Int(kThreshold));
  }
  for (const TuningNode& node : root["kinds"].Items(kKinds)) {
    const TuningNode kindNode = node["kind"];
    const std::optional<CardsType> type = ParseCardsType(kindNode.String());
    // `type` is dereferenced from here on, so this code counts on Fail not returning.
    if (!type) kindNode.Fail("the name of a card kind, such as \"FireArrows\"", "\"" + kindNode.String() + "\"");
    // A repeated kind would get a second card in every menu, and a second Brevno entry would
    // append its scales to the first one's: two entries of five levels would leave ten scales
    // against five levels.
    if (std::any_of(cards.kinds.begin(), cards.kinds.end(), [&](const CardKindTuning& k) { return k.kind == *type; })) {
      kindNode.Fail("a kind that no other entry names", "\"" + kindNode.String() + "\" again");
    }
    // Entries are kept in file order, and the menus build their views in that order.
    cards.kinds.push_back({*type, node["name"].String(), node["text"].String()});
    const auto reader =
        std::find_if(readers.begin(), readers.end(), [&](const CardKindReader& r) { return r.kind == *type; });
    // No test for the end of the table is needed: the check in CardKindReaders made sure that each
    // kind has a reader.
    reader->read(cards, node);
  }
  const TuningNode sphere = root["sphere"];
  cards.spherePoint1 = sphere["point1"].Vec3(kBattlefield);
  cards.spherePoint2 = sphere["point2"].Vec3(kBattlefield);
  cards.sphereRadius = sphere["radius"].Float(kRadius);
  return cards;
}

}  // namespace ck
