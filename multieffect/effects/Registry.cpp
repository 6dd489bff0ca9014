// Which effect each effect name runs. An effect joins the program with one
// line here and its own file.
#include "multieffect/effects/Deze.h"
#include "multieffect/effects/Dodavuv.h"
#include "multieffect/effects/Effect.h"
#include "multieffect/effects/Invertigo.h"
#include "multieffect/effects/Meandrix.h"
#include "multieffect/effects/Purrloin.h"
#include "multieffect/effects/Rodove.h"
#include "multieffect/effects/Whorlfan.h"
#include "multieffect/effects/Zazizud.h"

namespace multieffect {

namespace {

// One creator function per effect type, so every entry holds a pointer of the same signature.
template <typename E>
std::unique_ptr<Effect> make(frmSaver& window) {
    return std::make_unique<E>(window);
}

struct Entry {
    const char* name;
    std::unique_ptr<Effect> (*create)(frmSaver&);
};

// Names must match exactly, the punctuation of Purrloin! included, and the first matching entry
// wins.
const Entry kEffects[] = {
    {"Rodove", &make<Rodove>},
    {"Deze", &make<Deze>},
    {"Purrloin!", &make<Purrloin>},
    {"Meandrix", &make<Meandrix>},
    {"Invertigo", &make<Invertigo>},
    {"Dodavuv", &make<Dodavuv>},
    {"Whorlfan", &make<Whorlfan>},
    {"Zazizud", &make<Zazizud>},
};

}  // namespace

std::unique_ptr<Effect> MakeEffect(const vb::String& effectName, frmSaver& window) {
    // A linear search over the eight entries.
    for (const Entry& e : kEffects)
        if (effectName == e.name) return e.create(window);
    // An unknown name, the empty one included, gives null; the window then shows its snapshot or
    // black and draws nothing.
    return nullptr;
}

}  // namespace multieffect
