/*
 * Builds the libcurl mailer from the settings; without usable ones it is returned unconfigured.
 */
#include "platform/services/platform_mailer.h"

#include "platform/services/curl_mailer.h"

namespace ck {

std::unique_ptr<Mailer> MakePlatformMailer(const Settings& settings) {
  return std::make_unique<CurlMailer>(CurlMailer::FromSettings(settings));
}

}  // namespace ck
