// The writer of the store's kill test: opens the store given on the command line and saves in
// a loop until it is killed. After each save has returned, it writes the saved count (an int)
// to standard output, so the test knows which saves were promised to be kept.

#include <unistd.h>

#include <string>

#include "engine/prefs/sqlite_pref_store.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    engine::SqlitePrefStore store(argv[1]);
    if (!store.persistent() || store.read_only()) return 3;
    int n = store.get_int("Count");
    for (;;) {
        ++n;
        // One save carries several keys, sometimes a long one, so a kill can land anywhere
        // inside it; Check must always agree with Count in what survives.
        store.set_int("Count", n);
        store.set_int("Check", n % 1000 * 7);
        store.set_string("Note" + std::to_string(n % 40), std::string(n % 4000, 'a'));
        if (!store.save()) return 4;
        if (write(STDOUT_FILENO, &n, sizeof n) != sizeof n) return 5;
    }
}
