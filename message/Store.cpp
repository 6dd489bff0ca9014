// The settings store: section "Screen Saver." + EffectName, read once per
// process into the module state and the dialog's list controls, written back
// from them.
#include <algorithm>
#include <optional>

#include "framework/ErrorTraps.h"
#include "framework/Saver.h"
#include "message/BuiltInMessages.h"
#include "message/Message.h"
#include "message/frmSetup.h"
#include "platform/basic/Basic.h"
#include "platform/win32/Win32.h"

namespace message {

namespace {

constexpr Integer kBuffer = 500;

String Read(const String& key, const String& def) {
    return saver::sGetIniString(saver::SettingsSection(), key, def, kBuffer, saver::IniFile);
}

String MessageKey(const char* prefix, Integer n) { return String(prefix) + "(" + vb::Str(n) + ")"; }

// A stored message text starts with character 170, which keeps its leading
// blanks from the reader's trimming; a text without it is taken whole.
String StoredText(const String& value) {
    return !value.empty() && value[0] == FieldSeparator ? value.substr(1) : value;
}

// Fills one list and its records from the file, or from the built-in list
// when the count is 0.
void ReadList(vb::ComboBox& texts, vb::ListBox& records, Integer count, const char* prefix,
              const std::vector<BuiltInMessage>& builtIn) {
    if (count == 0) {
        for (const BuiltInMessage& m : builtIn) {
            texts.AddItem(m.text);
            records.AddItem(m.record);
        }
        return;
    }
    vb::ForTo(1, count, [&](Integer n) {
        texts.AddItem(StoredText(Read(MessageKey(prefix, n), "")));
        records.AddItem(FontAttributes(CurrentFont));
        const String record = Read(MessageKey(prefix, n) + " Font", "");
        if (!record.empty()) records.List(static_cast<Integer>(records.ListCount() - 1), record);
    });
}

// The single list's message at DefaultMessageIndex; with no such entry the
// window shows the placeholder, which asks the user to choose one.
String DefaultMessage(const vb::ComboBox& texts) {
    if (DefaultMessageIndex < 0 || DefaultMessageIndex >= texts.ListCount()) return PlaceholderMessage();
    return texts.List(DefaultMessageIndex);
}

// Writes made while reading: a file that refuses them leaves the section
// unmigrated, and the next read tries again; the saver still runs.
void WriteQuietly(const String& key, const std::optional<String>& value) {
    vb::WritePrivateProfileStringA(saver::SettingsSection(), key, value, saver::IniFile);
}

void Migrate(frmSetup& setup) {
    for (const char* legacy :
         {"LetterWidth", "LetterHeight", "LetterThickness", "LetterSpacing", "LineSpacing", "Color", "BlankScreen", "Speed"})
        WriteQuietly(legacy, std::nullopt);
    WriteQuietly("Version", saver::ProgramVersion);
    DefaultMessageIndex = vb::CInt(vb::Val(Read("ListIndex", "0")) - 1);
    WriteQuietly("DefaultScreenSaverMessage", vb::Str(vb::IAdd(DefaultMessageIndex, 1)));
    CurrentMessage = DefaultMessage(setup.cboMessage);
    ParseFontAttributes(setup.lstFontAttributes.Text());
    WriteQuietly("ListIndex", std::nullopt);
}

}  // namespace

void IniRead() {
    saver::trapAbort("IniRead", "message", [] {
        MessageCount = vb::CInt(vb::Val(Read("NumberOfMessages", "0")));
        DefaultMessageIndex = vb::CInt(vb::Val(Read("DefaultScreenSaverMessage", "0")) - 1);
        RandomMessageCount = vb::CInt(vb::Val(Read("NumberOfRandomMessages", "0")));
        MessageDuration = vb::CLng(vb::Val(Read("MessageDuration", "10")));
        if (MessageDuration < 10) MessageDuration = 10;
        if (MessageDuration > 60) MessageDuration = 60;
        PreventMouseBumps = vb::FlagValue(Read("PreventMouseBumps", "False"));
        RandomMessages = vb::FlagValue(Read("RandomMessages", "1"));

        saver::PasswordProtected = vb::False;
        saver::StoredPassword.clear();
        saver::PasswordEntryKnown = false;
        saver::SettingsLoaded = vb::True;

        CurrentFont = DefaultFont();

        // The first touch of the dialog's controls loads it, hidden.
        frmSetup& setup = vb::DefaultInstance<frmSetup>::Get();
        setup.Load();

        ReadList(setup.cboMessage, setup.lstFontAttributes, MessageCount, "Vivezov", BuiltInMessages());
        setup.aTxtBoxes(0).Text(vb::RTrim(setup.cboMessage.List(0)));
        CurrentMessage = PlaceholderMessage();
        if (setup.cboMessage.ListCount() > 0) {
            setup.cboMessage.ListIndex(0);
            setup.lstFontAttributes.ListIndex(0);
            CurrentMessage = DefaultMessage(setup.cboMessage);
            ParseFontAttributes(setup.lstFontAttributes.Text());
        }

        ReadList(setup.cboMessageRandom, setup.lstRandomFontAttributes, RandomMessageCount, "RandomMessage",
                 BuiltInRandomMessages());
        setup.aTxtBoxes(1).Text(vb::RTrim(setup.cboMessageRandom.List(0)));
        if (setup.cboMessageRandom.ListCount() > 0) {
            setup.cboMessageRandom.ListIndex(0);
            setup.lstRandomFontAttributes.ListIndex(0);
            if (RandomMessages == vb::True) {
                CurrentMessage = setup.cboMessageRandom.List(0);
                ParseFontAttributes(setup.lstRandomFontAttributes.Text());
            }
        }

        if (Read("Version", "").empty()) Migrate(setup);

        SavedMessageCount = MessageCount;
        SavedRandomMessageCount = RandomMessageCount;
    });
}

void IniWrite() {
    const String section = saver::SettingsSection();
    frmSetup& setup = vb::DefaultInstance<frmSetup>::Get();
    saver::ResumeNext step("IniWrite", "message");
    auto write = [&](const String& key, const String& value) {
        return step.Ran([&] { saver::WriteIniKey(section, key, value); });
    };
    // Each list is written so that the process ending at any moment leaves
    // every message its old text or its new one: the entries go over the old
    // ones first, then the count, and only then the entries past the new
    // count go. A list whose entries could not all be written keeps its old
    // count, which names only entries the file still holds.
    auto writeList = [&](const char* prefix, const char* countKey, Integer count, Integer& saved,
                         const vb::ComboBox& texts, const vb::ListBox& records) {
        bool written = true;
        if (!step.Ran([&] {
                vb::ForTo(1, count, [&](Integer n) {
                    const Integer i = vb::ISub(n, 1);
                    if (!write(MessageKey(prefix, n), FieldSeparator + texts.List(i))) written = false;
                    if (!write(MessageKey(prefix, n) + " Font", records.List(i))) written = false;
                });
            }))
            written = false;
        if (!written || !write(countKey, vb::Str(count))) {
            saved = std::max(saved, count);  // every key the file may hold
            return;
        }
        bool gone = true;
        auto remove = [&](const String& key) {
            if (!step.Ran([&] { saver::DeleteIniKey(section, key); })) gone = false;
        };
        if (!step.Ran([&] {
                vb::ForTo(vb::IAdd(count, 1), saved, [&](Integer n) {
                    remove(MessageKey(prefix, n));
                    remove(MessageKey(prefix, n) + " Font");
                });
            }))
            gone = false;
        if (gone) saved = count;
    };

    saver::ScrambledForWriting scrambled;
    write("PreventMouseBumps", vb::FlagText(PreventMouseBumps));
    write("RandomMessages", vb::FlagText(RandomMessages));
    write("PWProtected", vb::FlagText(saver::PasswordProtected));
    step([] { saver::WritePasswordEntry(); });
    step([&] { saver::WriteIniKey(section, "DefaultScreenSaverMessage", vb::Str(vb::IAdd(DefaultMessageIndex, 1))); });
    write("Version", saver::ProgramVersion);
    // A section without a list yet gets its count key first, holding the
    // count the file already means (none), so a fresh section keeps the
    // layout every earlier version wrote: each count ahead of its entries.
    auto placeCount = [&](const char* countKey, Integer saved) {
        if (saved == 0) write(countKey, "0");
    };
    step([&] { MessageCount = setup.cboMessage.ListCount(); });
    placeCount("NumberOfMessages", SavedMessageCount);
    writeList("Vivezov", "NumberOfMessages", MessageCount, SavedMessageCount, setup.cboMessage, setup.lstFontAttributes);
    step([&] { RandomMessageCount = setup.cboMessageRandom.ListCount(); });
    placeCount("NumberOfRandomMessages", SavedRandomMessageCount);
    write("MessageDuration", vb::Str(MessageDuration));
    writeList("RandomMessage", "NumberOfRandomMessages", RandomMessageCount, SavedRandomMessageCount,
              setup.cboMessageRandom, setup.lstRandomFontAttributes);
}

}  // namespace message
