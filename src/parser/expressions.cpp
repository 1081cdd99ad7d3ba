// Constant classes, label values and the expression traces.
#include "parser/expressions.h"
#include "driver/driver.h"
#include "driver/messages.h"
#include "driver/settings.h"
#include "symtab/hashtable.h"
#include "types/expression_props.h"
#include <cstdio>

void constant_value_class(Token &t, TypeCode type) {
    t.tclass = type;
    t.subclass = 0;
}

void literal_primary(Token &t, TypeCode type) {
    if (settings.grammar) std::fprintf(run.list_file, "\nproduction: S%s", t.value.text);
    t.tclass = type;
    t.subclass = constant;
}

void hollerith_portability(const Token &t) {
    if (settings.portability) report_warning(t.line, t.col, "hollerith constant may not be portable");
}

void label_value(Token &t) {
    t.tclass = label_class;
    t.subclass = 0;
}

void trace_expression(const Token &e) {
    if (settings.grammar)
        std::fprintf(run.list_file, "\nexpr: class=0x%x subclass=0x%x", (unsigned)(uint16_t)e.tclass,
                     (unsigned)e.subclass);
}

void trace_name(const Token &name) {
    if (settings.grammar)
        std::fprintf(run.list_file, "\nproduction: S%s", slot_name(static_cast<uint16_t>(name.value.integer)));
}
