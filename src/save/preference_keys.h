#pragma once

#include <string_view>

// Every key the game stores its progress under, in one place: a misspelt key reads as a
// fresh install without any error. The strings are stored data; never change one, or
// players lose that part of their progress.
//
// The quick upgrade items are the exception: each item's key is tuning data
// (assets/tuning/quick_items.json, "key").
namespace ck::PreferenceKey {

// Wave and first launch.
inline constexpr std::string_view NumberWawe = "NumberWawe";          // wave number; 0 is the tutorial wave
inline constexpr std::string_view Money = "Money";                    // coin balance
inline constexpr std::string_view NewGame = "NewGame";                // 1 once the first-launch grant is given
inline constexpr std::string_view TutorialActive = "TutorialActive";  // 1 once the tutorial is done
inline constexpr std::string_view Interstitial = "Interstitial";      // openings of the interstitial trigger

// Shop controller: the advertisement purchase buttons shown.
inline constexpr std::string_view ActiveButtonADSDamage = "ActiveButtonADSDamage";
inline constexpr std::string_view ActiveButtonADSSpeed = "ActiveButtonADSSpeed";

// Crossbow track levels.
inline constexpr std::string_view IndexUpgradeDamage = "IndexUpgradeDamage";
inline constexpr std::string_view IndexUpgradeSpeedShot = "IndexUpgradeSpeedShot";
inline constexpr std::string_view IndexUpgradeGravitationArrow = "IndexUpgradeGravitationArrow";

// Special arrow tracks: flags (bought when exactly 1) and levels.
inline constexpr std::string_view BuyFireArrow = "BuyFireArrow";
inline constexpr std::string_view IndexUpgradeFireDamage = "IndexUpgradeFireDamage";
inline constexpr std::string_view IndexUpgradeFireTime = "IndexUpgradeFireTime";
inline constexpr std::string_view BuyDoubleFragments = "BuyDoubleFragments";
inline constexpr std::string_view BuyTripleFragments = "BuyTripleFragments";
inline constexpr std::string_view BuyThroughArrows = "BuyThroughArrows";
inline constexpr std::string_view IndexUpgradeDamageThroughArrows = "IndexUpgradeDamageThroughArrows";
// The letter after "IndexUpgrade" is the Cyrillic capital Es (U+0421), in the name and in
// the stored key alike: progress stored under it must read back.
inline constexpr std::string_view IndexUpgradeСhanceThrough = "IndexUpgrade\u0421hanceThrough";

// Base track levels.
inline constexpr std::string_view IndexUpgradeMaxHp = "IndexUpgradeMaxHp";
inline constexpr std::string_view IndexUpgradeRengen = "IndexUpgradeRengen";

}  // namespace ck::PreferenceKey
