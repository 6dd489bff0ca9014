/*
 * Builds the ordered lists of single statements that read and write the puzzle's settings, so that
 * each caller can run them one by one and choose what to do when one fails. Every read goes
 * through get, which looks a key up in the effect's section of the shared ini file with a default.
 * The two circle keys join both lists only for the Huetile effect. After the keys, the read list
 * clears the password state and marks the settings loaded; the write list ends with the password
 * flag, the password entry and the Version key.
 */
#include "puzzle/Settings.h"

#include "framework/Saver.h"
#include "platform/basic/Basic.h"

namespace puzzle {

namespace {

// A key missing from the section yields def, which is how each read step gets its default.
String get(const char* key, const String& def) {
    return saver::sGetIniString(saver::SettingsSection(), key, def, 100, saver::IniFile);
}

}  // namespace

bool HasCircleSettings() { return saver::EffectName == "Huetile"; }

// Ruvazidud is the effect that draws the pipes, so an empty section gives it 1000 ms against 500
// for the others.
Integer DefaultSpeed() { return saver::EffectName == "Ruvazidud" ? 1000 : 500; }

// The steps hold s by reference, so they must run while s is alive. Speed passes through Val and
// then CInt: "250 abc" gives 250, while "40000" raises overflow.
std::vector<std::function<void()>> ReadSteps(PuzzleSettings& s) {
    std::vector<std::function<void()>> steps;
    steps.push_back([&s] { s.Speed = vb::CInt(vb::Val(get("Speed", vb::Str(DefaultSpeed())))); });
    if (HasCircleSettings()) {
        steps.push_back([&s] { s.NumberOfCircles = get("NumberOfCircles", "4x4"); });
        steps.push_back([&s] { s.DoNotFillIn = vb::FlagValue(get("DoNotFillIn", "1")); });
    }
    steps.push_back([] {
        // The saver never asks for a password; the dialog keeps the group hidden.
        saver::PasswordProtected = vb::False;
        saver::StoredPassword.clear();
        saver::SettingsLoaded = vb::True;
    });
    // Read for its own sake: no older layout of this section needs mending.
    steps.push_back([] { (void)get("Version", ""); });
    steps.push_back([] {
        if (!saver::StoredPassword.empty()) saver::PasswordDecrypt();
    });
    return steps;
}

// section is copied into each step, but s is held by reference, so the returned steps must run
// before s goes away.
std::vector<std::function<void()>> WriteSteps(const PuzzleSettings& s) {
    const String section = saver::SettingsSection();
    std::vector<std::function<void()>> steps;
    steps.push_back([&s, section] { saver::WriteIniKey(section, "Speed", vb::Str(s.Speed)); });
    if (HasCircleSettings()) {
        steps.push_back([&s, section] { saver::WriteIniKey(section, "NumberOfCircles", s.NumberOfCircles); });
        steps.push_back([&s, section] { saver::WriteIniKey(section, "DoNotFillIn", vb::FlagText(s.DoNotFillIn)); });
    }
    steps.push_back([section] {
        saver::WriteIniKey(section, "PWProtected", vb::FlagText(saver::PasswordProtected));
    });
    steps.push_back([] { saver::WritePasswordEntry(); });
    steps.push_back([section] { saver::WriteIniKey(section, "Version", saver::ProgramVersion); });
    return steps;
}

}  // namespace puzzle
