#pragma once

#include <memory>

#include "platform/services/mailer.h"

namespace ck {

class Settings;

// The mail client this build has: SMTP over libcurl natively (platform_mailer.cpp), none
// in the browser (platform_mailer_web.cpp). The build picks the file, so callers never ask.
std::unique_ptr<Mailer> MakePlatformMailer(const Settings& settings);

}  // namespace ck
