#pragma once

#include "platform/services/ad_mediation.h"
