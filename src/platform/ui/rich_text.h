#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text_run.h"

namespace ck {

// The colour markup of labels, shared by the renderer and the tests: "<color=green>" or
// "<color=#FAFF00>" (a value may be quoted) switches the colour until the next tag or
// "</color>", which returns to the colour before. Tags need not be closed. Anything that
// is not a well-formed colour tag, unknown tags included, is shown as written.
class RichText {
 public:
  // Runs in order; empty runs are dropped and neighbours of one colour are merged.
  static std::vector<TextRun> Parse(std::string_view text);
  // The text without its tags, as the player reads it.
  static std::string Plain(std::string_view text);
};

}  // namespace ck
