#pragma once

namespace ck {

class Scene;
class UiFactory;
struct SceneRecord;
struct Tuning;

// What every subsystem's builder works with: the scene it fills, the checked tuning, the
// shared record of references and the factory of widgets.
struct AssemblyContext {
  Scene& scene;
  const Tuning& tuning;
  SceneRecord& record;
  UiFactory& ui;
};

}  // namespace ck
