/*
 * Keeps the help file path in a file-local string; Path starts the toolkit first, since the folder
 * is asked of the application object.
 */
#include "platform/forms/Application.h"

#include <QCoreApplication>

#include "platform/basic/detail/QtText.h"
#include "platform/forms/App.h"

namespace vb::Application {

namespace {
String helpFile;
}

String Path() {
    App();
    return FromQString(QCoreApplication::applicationDirPath());
}

const String& HelpFile() { return helpFile; }

void HelpFile(const String& path) { helpFile = path; }

}  // namespace vb::Application
