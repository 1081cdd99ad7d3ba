// Interface records built by hand for the checks and the project files,
// filled as the transfer fills them and prepended as it prepends them.
#pragma once
#include <cstdint>
#include <vector>

#include "module/global_table.h"
#include "symtab/local_symbols.h"

inline ArgListHeader *arg_header(uint16_t flags, uint8_t type, GlobalSymbol *module, const char *file,
                                 const char *top_file, uint16_t line, const std::vector<ArgListElement> &args) {
    ArgListHeader *h = allocate_arg_header("test header");
    h->arg_count = static_cast<uint32_t>(args.size());
    h->args = allocate_arg_elements(h->arg_count, "test elements");
    for (size_t i = 0; i < args.size(); i++) h->args[i] = args[i];
    h->storage_class = class_subprog;
    h->type = type;
    h->flags = flags;
    h->module = module;
    h->file = file;
    h->top_file = top_file;
    h->line = line;
    return h;
}

inline CommonListHeader *common_header(GlobalSymbol *module, const char *file, const char *top_file, uint16_t line,
                                       const std::vector<CommonListElement> &vars, uint16_t flags = 0) {
    CommonListHeader *h = allocate_common_header("test header");
    h->var_count = static_cast<uint32_t>(vars.size());
    h->vars = allocate_common_elements(h->var_count, "test elements");
    for (size_t i = 0; i < vars.size(); i++) h->vars[i] = vars[i];
    h->flags = flags;
    h->line = line;
    h->module = module;
    h->file = file;
    h->top_file = top_file;
    return h;
}

// The newest record at the head of the symbol's list.
inline ArgListHeader *prepend(GlobalSymbol &g, ArgListHeader *h) {
    h->next = g.arg_lists;
    g.arg_lists = h;
    return h;
}
inline CommonListHeader *prepend(GlobalSymbol &g, CommonListHeader *h) {
    h->next = g.common_lists;
    g.common_lists = h;
    return h;
}
