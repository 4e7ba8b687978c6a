#include "legacy/LegacyTypes.h"

#include "legacy/GameButtonUI.h"
#include "legacy/LanguagesUI.h"
#include "legacy/MessageBox.h"
#include "legacy/QualityUI.h"

void LegacyTypes::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    ::GameButtonUI::RegisterType();
    ::MessageBox::RegisterType();
    ::QualityUI::RegisterType();
    ::LanguagesUI::RegisterType();
}
