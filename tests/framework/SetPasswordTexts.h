#pragma once
// The change-password dialog's message texts, whole, as the user reads them.

namespace settext {

inline const char* const kWrongOld =
    "The value for Old Password is not correct.\r\n\r\nCheck your screen-saver password, and then\r\ntry again.";
inline const char* const kMismatch =
    "The values for New Password and Retype New\r\nPassword do not match.\r\n\r\nTry again.";

}  // namespace settext
