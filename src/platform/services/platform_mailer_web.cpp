/*
 * Supplies a mailer that needs no settings, so the argument is ignored.
 */
#include "platform/services/platform_mailer.h"

#include "platform/services/unavailable_mailer.h"

namespace ck {

std::unique_ptr<Mailer> MakePlatformMailer(const Settings&) { return std::make_unique<UnavailableMailer>(); }

}  // namespace ck
