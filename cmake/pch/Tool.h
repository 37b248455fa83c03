// The precompiled header of the data tools' command lines: the standard
// headers of Std.h plus CLI11, which every tool's main parses.
#pragma once

#include "Std.h"

#include <CLI/CLI.hpp>
