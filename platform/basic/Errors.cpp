/*
 * Maps run-time error numbers to their texts and throws them as RuntimeError, which carries both
 * the number and its text.
 */
#include "platform/basic/Errors.h"

namespace vb {

std::string ErrorDescription(int number) {
    switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 10: return "This array is fixed or temporarily locked";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 14: return "Out of string space";
    case 28: return "Out of stack space";
    case 35: return "Sub or Function not defined";
    case 48: return "Error in loading DLL";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 57: return "Device I/O error";
    case 61: return "Disk full";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 91: return "Object variable or With block variable not set";
    case 94: return "Invalid use of Null";
    case 360: return "Object already loaded";
    case 364: return "Object was unloaded";
    case 380: return "Invalid property value";
    case 381: return "Invalid property array index";
    case 400: return "Form already displayed; can't show modally";
    case 401: return "Can't show non-modal form when modal form is displayed";
    case 481: return "Invalid picture";
    case 32755: return "Cancel was selected.";
    // Every number not listed, including ones an application raises itself, gets this general
    // text.
    default: return "Application-defined or object-defined error";
    }
}

// The description is fixed at construction from the number.
RuntimeError::RuntimeError(int number) : number_(number), description_(ErrorDescription(number)) {}

// Raise always throws, so no line after a call to it runs in the caller; detail::checked and ForTo
// rely on this.
void Raise(int number) { throw RuntimeError(number); }

}  // namespace vb
