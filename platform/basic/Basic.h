#pragma once
// Everything of the language layer in one include.
#include "platform/basic/Arithmetic.h"
#include "platform/basic/Clock.h"
#include "platform/basic/CommandLine.h"
#include "platform/basic/Errors.h"
#include "platform/basic/Random.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Text.h"
#include "platform/basic/Types.h"
