// The command line on any arguments: the input split at NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      arguments.emplace_back();
    else
      arguments.back().push_back(static_cast<char>(data[i]));
  }
  const ck::CommandLine::Result result = ck::CommandLine::Parse(arguments);
  // A refusal is one line.
  if (!result.options && result.error.find('\n') != std::string::npos) __builtin_trap();
  return 0;
}
