/*
 * Reserves room in both lists at construction; they start empty.
 */
#include "battlefield/sceleton_random.h"

namespace ck {

SceletonRandom::SceletonRandom() {
  skinnedMeshes.reserve(kRoom);
  materials.reserve(kRoom);
}

}  // namespace ck
