// libFuzzer's entry for one target, chosen when building (tools/fuzz.sh builds one binary per
// target with -DSNACK_FUZZ_TARGET=NAME).
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_targets.h"

namespace {
fuzz::Target target() {
    static const fuzz::Target t = [] {
        fuzz::Target found = fuzz::find_target(SNACK_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "no fuzz target '%s' (targets: %s)\n", SNACK_FUZZ_TARGET,
                         fuzz::target_names());
            std::exit(2);
        }
        return found;
    }();
    return t;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_logs();
    target();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return target()(data, size);
}
