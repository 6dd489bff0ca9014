// The test program as a real executable: each command line opens what it
// should, ends by itself through Quit, and leaves the expected settings.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// exitCode is overwritten with the process's code after every run, finished is false only when the
// 30-second wait timed out and the process was killed, and ini stays empty when no control.ini was
// written.
struct Outcome {
    int exitCode = -1;
    bool finished = false;
    std::string ini;
};

// Points WINDIR at a fresh temporary directory, so whatever control.ini the executable writes
// lands there and is read back before the directory is deleted on return. The offscreen platform
// lets it run with no display.
Outcome Start(const QStringList& args) {
    QTemporaryDir dir;
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("WINDIR", dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(TEST_SAVER_EXE, args);
    Outcome r;
    r.finished = p.waitForFinished(30000);
    if (!r.finished) p.kill();
    r.exitCode = p.exitCode();
    QFile f(dir.filePath("control.ini"));
    if (f.open(QIODevice::ReadOnly)) r.ini = f.readAll().toStdString();
    return r;
}
}  // namespace

TEST(EndToEnd, CommandLinesOfTheRealExecutable) {
    struct Row { QStringList args; const char* run; };
    // "/p 123" must leave no ini at all. Every other row must write a Run= entry that names the
    // mode that ran.
    const Row rows[] = {
        {{"/s", "selfend"}, "saver"}, {{"/S", "selfend"}, "saver"}, {{"/p", "/s", "selfend"}, "saver"},
        {{"/p", "123"}, nullptr},     {{"selfend"}, "setup"},       {{"/c:1", "selfend"}, "setup"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.args.join(' ').toStdString());
        Outcome run = Start(r.args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        if (r.run)
            EXPECT_NE(run.ini.find(std::string("Run=") + r.run), std::string::npos) << run.ini;
        else
            EXPECT_EQ(run.ini, "");
    }
}
