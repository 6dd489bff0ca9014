// The store where a run can end early: a count the reader's 16-bit counter
// cannot pass ends the read at once with an overflow report, and a writer
// stopped between any two key writes leaves every message its old text or
// its new one.
#include "Fixture.h"
#include "framework/Saver.h"
#include "message/FontAttributes.h"

using namespace mtest;

namespace {

class StoreEnds : public MessageTest {
protected:
    ~StoreEnds() override { saver::hooks::AfterKeyWritten({}); }

    // A new process: nothing of the last one's module state or forms.
    static void Restart() {
        DropForms();
        vb::DoEvents();
        ResetSaverProcess();
        ResetMessageModule();
    }
    // Each message's record names its own text, so a record can be traced.
    static std::string Record(const std::string& text) {
        return text + kSep + "30" + kSep + "0" + kSep + "0" + kSep + "0" + kSep + "0" + kSep + "255" + kSep;
    }
    static std::vector<std::string> Texts(const vb::ListControl& list) {
        std::vector<std::string> out;
        for (vb::Integer i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    static void Fill(vb::ComboBox& texts, vb::ListBox& records, const std::vector<std::string>& list) {
        texts.Clear();
        records.Clear();
        for (const std::string& t : list) {
            texts.AddItem(t);
            records.AddItem(Record(t));
        }
    }
};

// The counter of `For n = 1 To 32767` would have to step to 32768 to end the
// loop: the reader reports the overflow before it reads a single message.
TEST_F(StoreEnds, ACountTheCounterCannotPassIsAnOverflowAtOnce) {
    const std::vector<std::vector<std::pair<std::string, std::string>>> sections = {
        {{"Version", "2.5"}, {"NumberOfMessages", "32767"}},
        {{"Version", "2.5"}, {"NumberOfMessages", "1"}, {"Vivezov(1)", kSep + "one"},
         {"NumberOfRandomMessages", "32767"}},
    };
    for (const auto& keys : sections) {
        SCOPED_TRACE(keys.back().first);
        std::filesystem::remove(ini());
        Restart();
        Store(keys);
        EXPECT_TRUE(Ends([] { message::IniRead(); }));
        ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
        EXPECT_EQ(vb::hooks::MsgBoxCalls()[0].prompt,
                  "\"Overflow\"\r\n\r\nModule Name:  \tmessage\r\nProcedure Name:  \tIniRead\r\n\r\nAborting...");
        ASSERT_TRUE(vb::DefaultInstance<message::frmSetup>::Exists());
        const bool randomCount = keys.back().first == "NumberOfRandomMessages";
        EXPECT_EQ(Dialog().cboMessage.ListCount(), randomCount ? 1 : 0);
        EXPECT_EQ(Dialog().cboMessageRandom.ListCount(), 0) << "no message read past the count";
    }
}

// OK's writer ended after its n-th key, for every n: the next read finds
// each message with its old text or its new one (and the record that came
// with that text or the other), never an empty one in between.
TEST_F(StoreEnds, AWriterEndedAfterAnyKeyLeavesEveryMessageOldOrNew) {
    struct Lists {
        std::vector<std::string> single, random;
    };
    const Lists old{{"o1", "o2", "o3"}, {"p1", "p2"}};
    struct Case {
        const char* name;
        Lists now;
    };
    const Case cases[] = {
        {"single shrinks, random grows", {{"n1"}, {"q1", "q2", "q3"}}},
        {"single grows, random shrinks", {{"n1", "n2", "n3", "n4"}, {"q1"}}},
    };
    std::vector<std::pair<std::string, std::string>> oldKeys{{"Version", "2.5"}, {"RandomMessages", "0"}};
    auto addList = [&](const char* prefix, const char* countKey, const std::vector<std::string>& list) {
        oldKeys.push_back({countKey, std::to_string(list.size())});
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string key = prefix + ("(" + std::to_string(i + 1) + ")");
            oldKeys.push_back({key, kSep + list[i]});
            oldKeys.push_back({key + " Font", Record(list[i])});
        }
    };
    addList("Vivezov", "NumberOfMessages", old.single);
    addList("RandomMessage", "NumberOfRandomMessages", old.random);

    // Each entry of what was read: the old or the new text at its place.
    auto oldOrNew = [](const vb::ComboBox& texts, const vb::ListBox& records, const std::vector<std::string>& was,
                       const std::vector<std::string>& now) {
        const size_t count = static_cast<size_t>(texts.ListCount());
        EXPECT_TRUE(count == was.size() || count == now.size()) << count << " messages";
        for (size_t i = 0; i < count; ++i) {
            const std::string t = texts.List(static_cast<vb::Integer>(i));
            const std::string r = records.List(static_cast<vb::Integer>(i));
            const bool isOld = i < was.size() && t == was[i], isNew = i < now.size() && t == now[i];
            EXPECT_TRUE(isOld || isNew) << "message " << i + 1 << " reads \"" << t << "\"";
            const bool recordOld = i < was.size() && r == Record(was[i]);
            const bool recordNew = i < now.size() && r == Record(now[i]);
            EXPECT_TRUE(recordOld || recordNew) << "record " << i + 1 << " reads \"" << r << "\"";
        }
    };

    for (const Case& c : cases) {
        bool finished = false;
        for (int stopAfter = 0; !finished; ++stopAfter) {
            SCOPED_TRACE(std::string(c.name) + ", ended after key " + std::to_string(stopAfter));
            ASSERT_LT(stopAfter, 40) << "the writer never finished";
            std::filesystem::remove(ini());
            Restart();
            Store(oldKeys);
            message::IniRead();
            Fill(Dialog().cboMessage, Dialog().lstFontAttributes, c.now.single);
            Fill(Dialog().cboMessageRandom, Dialog().lstRandomFontAttributes, c.now.random);
            int written = 0;
            saver::hooks::AfterKeyWritten([&] {
                if (++written > stopAfter) vb::End();
            });
            finished = !Ends([] { message::IniWrite(); });
            saver::hooks::AfterKeyWritten({});
            EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());

            Restart();
            message::IniRead();
            auto& d = Dialog();
            oldOrNew(d.cboMessage, d.lstFontAttributes, old.single, c.now.single);
            oldOrNew(d.cboMessageRandom, d.lstRandomFontAttributes, old.random, c.now.random);
            if (finished) {
                EXPECT_EQ(Texts(d.cboMessage), c.now.single);
                EXPECT_EQ(Texts(d.cboMessageRandom), c.now.random);
                // Nothing past the new counts stays behind.
                for (const auto& [prefix, n] : {std::pair{"Vivezov", c.now.single.size()},
                                                std::pair{"RandomMessage", c.now.random.size()}}) {
                    for (size_t k = n + 1; k <= 4; ++k) {
                        const std::string key = prefix + ("(" + std::to_string(k) + ")");
                        EXPECT_EQ(Stored(key), "<missing>") << key;
                        EXPECT_EQ(Stored(key + " Font"), "<missing>") << key;
                    }
                }
            }
        }
    }
}

// A message entry the file refuses keeps the list's old count, so the file
// never names an entry it does not hold; the next OK finishes the job.
TEST_F(StoreEnds, AFailedEntryWriteKeepsTheOldCount) {
    Store({{"Version", "2.5"}, {"NumberOfMessages", "1"}, {"Vivezov(1)", kSep + "o1"}, {"NumberOfRandomMessages", "1"},
           {"RandomMessage(1)", kSep + "p1"}});
    message::IniRead();
    Fill(Dialog().cboMessage, Dialog().lstFontAttributes, {"n1", "n2", "n3"});
    // A text with a line end cannot be written as a value.
    Dialog().cboMessage.List(1, "bad\nline");
    message::IniWrite();
    ASSERT_EQ(vb::hooks::MsgBoxCalls().size(), 1u);
    EXPECT_NE(vb::hooks::MsgBoxCalls()[0].prompt.find("IniWrite"), std::string::npos);
    EXPECT_EQ(Stored("NumberOfMessages"), "1");
    EXPECT_EQ(Stored("Vivezov(1)"), kSep + "n1");
    EXPECT_EQ(Stored("Vivezov(3)"), kSep + "n3");
    EXPECT_EQ(message::SavedMessageCount, 3) << "the keys the file may hold";

    Dialog().cboMessage.List(1, "n2");
    Dialog().cboMessage.RemoveItem(2);
    Dialog().lstFontAttributes.RemoveItem(2);
    vb::hooks::MsgBoxCalls().clear();
    message::IniWrite();
    EXPECT_TRUE(vb::hooks::MsgBoxCalls().empty());
    EXPECT_EQ(Stored("NumberOfMessages"), "2");
    EXPECT_EQ(Stored("Vivezov(2)"), kSep + "n2");
    EXPECT_EQ(Stored("Vivezov(3)"), "<missing>");
    EXPECT_EQ(Stored("Vivezov(3) Font"), "<missing>");
    EXPECT_EQ(message::SavedMessageCount, 2);
}

}  // namespace
