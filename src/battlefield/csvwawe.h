#pragma once

namespace ck {

// One row of a wave sheet. The columns have no fixed meaning yet; nothing fills these.
struct CSVWAWE {
  int k1 = 0;
  int k2 = 0;
  int r1 = 0;
  int r2 = 0;
  int g = 0;
  int n = 0;
  int s = 0;
};

}  // namespace ck
