/*
 * Checks that loading a tuning folder fails when one value in its crossbow.json is bad, and that
 * the error says where. Each case edits a fresh copy of the small fixture and loads the whole
 * folder. The load must throw a TuningError whose text holds both the file name and the case's
 * message.
 */
#include "assembly/crossbow_tuning.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "assembly/tuning_error.h"
#include "assembly/tuning_loader.h"
#include "platform/temp_folder.h"

namespace ck {
namespace {

// Each row changes one value of the small fixture's crossbow.json and names the message.
struct CrossbowCase {
  const char* pointer;
  nlohmann::json value;
  // Matched as a substring, so a row may give only the start of the text, as "/arrow/speed:
  // expected" does.
  const char* message;
};

TEST(CrossbowTuningTest, AMissingReferenceOrBadValueNamesTheFileAndPlace) {
  const CrossbowCase cases[] = {
      {"/animation/events", nlohmann::json::array(), "/animation/events: expected an event named \"Shot\""},
      {"/shakeAnimation/parameters/0/type", "bool",
       "/shakeAnimation/parameters: expected a trigger parameter named \"CameraShakeTrigger\""},
      {"/crossbow/yaw/min", 10, "/crossbow/yaw: expected limits with min <= 0 <= max"},
      {"/sensitivity/initial", 20, "/sensitivity/initial: expected a value between min and max"},
      {"/sensitivity/max", 0.1, "/sensitivity/max: expected a maximum above the minimum"},
      {"/arrow/speed", 0, "/arrow/speed: expected"},
      {"/arrow/size", nlohmann::json::array({0.1, 0, 1}), "/arrow/size/1: expected a number from 0.01"},
      {"/crossbow/thirdPersonLookAt", nlohmann::json::array({8, 7, 0}),
       "/crossbow/thirdPersonLookAt: expected a point away from thirdPersonPosition"},
  };
  for (const CrossbowCase& c : cases) {
    SCOPED_TRACE(c.pointer);
    // A new folder for each case keeps one row's bad value from reaching the next.
    TempFolder folder;
    std::filesystem::copy(CK_TEST_DATA_DIR "/tuning_small", folder.Path(), std::filesystem::copy_options::recursive);
    nlohmann::json data = nlohmann::json::parse(std::ifstream(folder.Path() / "crossbow.json"));
    data[nlohmann::json::json_pointer(c.pointer)] = c.value;
    // The temporary stream closes at the end of this statement, so the edited file is fully
    // written before Load reads it.
    std::ofstream(folder.Path() / "crossbow.json") << data.dump();
    try {
      TuningLoader::Load(folder.Path());
      ADD_FAILURE() << "loaded";
    } catch (const TuningError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("crossbow.json: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace ck
