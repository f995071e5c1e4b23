#include "platform/ui/label.h"
#include "platform/services/testing/memory_preference_store.h"
#include "platform/physics/internal/physics_pose.h"
