#pragma once
// The lists a saver shows before its user has stored any of their own.
#include <vector>

#include "platform/basic/Types.h"

namespace message {

struct BuiltInMessage {
    vb::String text;  // character 169 breaks the line
    vb::String record;
};

// Four office notices, each in Times New Roman 60 bold yellow.
const std::vector<BuiltInMessage>& BuiltInMessages();
// Twenty-seven quotations, each in Times New Roman 30 bold yellow.
const std::vector<BuiltInMessage>& BuiltInRandomMessages();
// What the window shows when the single list has no message to offer.
const vb::String& PlaceholderMessage();

}  // namespace message
