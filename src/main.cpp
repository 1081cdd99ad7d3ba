#include "driver/driver.h"
#include "lsp/server.h"
#include <cstring>

// lintaro --lsp [switch...] serves the Language Server Protocol; anything
// else is a run of the checker.
int main(int argc, char **argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--lsp") == 0) return serve_language_protocol(argc - 2, argv + 2);
    return run_main(argc, argv);
}
