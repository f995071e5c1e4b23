/*
 * Reads the log mail's recipient from the services file and refuses an empty one; its form is not
 * checked here.
 */
#include "assembly/services_tuning.h"

namespace ck {

ServicesTuning ReadServices(const TuningFile& file) {
  const TuningNode root = file.Root();
  ServicesTuning services;
  const TuningNode recipient = root["logMail"]["recipient"];
  services.mailRecipient = recipient.String();
  if (services.mailRecipient.empty()) recipient.Fail("the log mail's recipient address");
  return services;
}

}  // namespace ck
