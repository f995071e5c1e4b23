#pragma once

#include "platform/core/ref.h"

namespace ck {

class GameObject;
class Scene;
class SystemManager;

// The card panels close through one rule: the game resumes only when no other panel
// waits for the player. Without a system manager (a bare test scene) a close resumes.
void ResumeWhenNoPanel(Scene& scene, const Ref<SystemManager>& system);
// Whether a panel waits for the player: any the system manager knows, else `fallback`.
bool PanelShown(const Ref<SystemManager>& system, const Ref<GameObject>& fallback);

}  // namespace ck
