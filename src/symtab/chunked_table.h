// A table whose entries never move once made: it is filled in chunks and
// emptied as a whole, so pointers to its entries stay valid while it grows.
#pragma once
#include <cstdint>
#include <vector>

template <typename T, unsigned ChunkBits = 8>
struct ChunkedTable {
    static constexpr uint32_t chunk_size = 1u << ChunkBits;
    std::vector<T *> chunks;
    uint32_t count = 0;

    T &operator[](uint32_t i) { return chunks[i >> ChunkBits][i & (chunk_size - 1)]; }
    const T &operator[](uint32_t i) const { return chunks[i >> ChunkBits][i & (chunk_size - 1)]; }

    // A new zero-filled entry at the end. Chunks are kept when the table is
    // emptied, so a table reused per module allocates only while it grows.
    T *push() {
        if ((count >> ChunkBits) == chunks.size()) chunks.push_back(new T[chunk_size]());
        T *entry = &(*this)[count];
        *entry = T{};
        count++;
        return entry;
    }
    void clear() { count = 0; }
};
