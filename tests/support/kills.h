// Kills at every moment: work on the real file system run in a child
// process that is killed (SIGKILL) just before its n-th change.
#pragma once

#include <cstddef>
#include <functional>

#include "storage/env.h"

namespace golf::testing {

// The changes (HookedEnv's writes, truncates, removes, renames, ...) that
// `work` makes, or only those named `only` ("write").
size_t changes_made(const std::function<void(Env&)>& work, const char* only = nullptr);

// Runs `work` in a child process killed just before its n-th change (of
// those named `only`, when given); false when the child was not killed.
bool killed_before_change(size_t n, const std::function<void(Env&)>& work,
                          const char* only = nullptr);

}  // namespace golf::testing
