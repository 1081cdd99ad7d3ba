// Memory handed out from large blocks, for records and names that live
// until the end of a module or of the run: one allocation per block, none
// per record, and nothing given back one by one.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "context/messages.h"

struct Arena {
    std::vector<char *> blocks;
    size_t block = 0;   // index of the block in use
    size_t used = 0;    // bytes used in it
    static constexpr size_t block_size = 64 * 1024;

    // size bytes aligned to align, zero-filled when zero is set; the run
    // ends with the failure text when memory is exhausted.
    void *allocate(size_t size, const char *failure, bool zero = true, size_t align = 16) {
        if (size > block_size) {
            // A piece larger than a block gets memory of its own, kept for the run.
            void *p = zero ? std::calloc(1, size) : std::malloc(size);
            if (p == nullptr) fatal("%s", failure);
            return p;
        }
        used = (used + align - 1) & ~(align - 1);
        if (blocks.empty() || used + size > block_size) {
            if (!blocks.empty() && block + 1 < blocks.size()) {
                block++;
            } else {
                char *b = static_cast<char *>(std::malloc(block_size));
                if (b == nullptr) fatal("%s", failure);
                blocks.push_back(b);
                block = blocks.size() - 1;
            }
            used = 0;
        }
        char *p = blocks[block] + used;
        used += size;
        if (zero) std::memset(p, 0, size);
        return p;
    }
    // The blocks are kept and handed out again from the first.
    void reuse() {
        block = 0;
        used = 0;
    }
};
