/*
 * Exercises reading and writing of the key = value settings file in a temporary folder, along with
 * the environment variables that override it. Load merges its files in order, later ones winning
 * key by key, and then lets non-empty variables win over them all. Write changes one key and
 * leaves the other lines as they are, refusing what could not be read back. Problems are reported
 * through the log and a false or empty result, not by exceptions, so many tests hold a
 * Log::Capture.
 */
#include "platform/base/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/base/log.h"
#include "platform/scoped_environment.h"
#include "platform/temp_folder.h"

namespace ck {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    // Variables set on the machine running the tests would override the files' values, so they are
    // removed before each test.
    for (const char* name :
         {"CK_AD_APP_KEY", "CK_ATTRIBUTION_TOKEN", "CK_SMTP_HOST", "CK_SMTP_SENDER", "CK_SMTP_PASSWORD"})
      environment_.Unset(name);
  }
  void TearDown() override { Log::SetStderr(true); }

  // Binary mode keeps the bytes exactly as given, including the carriage returns some tests rely
  // on.
  void WriteFile(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

  TempFolder folder_;
  // Members are initialised in the order they are declared, so folder_ has to stay above file_.
  fs::path file_ = folder_ / "settings.ini";
  ScopedEnvironment environment_;
};

TEST_F(SettingsTest, ReadsKeyValueLinesAndTheEnvironmentOverrides) {
  // The text mixes what a hand-edited file may hold: a byte order mark, Windows line ends, an
  // indented comment and spacing around "=" that varies. Quotes keep the spaces at both ends of a
  // value and a "#" inside it, and of two lines with one key the later wins.
  WriteFile(
      "\xEF\xBB\xBF# mail and ads\r\n"
      "ad_app_key = 0123abcde\r\n"
      "\n"
      "   # indented comment\n"
      "smtp_host=mail.example.org\n"
      "smtp_sender = keep@example.org\n"
      "smtp_password = \" p#ss w0rd \"\n"
      "attribution_token = first\n"
      "attribution_token = abc123def456\n");
  environment_.Set("CK_AD_APP_KEY", "fedcba987");
  environment_.Set("CK_SMTP_HOST", "");  // set but empty: the file's value stands

  const Settings settings = Settings::Load(file_);
  EXPECT_EQ(settings.Get("ad_app_key"), "fedcba987");
  EXPECT_EQ(settings.Get("smtp_host"), "mail.example.org");
  EXPECT_EQ(settings.Get("smtp_sender"), "keep@example.org");
  EXPECT_EQ(settings.Get("smtp_password"), " p#ss w0rd ");
  EXPECT_EQ(settings.Get("attribution_token"), "abc123def456");
  EXPECT_EQ(settings.Get("absent"), std::nullopt);
}

TEST_F(SettingsTest, ThePlayersFileWinsOverTheBuildsAndTheEnvironmentOverBoth) {
  const fs::path buildFile = folder_ / "build-settings.ini";
  std::ofstream(buildFile)
      << "ad_app_key = 0c4b5e11a\nattribution_token = abc123def456\nsmtp_host = build.example.org\n";
  WriteFile("attribution_token = 654fed321cba\n");
  environment_.Set("CK_SMTP_HOST", "env.example.org");

  // Precedence is per key: the second file replaces only the token, so the first file's app key
  // stands. The absent file is passed over.
  const Settings settings = Settings::Load({buildFile, file_, folder_ / "absent.ini"});
  EXPECT_EQ(settings.Get("ad_app_key"), "0c4b5e11a");
  EXPECT_EQ(settings.Get("attribution_token"), "654fed321cba");
  EXPECT_EQ(settings.Get("smtp_host"), "env.example.org");
}

TEST_F(SettingsTest, MissingFileLeavesOnlyTheEnvironment) {
  environment_.Set("CK_SMTP_PASSWORD", "FromTheEnvironment20");
  const Settings settings = Settings::Load(folder_ / "absent.ini");
  EXPECT_EQ(settings.Get("smtp_password"), "FromTheEnvironment20");
  EXPECT_EQ(settings.Get("ad_app_key"), std::nullopt);
}

// A folder or a named pipe in the file's place is skipped with a warning, never waited on.
TEST_F(SettingsTest, SomethingOtherThanAFileLeavesOnlyTheEnvironment) {
  environment_.Set("CK_SMTP_PASSWORD", "FromTheEnvironment20");
  fs::create_directories(folder_ / "folder.ini");
  // Opening a pipe for reading blocks until a writer appears, and none ever does here, so Load has
  // to look at the kind of file before it opens it.
  ASSERT_EQ(mkfifo((folder_ / "pipe.ini").c_str(), 0600), 0);
  for (const char* name : {"folder.ini", "pipe.ini"}) {
    // A new capture for each name keeps the first warning from satisfying the check for the
    // second.
    Log::Capture log;
    const Settings settings = Settings::Load(folder_ / name);
    EXPECT_EQ(settings.Get("smtp_password"), "FromTheEnvironment20") << name;
    EXPECT_TRUE(log.Contains("settings: cannot read")) << name;
  }
}

// A file far larger than any settings file (here sparse, as a mistake may make one) is
// neither read nor rewritten: one warning, and the start takes no time over it.
TEST_F(SettingsTest, AnOversizedFileIsNeitherReadNorRewritten) {
  WriteFile("ad_app_key = 0a1b2c3d4\n");
  // This is 4 GiB. The ull suffix matters, as 4 << 30 does not fit in a 32-bit int.
  fs::resize_file(file_, 4ull << 30);
  Log::Capture log;
  // Even the good line at the start is not used: the file is refused as a whole.
  EXPECT_EQ(Settings::Load(file_).Get("ad_app_key"), std::nullopt);
  EXPECT_FALSE(Settings::Write(file_, "master_volume", "50"));
  EXPECT_EQ(fs::file_size(file_), 4ull << 30);
  // One line comes from Load and one from Write.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("is larger than 1 MiB, which no settings file reaches; it is not read"));
  EXPECT_TRUE(log.Contains("is larger than 1 MiB; \"master_volume\" not saved"));
}

TEST_F(SettingsTest, WarningsNameTheFileAndLineButNeverAValue) {
  // The second line has no "=" and the third has no key. All three contain "Secret", so one search
  // of the log shows whether any of their text leaked.
  WriteFile("smtp_password = Secret12345678901234\nSecret-line-without-equals\n= Secret-without-key\n");
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  Log::Capture log;
  const Settings settings = Settings::Load(file_);

  EXPECT_TRUE(log.Contains(file_.string() + ":2:"));
  EXPECT_TRUE(log.Contains(file_.string() + ":3:"));
  EXPECT_TRUE(log.Contains("other users can read it"));
  EXPECT_FALSE(log.Contains("Secret"));
  // Being readable by the group brings a warning only; the file's values are still used.
  EXPECT_EQ(settings.Get("smtp_password"), "Secret12345678901234");
}

std::string ReadAll(const fs::path& file) {
  std::ifstream input(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(input), {});
}

TEST_F(SettingsTest, WriteReplacesOneKeyAndKeepsEveryOtherLine) {
  // The key occurs twice and once more in a comment. Write puts the new value where the first
  // stands, drops the second, which would otherwise win on reading, and leaves the comment.
  WriteFile(
      "# sound\n"
      "master_volume = 40\n"
      "smtp_password = \" p#ss w0rd \"\n"
      "  master_volume=55\n"
      "# master_volume = 10\n");
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  // An override must not end up in the file: the text expected below has no ad_app_key line.
  environment_.Set("CK_AD_APP_KEY", "fedcba987");

  ASSERT_TRUE(Settings::Write(file_, "master_volume", "80"));
  // This key is not in the file yet, so its line is added at the end.
  ASSERT_TRUE(Settings::Write(file_, "sound_effects", "off"));
  EXPECT_EQ(ReadAll(file_),
            "# sound\n"
            "master_volume = 80\n"
            "smtp_password = \" p#ss w0rd \"\n"
            "# master_volume = 10\n"
            "sound_effects = off\n");
  // The mode set before writing must survive, so that a file holding a password does not become
  // readable to others.
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const Settings settings = Settings::Load(file_);
  EXPECT_EQ(settings.Get("master_volume"), "80");
  EXPECT_EQ(settings.Get("smtp_password"), " p#ss w0rd ");
  // No file with this suffix may be left beside the settings once writing has succeeded.
  EXPECT_FALSE(fs::exists(file_.string() + ".new"));
}

TEST_F(SettingsTest, WriteMakesTheFileAndItsFolderForItsOwnerOnly) {
  // Both folders on this path are missing, so Write has to create more than one level.
  const fs::path file = folder_ / "config" / "crossbow-keep" / "settings.ini";
  ASSERT_TRUE(Settings::Write(file, "sound_effects", "on"));
  EXPECT_EQ(ReadAll(file), "sound_effects = on\n");
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(SettingsTest, WriteRefusesWhatWouldNotReadBackAndSaysWhere) {
  WriteFile("master_volume = 40\n");
  Log::Capture log;
  // Each pair would read back as something else: a line break adds a second setting, an empty key
  // names nothing, "=" ends the key early, "#" turns the line into a comment, and a leading space
  // is trimmed.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"master_volume", "80\nad_app_key = 0123456ab"}, {"", "1"}, {"a = b", "1"}, {"# note", "1"}, {" key", "1"}})
    EXPECT_FALSE(Settings::Write(file_, key, value)) << key;
  EXPECT_FALSE(Settings::Write(folder_.Path(), "master_volume", "80"));  // a folder is not a file
  EXPECT_EQ(ReadAll(file_), "master_volume = 40\n");
  EXPECT_TRUE(log.Contains("settings: not written to " + file_.string()));
}

TEST(SettingsForms, AdAppKeyIsNineLowercaseHexCharacters) {
  EXPECT_TRUE(Settings::IsAdAppKey("0123456ab"));
  EXPECT_TRUE(Settings::IsAdAppKey("abcdef012"));
  // The cases are one character short, one too long, upper case, a letter past "f", and a space in
  // an otherwise correct length.
  for (const char* bad : {"", "0123456a", "0123456abc", "0123456AB", "0123456ag", "0123 56ab"})
    EXPECT_FALSE(Settings::IsAdAppKey(bad)) << bad;
}

TEST(SettingsForms, AttributionTokenIsTwelveLowercaseLettersOrDigits) {
  EXPECT_TRUE(Settings::IsAttributionToken("abc123xyz789"));
  EXPECT_TRUE(Settings::IsAttributionToken("zzzzzzzzzzzz"));
  // The last case has the right length of 12 bytes but ends in one outside ASCII, which is
  // negative where char is signed and must not pass for a letter.
  for (const char* bad : {"", "abc123xyz78", "abc123xyz7890", "Abc123xyz789", "abc-23xyz789", "abc123xyz78\xC3"})
    EXPECT_FALSE(Settings::IsAttributionToken(bad)) << bad;
}

}  // namespace
}  // namespace ck
