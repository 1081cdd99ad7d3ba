// Property bits in the subclass of an expression Token: what the parser and
// expression typing know about an operand or a result.
#pragma once
#include <cstdint>

enum ExprProperty : uint16_t {
    identifier = 0x01,           // a bare name; the value is its hash slot
    lvalue = 0x02,               // a variable that can be set
    constant = 0x04,             // a constant expression
    literal = 0x08,              // a written constant
    whole_array = 0x10,          // an array name without subscripts
    int_quotient = 0x20,         // an integer expression with an integer division in it
    stmt_fun_ref = 0x40,         // the name of a statement function
    has_value = 0x80,            // set, in COMMON, a PARAMETER or a dummy argument
    was_assigned = 0x100,        // its assigned flag is set
    was_used_before_set = 0x200, // its used_before_set flag is set
    name_plus_constant = 0x800,  // an integer name plus or minus an integer constant (structure switch)
};
