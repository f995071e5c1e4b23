#pragma once

#include "assembly/subsystem_assembly.h"

namespace ck {

// Advertising and analytics: the ad controller and its end-screen button, the interstitial
// on every second showing of the earnings, the analytics start-up and the log mail.
class ServicesAssembly : public SubsystemAssemblyOf<ServicesRecord> {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;
};

}  // namespace ck
