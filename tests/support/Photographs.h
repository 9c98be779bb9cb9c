#pragma once

#include "support/Photographer.h"
