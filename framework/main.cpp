// The process entry of every deliverable: no form is the start object; Main
// decides what opens, and the event loop runs until Quit ends the process
// (or no form is left, a normal end).
#include "framework/Saver.h"
#include "platform/basic/CommandLine.h"
#include "platform/forms/App.h"

int main(int argc, char** argv) {
    vb::SetCommandLine(argc, argv);
    vb::App(&argc, argv);
    saver::Main();
    vb::End(vb::RunEventLoop());
}
