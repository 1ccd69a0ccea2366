// Commits one deliberate fault of each kind the sanitizers catch, chosen by name, so a test can
// check that the test command tells a memory fault apart from a failed expectation.
#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

int use_after_free() {
    int* values = new int[4]{1, 2, 3, 4};
    delete[] values;
    return values[1];
}

int leak() {
    // volatile keeps the only pointer from being optimised away before it is dropped.
    void* volatile block = std::malloc(64);
    block = nullptr;
    return block == nullptr ? 0 : 3;
}

int signed_overflow(int step) {
    volatile int balance = INT_MAX;
    return (balance + step) & 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view fault = argc > 1 ? argv[1] : "";
    if (fault == "use-after-free") return use_after_free();
    if (fault == "leak") return leak();
    if (fault == "signed-overflow") return signed_overflow(argc);
    if (fault == "failed-check") return 1;
    if (fault == "clean") return 0;
    return 3;
}
