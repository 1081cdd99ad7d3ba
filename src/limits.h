// Every fixed capacity of the checker. Each can be overridden at configure
// time (cmake -DLINTARO_MAX_LOCAL_SYMBOLS=20000 ...) to make a larger build.
// No #pragma once: the C library reaches this file again through its own
// include_next chain and must get through to the real header each time.
// This header shares its name with the C library's <limits.h>, and the source
// folder is on the include path, so it passes the system header through too.
#include_next <limits.h>

#if defined(__cplusplus) && !defined(LINTARO_LIMITS_H)
#define LINTARO_LIMITS_H
#ifndef LINTARO_MAX_LOCAL_SYMBOLS
#define LINTARO_MAX_LOCAL_SYMBOLS 200
#endif
#ifndef LINTARO_MAX_GLOBAL_SYMBOLS
#define LINTARO_MAX_GLOBAL_SYMBOLS 200
#endif
#ifndef LINTARO_HASH_SLOTS
#define LINTARO_HASH_SLOTS 798
#endif
#ifndef LINTARO_STRING_SPACE
#define LINTARO_STRING_SPACE 2000
#endif
#ifndef LINTARO_TOKEN_SPACE
#define LINTARO_TOKEN_SPACE 200
#endif
#ifndef LINTARO_PARSER_DEPTH
#define LINTARO_PARSER_DEPTH 150
#endif
#ifndef LINTARO_INCLUDE_DEPTH
#define LINTARO_INCLUDE_DEPTH 16
#endif
#ifndef LINTARO_KEYWORD_SLOTS
#define LINTARO_KEYWORD_SLOTS 195
#endif
#ifndef LINTARO_INTRINSIC_SLOTS
#define LINTARO_INTRINSIC_SLOTS 261
#endif
#ifndef LINTARO_MAX_LINE
#define LINTARO_MAX_LINE 132
#endif
#ifndef LINTARO_MAX_BLOCK_DEPTH
#define LINTARO_MAX_BLOCK_DEPTH 100
#endif

constexpr unsigned max_local_symbols = LINTARO_MAX_LOCAL_SYMBOLS;
constexpr unsigned max_global_symbols = LINTARO_MAX_GLOBAL_SYMBOLS;
constexpr unsigned hash_slots = LINTARO_HASH_SLOTS;
constexpr unsigned string_space_size = LINTARO_STRING_SPACE;
constexpr unsigned token_space_size = LINTARO_TOKEN_SPACE;
constexpr unsigned parser_depth = LINTARO_PARSER_DEPTH;
constexpr unsigned include_depth_max = LINTARO_INCLUDE_DEPTH;
constexpr unsigned keyword_slots = LINTARO_KEYWORD_SLOTS;
constexpr unsigned intrinsic_slots = LINTARO_INTRINSIC_SLOTS;
constexpr unsigned max_line_length = LINTARO_MAX_LINE;
// Block IFs and DO loops followed one inside another by the structure checks.
constexpr unsigned max_block_depth = LINTARO_MAX_BLOCK_DEPTH;

// A hash slot travels in the 16-bit value of an identifier token.
static_assert(hash_slots >= 1 && hash_slots <= 32767, "hash slots must fit a 16-bit token value");
static_assert(max_line_length >= 72 && max_line_length <= 250, "line length must fit the column byte");
static_assert(keyword_slots >= 53, "keyword hash table too small");
static_assert(parser_depth >= 10 && parser_depth <= 10000, "parser depth out of range");
static_assert(max_block_depth >= 1 && max_block_depth <= 100000, "block depth out of range");
static_assert(include_depth_max >= 1 && include_depth_max <= 1000, "include depth out of range");
// The language server: the largest message body it takes, and how far it
// looks for the files of a workspace (files kept, directory entries seen).
constexpr unsigned long max_message_body = 256ul << 20;
constexpr unsigned long max_workspace_files = 50000;
constexpr unsigned long max_workspace_entries = 1000000;
#endif
