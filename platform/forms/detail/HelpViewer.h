#pragma once
// The help viewer: a window of ours that shows a help file of our own text
// format, topic by topic.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/basic/Types.h"

class QWidget;

namespace vb::help {

struct Topic {
    Long context = 0;
    QString title;
    QStringList lines;
};

struct HelpFile {
    QString title;  // the viewer window's title
    std::vector<Topic> topics;
};

// Reads a help file:
//   ; a comment
//   title <the window's title>
//   topic <context number> <topic title>
//   <the topic's text, a paragraph a line; "- " starts a point of a list>
// The first topic is the contents. False: the file cannot be read or holds
// no topic.
bool Read(const String& path, HelpFile& out);

// Opens the viewer on the file at the topic of the context (the contents
// for 0 or a context the file does not have); a viewer already open on the
// file shows the topic. A file that cannot be read is said in a message box.
void Show(const String& path, Long context);

// The open viewer, or null.
QWidget* Viewer();
// The topic it shows.
Long ShownContext();

}  // namespace vb::help
