// The precompiled header of the test programs: the standard headers of Std.h
// plus GoogleTest and GoogleMock.
#pragma once

#include "Std.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
