#pragma once

// The 8-bit PCRE2 API, for the pattern wrapper and for callers that pass compile options to it.
#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>
