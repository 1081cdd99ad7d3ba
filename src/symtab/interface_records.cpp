// Reference records and interface records: where they are allocated and
// how long they live.
#include "symtab/interface_records.h"
#include "context/source_position.h"
#include "names/arena.h"

namespace {

// The run's records are never given back; a module's reference records
// are handed out again to the next module.
Arena run_records;
Arena module_records;

}  // namespace

ReferenceRecord *new_reference_record(const Token &name) {
    auto *r = static_cast<ReferenceRecord *>(module_records.allocate(sizeof(ReferenceRecord), "Out of space for token list"));
    r->file = current_file_name;
    r->line = name.line;
    return r;
}

void reset_reference_records() { module_records.reuse(); }

ArgListHeader *allocate_arg_header(const char *failure) {
    return static_cast<ArgListHeader *>(run_records.allocate(sizeof(ArgListHeader), failure));
}

ArgListElement *allocate_arg_elements(uint32_t n, const char *failure) {
    if (n == 0) return nullptr;
    return static_cast<ArgListElement *>(run_records.allocate(sizeof(ArgListElement) * size_t(n), failure));
}

CommonListHeader *allocate_common_header(const char *failure) {
    return static_cast<CommonListHeader *>(run_records.allocate(sizeof(CommonListHeader), failure));
}

CommonListElement *allocate_common_elements(uint32_t n, const char *failure) {
    if (n == 0) return nullptr;
    return static_cast<CommonListElement *>(run_records.allocate(sizeof(CommonListElement) * size_t(n), failure));
}
